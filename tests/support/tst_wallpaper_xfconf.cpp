// SPDX-License-Identifier: GPL-3.0-or-later
#include "private_bus.h"
#include "support/platform/linux/dbus_wallpaper.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusContext>
#include <QDir>
#include <QThread>
#include <QTest>

#include <atomic>

using namespace Tavrin::Support;
using Tavrin::Support::Linux::XfconfWallpaperService;

// Tests XfconfWallpaperService against the installed xfconfd on a private D-Bus, and against a
// fake daemon for a silent or overfull channel. initTestCase starts the bus, then the daemon, then
// m_client, a connection separate from the service's own; if the daemon or the bus cannot be had,
// the whole class is skipped. The tests seed backdrop properties through m_client, let the service
// act, and read the result back through m_client again, so they check what the daemon stored and
// not only what the service reports. fakeDaemon uses a bus and a thread of its own.
Q_DECLARE_METATYPE(Tavrin::Support::WallpaperLayout)

namespace {

const QString channel = QStringLiteral("xfce4-desktop");

// Tries the direct subfolders of /usr/lib first, which covers multiarch layouts such as
// /usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd, and then /usr/lib itself. An empty result means
// no executable was found, and initTestCase turns that into a skip.
QString findXfconfd()
{
    for (const QString &dir : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = QStringLiteral("/usr/lib/%1/xfce4/xfconf/xfconfd").arg(dir);
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    }
    const QString plain = QStringLiteral("/usr/lib/xfce4/xfconf/xfconfd");
    return QFileInfo(plain).isExecutable() ? plain : QString();
}

/// A stand-in xfconf on a bus of its own, in a thread of its own so that it
/// answers while the service waits: it counts the calls and either answers
/// with the backdrop properties it holds or never answers at all.
class FakeXfconf : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.xfce.Xfconf")

public:
    // Both silent and backdrop are plain members that the daemon thread reads, so they must be
    // filled before the object is moved there and left alone afterwards.
    bool silent = false;
    QVariantMap backdrop;
    // Atomic because the slots count in the daemon thread while the test reads the totals from its
    // own.
    std::atomic<int> reads{0};
    std::atomic<int> writes{0};

public slots:
    // Qt derives the D-Bus method name and signature from the slot, so its name and argument types
    // are part of the protocol. The arguments are ignored: the whole backdrop map is the answer to
    // any request.
    QVariantMap GetAllProperties(const QString &, const QString &)
    {
        ++reads;
        // With the delayed flag set, Qt does not send the value returned below, so the caller
        // waits until its own timeout.
        if (silent)
            setDelayedReply(true); // and never replied to
        return backdrop;
    }
    // Counts the call without storing the value, so a later read still finds the old pictures.
    void SetProperty(const QString &, const QString &, const QDBusVariant &) { ++writes; }
};

} // namespace

