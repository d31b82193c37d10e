// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dates.h"
#include "support_lib/memory_settings_store.h"

#include <QTest>

using namespace Tavrin::Core;
using namespace Tavrin::Testing;

namespace {

// Day, month, hour and second have one digit each, so a missing or an extra zero shows in the
// expected texts: 5/3 against 05/03, 9:41 against 09:41.
const QDateTime tuesdayMorning(QDate(2002, 3, 5), QTime(9, 41, 7));

} // namespace

class TestDates : public QObject {
    Q_OBJECT

private slots:
    void dateKey_data();
    void dateKey();
    void startBox_data();
    void startBox();
    void daysInMonth_data();
    void daysInMonth();
    void daySuffix_data();
    void daySuffix();
    void barText_data();
    void barText();
    void barTextRepairsStoredPattern();
    void formatPattern_data();
    void formatPattern();
};

// A key is day/month/year without padding, and the yearly key is the same with 9999 as the year.
// The test builds the first from a date and the second from the first.
void TestDates::dateKey_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("yearly");
    QTest::newRow("5 March 2002") << QDate(2002, 3, 5) << "5/3/2002"
                                  << "5/3/9999";
    QTest::newRow("no padding") << QDate(2003, 1, 7) << "7/1/2003"
                                << "7/1/9999";
    QTest::newRow("two-digit day and month") << QDate(2002, 12, 25) << "25/12/2002"
                                             << "25/12/9999";
    // The year gets no padding either: 999 stays three digits, and the yearly form replaces the
    // whole number.
    QTest::newRow("three-digit year") << QDate(999, 2, 1) << "1/2/999"
                                      << "1/2/9999";
    QTest::newRow("five-digit year") << QDate(12345, 10, 31) << "31/10/12345"
                                     << "31/10/9999";
    // yearlyKey() on a yearly key changes nothing, so it may be applied twice.
    QTest::newRow("already yearly") << QDate(9999, 3, 5) << "5/3/9999"
                                    << "5/3/9999";
}

void TestDates::dateKey()
{
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QFETCH(QString, yearly);
    QCOMPARE(DateKey(date), key);
    QCOMPARE(yearlyKey(key), yearly);
}

// The result is the number of days from the first weekday of the grid to the weekday of the 1st, 0
// to 6. 1 March 2002 is a Friday, Qt day 5: from Monday 5 - 1 = 4, from Sunday 5 - 7 + 7 = 5, from
// Saturday 5 - 6 + 7 = 6.
void TestDates::startBox_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<int>("start");
    QTest::newRow("March 2002, Monday first") << 3 << 2002 << Qt::Monday << 4;
    QTest::newRow("March 2002, Sunday first") << 3 << 2002 << Qt::Sunday << 5;
    QTest::newRow("March 2002, Saturday first") << 3 << 2002 << Qt::Saturday << 6;
    // 1 February 2010 is a Monday and 1 August 2010 a Sunday, which gives both ends of the range,
    // 0 and 6.
    QTest::newRow("starts on the first day") << 2 << 2010 << Qt::Monday << 0;
    QTest::newRow("starts on the last day") << 8 << 2010 << Qt::Monday << 6;
    QTest::newRow("Sunday, Sunday first") << 8 << 2010 << Qt::Sunday << 0;
    QTest::newRow("year 100") << 1 << 100 << Qt::Monday << 4; // a Friday
    // No date can be made of month 13; the answer is box 0, which is still a usable index.
    QTest::newRow("no such month") << 13 << 2002 << Qt::Monday << 0;
}

void TestDates::startBox()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(int, start);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(int(Start_Box(month, year, firstDay)), start);
}

