// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_grid.h"

#include "core/dates.h"

namespace Tavrin::Core {

namespace {

// Both layMonth overloads end here, differing only in where the digits and the first weekday come
// from. An invalid month returns the default grid: no days, every caption empty.
MonthGrid lay(int month, int year, const CalendarLocale &locale, Qt::DayOfWeek firstDayOfWeek)
{
    MonthGrid grid;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return grid;
    grid.start = Start_Box(month, year, firstDayOfWeek);
    grid.days = DaysInMonth(first);
    // The array access is unchecked, so start must stay within 0 to 6: a 31-day month starting in
    // box 6 ends in box 36, the last one.
    for (int day = 1; day <= grid.days; ++day)
        grid.captions[std::size_t(grid.start + day - 1)] = u' ' + locale.number(day);
    return grid;
}

} // namespace

MonthGrid layMonth(int month, int year, Qt::DayOfWeek firstDayOfWeek)
{
    return lay(month, year, CalendarLocale(QLocale::c()), firstDayOfWeek);
}

MonthGrid layMonth(int month, int year, const CalendarLocale &locale)
{
    return lay(month, year, locale, locale.firstDayOfWeek());
}

QDate boxDate(int month, int year, Qt::DayOfWeek firstDayOfWeek, int index)
{
    const QDate first(year, month, 1);
    if (!first.isValid() || index < 0 || index >= boxCount)
        return {};
    // With the 1st in box 3, box 3 gives day 1 and box 2 gives day 0, which is rejected below.
    const int day = index - Start_Box(month, year, firstDayOfWeek) + 1;
    if (day < 1 || day > first.daysInMonth())
        return {};
    return first.addDays(day - 1);
}

int boxOfDate(int month, int year, Qt::DayOfWeek firstDayOfWeek, QDate date)
{
    // A valid date's month is 1 to 12, so an invalid month also leaves here, before Start_Box is
    // called.
    if (!date.isValid() || date.month() != month || date.year() != year)
        return -1;
    return Start_Box(month, year, firstDayOfWeek) + date.day() - 1;
}

std::optional<ShownMonth> stepMonths(ShownMonth from, int months)
{
    // Months counted from January of year 0, so that the division floors.
    const int count = from.year * 12 + (from.month - 1) + months;
    // December 2024 plus one gives count 24300: remainder 0 is January, quotient 2025 the year.
    const ShownMonth to{count % 12 + 1, count / 12};
    if (count < 0 || to.year < minYear || to.year > maxYear)
        return std::nullopt;
    return to;
}

std::array<QString, 7> dayHeaders(const CalendarLocale &locale)
{
    std::array<QString, 7> headers;
    const int first = int(locale.firstDayOfWeek());
    // Qt numbers Monday 1 to Sunday 7; starting from Sunday, column 1 gives 7 % 7 + 1 = 1, Monday.
    for (int column = 0; column < 7; ++column)
        headers[std::size_t(column)] = locale.dayName((first - 1 + column) % 7 + 1, QLocale::ShortFormat);
    return headers;
}

} // namespace Tavrin::Core
