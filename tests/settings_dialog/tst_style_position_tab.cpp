// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_tab_fixture.h"
#include "settings_dialog/style_position_tab.h"
#include "settings_dialog/wallpaper_tab.h"
#include "support/qt_services.h"
#include "support/twips.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

using namespace Tavrin;
using Tavrin::SettingsDialog::StylePositionTab;
using Tavrin::SettingsDialog::WallpaperTab;
using Tavrin::Support::twipsGeometry;

namespace {

// Checks the style and position tab of the settings dialog through its widgets: the two position
// sliders, the miniatures drawn on the preview screen, the theme checkboxes and the wallpaper
// picture. Each test that builds a Tabs gets a new pair of tabs, so no widget state passes from
// one test to the next. The wallpaper tab is tied to the style tab because a pack loaded there
// supplies the theme style and position shown here. Tests first set the shared app.state or the
// fake wallpaper, then call the tab's own methods, and last compare visibility, enabled state and
// geometry in twips.
struct Tabs : Testing::DialogTabFixture {
    Tabs()
    {
        styleTab = new StylePositionTab(app, newFrame());
        paperTab = new WallpaperTab(app, newFrame());
        // The link must exist before a test calls Get_Papers(), since that call is expected to
        // update Preview_Theme_Pos and the miniature on the other tab.
        paperTab->setStylePositionTab(styleTab);
    }
    StylePositionTab *styleTab;
    WallpaperTab *paperTab;
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself; it supplies the rows for the slot of the same name.
class TstStylePositionTab : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void positionTable_data();
    void positionTable();
    void setupLeavesOtherCodes();
    void manualPosition();
    void themeStyleOverridesOptions();
    void themePositionOverridesSliders();
    void wallpaperOnScreen_data();
    void wallpaperOnScreen();
    void captionsFit();
};

// Pins the state right after construction, with no setter called. The sizes matter beyond this
// test: the 585 x 540 of Box1_Preview_Img is built into the expected points of
// positionTable_data().
void TstStylePositionTab::initialState()
{
    Tabs f;
    QVERIFY(f.styleTab->Style1_Opt->isChecked());
    QVERIFY(f.styleTab->Pos_Set_Opt->isChecked());
    QCOMPARE(f.styleTab->Theme_Pos_Chk->text(), QStringLiteral("Use Theme Postion when available"));
    QCOMPARE(twipsGeometry(f.styleTab->Box1_Preview_Img).size(), QSize(585, 540));
    QCOMPARE(twipsGeometry(f.styleTab->Box0_Preview_Img).size(), QSize(945, 360));
    QCOMPARE(twipsGeometry(f.styleTab->Example1_Lbl).size(), QSize(825, 915));
    QCOMPARE(twipsGeometry(f.styleTab->Example4_Lbl).size(), QSize(1275, 330));
    QCOMPARE(f.styleTab->Preview_Theme_Pos, qint16(0));
}

// Slider stops run from 0 at the top or left to 2 at the bottom or right, but the codes start from
// the bottom right. The bottom row is 2 - horizontal and the top row 6 - horizontal, while the
// middle row follows no such rule and has 3, 8 and 9.
void TstStylePositionTab::positionTable_data()
{
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // The square miniature (585 x 540) on the small screen (975, 975, 1730 x 1170).
    QTest::addColumn<QPoint>("miniature");
    // The far edges are aligned by subtracting the miniature's size: 975 + 1730 - 585 = 2120
    // across and 975 + 1170 - 540 = 1605 down.
    QTest::newRow("0") << 2 << 2 << 0 << "Bottom Right" << QPoint(2120, 1605);
    // Centring halves the room left over and drops the fraction: (1730 - 585) / 2 = 572.5, which
    // gives 975 + 572 = 1547.
    QTest::newRow("1") << 2 << 1 << 1 << "Bottom Center" << QPoint(1547, 1605);
    QTest::newRow("2") << 2 << 0 << 2 << "Bottom Left" << QPoint(975, 1605);
    QTest::newRow("3") << 1 << 1 << 3 << "Center Screen" << QPoint(1547, 1290);
    QTest::newRow("4") << 0 << 2 << 4 << "Top Right" << QPoint(2120, 975);
    QTest::newRow("5") << 0 << 1 << 5 << "Top Center" << QPoint(1547, 975);
    QTest::newRow("6") << 0 << 0 << 6 << "Top Left" << QPoint(975, 975);
    // Code 7 has no row because it stands for no pair of slider stops; manualPosition() covers it.
    QTest::newRow("8") << 1 << 2 << 8 << "Center Right" << QPoint(2120, 1290);
    QTest::newRow("9") << 1 << 0 << 9 << "Center Left" << QPoint(975, 1290);
}

void TstStylePositionTab::positionTable()
{
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QPoint, miniature);
    Tabs f;
    // Start away from the row, so that both sliders move.
    f.styleTab->Vertical_Sli->setValue((vertical + 1) % 3);
    f.styleTab->Horizontal_Sli->setValue((horizontal + 1) % 3);
    f.styleTab->Vertical_Sli->setValue(vertical);
    f.styleTab->Horizontal_Sli->setValue(horizontal);
    QCOMPARE(f.styleTab->Get_Set_Position(), qint16(code));
    QCOMPARE(f.styleTab->Horizontal_Sli->toolTip(), name);
    QCOMPARE(twipsGeometry(f.styleTab->Box1_Preview_Img).topLeft(), miniature);
    // The thin miniature goes by the same rule with its own size.
    const QRect screen = twipsGeometry(f.styleTab->Pos_Preview_Img);
    const QRect thin = twipsGeometry(f.styleTab->Box0_Preview_Img);
    // Top plus height is used because QRect::bottom() is one less than that sum. For the 945 x 360
    // miniature on the small screen, the bottom row means a top of 975 + 1170 - 360 = 1785.
    if (vertical == 0)
        QCOMPARE(thin.top(), screen.top());
    if (vertical == 2)
        QCOMPARE(thin.top() + thin.height(), screen.top() + screen.height());
    if (horizontal == 2)
        QCOMPARE(thin.left() + thin.width(), screen.left() + screen.width());

