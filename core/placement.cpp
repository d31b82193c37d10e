// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/placement.h"

namespace Tavrin::Core {

std::optional<QPoint> positionFor(int code, const QRect &workAreaTwips, const QSize &windowTwips,
                                  int lastRowBottomTwips, int manualX, int manualY)
{
    const int left = workAreaTwips.x();
    const int top = workAreaTwips.y();
    const int width = workAreaTwips.width();
    const int height = workAreaTwips.height();
    const int w = windowTwips.width();
    const int h = windowTwips.height();

    // C++ integer division truncates toward zero, as the placement wants when
    // the window is larger than the work area.
    const int rightX = left + width - w;
    const int centreX = left + (width - w) / 2;
    const int centreY = top + (height - h) / 2;
    // The bottom positions keep the last row of boxes, not the window's lower
    // edge (which always covers six rows), a margin above the work area's edge.
    const int bottomY = top + height - (lastRowBottomTwips + bottomMarginTwips);

    switch (code) {
    case 0: return QPoint(rightX, bottomY);
    case 1: return QPoint(centreX, bottomY);
    case 2: return QPoint(left, bottomY);
    case 3: return QPoint(centreX, centreY);
    case 4: return QPoint(rightX, top);
    case 5: return QPoint(centreX, top);
    case 6: return QPoint(left, top);
    case manualPositionCode: return QPoint(manualX, manualY);
    case 8: return QPoint(rightX, centreY);
    case 9: return QPoint(left, centreY);
    default: return std::nullopt;
    }
}

} // namespace Tavrin::Core
