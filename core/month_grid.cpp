// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_grid.h"

namespace Tavrin::Core {

MonthGrid layMonth(int, int, Qt::DayOfWeek) { return {}; }
std::array<QString, 7> dayHeaders(const CalendarLocale &) { return {}; }

} // namespace Tavrin::Core
