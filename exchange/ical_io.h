// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QtGlobal>

#include "exchange/event_merge.h"

namespace Tavrin::Exchange {

/// The file chooser's texts of the iCalendar buttons.
inline constexpr char icalImportTitle[] = QT_TRANSLATE_NOOP("ICalendar", "Import Events from iCalendar File");
inline constexpr char icalExportTitle[] = QT_TRANSLATE_NOOP("ICalendar", "Export Events as iCalendar File");
inline constexpr char icalFilter[] = QT_TRANSLATE_NOOP("ICalendar", "iCalendar File (*.ics)|*.ics");

/// What an iCalendar file gave.
struct IcalImport {
    /// The bytes hold a VCALENDAR, nested no deeper than the limit; false
    /// for an empty, binary or other file.
    bool isCalendar = false;
    /// The days to file, in the order of the events in the file.
    QList<ImportedEvent> events;
    /// Events that gave entries.
    int imported = 0;
    /// Events left out, by reason.
    int cancelled = 0;
    int withoutStart = 0;   ///< no DTSTART, or one that is not a date
    int withoutText = 0;    ///< neither SUMMARY nor DESCRIPTION
    int outOfRange = 0;     ///< only days the calendar cannot hold
    int outsideWindow = 0;  ///< repeats, none from a year ago to five years ahead
    int stoppedAtLimit = 0; ///< repeats cut at their limit before the first day in the window
    int tooFrequent = 0;    ///< every second or minute without end, or too fine a rule to follow
    int otherCalendar = 0;  ///< a rule in a calendar other than the Gregorian (RSCALE)
    int overLimit = 0;      ///< beyond what one file may bring in
    /// Recurring events whose expansion was cut at its limit; their entries
    /// up to it are kept.
    int cutShort = 0;
    /// Texts cut to maxEntryTextLength.
    int textsCut = 0;
    /// A 29 February entry every year was made: it shows only in leap years.
    bool leapDayYearly = false;

    [[nodiscard]] int skipped() const
    {
        return cancelled + withoutStart + withoutText + outOfRange + outsideWindow + stoppedAtLimit + tooFrequent
            + otherCalendar + overLimit;
    }
};

/// Limits that keep an import bounded whatever the file holds.
struct IcalLimits {
    /// Steps of one event's recurrence (an hourly event over the window fits).
    int stepsPerEvent = 60000;
    /// Steps of all recurrences of one file.
    int stepsPerFile = 200000;
    /// Steps each event still gets once those of the file are spent.
    int stepsOnceSpent = 10;
    /// Time of one event's recurrence, and of all of one file's, in ms;
    /// once the file's is spent each event still gets msOnceSpent.
    int msPerEvent = 250;
    int msPerFile = 5000;
    int msOnceSpent = 5;
    /// Entries one file may bring in.
    int entriesPerFile = 200000;
    /// Days one all-day event is filed on.
    int daysPerEvent = 31;
    /// Components inside each other (VCALENDAR, VEVENT, VALARM is three); a
    /// deeper file is not taken for a calendar.
    int componentDepth = 8;
};

/// Reads every VEVENT of every VCALENDAR in the bytes (UTF-8, with or
/// without its byte order mark, or UTF-16 with one). The day of an event is
/// its start's date in localZone: a UTC time, or one with a TZID that a
/// VTIMEZONE of the file or the system's zone database knows, is converted;
/// a date or a floating time is taken as written. A yearly rule without end
/// on the start's own day becomes an entry every year; other rules and RDATE
/// are expanded from one year before today to five years after it, EXDATE
/// and the instances that an override (same UID, RECURRENCE-ID) moves or
/// cancels left out; an override is filed on its own day. A multi-day
/// all-day event is filed on each of its days. The text is SUMMARY, LOCATION
/// in parentheses, " - " and the DESCRIPTION whole (a DESCRIPTION whose first
/// line is the SUMMARY goes on from it), a double quote turned into an
/// apostrophe, cut to maxEntryTextLength.
[[nodiscard]] IcalImport readIcal(const QByteArray &bytes, QDate today,
                                  const QTimeZone &localZone = QTimeZone::systemTimeZone(),
                                  const IcalLimits &limits = {});

/// What an export wrote.
struct IcalExport {
    QByteArray bytes;
    int exported = 0;
    /// Entries that name no real day (31 April) or cannot be read.
    int skipped = 0;
};

/// One all-day VEVENT per entry of the data file: DTSTART as a date and DTEND
/// the next day, SUMMARY the text (its first line, and DESCRIPTION the whole
/// text, when it has several), an entry every year as a yearly rule from its
/// occurrence in today's year (29 February: the next leap year), a UID that
/// stays the same for the same date key and copy whatever the text, DTSTAMP
/// now.
[[nodiscard]] IcalExport icalBytes(const QStringList &entries, QDate today,
                                   const QDateTime &now = QDateTime::currentDateTimeUtc());

/// The closing message of an import from path.
[[nodiscard]] QString icalImportMessage(const IcalImport &import, const QString &path);

inline constexpr char icalImportError[] = QT_TRANSLATE_NOOP("ICalendar", "Error when importing from iCalendar file.");
inline constexpr char icalExportError[] = QT_TRANSLATE_NOOP("ICalendar", "Error when exporting to iCalendar file.");

/// How reading or writing a file went, and the message that says so.
struct IcalFileResult {
    enum Status {
        Done,        ///< imported or exported
        Unchanged,   ///< an import that found nothing new: calendar.dat is as it was
        Unreadable,  ///< the file (or calendar.dat) could not be read, or is too large; nothing changed
        NotCalendar, ///< the file is not an iCalendar file; nothing changed
        Failed,      ///< the change could not be written; calendar.dat is as it was
    } status = Done;
    QString message;
    /// Of an import: what the file gave. Of an export: the events written.
    IcalImport import;
    int exported = 0;
};

/// Imports the iCalendar file at path into calendar.dat of the program
/// folder. A file larger than maxImportFileBytes is refused unread. The
/// events are merged in one write as Merge_Imported_Events makes it (data.bak
/// taken under the lock just before it).
[[nodiscard]] IcalFileResult importIcalFile(const QString &programFolder, const QString &path, QDate today,
                                            const QTimeZone &localZone = QTimeZone::systemTimeZone());

/// Writes every entry of calendar.dat to the iCalendar file at path, through
/// the atomic write.
[[nodiscard]] IcalFileResult exportIcalFile(const QString &programFolder, const QString &path, QDate today);

} // namespace Tavrin::Exchange
