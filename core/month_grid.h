// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calendar_locale.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace Tavrin::Core {

/// The day boxes of the calendar window, in rows of seven.
inline constexpr int boxCount = 37;
inline constexpr int daysPerWeek = 7;

/// The years the date functions cover; the calendar's navigation stops at
/// their ends.
inline constexpr int minYear = 100;
inline constexpr int maxYear = 9999;

/// How one month lies on the 37 day boxes (rows of seven): day d in box
/// start + d - 1, boxes outside the month with an empty caption (hidden).
struct MonthGrid {
    int start = 0;
    int days = 0;
    /// " 1" .. " 31" on the month's boxes, "" elsewhere.
    std::array<QString, boxCount> captions;

    /// The month reaches the sixth row (boxes 35 and 36).
    [[nodiscard]] bool usesSixthRow() const { return start + days > 35; }
};

/// Lays out the month (1-12) of the year with the given first day of the week.
[[nodiscard]] MonthGrid layMonth(int month, int year, Qt::DayOfWeek firstDayOfWeek);
/// The same with the locale's first day of the week, the day numbers in its digits.
[[nodiscard]] MonthGrid layMonth(int month, int year, const CalendarLocale &locale);

/// The day that box `index` holds while month/year is shown; invalid for a
/// box before the first or after the last day, or an invalid month.
[[nodiscard]] QDate boxDate(int month, int year, Qt::DayOfWeek firstDayOfWeek, int index);
/// The box of `date` while month/year is shown, or -1 when the date lies in
/// another month.
[[nodiscard]] int boxOfDate(int month, int year, Qt::DayOfWeek firstDayOfWeek, QDate date);

struct ShownMonth {
    int month = 0;
    int year = 0;
    friend bool operator==(const ShownMonth &, const ShownMonth &) = default;
};
/// The month `months` months away (negative: back), or nothing when it
/// lies outside minYear..maxYear.
[[nodiscard]] std::optional<ShownMonth> stepMonths(ShownMonth from, int months);

/// The abbreviated weekday names for columns 0-6, from the locale's first day.
[[nodiscard]] std::array<QString, 7> dayHeaders(const CalendarLocale &locale);

} // namespace Tavrin::Core