// A century year is a leap year only when 400 divides it: 1900 and 2100 have 28 days in February,
// 2000 has 29. The day of the date handed over makes no difference, as the 17th and the 28th show.
void TestDates::daysInMonth_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("days");
    QTest::newRow("February 1900") << QDate(1900, 2, 1) << 28;
    QTest::newRow("February 2000") << QDate(2000, 2, 1) << 29;
    QTest::newRow("February 2004, mid-month") << QDate(2004, 2, 17) << 29;
    QTest::newRow("February 2100") << QDate(2100, 2, 28) << 28;
    QTest::newRow("February 2002") << QDate(2002, 2, 1) << 28;
    QTest::newRow("April") << QDate(2002, 4, 30) << 30;
    QTest::newRow("December") << QDate(2002, 12, 31) << 31;
}

void TestDates::daysInMonth()
{
    QFETCH(QDate, date);
    QFETCH(int, days);
    QCOMPARE(DaysInMonth(date), days);
}

void TestDates::daySuffix_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("suffix");
    // The last digit picks the suffix except for 11, 12 and 13, which take th; 21, 22, 23 and 31
    // go by the digit again.
    const std::pair<int, const char *> rows[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {10, "th"},
                                                 {11, "th"}, {12, "th"}, {13, "th"}, {20, "th"}, {21, "st"},
                                                 {22, "nd"}, {23, "rd"}, {24, "th"}, {30, "th"}, {31, "st"}};
    // addRow() formats the row name like printf. The suffix is turned into a QString because the
    // value must have the type its column was declared with.
    for (const auto &[day, suffix] : rows)
        QTest::addRow("%d", day) << day << QString::fromLatin1(suffix);
}

void TestDates::daySuffix()
{
    QFETCH(int, day);
    QFETCH(QString, suffix);
    QCOMPARE(Get_Day_Suffix(day), suffix);
}

