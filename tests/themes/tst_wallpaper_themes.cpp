// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack_fixture.h"
#include "themes/default_pack.h"
#include "themes/theme_pack.h"
#include "themes/wallpaper_themes.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace Tavrin;
using namespace Tavrin::Themes;
using Support::WallpaperLayout;
using Support::WallpaperState;
using Testing::PackFixture;

using Requests = QList<WallpaperState>;

// Checks how a theme pack's month entry becomes the theme style and position and a request for the
// desktop wallpaper, both in normal running and at start-up. Each test builds its own PackFixture,
// changes its state or writes a pack into it, calls one of the theme functions, and then reads
// what the fixture recorded: messages shown, wallpaper requests, settings writes and files on
// disk. Nothing is shared between tests, but within one test the records pile up until they are
// cleared. The start-up tests also need a real window, because the picture is held back until that
// window has been exposed.
class TestWallpaperThemes : public QObject {
    Q_OBJECT

private slots:
    void themesOffTouchNothing();
    // Qt Test runs a slot whose name ends in _data first, to fill the table for the slot of the
    // same name, then runs that slot once per row. Renaming one without the other breaks the
    // pairing.
    void applyMonth_data();
    void applyMonth();
    void missingPackAtStartUp();
    void startUpSetsPictureAfterFirstFrame_data();
    void startUpSetsPictureAfterFirstFrame();
    void startUpPictureDroppedOnceStale_data();
    void startUpPictureDroppedOnceStale();
    void setWallpaperLayouts_data();
    void setWallpaperLayouts();
    void previewSetsOnlyWhatChanged_data();
    void previewSetsOnlyWhatChanged();
    void previewStopsAtLookupFailures();
    void withoutWallpaperService();
};

void TestWallpaperThemes::themesOffTouchNothing()
{
    PackFixture f;
    f.app.state.Use_Themes = 0;
    // No pack is written, so 4 and 5 can only survive if the call leaves the state alone.
    f.app.state.Theme_Style = 4;
    f.app.state.Theme_Pos = 5;
    // Even a missing pack goes unnoticed with themes off.
    Get_Wallpaper_Stuff(f.app, "Gone");
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(f.wallpaper.requests().isEmpty());
    QCOMPARE(f.settings.writeCount(), 0);
    QCOMPARE(f.app.state.Theme_Style, qint16(4));
    QCOMPARE(f.app.state.Theme_Pos, qint16(5));
}

void TestWallpaperThemes::applyMonth_data()
{
    // The fixture's clock stands in March.
    QTest::addColumn<QByteArray>("march");
    // The type of each value in a row has to match its column exactly, hence the qint16 and
    // QByteArray wrappers in the rows. A bare number would be an int and trip Qt Test's type
    // check.
    QTest::addColumn<qint16>("useThemes");
    QTest::addColumn<qint16>("useStyle");
    QTest::addColumn<qint16>("usePos");
    QTest::addColumn<bool>("useOtherMode");
    QTest::addColumn<qint16>("otherMode");
    QTest::addColumn<qint16>("style");
    QTest::addColumn<qint16>("pos");
    QTest::addColumn<bool>("wallpaperSet");
    QTest::addColumn<WallpaperLayout>("layout");

    // The entry reads style-position-mode, so "0-3-1" gives style 0, position 3 and mode 1, which
    // is tiled.
    QTest::newRow("pack's own mode") << QByteArray("0-3-1") << qint16(1) << qint16(1) << qint16(1) << false << qint16(0)
                                     << qint16(0) << qint16(3) << true << WallpaperLayout::Tile;
    // The pack asks for mode 1, but the user's mode 2 is switched on, so the request is stretched.
    // Style and position still come from the pack.
    QTest::newRow("user's mode wins") << QByteArray("1-0-1") << qint16(1) << qint16(1) << qint16(1) << true << qint16(2)
                                      << qint16(1) << qint16(0) << true << WallpaperLayout::Stretch;
    // With theme position off, the 4 in the entry is ignored and the 9 that applyMonth() puts in
    // beforehand stays. The next row does the same for style, where 7 stays.
    QTest::newRow("theme position off") << QByteArray("1-4-0") << qint16(1) << qint16(1) << qint16(0) << false
                                        << qint16(0) << qint16(1) << qint16(9) << true << WallpaperLayout::Centre;
    QTest::newRow("theme style off") << QByteArray("0-4-2") << qint16(1) << qint16(0) << qint16(1) << false << qint16(0)
                                     << qint16(7) << qint16(4) << true << WallpaperLayout::Stretch;
    QTest::newRow("unknown mode stretches") << QByteArray("1-0-5") << qint16(1) << qint16(1) << qint16(1) << false
                                            << qint16(0) << qint16(1) << qint16(0) << true << WallpaperLayout::Stretch;
    QTest::newRow("any non-zero value is on") << QByteArray("0-6-0") << qint16(2) << qint16(1) << qint16(1) << false
                                              << qint16(0) << qint16(0) << qint16(6) << true << WallpaperLayout::Centre;
    // In the three malformed rows style and position keep their starting 7 and 9, so a bad entry
    // is dropped whole rather than read in part. The layout given here is only filler, as
    // applyMonth() returns before using it.
    QTest::newRow("one dash: no theme") << QByteArray("1-0") << qint16(1) << qint16(1) << qint16(1) << false
                                        << qint16(0) << qint16(7) << qint16(9) << false << WallpaperLayout::Centre;
    QTest::newRow("not numbers: no theme") << QByteArray("a-b-c") << qint16(1) << qint16(1) << qint16(1) << false
                                           << qint16(0) << qint16(7) << qint16(9) << false << WallpaperLayout::Centre;
    QTest::newRow("empty details: no theme") << QByteArray("") << qint16(1) << qint16(1) << qint16(1) << false
                                             << qint16(0) << qint16(7) << qint16(9) << false << WallpaperLayout::Centre;
}

