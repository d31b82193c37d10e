// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data_file_lock.h"
#include "core/file_error.h"
#include "core/month_grid.h"

#include <QByteArrayView>
#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

namespace Tavrin::Core {

class CalendarLocale;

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
[[nodiscard]] MonthEvents readMonthEvents(const QString &path, const MonthEventsQuery &query);

/// The alert message for today's event: "Today: ", the short date, two line
/// breaks and the text.
[[nodiscard]] QString alertMessage(QDate today, const CalendarLocale &locale, const QString &text);

} // namespace Tavrin::Core
