// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_layout.h"
#include "main_window/colours.h"
#include "support/system_colours.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace Tavrin::MainWindow;
using Tavrin::Core::AppState;
using Tavrin::Support::backColour;
using Tavrin::Support::foreColour;
using Tavrin::Support::toQColor;

namespace {

// Checks how stored 32-bit colour values turn into QColor, and how Set_Colours spreads the colours
// of an AppState over the calendar. The application palette is replaced before the first test, so
// a system colour looked up under the wrong role gives a visibly wrong result. The tests on labels
// mostly check two things: the stored value, which keeps a system colour as such, and the palette
// colour that is painted. Store_Icon_Colours is checked separately, on a bare AppState.
constexpr qint32 buttonText = -2147483630; // system colour 18

struct Fixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The labels are children of window, which deletes them with itself; labels only points at
    // them.
    CalendarLabels labels = createCalendarLabels(window.get());
};

// The colours of a first run.
AppState defaults()
{
    AppState s;
    s.Today_Colour = 16761024;
    s.Normal_Colour = 16777215;
    s.Fore_Colour = 16777215;
    s.Num_Colour = buttonText;
    s.Text_Colour = buttonText;
    s.Back_Colour = 8390687;
    // With 1 the window and bar take the user's Back_Colour and Fore_Colour. With 0, as in
    // desktopColours, they follow the icon colours.
    s.Menu_Colour_Source = 1;
    return s;
}

// A palette with a different colour in every role, so a wrong role shows.
QPalette distinctPalette()
{
    QPalette p;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        // NoRole lies inside the range of the loop but stands for no real role, so it gets no
        // colour.
        if (role == QPalette::NoRole)
            continue;
        // Each role gets its own colour: role 1 gives (9, 193, 18). The parts stay within 0 to 255
        // up to role 28, which gives 252, 4 and 45; more roles would need other factors.
        p.setColor(QPalette::ColorRole(role), QColor(role * 9, 200 - role * 7, 17 + role));
    }
    return p;
}

// These labels share one text colour, unlike the boxes and captions, so the tests check them in
// one loop.
QList<QWidget *> barAndHeaders(const CalendarLabels &l)
{
    QList<QWidget *> list{l.Prev_Month_Lbl, l.Which_Month_Lbl, l.Next_Month_Lbl};
    for (auto *d : l.Day_Lbl)
        list << d;
    return list;
}

} // namespace

class TestColours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void conversion_data();
    void conversion();
    void defaultColours();
    void desktopColours_data();
    void desktopColours();
    void storeIconColours();
};

void TestColours::initTestCase()
{
    QApplication::setPalette(distinctPalette());
}

void TestColours::conversion_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QColor>("expected");

    const QPalette p = distinctPalette();
    QTest::newRow("red in the low byte") << qint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue in the third byte") << qint32(0xFF0000) << QColor(0, 0, 255);
    // 8390687 is 0x80081F. Red is the low byte, 0x1F = 31, green the next, 0x08 = 8, and blue the
    // third, 0x80 = 128.
    QTest::newRow("dark blue back") << qint32(8390687) << QColor(31, 8, 128);
    QTest::newRow("light blue today") << qint32(16761024) << QColor(192, 192, 255);
    QTest::newRow("grey") << qint32(4934475) << QColor(75, 75, 75);
    QTest::newRow("white") << qint32(16777215) << QColor(255, 255, 255);
    QTest::newRow("black") << qint32(0) << QColor(0, 0, 0);
    // A set top bit marks a system colour, which makes the qint32 negative, and the low bits hold
    // its index: 0x80000012 is index 18. The rows below pair further indexes with palette roles.
    QTest::newRow("18 button text") << buttonText << p.color(QPalette::ButtonText);
    QTest::newRow("23 tooltip text") << qint32(0x80000017) << p.color(QPalette::ToolTipText);
    QTest::newRow("24 tooltip back") << qint32(0x80000018) << p.color(QPalette::ToolTipBase);
    QTest::newRow("5 window") << qint32(0x80000005) << p.color(QPalette::Base);
    QTest::newRow("8 window text") << qint32(0x80000008) << p.color(QPalette::Text);
    QTest::newRow("15 button face") << qint32(0x8000000F) << p.color(QPalette::Button);
    QTest::newRow("13 highlight") << qint32(0x8000000D) << p.color(QPalette::Highlight);
    QTest::newRow("14 highlight text") << qint32(0x8000000E) << p.color(QPalette::HighlightedText);
    // Index 200 has no role of its own and falls back to the window text colour.
    QTest::newRow("unknown index") << qint32(0x800000C8) << p.color(QPalette::WindowText);
}

