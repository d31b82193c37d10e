// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/desktop_work_area.h"

#include <QtTest>

#include <vector>

using Tavrin::Support::Strut;
using Tavrin::Support::strutFromValues;
using Tavrin::Support::subtractStruts;
using Tavrin::Support::workAreaWithin;

using Values = std::vector<quint32>;
using ValueLists = std::vector<Values>;
// QTest columns and QFETCH pass values through QVariant, which needs these vector types known as
// metatypes.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(ValueLists)

namespace {

// Partial struts, in the property's order.
Values bottom(quint32 size, quint32 fromX, quint32 toX)
{
    // The first four values are the thickness at the left, right, top and bottom; then comes a
    // start and end for each edge in the same order. Ends are inclusive, so a full width of 1280
    // runs from 0 to 1279.
    return {0, 0, 0, size, 0, 0, 0, 0, 0, 0, fromX, toX};
}
Values top(quint32 size, quint32 fromX, quint32 toX)
{
    return {0, 0, size, 0, 0, 0, 0, 0, fromX, toX, 0, 0};
}
// Bars at the sides have their range along y, those at the top and bottom along x.
Values left(quint32 size, quint32 fromY, quint32 toY)
{
    return {size, 0, 0, 0, fromY, toY, 0, 0, 0, 0, 0, 0};
}
Values right(quint32 size, quint32 fromY, quint32 toY)
{
    return {0, size, 0, 0, 0, 0, fromY, toY, 0, 0, 0, 0};
}

} // namespace

// Feeds hand-made strut and work area lists to the geometry functions. No window system is asked,
// so monitors and root sizes are plain numbers in the tables.
class TestDesktopWorkArea : public QObject {
    Q_OBJECT

private slots:
    void struts_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QSize>("root");
        QTest::addColumn<ValueLists>("struts");
        QTest::addColumn<QRect>("expected");

        const QRect single(0, 0, 1280, 800);
        const QSize singleRoot(1280, 800);
        QTest::newRow("no bars") << single << singleRoot << ValueLists{} << single;
        QTest::newRow("bottom bar") << single << singleRoot << ValueLists{bottom(40, 0, 1279)}
                                    << QRect(0, 0, 1280, 760);
        // The width left is 1280 - 50 - 60 = 1170 and the height 800 - 24 - 40 = 736.
        QTest::newRow("bar on each edge")
            << single << singleRoot
            << ValueLists{bottom(40, 0, 1279), top(24, 0, 1279), left(50, 0, 799), right(60, 0, 799)}
            << QRect(50, 24, 1170, 736);
        // The short form has just the four thicknesses and no ranges.
        QTest::newRow("plain strut spans its edge")
            << single << singleRoot << ValueLists{{0, 0, 30, 0}} << QRect(0, 30, 1280, 770);
        QTest::newRow("short bar still cuts the whole edge")
            << single << singleRoot << ValueLists{bottom(40, 500, 700)} << QRect(0, 0, 1280, 760);
        QTest::newRow("the larger of two bars on one edge")
            << single << singleRoot << ValueLists{bottom(40, 0, 1279), bottom(64, 0, 600)} << QRect(0, 0, 1280, 736);
        // Together the bars want 900 of 800 pixels. The area keeps its top at 500 and gets height
        // 0, never a negative one.
        QTest::newRow("bars meeting leave an empty area")
            << single << singleRoot << ValueLists{top(500, 0, 1279), bottom(400, 0, 1279)} << QRect(0, 500, 1280, 0);
        // A single strut that would leave nothing of the monitor is ignored, unlike the two above,
        // which only use it up together.
        QTest::newRow("broken bar claiming the whole height")
            << single << singleRoot << ValueLists{bottom(800, 0, 1279)} << single;
        QTest::newRow("thickness beyond 32 bits signed")
            << single << singleRoot << ValueLists{bottom(0xffffffffu, 0, 1279)} << single;
        QTest::newRow("range ending before it starts")
            << single << singleRoot << ValueLists{bottom(40, 900, 100)} << single;
        QTest::newRow("neither 4 nor 12 values") << single << singleRoot << ValueLists{{0, 0, 0, 40, 0}} << single;

