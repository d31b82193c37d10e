// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/desktop_work_area.h"

#include "support/platform/desktop_shell.h"

#include <algorithm>

namespace Tavrin::Support {

namespace {

// Half-open spans: [begin, end). A span that ends before it starts covers
// nothing.
bool overlaps(qint64 aBegin, qint64 aEnd, qint64 bBegin, qint64 bEnd)
{
    // Only the first span is tested for being empty, so the strut's range goes first and the
    // monitor's second. Spans that merely touch do not overlap: [0, 10) and [10, 20) give false.
    return aBegin < aEnd && aBegin < bEnd && bBegin < aEnd;
}

} // namespace

std::optional<Strut> strutFromValues(const std::vector<quint32> &values, const QSize &rootSize)
{
    Strut s;
    if (values.size() == 4) {
        s.left = values[0];
        s.right = values[1];
        s.top = values[2];
        s.bottom = values[3];
        // Ranges are inclusive: on a root 1080 high the bar covers rows 0, the field's default, to
        // 1079.
        s.leftEndY = s.rightEndY = rootSize.height() - 1;
        s.topEndX = s.bottomEndX = rootSize.width() - 1;
        return s;
    }
    if (values.size() != 12)
        return std::nullopt;
    // The order of this table is the order of the twelve values: four thicknesses, then a start
    // and an end for each edge.
    qint64 *fields[] = {&s.left,        &s.right,     &s.top,       &s.bottom,  &s.leftStartY,   &s.leftEndY,
                        &s.rightStartY, &s.rightEndY, &s.topStartX, &s.topEndX, &s.bottomStartX, &s.bottomEndX};
    for (std::size_t i = 0; i < 12; ++i)
        *fields[i] = values[i];
    return s;
}

QRect subtractStruts(const QRect &monitor, const QSize &rootSize, const std::vector<Strut> &struts)
{
    // 64-bit edges: the values come from other programs and may be anything
    // a 32-bit cardinal holds.
    const qint64 mLeft = monitor.x();
    const qint64 mTop = monitor.y();
    const qint64 mRight = mLeft + monitor.width();
    const qint64 mBottom = mTop + monitor.height();
    const qint64 rootW = rootSize.width();
    const qint64 rootH = rootSize.height();
    qint64 left = mLeft, top = mTop, right = mRight, bottom = mBottom;

    for (const Strut &s : struts) {
        // The + 1 turns the inclusive end into the half-open one. Each strut is compared with the
        // monitor's own edges, not with the shrinking left, so the order of struts does not
        // matter. For a monitor from x 1920 to 3840, left = 1960 takes 40 pixels and left = 40 is
        // skipped.
        if (s.left > 0 && overlaps(s.leftStartY, s.leftEndY + 1, mTop, mBottom) && s.left > mLeft && s.left < mRight)
            left = std::max(left, s.left);
        // Counted back from the root's right edge: a root 3840 wide and right = 1960 give 1880,
        // which takes 40 pixels from a monitor ending at 1920 and is skipped for one starting
        // there.
        const qint64 rightEdge = rootW - s.right;
        if (s.right > 0 && overlaps(s.rightStartY, s.rightEndY + 1, mTop, mBottom) && rightEdge < mRight
            && rightEdge > mLeft)
            right = std::min(right, rightEdge);
        if (s.top > 0 && overlaps(s.topStartX, s.topEndX + 1, mLeft, mRight) && s.top > mTop && s.top < mBottom)
            top = std::max(top, s.top);
        const qint64 bottomEdge = rootH - s.bottom;
        if (s.bottom > 0 && overlaps(s.bottomStartX, s.bottomEndX + 1, mLeft, mRight) && bottomEdge < mBottom
            && bottomEdge > mTop)
            bottom = std::min(bottom, bottomEdge);
    }
    // Bars on opposite edges may together claim more than the monitor.
    const qint64 width = std::max<qint64>(0, right - left);
    const qint64 height = std::max<qint64>(0, bottom - top);
    return QRect(int(left), int(top), int(width), int(height));
}

std::optional<QRect> workAreaWithin(const std::vector<quint32> &quadruples, const QRect &monitor)
{
    const qint64 mLeft = monitor.x();
    const qint64 mTop = monitor.y();
    const qint64 mRight = mLeft + monitor.width();
    const qint64 mBottom = mTop + monitor.height();
    std::optional<QRect> best;
    // Below every possible area, so an area of size zero is still taken when nothing larger fits.
    // On a tie the earlier quadruple stays.
    qint64 bestArea = -1;
    // The bound i + 3 leaves out an incomplete quadruple at the end.
    for (std::size_t i = 0; i + 3 < quadruples.size(); i += 4) {
        // Cardinals: a coordinate above 2^31 is a negative one written unsigned.
        const qint64 x = qint32(quadruples[i]);
        const qint64 y = qint32(quadruples[i + 1]);
        const qint64 w = quadruples[i + 2];
        const qint64 h = quadruples[i + 3];
        if (x < mLeft || y < mTop || x + w > mRight || y + h > mBottom)
            continue;
        if (w * h > bestArea) {
            bestArea = w * h;
            best = QRect(int(x), int(y), int(w), int(h));
        }
    }
    return best;
}

QRect holdingWorkArea(const QRect &workArea, const QRect &screen, const QSize &window)
{
    // isEmpty() is asked too, because a window of size 0 by 0 would otherwise fit an empty area.
    if (workArea.width() >= window.width() && workArea.height() >= window.height() && !workArea.isEmpty())
        return workArea;
    return screen;
}

} // namespace Tavrin::Support
