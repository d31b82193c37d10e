// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

namespace Tavrin::Exchange {

/// The copy of the data file taken before an import, in the program folder.
inline constexpr char16_t backupFileName[] = u"data.bak";

/// The path of data.bak in the program folder (given without a trailing
/// separator).
[[nodiscard]] QString backupFilePath(const QString &programFolder);

/// One event read from another program's file, waiting to be merged.
struct ImportedEvent {
    QDate date;
    QString text;
    /// Filed under the day's yearly key (an event every year).
    bool yearly = false;
};

/// What Backup_Data did, so that Restore_Backup puts back exactly that.
struct Backup {
    /// False when the copy could not be written; nothing was changed then.
    bool ok = true;
    /// calendar.dat existed and was copied to data.bak.
    bool taken = false;
};

/// When calendar.dat exists, copies it to data.bak (replacing an older copy)
/// through the atomic write.
[[nodiscard]] Backup Backup_Data(const QString &programFolder);

/// Puts data.bak back over calendar.dat and deletes data.bak, when the backup
/// was taken; a data.bak left from an earlier import is never restored over a
/// file it did not come from. A restore that would not change calendar.dat
/// leaves it untouched. False when the copy back failed (data.bak is then
/// kept).
bool Restore_Backup(const QString &programFolder, const Backup &backup);

/// True when text is already the entry's event text, whole or as one of its
/// " + " parts.
[[nodiscard]] bool holdsText(QStringView eventText, QStringView text);

/// The text an imported event is filed with: double quotes, which the data
/// file cannot hold, become apostrophes.
[[nodiscard]] QString importedText(const QString &text);

/// Dates the data file's keys can hold for a one-off entry: years 100 to 9998
/// (9999 is the yearly key).
[[nodiscard]] bool isStorableDate(QDate date);

enum class MergeResult {
    Merged,      ///< calendar.dat was written once with every event merged
    Unchanged,   ///< every event was already there; nothing was written
    LoadFailed,  ///< calendar.dat could not be read whole (or locked); nothing was written
    BadEvent,    ///< an event with a date the data file cannot hold; nothing was written
    WriteFailed, ///< the write failed; the old file is whole
};

/// Merges the events into calendar.dat: an event on a day that has an entry
/// (its first one, one-off or yearly) is added to it after " + ", unless the
/// entry already holds that text; an event on a day without one is appended
/// as day key "=" text. A yearly event goes with the day's yearly entry only,
/// or is appended under the yearly key. All events are merged in memory and
/// the file is written once at the end, holding the data file's lock.
[[nodiscard]] MergeResult Merge_Imported_Events(const QString &programFolder, const QList<ImportedEvent> &events);

} // namespace Tavrin::Exchange
