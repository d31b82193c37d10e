// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dates.h"

#include "core/settings.h"

namespace Tavrin::Core {

namespace {

/// The length of the run of c starting at pos.
qsizetype runLength(const QString &text, qsizetype pos, QChar c)
{
    // The end of the text is tested before the character, so a run that reaches the end stops
    // there without reading past it.
    qsizetype end = pos;
    while (end < text.size() && text[end] == c)
        ++end;
    return end - pos;
}

} // namespace

QString DateKey(QDate date)
{
    // An invalid date gives an empty key rather than a key of zeros.
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString yearlyKey(QStringView dateKey)
{
    // Built from the day and the month rather than by cutting the year's four
    // characters, so that years of fewer or more digits give the same key.
    const qsizetype first = dateKey.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : dateKey.indexOf(u'/', first + 1);
    // For "5/3/2002" the slashes are at 1 and 3, so the first three characters, "5/3", are kept
    // and the key becomes "5/3/9999".
    const QStringView dayMonth = second < 0 ? dateKey : dateKey.first(second);
    return dayMonth.toString() + QStringLiteral("/9999");
}

qint16 Start_Box(int month, int year, Qt::DayOfWeek firstDayOfWeek)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return 0;
    // The difference of the two weekdays runs from -6 to 6; adding 7 before the remainder keeps
    // the box from going negative. March 2002 starts on a Friday (5): with Monday (1) first that
    // is box 4, with Sunday (7) first box 5. monthEventsOf lays the days out from this box.
    return qint16((first.dayOfWeek() - int(firstDayOfWeek) + 7) % 7);
}

int DaysInMonth(QDate date)
{
    return date.isValid() ? date.daysInMonth() : 0;
}

QString Get_Day_Suffix(int day)
{
    // These three come before the last-digit rule, which would otherwise give "11st", "12nd" and
    // "13rd".
    if (day == 11 || day == 12 || day == 13)
        return QStringLiteral("th");
    // The remainder of a negative number is negative and would match no case, so the sign is
    // dropped first.
    switch ((day < 0 ? -day : day) % 10) {
    case 1: return QStringLiteral("st");
    case 2: return QStringLiteral("nd");
    case 3: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

QString formatPattern(const QString &pattern, const QDateTime &when, const CalendarLocale &locale)
{
    const QDate date = when.date();
    const QTime time = when.time();
    const bool twelveHour = pattern.contains(u"AM/PM");
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();

    QString out;
    // "m" names minutes when the field before it was an hour, as in "h:mm".
    bool afterHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i];
        if (c == u'A' && QStringView(pattern).sliced(i).startsWith(u"AM/PM")) {
            out += time.hour() < 12 ? locale.amText() : locale.pmText();
            afterHour = false;
            i += 5;
            continue;
        }
        const qsizetype run = runLength(pattern, i, c);
        if (c == u'd') {
            const qsizetype used = qMin<qsizetype>(run, 4);
            if (used == 4)
                out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else if (used == 3)
                out += locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else
                out += used == 2 ? locale.number(date.day(), 2) : locale.number(date.day());
            afterHour = false;
            i += used;
        } else if (c == u'm') {
            const qsizetype used = afterHour ? qMin<qsizetype>(run, 2) : qMin<qsizetype>(run, 4);
            if (afterHour)
                out += used == 2 ? locale.number(time.minute(), 2) : locale.number(time.minute());
            else if (used == 4)
                out += locale.monthName(date.month(), QLocale::LongFormat);
            else if (used == 3)
                out += locale.monthName(date.month(), QLocale::ShortFormat);
            else
                out += used == 2 ? locale.number(date.month(), 2) : locale.number(date.month());
            afterHour = false;
            i += used;
        } else if (c == u'y' && run >= 2) {
            const qsizetype used = run >= 4 ? 4 : 2;
            out += used == 4 ? locale.number(date.year(), 4) : locale.number(((date.year() % 100) + 100) % 100, 2);
            afterHour = false;
            i += used;
        } else if (c == u'h' || c == u'H') {
            // Both cases alike; "hH" counts as a two-letter hour too.
            qsizetype used = 1;
            if (i + 1 < pattern.size() && (pattern[i + 1] == u'h' || pattern[i + 1] == u'H'))
                used = 2;
            out += used == 2 ? locale.number(hour, 2) : locale.number(hour);
            afterHour = true;
            i += used;
        } else if (c == u's') {
            const qsizetype used = qMin<qsizetype>(run, 2);
            out += used == 2 ? locale.number(time.second(), 2) : locale.number(time.second());
            afterHour = false;
            i += used;
        } else if (c == u'/') {
            out += locale.dateSeparator();
            ++i;
        } else if (c == u':') {
            out += locale.timeSeparator();
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

BarText Get_Bar_Text(bool showTime, const QString &timePattern, const QString &datePattern, int shownYear,
                     int shownMonth, const QDateTime &now, const CalendarLocale &locale)
{
    const QDate today = now.date();
    // Today's day in the shown month, a day past its end running on into the
    // next month (the 30th in February is in March).
    const QDate shown = QDate(shownYear, shownMonth, 1).addDays(today.day() - 1);
    if (shown != today)
        return {locale.monthName(shownMonth, QLocale::LongFormat) + QStringLiteral(" - ") + locale.number(shownYear)};

    BarText result;
    if (showTime)
        result.text = formatPattern(timePattern, now, locale) + QStringLiteral(" - ");

    // The day in the locale's own form; the month's name next to it in the
    // form of the locale's dates, alone in its standalone form.
    const QString day = locale.dayOrdinal(today.day());
    const QString year = QStringLiteral(" - ") + locale.number(today.year(), 4);
    const QString monthYear = locale.monthName(today.month(), QLocale::LongFormat) + year;
    const QString dayMonthYear = day + u' ' + locale.monthNameWithDay(today.month()) + year;
    if (datePattern == u"mm/yyyy" || datePattern == u"dd/mm/yyyy") {
        result.text += formatPattern(datePattern, now, locale);
    } else if (datePattern == u"Month - yyyy") {
        result.text += monthYear;
    } else if (datePattern == u"d Month - yyyy") {
        result.text += dayMonthYear;
    } else {
        result.repairDatePattern = datePattern != QStringView(fallbackDatePattern);
        result.text += locale.dayName(today.dayOfWeek(), QLocale::LongFormat) + u' ' + dayMonthYear;
    }
    return result;
}

QString Get_Bar_Text(AppState &state, SettingsStore &store, const QDateTime &now, const CalendarLocale &locale)
{
    const BarText bar = Get_Bar_Text(state.Bar_Time, state.Bar_Time_Format, state.Bar_Date_Format, state.Shown_Year,
                                     state.Shown_Month, now, locale);
    if (bar.repairDatePattern) {
        // Only the stored key is mended; the field keeps the unknown pattern,
        // so the key is written again on every call until the setting changes.
        storeSettingText(store, Keys::Bar_Date_Format, QString::fromUtf16(fallbackDatePattern));
    }
    return bar.text;
}

} // namespace Tavrin::Core
