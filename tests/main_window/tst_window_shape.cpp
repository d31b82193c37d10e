// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_layout.h"
#include "main_window/window_shape.h"
#include "support/twips.h"

#include <QTest>
#include <QWidget>

#include <memory>

using namespace Tavrin::MainWindow;
using Tavrin::Support::HeadlessDesktopShell;
using Tavrin::Support::twipsGeometry;

namespace {

// Checks where the calendar window is placed and what shape it is cut to, with places in twips and
// shapes in pixels. The fixture builds a frameless window and its calendar labels in one style;
// the tests hide labels, set the work area of a headless desktop and pass both to the placing and
// shaping calls. Labels are hidden before the call under test, because the ones left decide the
// shape and also how far the window reaches down in the bottom positions.
struct Fixture {
    explicit Fixture(qint16 style = 1)
    {
        labels = createCalendarLabels(window.get());
        Which_Style(labels, style);
    }
    // The member initializer runs before the constructor body, so the window already exists when
    // the labels are created in it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    CalendarLabels labels;
};

// Box 28 is 4 * 7, the first of row 4 counting from 0, so rows 0 to 3 stay and the boxes after
// them go, 35 and 36 included. A caption is a label of its own and has to be hidden along with its
// box.
void hideRow5(CalendarLabels &l)
{
    for (int i = 28; i < boxCount; ++i) {
        l.Box_Lbl[i]->hide();
        l.Box_Caption_Lbl[i]->hide();
    }
}

// The pixel rectangle of a twips rectangle, as the widgets are placed.
QRect pixels(const QRect &twips)
{
    using namespace Tavrin::Support;
    // Position and size are converted separately, so a width of 825 gives 55 pixels wherever the
    // box stands.
    return QRect(twipsToPixelsX(twips.x()), twipsToPixelsY(twips.y()), twipsToPixelsX(twips.width()),
                 twipsToPixelsY(twips.height()));
}

} // namespace

class TestWindowShape : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void desktopRect_data();
    void desktopRect();
    void position_data();
    void position();
    void workAreaTooSmall_data();
    void workAreaTooSmall();
    void unknownCodeMovesNothing_data();
    void unknownCodeMovesNothing();
    void shapeIsTheVisibleLabels();
    void compactShapeIsTheTitle();
    void transparentForm();
    void framedWindowKeepsControlsInPlace();
};

// An inch has 1440 twips, so 96 dpi gives 1440 / 96 = 15. QSKIP in initTestCase skips the whole
// class, not just this slot.
void TestWindowShape::initTestCase()
{
    // The figures below are the tables' at 15 twips per pixel.
    if (Tavrin::Support::twipsPerPixelX() != 15.0 || Tavrin::Support::twipsPerPixelY() != 15.0)
        QSKIP("the screen is not 96 dpi");
}

// The origin is scaled like the size: 64 * 15 = 960 and 30 * 15 = 450. With asTwips false the
// pixels come back unchanged.
void TestWindowShape::desktopRect_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<bool>("asTwips");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("1024 x 738 in twips") << QRect(0, 0, 1024, 738) << true << QRect(0, 0, 15360, 11070);
    QTest::newRow("bar on the left and top") << QRect(64, 30, 960, 708) << true << QRect(960, 450, 14400, 10620);
    QTest::newRow("in pixels") << QRect(64, 30, 960, 708) << false << QRect(64, 30, 960, 708);
}

void TestWindowShape::desktopRect()
{
    QFETCH(QRect, workArea);
    QFETCH(bool, asTwips);
    QFETCH(QRect, expected);

    HeadlessDesktopShell desktop;
    desktop.setWorkArea(workArea);
    QCOMPARE(GetDesktopRect(desktop, asTwips), expected);
}

