// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/wallpaper_session.h"
#include "support/platform/wallpaper.h"

#include <QScopeGuard>
#include <QTest>

using namespace Tavrin::Support;
using Tavrin::Support::Linux::WallpaperMechanism;

// Checks how session strings choose a wallpaper mechanism, how display mode numbers, layouts and
// stored words convert into one another, and how several wallpaper services report what they can
// do. The conversion tests are table driven: a _data slot fills rows, and Qt Test runs the slot of
// the same name once per row, fetching columns by name. The service tests steer the backend choice
// through environment variables and put those back afterwards. The two metatype declarations let
// QVariant carry the layout and the optional mechanism through the tables.
Q_DECLARE_METATYPE(Tavrin::Support::WallpaperLayout)
Q_DECLARE_METATYPE(std::optional<Tavrin::Support::Linux::WallpaperMechanism>)

class TestWallpaperSession : public QObject {
    Q_OBJECT

private slots:
    void mechanismFromSession_data()
    {
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<QString>("desktopSession");
        QTest::addColumn<std::optional<WallpaperMechanism>>("mechanism");
        using M = WallpaperMechanism;
        QTest::newRow("GNOME") << "GNOME"
                               << "" << std::optional(M::GnomeSettings);
        // The desktop string is a colon-separated list, so the answer has to come from its entries
        // and not from a comparison with the whole string.
        QTest::newRow("Ubuntu's list") << "ubuntu:GNOME"
                                       << "ubuntu" << std::optional(M::GnomeSettings);
        QTest::newRow("Budgie") << "Budgie:GNOME"
                                << "" << std::optional(M::GnomeSettings);
        QTest::newRow("Pantheon") << "Pantheon"
                                  << "" << std::optional(M::GnomeSettings);
        QTest::newRow("Unity") << "Unity:Unity7:ubuntu"
                               << "" << std::optional(M::GnomeSettings);
        QTest::newRow("Cinnamon") << "X-Cinnamon"
                                  << "cinnamon" << std::optional(M::CinnamonSettings);
        QTest::newRow("MATE, any case") << "mate"
                                        << "" << std::optional(M::MateSettings);
        QTest::newRow("XFCE") << "XFCE"
                              << "xfce" << std::optional(M::Xfconf);
        QTest::newRow("KDE") << "KDE"
                             << "plasma" << std::optional(M::Plasma);
        QTest::newRow("LXDE") << "LXDE"
                              << "LXDE" << std::optional(M::Pcmanfm);
        // A desktop name that is set but not recognised settles the matter: the row expects
        // RootPixmap although the session name says gnome.
        QTest::newRow("unknown desktop") << "openbox"
                                         << "gnome" << std::optional(M::RootPixmap);
        QTest::newRow("session only") << ""
                                      << "xfce" << std::optional(M::Xfconf);
        // The session name may be the path of a session file; the row expects the same answer as
        // the bare name plasma gives.
        QTest::newRow("session file path") << ""
                                           << "/usr/share/xsessions/plasma" << std::optional(M::Plasma);
        QTest::newRow("nothing") << ""
                                 << "" << std::optional<M>();
        // Without a desktop name, an unknown session name gives an empty optional, whereas the
        // same word as desktop name gives RootPixmap in the row further up.
        QTest::newRow("unknown session") << ""
                                         << "openbox" << std::optional<M>();
    }

    void mechanismFromSession()
    {
        QFETCH(QString, currentDesktop);
        QFETCH(QString, desktopSession);
        QFETCH(std::optional<WallpaperMechanism>, mechanism);
        QCOMPARE(Linux::mechanismFromSession(currentDesktop, desktopSession), mechanism);
    }

