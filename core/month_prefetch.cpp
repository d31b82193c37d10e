// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_prefetch.h"

#include <QThread>

#include <system_error>

namespace Tavrin::Core {

MonthPrefetch::MonthPrefetch(const QString &path, int month, int year, QDate date)
{
    // Qt takes the first thread that asks for its thread data for the
    // program's main thread, and the scan's file object would ask before
    // the application exists: the caller's thread asks first.
    QThread::currentThread();
    const auto read = [path, month, year, date] { return scanMonth(path, month, year, date); };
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

std::optional<MonthScan> MonthPrefetch::take(const QString &path, const MonthEventsQuery &query)
{
    if (!m_scan.valid())
        return std::nullopt;
    MonthScan scan = m_scan.get();
    if (!scan.days.answers(query) || !scan.isCurrent(path))
        return std::nullopt;
    return scan;
}

} // namespace Tavrin::Core
