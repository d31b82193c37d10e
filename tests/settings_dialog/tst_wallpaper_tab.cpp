// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_tab_fixture.h"
#include "../main_window/calendar_timers.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "settings_dialog/style_position_tab.h"
#include "settings_dialog/wallpaper_tab.h"
#include "support/qt_services.h"
#include "support/time_out.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace Tavrin;
using Tavrin::Core::MsgIcon;
using Tavrin::SettingsDialog::StylePositionTab;
using Tavrin::SettingsDialog::WallpaperTab;
using Tavrin::Support::WallpaperLayout;
using Tavrin::Support::WallpaperState;

namespace {

// Checks the wallpaper tab: listing picture packs, reading each month's details, recovering from
// damaged packs, and the twelve-month preview that borrows the desktop wallpaper. The fixture
// joins the tab to a style and position tab, because a month's details feed both. Most tests write
// pack folders first, set the saved pack name, and then call Get_Papers, which fills the list from
// what is on disk at that moment. Messages to the user go to a recording prompter, and wallpaper
// changes to a recording desktop, so both can be counted afterwards.
struct Tabs : Testing::DialogTabFixture {
    // The style tab is built first so that it can be handed to the wallpaper tab. The dialog is
    // not shown here; a test that needs real mouse positions shows it itself.
    Tabs()
    {
        styleTab = new StylePositionTab(app, newFrame());
        paperTab = new WallpaperTab(app, newFrame());
        paperTab->setStylePositionTab(styleTab);
        app.state.Pack_Name = QStringLiteral("Default");
    }
    QStringList packs() const
    {
        QStringList names;
        for (int i = 0; i < paperTab->Packs_Cbo->count(); ++i)
            names.append(paperTab->Packs_Cbo->itemText(i));
        return names;
    }
    // Keeps the texts only; tests that care about title or icon read the prompter directly.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto &message : prompter.messages())
            texts.append(message.text);
        return texts;
    }
    // Pictures and bitmaps are named by month number without padding: month 5 with ".jpg" gives
    // "5.jpg" in the pack's folder.
    QString monthFile(const QString &pack, int month, const char *suffix) const
    {
        return filePath(pack, QString::number(month) + QLatin1String(suffix));
    }
    StylePositionTab *styleTab;
    WallpaperTab *paperTab;
};

/// The values the twelve-month preview changes while it runs.
QStringList previewed(const Core::AppState &s)
{
    // The order is relied upon: twelveMonthPreview compares the first nine entries by position,
    // and Pack_Name stays last so that it can be left out there.
    return {QString::number(s.Style),
            QString::number(s.Alignment),
            QString::number(s.Use_Themes),
            QString::number(s.Use_Theme_Style),
            QString::number(s.Use_Theme_Pos),
            QString::number(s.Use_Other_Display_Mode),
            QString::number(s.Other_Display_Mode),
            QString::number(s.Theme_Style),
            QString::number(s.Theme_Pos),
            s.Pack_Name};
}

// A month's details: March is square, top right, stretched; May thin, top
// left, tiled; the others square, bottom right, centred.
const QByteArray details = "1=1-0-0\r\n2=1-0-0\r\n3=1-4-2\r\n4=1-0-0\r\n5=0-6-1\r\n6=1-0-0\r\n7=1-0-0\r\n"
                           "8=1-0-0\r\n9=1-0-0\r\n10=1-0-0\r\n11=1-0-0\r\n12=1-0-0\r\n";

} // namespace

class TstWallpaperTab : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void packList_data();
    void packList();
    void manyFoldersAndBadFiles();
    void unreadableDetailsTellOnce_data();
    void unreadableDetailsTellOnce();
    void incompletePack_data();
    void incompletePack();
    void noThemesAvailable();
    void themesOnChoosesTheFirstPack();
    void monthSlider();
    void otherDisplayMode();
    void twelveMonthPreview_data();
    void twelveMonthPreview();
    void previewEndsWithTheProgram_data();
    void previewEndsWithTheProgram();
    void captionsFit();
};

