// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_grid.h"

#include <QTest>

using namespace Tavrin::Core;

// Checks the arithmetic that lays a month out in numbered boxes, seven to a row, counted from 0 at
// the top left. The first weekday of the row decides the box of day 1, and captions, the sixth row
// and the mapping between box and date all follow from it. Several slots share their name with the
// function they test, which the member would hide, so those calls are qualified with the
// namespace.
class TestMonthGrid : public QObject {
    Q_OBJECT

private slots:
    void layMonth_data();
    void layMonth();
    void localeDigits_data();
    void localeDigits();
    void dayHeaders_data();
    void dayHeaders();
    void boxAndDate_data();
    void boxAndDate();
    void stepMonths_data();
    void stepMonths();
};

void TestMonthGrid::layMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("sixthRow");
    QTest::newRow("February from the first column") << 2 << 2010 << Qt::Monday << 0 << 28 << false;
    // 1 August 2010 was a Sunday, the last column here. 6 + 31 = 37 boxes are more than the 35 of
    // five rows.
    QTest::newRow("31 days from the last column") << 8 << 2010 << Qt::Monday << 6 << 31 << true;
    // 4 + 31 = 35 just fits five rows. With Sunday first, the same month starts one box later and
    // needs a sixth.
    QTest::newRow("March 2002, Monday first") << 3 << 2002 << Qt::Monday << 4 << 31 << false;
    QTest::newRow("March 2002, Sunday first") << 3 << 2002 << Qt::Sunday << 5 << 31 << true;
    QTest::newRow("leap February") << 2 << 2004 << Qt::Sunday << 0 << 29 << false;
    // An invalid month gives an empty grid, with every caption blank, and not an error.
    QTest::newRow("no such month") << 0 << 2002 << Qt::Monday << 0 << 0 << false;
}

void TestMonthGrid::layMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(int, start);
    QFETCH(int, days);
    QFETCH(bool, sixthRow);

    const MonthGrid grid = Tavrin::Core::layMonth(month, year, firstDay);
    QCOMPARE(grid.start, start);
    QCOMPARE(grid.days, days);
    QCOMPARE(grid.usesSixthRow(), sixthRow);
    for (int box = 0; box < boxCount; ++box) {
        // With start 4, box 4 is day 1 and box 34 is day 31. Boxes that come out below 1 or above
        // days must have an empty caption, the others a space and the number.
        const int day = box - start + 1;
        const QString expected = day >= 1 && day <= days ? u' ' + QString::number(day) : QString();
        QCOMPARE(grid.captions[std::size_t(box)], expected);
    }
}

void TestMonthGrid::localeDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // March 2002 began on a Friday; Egypt's week begins on Saturday.
    QTest::newRow("ar_EG") << "ar_EG" << 6 << " ١"
                           << " ٣١";
    QTest::newRow("en_GB") << "en_GB" << 4 << " 1"
                           << " 31";
    QTest::newRow("ja_JP") << "ja_JP" << 5 << " 1"
                           << " 31";
}

// The boxes number their days in the locale's digits, as its dates do.
void TestMonthGrid::localeDigits()
{
    QFETCH(QString, locale);
    QFETCH(int, start);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // This overload takes the first day of the week from the locale as well as the digits.
    const MonthGrid grid = Tavrin::Core::layMonth(3, 2002, CalendarLocale(QLocale(locale)));
    QCOMPARE(grid.start, start);
    QCOMPARE(grid.captions[std::size_t(start)], first);
    // Day 31 lies 30 boxes after day 1, so for ar_EG it is box 6 + 30 = 36.
    QCOMPARE(grid.captions[std::size_t(start + 30)], last);
}

void TestMonthGrid::dayHeaders_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("en_GB") << "en_GB" << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QTest::newRow("en_US") << "en_US" << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QTest::newRow("de_DE") << "de_DE" << QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
}

void TestMonthGrid::dayHeaders()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, headers);
    // The names start with the locale's own first weekday, so they line up with the columns of a
    // grid laid out for the same locale.
    const std::array<QString, 7> names = Tavrin::Core::dayHeaders(CalendarLocale(QLocale(locale)));
    QCOMPARE(QStringList(names.begin(), names.end()), headers);
}

