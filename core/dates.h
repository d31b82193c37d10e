// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_state.h"
#include "core/calendar_locale.h"
#include "core/settings_store.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Tavrin::Core {

/// The key naming one day: day "/" month "/" year, plain decimal without
/// padding (5/3/2002).
[[nodiscard]] QString DateKey(QDate date);

/// The key of an event recurring every year: day "/" month "/9999", taken from
/// the first two parts of a day key. A text without two "/" parts comes back
/// with "/9999" appended to what it has.
[[nodiscard]] QString yearlyKey(QStringView dateKey);

/// The box (0-6) of the first day of the month: its column counted from the
/// locale's first day of the week.
[[nodiscard]] qint16 Start_Box(int month, int year, Qt::DayOfWeek firstDayOfWeek);

/// The number of days of the month that holds the date (Gregorian leap years).
[[nodiscard]] int DaysInMonth(QDate date);

/// The English ordinal suffix of a day number: "st", "nd", "rd" or "th".
[[nodiscard]] QString Get_Day_Suffix(int day);

/// The date pattern written back when the stored one is unknown.
inline constexpr char16_t fallbackDatePattern[] = u"Weekday - d month - yyyy";

/// The title text, and whether the date pattern was unknown and the stored
/// pattern needs the fallback written back.
struct BarText {
    QString text;
    bool repairDatePattern = false;
};

/// The title bar text for the shown month at the moment now. When the shown
/// month is not today's, the month's full name " - " year, without time.
[[nodiscard]] BarText Get_Bar_Text(bool showTime, const QString &timePattern, const QString &datePattern, int shownYear,
                                   int shownMonth, const QDateTime &now, const CalendarLocale &locale);

/// The title text from the state's settings; an unknown date pattern writes
/// the fallback under "Bar Date Format" in the store, leaving the field as it is.
[[nodiscard]] QString Get_Bar_Text(AppState &state, SettingsStore &store, const QDateTime &now,
                                   const CalendarLocale &locale);

/// Formats a date or time pattern: d, dd, dddd, mm (month, or minutes right
/// after an hour), yyyy, H/h/HH (1-12 with AM/PM in the pattern), ss, AM/PM,
/// "/" the locale's date separator and ":" its time separator. Anything else
/// is copied as it is.
[[nodiscard]] QString formatPattern(const QString &pattern, const QDateTime &when, const CalendarLocale &locale);

} // namespace Tavrin::Core
