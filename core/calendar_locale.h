// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>

namespace Tavrin::Core {

/// The user's locale as the calendar sees it: first day of the week, weekday
/// and month names, separators and the date forms. Tests pin en_GB, en_US
/// and de_DE.
class CalendarLocale {
public:
    explicit CalendarLocale(QLocale locale = QLocale::system());

    [[nodiscard]] const QLocale &qlocale() const { return m_locale; }
    [[nodiscard]] Qt::DayOfWeek firstDayOfWeek() const;
    /// Weekday names in the standalone form; day is Qt's 1 (Monday) to 7 (Sunday).
    [[nodiscard]] QString dayName(int day, QLocale::FormatType format = QLocale::LongFormat) const;
    /// Month names for 1 to 12, in the standalone form.
    [[nodiscard]] QString monthName(int month, QLocale::FormatType format = QLocale::LongFormat) const;
    /// The month's name as it stands next to a day number ("5 marca" in
    /// Polish, where it stands alone as "marzec"): the form of the locale's
    /// dates, which is the genitive where the language has one.
    [[nodiscard]] QString monthNameWithDay(int month) const;
    /// A number in the locale's digits, without group separators, padded
    /// with the locale's zero to width digits.
    [[nodiscard]] QString number(qint64 value, int width = 0) const;
    /// A day of the month as the locale writes it in a date: "5th" in
    /// English, "5." in German, "1er" in French, "5日" in Japanese, the
    /// plain number where the language has no such form.
    [[nodiscard]] QString dayOrdinal(int day) const;
    /// The locale's texts for before and after noon ("AM" and "PM" in English).
    [[nodiscard]] QString amText() const;
    [[nodiscard]] QString pmText() const;
    /// The text between the day, month and year of the short date form
    /// ("/" in en_GB, "." in de_DE); "/" when the form has none.
    [[nodiscard]] QString dateSeparator() const;
    /// The text between hours and minutes of the short time form; ":" when none.
    [[nodiscard]] QString timeSeparator() const;
    /// The locale's short date form with a four-digit year, so that what an
    /// export writes an import reads back.
    [[nodiscard]] QString shortDateFormat() const;
    [[nodiscard]] QString shortDate(QDate date) const;
    /// Reads the short date form back; days and months may lack their
    /// leading zero. An invalid date when the text is no such date.
    [[nodiscard]] QDate parseShortDate(const QString &text) const;
    [[nodiscard]] QString longDate(QDate date) const;
    /// The general form: short date and long time, without a time zone.
    [[nodiscard]] QString dateTime(const QDateTime &dateTime) const;

private:
    QLocale m_locale;
    // The same locale, writing numbers without group separators (a year is
    // "2002", not "2,002").
    QLocale m_numbers;
    // Read from the locale's forms once: the title clock asks every second.
    QString m_dateSeparator;
    QString m_timeSeparator;
    // The names, each looked up at its first use: a lookup in the locale's
    // tables takes tens of microseconds, and the title asks every second.
    static constexpr int nameFormats = QLocale::NarrowFormat + 1;
    mutable std::array<std::array<QString, 7>, nameFormats> m_dayNames;
    mutable std::array<std::array<QString, 12>, nameFormats> m_monthNames;
    mutable std::array<QString, 12> m_monthNamesWithDay;
};

} // namespace Tavrin::Core