    // The slider stops of the code read back.
    f.styleTab->Vertical_Sli->setValue((vertical + 1) % 3);
    f.styleTab->Horizontal_Sli->setValue((horizontal + 1) % 3);
    // Both sliders are off the row's stops again, so this call alone has to bring them back.
    f.styleTab->Setup_Set_Position(qint16(code));
    QCOMPARE(f.styleTab->Vertical_Sli->value(), vertical);
    QCOMPARE(f.styleTab->Horizontal_Sli->value(), horizontal);
}

// Codes outside the table must change nothing: 7 lies in the gap, 10 just above the highest code
// and -1 below the lowest. Code 4 is set first so that there is a known position, top right, to be
// kept.
void TstStylePositionTab::setupLeavesOtherCodes()
{
    Tabs f;
    f.styleTab->Setup_Set_Position(4);
    const QPoint placed = twipsGeometry(f.styleTab->Box1_Preview_Img).topLeft();
    for (qint16 code : {qint16(7), qint16(10), qint16(-1)}) {
        f.styleTab->Setup_Set_Position(code);
        f.styleTab->Position_Boxes(code);
        QCOMPARE(f.styleTab->Get_Set_Position(), qint16(4));
        QCOMPARE(twipsGeometry(f.styleTab->Box1_Preview_Img).topLeft(), placed);
    }
}

void TstStylePositionTab::manualPosition()
{
    Tabs f;
    f.styleTab->Setup_Set_Position(5);
    const QPoint placed = twipsGeometry(f.styleTab->Box1_Preview_Img).topLeft();
    // As the dialog loads a stored Alignment of 7.
    f.styleTab->Pos_Manual_Opt->setChecked(true);
    f.styleTab->Large_Preview();
    // isHidden() reports whether the widget itself was hidden, whereas isVisible() would also
    // depend on its parents being on screen.
    QVERIFY(f.styleTab->Vertical_Sli->isHidden());
    QVERIFY(f.styleTab->Horizontal_Sli->isHidden());
    QVERIFY(f.styleTab->Box0_Preview_Img->isHidden());
    QVERIFY(f.styleTab->Box1_Preview_Img->isHidden());
    QCOMPARE(twipsGeometry(f.styleTab->Preview_Screen_Img), QRect(450, 900, 2415, 2100));
    QCOMPARE(twipsGeometry(f.styleTab->Pos_Preview_Img), QRect(650, 1100, 2010, 1405));
    // Hiding does not move the miniature; choosing a set position again
    // brings back the small preview, the sliders and the miniature.
    f.styleTab->Pos_Set_Opt->setChecked(true);
    QVERIFY(!f.styleTab->Vertical_Sli->isHidden());
    QVERIFY(!f.styleTab->Box1_Preview_Img->isHidden());
    QCOMPARE(twipsGeometry(f.styleTab->Preview_Screen_Img), QRect(800, 800, 2100, 1790));
    QCOMPARE(twipsGeometry(f.styleTab->Box1_Preview_Img).topLeft(), placed);
}

