// SPDX-License-Identifier: GPL-3.0-or-later
#include "private_bus.h"
#include "support/platform/linux/dbus_wallpaper.h"

#include <QDBusContext>
#include <QDBusError>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTest>
#include <QUrl>

using namespace Tavrin::Support;
using Tavrin::Support::Linux::PlasmaWallpaperService;

// Runs the Plasma wallpaper service against a fake plasmashell on a private D-Bus bus, checking
// the scripts it sends and how it reads the answers. The fake lives in its own thread with its own
// connection, and a semaphore tells the test when it is reachable. A test first calls answer() to
// set the reply and clear the record, then drives the service, then reads the scripts back. The
// tests share one bus and one shell, except those about an absent or late shell, which start a bus
// of their own.
Q_DECLARE_METATYPE(Tavrin::Support::WallpaperLayout)

namespace {

/// Stands in for plasmashell: records every script and answers with what
/// the test set, or with an error.
class FakePlasmaShell : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PlasmaShell")

public:
    QStringList scripts() const
    {
        // The slot appends in the shell's thread while tests read from theirs, so the list is
        // copied out under the lock.
        QMutexLocker lock(&m_mutex);
        return m_scripts;
    }
    // The reply stays in force for all later scripts until the next call. Forgetting the recorded
    // scripts here lets a test count just the calls it makes afterwards. An empty error means the
    // call succeeds.
    void answer(const QString &output, const QString &error = {})
    {
        QMutexLocker lock(&m_mutex);
        m_output = output;
        m_error = error;
        m_scripts.clear();
    }

public slots:
    QString evaluateScript(const QString &script)
    {
        QMutexLocker lock(&m_mutex);
        m_scripts.append(script);
        // Once an error reply is sent, QtDBus does not send the return value below as a second
        // reply.
        if (!m_error.isEmpty())
            sendErrorReply(QDBusError::Failed, m_error);
        return m_output;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_scripts;
    QString m_output;
    QString m_error;
};

// The service answers from its own thread, since the calls under test block.
class ShellThread : public QThread {
public:
    // The counter goes up before use, so names start at fake-plasmashell-1. A name already in use
    // would make connectToBus() hand back the existing connection, even for another address.
    explicit ShellThread(QString address)
        : m_address(std::move(address)), m_name(QStringLiteral("fake-plasmashell-%1").arg(++s_count))
    {
    }
    // Points at an object on run()'s stack: valid from the release of ready until the event loop
    // ends. Tests must acquire ready before they read it or registered.
    FakePlasmaShell *shell = nullptr;
    QSemaphore ready;
    bool registered = false;

protected:
    void run() override
    {
        // Connection and fake are created here, not in the constructor, so that the fake belongs
        // to this thread and exec() delivers its slot calls here.
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_name);
        FakePlasmaShell fake;
        shell = &fake;
        // The object is exported before the name is taken, so a client that sees the name appear
        // already finds the object behind it.
        registered = bus.registerObject(QStringLiteral("/PlasmaShell"), &fake, QDBusConnection::ExportAllSlots)
            && bus.registerService(QStringLiteral("org.kde.plasmashell"));
        // Released even when registration failed; otherwise the waiting test would hang instead of
        // failing on registered.
        ready.release();
        exec();
        // Reached after quit() ends exec(). The object is taken off the bus while it still exists,
        // as fake is destroyed when run() returns.
        bus.unregisterObject(QStringLiteral("/PlasmaShell"));
        QDBusConnection::disconnectFromBus(m_name);
        shell = nullptr;
    }

private:
    // One connection each: shells on different buses at once.
    static inline int s_count = 0;
    QString m_address;
    QString m_name;
};

// The string literal assigned to "image" in a script, as the script engine
// reads it (JSON string syntax is a subset of JavaScript's).
std::optional<QString> imageOf(const QString &script)
{
    // The captured literal may hold plain characters or a backslash with the character after it. A
    // bare quote ends it and must be followed by the fill constant, so a path that broke out of
    // its string gives no match, and the caller's comparison fails on nullopt.
    static const QRegularExpression pattern(
        QStringLiteral("^const image = (\"(?:[^\"\\\\\\n]|\\\\.)*\"); const fill = (\\d+);\\n"));
    const QRegularExpressionMatch match = pattern.match(script);
    if (!match.hasMatch())
        return std::nullopt;
    // QJsonDocument takes an array or object at the top level, not a lone string, so the literal
    // "a" is parsed as ["a"] and its first element returned.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + match.captured(1).toUtf8() + "]");
    if (!doc.isArray())
        return std::nullopt;
    return doc.array().at(0).toString();
}

} // namespace