// Square boxes make the window 6450 x 6810 twips. Bottom right gives x = 15360 - 6450 = 8910 and y
// = 11070 - 6750 = 4320; with the lower boxes hidden the 6750 becomes 5760, so y is 5310. The
// centre uses the window's full height either way, (11070 - 6810) / 2 = 2130. Code 7 takes the
// manual position as it is, even outside the work area.
void TestWindowShape::position_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("sixRows");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("square, bottom right, six rows") << 1 << true << 0 << QPoint(8910, 4320);
    QTest::newRow("square, bottom right, five rows") << 1 << false << 0 << QPoint(8910, 5310);
    QTest::newRow("square, bottom left, five rows") << 1 << false << 2 << QPoint(0, 5310);
    QTest::newRow("square, centre") << 1 << true << 3 << QPoint(4455, 2130);
    QTest::newRow("square, centre, five rows") << 1 << false << 3 << QPoint(4455, 2130);
    QTest::newRow("square, manual off the work area") << 1 << true << 7 << QPoint(-3000, 16000);
    QTest::newRow("thin, bottom right, six rows") << 0 << true << 0 << QPoint(5310, 11070 - 3555);
    QTest::newRow("thin, bottom centre, five rows") << 0 << false << 1 << QPoint(2655, 11070 - 3085);
    QTest::newRow("thin, top right") << 0 << true << 4 << QPoint(5310, 0);
}

void TestWindowShape::position()
{
    QFETCH(int, style);
    QFETCH(bool, sixRows);
    QFETCH(int, code);
    QFETCH(QPoint, expected);

    Fixture f{qint16(style)};
    if (!sixRows)
        hideRow5(f.labels);
    // Read before the move, since placing the window must leave its size alone even when boxes are
    // hidden.
    const QSize size = twipsGeometry(f.window.get()).size();
    Tavrin::Core::AppState state;
    state.Manual_PosX = -3000;
    state.Manual_PosY = 16000;
    HeadlessDesktopShell desktop;

    Position_Form(f.labels, GetDesktopRect(desktop), qint16(code), state);

    QCOMPARE(twipsGeometry(f.window.get()), QRect(expected, size));
}

// One side too short is enough: 1024 x 1 is wide enough and still falls back. 429 x 768 misses by
// one pixel, so code 6 gives x = 0 and not 600 * 15 = 9000. The exact fit of 430 x 454 is kept,
// with x = 594 * 15 = 8910.
void TestWindowShape::workAreaTooSmall_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("expected");

    // Square boxes, 430 x 454 pixels; a work area that cannot hold them is
    // replaced by the 1024 x 768 screen (15360 x 11520 twips).
    QTest::newRow("empty, bottom right") << QRect(0, 0, 0, 0) << 0 << QPoint(8910, 11520 - 6750);
    QTest::newRow("one pixel, centre") << QRect(0, 0, 1, 1) << 3 << QPoint(4455, (11520 - 6810) / 2);
    QTest::newRow("one pixel row left by a strut") << QRect(0, 0, 1024, 1) << 0 << QPoint(8910, 11520 - 6750);
    QTest::newRow("one column short") << QRect(600, 0, 429, 768) << 6 << QPoint(0, 0);
    QTest::newRow("just holds the window") << QRect(594, 0, 430, 454) << 6 << QPoint(8910, 0);
}

void TestWindowShape::workAreaTooSmall()
{
    QFETCH(QRect, workArea);
    QFETCH(int, code);
    QFETCH(QPoint, expected);

    Fixture f{1};
    HeadlessDesktopShell desktop;
    desktop.setWorkArea(workArea);
    // The window's size goes in as the minimum, in pixels like the work area, while the rectangle
    // comes back in twips.
    Position_Form(f.labels, GetDesktopRect(desktop, true, f.window->size()), qint16(code), Tavrin::Core::AppState());
    QCOMPARE(twipsGeometry(f.window.get()).topLeft(), expected);
}

void TestWindowShape::unknownCodeMovesNothing_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
}

void TestWindowShape::unknownCodeMovesNothing()
{
    QFETCH(int, code);
    Fixture f;
    // 1500 twips are exactly 100 pixels, so the start survives conversion, and a reset to 0, 0
    // would show up as a change.
    Tavrin::Support::moveTwips(f.window.get(), QPoint(1500, 1500));
    const QRect before = twipsGeometry(f.window.get());
    Position_Form(f.labels, QRect(0, 0, 15360, 11070), qint16(code), Tavrin::Core::AppState());
    QCOMPARE(twipsGeometry(f.window.get()), before);
}