void TstWallpaperTab::initialState()
{
    Tabs f;
    QVERIFY(!f.paperTab->Packs_Cbo->isEnabled());
    QVERIFY(!f.paperTab->Preview_Btn->isEnabled());
    QVERIFY(!f.paperTab->Display_Cbo->isEnabled());
    QVERIFY(f.paperTab->Loading_Lbl->isHidden());
    QCOMPARE(f.paperTab->Preview_Sli->minimum(), 1);
    QCOMPARE(f.paperTab->Preview_Sli->maximum(), 12);
    QCOMPARE(f.paperTab->Preview_Sli->pageStep(), 5);
    QCOMPARE(Support::twipsGeometry(f.paperTab->Theme_Preview_Img).size(), QSize(2355, 1635));
    QCOMPARE(f.paperTab->Display_Cbo->count(), 3);
    QCOMPARE(f.paperTab->Display_Cbo->itemText(2), QStringLiteral("Stretch"));
}

void TstWallpaperTab::packList_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("saved pack") << "Default"
                                << "Default";
    QTest::newRow("saved pack missing") << "Gone"
                                        << "";
    // A saved name is compared with the listed names and not followed as a path, so this one
    // selects nothing even though it would lead to an existing folder.
    QTest::newRow("saved name with a path") << "../Default"
                                            << "";
}

void TstWallpaperTab::packList()
{
    QFETCH(QString, saved);
    QFETCH(QString, chosen);
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Default"), details));
    QVERIFY(QDir().mkpath(f.packPath(QStringLiteral("Spare"))));
    QVERIFY(f.makeFullPack(QStringLiteral("autumn"), details));
    // A folder name that could not be stored as one pack name.
    QVERIFY(f.makeFullPack(QStringLiteral("back\\slash"), details));
    f.app.state.Pack_Name = saved;
    f.paperTab->Get_Papers();
    // Four folders give two entries: Spare is empty and the backslash name is refused. The order
    // ignores case, as comparing character codes would put "Default" first ('D' is 68, 'a' is 97).
    QCOMPARE(f.packs(), QStringList({QStringLiteral("autumn"), QStringLiteral("Default")}));
    QCOMPARE(f.paperTab->Packs_Cbo->currentText(), chosen);
    // Packs_Lst keeps the full path of all four folders, the two unlisted ones included, so a
    // position in the combo box is not in general a position in this list.
    QCOMPARE(f.paperTab->Packs_Lst.size(), 4);
    QCOMPARE(f.paperTab->Packs_Lst.first(), f.packPath(QStringLiteral("autumn")));
    QVERIFY(f.prompter.messages().empty());
}

void TstWallpaperTab::manyFoldersAndBadFiles()
{
    Tabs f;
    // Ten thousand folders are made in memory where a tmpfs is at hand: the
    // disk would only make the test slow.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir memoryFolder(base + QStringLiteral("/tavrin-tab-XXXXXX"));
    QVERIFY(memoryFolder.isValid());
    // Redirected before any folder is made, so that the packs land in the memory folder too.
    f.app.programFolder = memoryFolder.path();
    for (int i = 0; i < 10000; ++i)
        QVERIFY(QDir().mkdir(f.packPath(QStringLiteral("folder%1").arg(i))));
    // A details file far too large and a broken one: the lookups' own
    // messages, once per detail, and the list still loads.
    QVERIFY(f.makeFullPack(QStringLiteral("Default"), QByteArray(5 * 1024 * 1024, 'x')));
    QVERIFY(f.makeFullPack(QStringLiteral("Blank"), "1=1-0-0\r\n\r\n2=1-0-0\r\n"));
    f.paperTab->Get_Papers();
    // The folders without files are left out, but a pack whose details cannot be read is still
    // listed.
    QCOMPARE(f.packs(), QStringList({QStringLiteral("Blank"), QStringLiteral("Default")}));
    QCOMPARE(f.paperTab->Packs_Cbo->currentText(), QStringLiteral("Default"));
    QVERIFY(!f.messages().isEmpty());
    for (const QString &text : f.messages())
        QVERIFY(text.startsWith(QStringLiteral("Error loading in Settings file...")));
    // With no readable details the label keeps its heading and shows no position after it.
    QCOMPARE(f.paperTab->Theme_Pos_Lbl->text(), QStringLiteral("Position:"));
}

