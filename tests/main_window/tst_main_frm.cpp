// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "main_window/colours.h"
#include "main_window/main_frm.h"
#include "main_window/edit_frm.h"
#include "main_window/splash_frm.h"
#include "support/system_colours.h"
#include "support/twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace Tavrin;
using MainWindow::boxCount;
using MainWindow::CalendarLabels;
using Testing::WindowFixture;

namespace {

// Both values are in the form backColour() returns. They must differ, because today's box is found
// by its colour alone.
constexpr qint32 todayColour = 16761024;
constexpr qint32 normalColour = 16777215;

QList<int> shownBoxes(const CalendarLabels &l)
{
    QList<int> shown;
    for (int i = 0; i < boxCount; ++i) {
        // isVisibleTo() asks whether the box would show if the window did. Most tests here never
        // call show(), and isVisible() would then be false for every box.
        if (l.Box_Lbl[i]->isVisibleTo(l.window))
            shown.append(i);
    }
    return shown;
}

// Both ends are included: range(4, 34) gives the 31 boxes of March 2002. A last below first gives
// an empty list.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

QStringList headers(const CalendarLabels &l)
{
    QStringList texts;
    for (const auto *day : l.Day_Lbl)
        texts.append(day->text());
    return texts;
}

qint32 back(const QWidget *w)
{
    // A widget without a background colour of its own gives -1, which equals neither of the two
    // box colours, so a comparison fails instead of matching by chance.
    return Support::backColour(w).value_or(-1);
}

// The boxes carrying the today colour.
QList<int> markedBoxes(const CalendarLabels &l)
{
    QList<int> marked;
    for (int i = 0; i < boxCount; ++i) {
        // Visibility is not asked for, so a mark left on a hidden box is found as well.
        if (back(l.Box_Lbl[i]) == todayColour)
            marked.append(i);
    }
    return marked;
}

// True for the compact look: no box, no month arrow and no weekday header shows, while the title
// still does. A window with everything hidden, the title included, does not pass.
bool gridHidden(const CalendarLabels &l)
{
    if (!shownBoxes(l).isEmpty() || l.Prev_Month_Lbl->isVisibleTo(l.window) || l.Next_Month_Lbl->isVisibleTo(l.window))
        return false;
    for (const auto *day : l.Day_Lbl) {
        if (day->isVisibleTo(l.window))
            return false;
    }
    return l.Which_Month_Lbl->isVisibleTo(l.window);
}

// Puts the month straight into the state and redraws, without going through the keys or menus
// under test. This lets a test start at places such as December 9999, which fits the 16-bit
// fields.
void showMonth(WindowFixture &f, int month, int year)
{
    f.app.state.Shown_Month = qint16(month);
    f.app.state.Shown_Year = qint16(year);
    f.redraw();
}

} // namespace

// Each test builds its own WindowFixture and calls load() itself, because settings, theme pack and
// desktop probe have to be in place before the start-up reads them. Unless a test moves the clock,
// today is 5 March 2002, 9:41, and box 8 holds it in a Monday-first week.
class TestMainFrm : public QObject {
    Q_OBJECT

private slots:
    void startUp_data();
    void startUp();
    void secondCopyEndsWithMessage();
    void windowsHaveTheProgramIcon_data();
    void windowsHaveTheProgramIcon();
    void firstRunWithThemesFindsTheDefaultPack();
    void junkInTheStoreStartsNormally();
    void desktopAttachment_data();
    void desktopAttachment();

    void navigationKeys_data();
    void navigationKeys();
    void f1WithoutEventShowsNothing();
    void f8OpensSettings();
    void f9SwitchesStyle_data();
    void f9SwitchesStyle();
    void compactModeByHand();

    void menusFromLabels_data();
    void menusFromLabels();

    void clockInTitleRuns();
    void dayChange_data();
    void dayChange();
    void workAreaChange_data();
    void workAreaChange();

    void compactTimerCycle();
    void compactTimerLeavesCalendarInUse_data();
    void compactTimerLeavesCalendarInUse();
    void handCompactIgnoresHoverAndTimer();
    void compactTimerRestarts_data();
    void compactTimerRestarts();
};

void TestMainFrm::startUp_data()
{
    QTest::addColumn<QString>("locale");
    // A null string in this column or the next leaves the setting unwritten, so that the program's
    // default is tested.
    QTest::addColumn<QString>("autoCompact");
    QTest::addColumn<QString>("barTime");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstHeader");
    // The 1st of March 2002 was a Friday: box 4 when the week begins on Monday, box 5 when it
    // begins on Sunday. The 31st is 30 boxes further, so box 34 ends the fifth row and box 35
    // opens a sixth.
    QTest::addColumn<int>("firstBox");
    // A pixel is 15 twips here. The window ends at the right edge of the work area, 8910 + 6450 =
    // 15360 = 1024 x 15, and the sixth row lifts it by 990 twips, from 5310 to 4320.
    QTest::addColumn<QRect>("windowTwips");
    QTest::addColumn<bool>("compactTimer");

    // Five rows with a Monday-first week: the last row is box 28's, 75 twips
    // above the bottom of the 1024 x 738 work area.
    QTest::newRow("defaults, Monday first") << "en_GB" << QString() << QString() << "5th March - 2002"
                                            << "Mon" << 4 << QRect(8910, 5310, 6450, 6810) << false;
    // Sunday first the month reaches box 35: six rows.
    QTest::newRow("clock and auto compact, Sunday first") << "en_US"
                                                          << "1"
                                                          << "True"
                                                          << "9:41 - 5th March - 2002"
                                                          << "Sun" << 5 << QRect(8910, 4320, 6450, 6810) << true;
}

