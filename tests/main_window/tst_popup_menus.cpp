// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/popup_menus.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace Tavrin::MainWindow;

namespace {

// Separators count as actions too, with an empty text, so comparing the full list also shows that
// there are none.
QStringList texts(const QMenu &menu)
{
    QStringList list;
    for (const QAction *action : menu.actions())
        list.append(action->text());
    return list;
}

QList<int> ids(const QMenu &menu)
{
    QList<int> list;
    for (const QAction *action : menu.actions())
        list.append(menuItemId(action));
    return list;
}

// Gives the ids of the disabled entries, not their positions, in menu order. An empty list means
// that everything can be chosen.
QList<int> greyed(const QMenu &menu)
{
    QList<int> list;
    for (const QAction *action : menu.actions()) {
        if (!action->isEnabled())
            list.append(menuItemId(action));
    }
    return list;
}

} // namespace

class TestPopupMenus : public QObject {
    Q_OBJECT

private slots:
    void monthMenu_data();
    void monthMenu();
    void yearMenu_data();
    void yearMenu();
};

void TestPopupMenus::monthMenu_data()
{
    QTest::addColumn<int>("shownMonth");
    QTest::addColumn<int>("shownYear");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("texts");

    const QStringList plain{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    QStringList marchMarked = plain;
    // The list counts from 0 and the menu ids from 1, so March is index 2 here but id 3 in the
    // menu.
    marchMarked[2] = "- Mar";
    QStringList decemberMarked = plain;
    decemberMarked[11] = "- Dec";

    QTest::newRow("today's month shown") << 3 << 2002 << QDate(2002, 3, 5) << marchMarked;
    // The dash follows today and the greying follows the shown month: here March is marked while
    // June, id 6, is greyed.
    QTest::newRow("another month of this year") << 6 << 2002 << QDate(2002, 3, 5) << marchMarked;
    // March 2003 is shown but today lies in 2002, so no month gets the dash. The year has to
    // match, not just the month.
    QTest::newRow("the same month of another year") << 3 << 2003 << QDate(2002, 3, 5) << plain;
    QTest::newRow("December shown in January") << 12 << 2003 << QDate(2003, 12, 31) << decemberMarked;
}

void TestPopupMenus::monthMenu()
{
    QFETCH(int, shownMonth);
    QFETCH(int, shownYear);
    QFETCH(QDate, today);
    QFETCH(QStringList, texts);

    // Declared before the menu so that it is destroyed after it. The other way round, the owner
    // would delete its child menu and the unique_ptr would delete it again.
    QWidget owner;
    const std::unique_ptr<QMenu> menu = buildMonthMenu(shownMonth, shownYear, today, &owner);
    QCOMPARE(menu->parentWidget(), &owner);
    // The fetched variable hides the helper of the same name, hence the leading colons; yearMenu()
    // needs them for all three helpers.
    QCOMPARE(::texts(*menu), texts);
    QCOMPARE(ids(*menu), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The braces make a list holding this one number; round brackets would make a list of that
    // many zeros.
    QCOMPARE(greyed(*menu), QList<int>{shownMonth});
}

void TestPopupMenus::yearMenu_data()
{
    QTest::addColumn<int>("shownYear");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QList<int>>("greyed");

    // The entries run from two years before the shown one to two after it, with a fixed caption in
    // place of the shown year: 2002 gives 2000, 2001, the caption, 2003 and 2004.
    QTest::newRow("full") << 2002 << false << "en_GB"
                          << QStringList{"2000", "2001", "Current Month\\Year", "2003", "2004"}
                          << QList<int>{1, 2, 3, 4, 5} << QList<int>{};
    // Compact mode leaves a single entry, whose id 999 cannot be mistaken for one of the five year
    // entries.
    QTest::newRow("compact") << 2002 << true << "en_GB" << QStringList{"Expand"} << QList<int>{999} << QList<int>{};
    // Years outside 100 to 9999 are still listed but greyed, so the ids keep their places. From
    // 101, the entry two years back is 99 and is disabled, while 100 stays open.
    QTest::newRow("near the first year") << 101 << false << "en_GB"
                                         << QStringList{"99", "100", "Current Month\\Year", "102", "103"}
                                         << QList<int>{1, 2, 3, 4, 5} << QList<int>{1};
    // The same rule at the upper end: 9998 + 2 is 10000, so id 5 is greyed and 9999 can still be
    // chosen.
    QTest::newRow("near the last year") << 9998 << false << "en_GB"
                                        << QStringList{"9996", "9997", "Current Month\\Year", "9999", "10000"}
                                        << QList<int>{1, 2, 3, 4, 5} << QList<int>{5};
    // The years in the digits the day boxes use.
    QTest::newRow("Arabic digits") << 2002 << false << "ar_EG"
                                   << QStringList{"٢٠٠٠", "٢٠٠١", "Current Month\\Year", "٢٠٠٣", "٢٠٠٤"}
                                   << QList<int>{1, 2, 3, 4, 5} << QList<int>{};
}

void TestPopupMenus::yearMenu()
{
    QFETCH(int, shownYear);
    QFETCH(bool, compact);
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, ids);
    QFETCH(QList<int>, greyed);

    QWidget owner;
    const std::unique_ptr<QMenu> menu = buildYearMenu(shownYear, compact, Tavrin::Core::CalendarLocale(QLocale(locale)),
                                                      &owner);
    QCOMPARE(::texts(*menu), texts);
    QCOMPARE(::ids(*menu), ids);
    QCOMPARE(::greyed(*menu), greyed);
}

QTEST_MAIN(TestPopupMenus)
#include "tst_popup_menus.moc"
