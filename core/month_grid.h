// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calendar_locale.h"

#include <QString>

#include <array>

namespace Tavrin::Core {

/// How one month lies on the 37 day boxes (rows of seven): day d in box
/// start + d - 1, boxes outside the month with an empty caption (hidden).
struct MonthGrid {
    static constexpr int boxCount = 37;

    int start = 0;
    int days = 0;
    /// " 1" .. " 31" on the month's boxes, "" elsewhere.
    std::array<QString, boxCount> captions;

    /// The month reaches the sixth row (boxes 35 and 36).
    [[nodiscard]] bool usesSixthRow() const { return start + days > 35; }
    /// The box of day 1..days, or -1 outside the month.
    [[nodiscard]] int boxOfDay(int day) const { return day >= 1 && day <= days ? start + day - 1 : -1; }
};

/// Lays out the month (1-12) of the year with the given first day of the week.
[[nodiscard]] MonthGrid layMonth(int month, int year, Qt::DayOfWeek firstDayOfWeek);

/// The abbreviated weekday names for columns 0-6, from the locale's first day.
[[nodiscard]] std::array<QString, 7> dayHeaders(const CalendarLocale &locale);

} // namespace Tavrin::Core
