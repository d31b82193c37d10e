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
using Tavrin::Support::contrastRatio;
using Tavrin::Support::foreColour;
using Tavrin::Support::toQColor;

namespace {

// The high bit marks a system colour and the low byte is its index: 0x80000000 + 18 read as a
// signed 32-bit number is -2147483648 + 18.
constexpr qint32 buttonText = -2147483630; // system colour 18

// The labels are children of the window and are freed with it. The window has to stay the first
// member, since members are initialised in order and the labels are created from it.
struct Fixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    CalendarLabels labels = createCalendarLabels(window.get());
};

// The colours of a first run.
AppState defaults()
{
    // Colours are whole numbers with red in the low byte, then green, then blue. Today's 16761024
    // is 0xFFC0C0, that is red 192, green 192, blue 255.
    AppState s;
    s.Today_Colour = 16761024;
    s.Normal_Colour = 16777215;
    s.Fore_Colour = 16777215;
    s.Num_Colour = buttonText;
    s.Text_Colour = buttonText;
    s.Back_Colour = 8390687;
    // With 1 the bar is coloured from Back_Colour and Fore_Colour; with 0 it takes the icon
    // colours, as desktopColours checks.
    s.Menu_Colour_Source = 1;
    return s;
}

// A palette with a different colour in every role, so a wrong role shows.
QPalette distinctPalette()
{
    QPalette p;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        // NoRole lies within the range of the loop but names no colour, so it is left out.
        if (role == QPalette::NoRole)
            continue;
        // Red rises by 9, green falls by 7 and blue rises by 1 with each role, so no two roles
        // share a colour. Button, role 1, becomes (9, 193, 18).
        p.setColor(QPalette::ColorRole(role), QColor(role * 9, 200 - role * 7, 17 + role));
    }
    return p;
}

// Builds a palette from a few named roles and one colour for the rest. The rest is filled in first
// and the named roles after it, or the fill would overwrite them.
QPalette paletteOf(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles, QColor rest)
{
    QPalette p;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role != QPalette::NoRole)
            p.setColor(QPalette::ColorRole(role), rest);
    }
    for (const auto &[role, colour] : roles)
        p.setColor(role, colour);
    return p;
}

// Roles not listed, among them the texts, are black.
QPalette lightPalette()
{
    return paletteOf({{QPalette::Window, QColor(239, 239, 239)},
                      {QPalette::Base, Qt::white},
                      {QPalette::Button, QColor(239, 239, 239)},
                      {QPalette::Highlight, QColor(48, 140, 198)},
                      {QPalette::HighlightedText, Qt::white},
                      {QPalette::ToolTipBase, QColor(255, 255, 220)},
                      {QPalette::Mid, QColor(160, 160, 160)},
                      {QPalette::Dark, QColor(160, 160, 160)}},
                     Qt::black);
}

// Here the roles left out are the near-white ones, so the texts are light and each background has
// to be listed.
QPalette darkPalette()
{
    return paletteOf({{QPalette::Window, QColor(49, 54, 59)},
                      {QPalette::Base, QColor(35, 38, 41)},
                      {QPalette::AlternateBase, QColor(49, 54, 59)},
                      {QPalette::Button, QColor(49, 54, 59)},
                      {QPalette::Highlight, QColor(61, 174, 233)},
                      {QPalette::ToolTipBase, QColor(49, 54, 59)},
                      {QPalette::Dark, QColor(20, 20, 20)},
                      {QPalette::Shadow, Qt::black},
                      {QPalette::Mid, QColor(40, 40, 40)},
                      {QPalette::PlaceholderText, QColor(120, 120, 120)}},
                     QColor(252, 252, 252));
}

// The listed roles are the dark ones and every background falls to white; the inverse palette
// swaps the two.
QPalette highContrastPalette()
{
    return paletteOf({{QPalette::WindowText, Qt::black},
                      {QPalette::Text, Qt::black},
                      {QPalette::ButtonText, Qt::black},
                      {QPalette::ToolTipText, Qt::black},
                      {QPalette::Highlight, QColor(0, 0, 128)},
                      {QPalette::Shadow, Qt::black}},
                     Qt::white);
}

QPalette highContrastInversePalette()
{
    return paletteOf({{QPalette::WindowText, Qt::white},
                      {QPalette::Text, Qt::white},
                      {QPalette::ButtonText, Qt::white},
                      {QPalette::ToolTipText, Qt::white},
                      {QPalette::Highlight, Qt::yellow},
                      {QPalette::Light, Qt::white}},
                     Qt::black);
}

