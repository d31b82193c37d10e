// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_prefetch.h"

#include <QThread>

#include <system_error>

namespace Tavrin::Core {

MonthPrefetch::MonthPrefetch(const QString &path, int month, int year, QDate date) : m_path(path)
{
    // Qt takes the first thread that asks for its thread data for the
    // program's main thread, and the scan's file object would ask before
    // the application exists: the caller's thread asks first.
    QThread::currentThread();
    const auto read = [path, month, year, date] {
        // Taken before the read: a change made while reading gives the file
        // another stamp, and the result is not used.
        Scan scan;
        scan.stamp = fileStamp(path);
        scan.days = scanMonthDays(path, month, year, date);
        return scan;
    };
    try {
        m_scan = std::async(std::launch::async, read);
    } catch (const std::system_error &) {
        m_scan = std::async(std::launch::deferred, read); // no thread: read when asked
    }
}

MonthPrefetch::~MonthPrefetch()
{
    wait();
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