void TestColours::conversion()
{
    QFETCH(qint32, value);
    QFETCH(QColor, expected);
    QCOMPARE(toQColor(value, distinctPalette()), expected);
}

void TestColours::defaultColours()
{
    Fixture f;
    CalendarLabels &l = f.labels;
    const AppState state = defaults();
    // Today's box as the last Mark_Today left it, and a hidden row 5.
    Tavrin::Support::setBackColour(l.Box_Lbl[10], state.Today_Colour);
    for (int i = 28; i < boxCount; ++i)
        l.Box_Lbl[i]->hide();

    // Has to reset box 10 from today's colour to the normal one and colour the hidden boxes too,
    // so that they are right when a longer month shows them.
    Set_Colours(l, state);

    QCOMPARE(backColour(f.window.get()), std::optional<qint32>(8390687));
    QCOMPARE(f.window->palette().color(QPalette::Window), QColor(31, 8, 128));
    for (const QWidget *label : barAndHeaders(l)) {
        QCOMPARE(foreColour(label), std::optional<qint32>(16777215));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
    // Taken from the application palette set in initTestCase, where ButtonText differs from the
    // other roles.
    const QColor systemButtonText = QApplication::palette().color(QPalette::ButtonText);
    for (int i = 0; i < boxCount; ++i) {
        QCOMPARE(backColour(l.Box_Lbl[i]), std::optional<qint32>(16777215));
        QCOMPARE(l.Box_Lbl[i]->palette().color(QPalette::Window), QColor(255, 255, 255));
        // The system colour is kept as such and shown as the palette's.
        QCOMPARE(foreColour(l.Box_Lbl[i]), std::optional<qint32>(buttonText));
        QCOMPARE(l.Box_Lbl[i]->palette().color(QPalette::WindowText), systemButtonText);
        QCOMPARE(foreColour(l.Box_Caption_Lbl[i]), std::optional<qint32>(buttonText));
        QCOMPARE(l.Box_Caption_Lbl[i]->palette().color(QPalette::WindowText), systemButtonText);
    }
}

void TestColours::desktopColours_data()
{
    QTest::addColumn<qint32>("iconBack");
    QTest::addColumn<qint32>("iconText");
    QTest::addColumn<qint32>("windowBack");

    // An icon background of -1 means there is none, and the window falls back to dark grey,
    // 4934475. Zero is no such marker: it is used as plain black, as the next row shows.
    QTest::newRow("icon labels without background") << qint32(-1) << qint32(16777215) << qint32(4934475);
    QTest::newRow("no icon view found") << qint32(0) << qint32(0) << qint32(0);
    QTest::newRow("icon labels with background") << qint32(0x00FF00) << qint32(0x0000FF) << qint32(0x00FF00);
}

void TestColours::desktopColours()
{
    QFETCH(qint32, iconBack);
    QFETCH(qint32, iconText);
    QFETCH(qint32, windowBack);

    Fixture f;
    AppState state = defaults();
    state.Menu_Colour_Source = 0;
    state.Icon_Back_Colour = iconBack;
    state.Icon_Text_Colour = iconText;

    Set_Colours(f.labels, state);

    QCOMPARE(backColour(f.window.get()), std::optional<qint32>(windowBack));
    // None of the expected values has its top bit set, so the palette passed here has no influence
    // on the result.
    QCOMPARE(f.window->palette().color(QPalette::Window), toQColor(windowBack, QPalette()));
    for (const QWidget *label : barAndHeaders(f.labels))
        QCOMPARE(foreColour(label), std::optional<qint32>(iconText));
    // The boxes keep the user's colours whatever the source of the bar's.
    QCOMPARE(backColour(f.labels.Box_Lbl[0]), std::optional<qint32>(state.Normal_Colour));
}

// The last two arguments land in the back and text fields in that order; their different values
// would expose a swap. The -1 is stored unchanged, since Set_Colours is what replaces it.
void TestColours::storeIconColours()
{
    AppState state;
    QCOMPARE(Store_Icon_Colours(state, 0x1234, -1, 0xFFFFFF), qint16(0));
    QCOMPARE(state.Icon_Back_Colour, -1);
    QCOMPARE(state.Icon_Text_Colour, 0xFFFFFF);
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
