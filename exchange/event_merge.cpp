// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/event_merge.h"

#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "exchange/file_copy.h"

#include <QFile>
#include <QHash>

namespace Tavrin::Exchange {

// Merges imported events into the data file, and backs that file up or restores it.
// Merge_Imported_Events checks all dates, then loads, changes and writes the entries under one
// lock, adding each text to the day's first matching entry or to a new one. Texts already on the
// day are passed over, so a repeated import of plain texts need not grow the file.
QString backupFilePath(const QString &programFolder)
{
    return programFolder + u'/' + QString::fromUtf16(backupFileName);
}

// A missing data file gives true and false without making a copy; otherwise both values are the
// outcome of the copy.
Backup Backup_Data(const QString &programFolder)
{
    const QString dataPath = Core::dataFilePath(programFolder);
    if (!QFile::exists(dataPath))
        return {true, false};
    const bool ok = copyFileAtomically(dataPath, backupFilePath(programFolder));
    return {ok, ok};
}

bool Restore_Backup(const QString &programFolder, const Backup &backup)
{
    if (!backup.taken)
        return true;
    const QString backupPath = backupFilePath(programFolder);
    if (!QFile::exists(backupPath))
        return true;
    const Core::DataFileLock lock(Core::dataFilePath(programFolder));
    if (!copyFileAtomically(backupPath, Core::dataFilePath(programFolder)))
        return false;
    // The backup is removed only after the copy back succeeded; a failed restore keeps it.
    QFile::remove(backupPath);
    return true;
}

// Compares whole pieces between separators, not substrings: "Dentist + Lunch" holds "Lunch" but
// not "Lun". The first test lets a text that itself contains " + " match an equal entry.
bool holdsText(QStringView eventText, QStringView text)
{
    static constexpr QStringView separator = u" + ";
    if (eventText == text)
        return true;
    qsizetype from = 0;
    while (from <= eventText.size()) {
        qsizetype end = eventText.indexOf(separator, from);
        if (end < 0)
            end = eventText.size();
        if (eventText.sliced(from, end - from) == text)
            return true;
        // When no separator was left, end is the size and this steps past it, ending the loop.
        // After a trailing separator it equals the size, and the last, empty piece is still
        // compared.
        from = end + separator.size();
    }
    return false;
}

// Fields in the data file stand between double quotes, so one inside the text would end its field
// early.
QString importedText(const QString &text)
{
    QString filed = text;
    filed.replace(u'"', u'\'');
    return filed;
}

// Both limits are included: the years 100 and 9998 pass, 99 and 9999 do not.
bool isStorableDate(QDate date)
{
    return date.isValid() && date.year() >= 100 && date.year() <= 9998;
}

MergeResult Merge_Imported_Events(const QString &programFolder, const QList<ImportedEvent> &events)
{
    // All dates are checked before anything is loaded, so one bad event rejects the whole list
    // with the file untouched.
    for (const ImportedEvent &event : events) {
        if (!isStorableDate(event.date))
            return MergeResult::BadEvent;
    }
    const QString dataPath = Core::dataFilePath(programFolder);
    const Core::DataFileLock lock(dataPath);
    if (!lock.isLocked())
        return MergeResult::LoadFailed;
    Core::EventStore store;
    if (store.Load_File(dataPath).has_value())
        return MergeResult::LoadFailed;

    QStringList entries = store.entries();
    // The first entry of each key, so that each event finds its day without
    // walking the whole store.
    QHash<QString, qsizetype> firstOfKey;
    firstOfKey.reserve(entries.size() + events.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype eq = entries[i].indexOf(u'=');
        if (eq < 0)
            return MergeResult::LoadFailed;
        const QString key = entries[i].first(eq);
        // Keys may repeat; only the lowest index is kept.
        if (!firstOfKey.contains(key))
            firstOfKey.insert(key, i);
    }

    bool changed = false;
    for (const ImportedEvent &event : events) {
        const QString text = importedText(event.text);
        if (text.isEmpty())
            continue;
        const QString dayKey = Core::DateKey(event.date);
        const QString key = event.yearly ? Core::yearlyKey(dayKey) : dayKey;
        const qsizetype own = event.yearly ? -1 : firstOfKey.value(key, -1);
        const qsizetype yearly = firstOfKey.value(Core::yearlyKey(key), -1);
        // The earlier of the day's own and yearly entries wins: own 5 and yearly 2 give 2, own 5
        // and no yearly give 5. A yearly event has own at -1 and so can only join a yearly entry.
        const qsizetype found = own < 0 ? yearly : yearly < 0 ? own : std::min(own, yearly);
        if (found < 0) {
            // The index is taken before the append, when the size is the new entry's place. A
            // later event of the same list then finds this entry and joins it.
            firstOfKey.insert(key, entries.size());
            entries.append(key + u'=' + text);
            changed = true;
            continue;
        }
        QString &entry = entries[found];
        if (holdsText(QStringView(entry).sliced(entry.indexOf(u'=') + 1), text))
            continue;
        entry += QStringLiteral(" + ") + text;
        changed = true;
    }
    // Without a change the file is not written at all.
    if (!changed)
        return MergeResult::Unchanged;
    store.setEntries(entries);
    return store.Write_ALL(dataPath) ? MergeResult::WriteFailed : MergeResult::Merged;
}

} // namespace Tavrin::Exchange