void TestMainFrm::startUp()
{
    QFETCH(QString, locale);
    QFETCH(QString, autoCompact);
    QFETCH(QString, barTime);
    QFETCH(QString, title);
    QFETCH(QString, firstHeader);
    QFETCH(int, firstBox);
    QFETCH(QRect, windowTwips);
    QFETCH(bool, compactTimer);

    WindowFixture f(locale);
    // isNull(), not isEmpty(): an empty string would be a value to store, a null one means no
    // setting at all.
    if (!autoCompact.isNull())
        f.settings.setValue("Settings", "Auto Compact", autoCompact);
    if (!barTime.isNull())
        f.settings.setValue("Settings", "Bar Time", barTime);
    QVERIFY(f.load());
    const CalendarLabels &l = f.labels();

    QCOMPARE(l.Which_Month_Lbl->text(), title);
    QCOMPARE(headers(l).first(), firstHeader);
    QCOMPARE(shownBoxes(l), range(firstBox, firstBox + 30));
    QCOMPARE(l.Box_Lbl[firstBox]->text(), " 1");
    QCOMPARE(l.Box_Lbl[firstBox + 30]->text(), " 31");
    // The 5th lies four boxes after the 1st.
    QCOMPARE(markedBoxes(l), QList<int>{firstBox + 4});
    QCOMPARE(back(l.Box_Lbl[firstBox]), normalColour);
    QCOMPARE(back(f.frm.get()), 8390687);
    QCOMPARE(int(f.app.state.Shown_Month), 3);
    QCOMPARE(int(f.app.state.Shown_Year), 2002);
    QCOMPARE(f.frm->todayStamp(), "5:3:2002");
    QCOMPARE(Support::twipsGeometry(f.frm.get()), windowTwips);
    QVERIFY(!f.desktop.lastShape().isEmpty());

    QVERIFY(f.dateTimer()->isActive());
    QCOMPARE(f.dateTimer()->interval(), 1000);
    QCOMPARE(f.compactTimer()->isActive(), compactTimer);
    // The minute is set even when auto compact is off and the timer does not run.
    QCOMPARE(f.compactTimer()->interval(), 60000);
    QVERIFY(f.prompter.messages().empty());
}

void TestMainFrm::firstRunWithThemesFindsTheDefaultPack()
{
    WindowFixture f;
    f.settings.setValue("Settings", "Use Themes", "1");
    QVERIFY(f.load());
    QVERIFY(f.prompter.messages().empty());
    QCOMPARE(int(f.app.state.Use_Themes), 1);
    // The start-up must not have switched themes off in the store for want of a pack.
    QCOMPARE(f.settings.value("Settings", "Use Themes"), std::optional<QString>("1"));
    // The pack's March: square boxes at the bottom right.
    QCOMPARE(int(f.app.state.Theme_Style), 1);
    QCOMPARE(int(f.app.state.Theme_Pos), 0);

    // March's picture is drawn and converted once the window is on the screen.
    const QString bmp = f.folder.filePath("Default/3.bmp");
    // The picture is not converted during load() but only after the window has been shown, which
    // is why the file is looked for both before and after.
    QVERIFY(!QFile::exists(bmp));
    f.frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frm.get()));
    QTRY_VERIFY(QFile::exists(bmp));
    QVERIFY(f.prompter.messages().empty());
}

void TestMainFrm::junkInTheStoreStartsNormally()
{
    WindowFixture f;
    f.settings.setValue("Settings", "Style", "abc");
    f.settings.setValue("Settings", "Alignment", "99");
    f.settings.setValue("Settings", "Settings Tab", "-7x");
    f.settings.setValue("Settings", "Bar Date Format", "");
    f.settings.setValue("Colours", "Back", "blue");
    // Counted after the test's own writes, so the difference later is what the program wrote.
    const int writesBefore = f.settings.writeCount();
    QVERIFY(f.load());

    // Letters read as the default square style; a colour that does not
    // convert as its default.
    QCOMPARE(Support::twipsGeometry(f.frm.get()).size(), QSize(6450, 6810));
    QCOMPARE(back(f.frm.get()), 8390687);
    // An unknown position code moves nothing.
    QCOMPARE(Support::twipsGeometry(f.frm.get()).topLeft(), QPoint(0, 0));
    // The empty date pattern reads as the long form, and only the title
    // builder's repair is written.
    QCOMPARE(f.labels().Which_Month_Lbl->text(), "Tuesday 5th March - 2002");
    // One write only: the date pattern. The other junk values are read as defaults but stay in the
    // store as they were, which the lines below confirm.
    QCOMPARE(f.settings.writeCount(), writesBefore + 1);
    QCOMPARE(f.settings.value("Settings", "Bar Date Format"), "Weekday - d month - yyyy");
    QCOMPARE(f.settings.value("Settings", "Style"), "abc");
    QCOMPARE(f.settings.value("Settings", "Settings Tab"), "-7x");
    QVERIFY(f.prompter.messages().empty());
}

