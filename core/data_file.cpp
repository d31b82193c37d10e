// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data_file.h"

#include "core/data_file_lock.h"
#include "core/event_file.h"
#include "core/month_prefetch.h"
#include "core/text_files.h"

namespace Tavrin::Core {

DataFile::DataFile(const QString &programFolder) : m_programFolder(programFolder)
{
}

QString DataFile::path() const
{
    return dataFilePath(m_programFolder);
}

MonthEvents DataFile::monthEvents(const MonthEventsQuery &query)
{
    const QString file = path();
    std::optional<MonthScan> prefetched;
    if (m_prefetch) {
        prefetched = m_prefetch->take(file, query);
        m_prefetch = nullptr;
    }
    m_shownMonth = prefetched ? std::move(prefetched) : scanMonth(file, query.shownMonth, query.shownYear, query.today);
    return monthEventsOf(m_shownMonth->days, query);
}

QString DataFile::dayText(const QString &dayKey, bool *isYearly, std::optional<FileError> *error)
{
    const QString file = path();
    if (m_shownMonth) {
        if (std::optional<QString> text = m_shownMonth->keyText(file, dayKey, isYearly)) {
            if (error)
                error->reset();
            return *text;
        }
    }
    m_load.finishInto(m_store);
    return m_store.dayText(file, dayKey, isYearly, error);
}

void DataFile::loadAside()
{
    const QString file = path();
    // A missing file leaves the store as it is, and needs no load.
    if (m_load.isPending() || !File_Exists(file) || m_store.isInStep(file))
        return;
    // The entries it held are no longer the file's, and go first.
    m_store.release();
    m_load.start(file);
}

DataFile::SaveResult DataFile::save(const QString &dayKey, const QString &text, bool yearly)
{
    const QString file = path();
    SaveResult result;
    // Held from the reload to the write, so that the command line or another
    // copy changing the file at the same moment does not lose its change,
    // nor this one.
    const DataFileLock lock(file);
    if (!lock.isLocked()) {
        result.saved = FileError{FileError::Code::Busy, file};
        return result;
    }
    // A load begun aside; Load_File then reads the file again if it changed
    // since.
    m_load.finishInto(m_store);
    result.loaded = m_store.Load_File(file);
    // A store with only the entries before a fault, or a file that is no
    // calendar, is not written.
    result.saved = result.loaded ? FileError{FileError::Code::Refused, file}
                                 : m_store.Check_For_Pre(file, dayKey, text, yearly);
    return result;
}

} // namespace Tavrin::Core
