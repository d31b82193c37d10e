// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/event_record.h"
#include "core/file_error.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace Tavrin::Core {

class CalendarLocale;

/// The orders of the overview, as the items of Sort_Cbo.
enum class SortOrder { AscendingDate = 0, DescendingDate = 1, DateAdded = 2 };

/// Marks a yearly record in the overview's working list.
inline constexpr char16_t yearlyMarker[] = u"(evr|yar)";

/// The day every day number of the working list counts from.
[[nodiscard]] QDate zeroDate();

/// The day an entry of the data file stands for, seen from today: its own
/// date, or for a yearly entry (year 9999) its day and month in today's year.
/// A day the month does not have runs on into the next month (31 April is
/// 1 May; day 0 is the month's eve), and a yearly 29 February falls on the
/// next 29 February when today's year has none. Invalid for a month outside
/// 1-12 or a year before 1: no day at all.
[[nodiscard]] QDate occurrenceDate(const ParsedEntryView &entry, QDate today);

/// One entry of the data file as the overview shows it.
struct OverviewRecord {
    qsizetype position = 0; ///< its place in the file, from 0
    QDate date;             ///< occurrenceDate()
    bool yearly = false;
    /// The event text, a view into the list's copy of the file: valid while
    /// the list lives and until it is loaded again.
    QStringView text;
    /// The whole entry as the file holds it (key, "=", text), the same kind
    /// of view: what a removal of the record looks for.
    QStringView entry;
};

/// The overview's working list (Dates_Lst): one record per entry of the data
/// file, ordered by date (entries of one date in file order) for the two date
/// orders, in file order for "Date Added".
class DatesList {
public:
    /// Rebuilds the list from calendar.dat. A missing file keeps the list as
    /// it was; on a failure (an entry that is none or names no day) the list
    /// holds the entries before it.
    std::optional<FileError> Loadin_Data(const QString &path, SortOrder order, QDate today);
    /// The same over decoded file text.
    std::optional<FileError> loadText(QStringView fileText, SortOrder order, QDate today);

    [[nodiscard]] SortOrder order() const { return m_order; }
    [[nodiscard]] const QList<OverviewRecord> &records() const { return m_records; }
    [[nodiscard]] qsizetype size() const { return m_records.size(); }

    /// The text form of record i: n, the marker, "=", the text for the date
    /// orders (n = days from zeroDate()); position "=" short date, the
    /// marker, "=", the text for "Date Added".
    [[nodiscard]] QString text(qsizetype i, const CalendarLocale &locale) const;

    /// The overview's lines (Events_Lst), first to last, or last to first
    /// for "Descending Date": the short date, " (every year)  -  " for a
    /// yearly event or "  -  ", then the text.
    [[nodiscard]] QStringList Sort_List(const CalendarLocale &locale) const;

private:
    std::optional<FileError> parse(SortOrder order, QDate today);

    // The decoded file: the records' texts are views into it, so that a
    // 100,000-entry file is listed without 100,000 allocations.
    QString m_text;
    QList<OverviewRecord> m_records;
    SortOrder m_order = SortOrder::AscendingDate;
};

/// The locale's short form of dates, each day formatted once: the lists and
/// exports of many entries meet the same days again and again.
class ShortDates {
public:
    explicit ShortDates(const CalendarLocale &locale) : m_locale(locale) { }
    [[nodiscard]] const QString &operator()(QDate date);

private:
    const CalendarLocale &m_locale;
    QHash<qint64, QString> m_texts;
};

/// The date at the start of an overview line (the part before its
/// separator), read in the short date form; invalid when it is none.
[[nodiscard]] QDate overviewLineDate(const QString &line, const CalendarLocale &locale);

/// The entry an overview line stands for, read back from the line alone:
/// the key of its date (the yearly key for a line of a yearly event), "=",
/// the text; nothing when the line does not start with a date.
[[nodiscard]] std::optional<QString> overviewLineEntry(const QString &line, const CalendarLocale &locale);

/// The countdown label's text: days from today to the date, then " days".
[[nodiscard]] QString countdownText(QDate today, QDate date, const CalendarLocale &locale);

/// The statistics of the Events tab.
struct EventStats {
    int total = 0;
    int thisYear = 0;
    int beforeToday = 0;
    int afterToday = 0;
    std::array<int, 12> months{};

    /// Reset_Vars.
    void reset() { *this = EventStats(); }
    /// Workout_Stats: counts one entry at occurrenceDate(); false when the
    /// entry is not one or names no day (a month outside 1-12), counting
    /// nothing.
    bool Workout_Stats(QStringView entry, QDate today);
};

/// The statistics of a data file; a missing file gives nothing and no
/// failure (found is false then). On a failure the counts hold the entries
/// before it.
struct StatsResult {
    EventStats stats;
    bool found = false;
    std::optional<FileError> error;
};
[[nodiscard]] StatsResult statsOfText(QStringView fileText, QDate today);
[[nodiscard]] StatsResult loadStats(const QString &path, QDate today);

/// The month titles of the statistics: "Jan: " ... "July: " ... "Dec: ".
[[nodiscard]] const std::array<QString, 12> &monthTitles();

/// The texts of the statistics labels, in the order total, this year,
/// before today, after today, then the twelve months.
[[nodiscard]] QStringList statsLabelTexts(const EventStats &stats, const CalendarLocale &locale);

} // namespace Tavrin::Core
