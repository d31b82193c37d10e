// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/pcmanfm_wallpaper.h"
#include "support/platform/linux/xcb_helpers.h"

#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Support;
using Tavrin::Support::Linux::PcmanfmWallpaperService;

// Lets the layout enum travel through the test tables as a column type.
Q_DECLARE_METATYPE(Tavrin::Support::WallpaperLayout)

class TestWallpaperPcmanfm : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before every test and every data row. emplace() destroys the previous
    // folder with its files, so no recorded arguments are left over from an earlier row. The args
    // path must be set before writeFake(), which writes it into the script.
    void init()
    {
        QVERIFY(m_dir.emplace().isValid());
        m_argsFile = m_dir->filePath(QStringLiteral("args"));
        m_program = writeFake(QStringLiteral("pcmanfm"), 0);
    }

    // The path is joined to its option with "=", so spaces or a leading dash in it cannot turn
    // into arguments of their own.
    void passesPathAsOneArgument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("centred") << QStringLiteral("/p/1.bmp") << WallpaperLayout::Centre
                                 << QStringList{QStringLiteral("--set-wallpaper=/p/1.bmp"),
                                                QStringLiteral("--wallpaper-mode=center")};
        QTest::newRow("tiled") << QStringLiteral("/p/1.bmp") << WallpaperLayout::Tile
                               << QStringList{QStringLiteral("--set-wallpaper=/p/1.bmp"),
                                              QStringLiteral("--wallpaper-mode=tile")};
        // Run through a shell, the $(...) part would create a file called pwned; the quotes and
        // the semicolon would break the command apart. The path must arrive unchanged.
        const QString awkward = QStringLiteral("/p/$(touch pwned) a;b'c\".bmp");
        QTest::newRow("shell characters")
            << awkward << WallpaperLayout::Stretch
            << QStringList{QStringLiteral("--set-wallpaper=") + awkward, QStringLiteral("--wallpaper-mode=stretch")};
        // An empty path asks for a plain colour only: the layout is ignored and no picture option
        // is sent.
        QTest::newRow("remove") << QString() << WallpaperLayout::Tile
                                << QStringList{QStringLiteral("--wallpaper-mode=color")};
    }

    void passesPathAsOneArgument()
    {
        QFETCH(QString, path);
        QFETCH(WallpaperLayout, layout);
        QFETCH(QStringList, args);
        // none.conf is never created, so the service has no desktop file to go by, and
        // desktopShown sends it the way of the command.
        PcmanfmWallpaperService service(m_program, {m_dir->filePath(QStringLiteral("none.conf"))}, desktopShown);
        QVERIFY(service.isSupported());
        QVERIFY2(service.setWallpaper(path, layout), qPrintable(service.lastError()));
        // setWallpaper() does not wait for the script, so the args file may be missing or half
        // written at first. The check is repeated until the full list is there.
        QTRY_COMPARE(recordedArgs(), args);
        // A relative "touch pwned" would land in the current folder, hence the look there.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    }

    void failureIsReported()
    {
        // Known only once the command has ended.
        PcmanfmWallpaperService failing(writeFake(QStringLiteral("failing"), 3), {}, desktopShown);
        // True although the script will exit with 3: the return value only says that the command
        // was started.
        QVERIFY(failing.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
        // The exit status arrives through the event loop, which QTRY_VERIFY keeps running while it
        // waits.
        QTRY_VERIFY(!failing.lastError().isEmpty());

        // A program that does not exist is known at once, so here the call itself returns false.
        PcmanfmWallpaperService missing(m_dir->filePath(QStringLiteral("no-such-program")), {}, desktopShown);
        QVERIFY(!missing.isSupported());
        QVERIFY(!missing.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
    }

    // A pcmanfm that does not end (as without a desktop) is not waited for.
    void commandNeverWaitedFor()
    {
        const QString path = m_dir->filePath(QStringLiteral("hanging"));
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // exec replaces the shell with sleep, so the process the service started is the sleeping
        // one itself and ending it leaves no child behind. Its 30 seconds are longer than the 10
        // seconds the last check allows, so it cannot pass by the script ending on its own.
        script.write("#!/bin/sh\nexec sleep 30\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        PcmanfmWallpaperService service(path, {m_dir->filePath(QStringLiteral("none.conf"))}, desktopShown);
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
        // Directly after the call nothing has gone wrong yet. If setWallpaper() waited for the
        // command, the error would already be set here.
        QVERIFY(service.lastError().isEmpty());
        // Ended after its time: the error says so.
        QTRY_COMPARE_WITH_TIMEOUT(service.lastError(), QStringLiteral("pcmanfm did not finish"), 10000);
    }

    // No pcmanfm desktop: its file gets the picture, which the desktop reads
    // when it starts; the other keys and groups stay as they were.
    void withoutDesktopWritesItsFile_data()
    {
        // before and after hold the whole file, byte for byte, so a moved key or a lost blank line
        // fails the comparison too.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file yet") << QByteArray() << QStringLiteral("/p/1.bmp") << WallpaperLayout::Tile
                                     << QByteArray("[*]\nwallpaper=/p/1.bmp\nwallpaper_mode=tile\n");
        // Each key is changed on its own line: the mode stays first and the path third, with the
        // foreign keys between them untouched.
        QTest::newRow("keys replaced, others kept")
            << QByteArray("[*]\nwallpaper_mode=crop\ndesktop_fg=#ffffff\nwallpaper=/old.jpg\nshow_trash=1\n")
            << QStringLiteral("/p/2.bmp") << WallpaperLayout::Centre
            << QByteArray("[*]\nwallpaper_mode=center\ndesktop_fg=#ffffff\nwallpaper=/p/2.bmp\nshow_trash=1\n");
        // The same key name in another group must not be taken for the right one. The new group
        // follows at the end, after a blank line.
        QTest::newRow("group added after others")
            << QByteArray("[desktop]\nwallpaper=/not-this.jpg\n") << QStringLiteral("/p/3.bmp")
            << WallpaperLayout::Stretch
            << QByteArray("[desktop]\nwallpaper=/not-this.jpg\n\n[*]\nwallpaper=/p/3.bmp\nwallpaper_mode=stretch\n");
        // The new keys go behind the group's last key and before the blank line. Added at the end
        // of the file, they would belong to [other].
        QTest::newRow("missing key inside its group, before the next")
            << QByteArray("[*]\ndesktop_bg=#000000\n\n[other]\nx=1\n") << QStringLiteral("/p/4.bmp")
            << WallpaperLayout::Tile
            << QByteArray("[*]\ndesktop_bg=#000000\nwallpaper=/p/4.bmp\nwallpaper_mode=tile\n\n[other]\nx=1\n");
        // Key files use the backslash as an escape sign, so the one in the path is stored as two;
        // the C++ literal doubles each of them again.
        QTest::newRow("backslash escaped") << QByteArray() << QStringLiteral("/p/a\\b.bmp") << WallpaperLayout::Tile
                                           << QByteArray("[*]\nwallpaper=/p/a\\\\b.bmp\nwallpaper_mode=tile\n");
        // Only the mode changes. The old path stays in the file, and the mode color alone means
        // that no picture is shown.
        QTest::newRow("remove: a plain colour")
            << QByteArray("[*]\nwallpaper=/p/1.bmp\nwallpaper_mode=tile\n") << QString() << WallpaperLayout::Tile
            << QByteArray("[*]\nwallpaper=/p/1.bmp\nwallpaper_mode=color\n");
    }

    void withoutDesktopWritesItsFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, path);
        QFETCH(WallpaperLayout, layout);
        QFETCH(QByteArray, after);
        // The candidates in the order the service gets them. This test never creates the first one
        // itself, so any LXDE file must come from the service.
        const QString lxde = m_dir->filePath(QStringLiteral("LXDE/desktop-items-0.conf"));
        const QString other = m_dir->filePath(QStringLiteral("default/desktop-items-0.conf"));
        // An empty before means no file at all, not an empty file. The inner scope closes the
        // file, so its text is on disk before the service reads it.
        if (!before.isEmpty()) {
            // QFile::open() does not create missing folders.
            QDir().mkpath(QFileInfo(other).path());
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        // The probe answers that no desktop runs, which leads the service to the file instead of
        // the command.
        PcmanfmWallpaperService service(m_program, {lxde, other}, [] { return false; });
        QVERIFY2(service.setWallpaper(path, layout), qPrintable(service.lastError()));
        // The file that exists, else the first one.
        QFile file(before.isEmpty() ? lxde : other);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
        // The script writes this file whenever it runs, so its absence shows that no command was
        // started.
        QVERIFY(!QFile::exists(m_argsFile));
        // After a removal the service reports an empty state, although the file still names a path
        // and the row passes Tile.
        const WallpaperState shown = path.isEmpty() ? WallpaperState{} : WallpaperState{path, layout};
        QCOMPARE(service.current(), std::optional(shown));
    }

    void readsDesktopItems_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<WallpaperState>>("state");
        const QByteArray head = "[*]\nwallpaper_mode=";
        // The space and the comma belong to the path. A reader like QSettings would take the comma
        // for a list separator and split the value.
        QTest::newRow("center") << QByteArray(head + "center\nwallpaper=/p/My Pictures/a,b.jpg\ndesktop_bg=#000000\n")
                                << std::optional(WallpaperState{QStringLiteral("/p/My Pictures/a,b.jpg"),
                                                                WallpaperLayout::Centre});
        QTest::newRow("tile") << QByteArray(head + "tile\nwallpaper=/p/a.jpg\n")
                              << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Tile});
        // fit and crop have no layout of their own and are both read as Stretch.
        QTest::newRow("fit is stretched")
            << QByteArray(head + "fit\nwallpaper=/p/a.jpg\n")
            << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Stretch});
        QTest::newRow("crop is stretched")
            << QByteArray(head + "crop\nwallpaper=/p/a.jpg\n")
            << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Stretch});
        // The mode wins over the path that is still in the file.
        QTest::newRow("color is none") << QByteArray(head + "color\nwallpaper=/p/a.jpg\n")
                                       << std::optional(WallpaperState{});
        // Only the [*] group counts. The file exists, so the answer is an empty state and not
        // std::nullopt.
        QTest::newRow("other group") << QByteArray("[other]\nwallpaper_mode=tile\nwallpaper=/p/a.jpg\n")
                                     << std::optional(WallpaperState{});
        QTest::newRow("escaped backslash")
            << QByteArray(head + "tile\nwallpaper=/p/a\\\\b.jpg\n")
            << std::optional(WallpaperState{QStringLiteral("/p/a\\b.jpg"), WallpaperLayout::Tile});
    }

    void readsDesktopItems()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::optional<WallpaperState>, state);
        const QString missing = m_dir->filePath(QStringLiteral("LXDE/desktop-items-0.conf"));
        const QString present = m_dir->filePath(QStringLiteral("default/desktop-items-0.conf"));
        QDir().mkpath(QFileInfo(present).absolutePath());
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the text; the service opens the file on its own and would otherwise find
        // it empty.
        file.close();
        // The first profile's file is missing, so the next one is read.
        QCOMPARE(PcmanfmWallpaperService(m_program, {missing, present}).current(), state);
    }

    // fit must come back as fit, although current() reports it as Stretch: the snapshot keeps the
    // mode as the file has it. For a plain colour the path is sent along too, unlike in a removal.
    void snapshotAsksForTheSameAgain_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("fit") << QByteArray("[*]\nwallpaper_mode=fit\nwallpaper=/p/My Pictures/a,b.jpg\n")
                             << QStringList{QStringLiteral("--set-wallpaper=/p/My Pictures/a,b.jpg"),
                                            QStringLiteral("--wallpaper-mode=fit")};
        QTest::newRow("a plain colour") << QByteArray("[*]\nwallpaper_mode=color\nwallpaper=/p/a.jpg\n")
                                        << QStringList{QStringLiteral("--set-wallpaper=/p/a.jpg"),
                                                       QStringLiteral("--wallpaper-mode=color")};
        // The mode comes from a file and would end up on a command line, so an unknown word is
        // left out and only the path is passed.
        QTest::newRow("an unknown mode") << QByteArray("[*]\nwallpaper_mode=--evil\nwallpaper=/p/a.jpg\n")
                                         << QStringList{QStringLiteral("--set-wallpaper=/p/a.jpg")};
    }

    // What the twelve-month preview does: a snapshot, a picture set, the
    // snapshot put back.
    void snapshotAsksForTheSameAgain()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, args);
        const QString config = m_dir->filePath(QStringLiteral("desktop-items-0.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        PcmanfmWallpaperService service(m_program, {config}, desktopShown);
        // Has to be taken before the picture is set; it holds what the file says at this moment.
        auto snapshot = service.snapshot();
        QVERIFY(snapshot);
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        QVERIFY(service.restore(std::move(snapshot)));
        // Every run of the script overwrites the args file, so the list of the first command may
        // be seen for a while. The check goes on until the one from the restore is there.
        QTRY_COMPARE(recordedArgs(), args);
    }

    // Without a pcmanfm desktop the preview went into the desktop-items
    // file; the snapshot is written back there.
    void snapshotWithoutDesktopRestoresItsFile()
    {
        const QString config = m_dir->filePath(QStringLiteral("desktop-items-0.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[*]\nwallpaper_mode=fit\nwallpaper=/p/a.jpg\n");
        file.close();
        PcmanfmWallpaperService service(m_program, {config}, [] { return false; });
        auto snapshot = service.snapshot();
        QVERIFY(snapshot);
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        // Shows that the preview really reached the file; otherwise the restore below could pass
        // without having changed anything.
        QCOMPARE(service.current(), (WallpaperState{QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile}));
        QVERIFY(service.restore(std::move(snapshot)));
        // The same QFile is opened anew, after the service has written, so it reads the restored
        // text.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Checks for the two lines only, since their order is not what matters here. On failure
        // the whole text is printed.
        QVERIFY2(text.contains("wallpaper_mode=fit\n") && text.contains("wallpaper=/p/a.jpg\n"), text.constData());
        // An empty list means that the script never ran: both the setting and the restore went
        // through the file.
        QVERIFY(recordedArgs().isEmpty());
    }

    // No candidate file exists, so what is shown is unknown: std::nullopt and not an empty state,
    // which would claim that there is no picture.
    void noConfigReadsNothing()
    {
        QCOMPARE(PcmanfmWallpaperService(m_program, {m_dir->filePath(QStringLiteral("x.conf"))}).current(),
                 std::nullopt);
    }

    void desktopShownAsksTheDisplay()
    {
        XSession session;
        if (!session.start())
            QSKIP(qPrintable(session.why()));
        const QByteArray display = qgetenv("DISPLAY");
        // A failed check returns from the test at once, so the old value is put back by a guard.
        // It is a copy taken before the change.
        const auto restore = qScopeGuard([&display] { qputenv("DISPLAY", display); });
        // pcmanfmDesktopShown() takes no argument, so the environment is what points it to this
        // session's display.
        qputenv("DISPLAY", session.display().toLatin1());
        xcb_connection_t *c = xcb_connect(session.display().toLatin1().constData(), nullptr);
        // xcb_connect() gives an object even when it fails, and that must be released too. Guards
        // run in reverse order: the connection closes first, then DISPLAY is restored, and the
        // session goes last.
        const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // The starting point: with no such window yet, a later true can only come from the windows
        // made below.
        QVERIFY(!Linux::pcmanfmDesktopShown());

        // An unmanaged child of the root, of pcmanfm's class: a desktop only
        // once its type says so.
        const xcb_window_t loose = pcmanfmWindow(c, root, true);
        // The class alone is not enough, as an ordinary file manager window has it too.
        QVERIFY(!Linux::pcmanfmDesktopShown());
        setDesktopType(c, loose);
        QVERIFY(Linux::pcmanfmDesktopShown());
        xcb_destroy_window(c, loose);
        // xcb only queues the request; without the round trip the next question could still find
        // the window.
        syncWithServer(c);
        QVERIFY(!Linux::pcmanfmDesktopShown());

        // One the window manager took, no longer the root's child: found in
        // its client list.
        const xcb_window_t managed = pcmanfmWindow(c, root, false);
        // The type is set before the window is mapped, so the window manager sees it when it takes
        // the window over.
        setDesktopType(c, managed);
        xcb_map_window(c, managed);
        syncWithServer(c);
        // The window manager updates its client list in its own time, so the check is repeated.
        QTRY_VERIFY(Linux::pcmanfmDesktopShown());
    }

private:
    // Handed to the service as its probe, so that it uses the command whatever desktop the test
    // runs under.
    static bool desktopShown() { return true; }

    // Asks for a reply whose content does not matter. The server handles the requests of one
    // connection in order, so once the answer is here, everything sent before has taken effect and
    // other connections can see it. The reply is allocated by xcb and freed here; a null one does
    // no harm.
    static void syncWithServer(xcb_connection_t *c)
    {
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    // Creates the window but does not map it. With override-redirect set, the window manager
    // leaves it alone and it stays a child of the root; without it, the caller can map it and have
    // it managed.
    static xcb_window_t pcmanfmWindow(xcb_connection_t *c, xcb_window_t root, bool overrideRedirect)
    {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t override = overrideRedirect ? 1 : 0;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 64, 64, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &override);
        // WM_CLASS holds two strings, instance and class, each ended by a null byte. sizeof counts
        // both: 7 + 1 + 7 + 1 = 16 bytes, where strlen() would stop after 7.
        const char windowClass[] = "pcmanfm\0Pcmanfm";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof windowClass,
                            windowClass);
        syncWithServer(c);
        return w;
    }

    // The property is a list of atoms, so its format is 32 bits and the length 1 counts items, not
    // bytes.
    static void setDesktopType(xcb_connection_t *c, xcb_window_t w)
    {
        const xcb_atom_t desktop = Linux::internAtom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Linux::internAtom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                            1, &desktop);
        syncWithServer(c);
    }

    // Writes an executable script that records its arguments in m_argsFile and ends with the given
    // status. All scripts of one test share that file, so the last run wins. An empty string comes
    // back if the file cannot be opened.
    QString writeFake(const QString &name, int status)
    {
        const QString path = m_dir->filePath(name);
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        // Each argument is followed by a null byte, which no argument can contain, so spaces,
        // quotes and line breaks stay inside theirs. arg() fills in %1 and %2 and leaves the %s
        // for the shell's printf.
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1'\nexit %2\n").arg(m_argsFile).arg(status).toUtf8());
        // Closed before it is run: Linux refuses to execute a file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Reads back what the script of writeFake() recorded. No file gives an empty list, which
    // callers take as "not run", or not yet.
    QStringList recordedArgs() const
    {
        QFile file(m_argsFile);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray data = file.readAll();
        // Drops the last null byte, which would otherwise add an empty argument: "a b\0c\0"
        // becomes "a b" and "c". A file still empty gives one empty string, which matches no
        // expected list, so a repeated check goes on.
        data.chop(1);
        QStringList args;
        for (const QByteArray &arg : data.split('\0'))
            args.append(QString::fromUtf8(arg));
        return args;
    }

    // Optional because a QTemporaryDir cannot be assigned: init() replaces it in place, and the
    // old folder is deleted with it.
    std::optional<QTemporaryDir> m_dir;
    // Both this path and the program's lie in m_dir and are valid only until the next init().
    QString m_argsFile;
    QString m_program;
};

// Supplies main(). The moc output is included below it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestWallpaperPcmanfm)
#include "tst_wallpaper_pcmanfm.moc"
