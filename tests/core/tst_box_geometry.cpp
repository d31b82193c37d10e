// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/box_geometry.h"

#include <QTest>

using namespace Tavrin::Core;

class TestBoxGeometry : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
};

void TestBoxGeometry::layout_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("lastBox");
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("thin") << 0 << QSize(10050, 3615) << QRect(1515, 3160, 1275, 320) << false;
    QTest::newRow("square") << 1 << QSize(6450, 6810) << QRect(990, 5760, 825, 915) << true;
    // Any style other than 0 is square.
    QTest::newRow("other value") << 7 << QSize(6450, 6810) << QRect(990, 5760, 825, 915) << true;
}

void TestBoxGeometry::layout()
{
    QFETCH(int, style);
    QFETCH(QSize, window);
    QFETCH(QRect, lastBox);
    QFETCH(bool, wordWrap);
    const BoxGeometry &g = boxGeometry(style);
    QCOMPARE(g.window, window);
    // Box 36, the second column of the sixth row.
    QCOMPARE(g.boxes[boxCount - 1], lastBox);
    QCOMPARE(g.captionWordWrap, wordWrap);
    for (int j = 0; j < daysPerWeek; ++j) {
        // Each header stands over its column, the columns in a row.
        QCOMPARE(g.headers[std::size_t(j)].left(), g.boxes[std::size_t(j)].left());
        QCOMPARE(g.headers[std::size_t(j)].width(), g.boxes[0].width());
        QCOMPARE(g.boxes[std::size_t(j + 28)].left(), g.boxes[std::size_t(j)].left());
    }
    for (int i = 0; i < boxCount; ++i)
        QVERIFY(g.boxes[std::size_t(i)].contains(g.captions[std::size_t(i)].topLeft()));
    // The next arrow ends with the last header; the title stops short of it.
    QCOMPARE(g.nextArrow.right(), g.headers[daysPerWeek - 1].right());
    QVERIFY(g.title.right() < g.nextArrow.left());
    QVERIFY(g.previousArrow.right() < g.title.left());
}

QTEST_GUILESS_MAIN(TestBoxGeometry)
#include "tst_box_geometry.moc"
