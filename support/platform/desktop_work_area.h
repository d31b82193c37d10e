// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace Tavrin::Support {

/// The space a docked bar keeps free along the edges of the whole screen
/// area (the root window): each thickness is measured from that edge, and
/// each range (inclusive) says which part of the edge the bar covers.
struct Strut {
    qint64 left = 0;
    qint64 right = 0;
    qint64 top = 0;
    qint64 bottom = 0;
    qint64 leftStartY = 0;
    qint64 leftEndY = 0;
    qint64 rightStartY = 0;
    qint64 rightEndY = 0;
    qint64 topStartX = 0;
    qint64 topEndX = 0;
    qint64 bottomStartX = 0;
    qint64 bottomEndX = 0;
};

/// A strut from the values of a window's partial strut (12 numbers) or plain
/// strut (4 numbers, each bar along its whole edge of the root of size
/// rootSize); nothing for any other count.
[[nodiscard]] std::optional<Strut> strutFromValues(const std::vector<quint32> &values, const QSize &rootSize);

/// The monitor minus what the struts keep free. A strut counts for the
/// monitor when its band overlaps it; a band that would leave nothing of the
/// monitor belongs to a monitor beyond it (thicknesses run from the root's
/// edges, across other monitors) or comes from a broken panel, and is not
/// applied. The result never has a negative size.
[[nodiscard]] QRect subtractStruts(const QRect &monitor, const QSize &rootSize, const std::vector<Strut> &struts);

/// From a list of work areas given as x, y, width, height quadruples (one
/// per monitor, in no order we can rely on): the largest one that lies
/// within the monitor; nothing when none does.
[[nodiscard]] std::optional<QRect> workAreaWithin(const std::vector<quint32> &quadruples, const QRect &monitor);

/// The area a window of the given size is placed in: the work area, unless
/// it cannot hold the window (an empty or tiny area from a broken panel or
/// stale properties); then the whole screen, as when no work area is given.
/// A window manager clamps a window into the screen the same way.
[[nodiscard]] QRect holdingWorkArea(const QRect &workArea, const QRect &screen, const QSize &window);

} // namespace Tavrin::Support
