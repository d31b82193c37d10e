// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_grid.h"

#include "core/dates.h"

namespace Tavrin::Core {

MonthGrid layMonth(int month, int year, Qt::DayOfWeek firstDayOfWeek)
{
    MonthGrid grid;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return grid;
    grid.start = Start_Box(month, year, firstDayOfWeek);
    grid.days = DaysInMonth(first);
    for (int day = 1; day <= grid.days; ++day)
        grid.captions[std::size_t(grid.start + day - 1)] = u' ' + QString::number(day);
    return grid;
}

std::array<QString, 7> dayHeaders(const CalendarLocale &locale)
{
    std::array<QString, 7> headers;
    const int first = int(locale.firstDayOfWeek());
    for (int column = 0; column < 7; ++column)
        headers[std::size_t(column)] = locale.dayName((first - 1 + column) % 7 + 1, QLocale::ShortFormat);
    return headers;
}

} // namespace Tavrin::Core