void TestMainFrm::secondCopyEndsWithMessage()
{
    WindowFixture f;
    // Takes the hold on the same folder the fixture uses, as a first copy of the program would, so
    // that load() finds it taken.
    Support::SingleInstance running(f.folder.path());
    QVERIFY(running.acquire());

    QVERIFY(!f.load());
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    const auto &message = f.prompter.messages().front();
    QCOMPARE(message.text, "The program is already running!");
    QCOMPARE(message.title, "Tavrin");
    QCOMPARE(message.icon, Core::MsgIcon::Information);
    QCOMPARE(message.buttons, Core::MsgButtons::Ok);
    // Nothing else of the start-up ran.
    QCOMPARE(int(f.app.state.Shown_Year), 0);
    QCOMPARE(f.settings.writeCount(), 0);
    QVERIFY(!f.dateTimer()->isActive());
    // The second copy's failed attempt must not have taken the hold away from the first.
    QVERIFY(running.isHeld());
}

void TestMainFrm::windowsHaveTheProgramIcon_data()
{
    QTest::addColumn<bool>("secondCopy");
    QTest::newRow("calendar, for the windows it opens") << false;
    QTest::newRow("second copy's message") << true;
}

void TestMainFrm::windowsHaveTheProgramIcon()
{
    QFETCH(bool, secondCopy);
    // The icon belongs to the application and would survive from an earlier test, so it is cleared
    // first.
    QGuiApplication::setWindowIcon(QIcon());
    WindowFixture f;
    Support::SingleInstance running(f.folder.path());
    if (secondCopy)
        QVERIFY(running.acquire());
    bool messageHadIcon = false;
    // Looks at the icon while the message is open. Checking after load() could not tell whether
    // the icon came in time for the message.
    f.prompter.whileOpen([&messageHadIcon] { messageHadIcon = !QGuiApplication::windowIcon().isNull(); });

    // load() succeeds for the only copy and fails for a second one. The first gets its icon later
    // from the event loop, hence the polling in that branch; the second must have it by the time
    // its message opens.
    QCOMPARE(f.load(), !secondCopy);
    if (secondCopy)
        QVERIFY(messageHadIcon);
    else
        QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
}

void TestMainFrm::desktopAttachment_data()
{
    QTest::addColumn<bool>("desktopFound");
    QTest::addColumn<bool>("iconListFound");
    // Finding the desktop is enough for the attachment and the splash window. The icon list
    // decides only whether the probe's colours are taken over.
    QTest::addColumn<bool>("attachedWithSplash");
    QTest::addColumn<qint32>("iconBack");
    QTest::addColumn<qint32>("iconText");

    QTest::newRow("no desktop layer") << false << false << false << 0 << 0;
    QTest::newRow("desktop without icons") << true << false << true << 0 << 0;
    QTest::newRow("desktop with icons") << true << true << true << -1 << 255;
}

void TestMainFrm::desktopAttachment()
{
    QFETCH(bool, desktopFound);
    QFETCH(bool, iconListFound);
    QFETCH(bool, attachedWithSplash);
    QFETCH(qint32, iconBack);
    QFETCH(qint32, iconText);

    WindowFixture f;
    // The probe offers the colours -1 and 255 in every row. The zeros expected without an icon
    // list therefore show that they were ignored, not that they were absent.
    f.desktop.setProbe({desktopFound, iconListFound, -1, 255});
    // Desktop colours in force, so the colouring after the attachment shows them.
    f.settings.setValue("Colours", "Menu Colour Source", "0");
    QVERIFY(f.load());

    QCOMPARE(f.desktop.attachedWindow() == f.frm.get(), attachedWithSplash);
    // The splash window follows once the event loop runs.
    QCOMPARE(!MainWindow::windows(f.app).splashFrm.isNull(), attachedWithSplash);
    if (attachedWithSplash)
        QTRY_VERIFY(MainWindow::windows(f.app).splashFrm->isVisible());
    // -1 is kept in the state as it came. It is not a colour to paint with, so the window turns to
    // the desktop grey in that case, as the check two lines down shows.
    QCOMPARE(f.app.state.Icon_Back_Colour, iconBack);
    QCOMPARE(f.app.state.Icon_Text_Colour, iconText);
    QCOMPARE(back(f.frm.get()), iconBack == -1 ? Core::desktopGreyColour : iconBack);
    // The splash window is not needed for the rest. Deleting a null pointer does nothing, so the
    // row without a desktop needs no check.
    delete MainWindow::windows(f.app).splashFrm.data();

    if (!attachedWithSplash)
        return;
    // A desktop that moved the window to another layer gets it shaped
    // afresh, and left where it stood: a window the user dropped elsewhere
    // (and kept there) does not jump back to its set position.
    const QPoint dropped(1500, 1200);
    // At 15 twips to the pixel this is pixel 100, 80, far from the position the start-up gives the
    // window.
    Support::moveTwips(f.frm.get(), dropped);
    // With the mask emptied by hand, a mask found afterwards can only come from the layer change.
    f.frm->clearMask();
    f.desktop.simulateLayerChange();
    QCOMPARE(Support::twipsGeometry(f.frm.get()).topLeft(), dropped);
    QVERIFY(!f.frm->mask().isEmpty());
}