void TstWallpaperTab::unreadableDetailsTellOnce_data()
{
    QTest::addColumn<QByteArray>("broken");
    QTest::addColumn<QString>("choice");
    const QByteArray tooLarge(5 * 1024 * 1024, 'x');
    const QByteArray blankLine = "1=1-0-0\r\n\r\n2=1-0-0\r\n";
    QTest::newRow("too large, chosen in the list") << tooLarge << "list";
    QTest::newRow("a blank line, chosen in the list") << blankLine << "list";
    QTest::newRow("a blank line, themes switched on") << blankLine << "themes on";
    QTest::newRow("a blank line, another month") << blankLine << "month";
}

void TstWallpaperTab::unreadableDetailsTellOnce()
{
    QFETCH(QByteArray, broken);
    QFETCH(QString, choice);
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Broken"), broken));
    QVERIFY(f.makeFullPack(QStringLiteral("Good"), details));
    // In the month case the broken pack has to be the one on show before the slider moves; in the
    // others it is reached only by the action under test.
    f.app.state.Pack_Name = choice == QLatin1String("month") ? QStringLiteral("Broken") : QStringLiteral("Good");
    f.paperTab->Get_Papers();
    // The style preview reads the pack's box style as well.
    f.styleTab->Theme_Style_Chk->setChecked(true);
    f.styleTab->Theme_Pos_Chk->setChecked(true);
    // In the "themes on" case switching themes on is itself the action, so it is left for later.
    if (choice != QLatin1String("themes on"))
        f.paperTab->Theme_Use_Chk->setChecked(true);
    // Loading may already have reported the broken pack; only what the action below causes is to
    // be counted.
    f.prompter.clear();

    if (choice == QLatin1String("list")) {
        f.paperTab->Packs_Cbo->setCurrentText(QStringLiteral("Broken"));
    } else if (choice == QLatin1String("themes on")) {
        // With no pack selected, switching themes on picks the first in the list, and "Broken"
        // sorts before "Good".
        f.paperTab->Packs_Cbo->setCurrentIndex(-1);
        f.prompter.clear();
        f.paperTab->Theme_Use_Chk->setChecked(true);
        QCOMPARE(f.paperTab->Packs_Cbo->currentText(), QStringLiteral("Broken"));
    } else {
        // Moving one month on makes the tab look up the same broken file again, this time for
        // another month.
        f.paperTab->Preview_Sli->setValue(f.paperTab->Preview_Sli->value() + 1);
    }
    // Both the wallpaper tab and the style preview need the details, yet one action may give only
    // one message.
    QCOMPARE(f.messages().size(), 1);
    QVERIFY(f.messages().constFirst().startsWith(QStringLiteral("Error loading in Settings file...")));
}

void TstWallpaperTab::incompletePack_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("afterwards");
    // "afterwards" is the saved pack, which the tab goes back to when the chosen one fails.
    QTest::newRow("missing 7.jpg") << "Good"
                                   << "No7"
                                   << "Good";
    QTest::newRow("details gone after listing") << "Good"
                                                << "Lost"
                                                << "Good";
    // The pack gone back to is incomplete as well, but it is selected without a second message, so
    // one failure cannot set off another.
    QTest::newRow("saved pack incomplete too") << "No3"
                                               << "No7"
                                               << "No3";
    // Switching themes on first selects "Good", the first in the list. After the failure the tab
    // still goes back to the saved name and not to the previous choice; "Gone" is not listed, so
    // nothing is selected.
    QTest::newRow("saved pack not listed") << "Gone"
                                           << "No7"
                                           << "";
}

