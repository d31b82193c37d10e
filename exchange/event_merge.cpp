// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/event_merge.h"

#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "core/event_store.h"
#include "exchange/file_copy.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>

namespace Tavrin::Exchange {

// Merges imported events into the data file, and backs that file up or restores it.
// Merge_Imported_Events checks all dates, then loads, changes and writes the entries under one
// lock, adding each text to the day's first matching entry or to a new one. Texts already on the
// day are passed over, so a repeated import of plain texts need not grow the file.
QString backupFilePath(const QString &programFolder)
{
    return programFolder + u'/' + QString::fromUtf16(backupFileName);
}

bool Backup_Data(const Core::DataFileLock &lock, const QString &programFolder)
{
    Q_ASSERT(lock.isLocked());
    const QString dataPath = Core::dataFilePath(programFolder);
    return !QFile::exists(dataPath) || copyFileAtomically(dataPath, backupFilePath(programFolder));
}

bool Restore_Backup(const Core::DataFileLock &lock, const QString &programFolder)
{
    Q_ASSERT(lock.isLocked());
    const QString backupPath = backupFilePath(programFolder);
    if (!copyFileAtomically(backupPath, Core::dataFilePath(programFolder)))
        return false;
    QFile::remove(backupPath);
    return true;
}

bool cutToEntryLength(QString &text, qsizetype length)
{
    if (text.size() <= length)
        return false;
    length = std::max<qsizetype>(length, 0);
    if (length > 0 && text[length - 1].isHighSurrogate())
        --length;
    text.truncate(length);
    return true;
}

QString cutTextsMessage(int cut)
{
    if (cut <= 0)
        return {};
    return QStringLiteral("\n\n")
        + QCoreApplication::translate("Tavrin::SettingsDialog::ImportExportTab",
                                      "%n event texts were cut to %1 characters, the most a day holds.", nullptr, cut)
              .arg(maxEntryTextLength);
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

namespace {

constexpr QStringView partSeparator = u" + ";

// An entry of the store as the merge changes it. The hashes of its parts
// are gathered on the first event that lands on it, so that each later one
// is looked up rather than searched for in a text that keeps growing; only
// a hash found is checked against the text.
struct MergedEntry {
    QString key;
    QString text;
    QSet<size_t> partHashes;
    bool split = false;

    [[nodiscard]] bool holds(const QString &added)
    {
        if (text == added)
            return true;
        if (!split) {
            for (const QStringView part : QStringView(text).tokenize(partSeparator))
                partHashes.insert(qHash(part));
            split = true;
        }
        return partHashes.contains(qHash(added)) && holdsText(text, added);
    }

    // Adds the text after " + ", as much as the entry's length allows: true
    // when all of it went in.
    bool add(QString added)
    {
        bool whole = true;
        if (!text.isEmpty()) {
            whole = !cutToEntryLength(added, maxEntryTextLength - text.size() - partSeparator.size());
            if (added.isEmpty())
                return false;
            text += partSeparator;
        }
        text += added;
        if (split)
            partHashes.insert(qHash(added));
        return whole;
    }
};

// Per key, the first and the last entry holding it.
struct KeyPlaces {
    qsizetype first = -1;
    qsizetype last = -1;
};

} // namespace

MergeResult Merge_Imported_Events(const QString &programFolder, const QList<ImportedEvent> &events, MergeCounts *counts)
{
    MergeCounts counted;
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

    QList<MergedEntry> entries;
    entries.reserve(store.size() + events.size());
    QHash<QString, KeyPlaces> places;
    places.reserve(store.size() + events.size());
    for (qsizetype i = 0; i < store.size(); ++i) {
        QString entry = store.entry(i);
        const qsizetype eq = entry.indexOf(u'=');
        if (eq < 0)
            return MergeResult::LoadFailed;
        MergedEntry merged{entry.first(eq), entry.sliced(eq + 1), {}, false};
        KeyPlaces &place = places[merged.key];
        if (place.first < 0)
            place.first = i;
        place.last = i;
        entries.append(std::move(merged));
    }
    store.release();

    bool changed = false;
    for (const ImportedEvent &event : events) {
        QString text = importedText(event.text);
        if (text.isEmpty())
            continue;
        bool cut = cutToEntryLength(text) || event.cut;
        const QString dayKey = Core::DateKey(event.date);
        const QString key = event.yearly ? Core::yearlyKey(dayKey) : dayKey;
        qsizetype found = places.value(key).first;
        if (found < 0 && !event.yearly) {
            // The yearly entry that shows on the day: the last one.
            const qsizetype yearly = places.value(Core::yearlyKey(dayKey)).last;
            if (yearly >= 0) {
                if (entries[yearly].holds(text)) {
                    counted.cut += event.cut;
                    continue;
                }
                MergedEntry copy{key, entries[yearly].text, {}, false};
                cut = !copy.add(std::move(text)) || cut;
                places.insert(key, {entries.size(), entries.size()});
                entries.append(std::move(copy));
                changed = true;
                counted.cut += cut;
                continue;
            }
        }
        if (found < 0) {
            places.insert(key, {entries.size(), entries.size()});
            entries.append({key, std::move(text), {}, false});
            changed = true;
            counted.cut += cut;
            continue;
        }
        MergedEntry &entry = entries[found];
        if (entry.holds(text)) {
            counted.cut += event.cut;
            continue;
        }
        const qsizetype before = entry.text.size();
        cut = !entry.add(std::move(text)) || cut;
        changed = changed || entry.text.size() != before;
        counted.cut += cut;
    }
    if (counts)
        *counts = counted;
    if (!changed)
        return MergeResult::Unchanged;

    QStringList merged;
    merged.reserve(entries.size());
    for (MergedEntry &entry : entries) {
        merged.append(entry.key + u'=' + entry.text);
        entry = {};
    }
    entries = {};
    store.setEntries(merged);
    merged = {};
    // data.bak of an earlier import is never put over a file it did not
    // come from, nor over a calendar.dat that did not exist.
    const bool backedUp = QFile::exists(dataPath);
    if (!Backup_Data(lock, programFolder))
        return MergeResult::WriteFailed;
    if (!store.Write_ALL(dataPath))
        return MergeResult::Merged;
    // The atomic write leaves the old file whole; data.bak goes back only
    // in case it did not.
    if (backedUp)
        Restore_Backup(lock, programFolder);
    return MergeResult::WriteFailed;
}

} // namespace Tavrin::Exchange
