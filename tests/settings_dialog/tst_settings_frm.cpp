// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"
#include "dialog_tab_fixture.h"

#include "exchange/config_file.h"
#include "main_window/colours.h"
#include "settings_dialog/click_label.h"
#include "settings_dialog/colours_tab.h"
#include "settings_dialog/events_tab.h"
#include "settings_dialog/general_tab.h"
#include "settings_dialog/settings_frm.h"
#include "settings_dialog/style_position_tab.h"
#include "settings_dialog/tab_strip.h"
#include "settings_dialog/tooltips_tab.h"
#include "settings_dialog/wallpaper_tab.h"
#include "support/system_colours.h"
#include "support/qt_services.h"
#include "support/twips.h"
#include "support_lib/accessible_walk.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace Tavrin;
using Tavrin::SettingsDialog::ColoursTab;
using Tavrin::SettingsDialog::Settings_Frm;
using Tavrin::Testing::DialogFixture;

namespace {

// Box 8 holds today (5 March 2002) and box 9 the 6th.
constexpr int todayBox = 8;
// Box 9 has no today mark, so it takes the ordinary day colours. The event dated 6/3/2002 that
// themeRedraws writes shows up in its caption.
constexpr int otherBox = 9;

// Gives the zero-based index of the one settings frame that shows, -1 when none does and -2 when
// several do. A test comparing the result with an index therefore also proves that the other
// frames are hidden. isVisibleTo asks about the frame relative to the dialog, so the answer holds
// even before the window itself is on the screen.
int visibleFrame(const Settings_Frm &dialog)
{
    int shown = -1;
    for (int i = 0; i < Settings_Frm::tabCount; ++i) {
        if (dialog.Settings_Fra[i]->isVisibleTo(&dialog)) {
            // The first visible frame is remembered in shown. A second one finds shown already
            // set, which is the case of two pages lying on top of each other.
            if (shown != -1)
                return -2; // more than one
            shown = i;
        }
    }
    return shown;
}

// The four ways a user can leave the dialog, each carried out by closeBy. The data tables name
// them as rows, so that one test body covers several.
enum class Closing { Ok, Cancel, TitleBar, Escape };
// One value for each row of themeRedraws. It chooses the stored settings, the control that is
// changed and the results that are checked, so a new value needs a place in each of those steps.
enum class ThemeCase { ThinBoxes, TopRight, Manual, PackPosition, NoPack, ThemesOff };

// Leaves the dialog through the real button, key or window close, not by calling its handlers. The
// dialog may be deleted once events run again, so a caller that looks at it afterwards should hold
// it in a QPointer.
void closeBy(Settings_Frm *dialog, Closing how)
{
    switch (how) {
    case Closing::Ok: QTest::mouseClick(dialog->Ok_Btn, Qt::LeftButton); break;
    case Closing::Cancel: QTest::mouseClick(dialog->Cancel_Btn, Qt::LeftButton); break;
    case Closing::TitleBar: dialog->close(); break;
    case Closing::Escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
    }
}

// A swatch's colour as a palette click would give it.
void pickColour(ColoursTab &tab, int target, qint32 colour)
{
    // The click on the swatch's label comes first, as it makes that swatch the target. ShowColors
    // then sets the colour, and Pal_Click takes it over for the target. In another order the
    // colour would go to whichever target was chosen before. The calendar's state does not change
    // until Apply or OK.
    emit tab.targetLabel(target)->clicked();
    tab.ShowColors(colour);
    tab.Pal_Click();
}

} // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template, which has
// to be done at global scope. They let addColumn and QFETCH carry the enums as table values.
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(ThemeCase)

class TestSettingsFrm : public QObject {
    Q_OBJECT

private slots:
    // Positions are compared in twips, 15 to a pixel at 96 dpi. A frame at 225, 765 of 5145 x 3840
    // twips is thus at 15, 51 with 343 x 256 pixels. All eight frames share one rectangle, since
    // they are pages that replace each other.
    void frameLayout()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("Settings_Frm"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tavrin Settings"));
        QVERIFY(!dialog->isModal());
        // The doubled ampersand is how Qt writes a plain one in a caption; a single one would mark
        // a shortcut letter. tabText returns the caption with both, so both are expected here.
        const QStringList captions{"Events",   "Colours",   "Settings",       "Style && Position",
                                   "Tooltips", "Wallpaper", "Import\\Export", "About"};
        QCOMPARE(dialog->TabStrip1->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(dialog->TabStrip1->tabText(i), captions[i]);
            QCOMPARE(dialog->Settings_Fra[i]->objectName(), QStringLiteral("Settings_Fra(%1)").arg(i));
            QCOMPARE(Support::twipsGeometry(dialog->Settings_Fra[i]), QRect(225, 765, 5145, 3840));
        }
        // The buttons are 1140 wide with 75 between them: 1755 + 1140 + 75 = 2970, and again 2970
        // + 1140 + 75 = 4185. The window size checked below comes to 5640 x 5190 twips, or 376 x
        // 346 pixels at 96 dpi.
        QCOMPARE(Support::twipsGeometry(dialog->TabStrip1), QRect(45, 45, 5505, 5100));
        QCOMPARE(Support::twipsGeometry(dialog->Ok_Btn), QRect(1755, 4680, 1140, 330));
        QCOMPARE(Support::twipsGeometry(dialog->Cancel_Btn), QRect(2970, 4680, 1140, 330));
        QCOMPARE(Support::twipsGeometry(dialog->Apply_Btn), QRect(4185, 4680, 1140, 330));
        QCOMPARE(dialog->Ok_Btn->text(), QStringLiteral("OK"));
        QCOMPARE(dialog->Cancel_Btn->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog->Apply_Btn->text(), QStringLiteral("Apply"));
        // Outer 5730 x (45 + 5100 + 420), less the border and the caption.
        QCOMPARE(dialog->size(), QSize(Support::twipsToPixelsX(5730 - 90), Support::twipsToPixelsY(5565 - 90 - 285)));
    }