void TestMainFrm::navigationKeys_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("newMonth");
    QTest::addColumn<int>("newYear");
    QTest::addColumn<QString>("title");
    // The box of the 1st, counted in a Monday-first week: 1 April 2002 was a Monday and gives 0, 1
    // January 2003 a Wednesday and gives 2. Compact rows carry -1 and 0 days, which the test does
    // not read.
    QTest::addColumn<int>("firstBox");
    QTest::addColumn<int>("days");

    QTest::newRow("F4 next") << 3 << 2002 << false << int(Qt::Key_F4) << 4 << 2002 << "April - 2002" << 0 << 30;
    QTest::newRow("F2 previous, short February")
        << 3 << 2002 << false << int(Qt::Key_F2) << 2 << 2002 << "February - 2002" << 4 << 28;
    QTest::newRow("F4 over the year's end")
        << 12 << 2002 << false << int(Qt::Key_F4) << 1 << 2003 << "January - 2003" << 2 << 31;
    QTest::newRow("F2 back over the year's end")
        << 1 << 2003 << false << int(Qt::Key_F2) << 12 << 2002 << "December - 2002" << 6 << 31;
    // The date functions end at the years 100 and 9999.
    QTest::newRow("F4 stops at the last year")
        << 12 << 9999 << false << int(Qt::Key_F4) << 12 << 9999 << "December - 9999" << 2 << 31;
    QTest::newRow("F2 stops at the first year")
        << 1 << 100 << false << int(Qt::Key_F2) << 1 << 100 << "January - 100" << 4 << 31;
    // The title names the day only for the current month, so returning to March 2002 brings back
    // "5th" while other months show their name and year alone.
    QTest::newRow("F3 today") << 6 << 2004 << false << int(Qt::Key_F3) << 3 << 2002 << "5th March - 2002" << 4 << 31;
    QTest::newRow("F5 redraw") << 6 << 2004 << false << int(Qt::Key_F5) << 6 << 2004 << "June - 2004" << 1 << 30;
    QTest::newRow("F4 compact: title only")
        << 3 << 2002 << true << int(Qt::Key_F4) << 4 << 2002 << "April - 2002" << -1 << 0;
    QTest::newRow("F3 compact: title only")
        << 6 << 2004 << true << int(Qt::Key_F3) << 3 << 2002 << "5th March - 2002" << -1 << 0;
}

void TestMainFrm::navigationKeys()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, compact);
    QFETCH(int, key);
    QFETCH(int, newMonth);
    QFETCH(int, newYear);
    QFETCH(QString, title);
    QFETCH(int, firstBox);
    QFETCH(int, days);

    WindowFixture f;
    QVERIFY(f.load());
    showMonth(f, month, year);
    // Compacted after the month is set, so the key is pressed in a window whose title and state
    // already agree.
    if (compact)
        QTest::keyClick(f.frm.get(), Qt::Key_F12);
    QTest::keyClick(f.frm.get(), Qt::Key(key));

    const CalendarLabels &l = f.labels();
    QCOMPARE(int(f.app.state.Shown_Month), newMonth);
    QCOMPARE(int(f.app.state.Shown_Year), newYear);
    QCOMPARE(l.Which_Month_Lbl->text(), title);
    // Navigation must not expand a compact window, nor compact an open one.
    QCOMPARE(f.app.state.Is_Compact, compact);
    if (compact) {
        QVERIFY(gridHidden(l));
        return;
    }
    // The last box is first + days - 1: February 2002 has 28 days from box 4, so boxes 4 to 31.
    QCOMPARE(shownBoxes(l), range(firstBox, firstBox + days - 1));
    QCOMPARE(l.Box_Lbl[firstBox]->text(), " 1");
    // The mark belongs to the 5th of March 2002 only, at box 4 + 4 = 8. In other months no box may
    // carry it.
    const bool todaysMonth = newMonth == 3 && newYear == 2002;
    QCOMPARE(markedBoxes(l), todaysMonth ? QList<int>{8} : QList<int>{});
}

void TestMainFrm::f1WithoutEventShowsNothing()
{
    WindowFixture f;
    QVERIFY(f.load());
    QTest::keyClick(f.frm.get(), Qt::Key_F1);
    // The key is set to today's even though no entry exists. It is written without padding, day
    // first.
    QCOMPARE(f.app.state.Selected_Key, "5/3/2002");
    QVERIFY(f.prompter.messages().empty());
}

void TestMainFrm::f8OpensSettings()
{
    WindowFixture f;
    QVERIFY(f.load());
    // Without a dialog linked the key does nothing.
    QTest::keyClick(f.frm.get(), Qt::Key_F8);
    int opened = 0;
    // The main window reaches the dialog only through this callback, so a counter is enough to see
    // that F8 asked for it.
    f.app.showSettingsDialog = [&opened] { ++opened; };
    QTest::keyClick(f.frm.get(), Qt::Key_F8);
    QCOMPARE(opened, 1);
}

