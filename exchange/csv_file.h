// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/events_overview.h"
#include "exchange/event_merge.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Tavrin::Core {
class CalendarLocale;
}

namespace Tavrin::Exchange {

/// Splits decoded text into the records of a CSV file (RFC 4180). A field in
/// double quotes may hold commas and line breaks, and a doubled quote inside
/// it is one quote; text between its closing quote and the next comma is kept
/// after it. A field without quotes is its text up to the next comma or line
/// end. CR LF, LF and a lone CR end records; an empty line is a record of one
/// empty field. A quote that is never closed is a malformed file: next()
/// returns nothing and failed() is set.
class CsvReader {
public:
    /// The text must outlive the reader.
    explicit CsvReader(QStringView text) : m_text(text) { }

    /// The fields of the next record; nothing at the end or on a malformed file.
    /// Only the first maxFields are kept: the others are read past, so that
    /// a line of millions of commas costs no memory.
    [[nodiscard]] std::optional<QStringList> next(qsizetype maxFields = maxCsvFields);
    /// The headings of more columns than this are not looked at.
    static constexpr qsizetype maxCsvFields = 10000;
    [[nodiscard]] bool failed() const { return m_failed; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

/// The columns, counted from 0, of the three headings the import reads.
struct CsvColumns {
    qsizetype startDate = -1;
    qsizetype description = -1;
    qsizetype subject = -1;
};

/// Finds "Subject", "Start Date" and "Description" among the headings, in any
/// order and letter case, spaces around them ignored. True when all three are
/// there; the columns then hold their places (the first of a repeated one).
[[nodiscard]] bool Check_CSV_Headings(const QStringList &headings, CsvColumns &columns);

/// One event read from a CSV record, with its line for the Events tab list.
struct StagedEvent {
    QDate date;
    QString text;
    QString line;
    /// The text was cut to maxEntryTextLength.
    bool cut = false;
};

/// The Events tab's line of a staged event: the short date, two spaces,
/// "-", two spaces and the text.
[[nodiscard]] QString stagedLine(QDate date, const QString &text, const Core::CalendarLocale &locale);

/// What one record of a CSV file gave.
enum class CsvRecord {
    Staged,      ///< an event
    Empty,       ///< neither subject nor description: nothing to import
    NoStartDate, ///< an event without a start date: skipped and counted
    BadDate,     ///< a start date that reads as no date the data file holds
};

/// Which of a date's first two numbers is the day, for dates of three
/// numbers with the year last ("05/03/2002", "3.25.2002").
enum class DayMonthOrder {
    Unknown,    ///< nothing tells: the locale's order
    DayFirst,   ///< day, month, year
    MonthFirst, ///< month, day, year
};

/// The order a file's dates show: DayFirst when one has a first number
/// above 12, MonthFirst when one has a second above 12, Unknown when none
/// does or both kinds are there.
[[nodiscard]] DayMonthOrder dayMonthOrderOf(const QStringList &dateFields);

/// Reads one record: the start date in the file's order when it showed one,
/// else in the locale's short form, then in ISO 8601 (2002-03-05, a time
/// after it allowed), then as three numbers in the locale's day and month
/// order (and *localeOrder set); the text is the subject
/// (unless empty or "Tavrin", the subject of our own export), " - " when both
/// are there, and the description, cut to maxEntryTextLength. Fields
/// missing at the end of the record are empty.
[[nodiscard]] CsvRecord Parse_CSV_Line(const QStringList &fields, const CsvColumns &columns,
                                       const Core::CalendarLocale &locale, StagedEvent *staged,
                                       DayMonthOrder order = DayMonthOrder::Unknown, bool *localeOrder = nullptr);

/// The events of a whole CSV file.
struct CsvImport {
    enum Status {
        Ok,
        BadHeadings, ///< no heading line with the three headings
        Malformed,   ///< a quote is never closed
        BadDate,     ///< a start date that cannot be read
    } status = Ok;
    QList<ImportedEvent> staged; ///< the events read before the end or the failure
    int skipped = 0;             ///< events without a start date
    int cut = 0;                 ///< texts cut to maxEntryTextLength
    /// Dates the locale's form did not read, of a file whose dates read day
    /// first as well as month first, were read in the locale's order.
    bool guessedDayMonthOrder = false;
};
/// The events of the file; its dates in the order the whole file shows (see
/// dayMonthOrderOf()) where the locale's short form would misread them.
[[nodiscard]] CsvImport readCsvEvents(QStringView text, const Core::CalendarLocale &locale);

/// The closing message's note on a file whose dates were read in the
/// locale's order for want of a better one; empty otherwise.
[[nodiscard]] QString csvDateOrderNote(const CsvImport &import, const Core::CalendarLocale &locale);

/// How a CSV import went, and the messages that say so.
struct CsvFileResult {
    enum Status {
        Done,        ///< calendar.dat was written with the events
        Unchanged,   ///< every event was already there; nothing was written
        BadHeadings, ///< no heading line with the three headings; nothing changed
        Failed,      ///< the file could not be read, or calendar.dat not changed; nothing changed
    } status = Failed;
    /// The closing message, or the failure's on one line; for BadHeadings
    /// the headings message, which the dialog follows with "Error when
    /// importing from CSV file.".
    QString message;
    /// What the file gave, also when the import failed part way.
    CsvImport import;
};

/// Imports the CSV file at path into calendar.dat of the program folder:
/// the whole file is read and checked first (a file larger than
/// maxImportFileBytes is refused unread), then the events are merged in one
/// write as Merge_Imported_Events makes it (data.bak taken under the lock
/// just before it).
[[nodiscard]] CsvFileResult importCsvFile(const QString &programFolder, const QString &path,
                                          const Core::CalendarLocale &locale);

/// The CSV file of the overview's records, in their order: the heading record
/// "Subject","Start Date","Description","Start Time","End Date","End Time",
/// then per event "Tavrin", its date, its text, "12:00:00 AM", the next day
/// and "12:00:00 AM"; every field quoted, records ended by CR LF, UTF-8.
/// The dates in the locale's short form, or in ISO 8601 with isoDates.
[[nodiscard]] QByteArray csvExportBytes(const QList<Core::OverviewRecord> &records, const Core::CalendarLocale &locale,
                                        bool isoDates = false);

} // namespace Tavrin::Exchange