// The background a label's text is drawn over, found by where it lies: its
// own, else that of the topmost filled sibling beneath it that holds its
// middle, else its parent's.
QColor backgroundBeneath(const QWidget *label)
{
    if (label->autoFillBackground())
        return label->palette().color(QPalette::Window);
    const QWidget *parent = label->parentWidget();
    const QObjectList &siblings = parent->children();
    // Children are kept in stacking order with the topmost last, so walking down from just below
    // the label meets the nearest filled widget first.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(label)) - 1; i >= 0; --i) {
        const auto *w = qobject_cast<const QWidget *>(siblings.at(i));
        // Visibility is asked relative to the parent, because the window is never shown here and
        // isVisible() would be false for every sibling.
        if (w && w->isVisibleTo(parent) && w->autoFillBackground()
            && w->geometry().contains(label->geometry().center()))
            return w->palette().color(QPalette::Window);
    }
    return parent->palette().color(QPalette::Window);
}

// The labels drawn on the window's own background, which take the bar's text colour; the boxes and
// captions have colours of their own.
QList<QWidget *> barAndHeaders(const CalendarLabels &l)
{
    QList<QWidget *> list{l.Prev_Month_Lbl, l.Which_Month_Lbl, l.Next_Month_Lbl};
    for (auto *d : l.Day_Lbl)
        list << d;
    return list;
}

} // namespace

// Lets a whole state be a column of the table in textsStandOut_data.
Q_DECLARE_METATYPE(AppState)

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
    void textsStandOut_data();
    void textsStandOut();
    void contrastRatios_data();
    void contrastRatios();
    void plainColoursDrawnAsChosen();
};

// Sets the palette that defaultColours reads back through QApplication. A test that changes it
// puts the former one back at its end.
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
    // 8390687 is 0x80081F: the low byte 0x1F is red 31, then green 8 and blue 128.
    QTest::newRow("dark blue back") << qint32(8390687) << QColor(31, 8, 128);
    QTest::newRow("light blue today") << qint32(16761024) << QColor(192, 192, 255);
    QTest::newRow("grey") << qint32(4934475) << QColor(75, 75, 75);
    QTest::newRow("white") << qint32(16777215) << QColor(255, 255, 255);
    QTest::newRow("black") << qint32(0) << QColor(0, 0, 0);
    QTest::newRow("18 button text") << buttonText << p.color(QPalette::ButtonText);
    QTest::newRow("23 tooltip text") << qint32(0x80000017) << p.color(QPalette::ToolTipText);
    QTest::newRow("24 tooltip back") << qint32(0x80000018) << p.color(QPalette::ToolTipBase);
    // Index 5 maps to Base and 8 to Text, the colours of a content area, and not to the palette's
    // similarly named Window and WindowText.
    QTest::newRow("5 window") << qint32(0x80000005) << p.color(QPalette::Base);
    QTest::newRow("8 window text") << qint32(0x80000008) << p.color(QPalette::Text);
    QTest::newRow("15 button face") << qint32(0x8000000F) << p.color(QPalette::Button);
    QTest::newRow("13 highlight") << qint32(0x8000000D) << p.color(QPalette::Highlight);
    QTest::newRow("14 highlight text") << qint32(0x8000000E) << p.color(QPalette::HighlightedText);
    // 0xC8 is index 200, which the conversion doesn't know; it falls back to the window text
    // colour instead of failing.
    QTest::newRow("unknown index") << qint32(0x800000C8) << p.color(QPalette::WindowText);
}

void TestColours::conversion()
{
    QFETCH(qint32, value);
    QFETCH(QColor, expected);
    // The palette is passed in, so the result does not depend on the one set for the application.
    QCOMPARE(toQColor(value, distinctPalette()), expected);
}