void TestMainFrm::f9SwitchesStyle_data()
{
    QTest::addColumn<QString>("useThemes");
    QTest::addColumn<int>("themeStyle");
    QTest::addColumn<QString>("style");
    QTest::addColumn<Core::MsgResult>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("newStyle");
    QTest::addColumn<int>("newUseThemeStyle");
    QTest::addColumn<QSize>("windowSize");

    // Window sizes in twips: square boxes are style 1, thin ones style 0. With themes on and the
    // theme's style in force, the pack's style decides the size, not the stored one.
    const QSize square(6450, 6810);
    const QSize thin(10050, 3615);
    QTest::newRow("square to thin") << "0" << 0 << "1" << Core::MsgResult::Ok << false << 0 << 1 << thin;
    QTest::newRow("thin to square") << "0" << 0 << "0" << Core::MsgResult::Ok << false << 1 << 1 << square;
    QTest::newRow("theme style, Yes: opposite of the pack's")
        << "1" << 1 << "1" << Core::MsgResult::Yes << true << 0 << 0 << thin;
    QTest::newRow("theme style thin, Yes") << "1" << 0 << "0" << Core::MsgResult::Yes << true << 1 << 0 << square;
    // After No or Cancel the stored style stays 1, yet the window is thin, because the pack's
    // style 0 still rules.
    QTest::newRow("theme style, No") << "1" << 0 << "1" << Core::MsgResult::No << true << 1 << 1 << thin;
    QTest::newRow("theme style, Cancel") << "1" << 0 << "1" << Core::MsgResult::Cancel << true << 1 << 1 << thin;
}

void TestMainFrm::f9SwitchesStyle()
{
    QFETCH(QString, useThemes);
    QFETCH(int, themeStyle);
    QFETCH(QString, style);
    QFETCH(Core::MsgResult, answer);
    QFETCH(bool, asked);
    QFETCH(int, newStyle);
    QFETCH(int, newUseThemeStyle);
    QFETCH(QSize, windowSize);

    WindowFixture f;
    // The pack's style is the first figure of the name passed here. It has to exist before load(),
    // or the start-up would have no theme style to take over.
    if (useThemes == "1")
        QVERIFY(f.useThemePack(QStringLiteral("%1-0-0").arg(themeStyle)));
    f.settings.setValue("Settings", "Style", style);
    QVERIFY(f.load());
    // The start-up took the pack's style.
    QVERIFY(f.prompter.messages().empty());
    QCOMPARE(int(f.app.state.Use_Themes), useThemes.toInt());
    if (useThemes == "1")
        QCOMPARE(int(f.app.state.Theme_Style), themeStyle);
    const int writesBefore = f.settings.writeCount();
    // The answer is laid down before the key press, since the question is asked and answered
    // inside it.
    f.prompter.clear();
    f.prompter.answer(answer);
    QTest::keyClick(f.frm.get(), Qt::Key_F9);

    if (asked) {
        QCOMPARE(f.prompter.messages().size(), size_t(1));
        const auto &question = f.prompter.messages().front();
        QCOMPARE(question.text,
                 "You can't change the box style because Use Theme Style is selected. "
                 "Do you want to turn off Use Theme Style?");
        QCOMPARE(question.title, "Tavrin");
        QCOMPARE(question.icon, Core::MsgIcon::Question);
        QCOMPARE(question.buttons, Core::MsgButtons::YesNoCancel);
    } else {
        QVERIFY(f.prompter.messages().empty());
    }
    QCOMPARE(int(f.app.state.Style), newStyle);
    QCOMPARE(int(f.app.state.Use_Theme_Style), newUseThemeStyle);
    QCOMPARE(Support::twipsGeometry(f.frm.get()).size(), windowSize);
    // Refusing the question must leave the store untouched, so the checks of written values below
    // apply only to the other rows.
    if (answer == Core::MsgResult::No || answer == Core::MsgResult::Cancel) {
        QCOMPARE(f.settings.writeCount(), writesBefore);
        return;
    }
    // The default given to read() is empty, so a style that was never written fails the
    // comparison.
    QCOMPARE(f.settings.read("Settings", "Style", {}), QString::number(newStyle));
    if (asked)
        QCOMPARE(f.settings.read("Settings", "Use Theme Style", {}), "0");
    // The window stands at its position again: bottom right of the work area.
    QCOMPARE(Support::twipsGeometry(f.frm.get()).right() + 1, 15360);
}

void TestMainFrm::compactModeByHand()
{
    WindowFixture f;
    QVERIFY(f.load());
    const CalendarLabels &l = f.labels();

    QTest::mouseDClick(l.Which_Month_Lbl, Qt::LeftButton);
    QVERIFY(f.app.state.Is_Compact);
    // Auto_Compacted tells a window compacted by the timer from one compacted by hand. Only the
    // former opens again on hover, see handCompactIgnoresHoverAndTimer().
    QVERIFY(!f.app.state.Auto_Compacted);
    QVERIFY(gridHidden(l));
    // The window's shape shrinks to the title label.
    QCOMPARE(f.desktop.lastShape(), QRegion(l.Which_Month_Lbl->geometry()));

    // Navigation while compact leaves the grid for the expansion.
    QTest::keyClick(f.frm.get(), Qt::Key_F4);
    QTest::keyClick(f.frm.get(), Qt::Key_F12);
    QVERIFY(!f.app.state.Is_Compact);
    QCOMPARE(shownBoxes(l), range(0, 29));
    QCOMPARE(headers(l).first(), "Mon");
    QVERIFY(l.Prev_Month_Lbl->isVisibleTo(f.frm.get()));
    QVERIFY(l.Next_Month_Lbl->isVisibleTo(f.frm.get()));
    // April is on show after the expansion, so March's mark for today must have gone from box 8.
    QVERIFY(markedBoxes(l).isEmpty());
    // April ends at box 29. The shape takes in that box and leaves out the next, so it was built
    // anew for the month and not kept from March with its 31 days.
    QVERIFY(f.desktop.lastShape().contains(l.Box_Lbl[29]->geometry()));
    QVERIFY(!f.desktop.lastShape().intersects(l.Box_Lbl[30]->geometry()));
}