void TestWallpaperThemes::applyMonth()
{
    QFETCH(QByteArray, march);
    QFETCH(qint16, useThemes);
    QFETCH(qint16, useStyle);
    QFETCH(qint16, usePos);
    QFETCH(bool, useOtherMode);
    QFETCH(qint16, otherMode);
    QFETCH(qint16, style);
    QFETCH(qint16, pos);
    QFETCH(bool, wallpaperSet);
    QFETCH(WallpaperLayout, layout);

    PackFixture f;
    // The neighbouring months hold 0-0-0 and have pictures too, so reading the wrong month would
    // show up as style 0, position 0 and a centred 2.bmp or 4.bmp.
    QVERIFY(f.makePack("Sea", "2=0-0-0\r\n3=" + march + "\r\n4=0-0-0\r\n", {2, 3, 4}));
    f.app.state.Use_Themes = useThemes;
    f.app.state.Use_Theme_Style = useStyle;
    f.app.state.Use_Theme_Pos = usePos;
    f.app.state.Use_Other_Display_Mode = useOtherMode;
    f.app.state.Other_Display_Mode = otherMode;
    // Starting values that differ from what the pack entries hold, so that an untouched field can
    // be told from one that was set.
    f.app.state.Theme_Style = 7;
    f.app.state.Theme_Pos = 9;

    Get_Wallpaper_Stuff(f.app, "Sea");
    QVERIFY(f.prompter.messages().empty());
    QCOMPARE(f.app.state.Theme_Style, style);
    QCOMPARE(f.app.state.Theme_Pos, pos);
    if (!wallpaperSet) {
        QVERIFY(f.wallpaper.requests().isEmpty());
        // The month's picture is not converted to a bitmap either when its entry cannot be read.
        QVERIFY(!QFile::exists(f.filePath("Sea", "3.bmp")));
        return;
    }
    const QString bmp = f.filePath("Sea", "3.bmp");
    QCOMPARE(f.wallpaper.requests(), (Requests{{bmp, layout}}));
    // A change of day within the month sets the same picture again.
    Get_Wallpaper_Stuff(f.app, "Sea");
    QCOMPARE(f.wallpaper.requests(), (Requests{{bmp, layout}, {bmp, layout}}));
}

