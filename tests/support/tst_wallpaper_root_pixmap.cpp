// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/root_pixmap_wallpaper.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

using namespace Tavrin::Support;
using Tavrin::Support::Linux::RootPixmapWallpaperService;

// Runs the root pixmap wallpaper service against an Xvfb server started for the test and checks
// what X itself reports: pixels of the root window, the two root properties naming the pixmap, and
// whether pixmaps still exist. The test reads these over an xcb connection of its own, and opens
// further connections to play other programs that own pixmaps or windows. Tests share the server,
// its root window, the picture and a state file, so what one leaves behind is where the next
// begins. The tests of composing compare images in memory instead.
Q_DECLARE_METATYPE(Tavrin::Support::WallpaperLayout)

enum class Before { LeftToFree, OwnerRunning, Nothing, Ours };

namespace {

// Xvfb gets this screen size, and the points and offsets in the layout rows are worked out for 64
// × 48, so they must change together.
constexpr int rootWidth = 64;
constexpr int rootHeight = 48;

// A 10 × 6 picture whose every pixel is different, so that offsets show.
QImage testPicture()
{
    QImage image(10, 6, QImage::Format_RGB32);
    // Red tells the column and green the row: x = 3, y = 2 gives (70, 85, 200). The largest
    // values, 190 and 205, still fit a byte.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(20 * x + 10, 40 * y + 5, 200));
    }
    return image;
}

} // namespace

