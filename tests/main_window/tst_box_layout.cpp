// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_layout.h"
#include "support/system_colours.h"
#include "support/twips.h"

#include <QTest>
#include <QWidget>

#include <memory>

using namespace Tavrin::MainWindow;
using Tavrin::Support::twipsGeometry;

namespace {

// Checks the two arrangements of the calendar's labels, square and thin, on a bare window without
// an App. createCalendarLabels fills the window with labels, Which_Style lays them out for a style
// number, and the tests read the geometry back in twips. Style 0 is thin, and the other numbers
// tried are square. A layout may move and resize labels but must leave texts, colours, visibility
// and the window's position alone. DDD_Style, which picks the style number from the settings, is
// tested apart from the window.
struct Fixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Must come after window, whose children the labels are: the window owns them, and this struct
    // only holds pointers to them.
    CalendarLabels labels = createCalendarLabels(window.get());
};

// Every laid-out rectangle of the window, for comparing whole layouts.
QList<QRect> allGeometry(const CalendarLabels &l)
{
    // The order is fixed, so two lists taken at different times can be compared entry by entry.
    QList<QRect> rects{twipsGeometry(l.window), twipsGeometry(l.Prev_Month_Lbl), twipsGeometry(l.Which_Month_Lbl),
                       twipsGeometry(l.Next_Month_Lbl)};
    for (const auto *d : l.Day_Lbl)
        rects << twipsGeometry(d);
    for (int i = 0; i < boxCount; ++i)
        rects << twipsGeometry(l.Box_Lbl[i]) << twipsGeometry(l.Box_Caption_Lbl[i]);
    return rects;
}

} // namespace

class TestBoxLayout : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void switchingBackRestoresTheLayout();
    void layoutKeepsPositionCaptionsAndVisibility();
    void fixedLooks();
    void controlOrder();
    void dddStyle_data();
    void dddStyle();
};

void TestBoxLayout::layout_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("pitchX");
    QTest::addColumn<int>("pitchY");
    QTest::addColumn<QRect>("box8");
    QTest::addColumn<QRect>("caption8");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QRect>("box36");
    QTest::addColumn<int>("nextLeft");
    QTest::addColumn<int>("titleWidth");
    QTest::addColumn<QSize>("window");

    // Box 8 is row 1, column 1, so it shows both distances at once: 90 + 900 = 990 across and 810
    // + 990 = 1800 down. Its caption starts 45 twips in and 270 down and is 825 - 2 * 45 = 735
    // wide.
    const QRect sq8(990, 1800, 825, 915);
    const QRect sqCap8(1035, 2070, 735, 600);
    // Box 36 is row 5, column 1, at 810 + 5 * 990 = 5760, and ends at 6675. The window leaves 135
    // twips below that, which makes 6810.
    const QRect sq36(90 + 900, 5760, 825, 6675 - 5760);
    QTest::newRow("1 square") << 1 << QSize(825, 915) << 900 << 990 << sq8 << sqCap8 << true << sq36 << 6030 << 5435
                              << QSize(6450, 6810);
    QTest::newRow("-1 square") << -1 << QSize(825, 915) << 900 << 990 << sq8 << sqCap8 << true << sq36 << 6030 << 5435
                               << QSize(6450, 6810);
    QTest::newRow("2 square") << 2 << QSize(825, 915) << 900 << 990 << sq8 << sqCap8 << true << sq36 << 6030 << 5435
                              << QSize(6450, 6810);
    // The same sums with the thin distances: the last column ends at 90 + 6 * 1425 + 1275 = 9915,
    // the window is 135 wider at 10050, and the next arrow starts at 9915 - 285 = 9630. The title
    // runs from 495 to 9530, 100 twips short of the arrow.
    QTest::newRow("0 thin") << 0 << QSize(1275, 320) << 1425 << 470 << QRect(1515, 1280, 1275, 320)
                            << QRect(1875, 1335, 870, 220) << false << QRect(90 + 1425, 3160, 1275, 3480 - 3160) << 9630
                            << 9035 << QSize(10050, 3615);
}