void TestMainFrm::menusFromLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("menuName");
    // The id the menu returns. In the month menu it is the month itself; in the year menu 1, 4 and
    // 5 move by -2, +1 and +2 years, 3 returns to today's month and 999 expands. 0 means
    // dismissed.
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("newMonth");
    QTest::addColumn<int>("newYear");
    QTest::addColumn<bool>("compactAfter");

    // Starting from June 2002.
    QTest::newRow("month menu on the left arrow") << "prev" << false << "Month_Menu" << 7 << 7 << 2002 << false;
    QTest::newRow("month menu on the right arrow") << "next" << false << "Month_Menu" << 1 << 1 << 2002 << false;
    QTest::newRow("month menu dismissed") << "next" << false << "Month_Menu" << 0 << 6 << 2002 << false;
    QTest::newRow("two years back") << "title" << false << "Year_Menu" << 1 << 6 << 2000 << false;
    QTest::newRow("one year on") << "title" << false << "Year_Menu" << 4 << 6 << 2003 << false;
    QTest::newRow("two years on") << "title" << false << "Year_Menu" << 5 << 6 << 2004 << false;
    QTest::newRow("current month") << "title" << false << "Year_Menu" << 3 << 3 << 2002 << false;
    QTest::newRow("year menu dismissed") << "title" << false << "Year_Menu" << 0 << 6 << 2002 << false;
    QTest::newRow("expand") << "title" << true << "Year_Menu" << 999 << 6 << 2002 << false;
}

void TestMainFrm::menusFromLabels()
{
    QFETCH(QString, label);
    QFETCH(bool, compact);
    QFETCH(QString, menuName);
    QFETCH(int, choice);
    QFETCH(int, newMonth);
    QFETCH(int, newYear);
    QFETCH(bool, compactAfter);

    WindowFixture f;
    QVERIFY(f.load());
    showMonth(f, 6, 2002);
    if (compact)
        emit f.labels().Which_Month_Lbl->doubleClicked();
    QStringList menusRun;
    // Replaces the running of the menu: notes which one was asked for and returns the row's choice
    // at once, so no menu opens and waits for a user.
    f.frm->setMenuRunner([&](QMenu &menu) {
        menusRun.append(menu.objectName());
        return choice;
    });

    const CalendarLabels &l = f.labels();
    QWidget *target = label == "prev" ? l.Prev_Month_Lbl : label == "next" ? l.Next_Month_Lbl : l.Which_Month_Lbl;
    QTest::mousePress(target, Qt::RightButton);
    QTest::mouseRelease(target, Qt::RightButton);

    // Press and release together must open one menu, not one each.
    QCOMPARE(menusRun, QStringList{menuName});
    QCOMPARE(int(f.app.state.Shown_Month), newMonth);
    QCOMPARE(int(f.app.state.Shown_Year), newYear);
    QCOMPARE(f.app.state.Is_Compact, compactAfter);
    const bool todaysMonth = newMonth == 3 && newYear == 2002;
    if (!compactAfter) {
        QCOMPARE(markedBoxes(l), todaysMonth ? QList<int>{8} : QList<int>{});
        QCOMPARE(l.Which_Month_Lbl->text(),
                 todaysMonth ? "5th March - 2002"
                             : QLocale(QStringLiteral("en_GB")).standaloneMonthName(newMonth) + " - "
                         + QString::number(newYear));
    }
}

void TestMainFrm::clockInTitleRuns()
{
    WindowFixture f;
    f.settings.setValue("Settings", "Bar Time", "True");
    QVERIFY(f.load());
    QCOMPARE(f.labels().Which_Month_Lbl->text(), "9:41 - 5th March - 2002");
    // The clock starts on the full minute, so 59 seconds leave the title at 9:41 and one more
    // turns it to 9:42. Each tick() makes the window look at the clock again.
    f.clock.advanceSecs(59);
    f.tick();
    QCOMPARE(f.labels().Which_Month_Lbl->text(), "9:41 - 5th March - 2002");
    f.clock.advanceSecs(1);
    f.tick();
    QCOMPARE(f.labels().Which_Month_Lbl->text(), "9:42 - 5th March - 2002");
}