class TestWallpaperRootPixmap : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        // -displayfd lets the server pick a free display and tell us which.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        // Standard output carries the display number read below, so the server's messages are kept
        // apart from it and dropped.
        m_server.setStandardErrorFile(QProcess::nullDevice());
        // The 1 is standard output, where the display number is written. The screen argument
        // becomes 64x48x24; pixel() relies on that depth.
        m_server.start(xvfb,
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(rootWidth).arg(rootHeight),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(m_server.waitForStarted(5000));
        // Waits for a whole line, since a partial read could take display 12 for display 1. The
        // wait is cut into short slices so that the deadline is checked in between.
        QDeadlineTimer deadline(15000);
        while (!m_server.canReadLine() && !deadline.hasExpired())
            m_server.waitForReadyRead(200);
        const QString number = QString::fromUtf8(m_server.readLine()).trimmed();
        if (number.isEmpty())
            QSKIP("Xvfb did not start");
        m_display = QLatin1Char(':') + number;
        // xcb_connect() returns a connection object even on failure, so success is told by
        // xcb_connection_has_error() and not by a null check.
        m_c = xcb_connect(m_display.toLatin1().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(m_c));
        // Points into setup data owned by m_c, so it is valid only until m_c is disconnected.
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_xroot = atom("_XROOTPMAP_ID");
        m_esetroot = atom("ESETROOT_PMAP_ID");

        QVERIFY(m_dir.isValid());
        // The space in the directory name makes the path's way through the state file part of the
        // tests.
        m_picturePath = m_dir.filePath(QStringLiteral("my pictures/3.bmp"));
        QDir().mkpath(m_dir.filePath(QStringLiteral("my pictures")));
        QVERIFY(testPicture().save(m_picturePath));
    }

    void cleanupTestCase()
    {
        // Null when the test was skipped before connecting. The connection is closed while the
        // server still runs.
        if (m_c)
            xcb_disconnect(m_c);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

    void showsTheLayout_data()
    {
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<QPoint>("rootPoint");
        QTest::addColumn<QRgb>("colour");
        const QImage p = testPicture();
        // Centred: the picture's corner at ((64 - 10) / 2, (48 - 6) / 2).
        QTest::newRow("centred, inside") << WallpaperLayout::Centre << QPoint(27 + 3, 21 + 2) << p.pixel(3, 2);
        QTest::newRow("centred, outside") << WallpaperLayout::Centre << QPoint(2, 2) << qRgb(0, 0, 0);
        QTest::newRow("tiled, first tile") << WallpaperLayout::Tile << QPoint(0, 0) << p.pixel(0, 0);
        // The tiles start at the root's corner: 63 % 10 = 3 and 47 % 6 = 5.
        QTest::newRow("tiled, far tile") << WallpaperLayout::Tile << QPoint(63, 47) << p.pixel(3, 5);
        // Stretched 6.4 × 8 times: the far corner shows the last pixel.
        QTest::newRow("stretched, first") << WallpaperLayout::Stretch << QPoint(1, 1) << p.pixel(0, 0);
        // 62 / 6.4 is about 9.7 and 46 / 8 is 5.75, so the point falls in column 9, row 5, in the
        // outer half of that pixel and away from its neighbours.
        QTest::newRow("stretched, last") << WallpaperLayout::Stretch << QPoint(62, 46) << p.pixel(9, 5);
    }

    void showsTheLayout()
    {
        QFETCH(WallpaperLayout, layout);
        QFETCH(QPoint, rootPoint);
        QFETCH(QRgb, colour);
        RootPixmapWallpaperService service(m_display, storeFile());
        QVERIFY(service.isSupported());
        QVERIFY2(service.setWallpaper(m_picturePath, layout), qPrintable(service.lastError()));

        const xcb_pixmap_t pixmap = property(m_xroot);
        QVERIFY(pixmap != XCB_NONE);
        // Both properties must name one pixmap: that pair marks it as one the next setter may
        // free.
        QCOMPARE(property(m_esetroot), pixmap);
        // The root shows it, and the published pixmap holds the same.
        QCOMPARE(pixel(m_screen->root, rootPoint), colour & 0xffffff);
        QCOMPARE(pixel(pixmap, rootPoint), colour & 0xffffff);
        QCOMPARE(service.current(), (WallpaperState{m_picturePath, layout}));
    }

    void snapshotPutsTheRootBack_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("a setter that left its pixmap to be freed (hsetroot, feh)") << int(Before::LeftToFree);
        QTest::newRow("_XROOTPMAP_ID alone, its owner still running") << int(Before::OwnerRunning);
        QTest::newRow("no pixmap at all") << int(Before::Nothing);
        QTest::newRow("a picture of ours") << int(Before::Ours);
    }

    // What the twelve-month preview does: a snapshot, pictures set, the
    // snapshot put back.
    void snapshotPutsTheRootBack()
    {
        QFETCH(int, before);
        // Written without an alpha byte, so it can be compared directly with what pixel() returns.
        const QRgb colour = 0x209040;
        // A black root without properties, as X starts.
        QFile::remove(storeFile());
        for (const xcb_atom_t name : {m_xroot, m_esetroot})
            xcb_delete_property(m_c, m_screen->root, name);
        // Setting the background does not repaint the window; the clear does, and a width and
        // height of 0 reach to the window's far edges.
        const uint32_t black = m_screen->black_pixel;
        xcb_change_window_attributes(m_c, m_screen->root, XCB_CW_BACK_PIXEL, &black);
        xcb_clear_area(m_c, 0, m_screen->root, 0, 0, 0, 0);
        // X keeps the order of requests within one connection only. Without this round trip the
        // owner's requests below could run before the reset.
        syncWithServer();
        // Another program's root pixmap of one colour.
        xcb_connection_t *owner = nullptr;
        xcb_pixmap_t theirs = XCB_NONE;
        if (before == int(Before::LeftToFree) || before == int(Before::OwnerRunning)) {
            // A pixmap belongs to the connection that made it, so a separate one is needed to play
            // a program that exits or keeps running.
            owner = xcb_connect(m_display.toLatin1().constData(), nullptr);
            QVERIFY(!xcb_connection_has_error(owner));
            theirs = xcb_generate_id(owner);
            xcb_create_pixmap(owner, m_screen->root_depth, theirs, m_screen->root, rootWidth, rootHeight);
            const xcb_gcontext_t gc = xcb_generate_id(owner);
            const uint32_t foreground = colour;
            xcb_create_gc(owner, gc, theirs, XCB_GC_FOREGROUND, &foreground);
            const xcb_rectangle_t all{0, 0, rootWidth, rootHeight};
            xcb_poly_fill_rectangle(owner, theirs, gc, 1, &all);
            xcb_change_property(owner, XCB_PROP_MODE_REPLACE, m_screen->root, m_xroot, XCB_ATOM_PIXMAP, 32, 1, &theirs);
            // Only the setter that leaves its pixmap behind names it in the second property too.
            // In the OwnerRunning case that property stays absent, so the pixmap is not up for
            // freeing.
            if (before == int(Before::LeftToFree))
                xcb_change_property(owner, XCB_PROP_MODE_REPLACE, m_screen->root, m_esetroot, XCB_ATOM_PIXMAP, 32, 1,
                                    &theirs);
            xcb_change_window_attributes(owner, m_screen->root, XCB_CW_BACK_PIXMAP, &theirs);
            xcb_clear_area(owner, 0, m_screen->root, 0, 0, 0, 0);
            // Closing a connection normally frees its pixmaps. This mode keeps them after the
            // disconnect below, as a setter that exits needs.
            if (before == int(Before::LeftToFree))
                xcb_set_close_down_mode(owner, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
            // The reply comes after the server has run the owner's earlier requests, so the
            // service sees the finished state.
            std::free(xcb_get_input_focus_reply(owner, xcb_get_input_focus(owner), nullptr));
            if (before == int(Before::LeftToFree)) {
                // Cleared so that the end of the test disconnects only an owner that is still
                // running.
                xcb_disconnect(owner);
                owner = nullptr;
            }
        }
        RootPixmapWallpaperService service(m_display, storeFile());
        if (before == int(Before::Ours))
            QVERIFY(service.setWallpaper(m_picturePath, WallpaperLayout::Tile));
        // Taken before the snapshot, as the reference for the state after the restore.
        const std::optional<WallpaperState> stateBefore = service.current();
        const QRgb shownBefore = pixel(m_screen->root, QPoint(5, 5));
        const xcb_pixmap_t xrootBefore = property(m_xroot);
        const xcb_pixmap_t esetrootBefore = property(m_esetroot);

        auto snapshot = service.snapshot();
        QVERIFY(snapshot);
        // Two changes in a row: the first replaces what was there at the snapshot, the second
        // replaces a pixmap of the preview itself.
        for (const WallpaperLayout layout : {WallpaperLayout::Stretch, WallpaperLayout::Centre})
            QVERIFY(service.setWallpaper(m_picturePath, layout));
        const xcb_pixmap_t previewed = property(m_xroot);
        QVERIFY2(service.restore(std::move(snapshot)), qPrintable(service.lastError()));

        // The preview's last pixmap must be freed by the restore, or each preview would leave one
        // behind in the server.
        QVERIFY(!exists(previewed));
        QCOMPARE(pixel(m_screen->root, QPoint(5, 5)), shownBefore);
        QCOMPARE(service.current(), stateBefore);
        const xcb_pixmap_t xroot = property(m_xroot);
        switch (Before(before)) {
        case Before::LeftToFree:
        case Before::Ours:
            // A copy in place of the pixmap the preview freed, named by both,
            // and freed in turn by the next setter.
            QVERIFY(xroot != XCB_NONE);
            QCOMPARE(property(m_esetroot), xroot);
            QCOMPARE(pixel(xroot, QPoint(5, 5)), shownBefore);
            QVERIFY(service.setWallpaper(m_picturePath, WallpaperLayout::Tile));
            QVERIFY(!exists(xroot));
            break;
        case Before::OwnerRunning:
        case Before::Nothing:
            // The same ids as before, not copies. With OwnerRunning the first property names the
            // owner's pixmap again and the second is absent; with Nothing both read as XCB_NONE.
            QCOMPARE(xroot, xrootBefore);
            QCOMPARE(property(m_esetroot), esetrootBefore);
            break;
        }
        if (before == int(Before::OwnerRunning)) {
            QCOMPARE(shownBefore, colour);
            // The owner still uses its pixmap, so neither the preview nor the restore may free it.
            QVERIFY(exists(theirs));
        }
        if (before == int(Before::LeftToFree))
            QCOMPARE(shownBefore, colour);
        if (owner)
            xcb_disconnect(owner);
    }

    void pixmapOutlivesTheSetterAndIsFreedWhenReplaced()
    {
        {
            // The inner scope destroys the service, which shows that its pixmap does not depend on
            // the service object staying alive.
            RootPixmapWallpaperService service(m_display, storeFile());
            QVERIFY(service.setWallpaper(m_picturePath, WallpaperLayout::Tile));
        }
        const xcb_pixmap_t first = property(m_xroot);
        QVERIFY(exists(first));

        // A second service stands for a later run: it has to free a pixmap that it did not create
        // itself.
        RootPixmapWallpaperService service(m_display, storeFile());
        QVERIFY(service.setWallpaper(m_picturePath, WallpaperLayout::Centre));
        const xcb_pixmap_t second = property(m_xroot);
        QVERIFY(second != first);
        QVERIFY(exists(second));
        QVERIFY(!exists(first));

        // Removing the picture frees the pixmap, deletes the names and leaves a black root.
        QVERIFY(service.setWallpaper(QString(), WallpaperLayout::Centre));
        QVERIFY(!exists(second));
        QCOMPARE(property(m_xroot), xcb_pixmap_t(XCB_NONE));
        QCOMPARE(property(m_esetroot), xcb_pixmap_t(XCB_NONE));
        QCOMPARE(pixel(m_screen->root, QPoint(30, 20)), QRgb(0));
        // An empty state, not nullopt: the service knows that no picture is set.
        QCOMPARE(service.current(), WallpaperState{});
    }

    void readBackFollowsTheRoot()
    {
        RootPixmapWallpaperService service(m_display, storeFile());
        QVERIFY(service.setWallpaper(m_picturePath, WallpaperLayout::Stretch));
        // A new service reads what the last one stored.
        QCOMPARE(RootPixmapWallpaperService(m_display, storeFile()).current(),
                 (WallpaperState{m_picturePath, WallpaperLayout::Stretch}));

        // Another program sets its own pixmap: our record no longer holds.
        const xcb_pixmap_t other = xcb_generate_id(m_c);
        xcb_create_pixmap(m_c, m_screen->root_depth, other, m_screen->root, 4, 4);
        // Only the property changes, and the state file still holds the service's record. Since
        // the root now names another pixmap than the recorded one, current() must give up that
        // record.
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_screen->root, m_xroot, XCB_ATOM_PIXMAP, 32, 1, &other);
        syncWithServer();
        QCOMPARE(service.current(), std::nullopt);
        // Frees the pixmap but leaves the root property naming its id.
        xcb_free_pixmap(m_c, other);
        syncWithServer();
    }

    void stalePropertiesAreReplaced()
    {
        // Properties naming a pixmap that no longer exists, as a setter that
        // did not keep its pixmap leaves them.
        const xcb_pixmap_t gone = xcb_generate_id(m_c);
        xcb_create_pixmap(m_c, m_screen->root_depth, gone, m_screen->root, 4, 4);
        for (const xcb_atom_t name : {m_xroot, m_esetroot})
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_screen->root, name, XCB_ATOM_PIXMAP, 32, 1, &gone);
        // Freed after the properties were set, so they hold an id that once was a pixmap and now
        // gives an error when used.
        xcb_free_pixmap(m_c, gone);
        syncWithServer();

        RootPixmapWallpaperService service(m_display, storeFile());
        QVERIFY2(service.setWallpaper(m_picturePath, WallpaperLayout::Tile), qPrintable(service.lastError()));
        QVERIFY(exists(property(m_xroot)));
        QCOMPARE(pixel(m_screen->root, QPoint(0, 0)), testPicture().pixel(0, 0) & 0xffffff);
    }

    void foreignIdsAreLeftAlone_data()
    {
        QTest::addColumn<bool>("window");
        // The properties agree, just as they do for a pixmap left to be freed, so only a look at
        // the object itself tells that it must be kept.
        QTest::newRow("both properties name a window") << true;
        QTest::newRow("only _XROOTPMAP_ID names the pixmap") << false;
    }

    void foreignIdsAreLeftAlone()
    {
        // Stale or foreign values naming another program's window, or a
        // pixmap not marked as disposable: its owner must live on.
        QFETCH(bool, window);
        xcb_connection_t *other = xcb_connect(m_display.toLatin1().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        // Windows and pixmaps share one kind of 32-bit id, so a single variable serves both cases.
        const xcb_window_t id = xcb_generate_id(other);
        if (window)
            xcb_create_window(other, XCB_COPY_FROM_PARENT, id, m_screen->root, 0, 0, 4, 4, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual, 0, nullptr);
        else
            xcb_create_pixmap(other, m_screen->root_depth, id, m_screen->root, 4, 4);
        // The object must exist before m_c names it in the properties, and separate connections
        // have no order between them without a round trip.
        std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_screen->root, m_xroot, XCB_ATOM_PIXMAP, 32, 1, &id);
        // In the pixmap case the second property exists but holds XCB_NONE, so the two disagree.
        const xcb_window_t esetroot = window ? id : xcb_window_t(XCB_NONE);
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_screen->root, m_esetroot, XCB_ATOM_PIXMAP, 32, 1, &esetroot);
        syncWithServer();

        RootPixmapWallpaperService service(m_display, storeFile());
        QVERIFY2(service.setWallpaper(m_picturePath, WallpaperLayout::Tile), qPrintable(service.lastError()));
        // If the service had killed the client owning the id, this round trip would fail and the
        // next check would find the connection in error.
        std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
        QVERIFY(!xcb_connection_has_error(other));
        QVERIFY(exists(id));
        xcb_disconnect(other);
    }

    void stateFileOfAnotherKind()
    {
        // A FIFO where the state file belongs would hang a read; a huge file
        // would be read whole. Neither is a record of ours.
        const QString fifo = m_dir.filePath(QStringLiteral("fifo.conf"));
        // Mode 0600 lets the owner read and write, so missing permission cannot be why the service
        // turns the FIFO down.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        RootPixmapWallpaperService service(m_display, fifo);
        QCOMPARE(service.current(), std::nullopt);
        // Setting a picture fails as a whole when its record cannot be stored.
        QVERIFY(!service.setWallpaper(m_picturePath, WallpaperLayout::Tile));
        // isFile() is false for a FIFO, so this shows that the failed call did not put a regular
        // file in its place.
        QVERIFY(QFileInfo(fifo).isFile() == false);

        const QString huge = m_dir.filePath(QStringLiteral("huge.conf"));
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file starts like a real record, so it is the 128 KiB of filler after it that must
        // get it refused.
        file.write("[RootPixmap]\nPath=/a.jpg\n");
        file.write(QByteArray(128 * 1024, '#'));
        file.close();
        QCOMPARE(RootPixmapWallpaperService::readStore(huge), std::nullopt);
    }

    void badPictureChangesNothing()
    {
        RootPixmapWallpaperService service(m_display, storeFile());
        QVERIFY(service.setWallpaper(m_picturePath, WallpaperLayout::Tile));
        const xcb_pixmap_t before = property(m_xroot);

        QFile broken(m_dir.filePath(QStringLiteral("broken.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Begins like a JPEG, so the failure comes from decoding and not from an unknown file
        // type.
        broken.write("\xff\xd8\xff\xe0 not really a JPEG");
        broken.close();
        QVERIFY(!service.setWallpaper(broken.fileName(), WallpaperLayout::Centre));
        QVERIFY(!service.setWallpaper(m_dir.filePath(QStringLiteral("missing.bmp")), WallpaperLayout::Centre));
        // A picture that cannot be loaded must fail before anything is replaced: the property, the
        // pixmap and the stored record all stay as they were.
        QCOMPARE(property(m_xroot), before);
        QVERIFY(exists(before));
        QCOMPARE(service.current(), (WallpaperState{m_picturePath, WallpaperLayout::Tile}));
    }

    void noDisplayIsUnsupported()
    {
        RootPixmapWallpaperService service(QStringLiteral(":4095"), storeFile());
        QVERIFY(!service.isSupported());
        QVERIFY(!service.setWallpaper(m_picturePath, WallpaperLayout::Centre));
        // Without a display the record cannot be checked against the root, so the state is unknown
        // even when the state file holds one.
        QCOMPARE(service.current(), std::nullopt);
    }

    void composesEachMonitor()
    {
        // Two monitors side by side: the picture centred on each.
        const QImage p = testPicture();
        const QImage root = RootPixmapWallpaperService::compose(p, WallpaperLayout::Centre, QSize(100, 40),
                                                                {QRect(0, 0, 40, 40), QRect(40, 0, 60, 40)});
        // The first monitor puts the corner at ((40 - 10) / 2, (40 - 6) / 2) = (15, 17). The
        // second is 60 wide, so there it is 40 + 25 = 65.
        QCOMPARE(root.pixel(15, 17), p.pixel(0, 0));
        QCOMPARE(root.pixel(40 + 25, 17), p.pixel(0, 0));
        QCOMPARE(root.pixel(40 + 25 + 9, 17 + 5), p.pixel(9, 5));
        // Column 38 is still on the first monitor but beyond the picture's last column, 15 + 9 =
        // 24, so it is black.
        QCOMPARE(root.pixel(38, 20), qRgb(0, 0, 0));
        // A picture larger than a monitor is cut to it, not drawn over the next.
        const QImage big = RootPixmapWallpaperService::compose(
            p.scaled(80, 48), WallpaperLayout::Centre, QSize(100, 40), {QRect(0, 0, 40, 40), QRect(40, 0, 60, 40)});
        // On the second monitor the picture starts at (-10, -4), so root column 41 shows picture
        // column 11, which has the colour of column 10 after scaling by 8. Had the first monitor's
        // copy, starting at -20, run over, column 61 would be seen here.
        QCOMPARE(big.pixel(41, 0), p.scaled(80, 48).pixel(10, 4));
    }

    void bandsMatchTheWholePicture_data()
    {
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("bandRows");
        const QList<QPair<const char *, WallpaperLayout>> layouts{{"centred", WallpaperLayout::Centre},
                                                                  {"tiled", WallpaperLayout::Tile},
                                                                  {"stretched", WallpaperLayout::Stretch}};
        for (const auto &[name, layout] : layouts) {
            // Smaller than a monitor, larger than both, and shrunk a lot.
            for (const QSize size : {QSize(10, 6), QSize(37, 23), QSize(130, 97), QSize(23, 301)}) {
                // 7 and 16 do not divide the 60 root rows, so the last band is shorter: 4 rows
                // after eight bands of 7, and 12 after three bands of 16.
                for (const int rows : {1, 7, 16}) {
                    QTest::addRow("%s %dx%d, bands of %d", name, size.width(), size.height(), rows)
                        << layout << size << rows;
                }
            }
        }
    }

    void bandsMatchTheWholePicture()
    {
        QFETCH(WallpaperLayout, layout);
        QFETCH(QSize, pictureSize);
        QFETCH(int, bandRows);
        QImage picture(pictureSize, QImage::Format_RGB32);
        // The colours jump from one pixel to the next, so a sample taken one row or column off
        // shows up in the comparison.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y) % 256));
        }
        // Two monitors of different heights, the second lower down.
        const QSize rootSize(100, 60);
        // The second monitor covers rows 9 to 53. Bands therefore also start above it, cross its
        // edges, and show rows to its right-hand side where there is no monitor.
        const QList<QRect> monitors{QRect(0, 0, 40, 60), QRect(40, 9, 60, 45)};
        const QImage whole = RootPixmapWallpaperService::compose(picture, layout, rootSize, monitors);

        QList<QPair<int, int>> asked;
        // The first row of the returned image is picture row first, not row 0. Each request is
        // recorded so that its size can be checked below.
        const RootPixmapWallpaperService::PictureRows rows = [&](int first, int count) {
            asked.append({first, count});
            return picture.copy(0, first, picture.width(), count);
        };
        for (int top = 0; top < rootSize.height(); top += bandRows) {
            const int height = std::min(bandRows, rootSize.height() - top);
            // Requests are judged band by band, so those of the previous band must not count.
            asked.clear();
            const QImage band = RootPixmapWallpaperService::composeBand(rows, pictureSize, layout, rootSize, monitors,
                                                                        top, height);
            // Bands have to equal the whole image exactly; any difference would show as a seam on
            // the root.
            QCOMPARE(band, whole.copy(0, top, rootSize.width(), height));
            // Only the rows a band shows are read, with the few around them
            // that smoothing needs (45 rows is the lower monitor's height).
            const int most = std::max(height, (height * pictureSize.height() + 44) / 45 + 4);
            // For a picture 301 rows high and a band of 7 the limit is (7 * 301 + 44) / 45 + 4 =
            // 51 rows, where adding 44 rounds the division up. It applies to each request, not to
            // their sum, and is at least the band's height for layouts that do not scale.
            for (const auto &[first, count] : std::as_const(asked))
                QVERIFY2(count <= most, qPrintable(QString::number(count)));
        }
    }

    void pictureOfAnotherFormat()
    {
        // Pictures other than plain 24-bit bitmaps are decoded whole.
        const QString png = m_dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(testPicture().save(png));
        RootPixmapWallpaperService service(m_display, storeFile());
        QVERIFY2(service.setWallpaper(png, WallpaperLayout::Tile), qPrintable(service.lastError()));
        // PNG loses nothing, so the far tile must match exactly, at the same point as in the tiled
        // layout row.
        QCOMPARE(pixel(m_screen->root, QPoint(63, 47)), testPicture().pixel(3, 5) & 0xffffff);
    }

private:
    // The same path on each call, so a record outlives the service that wrote it and reaches later
    // services and tests.
    QString storeFile() const { return m_dir.filePath(QStringLiteral("wallpaper.conf")); }

    // The server handles a connection's requests in order, so once this reply is here all earlier
    // requests on m_c have run. The focus itself is not used; the reply is freed because xcb hands
    // over ownership.
    void syncWithServer() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_atom_t atom(const char *name)
    {
        // The 0 asks the server to create the atom if it does not exist yet, so the test can look
        // up names before any setter has used them.
        auto *reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    xcb_pixmap_t property(xcb_atom_t name)
    {
        // Asks for at most one 32-bit unit of type PIXMAP. An absent property, or one of another
        // type, brings no value and so reads as XCB_NONE.
        auto *reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_screen->root, name, XCB_ATOM_PIXMAP, 0, 1),
                                             nullptr);
        xcb_pixmap_t id = XCB_NONE;
        // The length is in bytes: 4 means exactly one id has arrived, so the read below stays
        // within the reply.
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            id = *static_cast<xcb_pixmap_t *>(xcb_get_property_value(reply));
        std::free(reply);
        return id;
    }

    bool exists(xcb_pixmap_t pixmap)
    {
        // For an id that does not exist the server answers with an error and the reply is null.
        // The error is the caller's to free. Geometry can be asked of any drawable, so this works
        // for window ids too.
        xcb_generic_error_t *error = nullptr;
        auto *reply = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, pixmap), &error);
        std::free(error);
        const bool found = reply != nullptr;
        std::free(reply);
        return found;
    }

    QRgb pixel(xcb_drawable_t drawable, QPoint at)
    {
        // Fetches a single pixel with all planes. A null reply covers ids that do not exist and
        // points outside the drawable.
        auto *reply = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, at.x(), at.y(), 1, 1, ~0u), nullptr);
        if (!reply || xcb_get_image_data_length(reply) < 4) {
            std::free(reply);
            // Has bits set above the lower 24, so it cannot equal a masked colour and the
            // comparison fails.
            return 0xdeadbeef;
        }
        quint32 value = 0;
        // At depth 24 a pixel takes 4 bytes here, of which the top one is padding, so it is masked
        // off before returning.
        std::memcpy(&value, xcb_get_image_data(reply), 4);
        std::free(reply);
        return value & 0xffffff;
    }

    QProcess m_server;
    QString m_display;
    xcb_connection_t *m_c = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_atom_t m_xroot = XCB_ATOM_NONE;
    xcb_atom_t m_esetroot = XCB_ATOM_NONE;
    QTemporaryDir m_dir;
    QString m_picturePath;
};

QTEST_MAIN(TestWallpaperRootPixmap)
#include "tst_wallpaper_root_pixmap.moc"
