// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data_file_lock.h"
#include "core/file_error.h"
#include "core/month_grid.h"
#include "core/prompter.h"

#include <QByteArray>
#include <QtGlobal>
#include <QByteArrayView>
#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace Tavrin::Core {

class CalendarLocale;

/// The event data file's name in the program folder.
inline constexpr char16_t dataFileName[] = u"calendar.dat";
/// The messages of a data file failure, shown with the stop icon.
inline constexpr char dataFileLoadError[] = QT_TRANSLATE_NOOP("DataFile", "Error loading in data file.");
inline constexpr char dataFileSaveError[] = QT_TRANSLATE_NOOP("DataFile", "Error saving data file.");
inline constexpr char dataFileErrorTitle[] = QT_TRANSLATE_NOOP("DataFile", "ERROR");

/// The path of calendar.dat in the program folder (given without a trailing
/// separator).
[[nodiscard]] QString dataFilePath(const QString &programFolder);

/// Shows the message of a data file failure ("ERROR", stop icon, OK): the
/// load message for a failure of reading, else the save message; nothing
/// when there was no failure.
void showDataFileError(Prompter &prompter, const std::optional<FileError> &error);

/// The key a save writes for the day: its yearly key when yearly, else the
/// day key itself.
[[nodiscard]] QString eventKey(const QString &dayKey, bool yearly);

/// True when the part of the entry before its first "=" is exactly the day
/// key or the day's yearly key. An entry without "=" matches nothing.
[[nodiscard]] bool entryMatches(QStringView entry, QStringView dayKey, QStringView yearlyDayKey);

/// The file content for entries: each as a double quote, the entry, a double
/// quote, CR LF, in UTF-8. The format has no escape for a double quote, so one
/// inside an entry is written as an apostrophe rather than breaking the record.
[[nodiscard]] QByteArray dataFileBytes(const QStringList &entries);

/// One entry of the data file, read for a day box: key day/month/year and text.
struct ParsedEntry {
    int day = 0;
    int month = 0;
    int year = 0;
    QString text;
};

/// The same as ParsedEntry with the text as a view into the entry.
struct ParsedEntryView {
    int day = 0;
    int month = 0;
    int year = 0;
    QStringView text;
};

/// Splits an entry at its first "=", and the key at its first two "/" into
/// day, month and year, read as decimal numbers (05 is 5). Nothing when the
/// entry is not one: no "=", fewer than two "/", a part that is not a number,
/// a day outside 1-31, a month outside 1-12 or a year outside 100-9999 (9999
/// being the yearly entries).
[[nodiscard]] std::optional<ParsedEntry> parseEntry(QStringView entry);
/// The same without the ranges: any numbers (a number past 99999 reads as
/// 100000), as the day boxes read keys. Nothing only for the failures of
/// the format: no "=", fewer than two "/", a part that is not a number.
[[nodiscard]] std::optional<ParsedEntryView> parseEntryView(QStringView entry);

/// What the events of a data file put on the boxes of one shown month.
struct MonthEventsQuery {
    int shownMonth = 1;
    int shownYear = 2000;
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday;
    QDate today;
    /// Today's alert was already shown (it is raised once a day).
    bool alertShown = false;
    /// The Show_Alerts setting; alerts are on only when it is 1.
    qint16 showAlerts = 0;
};

struct MonthEvents {
    /// Per box, the text of the last entry landing on it (boxes of days the
    /// month does not have included), nothing where no entry lands.
    std::array<std::optional<QString>, boxCount> texts;
    /// The text of the first entry for today, when an alert is wanted.
    std::optional<QString> alertText;
    /// The failure of reading, if any: the boxes and alert hold what came
    /// before it.
    std::optional<FileError> error;
};

/// What the events of a data file put on the days of one month, whatever
/// day its weeks start on: the text of the last entry for each day number
/// that can land on a box, and the text of the first entry for one date.
struct MonthDays {
    int month = 1;
    int year = 2000;
    /// The date whose first entry dateText holds (invalid: none looked for).
    QDate date;
    /// Per day number 0 to boxCount: numbers past the month's last day land
    /// on the boxes after it, day 0 on the box before the 1st.
    std::array<std::optional<QString>, boxCount + 1> texts;
    std::optional<QString> dateText;
    /// The failure of reading, if any: the days hold what came before it.
    std::optional<FileError> error;

    /// How the entries whose key is written exactly as the day's own key
    /// (DateKey) or its yearly key stand among those landing on a day.
    enum KeyMatch : quint8 {
        /// At least one entry has that key.
        AnyKeyMatch = 1,
        /// The last entry landing on the day has it: texts holds its text.
        LastIsKeyMatch = 2,
        /// The last entry with either key has the yearly one.
        YearlyKeyMatch = 4,
    };
    /// Per day number, the KeyMatch flags.
    std::array<quint8, boxCount + 1> keyMatches{};