void TestMainFrm::dayChange_data()
{
    QTest::addColumn<QDateTime>("lastSecond");
    QTest::addColumn<int>("shownMonth");
    QTest::addColumn<int>("shownYear");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stamp");
    // Box of the new day in a Monday-first week: 6 March is 4 + 5 = 9, 1 April is 0 and 1 January
    // 2003 is 2.
    QTest::addColumn<int>("todayBox");

    QTest::newRow("next day, another month shown")
        << QDateTime(QDate(2002, 3, 5), QTime(23, 59, 59)) << 6 << 2004 << false << "6th March - 2002"
        << "6:3:2002" << 9;
    QTest::newRow("new month") << QDateTime(QDate(2002, 3, 31), QTime(23, 59, 59)) << 3 << 2002 << false
                               << "1st April - 2002"
                               << "1:4:2002" << 0;
    QTest::newRow("new year while compact")
        << QDateTime(QDate(2002, 12, 31), QTime(23, 59, 59)) << 11 << 2002 << true << "1st January - 2003"
        << "1:1:2003" << 2;
}

void TestMainFrm::dayChange()
{
    QFETCH(QDateTime, lastSecond);
    QFETCH(int, shownMonth);
    QFETCH(int, shownYear);
    QFETCH(bool, compact);
    QFETCH(QString, title);
    QFETCH(QString, stamp);
    QFETCH(int, todayBox);

    WindowFixture f;
    QVERIFY(f.load());
    const CalendarLabels &l = f.labels();
    // The window first has to reach the last second of the old day. Were the month set before this
    // tick, a row whose date differs from the start-up's would lose it to that change of day.
    f.clock.set(lastSecond);
    f.tick();
    showMonth(f, shownMonth, shownYear);
    if (compact)
        QTest::keyClick(f.frm.get(), Qt::Key_F12);
    // Raised by hand, since there are no events here to raise it, so that its clearing at midnight
    // can be seen.
    f.app.state.Alert_Shown = true;

    // The same day: the month on show stays.
    f.tick();
    QCOMPARE(int(f.app.state.Shown_Month), shownMonth);
    QVERIFY(f.app.state.Alert_Shown);

    // One second leads from 23:59:59 to midnight.
    f.clock.advanceSecs(1);
    f.tick();
    const QDate today = f.clock.today();
    QCOMPARE(int(f.app.state.Shown_Month), today.month());
    QCOMPARE(int(f.app.state.Shown_Year), today.year());
    QCOMPARE(l.Which_Month_Lbl->text(), title);
    QCOMPARE(f.frm->todayStamp(), stamp);
    // The flag goes down with the change of day, which allows the new day an alert of its own.
    QVERIFY(!f.app.state.Alert_Shown);
    QCOMPARE(f.app.state.Is_Compact, compact);
    if (compact) {
        QVERIFY(gridHidden(l));
        // The change of day redraws the month but must keep the shape of a compact window.
        QCOMPARE(f.desktop.lastShape(), QRegion(l.Which_Month_Lbl->geometry()));
        // Expanding brings the grid up for the checks of today's box below, which the compact
        // window would not show.
        QTest::keyClick(f.frm.get(), Qt::Key_F12);
    }
    QCOMPARE(l.Box_Lbl[todayBox]->text(), QStringLiteral(" %1").arg(today.day()));
    QCOMPARE(markedBoxes(l), QList<int>{todayBox});
}

void TestMainFrm::workAreaChange_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QPoint>("topLeft");

    // Started on 1024 x 738 pixels at (8910, 5310) twips.
    QTest::newRow("taller bar below") << QRect(0, 0, 1024, 700) << QPoint(8910, 10500 - 5760);
    // The right edge is still at pixel 60 + 964 = 1024, so x stays 8910. The bottom at 768 pixels
    // is 11520 twips, and the window's top lies 5760 above it, the same distance as at the start,
    // 11070 - 5310.
    QTest::newRow("bar moved to the left edge") << QRect(60, 0, 964, 768) << QPoint(8910, 11520 - 5760);
    // The window is placed again when the height of the work area changes. With the height still
    // 738 it stays, although its right part now lies outside the 800 pixels.
    QTest::newRow("width alone changed") << QRect(0, 0, 800, 738) << QPoint(8910, 5310);
}

void TestMainFrm::workAreaChange()
{
    QFETCH(QRect, workArea);
    QFETCH(QPoint, topLeft);

    WindowFixture f;
    QVERIFY(f.load());
    f.desktop.setWorkArea(workArea);
    f.tick();
    QCOMPARE(Support::twipsGeometry(f.frm.get()).topLeft(), topLeft);
    // The height is taken as seen: the next tick on the same work area
    // leaves a window moved meanwhile where it is.
    f.frm->move(0, 0);
    f.tick();
    QCOMPARE(f.frm->pos(), QPoint(0, 0));
}

void TestMainFrm::compactTimerCycle()
{
    WindowFixture f;
    f.settings.setValue("Settings", "Auto Compact", "1");
    QVERIFY(f.load());
    const CalendarLabels &l = f.labels();

    // Fires the timer by hand instead of waiting the 60 seconds.
    Testing::fire(f.compactTimer());
    QVERIFY(f.app.state.Is_Compact);
    QVERIFY(f.app.state.Auto_Compacted);
    // There is nothing left to compact, so the timer rests until the window opens again.
    QVERIFY(!f.compactTimer()->isActive());
    QVERIFY(gridHidden(l));

    // The pointer over the title opens a window that the timer compacted, and the minute starts
    // anew with it.
    emit l.Which_Month_Lbl->mouseMove(0, 0, 100, 100);
    QVERIFY(!f.app.state.Is_Compact);
    QVERIFY(!f.app.state.Auto_Compacted);
    QVERIFY(f.compactTimer()->isActive());
    QCOMPARE(shownBoxes(l), range(4, 34));
    QCOMPARE(markedBoxes(l), QList<int>{8});

    // The next idle minute compacts it again.
    Testing::fire(f.compactTimer());
    QVERIFY(f.app.state.Is_Compact);
}