    // Checks the two-row strip on its own terms: where the tabs lie, how a choice moves the rows,
    // and which keys change the page. Which_Tab counts from 1, while visibleFrame and the strip's
    // indices count from 0, so tab 7 is frame 6.
    void tabStrip()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        // The tabs get their final places once the window is shown, so the geometry is read after
        // this wait.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        SettingsDialog::TabStrip &strip = *dialog->TabStrip1;
        const QRect page = strip.pageRect();
        // Two rows; the selected tab's row lies next to the page, and every
        // caption fits its tab.
        for (int i = 0; i < strip.count(); ++i) {
            QVERIFY2(strip.tab(i)->width() >= strip.tab(i)->sizeHint().width(), qPrintable(strip.tabText(i)));
            // The integer division by 4 gives the row: tabs 0 to 3 are in row 0, tabs 4 to 7 in
            // row 1. With nothing stored the dialog opens on index 3, so row 0 has to touch the
            // page and row 1 must not. The 1 is added because QRect::bottom() is the last row of
            // pixels inside the rectangle.
            QCOMPARE(strip.tab(i)->geometry().bottom() + 1 == page.top(), i / 4 == 3 / 4);
        }
        QCOMPARE(strip.tab(3)->accessibleName(), QStringLiteral("Style & Position"));
        // pageRect is in the strip's own coordinates, so the strip's y is added before it is
        // compared with the frame's place in the dialog.
        QVERIFY(Support::twipsGeometry(dialog->Settings_Fra[0]).top()
                >= Support::pixelsToTwipsY(strip.y() + page.top()));
        // Tab 6 is in the row away from the page. Choosing it has to bring its whole row down to
        // the page, which the bottom edge checked below shows.
        QTest::mouseClick(strip.tab(6), Qt::LeftButton);
        QCOMPARE(int(dialog->Which_Tab()), 7);
        QCOMPARE(visibleFrame(*dialog), 6);
        QCOMPARE(strip.tab(6)->geometry().bottom() + 1, page.top());
        // From the keyboard: arrows on the strip, Ctrl+Tab anywhere.
        strip.setFocus();
        // From index 6 the right arrow goes to index 7, which is tab 8, and Home goes back to tab
        // 1.
        QTest::keyClick(&strip, Qt::Key_Right);
        QCOMPARE(int(dialog->Which_Tab()), 8);
        QTest::keyClick(&strip, Qt::Key_Home);
        QCOMPARE(int(dialog->Which_Tab()), 1);
        // With the focus on OK, the strip does not get the key itself, so a change of page shows
        // that the dialog handles Ctrl+Tab for its children too.
        dialog->Ok_Btn->setFocus();
        QTest::keyClick(dialog->Ok_Btn, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(int(dialog->Which_Tab()), 2);
        QCOMPARE(visibleFrame(*dialog), 1);
        QTest::keyClick(dialog->Ok_Btn, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(int(dialog->Which_Tab()), 1);
    }

    // Return must act as OK wherever the focus is. The tab column holds the stored, one-based
    // number. The focusPath column names the widgets that get the focus in turn, and the last of
    // them receives the key. Qt Test calls returnIsOk once for each row here, matching the two by
    // the _data ending.
    void returnIsOk_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("focusPath");
        QTest::newRow("Colours, a Top Menu option after Restore Defaults")
            << 2 << QStringList{"Default_Cols_Btn", "Col_Other_Opt"};
        QTest::newRow("Colours, on Restore Defaults") << 2 << QStringList{"Default_Cols_Btn"};
        QTest::newRow("Settings, a check box") << 3 << QStringList{"Alert_Chk"};
        QTest::newRow("Style & Position, a check box") << 4 << QStringList{"Theme_Style_Chk"};
        QTest::newRow("Tooltips, an option") << 5 << QStringList{"Tips_Opt(1)"};
        QTest::newRow("Wallpaper, a check box") << 6 << QStringList{"Theme_Use_Chk"};
        QTest::newRow("the tab strip") << 1 << QStringList{"TabStrip1"};
    }
    void returnIsOk()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, focusPath);
        DialogFixture f;
        // The tab is stored before the calendar loads, so the dialog opens on the page that holds
        // the control. A widget on a hidden page could not take the focus.
        f.set(QStringLiteral("Settings Tab"), QString::number(tab));
        QVERIFY(f.loadCalendar());
        // The guarded pointer turns null when the dialog is deleted, which Return is expected to
        // bring about. The last check accepts either a deleted or a hidden dialog.
        QPointer<Settings_Frm> dialog = f.open();
        // hasFocus() is true only in the active window, so waiting for mere exposure would not be
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // A colour picked and not applied yet: Restore Defaults would lose it.
        constexpr qint32 picked = 0x123456;
        pickColour(*dialog->coloursTab, ColoursTab::Normal, picked);
        QWidget *focus = nullptr;
        // In the row with two names the focus passes over the Restore Defaults button and ends on
        // the option. A button that had the focus a moment ago must not be the one that Return
        // presses.
        for (const QString &name : std::as_const(focusPath)) {
            focus = dialog->findChild<QWidget *>(name);
            QVERIFY2(focus, qPrintable(name));
            focus->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(focus->hasFocus());
        }
        QTest::keyClick(focus, Qt::Key_Return);
        // The picked colour reaching the state and the store proves that OK ran and that Restore
        // Defaults did not. The number is stored in decimal: 0x123456 is written as 1193046.
        QCOMPARE(f.app.state.Normal_Colour, picked);
        QVERIFY(f.settings.writes.contains(QStringLiteral("Colours/Normal=%1").arg(picked)));
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }

    // The Events list takes Return itself: its line's removal, not OK.
    void returnOnTheEventsListIsTheList()
    {
        // The counterpart of returnIsOk: here the key must stay with the list, raise its question
        // and leave the dialog open.
        DialogFixture f;
        f.writeEvents({QStringLiteral("12/3/2002=Dentist")});
        f.set(QStringLiteral("Settings Tab"), QStringLiteral("1"));
        QVERIFY(f.loadCalendar());
        QPointer<Settings_Frm> dialog = f.open();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The overview is chosen before the model is read, and the row count is checked, since
        // index(0, 0) of an empty model would be invalid and there would be no line to act on.
        dialog->eventsTab->Overview_Opt->setChecked(true);
        QListView *list = dialog->eventsTab->Events_Lst;
        QVERIFY(list->model()->rowCount() > 0);
        list->setCurrentIndex(list->model()->index(0, 0));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        // Messages raised while loading or opening are dropped, so the single one counted below
        // comes from the key press.
        f.prompter.clear();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.prompter.messages().size(), std::size_t(1));
        // Events that are waiting get their turn first, so that a close started by the key would
        // show in the checks that follow.
        QCoreApplication::processEvents();
        QVERIFY(dialog && dialog->isVisible());
        // Closing the dialog stores its tab, so the absence of this write is a second sign that
        // Return did not act as OK.
        QVERIFY(!f.settings.writes.contains(QStringLiteral("Settings/Settings Tab=1")));
    }

    // The key and modifier columns are plain ints, because the table stores them as such; the test
    // turns them back into Qt's types. The from and to columns are one-based tabs.
    void tabKeysAnywhere_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << 2 << 3;
        // The pages form a ring: going forwards from 8 gives 1, and going backwards from 1 gives
        // 8.
        QTest::newRow("Ctrl+Tab from the last") << int(Qt::Key_Tab) << ctrl << 8 << 1;
        // X sends Shift+Tab as Backtab; other platforms as Tab with Shift.
        QTest::newRow("Ctrl+Shift+Tab as Backtab") << int(Qt::Key_Backtab) << ctrlShift << 3 << 2;
        QTest::newRow("Ctrl+Shift+Tab as Tab") << int(Qt::Key_Tab) << ctrlShift << 3 << 2;
        QTest::newRow("Ctrl+Shift+Tab from the first") << int(Qt::Key_Backtab) << ctrlShift << 1 << 8;
        QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << ctrl << 4 << 5;
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << 4 << 3;
    }
    void tabKeysAnywhere()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, from);
        QFETCH(int, to);
        DialogFixture f;
        f.set(QStringLiteral("Settings Tab"), QString::number(from));
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Each key is tried from an ordinary button and from the strip itself, since the strip has
        // key handling of its own and must not move twice or swallow the key.
        for (QWidget *focus : {static_cast<QWidget *>(dialog->Cancel_Btn), static_cast<QWidget *>(dialog->TabStrip1)}) {
            // The first round has left the dialog on the target page, so the starting page is set
            // again. It is set before the focus, so that a page change cannot disturb the focus
            // being tested.
            dialog->TabStrip1->setCurrentIndex(from - 1);
            focus->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(focus->hasFocus());
            QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(int(dialog->Which_Tab()), to);
            // The focus stays where it was.
            QVERIFY(focus->hasFocus());
        }
    }

    // Every row stores a setting that decides which option of a group is checked. Three rows
    // choose an option other than the first, as tabbing to the first one would otherwise look
    // right by chance.
    void tabIntoAnOptionGroupFocusesTheChosenOne_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Colours, the second chosen") << 2 << QStringList{"Menu Colour Source=1"} << "Col_Other_Opt";
        QTest::newRow("Style & Position, the second chosen")
            << 4 << QStringList{"Use Theme Style=0", "Style=0"} << "Style2_Opt";
        QTest::newRow("Tooltips, the third chosen") << 5 << QStringList{"Tooltips=2"} << "Tips_Opt(2)";
        QTest::newRow("Tooltips, the first chosen") << 5 << QStringList{"Tooltips=0"} << "Tips_Opt(0)";
    }
    void tabIntoAnOptionGroupFocusesTheChosenOne()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, settings);
        QFETCH(QString, chosen);
        DialogFixture f;
        f.set(QStringLiteral("Settings Tab"), QString::number(tab));
        // Each entry is cut at its first equals sign: Menu Colour Source=1 gives the key Menu
        // Colour Source and the value 1.
        for (const QString &setting : std::as_const(settings))
            f.set(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Into the group forwards from the strip, backwards from OK.
        for (const auto &[start, key] : {std::pair{static_cast<QWidget *>(dialog->TabStrip1), Qt::Key_Tab},
                                         std::pair{static_cast<QWidget *>(dialog->Ok_Btn), Qt::Key_Backtab}}) {
            // Starting from both ends matters because a group entered backwards would, without
            // care, give the focus to its last option instead of the checked one.
            start->setFocus();
            QTRY_VERIFY(start->hasFocus());
            // Tabs until some radio button has the focus. The limit of 20 steps ends the loop if
            // the group cannot be reached, and the name check below then fails with the widget
            // that was found.
            for (int i = 0; i < 20 && !qobject_cast<QRadioButton *>(QApplication::focusWidget()); ++i)
                QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), chosen);
            // The cast needs no check of its own: QCOMPARE leaves the test unless the focused
            // widget has the name of the expected option.
            QVERIFY(static_cast<QRadioButton *>(QApplication::focusWidget())->isChecked());
        }
    }

    // Each row is a list of environment variables for the child process. The empty list runs it
    // with the environment as it is, apart from the two variables that captionsShowWhole sets for
    // every row.
    void captionsShowWhole_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::newRow("the default fonts") << QStringList();
        QTest::newRow("QT_SCALE_FACTOR=2") << QStringList{QStringLiteral("QT_SCALE_FACTOR=2")};
        // Fonts at 144 dpi on controls laid out at 144 dpi, and the same
        // screen taken as 96 dpi scaled by 1.5.
        QTest::newRow("144 dpi") << QStringList{QStringLiteral("QT_FONT_DPI=144"),
                                                QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0")};
        QTest::newRow("144 dpi, scaled") << QStringList{QStringLiteral("QT_FONT_DPI=144")};
    }
    // A scale holds for a whole process: each row runs captionsOfEveryTab in
    // a process of its own.
    void captionsShowWhole()
    {
        QFETCH(QStringList, settings);
        // The child runs this same test program with one function name as its argument, so only
        // captionsOfEveryTab is run there. The offscreen platform lets it work without a display,
        // and TAVRIN_CAPTIONS_CHILD keeps it from skipping itself.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TAVRIN_CAPTIONS_CHILD"), QStringLiteral("1"));
        // The row's settings go in last, so they win over variables of the same name from the
        // surrounding environment.
        for (const QString &setting : std::as_const(settings))
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        child.setProcessEnvironment(env);
        // Errors and normal output are merged into one text, which becomes the failure message, so
        // the child's own report is seen in the parent's log.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("captionsOfEveryTab")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        // A Qt Test program returns the number of failed tests, so 0 means that none failed. This
        // also holds when the test was skipped, which is why the PASS line is looked for as well.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("PASS   : TestSettingsFrm::captionsOfEveryTab()")), qPrintable(output));
    }
    void captionsOfEveryTab()
    {
        // In a normal run of the whole program this test has no scale of its own to check and
        // skips itself. If the variable's name is changed here, it has to change in
        // captionsShowWhole too.
        if (!qEnvironmentVariableIsSet("TAVRIN_CAPTIONS_CHILD"))
            QSKIP("run by captionsShowWhole, once for each scale");
        // The substitutions are in place before the dialog is built, so its captions are measured
        // in the fonts they will be drawn with.
        Support::installFontSubstitutions();
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        // Findings are gathered over all pages and reported together, each with its tab's caption
        // in front, so that one run lists everything that is cut.
        QStringList cut;
        for (int i = 0; i < Settings_Frm::tabCount; ++i) {
            dialog->TabStrip1->setCurrentIndex(i);
            for (const QString &control : Testing::DialogTabFixture::cutCaptions(dialog->Settings_Fra[i]))
                cut << dialog->TabStrip1->tabText(i) + QStringLiteral(": ") + control;
        }
        // The numbers under the colour gradient.
        const SettingsDialog::ColoursTab &colours = *dialog->coloursTab;
        // The label's height has to hold the gradient, the scale and the numbers, one below the
        // other. The numbers start one pixel under the scale's top. With a strip of 60 and numbers
        // 15 high, a scale top of 44 passes, as 45 + 15 = 60 just fits, while 45 would need 61 and
        // be reported. The third to be kept for the gradient would be 20 there.
        const int strip = colours.lbColor->contentsRect().height();
        const int numbers = QFontMetrics(SettingsDialog::ColoursTab::gradientNumbersFont()).height();
        const int numbersTop = SettingsDialog::ColoursTab::gradientScaleTop(strip, numbers) + 1;
        // And the gradient above the scale keeps a third of the strip.
        if (numbersTop - 1 < strip / 3)
            cut << QStringLiteral("Colours: the gradient keeps %1 of %2").arg(numbersTop - 1).arg(strip);
        if (numbersTop + numbers > strip)
            cut << QStringLiteral("Colours: the gradient's numbers need %1 of %2").arg(numbersTop + numbers).arg(strip);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // A null string stands for a setting that was not stored, which gives tab 4. The other rows
    // store their text. Numbers outside 1 to 8 lead to tab 1, not to the nearest tab: 9 opens tab
    // 1, not tab 8.
    void opensOnStoredTab_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tab");
        QTest::newRow("first opening") << QString() << 4;
        QTest::newRow("tab 2") << "2" << 2;
        QTest::newRow("tab 8") << "8" << 8;
        QTest::newRow("0 is no tab") << "0" << 1;
        QTest::newRow("9 is no tab") << "9" << 1;
        QTest::newRow("negative") << "-3" << 1;
    }
    void opensOnStoredTab()
    {
        QFETCH(QString, stored);
        QFETCH(int, tab);
        DialogFixture f;
        // The test is for null, not for empty, so a row could also store an empty text and still
        // be told apart from the first opening.
        if (!stored.isNull())
            f.set(QStringLiteral("Settings Tab"), stored);
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QCOMPARE(int(dialog->Which_Tab()), tab);
        QCOMPARE(visibleFrame(*dialog), tab - 1);
        // Opening only reads. Correcting a stored 0 or 9 must not write the corrected number back.
        QVERIFY(f.settings.writes.isEmpty());
    }

    void reopensOnLastTab_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("OK") << Closing::Ok;
        QTest::newRow("Cancel") << Closing::Cancel;
        QTest::newRow("title bar") << Closing::TitleBar;
        QTest::newRow("Escape") << Closing::Escape;
    }
    // Whichever way the dialog is closed, the page last shown is stored and the next opening
    // starts on it. Cancel and Escape drop the other edits, but not this.
    void reopensOnLastTab()
    {
        QFETCH(Closing, closing);
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Index 5 is the sixth page, so 6 is the number expected in the store and the state, and
        // frame 5 is the one expected to show.
        dialog->TabStrip1->setCurrentIndex(5);
        QCOMPARE(visibleFrame(*dialog), 5);
        QPointer<Settings_Frm> first = dialog;
        closeBy(dialog, closing);
        // The dialog deletes itself after closing, and that needs the event loop, so the check is
        // repeated until the pointer is null. The second open then has to build a new dialog from
        // the stored tab.
        QTRY_VERIFY(!first);
        QVERIFY(f.settings.writes.contains(QStringLiteral("Settings/Settings Tab=6")));
        QCOMPARE(f.app.state.Settings_Tab, 6);
        dialog = f.open();
        QCOMPARE(int(dialog->Which_Tab()), 6);
        QCOMPARE(visibleFrame(*dialog), 5);
    }

    void secondF8BringsTheOpenDialogForward()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        // The calendar answers the release of F8, not its press, so only a release is sent.
        QTest::keyRelease(f.frm.get(), Qt::Key_F8);
        auto *dialog = qobject_cast<Settings_Frm *>(MainWindow::windows(f.app).settingsFrm.data());
        QVERIFY(dialog && dialog->isVisible());
        // An edit made meanwhile survives: the open dialog is not loaded again.
        dialog->generalTab->Alert_Chk->setChecked(false);
        dialog->TabStrip1->setCurrentIndex(1);
        QTest::keyRelease(f.frm.get(), Qt::Key_F8);
        // The same address means that the open dialog was reused. The check box and the chosen
        // page, both changed after the first F8, would be back at their stored values if it had
        // been filled again.
        QCOMPARE(MainWindow::windows(f.app).settingsFrm.data(), dialog);
        QVERIFY(!dialog->generalTab->Alert_Chk->isChecked());
        QCOMPARE(int(dialog->Which_Tab()), 2);
    }

    // Some keys are stored on every Apply, even when nothing was edited. Alignment is one of them
    // while the user's own position counts, and is left out when the position comes from the theme
    // pack.
    void applyWithoutChangesStoresItsKeys_data()
    {
        QTest::addColumn<bool>("themePosition");
        QTest::addColumn<QStringList>("keys");
        const QStringList common{"Use Other Display Mode", "Other Display Mode", "Style"};
        const QStringList bar{"Bar Time", "Bar Time Format", "Bar Date Format"};
        QTest::newRow("own position") << false << (common + QStringList{"Alignment"} + bar);
        QTest::newRow("position from the pack") << true << (common + bar);
    }
    void applyWithoutChangesStoresItsKeys()
    {
        QFETCH(bool, themePosition);
        QFETCH(QStringList, keys);
        DialogFixture f;
        if (themePosition)
            f.useThemePack(QStringLiteral("1-4-0"));
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        // The list is empty before the click, so what is compared afterwards was written by Apply
        // alone.
        QVERIFY(f.settings.writes.isEmpty());
        QTest::mouseClick(dialog->Apply_Btn, Qt::LeftButton);
        // The lists are joined into one text because the order counts as well, and because a
        // failure then prints both in full.
        QCOMPARE(f.settings.keysWritten().join(QLatin1Char(',')), keys.join(QLatin1Char(',')));
        // The logon-start entry is written on every Apply: cleared here.
        QCOMPARE(f.logonStart.requests().size(), 1);
        QCOMPARE(f.logonStart.requests().front().first, Support::HeadlessLogonStartService::Request::Clear);
        QVERIFY(dialog->isVisible());
    }

    // Both rows must leave the same trace: one write with the tab number and nothing else.
    void cancelStoresOnlyTheTab_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("Cancel") << Closing::Cancel;
        QTest::newRow("title bar") << Closing::TitleBar;
    }
    void cancelStoresOnlyTheTab()
    {
        QFETCH(Closing, closing);
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        // This is a copy of the state, not a reference, so it keeps the values from before the
        // dialog and can show an edit that slipped through.
        const Core::AppState before = f.app.state;
        Settings_Frm *dialog = f.open();
        // The edits cover the General and Colours pages, including the logon start, which lies
        // outside the settings store and is therefore checked through its own service.
        dialog->generalTab->Alert_Chk->setChecked(false);
        dialog->generalTab->Auto_Compact_Chk->setChecked(true);
        dialog->generalTab->Startup_Chk->setChecked(true);
        dialog->generalTab->Bar_Time_Chk->setChecked(true);
        dialog->generalTab->Bar_Date_Cbo->setCurrentIndex(0);
        dialog->coloursTab->Col_Sys_Opt->setChecked(true);
        pickColour(*dialog->coloursTab, ColoursTab::Normal, 255);
        closeBy(dialog, closing);
        // The whole list is compared, so any further write fails the test. The number is 4 because
        // that is the page of a first opening and no other was chosen.
        QCOMPARE(f.settings.writes, QStringList{QStringLiteral("Settings/Settings Tab=4")});
        QVERIFY(f.logonStart.requests().isEmpty());
        QCOMPARE(f.app.state.Show_Alerts, before.Show_Alerts);
        QCOMPARE(f.app.state.Normal_Colour, before.Normal_Colour);
        QCOMPARE(f.app.state.Menu_Colour_Source, before.Menu_Colour_Source);
        QCOMPARE(f.app.state.Bar_Date_Format, before.Bar_Date_Format);
    }

    // One row for each swatch. The key is the single one expected in the Colours section, so a
    // changed colour must not cause the unchanged ones to be written.
    void colourRedraws_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("normal") << int(ColoursTab::Normal) << QStringList{"Normal"};
        QTest::newRow("today") << int(ColoursTab::Today) << QStringList{"Today"};
        QTest::newRow("numbers") << int(ColoursTab::Num) << QStringList{"Num"};
        QTest::newRow("texts") << int(ColoursTab::Text) << QStringList{"Text"};
        QTest::newRow("background") << int(ColoursTab::Back) << QStringList{"Back"};
        QTest::newRow("foreground") << int(ColoursTab::Fore) << QStringList{"Fore"};
    }
    void colourRedraws()
    {
        QFETCH(int, target);
        QFETCH(QStringList, keys);
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        // The labels belong to the calendar window and outlive the dialog's work, so their colours
        // after Apply show whether the calendar was redrawn, not just whether the state changed.
        const MainWindow::CalendarLabels &labels = f.frm->labels();
        Settings_Frm *dialog = f.open();
        constexpr qint32 picked = 0x123456;
        pickColour(*dialog->coloursTab, target, picked);
        QTest::mouseClick(dialog->Apply_Btn, Qt::LeftButton);
        QCOMPARE(f.settings.keysWritten(QStringLiteral("Colours")), keys);
        // The value is stored in decimal, so 0x123456 is expected as 1193046.
        QCOMPARE(f.settings.writes.front().section(QLatin1Char('='), 1), QString::number(picked));
        // A widget without a colour of its own yields -1, which cannot equal the picked colour, so
        // a redraw that was left out fails the comparison.
        const auto back = [](QWidget *w) { return Support::backColour(w).value_or(-1); };
        const auto fore = [](QWidget *w) { return Support::foreColour(w).value_or(-1); };
        switch (target) {
        case ColoursTab::Normal:
            QCOMPARE(back(labels.Box_Lbl[otherBox]), picked);
            // Today keeps its mark.
            QCOMPARE(back(labels.Box_Lbl[todayBox]), f.app.state.Today_Colour);
            break;
        case ColoursTab::Today:
            QCOMPARE(back(labels.Box_Lbl[todayBox]), picked);
            QCOMPARE(back(labels.Box_Lbl[otherBox]), f.app.state.Normal_Colour);
            break;
        case ColoursTab::Num: QCOMPARE(fore(labels.Box_Lbl[otherBox]), picked); break;
        case ColoursTab::Text: QCOMPARE(fore(labels.Box_Caption_Lbl[otherBox]), picked); break;
        case ColoursTab::Back: QCOMPARE(back(f.frm.get()), picked); break;
        case ColoursTab::Fore: QCOMPARE(fore(labels.Which_Month_Lbl), picked); break;
        }
    }

    // Each row starts from the opposite source, so choosing the other one is a real change. Going
    // to the system colours stores only the source; going to the dialog's own colours stores the
    // background and foreground with it.
    void colourSourceRedraws_data()
    {
        QTest::addColumn<int>("storedSource");
        QTest::addColumn<bool>("chooseOthers");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("system colours") << 1 << false << QStringList{"Menu Colour Source"};
        QTest::newRow("others") << 0 << true << QStringList{"Menu Colour Source", "Back", "Fore"};
    }
    void colourSourceRedraws()
    {
        QFETCH(int, storedSource);
        QFETCH(bool, chooseOthers);
        QFETCH(QStringList, keys);
        DialogFixture f;
        f.set(QStringLiteral("Menu Colour Source"), QString::number(storedSource));
        QVERIFY(f.loadCalendar());
        // The icon colours are set after loading, so that loading cannot replace them. The green
        // text colour is what the month label must show once the system source, 0, is in force.
        f.app.state.Icon_Back_Colour = -1;
        f.app.state.Icon_Text_Colour = 0x00FF00;
        Settings_Frm *dialog = f.open();
        (chooseOthers ? dialog->coloursTab->Col_Other_Opt : dialog->coloursTab->Col_Sys_Opt)->setChecked(true);
        QTest::mouseClick(dialog->Apply_Btn, Qt::LeftButton);
        QCOMPARE(f.settings.keysWritten(QStringLiteral("Colours")), keys);
        // The source is kept as 1 for the dialog's own colours and 0 for the system's. The label
        // below then follows either Fore_Colour or the icon text colour set above.
        QCOMPARE(f.app.state.Menu_Colour_Source, chooseOthers ? 1 : 0);
        QCOMPARE(Support::foreColour(f.frm->labels().Which_Month_Lbl).value_or(-1),
                 chooseOthers ? f.app.state.Fore_Colour : 0x00FF00);
    }

    void generalRedraws_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::newRow("compact when not in use") << true;
        QTest::newRow("never compact") << false;
    }
    void generalRedraws()
    {
        QFETCH(bool, compact);
        DialogFixture f;
        // The stored value is the opposite of the one the row will choose, so the check box has to
        // change. The timer runs only while compacting is on, which the next check confirms for
        // the starting state.
        f.set(QStringLiteral("Auto Compact"), compact ? QStringLiteral("0") : QStringLiteral("1"));
        QVERIFY(f.loadCalendar());
        QCOMPARE(f.compactTimer()->isActive(), !compact);
        Settings_Frm *dialog = f.open();
        dialog->generalTab->Auto_Compact_Chk->setChecked(compact);
        dialog->generalTab->Alert_Chk->setChecked(false);
        dialog->generalTab->Allow_Dragging_Chk->setChecked(false);
        // Saving is called directly first, to see its own writes without those that Apply adds.
        // The three changed boxes are written in this order, and the boxes left alone do not
        // appear.
        dialog->Save_General_Settings();
        QCOMPARE(f.settings.writes,
                 (QStringList{"Settings/Show Alerts=0", "Settings/Allow Dragging=0",
                              QStringLiteral("Settings/Auto Compact=%1").arg(compact ? 1 : 0)}));
        // Apply has the calendar take it.
        QTest::mouseClick(dialog->Apply_Btn, Qt::LeftButton);
        QCOMPARE(f.compactTimer()->isActive(), compact);
        // While the dialog is open the calendar stays full.
        if (compact) {
            // The timer is fired by hand instead of waiting for it. Its being active does not mean
            // that the calendar may shrink, as the open dialog holds that back.
            Testing::fire(f.compactTimer());
            QVERIFY(!f.app.state.Is_Compact);
        }
        // With the timer stopped by hand, its state after the close comes from the closing itself:
        // it is started again when compacting is on and stays stopped when it is off.
        f.compactTimer()->stop();
        dialog->close();
        QCOMPARE(f.compactTimer()->isActive(), compact);
    }

    // The keys column holds just the part that differs between the cases. Style is in every row.
    // Alignment is missing where the pack gives the position, and comes back when themes are
    // switched off, since the user's own position then counts again.
    void themeRedraws_data()
    {
        QTest::addColumn<ThemeCase>("which");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("thin boxes") << ThemeCase::ThinBoxes << QStringList{"Style", "Alignment"};
        QTest::newRow("top right") << ThemeCase::TopRight << QStringList{"Style", "Alignment"};
        QTest::newRow("manual position") << ThemeCase::Manual << QStringList{"Style", "Alignment"};
        QTest::newRow("pack's position") << ThemeCase::PackPosition << QStringList{"Style"};
        QTest::newRow("pack's style, no pack chosen") << ThemeCase::NoPack << QStringList{"Style"};
        QTest::newRow("themes switched off") << ThemeCase::ThemesOff << QStringList{"Use Themes", "Style", "Alignment"};
    }
    void themeRedraws()
    {
        QFETCH(ThemeCase, which);
        QFETCH(QStringList, keys);
        DialogFixture f;
        // The manual position is stored in twips. At 15 twips to a pixel, 1500 and 3000 are the
        // point 100, 200 that the Manual case checks.
        f.set(QStringLiteral("Manual_PosX"), QStringLiteral("1500"));
        f.set(QStringLiteral("Manual_PosY"), QStringLiteral("3000"));
        if (which == ThemeCase::PackPosition || which == ThemeCase::NoPack || which == ThemeCase::ThemesOff)
            f.useThemePack(QStringLiteral("1-4-0"));
        // Alignment 8 is stored so that it can be found unchanged after Apply: in these two cases
        // the key must not be written and the state must keep it.
        if (which == ThemeCase::PackPosition || which == ThemeCase::NoPack)
            f.set(QStringLiteral("Alignment"), QStringLiteral("8"));
        QVERIFY(f.loadCalendar());
        MainWindow::Main_Frm &frm = *f.frm;
        const QSize size = frm.size();
        // The window is put in the corner and the event is written after the calendar has loaded.
        // A right position and a visible event can then be told apart from what loading had left
        // behind.
        f.frm->move(0, 0);
        f.writeEvents({QStringLiteral("6/3/2002=Dentist")});
        Settings_Frm *dialog = f.open();
        SettingsDialog::StylePositionTab &style = *dialog->stylePositionTab;
        // Here the row's one control is changed. PackPosition changes nothing, as its point is
        // that Apply on the settings as they are puts the calendar where the pack says.
        switch (which) {
        case ThemeCase::ThinBoxes: style.Style2_Opt->setChecked(true); break;
        case ThemeCase::TopRight: style.Setup_Set_Position(4); break;
        case ThemeCase::Manual: style.Pos_Manual_Opt->setChecked(true); break;
        case ThemeCase::PackPosition: break;
        case ThemeCase::NoPack: dialog->wallpaperTab->Packs_Cbo->setCurrentIndex(-1); break;
        case ThemeCase::ThemesOff: dialog->wallpaperTab->Theme_Use_Chk->setChecked(false); break;
        }
        // Requests made while loading are dropped, so the ones checked at the end belong to Apply.
        f.wallpaper.clearRequests();
        QTest::mouseClick(dialog->Apply_Btn, Qt::LeftButton);
        // Save_Theme's keys, between those Apply always stores.
        const QStringList stored = QStringList{"Use Other Display Mode", "Other Display Mode"} + keys
            + QStringList{"Bar Time", "Bar Time Format", "Bar Date Format"};
        QCOMPARE(f.settings.keysWritten().join(QLatin1Char(',')), stored.join(QLatin1Char(',')));
        const QString event = frm.labels().Box_Caption_Lbl[otherBox]->text();
        const QRect work = f.desktop.workArea();
        switch (which) {
        case ThemeCase::ThinBoxes:
            QCOMPARE(f.app.state.Style, 0);
            // The other box style has other dimensions, so a window still of its old size would
            // mean that the calendar was not laid out again. The event text shows that the new
            // boxes were filled too.
            QVERIFY(frm.size() != size);
            QVERIFY(event.startsWith(QLatin1String("Dentist")));
            break;
        case ThemeCase::TopRight:
        case ThemeCase::PackPosition:
        // With no pack chosen, the pack in force stays and is shown.
        case ThemeCase::NoPack:
            QCOMPARE(f.app.state.Alignment, which == ThemeCase::TopRight ? 4 : 8);
            // Top right is tested loosely: the right edge lies beyond the middle of the work area
            // and the top edge above it. This holds for either box style and for any margin.
            QVERIFY(frm.geometry().right() > work.center().x() && frm.y() < work.center().y());
            QVERIFY(event.startsWith(QLatin1String("Dentist")));
            break;
        case ThemeCase::Manual:
            // Choosing the manual option sets Alignment to 7, and the window goes to the stored
            // point instead of a corner.
            QCOMPARE(f.app.state.Alignment, 7);
            QCOMPARE(frm.pos(), QPoint(100, 200));
            break;
        case ThemeCase::ThemesOff:
            QCOMPARE(f.app.state.Use_Themes, 0);
            QVERIFY(!f.wallpaper.requests().isEmpty());
            QCOMPARE(f.wallpaper.requests().front().path, QString());
            break;
        }
        if (which != ThemeCase::ThemesOff) {
            // The loop also passes when Apply made no wallpaper request at all; it only rules out
            // a request without a picture while themes stay on.
            for (const Support::WallpaperState &request : f.wallpaper.requests())
                QVERIFY(!request.path.isEmpty());
        }
    }

    // Calls the bar's save routine directly and checks the exact text stored. The time switch is
    // written as True, unlike the boxes of the General page, which are written as 0 or 1. The two
    // formats are stored as their patterns, not as list indices.
    void barSettings()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        dialog->generalTab->Bar_Time_Chk->setChecked(true);
        dialog->generalTab->Bar_Time_Cbo->setCurrentIndex(3);
        dialog->generalTab->Bar_Date_Cbo->setCurrentIndex(4);
        dialog->Save_Bar_Settings();
        QCOMPARE(f.settings.writes,
                 (QStringList{"Settings/Bar Time=True", "Settings/Bar Time Format=HH:mm:ss",
                              "Settings/Bar Date Format=Weekday - d month - yyyy"}));
        QCOMPARE(f.app.state.Bar_Time_Format, QStringLiteral("HH:mm:ss"));
    }

    // The dialog's export values must describe what its controls show, applied or not. They equal
    // the state's values on opening, differ after the edits, and the state must catch up with
    // exactly those values on Apply.
    void configurationExportTakesTheControls()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QCOMPARE(dialog->configValues(), Exchange::configValues(f.app.state));
        dialog->generalTab->Bar_Time_Chk->setChecked(true);
        dialog->generalTab->Bar_Date_Cbo->setCurrentIndex(0);
        dialog->stylePositionTab->Style2_Opt->setChecked(true);
        dialog->tooltipsTab->Tips_Opt[2]->setChecked(true);
        pickColour(*dialog->coloursTab, ColoursTab::Back, 255);
        // The values are kept from before Apply and compared with the state afterwards. This ties
        // the two ways of building the list together: a setting that one of them reads differently
        // shows up here.
        const QStringList unapplied = dialog->configValues();
        QVERIFY(unapplied != Exchange::configValues(f.app.state));
        dialog->Apply_Btn_Click();
        QCOMPARE(unapplied, Exchange::configValues(f.app.state));
    }

    // Every setting holds a value that its control cannot show or parse. The dialog has to open
    // without a message or a write and leave those controls unselected, and Apply must not invent
    // a choice for them.
    void junkOpensSoundControls()
    {
        DialogFixture f;
        const QStringList junk{"Style",
                               "Alignment",
                               "Today",
                               "Normal",
                               "Fore",
                               "Num",
                               "Text",
                               "Back",
                               "Menu Colour Source",
                               "Use Themes",
                               "Use Theme Pos",
                               "Use Theme Style",
                               "Show Alerts",
                               "Allow Dragging",
                               "Bar Time",
                               "Bar Time Format",
                               "Bar Date Format",
                               "Use Other Display Mode",
                               "Other Display Mode",
                               "Auto Compact",
                               "Tooltips",
                               "Settings Tab"};
        const QStringList values{"5", "99", "junk", "1e99",  "-",  "",         "3.5.1", "0x10", "5", "3", "-1",
                                 "2", "7",  "-2",   "maybe", "zz", "nonsense", "??",    "9",    "4", "5", "12"};
        // The two lists are paired by position, 22 entries each, so a new key needs its value at
        // the same place. Style thus gets 5, Bar Time Format gets zz, Tooltips gets 5 and Settings
        // Tab gets 12.
        for (int i = 0; i < junk.size(); ++i)
            f.set(junk[i], values[i]);
        f.set(QStringLiteral("Pack Name"), QStringLiteral("../../etc"));
        QVERIFY(f.loadCalendar());
        // Loading the junk may raise messages of its own, so the number is taken here and only
        // opening the dialog is held to adding none.
        const size_t messages = f.prompter.messages().size();
        Settings_Frm *dialog = f.open();
        QVERIFY(f.settings.writes.isEmpty());
        QCOMPARE(int(dialog->Which_Tab()), 1);
        QCOMPARE(visibleFrame(*dialog), 0);
        const SettingsDialog::GeneralTab &general = *dialog->generalTab;
        // An index of -1 means that no entry is selected: the stored patterns zz and nonsense
        // match none in the lists.
        QCOMPARE(general.Bar_Time_Cbo->currentIndex(), -1);
        QCOMPARE(general.Bar_Date_Cbo->currentIndex(), -1);
        // The stored numbers are 7, -2 and 4. A box is checked for its own valid value and not for
        // just any number other than 0.
        for (QCheckBox *box : {general.Alert_Chk, general.Allow_Dragging_Chk, general.Auto_Compact_Chk})
            QCOMPARE(box->checkState(), Qt::Unchecked);
        QVERIFY(dialog->coloursTab->Col_Sys_Opt->isChecked());
        const SettingsDialog::StylePositionTab &style = *dialog->stylePositionTab;
        QVERIFY(!style.Style1_Opt->isChecked() && !style.Style2_Opt->isChecked());
        for (QRadioButton *option : dialog->tooltipsTab->Tips_Opt)
            QVERIFY(!option->isChecked());
        QCOMPARE(dialog->wallpaperTab->Display_Cbo->currentIndex(), -1);
        QCOMPARE(f.prompter.messages().size(), messages);
        // Apply takes what the controls show; the patterns nobody chose stay.
        dialog->Apply_Btn_Click();
        // The two kinds of control differ here. A check box always shows an answer, so the stored
        // 7 becomes 0. A group or list with nothing selected gives no answer, so 5, 9 and zz stay
        // as they were, and zz is even written out again.
        QCOMPARE(f.app.state.Show_Alerts, 0);
        QCOMPARE(f.app.state.Bar_Time_Format, QStringLiteral("zz"));
        QCOMPARE(f.app.state.Style, 5);
        QCOMPARE(f.app.state.Tooltips, 5);
        QCOMPARE(f.app.state.Other_Display_Mode, 9);
        QVERIFY(f.settings.writes.contains(QStringLiteral("Settings/Bar Time Format=zz")));
    }

    // Goes through every widget in the dialog, on hidden pages too, so a control added later
    // without an object name or an accessible name fails here by itself.
    void everyControlHasAnAccessibleName()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        const QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
        for (QWidget *w : widgets) {
            // Qt's own parts of composite widgets are named by their owners.
            bool inner = false;
            // Climbs from the widget to the dialog and notes whether a combo box or a scroll area
            // lies in between. The scroll area itself is not inner, so a list still needs a name,
            // while its viewport and scroll bars do not.
            for (QWidget *p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
                inner = inner || qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractScrollArea *>(p);
            if (inner || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Without an object name there is nothing else to call the widget by, so the message
            // gives its class.
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
    }

    // What a screen reader hears for the controls of every kind: live text
    // for what shows a text, a short human name for what shows none.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");

        const QString ownText; // the label's own text, whatever it is now
        QTest::newRow("option") << "Tips_Opt(0)"
                                << "Don't use Tooltips";
        QTest::newRow("check box") << "Theme_Style_Chk"
                                   << "Use Theme Style";
        QTest::newRow("misspelt caption, read as shown") << "Theme_Pos_Chk"
                                                         << "Use Theme Postion when available";
        QTest::newRow("push button") << "Preview_Btn"
                                     << "Preview";
        QTest::newRow("label with a caption") << "TipsTrigger_Lbl" << ownText;
        QTest::newRow("label filled on load") << "Total_All_Lbl" << ownText;
        QTest::newRow("label with a text set later") << "Theme_Style_Lbl" << ownText;
        QTest::newRow("option without caption") << "Style1_Opt"
                                                << "Square boxes";
        QTest::newRow("slider") << "Vertical_Sli"
                                << "Vertical position";
        QTest::newRow("combo box") << "Packs_Cbo"
                                   << "Theme pack";
        QTest::newRow("swatch") << "Col_Today_Pic"
                                << "Today Colour";
        QTest::newRow("swatch by a misspelt caption") << "Col_Normal_Pic"
                                                      << "Nomal Day Colour";
        QTest::newRow("palette") << "Pal"
                                 << "Palette";
        QTest::newRow("picture button") << "Import_Btn(2)"
                                        << "Import from CSV File";
        QTest::newRow("events list") << "Events_Lst"
                                     << "Events";
        QTest::newRow("tab strip") << "TabStrip1"
                                   << "Settings pages";
    }

    // Looks the control up by object name on whichever page it is, without showing that page, and
    // compares what the accessibility interface reports with the table.
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        auto *widget = dialog->findChild<QWidget *>(control);
        QVERIFY(widget);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        // A row without a fixed name expects the label's current text. That text must not be
        // empty, as an empty name would otherwise equal an empty text and pass.
        if (name.isEmpty()) {
            auto *label = qobject_cast<QLabel *>(widget);
            QVERIFY(label && !label->text().isEmpty());
            name = label->text();
        }
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    // Each page is brought to the front before the walk, so that its controls are examined while
    // they show. An empty list means no faults.
    void walkEveryTab()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        for (int i = 0; i < Settings_Frm::tabCount; ++i) {
            dialog->TabStrip1->setCurrentIndex(i);
            QCOMPARE(Testing::accessibleFaults(dialog), QStringList());
        }
    }

    // Runs the same walk over a plain message box of the kind used for questions. It is opened
    // with show(), since exec() would wait for an answer that nobody gives.
    void walkMessageBox()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Tavrin"), QStringLiteral("Clear the day?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        QCOMPARE(Testing::accessibleFaults(&box), QStringList());
    }

    // The order lists only the stops within the page; the strip before them and the buttons after
    // them are the same for every tab and are added by the test. For Colours, Col_Other_Opt stands
    // for its whole option group.
    void tabOrderFollowsTheLayout_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Colours") << 2
                                 << QStringList{"Col_Today_Pic",   "Col_Normal_Pic", "Col_Num_Pic",  "Col_Text_Pic",
                                                "Col_Other_Opt",   "Col_Back_Pic",   "Col_Fore_Pic", "Pal",
                                                "Default_Cols_Btn"};
        QTest::newRow("Settings") << 3 << QStringList{"Bar_Time_Chk",     "Bar_Time_Cbo",      "Bar_Date_Cbo",
                                                      "Startup_Chk",      "Alert_Chk",         "Alert_Notify_Chk",
                                                      "Auto_Compact_Chk", "Allow_Dragging_Chk"};
        QTest::newRow("Import\\Export") << 7 << QStringList{"Import_Btn(0)", "Import_Btn(1)", "Import_Btn(2)",
                                                            "Import_Btn(3)", "Export_Btn(0)", "Export_Btn(1)",
                                                            "Export_Btn(2)", "Export_Btn(3)", "Export_Btn(4)"};
        QTest::newRow("About") << 8 << QStringList{"Link_Lbl"};
    }
    void tabOrderFollowsTheLayout()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, order);
        DialogFixture f;
        f.set(QStringLiteral("Settings Tab"), QString::number(tab));
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // From the tab strip, through the tab's controls (an option group is one
        // stop, its chosen option: the colours' own by default), to the buttons.
        QWidget *bar = dialog->TabStrip1;
        // For the About page this gives TabStrip1, Link_Lbl, Ok_Btn, Cancel_Btn, Apply_Btn: five
        // stops in all.
        QStringList expected = order;
        expected.prepend(bar->objectName());
        expected << "Ok_Btn"
                 << "Cancel_Btn"
                 << "Apply_Btn";
        QStringList visited;
        bar->setFocus();
        QTRY_VERIFY(bar->hasFocus());
        // The name is noted before Tab is pressed, so there is one key press for each expected
        // stop. The last press leaves the final button and must land on the strip again, which the
        // check after the loop confirms.
        for (int i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        // Round again.
        QCOMPARE(QApplication::focusWidget(), bar);
    }
};

// Supplies main() with a QApplication, and with it the handling of a test name on the command line
// that captionsShowWhole relies on. The moc file is included below because the class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_MAIN(TestSettingsFrm)
#include "tst_settings_frm.moc"