void TestColours::defaultColours()
{
    Fixture f;
    CalendarLabels &l = f.labels;
    const AppState state = defaults();
    // Today's box as the last Mark_Today left it, and a hidden row 5.
    Tavrin::Support::setBackColour(l.Box_Lbl[10], state.Today_Colour);
    // With seven boxes to a row, box 28 opens the fifth. Hidden boxes must be coloured too, as
    // another month may show them.
    for (int i = 28; i < boxCount; ++i)
        l.Box_Lbl[i]->hide();

    Set_Colours(l, state);

    // backColour gives the stored number and the palette the colour really drawn. Both are
    // checked, since they can differ for system colours.
    QCOMPARE(backColour(f.window.get()), std::optional<qint32>(8390687));
    QCOMPARE(f.window->palette().color(QPalette::Window), QColor(31, 8, 128));
    for (const QWidget *label : barAndHeaders(l)) {
        QCOMPARE(foreColour(label), std::optional<qint32>(16777215));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
    const QColor systemButtonText = QApplication::palette().color(QPalette::ButtonText);
    for (int i = 0; i < boxCount; ++i) {
        // Box 10 is included, so Set_Colours wipes out the mark of today. That is why today has to
        // be marked again after it.
        QCOMPARE(backColour(l.Box_Lbl[i]), std::optional<qint32>(16777215));
        QCOMPARE(l.Box_Lbl[i]->palette().color(QPalette::Window), QColor(255, 255, 255));
        // The system colour is kept as such; the palette's button text stands
        // out from white too little, and black is drawn in its place.
        QCOMPARE(foreColour(l.Box_Lbl[i]), std::optional<qint32>(buttonText));
        // Makes sure the palette really is a case for replacement: button text is (72, 144, 25)
        // here, about 4.0 to 1 on white, below the 4.5 needed.
        QVERIFY(contrastRatio(systemButtonText, Qt::white) < 4.5);
        QCOMPARE(l.Box_Lbl[i]->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(foreColour(l.Box_Caption_Lbl[i]), std::optional<qint32>(buttonText));
        QCOMPARE(l.Box_Caption_Lbl[i]->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
}

void TestColours::desktopColours_data()
{
    QTest::addColumn<qint32>("iconBack");
    QTest::addColumn<qint32>("iconText");
    QTest::addColumn<qint32>("windowBack");

    // An icon background of -1 means there is none, and the window then gets the grey 4934475,
    // that is 75 in each channel.
    QTest::newRow("icon labels without background") << qint32(-1) << qint32(16777215) << qint32(4934475);
    // Unlike -1, a background of 0 is a colour, black, and is used as it is.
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
    // An empty palette will do, since the values in the table are plain colours and the conversion
    // needs no role for them.
    QCOMPARE(f.window->palette().color(QPalette::Window), toQColor(windowBack, QPalette()));
    for (const QWidget *label : barAndHeaders(f.labels))
        QCOMPARE(foreColour(label), std::optional<qint32>(iconText));
    // The boxes keep the user's colours whatever the source of the bar's.
    QCOMPARE(backColour(f.labels.Box_Lbl[0]), std::optional<qint32>(state.Normal_Colour));
}

void TestColours::storeIconColours()
{
    AppState state;
    // The first number, 0x1234, must turn up in neither field, and -1 is stored unchanged because
    // Set_Colours later reads it as no background.
    QCOMPARE(Store_Icon_Colours(state, 0x1234, -1, 0xFFFFFF), qint16(0));
    QCOMPARE(state.Icon_Back_Colour, -1);
    QCOMPARE(state.Icon_Text_Colour, 0xFFFFFF);
}

void TestColours::contrastRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21.
    // Swapping the two colours changes nothing, as the next row shows.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("grey 118 on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    // Red has a luminance of 0.2126, so white on it gives 1.05 / 0.2626, just under 4.0.
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void TestColours::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected values are rounded to two places, hence the tolerance of 0.01.
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

// Crosses five palettes with five states, 25 rows in all, so that every source of colours meets
// every kind of desktop.
void TestColours::textsStandOut_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<AppState>("state");

    const std::pair<const char *, QPalette> palettes[] = {
        {"light", lightPalette()},
        {"dark", darkPalette()},
        {"high contrast", highContrastPalette()},
        {"high contrast inverse", highContrastInversePalette()},
        {"one colour everywhere", paletteOf({}, QColor(128, 128, 128))},
    };
    // Every colour the boxes and the bar use is a system colour here, so both text and background
    // change with the palette.
    AppState systemEverywhere = defaults();
    systemEverywhere.Normal_Colour = qint32(0x8000000F); // button face
    systemEverywhere.Today_Colour = qint32(0x8000000D);  // highlight
    systemEverywhere.Text_Colour = qint32(0x80000008);   // window text
    systemEverywhere.Back_Colour = qint32(0x80000001);   // desktop
    systemEverywhere.Fore_Colour = qint32(0x80000007);   // menu text
    AppState noIconView = defaults();
    noIconView.Menu_Colour_Source = 0;
    noIconView.Icon_Back_Colour = 0;
    noIconView.Icon_Text_Colour = 0;
    // Black icon text on the grey used for a missing background comes to about 2.4 to 1, so this
    // state needs its text replaced as well.
    AppState iconsWithoutBack = noIconView;
    iconsWithoutBack.Icon_Back_Colour = -1;
    // The user's dark backgrounds under a system text colour: with the light palette that text is
    // black and has to be replaced.
    AppState darkBoxes = defaults();
    darkBoxes.Normal_Colour = 0x202020;
    darkBoxes.Today_Colour = 0x600000;
    const std::pair<const char *, AppState> sources[] = {
        {"defaults", defaults()},
        {"system colours everywhere", systemEverywhere},
        {"desktop without icon view", noIconView},
        {"desktop icons without background", iconsWithoutBack},
        {"dark boxes of the user's", darkBoxes},
    };
    for (const auto &[paletteName, palette] : palettes) {
        for (const auto &[sourceName, state] : sources)
            QTest::addRow("%s, %s", paletteName, sourceName) << palette << state;
    }
}

void TestColours::textsStandOut()
{
    QFETCH(QPalette, palette);
    QFETCH(AppState, state);

    const QPalette before = QApplication::palette();
    // Set before the labels are made and coloured, since system colours are looked up in the
    // application's palette.
    QApplication::setPalette(palette);
    Fixture f;
    CalendarLabels &l = f.labels;
    for (int i = 0; i < 31; ++i) {
        l.Box_Lbl[i]->setText(QString::number(i + 1));
        l.Box_Caption_Lbl[i]->setText(QStringLiteral("Dentist"));
    }
    l.Which_Month_Lbl->setText(QStringLiteral("March - 2002"));
    for (auto *d : l.Day_Lbl)
        d->setText(QStringLiteral("Mon"));
    // Today's background is changed after this call, so the text of that box and of its caption
    // must be fitted again to the new colour.
    Set_Colours(l, state);
    // Today's box, as Mark_Today colours it after the rest.
    Tavrin::Support::setBackColour(l.Box_Lbl[4], state.Today_Colour);

    QList<QWidget *> texts = barAndHeaders(l);
    for (int i = 0; i < 31; ++i)
        texts << l.Box_Lbl[i] << l.Box_Caption_Lbl[i];
    for (const QWidget *label : texts) {
        const QColor drawn = label->palette().color(QPalette::WindowText);
        // The background is found from the geometry and not from the state, so a caption is
        // measured against the box it really lies on.
        const QColor beneath = backgroundBeneath(label);
        const double ratio = contrastRatio(drawn, beneath);
        // 4.5 to 1 is the least contrast WCAG asks for normal text at level AA. A failure names
        // the label, both colours and the ratio.
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                .arg(label->objectName(), drawn.name(), beneath.name())
                                .arg(ratio, 0, 'f', 2)));
    }
    QApplication::setPalette(before);
}

// The counterpart of textsStandOut: a plain colour picked by the user is never replaced, however
// badly it reads. Only system and desktop colours are adjusted.
void TestColours::plainColoursDrawnAsChosen()
{
    const QPalette before = QApplication::palette();
    // A dark palette would tempt the code to adjust colours, so it makes the stricter test.
    QApplication::setPalette(darkPalette());
    Fixture f;
    AppState state = defaults();
    // Pale grey on white, and white on white: what the user chose.
    state.Num_Colour = 0xDDDDDD;
    // White text on the white Normal_Colour, a ratio of 1 to 1, and the same for the title on the
    // white Back_Colour below.
    state.Text_Colour = 0xFFFFFF;
    state.Back_Colour = 0xFFFFFF;
    Set_Colours(f.labels, state);

    // 0xDDDDDD is 221 in each channel, drawn exactly as stored.
    QCOMPARE(f.labels.Box_Lbl[3]->palette().color(QPalette::WindowText), QColor(221, 221, 221));
    QCOMPARE(f.labels.Box_Caption_Lbl[3]->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(f.labels.Which_Month_Lbl->palette().color(QPalette::WindowText), QColor(Qt::white));
    QApplication::setPalette(before);
}

// The QApplication made here has to exist before the widgets and palettes the tests use.
QTEST_MAIN(TestColours)
#include "tst_colours.moc"