void TestMainFrm::compactTimerLeavesCalendarInUse_data()
{
    QTest::addColumn<QString>("inUse");
    QTest::newRow("event editor") << "editor";
    QTest::newRow("settings dialog") << "settings";
    QTest::newRow("balloon tooltip") << "balloon";
}

void TestMainFrm::compactTimerLeavesCalendarInUse()
{
    QFETCH(QString, inUse);

    WindowFixture f;
    f.settings.setValue("Settings", "Auto Compact", "1");
    QVERIFY(f.load());
    QDialog settings;
    // QPointer turns null if the window is deleted on closing, so it never dangles.
    QPointer<QWidget> window;
    if (inUse == "editor") {
        // Box 8 is today's; the double click opens the event editor on it.
        emit f.labels().Box_Lbl[8]->doubleClicked();
        window = MainWindow::windows(f.app).editFrm.data();
    } else if (inUse == "settings") {
        MainWindow::windows(f.app).settingsFrm = &settings;
        settings.show();
        window = &settings;
    } else {
        // The flag alone counts as a balloon in use, so none has to be opened.
        MainWindow::windows(f.app).BalloonVisible = true;
    }

    Testing::fire(f.compactTimer());
    QVERIFY(!f.app.state.Is_Compact);
    // A timer that finds the calendar in use neither compacts it nor runs on. It stays stopped
    // until restartCompactTimer() is called.
    QVERIFY(!f.compactTimer()->isActive());

    // Closing it starts a new minute.
    if (window)
        window->close();
    MainWindow::windows(f.app).BalloonVisible = false;
    f.frm->restartCompactTimer();
    QVERIFY(f.compactTimer()->isActive());
}

void TestMainFrm::handCompactIgnoresHoverAndTimer()
{
    WindowFixture f;
    f.settings.setValue("Settings", "Auto Compact", "1");
    QVERIFY(f.load());
    QTest::keyClick(f.frm.get(), Qt::Key_F12);
    QVERIFY(f.app.state.Is_Compact);

    // The same signal opens the window in compactTimerCycle(). Here it must not, because the user
    // compacted it.
    emit f.labels().Which_Month_Lbl->mouseMove(0, 0, 100, 100);
    QVERIFY(f.app.state.Is_Compact);
    // The minute begun before the key ends: the window stays compact.
    Testing::fire(f.compactTimer());
    QVERIFY(f.app.state.Is_Compact);
    QVERIFY(!f.app.state.Auto_Compacted);
}

void TestMainFrm::compactTimerRestarts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("autoCompact");
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("running");

    // These are the names the test below turns into a key press or a pointer move. A name without
    // a branch of its own would end in the last one, the title.
    for (const char *source : {"box", "caption", "header", "left arrow", "right arrow", "title", "key"})
        QTest::newRow(source) << source << "1" << false << true;
    QTest::newRow("auto compact off") << "box"
                                      << "0" << false << false;
    // With the window compact there is nothing to count down to, so neither key nor pointer starts
    // the timer even though auto compact is on.
    QTest::newRow("key while compact") << "key"
                                       << "1" << true << false;
    QTest::newRow("box while compact") << "box"
                                       << "1" << true << false;
}

void TestMainFrm::compactTimerRestarts()
{
    QFETCH(QString, source);
    QFETCH(QString, autoCompact);
    QFETCH(bool, compact);
    QFETCH(bool, running);

    WindowFixture f;
    f.settings.setValue("Settings", "Auto Compact", autoCompact);
    QVERIFY(f.load());
    const CalendarLabels &l = f.labels();
    // A double click counts as compacting by hand, so the pointer moves below leave the window
    // compact.
    if (compact)
        emit f.labels().Which_Month_Lbl->doubleClicked();
    // load() has already started the timer where auto compact is on. Stopped here, it can be
    // running at the end only because the action restarted it.
    f.compactTimer()->stop();

    if (source == "key")
        QTest::keyClick(f.frm.get(), Qt::Key_A);
    else if (source == "box")
        emit l.Box_Lbl[10]->mouseMove(0, 0, 10, 10);
    else if (source == "caption")
        emit l.Box_Caption_Lbl[10]->mouseMove(0, 0, 10, 10);
    else if (source == "header")
        emit l.Day_Lbl[3]->mouseMove(0, 0, 10, 10);
    else if (source == "left arrow")
        emit l.Prev_Month_Lbl->mouseMove(0, 0, 10, 10);
    else if (source == "right arrow")
        emit l.Next_Month_Lbl->mouseMove(0, 0, 10, 10);
    else
        emit l.Which_Month_Lbl->mouseMove(0, 0, 10, 10);

    QCOMPARE(f.compactTimer()->isActive(), running);
    QCOMPARE(f.app.state.Is_Compact, compact);
}

QTEST_MAIN(TestMainFrm)
#include "tst_main_frm.moc"
