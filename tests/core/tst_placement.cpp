// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/placement.h"

#include <QTest>

using Tavrin::Core::positionFor;

// Checks the top left corner that positionFor() gives for each placement code, from the work area,
// the window size and the bottom of the last row of days. Codes 0 to 9 give a point, while 10 and
// -1 give none. The later rows use an offset work area smaller than the window, where the
// differences turn negative.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void positions_data();
    void positions();
};

void TestPlacement::positions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("lastRowBottom");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QPoint>("expected");

    // 1024 x 738 pixels at 15 twips per pixel; the square window; six-row
    // months end at 6675, five-row months at 5685.
    const QRect screen(0, 0, 15360, 11070);
    const QSize square(6450, 6810);
    // x is 15360 - 6450 = 8910. y is 11070 - 6675 - 75 = 4320: it follows the last row, not the
    // window height, so a five-row month sits 990 lower.
    QTest::newRow("0 bottom right, six rows") << 0 << screen << square << 6675 << true << QPoint(8910, 4320);
    QTest::newRow("0 bottom right, five rows") << 0 << screen << square << 5685 << true << QPoint(8910, 5310);
    QTest::newRow("1 bottom centre") << 1 << screen << square << 6675 << true << QPoint(4455, 4320);
    QTest::newRow("2 bottom left") << 2 << screen << square << 5685 << true << QPoint(0, 5310);
    // Centring down the screen uses the full window height: (11070 - 6810) / 2 = 2130.
    QTest::newRow("3 centre") << 3 << screen << square << 6675 << true << QPoint(4455, 2130);
    QTest::newRow("4 top right") << 4 << screen << square << 6675 << true << QPoint(8910, 0);
    QTest::newRow("5 top centre") << 5 << screen << square << 6675 << true << QPoint(4455, 0);
    QTest::newRow("6 top left") << 6 << screen << square << 6675 << true << QPoint(0, 0);
    // The manual point passed by the test comes back unchanged, without being pulled into the work
    // area.
    QTest::newRow("7 manual, off the work area") << 7 << screen << square << 6675 << true << QPoint(-2000, 32767);
    QTest::newRow("8 centre right") << 8 << screen << square << 6675 << true << QPoint(8910, 2130);
    QTest::newRow("9 centre left") << 9 << screen << square << 6675 << true << QPoint(0, 2130);
    QTest::newRow("10 moves nothing") << 10 << screen << square << 6675 << false << QPoint();
    QTest::newRow("-1 moves nothing") << -1 << screen << square << 6675 << false << QPoint();

    // A work area that does not start at the origin and is smaller than the
    // window: the halves truncate toward zero, not toward minus infinity.
    const QRect small(1500, 450, 6000, 5000);
    const QSize odd(6451, 6811);
    // x is 1500 + (6000 - 6451) / 2 = 1500 - 225 = 1275; rounding down would give 1274.
    QTest::newRow("3 larger than the work area") << 3 << small << odd << 6675 << true << QPoint(1275, -455);
    QTest::newRow("1 offset work area") << 1 << small << odd << 6675 << true << QPoint(1275, -1300);
    // x is 1500 + 6000 - 6451 = 1049. QRect::right() is one less than left plus width, so using it
    // would give 1048.
    QTest::newRow("8 offset work area") << 8 << small << odd << 6675 << true << QPoint(1049, -455);
}

void TestPlacement::positions()
{
    QFETCH(int, code);
    QFETCH(QRect, workArea);
    QFETCH(QSize, window);
    QFETCH(int, lastRowBottom);
    QFETCH(bool, moves);
    QFETCH(QPoint, expected);

    const auto result = positionFor(code, workArea, window, lastRowBottom, -2000, 32767);
    QCOMPARE(result.has_value(), moves);
    // Without a move there is no value to dereference, and the empty point in the table is only a
    // filler.
    if (moves)
        QCOMPARE(*result, expected);
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