    void displayModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<QString>("tileWallpaper");
        QTest::addColumn<QString>("wallpaperStyle");
        QTest::newRow("0 centred") << 0 << WallpaperLayout::Centre << "0"
                                   << "0";
        QTest::newRow("1 tiled") << 1 << WallpaperLayout::Tile << "1"
                                 << "0";
        QTest::newRow("2 stretched") << 2 << WallpaperLayout::Stretch << "0"
                                     << "2";
        // Numbers other than 0 and 1 fall to Stretch, so 5 and -1 expect the same layout and the
        // same two strings as 2 does.
        QTest::newRow("5 stretched") << 5 << WallpaperLayout::Stretch << "0"
                                     << "2";
        QTest::newRow("-1 stretched") << -1 << WallpaperLayout::Stretch << "0"
                                      << "2";
    }

    void displayModes()
    {
        QFETCH(int, mode);
        QFETCH(WallpaperLayout, layout);
        QFETCH(QString, tileWallpaper);
        QFETCH(QString, wallpaperStyle);
        QCOMPARE(layoutFromDisplayMode(mode), layout);
        QCOMPARE(tileWallpaperValue(layout), tileWallpaper);
        QCOMPARE(wallpaperStyleValue(layout), wallpaperStyle);
        // Closes the circle: mode 1 gives Tile, Tile is written as "1" and "0", and those two
        // strings must read back as Tile.
        QCOMPARE(layoutFromWindowsValues(tileWallpaper, wallpaperStyle), layout);
    }

    void layoutWordsReadBack()
    {
        // A word a mechanism reads back names one layout only.
        for (const LayoutWords &row : layoutWords) {
            // The columns are pointers to members, so one loop body covers several of them. They
            // are split over two loops because a braced list needs one element type: these three
            // hold Latin-1 text that is converted first, the other two are passed as stored.
            for (const auto column : {&LayoutWords::styleWord, &LayoutWords::gnome, &LayoutWords::pcmanfm})
                QCOMPARE(layoutOfWord(column, QString::fromLatin1(row.*column)), std::optional(row.layout));
            for (const auto column : {&LayoutWords::xfconf, &LayoutWords::plasma})
                QCOMPARE(layoutOfWord(column, row.*column), std::optional(row.layout));
        }
    }

    void windowsValuesOfOthers_data()
    {
        QTest::addColumn<QString>("tileWallpaper");
        QTest::addColumn<QString>("wallpaperStyle");
        QTest::addColumn<WallpaperLayout>("layout");
        // Style 10 is not among the values displayModes expects to be written, yet it has to read
        // as a layout: Stretch.
        QTest::newRow("fill") << "0"
                              << "10" << WallpaperLayout::Stretch;
        // The tile flag is decisive: style 2 with flag 0 reads as Stretch, but with flag 1 the
        // style is ignored.
        QTest::newRow("tile wins") << "1"
                                   << "2" << WallpaperLayout::Tile;
        QTest::newRow("missing") << ""
                                 << "" << WallpaperLayout::Centre;
        QTest::newRow("not a number") << "x"
                                      << "abc" << WallpaperLayout::Centre;
    }

    void windowsValuesOfOthers()
    {
        QFETCH(QString, tileWallpaper);
        QFETCH(QString, wallpaperStyle);
        QFETCH(WallpaperLayout, layout);
        QCOMPARE(layoutFromWindowsValues(tileWallpaper, wallpaperStyle), layout);
    }

    void sessionPicksBackendOnFirstUse_data()
    {
        QTest::addColumn<QByteArray>("currentDesktop");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QString>("backend");
        QTest::newRow("GNOME") << QByteArray("ubuntu:GNOME") << QByteArray("x11") << QByteArray(":0") << "gnome";
        QTest::newRow("MATE") << QByteArray("MATE") << QByteArray("x11") << QByteArray(":0") << "mate";
        // The mechanism table sends openbox to RootPixmap, but with an empty DISPLAY the service
        // has to end up with no backend.
        QTest::newRow("unknown, no display") << QByteArray("openbox") << QByteArray("x11") << QByteArray() << "none";
        // Here a display is set, so it is the session type that rules the backend out.
        QTest::newRow("unknown Wayland") << QByteArray("sway") << QByteArray("wayland") << QByteArray(":0") << "none";
    }

    void sessionPicksBackendOnFirstUse()
    {
        QFETCH(QByteArray, currentDesktop);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, display);
        QFETCH(QString, backend);
        static const char *const names[] = {"XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DISPLAY", "GSETTINGS_BACKEND"};
        QList<QByteArray> saved;
        for (const char *name : names)
            saved.append(qgetenv(name));
        // Runs on any way out of the slot, including the early return of a failed QCOMPARE, so one
        // row's environment does not leak into the next. Entry i of saved belongs to names[i], so
        // both must keep the same order.
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < saved.size(); ++i) {
                // qgetenv returns a null array for an unset variable and an empty one for a
                // variable set to nothing; only the former is unset again.
                if (saved.at(i).isNull())
                    qunsetenv(names[i]);
                else
                    qputenv(names[i], saved.at(i));
            }
        });
        // Keeps GSettings in memory, so the user's stored settings are neither read nor changed.
        qputenv("GSETTINGS_BACKEND", "memory");
        qputenv("XDG_SESSION_TYPE", sessionType);
        qputenv("DISPLAY", display);
        // Created while XDG_CURRENT_DESKTOP still has its earlier value; a service that chose its
        // backend here would miss the row's desktop.
        auto service = Linux::createSessionWallpaperService();
        // Chosen on first use, from the session as it is then.
        qputenv("XDG_CURRENT_DESKTOP", currentDesktop);
        QCOMPARE(service->backendName(), backend);
        QCOMPARE(service->isSupported(), backend != QLatin1String("none"));
    }

    void offscreenIsHeadless()
    {
        auto service = createWallpaperService();
        QCOMPARE(service->backendName(), QStringLiteral("headless"));
    }

    void headlessRecords()
    {
        HeadlessWallpaperService service;
        QCOMPARE(service.current(), std::nullopt);
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        QVERIFY(service.setWallpaper(QString(), WallpaperLayout::Centre));
        // An empty path records a removal. It reads back as a default state, which differs from
        // the empty optional of a service that was given nothing yet.
        QCOMPARE(service.current(), WallpaperState{});
        QCOMPARE(service.requests(), (QList<WallpaperState>{{QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile}, {}}));

        service.setSupported(false);
        QVERIFY(!service.setWallpaper(QStringLiteral("/p/2.bmp"), WallpaperLayout::Tile));
        QCOMPARE(service.current(), std::nullopt);
        // The refused call is recorded too: two accepted requests plus this one make three.
        QCOMPARE(service.requests().size(), 3);
    }

    void unknownDesktopDoesNothing()
    {
        Linux::UnsupportedWallpaperService service;
        QVERIFY(!service.isSupported());
        QVERIFY(!service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
        QCOMPARE(service.current(), std::nullopt);
    }
};

QTEST_MAIN(TestWallpaperSession)
#include "tst_wallpaper_session.moc"