void TestBoxLayout::layout()
{
    QFETCH(int, style);
    QFETCH(QSize, box);
    QFETCH(int, pitchX);
    QFETCH(int, pitchY);
    QFETCH(QRect, box8);
    QFETCH(QRect, caption8);
    QFETCH(bool, centred);
    QFETCH(QRect, box36);
    QFETCH(int, nextLeft);
    QFETCH(int, titleWidth);
    QFETCH(QSize, window);

    Fixture f;
    // Start from the other style, so nothing is left over from creation.
    Which_Style(f.labels, style == 0 ? 1 : 0);
    Which_Style(f.labels, qint16(style));
    const CalendarLabels &l = f.labels;

    QCOMPARE(twipsGeometry(l.Box_Lbl[8]), box8);
    QCOMPARE(twipsGeometry(l.Box_Caption_Lbl[8]), caption8);
    QCOMPARE(twipsGeometry(l.Box_Lbl[36]), box36);
    QCOMPARE(twipsGeometry(l.window).size(), window);

    for (int i = 0; i < boxCount; ++i) {
        // Seven boxes to a row: i % 7 is the column and i / 7 the row. Box 36 gives column 1 and
        // row 5.
        const QRect expected(90 + pitchX * (i % 7), 810 + pitchY * (i / 7), box.width(), box.height());
        QCOMPARE(twipsGeometry(l.Box_Lbl[i]), expected);
        const QRect caption = twipsGeometry(l.Box_Caption_Lbl[i]);
        // Captions are checked relative to their own box, so the one worked out for box 8 stands
        // for all of them.
        QCOMPARE(caption.topLeft() - expected.topLeft(), caption8.topLeft() - box8.topLeft());
        QCOMPARE(caption.size(), caption8.size());
        QCOMPARE(l.Box_Caption_Lbl[i]->alignment() & Qt::AlignHorizontal_Mask,
                 centred ? Qt::AlignHCenter : Qt::AlignLeft);
        // Wrapping goes with centring: the square boxes have room for several lines, the thin ones
        // for one line from the left.
        QCOMPARE(l.Box_Caption_Lbl[i]->wordWrap(), centred);
    }
    // Each heading has the left edge and width of its column, so the headings move with the boxes
    // when the style changes.
    for (int j = 0; j < dayCount; ++j)
        QCOMPARE(twipsGeometry(l.Day_Lbl[j]), QRect(90 + pitchX * j, 450, box.width(), 285));

    QCOMPARE(twipsGeometry(l.Prev_Month_Lbl), QRect(90, 90, 285, 285));
    QCOMPARE(twipsGeometry(l.Next_Month_Lbl), QRect(nextLeft, 90, 285, 285));
    QCOMPARE(twipsGeometry(l.Which_Month_Lbl), QRect(495, 90, titleWidth, 285));
    // The arrow's right edge lines up with the last column's.
    QCOMPARE(nextLeft + 285, twipsGeometry(l.Box_Lbl[6]).left() + box.width());
}

void TestBoxLayout::switchingBackRestoresTheLayout()
{
    Fixture f;
    Which_Style(f.labels, 1);
    const QList<QRect> square = allGeometry(f.labels);
    Which_Style(f.labels, 0);
    // Without this check a Which_Style that moved nothing at all would pass the comparison at the
    // end.
    QVERIFY(allGeometry(f.labels) != square);
    Which_Style(f.labels, 1);
    QCOMPARE(allGeometry(f.labels), square);
}

void TestBoxLayout::layoutKeepsPositionCaptionsAndVisibility()
{
    Fixture f;
    CalendarLabels &l = f.labels;
    Tavrin::Support::moveTwips(l.window, QPoint(1500, 3000));
    l.Which_Month_Lbl->setText(QStringLiteral("March 2002"));
    l.Box_Lbl[5]->setText(QStringLiteral("1"));
    l.Box_Caption_Lbl[5]->setText(QStringLiteral("Dentist"));
    // A five-row month: row 5 is hidden but laid out all the same.
    for (int i = 28; i < boxCount; ++i) {
        l.Box_Lbl[i]->hide();
        l.Box_Caption_Lbl[i]->hide();
    }
    Tavrin::Support::setBackColour(l.Box_Lbl[5], 255);

    Which_Style(l, 0);

    QCOMPARE(twipsGeometry(l.window), QRect(1500, 3000, 10050, 3615));
    // Box 35 is the first of row 5: 810 + 5 * 470 = 3160. Hidden boxes need a right place as well,
    // since they may be shown later without a new layout.
    QCOMPARE(twipsGeometry(l.Box_Lbl[35]), QRect(90, 3160, 1275, 320));
    // isHidden() is asked because the window itself is never shown here: isVisible() would be
    // false for every label.
    QVERIFY(l.Box_Lbl[35]->isHidden());
    QVERIFY(!l.Box_Lbl[27]->isHidden());
    QCOMPARE(l.Which_Month_Lbl->text(), QStringLiteral("March 2002"));
    QCOMPARE(l.Box_Lbl[5]->text(), QStringLiteral("1"));
    QCOMPARE(l.Box_Caption_Lbl[5]->text(), QStringLiteral("Dentist"));
    QCOMPARE(Tavrin::Support::backColour(l.Box_Lbl[5]), std::optional<qint32>(255));
}

