// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/month_grid.h"

#include <QRect>
#include <QSize>
#include <Qt>

#include <array>

namespace Tavrin::Core {

/// Where the labels of the calendar window lie for a box style, in twips in
/// the window: a pure function of the style, the same on every window.
struct BoxGeometry {
    std::array<QRect, boxCount> boxes;
    std::array<QRect, boxCount> captions;
    std::array<QRect, daysPerWeek> headers;
    QRect previousArrow;
    QRect title;
    QRect nextArrow;
    QSize window;
    Qt::Alignment captionAlignment;
    bool captionWordWrap = false;
};

/// The layout of box style `style`: 0 thin boxes, any other value square.
[[nodiscard]] const BoxGeometry &boxGeometry(int style);

} // namespace Tavrin::Core