        // Two monitors side by side; struts are measured from the root's edges.
        const QRect leftMonitor(0, 0, 1280, 800);
        const QRect rightMonitor(1280, 0, 1280, 800);
        const QSize wide(2560, 800);
        // The range 1280 to 2559 doesn't meet this monitor's columns 0 to 1279, so nothing is cut.
        QTest::newRow("bar under the other monitor")
            << leftMonitor << wide << ValueLists{bottom(40, 1280, 2559)} << leftMonitor;
        QTest::newRow("bar under this monitor")
            << rightMonitor << wide << ValueLists{bottom(40, 1280, 2559)} << QRect(1280, 0, 1280, 760);
        // Measured from the root's left edge, 1320 would swallow this monitor whole, so the strut
        // is ignored here. On the right monitor it reaches 1320 - 1280 = 40 pixels in, which
        // leaves a width of 1240.
        QTest::newRow("left bar of the right monitor, seen from the left one")
            << leftMonitor << wide << ValueLists{left(1320, 0, 799)} << leftMonitor;
        QTest::newRow("left bar of the right monitor")
            << rightMonitor << wide << ValueLists{left(1320, 0, 799)} << QRect(1320, 0, 1240, 800);
        QTest::newRow("left bar of the left monitor, seen from the right one")
            << rightMonitor << wide << ValueLists{left(40, 0, 799)} << rightMonitor;

        // Monitors stacked: the upper one's bottom bar reaches down from the root's edge.
        const QSize tall(1280, 1600);
        // The strut begins at y = 1600 - 840 = 760, which takes 40 pixels from the upper monitor.
        // It covers the lower one completely and is therefore ignored there.
        QTest::newRow("bottom bar of the upper monitor")
            << QRect(0, 0, 1280, 800) << tall << ValueLists{bottom(840, 0, 1279)} << QRect(0, 0, 1280, 760);
        QTest::newRow("bottom bar of the upper monitor, seen from the lower one")
            << QRect(0, 800, 1280, 800) << tall << ValueLists{bottom(840, 0, 1279)} << QRect(0, 800, 1280, 800);
    }

    void struts()
    {
        QFETCH(QRect, monitor);
        QFETCH(QSize, root);
        QFETCH(ValueLists, struts);
        QFETCH(QRect, expected);
        std::vector<Strut> parsed;
        // Lists that give no strut, such as the one with five values, are dropped before the
        // subtraction.
        for (const Values &values : struts)
            if (auto strut = strutFromValues(values, root))
                parsed.push_back(*strut);
        QCOMPARE(subtractStruts(monitor, root, parsed), expected);
    }

    void perMonitorAreas_data()
    {
        QTest::addColumn<Values>("areas");
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<std::optional<QRect>>("expected");
        const QRect leftMonitor(0, 0, 1280, 800);
        const QRect rightMonitor(1280, 0, 1280, 800);
        // The list is flat, four values to an area: x, y, width and height. The right monitor's
        // area comes first, so the match has to go by position on the screen and not by order.
        const Values both{1280, 0, 1280, 760, 0, 24, 1280, 776};
        QTest::newRow("this monitor's, listed second") << both << leftMonitor << std::optional(QRect(0, 24, 1280, 776));
        QTest::newRow("the other monitor") << both << rightMonitor << std::optional(QRect(1280, 0, 1280, 760));
        // An area 2560 wide doesn't fit inside one monitor of 1280, so it says nothing about that
        // monitor.
        QTest::newRow("spanning both monitors") << Values{0, 0, 2560, 760} << leftMonitor << std::optional<QRect>();
        // Read as a signed number 0xffffffec is -20, left of the monitor.
        QTest::newRow("negative origin") << Values{0xffffffecu, 0, 100, 100} << leftMonitor << std::optional<QRect>();
        QTest::newRow("empty list") << Values{} << leftMonitor << std::optional<QRect>();
        QTest::newRow("trailing partial entry")
            << Values{0, 0, 1280, 700, 5, 5} << leftMonitor << std::optional(QRect(0, 0, 1280, 700));
        // An area of height 0 inside the monitor is still an answer, distinct from finding none.
        QTest::newRow("empty area") << Values{0, 400, 1280, 0} << leftMonitor << std::optional(QRect(0, 400, 1280, 0));
    }

    void perMonitorAreas()
    {
        QFETCH(Values, areas);
        QFETCH(QRect, monitor);
        QFETCH(std::optional<QRect>, expected);
        QCOMPARE(workAreaWithin(areas, monitor), expected);
    }
};

QTEST_GUILESS_MAIN(TestDesktopWorkArea)
#include "tst_desktop_work_area.moc"