void TstWallpaperTab::incompletePack()
{
    QFETCH(QString, saved);
    QFETCH(QString, chosen);
    QFETCH(QString, afterwards);
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Good"), details));
    QVERIFY(f.makeFullPack(QStringLiteral("Lost"), details));
    // All months but 7. The pack is listed nevertheless; the gap comes to light when the pack is
    // chosen.
    QVERIFY(f.makePack(QStringLiteral("No7"), details, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    QVERIFY(f.makePack(QStringLiteral("No3"), details, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    f.app.state.Pack_Name = saved;
    f.paperTab->Get_Papers();
    f.paperTab->Theme_Use_Chk->setChecked(true);
    // Removed only after Get_Papers has run, so "Lost" is still offered although its details are
    // gone.
    QVERIFY(QFile::remove(f.filePath(QStringLiteral("Lost"), QStringLiteral("settings.ini"))));
    f.prompter.clear();

    f.paperTab->Packs_Cbo->setCurrentText(chosen);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(f.prompter.messages().size(), std::size_t(1));
    const auto &message = f.prompter.messages().front();
    QCOMPARE(message.text, QStringLiteral("Error Loading Theme."));
    QCOMPARE(message.title, QStringLiteral("Tavrin"));
    QCOMPARE(message.icon, MsgIcon::Critical);
    QCOMPARE(f.paperTab->Packs_Cbo->currentText(), afterwards);
    // Without a pack there is no month to show or to preview.
    QCOMPARE(f.paperTab->Preview_Sli->isEnabled(), !afterwards.isEmpty());
    QCOMPARE(f.paperTab->Preview_Btn->isEnabled(), !afterwards.isEmpty());
    // The list stays usable even with nothing selected, so the user can choose another pack.
    QVERIFY(f.paperTab->Packs_Cbo->isEnabled());
}

void TstWallpaperTab::noThemesAvailable()
{
    Tabs f;
    f.paperTab->Get_Papers();
    // With an empty list the box cannot stay checked: the tab reports it once and unchecks the box
    // again.
    f.paperTab->Theme_Use_Chk->setChecked(true);
    QCOMPARE(f.prompter.messages().size(), std::size_t(1));
    QCOMPARE(f.prompter.messages().front().text, QStringLiteral("No Themes Available!"));
    QCOMPARE(f.prompter.messages().front().icon, MsgIcon::Exclamation);
    QVERIFY(!f.paperTab->Theme_Use_Chk->isChecked());
    QVERIFY(!f.paperTab->Packs_Cbo->isEnabled());
    QVERIFY(!f.paperTab->Preview_Sli->isEnabled());
    QVERIFY(!f.paperTab->Preview_Btn->isEnabled());
}

void TstWallpaperTab::themesOnChoosesTheFirstPack()
{
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Beach"), details));
    QVERIFY(f.makeFullPack(QStringLiteral("Mountains"), details));
    f.app.state.Pack_Name = QStringLiteral("Gone");
    f.paperTab->Get_Papers();
    QCOMPARE(f.paperTab->Packs_Cbo->currentIndex(), -1);
    f.paperTab->Theme_Use_Chk->setChecked(true);
    QCOMPARE(f.paperTab->Packs_Cbo->currentText(), QStringLiteral("Beach"));
    // Only March has position 4, top right, in the details, so this also shows that the month on
    // the slider was looked up for the newly chosen pack.
    QCOMPARE(f.paperTab->Theme_Pos_Lbl->text(), QStringLiteral("Position: Top Right"));
    QVERIFY(f.paperTab->Preview_Sli->isEnabled());
    QVERIFY(f.paperTab->Preview_Btn->isEnabled());
    f.paperTab->Theme_Use_Chk->setChecked(false);
    QVERIFY(!f.paperTab->Packs_Cbo->isEnabled());
    QVERIFY(!f.paperTab->Preview_Sli->isEnabled());
    QVERIFY(f.prompter.messages().empty());
}

void TstWallpaperTab::monthSlider()
{
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Default"), details));
    // Overwrites May's picture in red, so that the preview image can later be told from the other
    // months'.
    QVERIFY(Testing::PackFixture::writePicture(f.monthFile(QStringLiteral("Default"), 5, ".jpg"), Qt::red));
    f.app.state.Use_Themes = 1;
    f.paperTab->Get_Papers();
    // Comes after Get_Papers, since the saved pack can be selected only once the list is filled.
    f.paperTab->Get_Themes();
    QSlider *slider = f.paperTab->Preview_Sli;
    QCOMPARE(slider->value(), 3);
    QCOMPARE(f.paperTab->Theme_Style_Lbl->text(), QStringLiteral("Box Style: Square Box"));
    QCOMPARE(f.paperTab->Theme_Pos_Lbl->text(), QStringLiteral("Position: Top Right"));
    QCOMPARE(f.paperTab->Theme_Display_Lbl->text(), QStringLiteral("Display: Stretch"));
    // March's "1-4-2" reaches the style tab through the link made in the fixture.
    QCOMPARE(f.styleTab->Preview_Theme_Pos, qint16(4));
    QVERIFY(!f.paperTab->Theme_Preview_Img->pixmap().isNull());

    // Dragging names the month beside the thumb; the release shows it.
    slider->setSliderDown(true);
    // The slider is held down, so this is a drag in progress: the tooltip follows it, while the
    // labels still describe March.
    slider->setSliderPosition(5);
    QCOMPARE(slider->toolTip(), QStringLiteral("May"));
    QCOMPARE(f.paperTab->Theme_Pos_Lbl->text(), QStringLiteral("Position: Top Right"));
    slider->setSliderDown(false);
    QCOMPARE(f.paperTab->Theme_Style_Lbl->text(), QStringLiteral("Box Style: Thin Box"));
    QCOMPARE(f.paperTab->Theme_Pos_Lbl->text(), QStringLiteral("Position: Top Left"));
    QCOMPARE(f.paperTab->Theme_Display_Lbl->text(), QStringLiteral("Display: Tile"));
    QCOMPARE(f.styleTab->Preview_Theme_Pos, qint16(6));
    const QImage may = f.paperTab->Theme_Preview_Img->pixmap().toImage();
    // The limits leave room for the small colour shifts that JPEG compression and scaling bring.
    QVERIFY(qRed(may.pixel(0, 0)) > 200 && qGreen(may.pixel(0, 0)) < 60);
    QVERIFY(f.paperTab->Loading_Lbl->isHidden());

    // A key press moves on a month and shows it.
    QTest::keyClick(slider, Qt::Key_Right);
    // June is "1-0-0" in the details, hence bottom right in the next check.
    QCOMPARE(slider->value(), 6);
    QCOMPARE(f.paperTab->Theme_Pos_Lbl->text(), QStringLiteral("Position: Bottom Right"));

    // Pressing and releasing on the thumb without moving refreshes nothing.
    f.dialog->show();
    // The slider's width and mouse positions are used below, so the window has to be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // A marker that no refresh would write; if it survives the click, the month was not shown
    // again.
    f.paperTab->Theme_Pos_Lbl->setText(QStringLiteral("untouched"));
    // Value 6 in the range 1 to 12 lies 5/11 of the way along: at a width of 220 that is 100.
    const int along = QStyle::sliderPositionFromValue(1, 12, slider->value(), slider->width());
    // Kept at least 6 pixels from either end, so that the press cannot fall beside the thumb at
    // the edges.
    const QPoint thumb(std::clamp(along, 6, slider->width() - 6), slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb);
    QCOMPARE(slider->value(), 6);
    QCOMPARE(f.paperTab->Old_Preview_Month, qint16(6));
    QCOMPARE(f.paperTab->Theme_Pos_Lbl->text(), QStringLiteral("untouched"));
    QVERIFY(f.prompter.messages().empty());
}

void TstWallpaperTab::otherDisplayMode()
{
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Default"), details));
    f.paperTab->Get_Papers();
    f.paperTab->Other_Display_Chk->setChecked(true);
    QVERIFY(!f.paperTab->Theme_Display_Lbl->isEnabled());
    QVERIFY(f.paperTab->Display_Cbo->isEnabled());
    // The pack's own mode stays readable, merely greyed out, while another mode is in force.
    QCOMPARE(f.paperTab->Theme_Display_Lbl->text(), QStringLiteral("Display: Stretch"));
    f.paperTab->Other_Display_Chk->setChecked(false);
    QVERIFY(f.paperTab->Theme_Display_Lbl->isEnabled());
    QVERIFY(!f.paperTab->Display_Cbo->isEnabled());
}

void TstWallpaperTab::twelveMonthPreview_data()
{
    QTest::addColumn<bool>("themesOn");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("picture");
    // The desktop's own word for the style, which may say more than the layout.
    QTest::addColumn<QString>("style");
    QTest::newRow("themes off, a tiled picture") << false << int(WallpaperLayout::Tile) << true << "tile";
    // The layout can only say "stretch" here, while the style says "zoom"; putting back the layout
    // alone would lose that difference.
    QTest::newRow("themes off, another program's zoomed picture")
        << false << int(WallpaperLayout::Stretch) << true << "zoom";
    QTest::newRow("themes off, no picture") << false << int(WallpaperLayout::Centre) << false << "";
    QTest::newRow("themes on, the saved pack's March") << true << int(WallpaperLayout::Stretch) << true << "stretch";
}

void TstWallpaperTab::twelveMonthPreview()
{
    QFETCH(bool, themesOn);
    QFETCH(int, layout);
    QFETCH(bool, picture);
    QFETCH(QString, style);
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Default"), details));
    QVERIFY(f.makeFullPack(QStringLiteral("Other"), details));
    // The calendar as it starts: the store holds the settings it loads.
    f.settings.setValue(QStringLiteral("Settings"), QStringLiteral("Use Themes"), themesOn ? "1" : "0");
    f.settings.setValue(QStringLiteral("Settings"), QStringLiteral("Alignment"), QStringLiteral("3"));
    Support::SingleInstance instance(f.scratch.path());
    MainWindow::Main_Frm main(f.app);
    QVERIFY(main.Form_Load(instance));
    // The preview finds the main window through this registry.
    MainWindow::windows(f.app).mainFrm = &main;
    // With themes on, the start turns March's picture into the bitmap after
    // the window's first frame; that is over before the preview begins.
    if (themesOn)
        QTRY_VERIFY(QFileInfo::exists(f.monthFile(QStringLiteral("Default"), 3, ".bmp")));
    const QRect mainBefore = main.geometry();
    const QString desk = f.scratch.filePath(QStringLiteral("desk.png"));
    QVERIFY(Testing::PackFixture::writePicture(desk));
    // With themes on, the desktop already shows the calendar's own March bitmap, as it would in
    // use; otherwise it shows a picture that belongs to no pack.
    const WallpaperState before = themesOn
        ? WallpaperState{f.monthFile(QStringLiteral("Default"), 3, ".bmp"), WallpaperLayout::Stretch}
        : WallpaperState{picture ? desk : QString(), WallpaperLayout(layout)};
    f.wallpaper.setCurrent(before, style);
    // Dropped so that request 0 below is the preview's January.
    f.wallpaper.clearRequests();

    f.paperTab->Get_Papers();
    f.paperTab->Get_Themes();
    f.paperTab->Theme_Use_Chk->setChecked(true);
    f.paperTab->Packs_Cbo->setCurrentText(QStringLiteral("Other"));
    // Choices that differ from the settings in force.
    f.styleTab->Style2_Opt->setChecked(true);
    f.styleTab->Setup_Set_Position(4);
    f.styleTab->Theme_Pos_Chk->setChecked(true);
    f.paperTab->Other_Display_Chk->setChecked(true);
    f.paperTab->Display_Cbo->setCurrentIndex(1);
    // Taken after the choices are made but before the preview, so the later comparison shows that
    // the preview leaves none of them behind in the app's state.
    const QStringList stateBefore = previewed(f.app.state);

    QList<float> waits;
    QStringList during;
    // Stands in for the pause on each month, recording the length asked for but waiting only a
    // millisecond. The fifth call comes while May is on show. A failed check in here leaves just
    // this function: the preview runs on, and the test is still marked as failed.
    f.paperTab->setPreviewWait([&](float seconds) {
        waits.append(seconds);
        if (waits.size() == 5) {
            during = previewed(f.app.state);
            QVERIFY(!main.isEnabled());
            QVERIFY(!Testing::dateTimer(main)->isActive());
            QVERIFY(!f.dialog->isEnabled());
            QVERIFY(!f.paperTab->Preview_Btn->isEnabled());
            QCOMPARE(main.labels().Which_Month_Lbl->text(), QStringLiteral("Preview Mode - May"));
        }
        Support::TimeOut(0.001f);
    });
    // Returns only when the preview is over, so the results can be checked straight away.
    f.paperTab->Preview_Btn->click();

    QCOMPARE(waits, QList<float>(12, 3.0f));
    // The dialog's choices in force: thin boxes, top right, themes with
    // their style and position, tiled; May's theme gives thin boxes, top left.
    QCOMPARE(during.mid(0, 9), QStringList({"0", "4", "1", "1", "1", "1", "1", "0", "6"}));
    // The whole list is compared, so the pack name must have gone back from "Other" as well.
    QCOMPARE(previewed(f.app.state), stateBefore);
    QCOMPARE(f.wallpaper.current(), std::optional<WallpaperState>(before));
    // Put back as it was, not set anew in one of the three layouts.
    QCOMPARE(f.wallpaper.style(), style);
    QCOMPARE(f.wallpaper.restores(), 1);
    const QList<WallpaperState> requests = f.wallpaper.requests();
    QVERIFY(requests.size() >= 12);
    // Requests count from 0: January is request 0 and December request 11.
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(requests.at(month - 1).path, f.monthFile(QStringLiteral("Other"), month, ".bmp"));
    // December's own details say centred, so a tiled request proves that the other display mode
    // chosen in the dialog wins over the pack.
    QCOMPARE(requests.at(11).layout, WallpaperLayout::Tile);
    // The thirteenth request is the original wallpaper being put back.
    QCOMPARE(requests.at(12), before);
    QCOMPARE(main.geometry(), mainBefore);
    QCOMPARE(main.labels().Which_Month_Lbl->text(), QStringLiteral("Preview Mode - December"));
    QVERIFY(main.isEnabled());
    QVERIFY(Testing::dateTimer(main)->isActive());
    QVERIFY(f.dialog->isEnabled());
    QVERIFY(f.paperTab->Preview_Btn->isEnabled());
    QVERIFY(!f.paperTab->previewRunning());
    QVERIFY(f.prompter.messages().empty());
    // main is destroyed before the fixture, so the registry must not keep a pointer to it.
    MainWindow::windows(f.app).mainFrm = nullptr;
}

void TstWallpaperTab::previewEndsWithTheProgram_data()
{
    QTest::addColumn<bool>("signal");
    QTest::newRow("SIGTERM") << true;
    QTest::newRow("application quits") << false;
}

void TstWallpaperTab::previewEndsWithTheProgram()
{
    QFETCH(bool, signal);
    Tabs f;
    QVERIFY(f.makeFullPack(QStringLiteral("Default"), details));
    const WallpaperState before{f.scratch.filePath(QStringLiteral("desk.png")), WallpaperLayout::Tile};
    f.wallpaper.setCurrent(before);
    f.paperTab->Get_Papers();
    f.paperTab->Theme_Use_Chk->setChecked(true);
    f.wallpaper.clearRequests();
    const QStringList stateBefore = previewed(f.app.state);
    struct sigaction actionBefore = {};
    // With a null new action, sigaction changes nothing and only reports the one in force.
    QCOMPARE(::sigaction(SIGTERM, nullptr, &actionBefore), 0);
    int months = 0;
    f.paperTab->setPreviewWait([&](float) {
        // Ends the program while the third month is on show, in the middle of the pause.
        if (++months == 3) {
            if (signal)
                std::raise(SIGTERM);
            else
                QCoreApplication::quit();
        }
        Support::TimeOut(0.02f);
    });
    // The preview runs from the program's event loop, which it ends once
    // everything is back.
    bool ended = true;
    // A zero timer starts the preview from inside exec() below. Called directly, it would have no
    // running event loop for quit() to end.
    QTimer::singleShot(0, f.paperTab, &WallpaperTab::Preview_Btn_Click);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // If the preview never ends the program, this does so after a minute and clears "ended", so
    // the test fails instead of hanging.
    connect(&giveUp, &QTimer::timeout, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    giveUp.start(60000);
    QCoreApplication::exec();

    QVERIFY(ended);
    // No fourth pause was begun, so the preview stopped at the month it was interrupted in.
    QCOMPARE(months, 3);
    // Three months and one request that puts the old wallpaper back make four.
    QCOMPARE(f.wallpaper.requests().size(), 4);
    QCOMPARE(f.wallpaper.current(), std::optional<WallpaperState>(before));
    QCOMPARE(previewed(f.app.state), stateBefore);
    // The signal's own action is back once the preview is over.
    struct sigaction actionAfter = {};
    QCOMPARE(::sigaction(SIGTERM, nullptr, &actionAfter), 0);
    // The preview may handle SIGTERM only while it runs; a handler left behind would change how
    // the program ends later.
    QVERIFY(actionAfter.sa_handler == actionBefore.sa_handler);
}

void TstWallpaperTab::captionsFit()
{
    Support::installFontSubstitutions();
    Tabs f;
    // Starting from the frame's parent takes in the whole tab, not just the themes frame.
    const QStringList cut = Testing::DialogTabFixture::cutCaptions(f.paperTab->Themes_Fra->parentWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TstWallpaperTab)
#include "tst_wallpaper_tab.moc"