void TstStylePositionTab::themeStyleOverridesOptions()
{
    Tabs f;
    // In each pack line the number before the equals sign is the month and the first field picks
    // the boxes: 1 for square, 0 for thin. Only March differs, so the miniature shows which month
    // was read.
    QVERIFY(f.makeFullPack(QStringLiteral("Thin"), "1=1-6-0\r\n2=1-6-0\r\n3=0-6-0\r\n"));
    f.app.state.Pack_Name = QStringLiteral("Thin");
    f.app.state.Use_Themes = 1;
    f.app.state.Use_Theme_Style = 1;
    // The pack name and both theme switches have to be in app.state before this, as the tabs work
    // from them while loading.
    f.paperTab->Get_Papers();
    f.paperTab->Get_Themes();
    QCOMPARE(f.paperTab->Preview_Sli->value(), 3);
    // The user's option stays checked while the thin miniature is shown: the theme overrides the
    // preview and disables the options, but does not rewrite the choice.
    QVERIFY(f.styleTab->Style1_Opt->isChecked());
    QVERIFY(!f.styleTab->Box0_Preview_Img->isHidden());
    QVERIFY(f.styleTab->Box1_Preview_Img->isHidden());
    QVERIFY(!f.styleTab->Style1_Opt->isEnabled());
    QVERIFY(!f.styleTab->Style2_Opt->isEnabled());
    QVERIFY(!f.styleTab->Example1_Lbl->isEnabled());

    // January's square boxes, once the slider shows it.
    f.paperTab->Preview_Sli->setValue(1);
    f.styleTab->Style_Preview();
    QVERIFY(!f.styleTab->Box1_Preview_Img->isHidden());

    // Without the theme's style the user's option holds again.
    f.paperTab->Preview_Sli->setValue(3);
    f.styleTab->Theme_Style_Chk->setChecked(false);
    QVERIFY(f.styleTab->Style1_Opt->isEnabled());
    QVERIFY(!f.styleTab->Box1_Preview_Img->isHidden());
    QVERIFY(f.styleTab->Box0_Preview_Img->isHidden());
    QVERIFY(f.prompter.messages().empty());
}

void TstStylePositionTab::themePositionOverridesSliders()
{
    Tabs f;
    // Top left is the corner opposite to the theme's default, so the miniature has to cross the
    // screen for the checks below to pass.
    f.styleTab->Setup_Set_Position(6);
    // Before any pack was shown the theme position is 0, bottom right.
    f.styleTab->Theme_Pos_Chk->setChecked(true);
    QVERIFY(f.styleTab->Vertical_Sli->isHidden());
    QVERIFY(!f.styleTab->Pos_Set_Opt->isEnabled());
    QVERIFY(!f.styleTab->Pos_Manual_Opt->isEnabled());
    QRect screen = twipsGeometry(f.styleTab->Pos_Preview_Img);
    QRect box = twipsGeometry(f.styleTab->Box1_Preview_Img);
    QCOMPARE(box.left() + box.width(), screen.left() + screen.width());
    QCOMPARE(box.top() + box.height(), screen.top() + screen.height());

    // A pack whose March sits at the top left moves the miniature there.
    QVERIFY(f.makeFullPack(QStringLiteral("Corner"), "3=1-6-0\r\n"));
    f.app.state.Pack_Name = QStringLiteral("Corner");
    f.paperTab->Get_Papers();
    // The second field of the pack line is the position, in the same codes as the sliders, so 6 is
    // top left.
    QCOMPARE(f.styleTab->Preview_Theme_Pos, qint16(6));
    QCOMPARE(twipsGeometry(f.styleTab->Box1_Preview_Img).topLeft(), screen.topLeft());
    // The pack's March picture is on the preview's screen.
    QVERIFY(!f.styleTab->Pos_Preview_Img->pixmap().isNull());

    // Unchecked, the sliders' own position returns.
    f.styleTab->Setup_Set_Position(0);
    f.styleTab->Theme_Pos_Chk->setChecked(false);
    QVERIFY(f.styleTab->Pos_Set_Opt->isEnabled());
    QVERIFY(!f.styleTab->Vertical_Sli->isHidden());
    // Both rectangles are read again, so the comparison holds for whichever preview size is now in
    // use.
    screen = twipsGeometry(f.styleTab->Pos_Preview_Img);
    box = twipsGeometry(f.styleTab->Box1_Preview_Img);
    QCOMPARE(box.left() + box.width(), screen.left() + screen.width());
}