void TestWindowShape::shapeIsTheVisibleLabels()
{
    Fixture f;
    CalendarLabels &l = f.labels;
    hideRow5(l);
    l.Box_Lbl[0]->hide(); // a month starting in the second column
    l.Box_Caption_Lbl[0]->hide();

    // Expected from the layout table, independently of the widgets.
    QRegion expected;
    expected += pixels(QRect(90, 90, 285, 285));
    expected += pixels(QRect(495, 90, 5435, 285));
    expected += pixels(QRect(6030, 90, 285, 285));
    for (int j = 0; j < 7; ++j)
        expected += pixels(QRect(90 + 900 * j, 450, 825, 285));
    // Columns are 900 twips apart and rows 990, so box 8, in column 1 of row 1, starts at 990,
    // 1800. Captions need no rectangles here because they must not reach beyond their boxes.
    for (int i = 1; i < 28; ++i)
        expected += pixels(QRect(90 + 900 * (i % 7), 810 + 990 * (i / 7), 825, 915));

    const QRegion shape = shapeOf(f.window.get());
    QCOMPARE(shape, expected);
    // Gaps, margins and hidden boxes show the desktop.
    const QPoint gapBetween7And8 = pixels(QRect(90 + 825 + 30, 1800 + 300, 1, 1)).topLeft();
    // x is 945, between the end of box 7 at 915 and the start of box 8 at 990; y is 2100, inside
    // their row from 1800 to 2715.
    QVERIFY(!shape.contains(gapBetween7And8));
    QVERIFY(!shape.contains(QPoint(2, 2)));
    // A hidden label keeps its geometry, so its centre still tells where the hole must be.
    QVERIFY(!shape.contains(l.Box_Lbl[0]->geometry().center()));
    QVERIFY(!shape.contains(l.Box_Lbl[35]->geometry().center()));
    QVERIFY(shape.contains(l.Box_Caption_Lbl[8]->geometry().center()));
}

void TestWindowShape::compactShapeIsTheTitle()
{
    Fixture f;
    CalendarLabels &l = f.labels;
    for (int i = 0; i < boxCount; ++i) {
        l.Box_Lbl[i]->hide();
        l.Box_Caption_Lbl[i]->hide();
    }
    for (auto *d : l.Day_Lbl)
        d->hide();
    l.Prev_Month_Lbl->hide();
    l.Next_Month_Lbl->hide();
    QCOMPARE(shapeOf(f.window.get()), QRegion(l.Which_Month_Lbl->geometry()));
}

void TestWindowShape::transparentForm()
{
    Fixture f;
    HeadlessDesktopShell desktop;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    TransparentForm(f.window.get(), desktop);
    // The shape goes to the desktop shell and to the widget's mask, and the two must agree.
    QCOMPARE(desktop.lastShape(), shapeOf(f.window.get()));
    QCOMPARE(f.window->mask(), desktop.lastShape());

    // The shape follows a box hidden since; a minimised window keeps its own.
    const QRegion full = desktop.lastShape();
    // Hidden before the window is minimised, so a freshly computed shape would differ from the
    // stored one; if it still equals full, the call left it alone.
    f.labels.Box_Lbl[36]->hide();
    f.labels.Box_Caption_Lbl[36]->hide();
    f.window->setWindowState(Qt::WindowMinimized);
    TransparentForm(f.window.get(), desktop);
    QCOMPARE(desktop.lastShape(), full);
    f.window->setWindowState(Qt::WindowNoState);
    TransparentForm(f.window.get(), desktop);
    QVERIFY(!desktop.lastShape().contains(f.labels.Box_Lbl[36]->geometry().center()));
}

void TestWindowShape::framedWindowKeepsControlsInPlace()
{
    QWidget dialog;
    dialog.resize(200, 100);
    auto *a = new QWidget(&dialog);
    a->setGeometry(10, 10, 30, 20);
    auto *hidden = new QWidget(&dialog);
    hidden->setGeometry(100, 10, 30, 20);
    // Hidden explicitly, so dialog.show() does not bring it back and its rectangle must stay out
    // of the shape.
    hidden->hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Whatever frame the platform gives the window, the controls are cut
    // out where they sit inside it.
    QCOMPARE(shapeOf(&dialog).intersected(dialog.rect()), QRegion(10, 10, 30, 20));
}

QTEST_MAIN(TestWindowShape)
#include "tst_window_shape.moc"
