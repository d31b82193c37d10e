// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data_file_lock.h"
#include "core/month_scan.h"

#include <QDate>
#include <QString>

#include <future>
#include <optional>

namespace Tavrin::Core {

/// Scans the data file for one month on a thread of its own, started before
/// the display opens, so that reading a large file overlaps the rest of the
/// start. The first redraw of that month takes the result instead of reading
/// the file itself, unless the file changed after the scan began.
class MonthPrefetch {
public:
    MonthPrefetch(const QString &path, int month, int year, QDate date);
    /// Waits for the scan: its thread never outlives the object.
    ~MonthPrefetch();
    MonthPrefetch(const MonthPrefetch &) = delete;
    MonthPrefetch &operator=(const MonthPrefetch &) = delete;

    /// Waits for the scan to end: before the program ends in a call that
    /// never returns (the thread must not outlive the program's statics).
    void wait() const
    {
        if (m_scan.valid())
            m_scan.wait();
    }

    /// The scan, once: when it is of that file, its days answer the query,
    /// and the file is as it was when the scan began. Nothing otherwise (and
    /// on every later call); the caller then reads the file.
    [[nodiscard]] std::optional<MonthScan> take(const QString &path, const MonthEventsQuery &query);

private:
    std::future<MonthScan> m_scan;
};

} // namespace Tavrin::Core