void TestMonthGrid::boxAndDate_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<int>("box");
    QTest::addColumn<QDate>("date");
    // March 2002 begins on a Friday.
    QTest::newRow("first day, Monday first") << 3 << 2002 << Qt::Monday << 4 << QDate(2002, 3, 1);
    QTest::newRow("first day, Sunday first") << 3 << 2002 << Qt::Sunday << 5 << QDate(2002, 3, 1);
    // Day 31 sits at 5 + 30 = 35, the first box of the sixth row.
    QTest::newRow("last day in the sixth row") << 3 << 2002 << Qt::Sunday << 35 << QDate(2002, 3, 31);
    QTest::newRow("last box of a month that fills it") << 8 << 2010 << Qt::Monday << 36 << QDate(2010, 8, 31);
    QTest::newRow("leap day") << 2 << 2004 << Qt::Sunday << 28 << QDate(2004, 2, 29);
    QTest::newRow("first year") << 1 << 100 << Qt::Monday << 4 << QDate(100, 1, 1);
}

void TestMonthGrid::boxAndDate()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(int, box);
    QFETCH(QDate, date);
    QCOMPARE(boxDate(month, year, firstDay, box), date);
    // The two functions must undo each other for any day of the month shown.
    QCOMPARE(boxOfDate(month, year, firstDay, date), box);
    // The boxes either side of the month hold no day.
    const MonthGrid grid = Tavrin::Core::layMonth(month, year, firstDay);
    // Where the month starts in box 0, as in February 2004, this asks for box -1, which must also
    // give an invalid date.
    QVERIFY(!boxDate(month, year, firstDay, grid.start - 1).isValid());
    QVERIFY(!boxDate(month, year, firstDay, grid.start + grid.days).isValid());
    // A day of another month or year has no box.
    QCOMPARE(boxOfDate(month, year, firstDay, date.addMonths(1)), -1);
    // The month is the same and only the year differs, so matching the month alone is not enough.
    // From 29 February 2004, addYears gives 28 February 2005.
    QCOMPARE(boxOfDate(month, year, firstDay, date.addYears(1)), -1);
}

void TestMonthGrid::stepMonths_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("months");
    // A month of 0 stands for "no result" in this table.
    QTest::addColumn<int>("toMonth");
    QTest::addColumn<int>("toYear");
    QTest::newRow("next") << 3 << 2002 << 1 << 4 << 2002;
    QTest::newRow("into the next year") << 12 << 2002 << 1 << 1 << 2003;
    QTest::newRow("into the last year") << 1 << 2002 << -1 << 12 << 2001;
    QTest::newRow("two years back") << 3 << 2002 << -24 << 3 << 2000;
    QTest::newRow("last month") << 11 << 9999 << 1 << 12 << 9999;
    // The range ends with December 9999. A step beyond it gives nothing and does not stop at the
    // last month.
    QTest::newRow("past the last year") << 12 << 9999 << 1 << 0 << 0;
    QTest::newRow("first month") << 2 << 100 << -1 << 1 << 100;
    QTest::newRow("before the first year") << 1 << 100 << -1 << 0 << 0;
    QTest::newRow("a year past the end") << 5 << 9999 << 12 << 0 << 0;
    // Year 100 begins 1200 months after year 0, so going back 5000 reaches -3800. The count turns
    // negative, where integer division rounds towards zero, and must still be refused.
    QTest::newRow("far before year 0") << 1 << 100 << -5000 << 0 << 0;
}

void TestMonthGrid::stepMonths()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, months);
    QFETCH(int, toMonth);
    QFETCH(int, toYear);
    const std::optional<ShownMonth> to = Tavrin::Core::stepMonths({month, year}, months);
    if (toMonth == 0)
        QVERIFY(!to);
    else
        QCOMPARE(to, std::optional<ShownMonth>(ShownMonth{toMonth, toYear}));
}

QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_month_grid.moc"