void TestWallpaperThemes::missingPackAtStartUp()
{
    PackFixture f;
    f.app.state.Theme_Pos = 2;
    // Something has to be on the desktop first, so that the removal can be seen. Setting it this
    // way does not count as a request.
    f.wallpaper.setCurrent(WallpaperState{"/old.bmp", WallpaperLayout::Tile});
    Get_Wallpaper_Stuff(f.app, f.app.state.Pack_Name);
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QCOMPARE(f.prompter.messages().front().text, QStringLiteral("Missing Theme Default. Themes will now be disabled."));
    QCOMPARE(f.settings.value("Settings", "Use Themes"), std::optional<QString>("0"));
    // An empty path with the centred layout is how the wallpaper is taken away. Turning themes off
    // for a missing pack also clears the desktop, but leaves the theme position as it was.
    QCOMPARE(f.wallpaper.requests(), (Requests{{QString(), WallpaperLayout::Centre}}));
    QCOMPARE(f.wallpaper.current(), std::optional<WallpaperState>(WallpaperState{}));
    QCOMPARE(f.app.state.Theme_Pos, qint16(2));

    // The next start: themes are off, so nothing is said or done.
    f.prompter.clear();
    // The records from the first call must go, or the checks below would find its message and its
    // removal request.
    f.wallpaper.clearRequests();
    Get_Wallpaper_Stuff(f.app, f.app.state.Pack_Name);
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(f.wallpaper.requests().isEmpty());
}

void TestWallpaperThemes::startUpSetsPictureAfterFirstFrame_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("pictures"); // of March in the pack: "", "jpg", "bmp"
    QTest::addColumn<qint16>("style");
    QTest::addColumn<qint16>("pos");
    QTest::addColumn<WallpaperLayout>("layout");

    // The first run: no pack yet; the Default pack is square, bottom right,
    // stretched.
    QTest::newRow("first run") << "Default"
                               << "" << qint16(1) << qint16(0) << WallpaperLayout::Stretch;
    QTest::newRow("picture to convert") << "Sea"
                                        << "jpg" << qint16(0) << qint16(4) << WallpaperLayout::Tile;
    QTest::newRow("picture converted") << "Sea"
                                       << "bmp" << qint16(0) << qint16(4) << WallpaperLayout::Tile;
}

void TestWallpaperThemes::startUpSetsPictureAfterFirstFrame()
{
    QFETCH(QString, pack);
    QFETCH(QString, pictures);
    QFETCH(qint16, style);
    QFETCH(qint16, pos);
    QFETCH(WallpaperLayout, layout);
    PackFixture f;
    if (pack != kDefaultPackName) {
        // The month's JPEG is written for each pack made here, so "jpg" in the table simply means
        // that no bitmap is there yet. Only "bmp" adds a file.
        QVERIFY(f.makePack(pack, "3=0-4-1\r\n", {3}));
        if (pictures == "bmp")
            QVERIFY(PackFixture::writePicture(f.filePath(pack, "3.bmp")));
    }
    f.app.state.Pack_Name = pack;
    const QString bmp = f.filePath(pack, "3.bmp");

    QWidget window;
    getWallpaperStuffAtStart(f.app, pack, &window);
    // The style and position are there for the layout; the picture waits.
    QCOMPARE(f.app.state.Theme_Style, style);
    QCOMPARE(f.app.state.Theme_Pos, pos);
    // The event loop has not run since the call, so a request found here would have been made
    // directly inside it. The bitmap check that follows shows that the conversion waits as well.
    QVERIFY(f.wallpaper.requests().isEmpty());
    QCOMPARE(QFile::exists(bmp), pictures == "bmp");

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The picture is set from the event loop at some point after the window is exposed, so the
    // check is repeated until it holds or times out. A plain compare could run too early.
    QTRY_COMPARE(f.wallpaper.requests(), (Requests{{bmp, layout}}));
    QVERIFY(f.prompter.messages().empty());
    QCOMPARE(f.app.state.Use_Themes, qint16(1));
    // Creating the Default pack on a first run is not treated as a missing pack: no message,
    // themes still on, nothing written to the settings.
    QCOMPARE(f.settings.writeCount(), 0);
    if (pack == kDefaultPackName) {
        // Only the month shown was drawn; the rest follows.
        QVERIFY(QFile::exists(f.filePath(pack, "3.jpg")));
        QVERIFY(!QFile::exists(f.filePath(pack, "4.jpg")));
        QVERIFY(ensureDefaultPack(f.app.programFolder));
        QVERIFY(QFile::exists(f.filePath(pack, "4.jpg")));
    }
}

void TestWallpaperThemes::startUpPictureDroppedOnceStale_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("themes switched off") << "themes";
    QTest::newRow("another pack chosen") << "pack";
    QTest::newRow("another month") << "month";
}

