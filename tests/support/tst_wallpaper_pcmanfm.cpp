// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/pcmanfm_wallpaper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Support;
using Tavrin::Support::Linux::PcmanfmWallpaperService;

Q_DECLARE_METATYPE(Tavrin::Support::WallpaperLayout)

class TestWallpaperPcmanfm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.emplace().isValid());
        m_argsFile = m_dir->filePath(QStringLiteral("args"));
        m_program = writeFake(QStringLiteral("pcmanfm"), 0);
    }

    void passesPathAsOneArgument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("centred") << QStringLiteral("/p/1.bmp") << WallpaperLayout::Centre
                                 << QStringList{QStringLiteral("--set-wallpaper=/p/1.bmp"), QStringLiteral("--wallpaper-mode=center")};
        QTest::newRow("tiled") << QStringLiteral("/p/1.bmp") << WallpaperLayout::Tile
                               << QStringList{QStringLiteral("--set-wallpaper=/p/1.bmp"), QStringLiteral("--wallpaper-mode=tile")};
        const QString awkward = QStringLiteral("/p/$(touch pwned) a;b'c\".bmp");
        QTest::newRow("shell characters") << awkward << WallpaperLayout::Stretch
                                          << QStringList{QStringLiteral("--set-wallpaper=") + awkward,
                                                         QStringLiteral("--wallpaper-mode=stretch")};
        QTest::newRow("remove") << QString() << WallpaperLayout::Tile << QStringList{QStringLiteral("--wallpaper-mode=color")};
    }

    void passesPathAsOneArgument()
    {
        QFETCH(QString, path);
        QFETCH(WallpaperLayout, layout);
        QFETCH(QStringList, args);
        PcmanfmWallpaperService service(m_program, {m_dir->filePath(QStringLiteral("none.conf"))});
        QVERIFY(service.isSupported());
        QVERIFY2(service.setWallpaper(path, layout), qPrintable(service.lastError()));
        QCOMPARE(recordedArgs(), args);
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    }

    void failureIsReported()
    {
        PcmanfmWallpaperService failing(writeFake(QStringLiteral("failing"), 3), {});
        QVERIFY(!failing.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
        QVERIFY(!failing.lastError().isEmpty());

        PcmanfmWallpaperService missing(m_dir->filePath(QStringLiteral("no-such-program")), {});
        QVERIFY(!missing.isSupported());
        QVERIFY(!missing.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
    }

    void readsDesktopItems_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::optional<WallpaperState>>("state");
        const QByteArray head = "[*]\nwallpaper_mode=";
        QTest::newRow("center") << QByteArray(head + "center\nwallpaper=/p/My Pictures/a,b.jpg\ndesktop_bg=#000000\n")
                                << std::optional(WallpaperState{QStringLiteral("/p/My Pictures/a,b.jpg"), WallpaperLayout::Centre});
        QTest::newRow("tile") << QByteArray(head + "tile\nwallpaper=/p/a.jpg\n")
                              << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Tile});
        QTest::newRow("fit is stretched") << QByteArray(head + "fit\nwallpaper=/p/a.jpg\n")
                                          << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Stretch});
        QTest::newRow("crop is stretched") << QByteArray(head + "crop\nwallpaper=/p/a.jpg\n")
                                           << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Stretch});
        QTest::newRow("color is none") << QByteArray(head + "color\nwallpaper=/p/a.jpg\n") << std::optional(WallpaperState{});
        QTest::newRow("other group") << QByteArray("[other]\nwallpaper_mode=tile\nwallpaper=/p/a.jpg\n")
                                     << std::optional(WallpaperState{});
        QTest::newRow("escaped backslash") << QByteArray(head + "tile\nwallpaper=/p/a\\\\b.jpg\n")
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
        file.close();
        // The first profile's file is missing, so the next one is read.
        QCOMPARE(PcmanfmWallpaperService(m_program, {missing, present}).current(), state);
    }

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
        PcmanfmWallpaperService service(m_program, {config});
        auto snapshot = service.snapshot();
        QVERIFY(snapshot);
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        QVERIFY(service.restore(std::move(snapshot)));
        QCOMPARE(recordedArgs(), args);
    }

    void noConfigReadsNothing()
    {
        QCOMPARE(PcmanfmWallpaperService(m_program, {m_dir->filePath(QStringLiteral("x.conf"))}).current(), std::nullopt);
    }

private:
    QString writeFake(const QString &name, int status)
    {
        const QString path = m_dir->filePath(name);
        QFile script(path);
        if (!script.open(QIODevice::WriteOnly))
            return {};
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1'\nexit %2\n").arg(m_argsFile).arg(status).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QStringList recordedArgs() const
    {
        QFile file(m_argsFile);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray data = file.readAll();
        data.chop(1);
        QStringList args;
        for (const QByteArray &arg : data.split('\0'))
            args.append(QString::fromUtf8(arg));
        return args;
    }

    std::optional<QTemporaryDir> m_dir;
    QString m_argsFile;
    QString m_program;
};

QTEST_MAIN(TestWallpaperPcmanfm)
#include "tst_wallpaper_pcmanfm.moc"
