// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"

#include "core/colour_value.h"
#include "settings_dialog/click_label.h"
#include "settings_dialog/colours_tab.h"
#include "support/system_colours.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace Tavrin;
using Tavrin::Core::colourValue;
using Tavrin::SettingsDialog::ColoursTab;
using Tavrin::SettingsDialog::palettePicture;
using Tavrin::SettingsDialog::Settings_Frm;
using Tavrin::Testing::DialogFixture;

namespace {

// Drives the Colours tab of an opened settings dialog with synthetic mouse and key events and
// compares the colours its widgets show with pixels of the palette picture. A test opens the
// dialog through ColoursFixture, points at a palette pixel, which shows the colour in a sample
// box, and then clicks, which gives that colour to the selected target's swatch and to the preview
// labels it governs. Pointing has to come before clicking, and a target other than the one
// selected at opening has to be chosen first. Many expected colours are read from the picture
// itself, so the first test pins the picture to fixed numbers.
constexpr qint32 buttonText = -2147483630; // system colour 18
// In hexadecimal this is 4B4B4B, so each channel is 75 and the grey is the same in either byte
// order.
constexpr qint32 darkGrey = 4934475;

// Gives -1 for a widget that has no background colour to report. Palette colours run from 0 to
// 16777215, so a missing colour can't pass for black, which is 0.
qint32 back(const QWidget *w)
{
    return Support::backColour(w).value_or(-1);
}
// The text colour by the same rule: -1 for none, 0 for black.
qint32 fore(const QWidget *w)
{
    return Support::foreColour(w).value_or(-1);
}

// Turns a pixel's QRgb, which also carries alpha, into the form the swatches and txCol use, so
// tests can compare the two directly. x and y count from the picture's corner and must lie within
// its 99 by 50 pixels.
qint32 pictureColour(int x, int y)
{
    const QRgb rgb = palettePicture().pixel(x, y);
    return colourValue(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The pointer at a pixel of the palette picture, inside the box's edge.
void movePointer(ColoursTab &tab, int x, int y, Qt::KeyboardModifiers modifiers = {})
{
    // contentsRect leaves out the box's frame, so (0, 0) here is the picture's first pixel.
    // Without the offset the pointer would miss the meant pixel by the width of the frame.
    const QPointF local = tab.Pal->contentsRect().topLeft() + QPointF(x, y);
    // No button is held, so this is a hover. Building the event by hand lets it carry the Shift,
    // Ctrl or Alt that gradientUnderAModifier passes in.
    QMouseEvent move(QEvent::MouseMove, local, tab.Pal->mapToGlobal(local), Qt::NoButton, Qt::NoButton, modifiers);
    // sendEvent returns once the move has been handled, so callers can compare the shown colour on
    // their next line.
    QApplication::sendEvent(tab.Pal, &move);
}

// Each caller points at the same pixel with movePointer first, so the colour to be assigned is
// already on show when the button goes down.
void clickPalette(ColoursTab &tab, int x, int y)
{
    QTest::mouseClick(tab.Pal, Qt::LeftButton, {}, tab.Pal->contentsRect().topLeft() + QPoint(x, y));
}

// Both pointers are null until openOnColours has run, and they stay null if the calendar doesn't
// load. Tests wrap that call in QVERIFY, which leaves the test before a null tab is used.
struct ColoursFixture : DialogFixture {
    Settings_Frm *dialog = nullptr;
    ColoursTab *tab = nullptr;

    // Stores the tab number before loading and opening, so the dialog comes up on Colours without
    // a click on a tab. The result is false if the calendar doesn't load or the window isn't
    // exposed in time.
    bool openOnColours()
    {
        set(QStringLiteral("Settings Tab"), QStringLiteral("2"));
        if (!loadCalendar())
            return false;
        dialog = open();
        tab = dialog->coloursTab;
        return QTest::qWaitForWindowExposed(dialog);
    }
};

} // namespace

// Colours picked in one test don't reach the next, because each test that needs the dialog builds
// its own fixture as a local variable. The application's palette is state they share.
class TestColoursTab : public QObject {
    Q_OBJECT

private slots:
    // Checks the picture at sample points: a border of white, grey and black lines, and inside it
    // hue running across and lightness running down. Other tests take their expected colours from
    // this picture, so they would follow a change in it without failing; these numbers would not.
    void palettePictureFollowsItsRule()
    {
        const QImage &image = palettePicture();
        QCOMPARE(image.size(), QSize(99, 50));
        // In row 20 the grey line is the outermost column on both sides, 0 and 98, with white next
        // to it at column 1. In column 40 grey lies one row in, at 1 and 48, with white above it
        // and black below.
        QCOMPARE(pictureColour(0, 20), colourValue(127, 127, 127));
        QCOMPARE(pictureColour(98, 20), colourValue(127, 127, 127));
        QCOMPARE(pictureColour(40, 1), colourValue(127, 127, 127));
        QCOMPARE(pictureColour(40, 48), colourValue(127, 127, 127));
        QCOMPARE(pictureColour(40, 0), colourValue(255, 255, 255));
        QCOMPARE(pictureColour(1, 20), colourValue(255, 255, 255));
        QCOMPARE(pictureColour(40, 49), 0);
        // The pure hues on row 24: red at column 2, green near 120 degrees,
        // blue near 240, as a display of 5, 6 and 5 bits shows them.
        QCOMPARE(pictureColour(2, 24), colourValue(248, 0, 0));
        // Hue advances 3.55 degrees a column from column 2, so 34 columns give 34 * 3.55 = 120.7
        // and no column falls on 120 exactly. The neighbouring channel may therefore hold a trace,
        // which is allowed up to 15.
        const QRgb green = palettePicture().pixel(2 + 34, 24); // 120.7 degrees
        // A channel of 6 bits tops out at 63 * 4 = 252 and one of 5 bits at 31 * 8 = 248, hence
        // the different full values for green and blue.
        QVERIFY(qGreen(green) == 252 && qRed(green) == 0 && qBlue(green) < 16);
        const QRgb blue = palettePicture().pixel(2 + 68, 24); // 241.4 degrees
        QVERIFY(qBlue(blue) == 248 && qRed(blue) == 0 && qGreen(blue) < 16);
        // Lightness runs out downwards: row 46 is already black, while row 3, checked next, is so
        // near white that even a red hue has a blue of 232 or more.
        QCOMPARE(pictureColour(50, 46), 0);
        QVERIFY(qRed(palettePicture().pixel(2, 3)) >= 248 && qBlue(palettePicture().pixel(2, 3)) >= 232);
    }

    // Two rows pick from the border, which can be chosen just like the spectrum. The black one
    // checks that 0 is taken as a colour and not as the lack of one.
    void paletteClicks_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<qint32>("colour");
        QTest::newRow("grey frame") << 0 << 20 << colourValue(127, 127, 127);
        QTest::newRow("bottom row") << 60 << 49 << qint32(0);
        QTest::newRow("spectrum") << 40 << 30 << pictureColour(40, 30);
    }
    // The move has to fill the sample box and txCol, and the click then colours both the Today
    // swatch and its preview box. txCol holds the plain decimal value, so the grey of 127 in each
    // channel reads 8355711.
    void paletteClicks()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(qint32, colour);
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        ColoursTab &tab = *f.tab;
        // Today is the target selected at opening, so this test needs no click on a swatch or
        // caption before it picks.
        QCOMPARE(tab.Colour_Target, qint16(ColoursTab::Today));
        movePointer(tab, x, y);
        QCOMPARE(back(tab.lbColor), colour);
        QCOMPARE(tab.txCol, QString::number(colour));
        clickPalette(tab, x, y);
        QCOMPARE(back(tab.Col_Today_Pic), colour);
        QCOMPARE(back(tab.Preview_Today_Lbl), colour);
        // Nothing is stored before Apply.
        QVERIFY(f.settings.writes.isEmpty());
        QCOMPARE(f.app.state.Today_Colour, 16761024);
    }