void TestWallpaperThemes::startUpPictureDroppedOnceStale()
{
    QFETCH(QString, change);
    PackFixture f;
    // April has the same entry as March and its own picture, so the month row also shows that the
    // waiting work does not switch to the new month's picture.
    QVERIFY(f.makePack("Sea", "3=0-4-1\r\n4=0-4-1\r\n", {3, 4}));
    f.app.state.Pack_Name = "Sea";
    QWidget window;
    getWallpaperStuffAtStart(f.app, "Sea", &window);
    // The change has to come between the start-up call and the showing of the window, while the
    // picture is still waiting.
    if (change == "themes")
        f.app.state.Use_Themes = 0;
    else if (change == "pack")
        f.app.state.Pack_Name = "Other";
    else
        f.clock.set(QDateTime(QDate(2002, 4, 1), QTime(0, 0)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Something that must not happen cannot be polled for, so the event loop is given 50 ms in
    // which a wrongly kept picture would be set.
    QTest::qWait(50);
    QVERIFY(f.wallpaper.requests().isEmpty());
    QVERIFY(!QFile::exists(f.filePath("Sea", "3.bmp")));
}

void TestWallpaperThemes::setWallpaperLayouts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint16>("mode");
    QTest::addColumn<WallpaperLayout>("layout");
    QTest::addColumn<QString>("word");
    QTest::addColumn<qint16>("styleValue");
    QTest::newRow("0 centred") << "/p/1.bmp" << qint16(0) << WallpaperLayout::Centre << "CENTER" << qint16(0);
    QTest::newRow("1 tiled") << "/p/1.bmp" << qint16(1) << WallpaperLayout::Tile << "TILED" << qint16(0);
    QTest::newRow("2 stretched") << "/p/1.bmp" << qint16(2) << WallpaperLayout::Stretch << "STRETCH" << qint16(2);
    // Modes outside 0 to 2 are stretched and read back as 2, yet have no word of their own, so
    // wallpaperStyleWord() gives an empty string for them.
    QTest::newRow("5 stretched") << "/p/1.bmp" << qint16(5) << WallpaperLayout::Stretch << "" << qint16(2);
    QTest::newRow("-1 stretched") << "/p/1.bmp" << qint16(-1) << WallpaperLayout::Stretch << "" << qint16(2);
    QTest::newRow("empty path removes") << "" << qint16(0) << WallpaperLayout::Centre << "CENTER" << qint16(0);
}

void TestWallpaperThemes::setWallpaperLayouts()
{
    QFETCH(QString, path);
    QFETCH(qint16, mode);
    QFETCH(WallpaperLayout, layout);
    QFETCH(QString, word);
    QFETCH(qint16, styleValue);
    PackFixture f;
    QCOMPARE(wallpaperStyleWord(mode), word);
    Set_Wallpaper(f.app, path, mode);
    QCOMPARE(f.wallpaper.requests(), (Requests{{path, layout}}));
    // In the empty path row the answer is the empty path and not "NONE": the fallback stands for a
    // wallpaper that cannot be read, not for one that has been removed.
    QCOMPARE(currentWallpaperPath(f.app, "NONE"), path);
    // Tiled reads back as 0, just like centred, so this value alone cannot tell the two apart.
    QCOMPARE(currentWallpaperLayout(f.app), styleValue);

    // A desktop that refuses the picture is not reported.
    f.wallpaper.setSupported(false);
    Set_Wallpaper(f.app, path, mode);
    QVERIFY(f.prompter.messages().empty());
    QCOMPARE(currentWallpaperPath(f.app, "NONE"), QStringLiteral("NONE"));
    QCOMPARE(currentWallpaperLayout(f.app), qint16(0));
}

void TestWallpaperThemes::previewSetsOnlyWhatChanged_data()
{
    QTest::addColumn<QByteArray>("details");
    QTest::addColumn<bool>("sameFile");
    QTest::addColumn<WallpaperLayout>("shown");
    QTest::addColumn<bool>("useOtherMode");
    QTest::addColumn<Requests>("expected");

    // The real path is known only once a fixture exists, so the rows carry a placeholder that
    // previewSetsOnlyWhatChanged() replaces.
    const QString bmp = QStringLiteral("BMP");
    QTest::newRow("centred month already shown")
        << QByteArray("1-0-0") << true << WallpaperLayout::Centre << false << Requests{};
    QTest::newRow("centred month shown stretched")
        << QByteArray("1-0-0") << true << WallpaperLayout::Stretch << false << Requests{{bmp, WallpaperLayout::Centre}};
    QTest::newRow("other picture shown") << QByteArray("1-0-2") << false << WallpaperLayout::Stretch << false
                                         << Requests{{bmp, WallpaperLayout::Stretch}};
    // A tiled desktop reads back as layout 0 while the entry says 1, so the picture is requested
    // again even though it is already up.
    QTest::newRow("tiled month always set again")
        << QByteArray("1-0-1") << true << WallpaperLayout::Tile << false << Requests{{bmp, WallpaperLayout::Tile}};
    // The desktop shows the right file centred and the pack says 2, so a request is due. It is
    // then made with the user's mode 1, giving tiled and not stretched.
    QTest::newRow("user's mode, pack's mode compared")
        << QByteArray("1-0-2") << true << WallpaperLayout::Centre << true << Requests{{bmp, WallpaperLayout::Tile}};
    QTest::newRow("malformed details set nothing")
        << QByteArray("1-x-2") << false << WallpaperLayout::Centre << false << Requests{};
}

void TestWallpaperThemes::previewSetsOnlyWhatChanged()
{
    QFETCH(QByteArray, details);
    QFETCH(bool, sameFile);
    QFETCH(WallpaperLayout, shown);
    QFETCH(bool, useOtherMode);
    QFETCH(Requests, expected);

    PackFixture f;
    QVERIFY(f.makePack("Sea", "7=" + details + "\r\n", {7}));
    const QString bmp = f.filePath("Sea", "7.bmp");
    f.app.state.Use_Themes = 0; // the preview runs whether themes are on or not
    f.app.state.Use_Other_Display_Mode = useOtherMode;
    // Set for each row, but it takes effect only where useOtherMode is true.
    f.app.state.Other_Display_Mode = 1;
    f.wallpaper.setCurrent(WallpaperState{sameFile ? bmp : QStringLiteral("/elsewhere/7.bmp"), shown});

    Preview_Wallpaper_Stuff(f.app, "Sea", 7);
    // QFETCH made a local copy, so changing it leaves the table row as it was.
    for (WallpaperState &request : expected)
        request.path = bmp;
    QCOMPARE(f.wallpaper.requests(), expected);
    QVERIFY(f.prompter.messages().empty());
    // This covers the row that makes no request as well: style is taken and the bitmap is written
    // even when the desktop already shows the month.
    if (details == "1-0-0" || details == "1-0-2") {
        QCOMPARE(f.app.state.Theme_Style, qint16(1));
        QVERIFY(QFile::exists(bmp));
    }
}

void TestWallpaperThemes::previewStopsAtLookupFailures()
{
    PackFixture f;
    QVERIFY(f.makePack("Sea", "7=0-3-0\r\n"));
    f.app.state.Theme_Style = 1;
    f.app.state.Theme_Pos = 0;
    // No 7.jpg: style and position are taken, then the picture fails.
    Preview_Wallpaper_Stuff(f.app, "Sea", 7);
    QCOMPARE(f.app.state.Theme_Style, qint16(0));
    QCOMPARE(f.app.state.Theme_Pos, qint16(3));
    QVERIFY(f.wallpaper.requests().isEmpty());
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QVERIFY(f.prompter.messages().front().text.startsWith("Error loading in Picture file..."));
    // A missing picture gives one message and leaves themes on, unlike a missing pack in
    // Get_Wallpaper_Stuff(), which switches them off.
    QCOMPARE(f.app.state.Use_Themes, qint16(1));
}

void TestWallpaperThemes::withoutWallpaperService()
{
    PackFixture f;
    // Without a service both calls must still run through and take the theme values: position 2
    // comes from "1-2-0". The read functions then give the caller's fallback and 0, and no message
    // is shown.
    f.app.wallpaper = nullptr;
    QVERIFY(f.makePack("Sea", "3=1-2-0\r\n", {3}));
    Get_Wallpaper_Stuff(f.app, "Sea");
    Preview_Wallpaper_Stuff(f.app, "Sea", 3);
    QCOMPARE(f.app.state.Theme_Pos, qint16(2));
    QCOMPARE(currentWallpaperPath(f.app, "NONE"), QStringLiteral("NONE"));
    QCOMPARE(currentWallpaperLayout(f.app), qint16(0));
    QVERIFY(f.prompter.messages().empty());
}

// Supplies main() and, in a build with Qt Widgets, the QApplication that must exist before a
// QWidget is made. The moc file is included after it because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_MAIN(TestWallpaperThemes)
#include "tst_wallpaper_themes.moc"
