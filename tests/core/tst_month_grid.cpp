// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/month_grid.h"

#include <QTest>

using namespace Tavrin::Core;

class TestMonthGrid : public QObject {
    Q_OBJECT

private slots:
    void layMonth_data();
    void layMonth();
    void dayHeaders_data();
    void dayHeaders();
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
    QTest::newRow("31 days from the last column") << 8 << 2010 << Qt::Monday << 6 << 31 << true;
    QTest::newRow("March 2002, Monday first") << 3 << 2002 << Qt::Monday << 4 << 31 << false;
    QTest::newRow("March 2002, Sunday first") << 3 << 2002 << Qt::Sunday << 5 << 31 << true;
    QTest::newRow("leap February") << 2 << 2004 << Qt::Sunday << 0 << 29 << false;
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
    for (int box = 0; box < MonthGrid::boxCount; ++box) {
        const int day = box - start + 1;
        const QString expected = day >= 1 && day <= days ? u' ' + QString::number(day) : QString();
        QCOMPARE(grid.captions[std::size_t(box)], expected);
    }
    if (days > 0) {
        QCOMPARE(grid.boxOfDay(1), start);
        QCOMPARE(grid.boxOfDay(days), start + days - 1);
    }
    QCOMPARE(grid.boxOfDay(days + 1), -1);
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
    const std::array<QString, 7> names = Tavrin::Core::dayHeaders(CalendarLocale(QLocale(locale)));
    QCOMPARE(QStringList(names.begin(), names.end()), headers);
}

QTEST_GUILESS_MAIN(TestMonthGrid)
#include "tst_month_grid.moc"