void TestDates::barText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("showTime");
    QTest::addColumn<QString>("timePattern");
    QTest::addColumn<QString>("datePattern");
    QTest::addColumn<QDate>("shown"); // year and month on show
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("expected");
    // True where the pattern is none of the known ones, so that the caller should replace the
    // stored one.
    QTest::addColumn<bool>("repair");

    const QDate march(2002, 3, 1);
    const auto at = [](int h, int m, int s) { return QDateTime(QDate(2002, 3, 5), QTime(h, m, s)); };

    QTest::newRow("mm/yyyy") << "en_GB" << false << "H:mm"
                             << "mm/yyyy" << march << tuesdayMorning << "03/2002" << false;
    QTest::newRow("dd/mm/yyyy") << "en_GB" << false << "H:mm"
                                << "dd/mm/yyyy" << march << tuesdayMorning << "05/03/2002" << false;
    QTest::newRow("Month - yyyy") << "en_GB" << false << "H:mm"
                                  << "Month - yyyy" << march << tuesdayMorning << "March - 2002" << false;
    QTest::newRow("d Month - yyyy") << "en_GB" << false << "H:mm"
                                    << "d Month - yyyy" << march << tuesdayMorning << "5th March - 2002" << false;
    QTest::newRow("Weekday - d month - yyyy")
        << "en_GB" << false << "H:mm"
        << "Weekday - d month - yyyy" << march << tuesdayMorning << "Tuesday 5th March - 2002" << false;
    // An unknown pattern falls back to the longest form, weekday included, and asks for a repair.
    QTest::newRow("unknown pattern") << "en_GB" << false << "H:mm"
                                     << "dd.mm.yy" << march << tuesdayMorning << "Tuesday 5th March - 2002" << true;
    QTest::newRow("empty pattern") << "en_GB" << false << "H:mm"
                                   << "" << march << tuesdayMorning << "Tuesday 5th March - 2002" << true;
    // Known patterns are compared with their case: this differs from "Month - yyyy" by one letter
    // and counts as unknown.
    QTest::newRow("pattern in other case")
        << "en_GB" << false << "H:mm"
        << "month - yyyy" << march << tuesdayMorning << "Tuesday 5th March - 2002" << true;

    // With the clock on, the time goes before the date with " - " between them; H and HH differ in
    // the leading zero alone.
    QTest::newRow("H:mm") << "en_GB" << true << "H:mm"
                          << "d Month - yyyy" << march << tuesdayMorning << "9:41 - 5th March - 2002" << false;
    QTest::newRow("HH:mm") << "en_GB" << true << "HH:mm"
                           << "mm/yyyy" << march << tuesdayMorning << "09:41 - 03/2002" << false;
    QTest::newRow("H:mm:ss") << "en_GB" << true << "H:mm:ss"
                             << "mm/yyyy" << march << tuesdayMorning << "9:41:07 - 03/2002" << false;
    QTest::newRow("HH:mm:ss evening") << "en_GB" << true << "HH:mm:ss"
                                      << "mm/yyyy" << march << at(21, 5, 9) << "21:05:09 - 03/2002" << false;
    // The marker makes the hour run from 1 to 12: 21:05 becomes 9:05 PM, 0:30 becomes 12:30 AM,
    // and noon stays 12 as PM.
    QTest::newRow("h:mm AM/PM morning") << "en_GB" << true << "h:mm AM/PM"
                                        << "mm/yyyy" << march << tuesdayMorning << "9:41 AM - 03/2002" << false;
    QTest::newRow("h:mm AM/PM evening") << "en_GB" << true << "h:mm AM/PM"
                                        << "mm/yyyy" << march << at(21, 5, 0) << "9:05 PM - 03/2002" << false;
    QTest::newRow("h:mm AM/PM midnight") << "en_GB" << true << "h:mm AM/PM"
                                         << "mm/yyyy" << march << at(0, 30, 0) << "12:30 AM - 03/2002" << false;
    QTest::newRow("h:mm AM/PM noon") << "en_GB" << true << "h:mm AM/PM"
                                     << "mm/yyyy" << march << at(12, 0, 0) << "12:00 PM - 03/2002" << false;
    QTest::newRow("h:mm:ss AM/PM") << "en_GB" << true << "h:mm:ss AM/PM"
                                   << "mm/yyyy" << march << at(13, 2, 3) << "1:02:03 PM - 03/2002" << false;

    // The clock stands in March and April is on show, so the time and the day are left out
    // although showTime is true.
    QTest::newRow("other month, clock on")
        << "en_GB" << true << "H:mm"
        << "d Month - yyyy" << QDate(2002, 4, 1) << tuesdayMorning << "April - 2002" << false;
    // The year counts as well: March 2003 is not the month the clock is in.
    QTest::newRow("same month, other year")
        << "en_GB" << false << "H:mm"
        << "d Month - yyyy" << QDate(2003, 3, 1) << tuesdayMorning << "March - 2003" << false;
    // The month-name form needs no pattern, so even an unknown one asks for no repair here.
    QTest::newRow("other month, unknown pattern")
        << "en_GB" << false << "H:mm"
        << "junk" << QDate(2002, 4, 1) << tuesdayMorning << "April - 2002" << false;
    // Day 30 does not exist in February; a title made from the current day and the month on show
    // would have no valid date.
    QTest::newRow("30 January, February on show")
        << "en_GB" << false << "H:mm"
        << "d Month - yyyy" << QDate(2002, 2, 1) << QDateTime(QDate(2002, 1, 30), QTime(8, 0)) << "February - 2002"
        << false;
    QTest::newRow("31st, current month") << "en_GB" << false << "H:mm"
                                         << "d Month - yyyy" << QDate(2002, 1, 1)
                                         << QDateTime(QDate(2002, 1, 31), QTime(8, 0)) << "31st January - 2002"
                                         << false;

    QTest::newRow("en_US dd/mm/yyyy") << "en_US" << false << "H:mm"
                                      << "dd/mm/yyyy" << march << tuesdayMorning << "05/03/2002" << false;
    // The pattern fixes the order and the padding, and the locale supplies the separator: dots
    // here, slashes for en_US above.
    QTest::newRow("de_DE dd/mm/yyyy") << "de_DE" << false << "H:mm"
                                      << "dd/mm/yyyy" << march << tuesdayMorning << "05.03.2002" << false;
    QTest::newRow("de_DE names") << "de_DE" << true << "HH:mm"
                                 << "Weekday - d month - yyyy" << march << tuesdayMorning
                                 << "09:41 - Dienstag 5. März - 2002" << false;
    QTest::newRow("de_DE other month") << "de_DE" << false << "H:mm"
                                       << "mm/yyyy" << QDate(2002, 5, 1) << tuesdayMorning << "Mai - 2002" << false;
    // The title in each locale's own form: its ordinal, its month name as it
    // stands beside a day or alone, its digits.
    const QDate first(2002, 3, 1);
    const QDateTime firstMorning(first, QTime(9, 41, 7));
    QTest::newRow("de_DE d Month") << "de_DE" << false << "H:mm"
                                   << "d Month - yyyy" << march << tuesdayMorning << "5. März - 2002" << false;
    QTest::newRow("fr_FR d Month") << "fr_FR" << false << "H:mm"
                                   << "d Month - yyyy" << march << tuesdayMorning << "5 mars - 2002" << false;
    // French marks the first day alone: 1er here, a plain 5 in the row above.
    QTest::newRow("fr_FR first of the month")
        << "fr_FR" << false << "H:mm"
        << "d Month - yyyy" << first << firstMorning << "1er mars - 2002" << false;
    QTest::newRow("fr_FR weekday") << "fr_FR" << true << "HH:mm"
                                   << "Weekday - d month - yyyy" << march << tuesdayMorning
                                   << "09:41 - mardi 5 mars - 2002" << false;
    QTest::newRow("ja_JP d Month") << "ja_JP" << false << "H:mm"
                                   << "d Month - yyyy" << march << tuesdayMorning << "5日 3月 - 2002" << false;
    // The marker keeps the place the pattern gives it, behind the time.
    QTest::newRow("ja_JP AM/PM") << "ja_JP" << true << "h:mm AM/PM"
                                 << "Month - yyyy" << march << tuesdayMorning << "9:41 午前 - 3月 - 2002" << false;
    QTest::newRow("ar_EG d Month") << "ar_EG" << false << "H:mm"
                                   << "d Month - yyyy" << march << tuesdayMorning << "٥ مارس - ٢٠٠٢" << false;
    // U+200F is the right-to-left mark. It is invisible but part of the expected text, after the
    // day and after the month, so it has to be written out.
    QTest::newRow("ar_EG time and date") << "ar_EG" << true << "HH:mm:ss"
                                         << "dd/mm/yyyy" << march << tuesdayMorning
                                         << "٠٩:٤١:٠٧ - ٠٥\u200F/٠٣\u200F/٢٠٠٢" << false;
    QTest::newRow("ar_EG AM/PM") << "ar_EG" << true << "h:mm AM/PM"
                                 << "d Month - yyyy" << march << tuesdayMorning << "٩:٤١ ص - ٥ مارس - ٢٠٠٢" << false;
    QTest::newRow("ar_EG other month") << "ar_EG" << false << "H:mm"
                                       << "d Month - yyyy" << QDate(2002, 4, 1) << tuesdayMorning << "أبريل - ٢٠٠٢"
                                       << false;
    QTest::newRow("he_IL d Month") << "he_IL" << false << "H:mm"
                                   << "d Month - yyyy" << march << tuesdayMorning << "5 מרץ - 2002" << false;
    QTest::newRow("he_IL weekday") << "he_IL" << false << "H:mm"
                                   << "Weekday - d month - yyyy" << march << tuesdayMorning << "יום שלישי 5 מרץ - 2002"
                                   << false;
    // Polish declines the month: marca beside a day, marzec alone in the next row.
    QTest::newRow("pl_PL beside a day") << "pl_PL" << false << "H:mm"
                                        << "d Month - yyyy" << march << tuesdayMorning << "5 marca - 2002" << false;
    QTest::newRow("pl_PL alone") << "pl_PL" << false << "H:mm"
                                 << "Month - yyyy" << march << tuesdayMorning << "marzec - 2002" << false;
    // Finnish has a dot between hours, minutes and seconds and between month and year, where the
    // patterns have a colon and a slash.
    QTest::newRow("fi_FI time separator") << "fi_FI" << true << "H:mm:ss"
                                          << "mm/yyyy" << march << tuesdayMorning << "9.41.07 - 03.2002" << false;
}