    /// The day's text as a lookup of its key gives it (the last entry whose
    /// key is exactly the day's or its yearly one, "" when none is), and in
    /// isYearly whether that entry is the yearly one; nothing when the days
    /// cannot tell: the key is not one of a day of the month written as
    /// DateKey writes it, the read failed, or an entry landing on the day
    /// with its numbers written otherwise came after the last with the key.
    [[nodiscard]] std::optional<QString> keyText(QStringView dayKey, bool *isYearly = nullptr) const;

    /// The days were looked for as the query needs them: same month, and
    /// today as the date.
    [[nodiscard]] bool answers(const MonthEventsQuery &query) const
    {
        return month == query.shownMonth && year == query.shownYear && date == query.today;
    }
};

/// The size of the pieces the data file is read in.
inline constexpr qsizetype dataFilePiece = 256 * 1024;

/// Reads the data file in pieces for the days of a month and the first entry
/// of a date, so that a file of any size takes little memory; only the texts
/// found are decoded. A leading byte order mark is skipped; a missing file
/// has no events and is no failure.
/// A large file is read in parts at once, one thread each; parts (when
/// above 0) sets how many, whatever the file's size.
[[nodiscard]] MonthDays scanMonthDays(const QString &path, int month, int year, QDate date, int parts = 0);
/// The same over an open device, read piece bytes at a time (small pieces
/// show how fields cut between pieces are read).
[[nodiscard]] MonthDays scanMonthDays(QIODevice &device, int month, int year, QDate date,
                                      qsizetype piece = dataFilePiece);
/// A month's days as a scan of the data file found them, with the stamp the
/// file had when the scan began: they are the file's while it keeps it.
struct MonthScan {
    QString path;
    FileStamp stamp;
    MonthDays days;

    /// The file at filePath is the one scanned, as it stood when scanned.
    [[nodiscard]] bool isCurrent(const QString &filePath) const;
    /// MonthDays::keyText, when the file at path is still the one scanned.
    [[nodiscard]] std::optional<QString> keyText(const QString &path, QStringView dayKey,
                                                 bool *isYearly = nullptr) const;
};

/// scanMonthDays of the file at path, with its stamp taken before the read.
[[nodiscard]] MonthScan scanMonth(const QString &path, int month, int year, QDate date);

/// Puts the days on the boxes of the query's month, which they must answer.
[[nodiscard]] MonthEvents monthEventsOf(const MonthDays &days, const MonthEventsQuery &query);

/// Walks the fields of decoded data file text in order.
[[nodiscard]] MonthEvents monthEvents(QStringView fileText, const MonthEventsQuery &query);
/// The same over the file's bytes (a leading byte order mark is skipped),
/// decoding only the texts that show or alert.
[[nodiscard]] MonthEvents monthEventsOfBytes(QByteArrayView fileBytes, const MonthEventsQuery &query);
/// The same over the file: a missing file has no events and is no failure.
[[nodiscard]] MonthEvents Load_Month_Events(const QString &path, const MonthEventsQuery &query);

/// The alert message for today's event: "Today: ", the short date, two line
/// breaks and the text.
[[nodiscard]] QString alertMessage(QDate today, const CalendarLocale &locale, const QString &text);

/// The ordered entries of calendar.dat, held in memory. Every change first
/// reloads the store from the file (Load_File), changes it and rewrites the
/// whole file; the order is the order entries were first created.
class EventStore {
public:
    EventStore() = default;

    [[nodiscard]] qsizetype size() const { return m_spans.size(); }
    /// The entry at position i.
    [[nodiscard]] QString entry(qsizetype i) const;
    /// A copy of all entries, in store order.
    [[nodiscard]] QStringList entries() const;
    /// Replaces the entries as a whole, which also ends a partial state.
    void setEntries(const QStringList &entries);
    /// The last Load_File failed part way: the store lacks the rest of the
    /// file, or the file holds a record that is no entry, so no write is
    /// made from it until a load succeeds.
    [[nodiscard]] bool isPartial() const { return m_partial; }

    /// The position of the entry a save of the day's text changes: the first
    /// of the kind saved (with the day's yearly key when yearly, else its own
    /// key), else the first of the other kind, or -1 when none matches.
    [[nodiscard]] qsizetype findToSave(const QString &dayKey, bool yearly) const;

    /// When the file exists, empties the store and appends every field of it
    /// in order; on a failure keeps what it appended and returns it
    /// (ReadFailed, or Malformed at a record that is none: one the day
    /// boxes do not read as an entry, parseEntryView's failures). A
    /// missing file keeps the entries and is no failure. A file whose
    /// identity, size and times are those of the last load or write of this
    /// store is not read again: the store already holds it.
    std::optional<FileError> Load_File(const QString &path);