class TestWallpaperXfconf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString xfconfd = findXfconfd();
        if (xfconfd.isEmpty())
            QSKIP("xfconfd is not installed");
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
        QVERIFY(m_bus.startService(xfconfd, QStringLiteral("org.xfce.Xfconf")));
        // The connection is registered under this name, and cleanupTestCase needs the same name to
        // close it.
        m_client = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("xfconf-test-client"));
        QVERIFY(m_client.isConnected());
    }

    void init()
    {
        // Each test starts from a channel without backdrop properties.
        QDBusMessage reset = xfconfCall(QStringLiteral("ResetProperty"));
        // The last argument asks for a recursive reset, so naming /backdrop clears the whole tree
        // below it.
        reset << channel << QStringLiteral("/backdrop") << true;
        m_client.call(reset);
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("xfconf-test-client"));
        m_bus.stop();
    }

    void emptyChannelGetsTheMonitors()
    {
        // With no backdrop properties to take paths from, the service has to build them from the
        // monitor names given here, using workspace 0: "screen" becomes
        // /backdrop/screen0/monitorscreen/workspace0/.
        XfconfWallpaperService service(m_bus.address(), {QStringLiteral("screen"), QStringLiteral("HDMI-1")});
        QVERIFY(service.isSupported());
        QVERIFY2(service.setWallpaper(QStringLiteral("/p/3.bmp"), WallpaperLayout::Tile),
                 qPrintable(service.lastError()));
        for (const QString &monitor : {QStringLiteral("screen"), QStringLiteral("HDMI-1")}) {
            const QString prefix = QStringLiteral("/backdrop/screen0/monitor%1/workspace0/").arg(monitor);
            QCOMPARE(property(prefix + QStringLiteral("last-image")), QVariant(QStringLiteral("/p/3.bmp")));
            QCOMPARE(property(prefix + QStringLiteral("image-style")), QVariant(2));
        }
        QCOMPARE(service.current(), (WallpaperState{QStringLiteral("/p/3.bmp"), WallpaperLayout::Tile}));
    }

    void rewritesEveryWorkspace_data()
    {
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<int>("style");
        QTest::newRow("centred") << WallpaperLayout::Centre << 1;
        QTest::newRow("tiled") << WallpaperLayout::Tile << 2;
        QTest::newRow("stretched") << WallpaperLayout::Stretch << 3;
    }

    void rewritesEveryWorkspace()
    {
        QFETCH(WallpaperLayout, layout);
        QFETCH(int, style);
        // Style 5 is not expected by any row, so a property the service left untouched cannot pass
        // as rewritten.
        const QStringList prefixes = populate(5);
        // The monitor name must have no effect, because the channel already lists backdrops; the
        // check for monitorunused below proves it.
        XfconfWallpaperService service(m_bus.address(), {QStringLiteral("unused")});
        // Spaces and quotes in the path must arrive unchanged, without any quoting or escaping.
        const QString path = QStringLiteral("/home/u/My Themes/Snow \"2\"/12.bmp");
        QVERIFY2(service.setWallpaper(path, layout), qPrintable(service.lastError()));
        for (const QString &prefix : prefixes) {
            QCOMPARE(property(prefix + QStringLiteral("last-image")), QVariant(path));
            QCOMPARE(property(prefix + QStringLiteral("image-style")), QVariant(style));
        }
        QVERIFY(!property(QStringLiteral("/backdrop/screen0/monitorunused/workspace0/last-image")).isValid());
        QCOMPARE(service.current(), (WallpaperState{path, layout}));
    }

    void removeSetsStyleNone()
    {
        const QStringList prefixes = populate(3);
        XfconfWallpaperService service(m_bus.address());
        // An empty path means removal. The layout given with it must not show up afterwards:
        // current() has to equal a default state.
        QVERIFY(service.setWallpaper(QString(), WallpaperLayout::Stretch));
        for (const QString &prefix : prefixes)
            QCOMPARE(property(prefix + QStringLiteral("image-style")), QVariant(0));
        QCOMPARE(service.current(), WallpaperState{});
    }

    void readsWhatOthersSet_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<WallpaperState>("state");
        // Styles 4, 5 and 6 all read as Stretch, while the service itself writes 3 for it. Reading
        // and setting again would therefore lose the user's style, which is why the snapshot test
        // below checks the raw numbers.
        QTest::newRow("scaled") << 4 << WallpaperState{QStringLiteral("/old.jpg"), WallpaperLayout::Stretch};
        QTest::newRow("zoomed") << 5 << WallpaperState{QStringLiteral("/old.jpg"), WallpaperLayout::Stretch};
        QTest::newRow("spanning") << 6 << WallpaperState{QStringLiteral("/old.jpg"), WallpaperLayout::Stretch};
        QTest::newRow("centred") << 1 << WallpaperState{QStringLiteral("/old.jpg"), WallpaperLayout::Centre};
        // Style 0 means no picture is shown, so the state is empty although last-image still holds
        // /old.jpg.
        QTest::newRow("none") << 0 << WallpaperState{};
    }

    void readsWhatOthersSet()
    {
        QFETCH(int, style);
        QFETCH(WallpaperState, state);
        populate(style);
        QCOMPARE(XfconfWallpaperService(m_bus.address()).current(), state);
    }

    void snapshotPutsEveryBackdropBack_data()
    {
        QTest::addColumn<bool>("styleStored");
        QTest::newRow("zoomed on every monitor and workspace") << true;
        QTest::newRow("no style stored: xfdesktop's default") << false;
    }

    // What the twelve-month preview does: a snapshot, pictures set, the
    // snapshot put back.
    void snapshotPutsEveryBackdropBack()
    {
        QFETCH(bool, styleStored);
        const QStringList prefixes = populate(5);
        if (!styleStored) {
            for (const QString &prefix : prefixes) {
                QDBusMessage reset = xfconfCall(QStringLiteral("ResetProperty"));
                // The last argument is false here: this one property goes and its neighbours stay.
                reset << channel << prefix + QStringLiteral("image-style") << false;
                m_client.call(reset);
            }
        }
        // One backdrop gets a different picture, so a restore that writes the same picture
        // everywhere would fail.
        setProperty(prefixes.constLast() + QStringLiteral("last-image"), QStringLiteral("/other.png"));
        XfconfWallpaperService service(m_bus.address());
        auto snapshot = service.snapshot();
        QVERIFY(snapshot);
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        // After two changes, the restore must return to the snapshot and not merely to the picture
        // set before the last one.
        QVERIFY(service.setWallpaper(QStringLiteral("/p/2.bmp"), WallpaperLayout::Centre));
        QVERIFY2(service.restore(std::move(snapshot)), qPrintable(service.lastError()));
        for (const QString &prefix : prefixes) {
            QCOMPARE(
                property(prefix + QStringLiteral("last-image")),
                QVariant(prefix == prefixes.constLast() ? QStringLiteral("/other.png") : QStringLiteral("/old.jpg")));
            // property() gives an invalid QVariant for a property that does not exist. Where no
            // style was stored, the restore must therefore remove the style setWallpaper wrote,
            // not fill in a default.
            QCOMPARE(property(prefix + QStringLiteral("image-style")), styleStored ? QVariant(5) : QVariant());
            QCOMPARE(property(prefix + QStringLiteral("color-style")), QVariant(0));
        }
    }

    void noBackdropReadsNothing() { QCOMPARE(XfconfWallpaperService(m_bus.address()).current(), std::nullopt); }

    void unreachableBusFails()
    {
        // Nothing listens at this address, so the failure has to show as a false result with an
        // error text, and as an unknown current state.
        XfconfWallpaperService service(QStringLiteral("unix:path=/nonexistent/bus"));
        QVERIFY(!service.isSupported());
        QVERIFY(!service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
        QVERIFY(!service.lastError().isEmpty());
        QCOMPARE(service.current(), std::nullopt);
    }

    void fakeDaemon_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("backdrops");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("writes");
        // After one call it let time out, the daemon is left alone.
        QTest::newRow("a daemon that never answers") << true << 0 << 1 << 0;
        // Two properties for each of the first 64 monitor-workspaces.
        QTest::newRow("20000 backdrops") << false << 20000 << 3 << 2 * 2 * 64;
    }

    void fakeDaemon()
    {
        QFETCH(bool, silent);
        QFETCH(int, backdrops);
        QFETCH(int, reads);
        QFETCH(int, writes);
        PrivateBus bus;
        if (!bus.start())
            QSKIP("dbus-daemon is not available");
        QThread thread;
        thread.start();
        FakeXfconf fake;
        fake.silent = silent;
        for (int i = 0; i < backdrops; ++i)
            fake.backdrop.insert(QStringLiteral("/backdrop/screen0/monitorM%1/workspace0/last-image").arg(i),
                                 QStringLiteral("/old.jpg"));
        // Done after the map is filled and before the object is registered on the bus, so the
        // first call already finds it complete in its own thread.
        fake.moveToThread(&thread);
        {
            // Only this handle ends with the block; the connection stays open under its name until
            // disconnectFromBus below.
            QDBusConnection daemon = QDBusConnection::connectToBus(bus.address(), QStringLiteral("fake-xfconf"));
            QVERIFY(daemon.registerService(QStringLiteral("org.xfce.Xfconf")));
            QVERIFY(daemon.registerObject(QStringLiteral("/org/xfce/Xfconf"), &fake, QDBusConnection::ExportAllSlots));
        }

        {
            XfconfWallpaperService service(bus.address());
            // When the daemon answers, the two sets and current() read once each, giving 3 reads,
            // and the sets write 2 times 2 times 64 = 256 properties. When it is silent, this
            // first read times out, and the two later calls must fail without asking again.
            const bool set = service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre);
            QCOMPARE(set, !silent);
            QCOMPARE(service.current().has_value(), !silent);
            QCOMPARE(service.setWallpaper(QStringLiteral("/p/2.bmp"), WallpaperLayout::Tile), !silent);
        }
        // The fake counts in another thread, so the totals are polled instead of compared once.
        QTRY_COMPARE(fake.reads.load(), reads);
        QTRY_COMPARE(fake.writes.load(), writes);

        // The connection goes first and the thread is waited for, so no slot can still be running
        // on fake when it is destroyed at the end of the function.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-xfconf"));
        thread.quit();
        thread.wait();
        bus.stop();
    }

