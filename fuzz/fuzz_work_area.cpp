// SPDX-License-Identifier: GPL-3.0-or-later
// The work-area arithmetic over property values as hostile as other
// programs may leave them: the bytes are read as 32-bit cardinals giving
// the monitor, the root's size, struts and per-monitor work areas.
#include "support/platform/desktop_work_area.h"

#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace Tavrin::Support;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<quint32> values(size / 4);
    if (!values.empty())
        std::memcpy(values.data(), data, values.size() * 4);
    if (values.size() < 6)
        return 0;
    // A monitor and root of sane size, as the X server reports them.
    const QSize root(int(values[0] % 32768), int(values[1] % 32768));
    const QRect monitor(int(values[2] % 32768), int(values[3] % 32768), int(values[4] % 32768), int(values[5] % 32768));
    const std::vector<quint32> rest(values.begin() + 6, values.end());

    std::vector<Strut> struts;
    for (std::size_t i = 0; i + 12 <= rest.size() && struts.size() < 64; i += 12) {
        const std::vector<quint32> chunk(rest.begin() + long(i), rest.begin() + long(i) + 12);
        if (auto strut = strutFromValues(chunk, root))
            struts.push_back(*strut);
        const std::vector<quint32> plain(chunk.begin(), chunk.begin() + 4);
        if (auto strut = strutFromValues(plain, root))
            struts.push_back(*strut);
    }
    const QRect area = subtractStruts(monitor, root, struts);
    if (area.width() < 0 || area.height() < 0 || area.width() > monitor.width() || area.height() > monitor.height())
        __builtin_trap();

    if (const auto within = workAreaWithin(rest, monitor)) {
        if (within->width() < 0 || within->height() < 0 || within->x() < monitor.x() || within->y() < monitor.y()
            || qint64(within->x()) + within->width() > qint64(monitor.x()) + monitor.width()
            || qint64(within->y()) + within->height() > qint64(monitor.y()) + monitor.height())
            __builtin_trap();
    }

    const QSize window(int(rest.empty() ? 0 : rest[0] % 4096), int(rest.size() < 2 ? 0 : rest[1] % 4096));
    const QRect placed = holdingWorkArea(area, monitor, window);
    if (placed != monitor && (placed.width() < window.width() || placed.height() < window.height()))
        __builtin_trap();
    return 0;
}
