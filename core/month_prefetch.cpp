// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_prefetch.h"

namespace Tavrin::Core {

MonthPrefetch::MonthPrefetch(const QString &path, int month, int year, QDate date) : m_path(path)
{
    m_scan = std::async(std::launch::async, [path, month, year, date] {
        // Taken before the read: a change made while reading gives the file
        // another stamp, and the result is not used.
        Scan scan;
        scan.stamp = fileStamp(path);
        scan.days = scanMonthDays(path, month, year, date);
        return scan;
    });
}

MonthPrefetch::~MonthPrefetch()
{
    if (m_scan.valid())
        m_scan.wait();
}

std::optional<MonthDays> MonthPrefetch::take(const QString &path, const MonthEventsQuery &query)
{
    if (!m_scan.valid())
        return std::nullopt;
    Scan scan = m_scan.get();
    if (path != m_path || !scan.days.answers(query) || !(fileStamp(path) == scan.stamp))
        return std::nullopt;
    return std::move(scan.days);
}

} // namespace Tavrin::Core