// The bytes column also selects how the file is made: empty writes a valid green PNG, "-" writes
// no file, "cut" writes half a JPEG, and other text is written as it stands. keepsPrevious counts
// only in rows where shown is true.
void TstStylePositionTab::wallpaperOnScreen_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("keepsPrevious");
    QTest::newRow("picture") << "desk.png" << QByteArray() << true << false;
    QTest::newRow("no wallpaper") << "" << QByteArray() << false << false;
    QTest::newRow("missing file") << "gone.jpg" << QByteArray("-") << true << true;
    QTest::newRow("not a picture") << "junk.jpg" << QByteArray("not a picture") << true << true;
    QTest::newRow("jpeg cut short") << "cut.jpg" << QByteArray("cut") << true << true;
}

void TstStylePositionTab::wallpaperOnScreen()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QFETCH(bool, keepsPrevious);
    Tabs f;
    // A valid red picture goes up first, so that a failed load has something to keep. Without it,
    // a kept picture could not be told from an empty preview.
    const QString earlier = f.scratch.filePath(QStringLiteral("earlier.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(earlier));
    f.wallpaper.setCurrent(Support::WallpaperState{earlier, Support::WallpaperLayout::Stretch});
    f.styleTab->Get_Wallpaper();
    const QImage before = f.styleTab->Pos_Preview_Img->pixmap().toImage();
    QVERIFY(!before.isNull());

    // An empty name stays an empty path instead of being joined to the scratch directory, since
    // that row means no wallpaper is set at all.
    QString path = file.isEmpty() ? QString() : f.scratch.filePath(file);
    if (bytes.isEmpty() && !file.isEmpty()) {
        picture.fill(Qt::green);
        QVERIFY(picture.save(path));
    } else if (bytes == "cut") {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(&buffer, "JPG"));
        // Half the data keeps the start of a genuine JPEG, so the file is recognised as a picture
        // and fails only later. The row expects the earlier picture then, not a partly decoded
        // one.
        QVERIFY(Testing::PackFixture::writeFile(path, buffer.data().left(buffer.data().size() / 2)));
    } else if (bytes != "-" && !bytes.isEmpty()) {
        QVERIFY(Testing::PackFixture::writeFile(path, bytes));
    }
    f.wallpaper.setCurrent(Support::WallpaperState{path, Support::WallpaperLayout::Centre});
    f.styleTab->Get_Wallpaper();
    const QImage after = f.styleTab->Pos_Preview_Img->pixmap().toImage();
    QCOMPARE(!after.isNull(), shown);
    // Compares the pixels. A usable file must replace the red picture, and an unusable one must
    // leave it exactly as it was, with no message shown.
    if (shown)
        QCOMPARE(after == before, keepsPrevious);
    QVERIFY(f.prompter.messages().empty());
}

void TstStylePositionTab::captionsFit()
{
    // Runs before the tabs are built, so that their captions are laid out and measured with the
    // substituted fonts.
    Support::installFontSubstitutions();
    Tabs f;
    const QStringList cut = Testing::DialogTabFixture::cutCaptions(f.styleTab->Box_Style_Fra->parentWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TstStylePositionTab)
#include "tst_style_position_tab.moc"
