// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace Tavrin::Core {

/// Position code of the manual position (Manual_PosX, Manual_PosY).
constexpr int manualPositionCode = 7;
/// Twips kept between the last visible row of boxes and the work area's
/// lower edge by the bottom positions.
constexpr int bottomMarginTwips = 75;

/// Where the window's top-left corner goes for a position code, all in twips.
/// `lastRowBottomTwips` is the bottom of the last visible row of boxes (the
/// bottom positions use it instead of the window's height). Codes 0-9 are
/// the set positions and 7 the manual one; any other code moves nothing.
[[nodiscard]] std::optional<QPoint> positionFor(int code, const QRect &workAreaTwips, const QSize &windowTwips,
                                                int lastRowBottomTwips, int manualX, int manualY);

} // namespace Tavrin::Core
