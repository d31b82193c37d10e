// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/event_store.h"
#include "core/file_error.h"
#include "core/month_scan.h"
#include "core/store_load.h"

#include <QString>

#include <optional>

namespace Tavrin::Core {

class MonthPrefetch;

/// calendar.dat as the running program holds it: the event store, its load
/// on a thread of its own, the shown month's scan and the scan started with
/// the program. Each call finishes what it needs first (it waits for a load
/// under way, takes the start's scan once, looks at the shown month before
/// the store), so no caller keeps an order of its own. Used from one thread;
/// messages are the caller's to show.
class DataFile {
public:
    /// The data file of the program folder (held by reference: a context
    /// whose folder changes reads and writes the new one).
    explicit DataFile(const QString &programFolder);
    DataFile(const DataFile &) = delete;
    DataFile &operator=(const DataFile &) = delete;

    [[nodiscard]] QString path() const;

    /// The month scan started with the program, before this object existed;
    /// it lives on until the program ends. The first monthEvents takes it
    /// when it answers that query and the file is as it was scanned.
    void setPrefetch(MonthPrefetch *prefetch) { m_prefetch = prefetch; }

    /// What the file puts on the boxes of the query's month, its failure
    /// included. The month is kept: dayText answers from it while the file
    /// is unchanged.
    [[nodiscard]] MonthEvents monthEvents(const MonthEventsQuery &query);

    /// The text of the day as the file holds it now (the last entry whose
    /// key is the day's or its yearly one, "" for none or no file); isYearly
    /// tells whether that entry is the yearly one. From the shown month while
    /// the file is as scanned, else through the store, which reads the file
    /// only when it changed since it last read or wrote it. On a failure,
    /// error holds it and the text is what came before it.
    [[nodiscard]] QString dayText(const QString &dayKey, bool *isYearly = nullptr,
                                  std::optional<FileError> *error = nullptr);

    /// Starts loading the store on a thread of its own, unless it holds the
    /// file already or a load is under way, so that a save finds it ready.
    void loadAside();

    /// The failures of a save: of the reload, and of the save itself.
    struct SaveResult {
        std::optional<FileError> loaded;
        std::optional<FileError> saved;
    };
    /// Saves the text of a day (Load_File, then Check_For_Pre), holding the
    /// data file's lock from the reload to the write and letting it go
    /// before returning. A file that could not be read whole is not
    /// written (saved is Refused), nor one whose lock is held elsewhere
    /// (Busy).
    [[nodiscard]] SaveResult save(const QString &dayKey, const QString &text, bool yearly);

    /// How many times the store has read the file, and whether a load is
    /// under way, so tests can tell a read from none.
    [[nodiscard]] int storeReads() const { return m_store.fileReads(); }
    [[nodiscard]] bool isLoadingAside() const { return m_load.isPending(); }

private:
    const QString &m_programFolder;
    EventStore m_store;
    StoreLoad m_load;
    std::optional<MonthScan> m_shownMonth;
    MonthPrefetch *m_prefetch = nullptr;
};

} // namespace Tavrin::Core
