// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dates.h"

namespace Tavrin::Core {

QString DateKey(QDate) { return {}; }
QString yearlyKey(QStringView) { return {}; }
qint16 Start_Box(int, int, Qt::DayOfWeek) { return 0; }
int DaysInMonth(QDate date) { return date.daysInMonth(); }
QString Get_Day_Suffix(int) { return QStringLiteral("th"); }
BarText Get_Bar_Text(bool, const QString &, const QString &, int, int, const QDateTime &, const CalendarLocale &)
{
    return {};
}
QString Get_Bar_Text(AppState &, SettingsStore &, const QDateTime &, const CalendarLocale &) { return {}; }
QString formatPattern(const QString &, const QDateTime &, const CalendarLocale &) { return {}; }

} // namespace Tavrin::Core