    /// Writes the file anew with one record per entry, in store order. The
    /// failures: Refused when the last Load_File failed (the store holds only
    /// part of the file, and writing it would drop the rest), WriteFailed
    /// when the write failed (the old file is whole).
    std::optional<FileError> Write_ALL(const QString &path) const;

    /// Writes the store followed by one record for eventKey(selectedKey,
    /// yearly) "=" text; the store itself is not changed. An empty text writes
    /// nothing and is no failure.
    std::optional<FileError> Write_New_Line(const QString &path, const QString &selectedKey, const QString &text,
                                            bool yearly) const;

    /// Saves the day's text in the entry findToSave gives: replaces it in
    /// place (its key following yearly), removes it when the text is empty,
    /// or appends a new entry when none matches. Call Load_File right
    /// before. On a failed write the store is left as the file is. An empty
    /// text for a day without entry writes nothing and is no failure.
    std::optional<FileError> Check_For_Pre(const QString &path, const QString &selectedKey, const QString &text,
                                           bool yearly);

    /// Removes one entry exactly as given (key, "=", text): the one at
    /// position when it is that entry, else the first that is. Call
    /// Load_File right before. found (when given) tells whether the store
    /// held it; when it did not, nothing is written and that is no failure.
    /// Refused after a failed load; on a failed write the store is left as
    /// the file is.
    std::optional<FileError> removeEntry(const QString &path, qsizetype position, QStringView entry,
                                         bool *found = nullptr);

    /// The text of the day read straight from the file: that of the last
    /// matching entry, "" when none matches or the file is missing.
    /// isYearly (when given) tells whether that entry is the yearly one. On
    /// a failure, error (when given) holds it and the text is what was found
    /// before it.
    [[nodiscard]] static QString Get_Message(const QString &path, const QString &selectedKey,
                                             bool *isYearly = nullptr,
                                             std::optional<FileError> *error = nullptr);

    /// Get_Message through the store: Load_File (which reads the file only
    /// when it changed), then the same lookup over the entries. The answer
    /// is the file's, as Get_Message gives it, without reading an unchanged
    /// file again each time the editor opens.
    [[nodiscard]] QString messageOf(const QString &path, const QString &selectedKey, bool *isYearly = nullptr,
                                    std::optional<FileError> *error = nullptr);

    /// How many times the store has read the file, so tests can tell a
    /// reload from none.
    [[nodiscard]] int fileReads() const { return m_fileReads; }

    /// The store holds the file at path as it stands now: a Load_File would
    /// not read it.
    [[nodiscard]] bool isInStep(const QString &path) const;
    /// Drops the entries and the file version the store held, so that the
    /// memory is free before another store loads the file.
    void release();
    /// Takes the entries, state and file version of a store loaded
    /// elsewhere; its reads count as this store's.
    void adopt(EventStore &&loaded);

private:
    // The entries are pieces of one UTF-8 text: the file's bytes as read,
    // with changed entries (and those the file held in another encoding,
    // converted) appended behind it. A 100,000-entry file then loads without
    // 100,000 allocations, in as much memory as the file takes, and a write
    // sends the records that stand in the file as they are straight from it.
    struct Span {
        qsizetype offset;
        qsizetype length;
    };
    [[nodiscard]] QByteArrayView bytesOf(qsizetype i) const
    {
        return QByteArrayView(m_pool).sliced(m_spans.at(i).offset, m_spans.at(i).length);
    }
    void append(QByteArrayView entry);
    void clearEntries();
    /// The file's content for the entries and extra after them: pieces of
    /// the pool and of built, which receives the records made anew.
    [[nodiscard]] QList<QByteArrayView> filePieces(const QByteArray *extra, QByteArray &built) const;
    [[nodiscard]] std::optional<FileError> writePieces(const QString &path, const QByteArray *extra = nullptr) const;
    /// Replaces entry i by changed, or removes it when changed is null, and
    /// writes the file; a failed write puts the entry back.
    std::optional<FileError> changeAt(const QString &path, qsizetype i, const QByteArray *changed);

    QByteArray m_pool;
    // The end of the part of the pool that is the file as read: a record
    // there stands in the file's own form, quotes and line end included.
    qsizetype m_fileEnd = 0;
    // Every field of the file stood in it as a whole record, as written.
    bool m_allStand = false;
    QList<Span> m_spans;
    // Per entry, a hash of its key (the part before its first "="), 0 for
    // an entry without "=": a lookup compares the texts of few entries only.
    QList<quint32> m_keyHashes;
    bool m_partial = false;
    // The file version the entries are exactly: set by a whole load or
    // write, dropped by anything that lets the store and the file differ.
    mutable QString m_inStepPath;
    mutable FileStamp m_inStepStamp;
    int m_fileReads = 0;
};

} // namespace Tavrin::Core