    // Today has no row here because paletteClicks covers it.
    void targetsTakeTheirColour_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("normal day") << int(ColoursTab::Normal);
        QTest::newRow("numbering") << int(ColoursTab::Num);
        QTest::newRow("text") << int(ColoursTab::Text);
        QTest::newRow("background") << int(ColoursTab::Back);
        QTest::newRow("foreground") << int(ColoursTab::Fore);
    }
    // Selects a target, picks the pixel at (30, 20) and checks the swatch and the preview labels
    // that depend on the target. Odd target numbers are clicked on the swatch and even ones on the
    // caption, so the rows between them try both ways of selecting.
    void targetsTakeTheirColour()
    {
        QFETCH(int, target);
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        ColoursTab &tab = *f.tab;
        // A click on the swatch selects as a click on its caption does.
        QTest::mouseClick(target % 2 ? static_cast<QWidget *>(tab.targetSwatch(target)) : tab.targetLabel(target),
                          Qt::LeftButton);
        QCOMPARE(int(tab.Colour_Target), target);
        // Bold marks the selected target, so exactly one caption may be bold. A selection that
        // left the previous caption bold would fail here.
        for (int i = 0; i < ColoursTab::targetCount; ++i)
            QCOMPARE(tab.targetLabel(i)->font().bold(), i == target);
        // Needed for the numbering case, where the number changes colour and the box behind it
        // must not.
        const qint32 boxesBefore = back(tab.Preview_Style0_Lbl);
        const qint32 picked = pictureColour(30, 20);
        movePointer(tab, 30, 20);
        clickPalette(tab, 30, 20);
        QCOMPARE(back(tab.targetSwatch(target)), picked);
        // Each target governs its own part of the preview: normal days fill the two ordinary
        // boxes, numbering and text colour the letters of all three days, and back and fore go to
        // the bar with the month's name.
        switch (target) {
        case ColoursTab::Normal:
            QCOMPARE(back(tab.Preview_Style0_Lbl), picked);
            QCOMPARE(back(tab.Preview_Style1_Lbl), picked);
            break;
        case ColoursTab::Num:
            for (QLabel *box : {tab.Preview_Style0_Lbl, tab.Preview_Style1_Lbl, tab.Preview_Today_Lbl})
                QCOMPARE(fore(box), picked);
            QCOMPARE(back(tab.Preview_Style0_Lbl), boxesBefore);
            break;
        case ColoursTab::Text:
            for (QLabel *text : {tab.Preview_Caption0_Lbl, tab.Preview_Caption1_Lbl, tab.Preview_Caption_Today_Lbl})
                QCOMPARE(fore(text), picked);
            break;
        case ColoursTab::Back: QCOMPARE(back(tab.Preview_Month_Lbl), picked); break;
        case ColoursTab::Fore: QCOMPARE(fore(tab.Preview_Prev_Lbl), picked); break;
        }
    }

    void gradientUnderAModifier_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    // With a modifier held, a move paints a gradient in lbColor from black towards the pointed
    // colour, with a scale line across it. The strips are checked first, then the pick, then the
    // plain move that takes the drawing away.
    void gradientUnderAModifier()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        ColoursTab &tab = *f.tab;
        const int x = 10;
        const int y = 20;
        const qint32 colour = pictureColour(x, y);
        movePointer(tab, x, y, modifiers);
        const QImage &drawing = tab.lbColor->drawing();
        QVERIFY(!drawing.isNull());
        QCOMPARE(drawing.size(), tab.lbColor->contentsRect().size());
        // Black at the left, a 255th of the colour more each strip.
        QCOMPARE(drawing.pixel(0, 0) & 0xFFFFFF, 0u);
        const QColor target = Support::toQColor(colour, QPalette());
        // Strip i holds i / 255 of each channel, rounded to a whole number: a channel of 200 gives
        // 60 / 255 * 200 = 47.06, so 47, at strip 60. The last column shows that the gradient goes
        // on to the edge.
        for (int i : {17, 60, drawing.width() - 1}) {
            const QColor strip = drawing.pixelColor(i, 0);
            QCOMPARE(strip.red(), int(std::nearbyint(i / 255.0 * target.red())));
            QCOMPARE(strip.green(), int(std::nearbyint(i / 255.0 * target.green())));
            QCOMPARE(strip.blue(), int(std::nearbyint(i / 255.0 * target.blue())));
        }
        // The scale's line is drawn inverted.
        const int scaleY = 2 * drawing.height() / 3;
        // The colours are the same all the way down a column apart from the line, so row 0 tells
        // what the line covers at column 60. Where red is 47 there, the line must have 255 - 47 =
        // 208.
        const QColor above = drawing.pixelColor(60, 0);
        QCOMPARE(drawing.pixelColor(60, scaleY), QColor(255 - above.red(), 255 - above.green(), 255 - above.blue()));
        // The pointed colour is the one a click assigns.
        QCOMPARE(tab.txCol, QString::number(colour));
        clickPalette(tab, x, y);
        QCOMPARE(back(tab.Col_Today_Pic), colour);
        // A plain move clears the gradient.
        movePointer(tab, x, y);
        QVERIFY(tab.lbColor->drawing().isNull());
    }

    // Shows an ordinary colour first and then offers a system colour to both methods. The sample
    // box and txCol must still hold the ordinary colour, which proves that the later calls were
    // ignored.
    void systemColourIsNeverShown()
    {
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        ColoursTab &tab = *f.tab;
        tab.ShowColors(colourValue(1, 2, 3));
        tab.ShowColors(buttonText);
        tab.ShowGradient(0, buttonText);
        QCOMPARE(back(tab.lbColor), colourValue(1, 2, 3));
        QCOMPARE(tab.txCol, QString::number(colourValue(1, 2, 3)));
        QVERIFY(tab.lbColor->drawing().isNull());
    }

    // An icon background of -1 stands for none, and the bar then falls back to darkGrey. With a
    // real colour the bar takes it unchanged.
    void colourSource_data()
    {
        QTest::addColumn<qint32>("iconBack");
        QTest::addColumn<qint32>("topBarBack");
        QTest::newRow("icon texts without a background") << qint32(-1) << darkGrey;
        QTest::newRow("icon texts on a colour") << colourValue(0, 128, 0) << colourValue(0, 128, 0);
    }
    // Switches the colour source over and back. The icon colours are put in app.state after the
    // dialog has opened, so the tab has to read them when the option is chosen and can't rely on
    // values from opening.
    void colourSource()
    {
        QFETCH(qint32, iconBack);
        QFETCH(qint32, topBarBack);
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        f.app.state.Icon_Back_Colour = iconBack;
        f.app.state.Icon_Text_Colour = colourValue(250, 250, 0);
        ColoursTab &tab = *f.tab;
        // The other option must be on at the start, or the click back to it later would not show a
        // real change of source.
        QVERIFY(tab.Col_Other_Opt->isChecked());
        QTest::mouseClick(tab.Col_Sys_Opt, Qt::LeftButton);
        for (QLabel *label : {tab.Preview_Month_Lbl, tab.Preview_Prev_Lbl}) {
            QCOMPARE(back(label), topBarBack);
            QCOMPARE(fore(label), colourValue(250, 250, 0));
        }
        // These swatches and captions set colours that the bar doesn't use under this source, so
        // they must be disabled. The casts give the braced list a single element type, which the
        // loop needs.
        for (QWidget *w : {static_cast<QWidget *>(tab.Col_Back_Pic), static_cast<QWidget *>(tab.Col_Back_Lbl),
                           static_cast<QWidget *>(tab.Col_Fore_Pic), static_cast<QWidget *>(tab.Col_Fore_Lbl)})
            QVERIFY(!w->isEnabled());
        QTest::mouseClick(tab.Col_Other_Opt, Qt::LeftButton);
        QCOMPARE(back(tab.Preview_Month_Lbl), f.app.state.Back_Colour);
        QCOMPARE(fore(tab.Preview_Month_Lbl), f.app.state.Fore_Colour);
        QVERIFY(tab.Col_Fore_Pic->isEnabled());
    }

    void restoreDefaults_data()
    {
        QTest::addColumn<bool>("systemColours");
        QTest::newRow("system colours") << true;
        QTest::newRow("others") << false;
    }
    // Gives each target an odd colour, presses the defaults button and checks swatches and preview
    // under both colour sources.
    void restoreDefaults()
    {
        QFETCH(bool, systemColours);
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        f.app.state.Icon_Back_Colour = -1;
        ColoursTab &tab = *f.tab;
        const qint32 odd = colourValue(10, 20, 30);
        for (int target = 0; target < ColoursTab::targetCount; ++target) {
            // Selects, shows and assigns without a pointer. Pal_Click gets no position, so it has
            // to take the colour last shown, here the odd one.
            emit tab.targetLabel(target)->clicked();
            tab.ShowColors(odd);
            tab.Pal_Click();
        }
        // Selects a target other than the one chosen at opening, so the check at the end can tell
        // a kept selection from a reset one.
        emit tab.Col_Num_Lbl->clicked();
        (systemColours ? tab.Col_Sys_Opt : tab.Col_Other_Opt)->setChecked(true);
        QTest::mouseClick(tab.Default_Cols_Btn, Qt::LeftButton);
        // Indexed by target number. Two of the defaults are a system colour, and the swatch must
        // report that negative value itself, not the colour it stands for on this display.
        const std::array<qint32, ColoursTab::targetCount> defaults{16761024,   16777215, buttonText,
                                                                   buttonText, 8390687,  16777215};
        for (int target = 0; target < ColoursTab::targetCount; ++target)
            QCOMPARE(tab.swatchColour(target), defaults[target]);
        QCOMPARE(back(tab.Preview_Today_Lbl), 16761024);
        QCOMPARE(back(tab.Preview_Style1_Lbl), 16777215);
        QCOMPARE(fore(tab.Preview_Style0_Lbl), buttonText);
        QCOMPARE(fore(tab.Preview_Caption1_Lbl), buttonText);
        // Under the system source the bar shows the grey although the background swatch is back at
        // 8390687, because Icon_Back_Colour is -1.
        QCOMPARE(back(tab.Preview_Month_Lbl), systemColours ? darkGrey : 8390687);
        QCOMPARE(fore(tab.Preview_Prev_Lbl), systemColours ? f.app.state.Icon_Text_Colour : 16777215);
        // The choice of source and the selected target stay.
        QCOMPARE(tab.Col_Sys_Opt->isChecked(), systemColours);
        QCOMPARE(tab.Colour_Target, qint16(ColoursTab::Num));
        QVERIFY(tab.Col_Num_Lbl->font().bold());
        QVERIFY(f.settings.writes.isEmpty());
    }

    // The hot spot of 16 and 16 is the middle of the 32 by 32 picture, so the pixel that counts
    // lies under the centre of the cross.
    void crossHairPointer()
    {
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        for (QWidget *w : {static_cast<QWidget *>(f.tab->Pal), static_cast<QWidget *>(f.tab->lbColor),
                           static_cast<QWidget *>(f.tab->Col_Fore_Pic)}) {
            QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(w->cursor().pixmap().size(), QSize(32, 32));
            QCOMPARE(w->cursor().hotSpot(), QPoint(16, 16));
        }
    }

    // Each arrow key moves the palette's point by one pixel from the corner (0, 0), so 20 presses
    // down and 10 to the right reach (10, 20). Return then assigns the colour as a click does.
    void paletteFromTheKeyboard()
    {
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        ColoursTab &tab = *f.tab;
        tab.Pal->setFocus();
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(tab.Pal, Qt::Key_Down);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(tab.Pal, Qt::Key_Right);
        QCOMPARE(tab.txCol, QString::number(pictureColour(10, 20)));
        QTest::keyClick(tab.Pal, Qt::Key_Return);
        QCOMPARE(back(tab.Col_Today_Pic), pictureColour(10, 20));
    }

    // Text of 252 in each channel, as this palette asks for, would all but vanish on a white day
    // box. The palette is set before the fixture is built, so the dialog is created under it.
    void previewTextsStandOutOnADarkPalette()
    {
        const QPalette before = QApplication::palette();
        QPalette dark(QColor(49, 54, 59));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, QColor(252, 252, 252));
        QApplication::setPalette(dark);
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        ColoursTab &t = *f.tab;
        // Pairs each text with the box it is drawn over, since a caption's own palette needn't
        // hold the colour beneath it. The first pair is a box with its own number.
        const std::pair<QLabel *, QLabel *> texts[] = {{t.Preview_Style1_Lbl, t.Preview_Style1_Lbl},
                                                       {t.Preview_Caption1_Lbl, t.Preview_Style1_Lbl},
                                                       {t.Preview_Caption0_Lbl, t.Preview_Style0_Lbl},
                                                       {t.Preview_Caption_Today_Lbl, t.Preview_Today_Lbl}};
        for (const auto &[text, box] : texts) {
            const QColor drawn = text->palette().color(QPalette::WindowText);
            const QColor beneath = box->palette().color(QPalette::Window);
            QVERIFY2(Support::contrastRatio(drawn, beneath) >= 4.5,
                     qPrintable(text->objectName() + ": " + drawn.name() + " on " + beneath.name()));
        }
        QApplication::setPalette(before);
    }

    // One step right and one down put the point on (1, 1). The description must name that pixel's
    // channels, so that a screen reader can say what the sample box shows by colour alone.
    void paletteTellsTheColourUnderItsPoint()
    {
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        QTest::keyClick(f.tab->Pal, Qt::Key_Right);
        QTest::keyClick(f.tab->Pal, Qt::Key_Down);
        const QRgb rgb = palettePicture().pixel(1, 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.tab->Pal)->text(QAccessible::Description),
                 QStringLiteral("Red %1, green %2, blue %3").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb)));
    }

    void swatchShowsAFocusRing()
    {
        ColoursFixture f;
        QVERIFY(f.openOnColours());
        // A widget has the keyboard focus only while its window is active, so hasFocus below
        // depends on this wait.
        f.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.dialog));
        QWidget *swatch = f.tab->Col_Text_Pic;
        // Moves the focus elsewhere, so the first picture can't already contain the ring.
        f.tab->Default_Cols_Btn->setFocus();
        const QImage without = swatch->grab().toImage();
        swatch->setFocus(Qt::TabFocusReason);
        QVERIFY(swatch->hasFocus());
        QVERIFY(swatch->grab().toImage() != without);
    }
};

// Supplies a main with the QApplication that widgets need. The moc file is included after it
// because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestColoursTab)
#include "tst_colours_tab.moc"