void TestDates::barText()
{
    QFETCH(QString, locale);
    QFETCH(bool, showTime);
    QFETCH(QString, timePattern);
    QFETCH(QString, datePattern);
    QFETCH(QDate, shown);
    QFETCH(QDateTime, now);
    QFETCH(QString, expected);
    QFETCH(bool, repair);

    // Only the year and month of shown are passed on, so its day never matters.
    const BarText bar = Get_Bar_Text(showTime, timePattern, datePattern, shown.year(), shown.month(), now,
                                     CalendarLocale(QLocale(locale)));
    QCOMPARE(bar.text, expected);
    QCOMPARE(bar.repairDatePattern, repair);
}

// Goes through the form of Get_Bar_Text() that takes the program state and the settings store. It
// returns the text alone and acts on the repair itself, by writing the default pattern to the
// store.
void TestDates::barTextRepairsStoredPattern()
{
    const CalendarLocale locale{QLocale(QStringLiteral("en_GB"))};
    MemorySettingsStore store;
    AppState state;
    state.Shown_Year = 2002;
    state.Shown_Month = 3;
    state.Bar_Time = true;
    state.Bar_Time_Format = "H:mm";
    state.Bar_Date_Format = "d Month - yyyy";

    QCOMPARE(Get_Bar_Text(state, store, tuesdayMorning, locale), QStringLiteral("9:41 - 5th March - 2002"));
    QCOMPARE(store.writeCount(), 0);

    state.Bar_Date_Format = "yyyy-mm-dd";
    QCOMPARE(Get_Bar_Text(state, store, tuesdayMorning, locale), QStringLiteral("9:41 - Tuesday 5th March - 2002"));
    QCOMPARE(store.value("Settings", "Bar Date Format"), std::optional<QString>("Weekday - d month - yyyy"));
    // The repair goes to the store only; the state is left to the caller.
    QCOMPARE(state.Bar_Date_Format, QStringLiteral("yyyy-mm-dd"));
    // The field keeps the unknown pattern, so every call writes the key again.
    (void)Get_Bar_Text(state, store, tuesdayMorning, locale);
    // One write came from the compared call, one from the call just made.
    QCOMPARE(store.writeCount(), 2);

    // Another month on show: the month-name form, and no pattern is looked at.
    state.Shown_Month = 4;
    QCOMPARE(Get_Bar_Text(state, store, tuesdayMorning, locale), QStringLiteral("April - 2002"));
    // Bar_Date_Format still holds the unknown pattern, yet the count stays at 2.
    QCOMPARE(store.writeCount(), 2);
}

void TestDates::formatPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("weekday and day") << "dddd d"
                                     << "Tuesday 5";
    // No hour stands before mm, so it is the month, 03, and not the minutes, 41.
    QTest::newRow("mm is the month away from an hour") << "d/mm ss"
                                                       << "5/03 07";
    // The first mm follows HH and gives 41; the second follows dd and gives 03, even though an
    // hour came earlier in the pattern.
    QTest::newRow("mm after the hour is minutes") << "HH:mm dd/mm"
                                                  << "09:41 05/03";
    QTest::newRow("AM/PM lowers the hour only") << "HH AM/PM"
                                                << "09 AM";
    // The y of the word year is not taken for a date field; yyyy is, and so is the lone H.
    QTest::newRow("other text kept") << "at H, year yyyy!"
                                     << "at 9, year 2002!";
}

void TestDates::formatPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // The full name is needed: inside the class, formatPattern alone would find the test slot.
    QCOMPARE(Tavrin::Core::formatPattern(pattern, tuesdayMorning, CalendarLocale(QLocale(QStringLiteral("en_GB")))),
             expected);
}

QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
