// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar_locale.h"

#include <QTest>

using namespace Tavrin::Core;

// Checks CalendarLocale against fixed texts and against QLocale itself. One test compares the
// separators, dates, time and month name for a single moment in five locales with written-out
// expectations. Another reads short dates typed in several ways and sends the valid ones back
// through shortDate. The last compares day and month names with QLocale's standalone names.
class TestCalendarLocale : public QObject {
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void shortDateReadsBack_data();
    void shortDateReadsBack();
    void namesAsTheLocaleGives_data();
    void namesAsTheLocaleGives();
};

void TestCalendarLocale::forms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("timeSeparator");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("march");

    QTest::newRow("en_GB") << "en_GB" << Qt::Monday << "/"
                           << ":"
                           << "05/03/2002"
                           << "Tuesday, 5 March 2002"
                           << "05/03/2002 21:41:07"
                           << "March";
    // The 12-hour clock turns 21:41 into 9:41 PM, and neither day nor month is padded, whereas
    // en_GB pads both.
    QTest::newRow("en_US") << "en_US" << Qt::Sunday << "/"
                           << ":"
                           << "3/5/2002"
                           << "Tuesday, March 5, 2002"
                           << "3/5/2002 9:41:07 PM"
                           << "March";
    QTest::newRow("de_DE") << "de_DE" << Qt::Monday << "."
                           << ":"
                           << "05.03.2002"
                           << "Dienstag, 5. März 2002"
                           << "05.03.2002 21:41:07"
                           << "März";
    // The hour comes after the day period here: the separator is still the
    // one between hours and minutes.
    QTest::newRow("ko_KR") << "ko_KR" << Qt::Sunday << ". "
                           << ":"
                           << "2002. 3. 5."
                           << "2002년 3월 5일 화요일"
                           << "2002. 3. 5. 오후 9시 41분 7초"
                           << "3월";
    // The time separator is a full stop here, so a colon taken for granted would fail. The month
    // name alone is maaliskuu, while the long date has the inflected maaliskuuta: monthName must
    // give the standalone form.
    QTest::newRow("fi_FI") << "fi_FI" << Qt::Monday << "."
                           << "."
                           << "5.3.2002"
                           << "tiistaina 5. maaliskuuta 2002"
                           << "5.3.2002 21.41.07"
                           << "maaliskuu";
}

void TestCalendarLocale::forms()
{
    QFETCH(QString, locale);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(QString, dateSeparator);
    QFETCH(QString, timeSeparator);
    QFETCH(QString, shortDate);
    QFETCH(QString, longDate);
    QFETCH(QString, dateTime);
    QFETCH(QString, march);

    // The braces matter: with round brackets the line would declare a function named calendar that
    // takes a QLocale, not an object.
    const CalendarLocale calendar{QLocale(locale)};
    // Day 5 and month 3 differ, so a swapped order shows, and both have one digit, so padding
    // shows. The hour 21 tells a 12-hour clock from a 24-hour one.
    const QDate date(2002, 3, 5);
    QCOMPARE(calendar.firstDayOfWeek(), firstDay);
    QCOMPARE(calendar.dateSeparator(), dateSeparator);
    QCOMPARE(calendar.timeSeparator(), timeSeparator);
    QCOMPARE(calendar.shortDate(date), shortDate);
    QCOMPARE(calendar.longDate(date), longDate);
    QCOMPARE(calendar.dateTime(QDateTime(date, QTime(21, 41, 7))), dateTime);
    QCOMPARE(calendar.monthName(3), march);
}

void TestCalendarLocale::shortDateReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("en_GB as written") << "en_GB"
                                      << "25/12/1999" << QDate(1999, 12, 25);
    // Leading zeros are optional on input although shortDate writes them: 5/3/2002 reads as 5
    // March and is written back as 05/03/2002.
    QTest::newRow("en_GB without zeros") << "en_GB"
                                         << "5/3/2002" << QDate(2002, 3, 5);
    // Spaces around the date are ignored, and the month comes first: 12/25 is 25 December.
    QTest::newRow("en_US") << "en_US"
                           << " 12/25/1999 " << QDate(1999, 12, 25);
    QTest::newRow("de_DE four-digit year") << "de_DE"
                                           << "05.03.1902" << QDate(1902, 3, 5);
    // The form fits but February has no day 31, so the result is an invalid QDate rather than a
    // day in March.
    QTest::newRow("not a date") << "en_GB"
                                << "31/02/2002" << QDate();
    QTest::newRow("text") << "en_GB"
                          << "soon" << QDate();
}

void TestCalendarLocale::shortDateReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const CalendarLocale calendar{QLocale(locale)};
    QCOMPARE(calendar.parseShortDate(text), date);
    // An invalid date has no text to read back, so only the valid rows make the round trip.
    if (date.isValid())
        QCOMPARE(calendar.parseShortDate(calendar.shortDate(date)), date);
}

void TestCalendarLocale::namesAsTheLocaleGives_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("fi_FI") << "fi_FI";
}

void TestCalendarLocale::namesAsTheLocaleGives()
{
    QFETCH(QString, locale);
    const QLocale qlocale(locale);
    const CalendarLocale calendar{qlocale};
    // Asked twice: the second answer comes from what the first looked up.
    for (int round = 0; round < 2; ++round) {
        // One object answers for all three lengths, so a long name kept from an earlier call and
        // handed out for a short one would fail the comparison.
        for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
            // 0, 8 and 13 lie outside the ranges and give what the locale gives.
            for (int day = 0; day <= 8; ++day)
                QCOMPARE(calendar.dayName(day, format), qlocale.standaloneDayName(day, format));
            for (int month = 0; month <= 13; ++month)
                QCOMPARE(calendar.monthName(month, format), qlocale.standaloneMonthName(month, format));
        }
    }
}

QTEST_GUILESS_MAIN(TestCalendarLocale)
#include "tst_calendar_locale.moc"