private:
    QDBusMessage xfconfCall(const QString &method)
    {
        return QDBusMessage::createMethodCall(QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                                              QStringLiteral("org.xfce.Xfconf"), method);
    }

    void setProperty(const QString &name, const QVariant &value)
    {
        QDBusMessage call = xfconfCall(QStringLiteral("SetProperty"));
        // xfconf takes the value as a D-Bus variant, so it is wrapped in QDBusVariant; the bare
        // value would change the call's signature.
        call << channel << name << QVariant::fromValue(QDBusVariant(value));
        const QDBusMessage reply = m_client.call(call);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    // Asks the daemon over m_client. An error reply, as for a property that does not exist,
    // becomes an invalid QVariant, which tests use to check absence.
    QVariant property(const QString &name)
    {
        QDBusMessage call = xfconfCall(QStringLiteral("GetProperty"));
        call << channel << name;
        const QDBusMessage reply = m_client.call(call);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    // Two monitors with two workspaces each, as xfdesktop leaves them.
    QStringList populate(int style)
    {
        QStringList prefixes;
        for (const char *monitor : {"eDP-1", "HDMI-1"}) {
            for (int workspace = 0; workspace < 2; ++workspace) {
                const QString prefix = QStringLiteral("/backdrop/screen0/monitor%1/workspace%2/")
                                           .arg(QLatin1String(monitor))
                                           .arg(workspace);
                setProperty(prefix + QStringLiteral("last-image"), QStringLiteral("/old.jpg"));
                setProperty(prefix + QStringLiteral("image-style"), style);
                // The service is not asked to change this property; it is there so that tests can
                // see whether it survives.
                setProperty(prefix + QStringLiteral("color-style"), 0);
                // The order is eDP-1 workspaces 0 and 1, then HDMI-1 workspaces 0 and 1, so the
                // last prefix is HDMI-1 workspace 1.
                prefixes.append(prefix);
            }
        }
        return prefixes;
    }

    PrivateBus m_bus;
    // QDBusConnection has no default constructor; this unconnected one holds the place until
    // initTestCase assigns the real connection.
    QDBusConnection m_client{QString()};
};

QTEST_MAIN(TestWallpaperXfconf)
#include "tst_wallpaper_xfconf.moc"
