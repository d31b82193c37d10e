// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include "exchange/import_limits.h"

namespace Tavrin::Core {
class DataFileLock;
}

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
    /// The text was already cut to maxEntryTextLength where it was read.
    bool cut = false;
};

/// Cuts text to maxEntryTextLength, never between the two halves of a
/// character outside the basic plane. True when it was cut.
bool cutToEntryLength(QString &text, qsizetype length = maxEntryTextLength);

/// Copies calendar.dat to data.bak (replacing an older copy) through the
/// atomic write, while the caller holds the data file's lock. True when
/// there was nothing to copy or the copy was written.
[[nodiscard]] bool Backup_Data(const Core::DataFileLock &lock, const QString &programFolder);

/// Puts data.bak back over calendar.dat and deletes data.bak, while the
/// caller holds the data file's lock. A restore that would not change
/// calendar.dat leaves it untouched. False when the copy back failed
/// (data.bak is then kept).
bool Restore_Backup(const Core::DataFileLock &lock, const QString &programFolder);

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

/// What a merge did besides its result.
struct MergeCounts {
    /// Events whose text was cut to maxEntryTextLength, where it was read
    /// or because the day's entry reached that length.
    int cut = 0;
};

/// The closing message's paragraph on texts cut to maxEntryTextLength
/// (two line breaks first); empty when none was.
[[nodiscard]] QString cutTextsMessage(int cut);

/// Merges the events into calendar.dat. A one-off event goes with the
/// date's one-off entry (its first one) after " + ", unless the entry
/// already holds that text. On a date without a one-off entry where a
/// yearly entry shows, it becomes a new one-off entry holding the yearly
/// text, " + " and its own text, appended after the yearly one, so that
/// year shows both (the day shows the last entry that matches it) and every
/// other year the yearly text alone; when the yearly text already holds it,
/// nothing changes. A yearly event goes only with the day's yearly entry.
/// An event on a day without entry is appended as key "=" text. No entry's
/// text grows past maxEntryTextLength through a merge.
/// All events are merged in memory; then, holding the data file's lock from
/// the load on, data.bak is taken and the file written once. data.bak is put
/// back only when that write failed.
[[nodiscard]] MergeResult Merge_Imported_Events(const QString &programFolder, const QList<ImportedEvent> &events,
                                                MergeCounts *counts = nullptr);

} // namespace Tavrin::Exchange