class TestWallpaperPlasma : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
        m_thread.emplace(m_bus.address());
        m_thread->start();
        m_thread->ready.acquire();
        QVERIFY(m_thread->registered);
    }

    void cleanupTestCase()
    {
        // Empty when the bus did not start. The shell stops before the bus does, so it can still
        // unregister itself.
        if (m_thread) {
            m_thread->quit();
            m_thread->wait();
        }
        m_bus.stop();
    }

    void setsEveryDesktop_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<WallpaperLayout>("layout");
        QTest::addColumn<int>("fillMode");
        QTest::newRow("centred") << QStringLiteral("/home/u/Tavrin/Default/1.bmp") << WallpaperLayout::Centre << 6;
        QTest::newRow("tiled") << QStringLiteral("/home/u/My Themes/1.bmp") << WallpaperLayout::Tile << 3;
        // A path that would end the string and run code if pasted in as is.
        QTest::newRow("script in the path")
            << QStringLiteral("/p/x\"); evil(\"\\ \n/1.bmp") << WallpaperLayout::Stretch << 0;
    }

    void setsEveryDesktop()
    {
        QFETCH(QString, path);
        QFETCH(WallpaperLayout, layout);
        QFETCH(int, fillMode);
        m_thread->shell->answer(QString());
        PlasmaWallpaperService service(m_bus.address());
        QVERIFY(service.isSupported());
        QVERIFY2(service.setWallpaper(path, layout), qPrintable(service.lastError()));
        const QStringList scripts = m_thread->shell->scripts();
        // One call covers all desktops, because the loop over them is inside the script.
        QCOMPARE(scripts.size(), 1);
        const QString script = scripts.constFirst();
        QCOMPARE(imageOf(script), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        QVERIFY(script.contains(QStringLiteral("const fill = %1;").arg(fillMode)));
        QVERIFY(script.contains(QStringLiteral("for (const d of desktops())")));
        QVERIFY(script.contains(QStringLiteral("d.writeConfig(\"Image\", image);")));
        QVERIFY(script.contains(QStringLiteral("d.writeConfig(\"FillMode\", fill);")));
    }

    void removeShowsPlainColour()
    {
        m_thread->shell->answer(QString());
        PlasmaWallpaperService service(m_bus.address());
        // An empty path means no picture; the script then switches the plugin instead of writing
        // an image.
        QVERIFY(service.setWallpaper(QString(), WallpaperLayout::Centre));
        QCOMPARE(m_thread->shell->scripts().size(), 1);
        QVERIFY(
            m_thread->shell->scripts().constFirst().contains(QStringLiteral("d.wallpaperPlugin = \"org.kde.color\"")));
    }

    void lockedWidgetsAreReported()
    {
        m_thread->shell->answer(QString(), QStringLiteral("Widgets are locked"));
        PlasmaWallpaperService service(m_bus.address());
        QVERIFY(!service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        QVERIFY2(service.lastError().contains(QStringLiteral("Widgets are locked")), qPrintable(service.lastError()));
        // The fake still answers with the error, so the state is unknown, which is different from
        // having no picture.
        QCOMPARE(service.current(), std::nullopt);
    }

    void readsFirstDesktop_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<std::optional<WallpaperState>>("state");
        // The trailing newline must not upset parsing, and %20 must come back as a space in the
        // local path.
        QTest::newRow("padded") << QStringLiteral(
            "{\"plugin\":\"org.kde.image\",\"image\":\"file:///p/a%20b.jpg\",\"fill\":6}\n")
                                << std::optional(WallpaperState{QStringLiteral("/p/a b.jpg"), WallpaperLayout::Centre});
        QTest::newRow("tiled") << QStringLiteral(
            "{\"plugin\":\"org.kde.image\",\"image\":\"file:///p/a.jpg\",\"fill\":3}")
                               << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Tile});
        // Reading is not the exact reverse of writing: Stretch is written as 0, but a stored 2 is
        // also read as Stretch. This image is a plain path without a file: scheme.
        QTest::newRow("cropped is stretched")
            << QStringLiteral("{\"plugin\":\"org.kde.image\",\"image\":\"/p/a.jpg\",\"fill\":2}")
            << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Stretch});
        QTest::newRow("no fill stored")
            << QStringLiteral("{\"plugin\":\"org.kde.image\",\"image\":\"file:///p/a.jpg\",\"fill\":null}")
            << std::optional(WallpaperState{QStringLiteral("/p/a.jpg"), WallpaperLayout::Stretch});
        // A default WallpaperState says that no picture is shown; nullopt, as in the last two
        // rows, says that the answer could not be read.
        QTest::newRow("plain colour") << QStringLiteral("{\"plugin\":\"org.kde.color\",\"image\":\"\",\"fill\":2}")
                                      << std::optional(WallpaperState{});
        QTest::newRow("slideshow folder") << QStringLiteral("{\"plugin\":\"org.kde.image\",\"image\":\"\",\"fill\":2}")
                                          << std::optional(WallpaperState{});
        QTest::newRow("no desktops") << QString() << std::optional<WallpaperState>();
        QTest::newRow("garbage") << QStringLiteral("TypeError: x is undefined") << std::optional<WallpaperState>();
    }

    void readsFirstDesktop()
    {
        QFETCH(QString, output);
        QFETCH(std::optional<WallpaperState>, state);
        m_thread->shell->answer(output);
        PlasmaWallpaperService service(m_bus.address());
        QCOMPARE(service.current(), state);
        QVERIFY(m_thread->shell->scripts().constFirst().contains(QStringLiteral("d.readConfig(\"Image\")")));
    }

    // What the twelve-month preview does: a snapshot, a picture set, the
    // snapshot put back.
    void snapshotWritesEveryDesktopBack()
    {
        // The escaped quotes and the nulls must survive the trip from the shell's answer into the
        // restore script.
        const QString desktops = QStringLiteral(
            "[{\"plugin\":\"org.kde.image\",\"image\":\"file:///p/a%20\\\"b\\\".jpg\",\"fill\":2},"
            "{\"plugin\":\"org.kde.color\",\"image\":null,\"fill\":null}]");
        m_thread->shell->answer(desktops + u'\n');
        PlasmaWallpaperService service(m_bus.address());
        auto snapshot = service.snapshot();
        QVERIFY(snapshot);
        QVERIFY(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Tile));
        // Clears the scripts of the snapshot and the preview, so the one counted below is the
        // restore.
        m_thread->shell->answer(QString());
        QVERIFY(service.restore(std::move(snapshot)));
        const QStringList scripts = m_thread->shell->scripts();
        QCOMPARE(scripts.size(), 1);
        const QString first = scripts.constFirst().section(u'\n', 0, 0);
        QVERIFY(first.startsWith(QStringLiteral("const kept = ")) && first.endsWith(u';'));
        // "const kept = " is 13 characters long and chopped(1) drops the semicolon, leaving the
        // JSON. Comparing parsed documents ignores spacing and key order.
        QCOMPARE(QJsonDocument::fromJson(first.mid(13).chopped(1).toUtf8()),
                 QJsonDocument::fromJson(desktops.toUtf8()));
        QVERIFY(scripts.constFirst().contains(QStringLiteral("d.wallpaperPlugin = kept[i].plugin;")));
        QVERIFY(scripts.constFirst().contains(QStringLiteral("d.writeConfig(\"FillMode\", kept[i].fill);")));
    }

    void noShellOnTheBusFails()
    {
        // Without plasmashell on the bus the call fails; nothing hangs.
        PrivateBus empty;
        if (!empty.start())
            QSKIP("dbus-daemon is not available");
        PlasmaWallpaperService service(empty.address());
        QVERIFY(!service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
        QVERIFY(service.lastError().contains(QStringLiteral("ServiceUnknown")));
    }

    // At logon the calendar may ask before plasmashell runs: the picture
    // is asked for again when the shell comes onto the bus, and only then.
    void shellStartingLaterIsNoticed()
    {
        PrivateBus bus;
        if (!bus.start())
            QSKIP("dbus-daemon is not available");
        PlasmaWallpaperService service(bus.address());
        int appeared = 0;
        service.setServiceAppearedHandler([&] { ++appeared; });
        // This failed call is the one the handler later answers for; until a shell appears it must
        // not run.
        QVERIFY(!service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre));
        QCOMPARE(appeared, 0);

        // A QThread can be neither copied nor moved, so it is built in place.
        std::optional<ShellThread> shell(std::in_place, bus.address());
        shell->start();
        shell->ready.acquire();
        QVERIFY(shell->registered);
        // News of the name's new owner comes as a bus signal, so the check has to keep the event
        // loop running.
        QTRY_COMPARE(appeared, 1);
        QVERIFY2(service.setWallpaper(QStringLiteral("/p/1.bmp"), WallpaperLayout::Centre),
                 qPrintable(service.lastError()));

        // A shell that restarts after it took the picture keeps it itself.
        shell->quit();
        // The thread must have finished before emplace() destroys its object, since destroying a
        // running QThread aborts the program.
        shell->wait();
        shell.emplace(bus.address());
        shell->start();
        shell->ready.acquire();
        QVERIFY(shell->registered);
        // Processes events for a while, so that an unwanted second notice would have time to
        // arrive and be counted.
        QTest::qWait(300);
        QCOMPARE(appeared, 1);
        shell->quit();
        shell->wait();
    }

private:
    PrivateBus m_bus;
    std::optional<ShellThread> m_thread;
};

QTEST_MAIN(TestWallpaperPlasma)
#include "tst_wallpaper_plasma.moc"