void TestBoxLayout::fixedLooks()
{
    Fixture f;
    const CalendarLabels &l = f.labels;
    QCOMPARE(l.Prev_Month_Lbl->text(), QStringLiteral("<"));
    QCOMPARE(l.Next_Month_Lbl->text(), QStringLiteral(">"));

    QList<QLabel *> bar{l.Prev_Month_Lbl, l.Which_Month_Lbl, l.Next_Month_Lbl};
    for (auto *d : l.Day_Lbl)
        bar << d;
    for (const QLabel *label : bar) {
        QVERIFY2(label->frameShape() == QFrame::Box && label->lineWidth() == 1, qPrintable(label->objectName()));
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The labels of the bar do not paint a background, so the window's colour shows through
        // them. The boxes below do paint theirs.
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold() && label->font().italic());
    }
    for (int i = 0; i < boxCount; ++i) {
        const CalendarLabel *box = l.Box_Lbl[i];
        QCOMPARE(box->objectName(), QStringLiteral("Box_Lbl_%1").arg(i));
        // The index property carries the label's place in the array, next to the number at the end
        // of its name; both must agree with i.
        QCOMPARE(box->property("index").toInt(), i);
        QCOMPARE(box->frameShape(), QFrame::Box);
        QCOMPARE(box->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->font().family(), QStringLiteral("Arial"));
        QCOMPARE(box->font().pointSizeF(), 9.0);
        QVERIFY(box->font().bold() && !box->font().italic());

        const CalendarLabel *caption = l.Box_Caption_Lbl[i];
        QCOMPARE(caption->objectName(), QStringLiteral("Box_Caption_Lbl_%1").arg(i));
        QCOMPARE(caption->property("index").toInt(), i);
        QCOMPARE(caption->frameShape(), QFrame::NoFrame);
        // The caption lies over its box, so it must stay transparent or it would cover the box's
        // colour.
        QVERIFY(!caption->autoFillBackground());
        QCOMPARE(caption->font(), captionFont());
    }
    for (int j = 0; j < dayCount; ++j) {
        QCOMPARE(l.Day_Lbl[j]->objectName(), QStringLiteral("Day_Lbl_%1").arg(j));
        QCOMPARE(l.Day_Lbl[j]->property("index").toInt(), j);
    }
    QCOMPARE(captionFont().pointSizeF(), 8.0);
    QVERIFY(!captionFont().bold() && !captionFont().italic());
    QCOMPARE(l.DotDotDot_Lbl->font(), captionFont());
    QVERIFY(l.DotDotDot_Lbl->isHidden());
    QCOMPARE(f.window->findChild<QLabel *>(QStringLiteral("Which_Month_Lbl")), l.Which_Month_Lbl);
    QCOMPARE(f.window->findChild<QLabel *>(QStringLiteral("DotDotDot_Lbl")), l.DotDotDot_Lbl);
    // Before the first colouring the window is dark grey and the boxes white.
    QCOMPARE(Tavrin::Support::backColour(f.window.get()), std::optional<qint32>(4934475));
    QCOMPARE(Tavrin::Support::backColour(l.Box_Lbl[20]), std::optional<qint32>(16777215));
}

void TestBoxLayout::controlOrder()
{
    Fixture f;
    const CalendarLabels &l = f.labels;
    // Qt keeps children in stacking order, with later ones in front. Each box is therefore
    // followed by its own caption, and DotDotDot_Lbl comes last, above everything else.
    QList<QWidget *> expected{l.Prev_Month_Lbl, l.Which_Month_Lbl, l.Next_Month_Lbl};
    for (auto *d : l.Day_Lbl)
        expected << d;
    for (int i = 0; i < boxCount; ++i)
        expected << l.Box_Lbl[i] << l.Box_Caption_Lbl[i];
    expected << l.DotDotDot_Lbl;

    QList<QWidget *> children;
    for (QObject *child : f.window->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            children << w;
    QCOMPARE(children, expected);

    // The caption lies in front of its box: a point inside the caption finds it.
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const QRect caption = l.Box_Caption_Lbl[8]->geometry();
    QCOMPARE(f.window->childAt(caption.center()), l.Box_Caption_Lbl[8]);
    // In either style the caption starts at least 45 twips, or 3 px, inside its box, so one pixel
    // in from the corner only the box is hit.
    QCOMPARE(f.window->childAt(l.Box_Lbl[8]->geometry().topLeft() + QPoint(1, 1)), l.Box_Lbl[8]);
}

void TestBoxLayout::dddStyle_data()
{
    QTest::addColumn<int>("useThemes");
    QTest::addColumn<int>("useThemeStyle");
    QTest::addColumn<int>("themeStyle");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("expected");

    // The theme's style 0 wins over the user's 1 only because both flags are exactly 1; the next
    // two rows switch off one flag each.
    QTest::newRow("theme style in force") << 1 << 1 << 0 << 1 << 0;
    QTest::newRow("themes off") << 0 << 1 << 0 << 1 << 1;
    QTest::newRow("theme style off") << 1 << 0 << 0 << 1 << 1;
    QTest::newRow("flags other than 1 are off") << 2 << 1 << 0 << 1 << 1;
    // The stored number comes back as it is, not turned into 1; Which_Style takes -1 as square by
    // itself.
    QTest::newRow("user style kept as stored") << 0 << 0 << 1 << -1 << -1;
}

void TestBoxLayout::dddStyle()
{
    QFETCH(int, useThemes);
    QFETCH(int, useThemeStyle);
    QFETCH(int, themeStyle);
    QFETCH(int, style);
    QFETCH(int, expected);

    Tavrin::Core::AppState state;
    state.Use_Themes = qint16(useThemes);
    state.Use_Theme_Style = qint16(useThemeStyle);
    state.Theme_Style = qint16(themeStyle);
    state.Style = qint16(style);
    QCOMPARE(int(DDD_Style(state)), expected);
}

QTEST_MAIN(TestBoxLayout)
#include "tst_box_layout.moc"
