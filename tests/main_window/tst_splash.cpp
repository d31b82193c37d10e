// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/splash_frm.h"
#include "support/twips.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Tavrin;
using MainWindow::Splash_Frm;

// Checks where the splash window is placed over the main window, and that it shows its contents
// and then removes itself. The placement rows test the static calculation on plain twips
// rectangles without opening a window. The other test opens a real splash with the numbers of the
// "square" row, then calls the timer's handler directly instead of waiting for it to fire.
class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void showsNameAndClosesItself();
};

void TestSplash::placement_data()
{
    // The rows fit x = left + (width - splash width) / 2 and y = top + lastBoxTop / 2 + splash
    // height. For "square" that is 8910 + 2850 / 2 = 10335 and 4320 + 2880 + 1500 = 8700.
    QTest::addColumn<QRect>("mainTwips");
    QTest::addColumn<int>("lastBoxTop");
    QTest::addColumn<QSize>("splashTwips");
    QTest::addColumn<QPoint>("topLeft");

    // Square boxes at the bottom right of a 1024 x 738 work area.
    QTest::newRow("square") << QRect(8910, 4320, 6450, 6810) << 5760 << QSize(3600, 1500) << QPoint(10335, 8700);
    // Odd differences truncate: (10051 - 3600) / 2 = 3225, 3161 / 2 = 1580.
    QTest::newRow("odd sizes") << QRect(0, 0, 10051, 3615) << 3161 << QSize(3600, 1500) << QPoint(3225, 3080);
    // A window pushed off the left edge: the division truncates toward zero.
    QTest::newRow("splash wider than the window")
        << QRect(-500, 100, 3000, 3000) << 2000 << QSize(3601, 1500) << QPoint(-800, 2600);
}

void TestSplash::placement()
{
    QFETCH(QRect, mainTwips);
    QFETCH(int, lastBoxTop);
    QFETCH(QSize, splashTwips);
    QFETCH(QPoint, topLeft);
    QCOMPARE(Splash_Frm::placement(mainTwips, lastBoxTop, splashTwips), topLeft);
}

void TestSplash::showsNameAndClosesItself()
{
    const QRect mainTwips(8910, 4320, 6450, 6810);
    // The test does not delete the splash, which deletes itself. QPointer turns null when that
    // happens, which the last check waits for.
    QPointer<Splash_Frm> splash = new Splash_Frm(mainTwips, 5760);
    splash->show();

    QCOMPARE(Support::twipsGeometry(splash), QRect(QPoint(10335, 8700), Splash_Frm::sizeTwips));
    const QList<QLabel *> labels = splash->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel *l) { return l->text() == "Tavrin"; }));
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel *l) { return !l->pixmap().isNull(); }));
    QVERIFY(splash->Start_Timer.isActive());
    QCOMPARE(splash->Start_Timer.interval(), 1500);

    // The splash must outlive this call, since its timer and visibility are read next. The
    // deletion comes later, while QTRY_VERIFY runs the event loop.
    splash->Start_Timer_Timer();
    QVERIFY(!splash->Start_Timer.isActive());
    QVERIFY(!splash->isVisible());
    // It unloads itself.
    QTRY_VERIFY(splash.isNull());
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
