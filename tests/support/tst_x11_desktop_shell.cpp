// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 desktop shell on a real X server (Xvfb) with a real window
// manager (openbox). Desktop-icons windows are played by windows the test
// makes over a connection of its own.
#include "support/platform/linux/x11_desktop_shell.h"

#include "x_session.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using Tavrin::Support::DesktopProbe;
using Tavrin::Support::Linux::X11DesktopShell;
using Layer = X11DesktopShell::Layer;

namespace {

// Runs X11DesktopShell against a private X server and checks where it puts a Qt window: inside an
// icons window, alone with the desktop type, or floating. main prepares the environment and starts
// the server before QApplication exists, or hands the test a reason to skip. The test then talks
// to the server through its own xcb connection, m_c: it makes the desktop and panel windows, edits
// root properties, and reads back parents, positions, stacking and focus. Windows it makes are
// kept in m_made, so cleanup can destroy them and wait for an empty client list. The window
// manager works in its own time, so many results are polled with QTRY macros.
const QColor calendarColour(200, 0, 0);

/// A frameless red window that records the keys it gets.
class Calendar : public QWidget {
public:
    // The pixel checks rely on this geometry: screen point (150, 150) is 50 pixels in from the
    // left edge, and (250, 150) is 150 pixels in, which is the middle of the gap when the window
    // is shaped.
    Calendar()
    {
        setWindowFlags(Qt::FramelessWindowHint);
        QPalette p = palette();
        p.setColor(QPalette::Window, calendarColour);
        setPalette(p);
        setAutoFillBackground(true);
        setGeometry(100, 100, 300, 200);
    }
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// Window id 0 grabs from the root, so the result is what is visible on the screen at that point,
// whichever window drew it.
QColor pixelAt(int x, int y)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixelColor(0, 0);
}

} // namespace

class TestX11DesktopShell : public QObject {
    Q_OBJECT

public:
    explicit TestX11DesktopShell(QString skipReason) : m_skipReason(std::move(skipReason)) { }

private:
    // The 0 lets the server create an atom that does not exist yet, so None comes back only when
    // the request itself fails. xcb replies are allocated with malloc, hence the free deleter.
    xcb_atom_t atom(const char *name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // Returns the 32-bit items of a property, and an empty list when the property is missing, has
    // another type or format, or the window is gone. The length comes back in bytes, so it is
    // divided by 4. Waiting for the reply also means the server has handled what m_c sent before.
    std::vector<uint32_t> property(xcb_window_t window, const char *name, xcb_atom_t type)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, atom(name), type, 0, 4096), nullptr),
            &std::free);
        if (!r || r->format != 32)
            return {};
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r.get()));
        return {v, v + xcb_get_property_value_length(r.get()) / 4};
    }

    // Also used for atom and window lists, as the type is a parameter. The flush is needed because
    // xcb buffers requests, and other clients would not see the change while it sits in the
    // buffer.
    void setCardinals(xcb_window_t window, const char *name, xcb_atom_t type, const std::vector<uint32_t> &values)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, atom(name), type, 32, uint32_t(values.size()),
                            values.data());
        xcb_flush(m_c);
    }

    bool listedByWindowManager(xcb_window_t window)
    {
        const auto clients = property(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
        return std::find(clients.begin(), clients.end(), window) != clients.end();
    }

    /// A window the window manager manages, of the given type and place.
    xcb_window_t makeWindow(const QRect &rect, const char *type, const QByteArray &wmClass = {}, uint32_t pid = 0)
    {
        const xcb_window_t w = xcb_generate_id(m_c);
        const uint32_t white = m_screen->white_pixel;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, w, m_root, int16_t(rect.x()), int16_t(rect.y()),
                          uint16_t(rect.width()), uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          m_screen->root_visual, XCB_CW_BACK_PIXEL, &white);
        // Set before the window is mapped, because a window manager decides how to treat a window
        // when it is asked to map it.
        setCardinals(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom(type)});
        if (!wmClass.isEmpty())
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                uint32_t(wmClass.size()), wmClass.constData());
        // A pid of 0 stands for none: the property is then left out.
        if (pid)
            setCardinals(w, "_NET_WM_PID", XCB_ATOM_CARDINAL, {pid});
        xcb_map_window(m_c, w);
        xcb_flush(m_c);
        m_made.push_back(w);
        // On failure QTRY_VERIFY expands to a return without a value, which does not compile in a
        // function returning a window id; the lambda gives it a void function to return from.
        [&] { QTRY_VERIFY(listedByWindowManager(w)); }();
        return w;
    }

    // WM_CLASS holds two NUL-terminated strings, instance and class. The explicit length of 16 (8
    // + 8) is needed because a QByteArray made from the literal alone would stop at the first NUL.
    xcb_window_t makeIconsWindow(const QByteArray &wmClass = QByteArray("pcmanfm\0Pcmanfm\0", 16), uint32_t pid = 0)
    {
        return makeWindow(QRect(0, 0, 1280, 800), "_NET_WM_WINDOW_TYPE_DESKTOP", wmClass, pid);
    }

    void destroyWindow(xcb_window_t w)
    {
        xcb_destroy_window(m_c, w);
        xcb_flush(m_c);
        // Taken off the list so that cleanup does not destroy the same id a second time.
        m_made.erase(std::remove(m_made.begin(), m_made.end(), w), m_made.end());
    }

    xcb_window_t parentOf(xcb_window_t w)
    {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> r(
            xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr), &std::free);
        return r ? r->parent : 0;
    }

    // Viewable means that the window and all its ancestors are mapped, so a window inside an
    // unmapped parent does not count.
    bool viewable(xcb_window_t w)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> r(
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr), &std::free);
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Window types are listed in order of preference, so only the first one is compared.
    bool hasDesktopType(xcb_window_t w)
    {
        const auto types = property(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        return !types.empty() && types.front() == atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    }

    // True only when xdotool ends normally with code 0 within ten seconds; failing to start or
    // running longer counts as failure.
    bool runXdotool(const QStringList &arguments)
    {
        QProcess p;
        p.start(m_xdotool, arguments);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole class, so no test runs without the server.
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // A null display name makes xcb read DISPLAY, which main has pointed at the private
        // server.
        m_c = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(m_c));
        m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_root = m_screen->root;
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    }

    void cleanupTestCase()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    void cleanup()
    {
        // The window manager did not add these windows to the client list, so it cannot be relied
        // on to remove them. They are taken out by hand, or the wait at the end might never see an
        // empty list.
        if (!m_listedByHand.empty()) {
            std::vector<uint32_t> clients = property(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
            std::erase_if(clients, [&](uint32_t w) {
                return std::find(m_listedByHand.begin(), m_listedByHand.end(), w) != m_listedByHand.end();
            });
            setCardinals(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, clients);
            m_listedByHand.clear();
        }
        for (xcb_window_t w : m_made)
            xcb_destroy_window(m_c, w);
        m_made.clear();
        xcb_flush(m_c);
        // Waits for the manager to notice, so the next test does not find windows of this one.
        QTRY_VERIFY(property(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW).empty());
    }

    void factoryChoosesX11() { QCOMPARE(Tavrin::Support::createDesktopShell()->backendName(), QStringLiteral("x11")); }

    void desktopTypeWithoutIconsWindow()
    {
        auto shell = X11DesktopShell::create();
        QVERIFY(shell);
        const DesktopProbe probe = shell->probe();
        QVERIFY(probe.desktopFound); // the window manager's desktop layer
        QVERIFY(!probe.iconListFound);
        QCOMPARE(probe.iconBackColour, 0);
        QCOMPARE(probe.iconTextColour, 0);

        Calendar calendar;
        // attach comes before show here and in the other tests, so the window's type or parent is
        // settled before it is mapped.
        shell->attach(&calendar);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        const auto id = xcb_window_t(calendar.winId());
        QCOMPARE(shell->layer(), Layer::DesktopWindow);
        QVERIFY(hasDesktopType(id));
        QTRY_VERIFY(listedByWindowManager(id));
        QTRY_COMPARE(pixelAt(150, 150), calendarColour);
    }

    void insideIconsWindow()
    {
        // The host has to exist before the shell is created and attached, as this test expects the
        // first attach to find it.
        const xcb_window_t host = makeIconsWindow();
        auto shell = X11DesktopShell::create();
        const DesktopProbe probe = shell->probe();
        QVERIFY(probe.desktopFound);
        QVERIFY(probe.iconListFound);

        Calendar calendar;
        shell->attach(&calendar);
        // The gaps between the boxes show what is below.
        shell->setShape(&calendar, QRegion(0, 0, 100, 200) + QRegion(200, 0, 100, 200));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QCOMPARE(shell->layer(), Layer::InsideIconsWindow);
        QCOMPARE(shell->hostWindow(), host);
        QCOMPARE(parentOf(xcb_window_t(calendar.winId())), host);
        // A child of the icons window is no top-level window, so the manager must not list it.
        QVERIFY(!listedByWindowManager(xcb_window_t(calendar.winId())));
        QTRY_COMPARE(pixelAt(150, 150), calendarColour);
        // The shape leaves out x 100 to 199 of the calendar, which is 200 to 299 on the screen, so
        // this point shows the white background of the host.
        QCOMPARE(pixelAt(250, 150), QColor(Qt::white));

        // A window with a foreign parent would refuse this and block quitting.
        QVERIFY(calendar.close());
        QVERIFY(!calendar.isVisible());
    }

    /// An icons window the window manager leaves unframed, straight on the
    /// root, as marco and muffin keep theirs: made unmanaged and listed by
    /// hand.
    xcb_window_t makeUnframedIconsWindow(const QRect &rect = QRect(0, 0, 1280, 800))
    {
        const xcb_window_t w = xcb_generate_id(m_c);
        // xcb takes the values in the order of their mask bits, so the background pixel comes
        // before override-redirect. The latter keeps the manager from framing the window, and it
        // stays a direct child of the root.
        const uint32_t values[] = {m_screen->white_pixel, 1};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, w, m_root, int16_t(rect.x()), int16_t(rect.y()),
                          uint16_t(rect.width()), uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          m_screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        setCardinals(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom("_NET_WM_WINDOW_TYPE_DESKTOP")});
        xcb_map_window(m_c, w);
        // The manager ignores such a window, so the test appends it to the client list itself. The
        // present entries are read first, because setCardinals replaces the whole property.
        std::vector<uint32_t> clients = property(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
        clients.push_back(w);
        setCardinals(m_root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, clients);
        m_made.push_back(w);
        m_listedByHand.push_back(w);
        return w;
    }

    xcb_window_t inputFocus()
    {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> r(
            xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr), &std::free);
        return r ? r->focus : xcb_window_t(XCB_NONE);
    }

    // Translates the window's own corner into root coordinates, which gives its place on the
    // screen however deep it is nested. (-1, -1) marks a failed request.
    QPoint rootPosition(xcb_window_t w)
    {
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> r(
            xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w, m_root, 0, 0), nullptr), &std::free);
        return r ? QPoint(r->dst_x, r->dst_y) : QPoint(-1, -1);
    }

    void movesInsideIconsWindow_data()
    {
        QTest::addColumn<bool>("framed");
        QTest::newRow("icons window in a frame") << true;
        QTest::newRow("icons window straight on the root") << false;
    }

    void movesInsideIconsWindow()
    {
        QFETCH(bool, framed);
        // The two hosts differ in depth: a framed one sits inside a window of the manager, an
        // unframed one directly on the root. The moves must come out the same in both cases.
        const xcb_window_t host = framed ? makeIconsWindow() : makeUnframedIconsWindow();
        auto shell = X11DesktopShell::create();
        Calendar calendar;
        shell->attach(&calendar);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QCOMPARE(shell->hostWindow(), host);
        const auto id = xcb_window_t(calendar.winId());
        QTRY_COMPARE(rootPosition(id), QPoint(100, 100));

        // Each move lands where it was sent, however far the window stands
        // inside the icons window, and the window reads back that place.
        for (const QPoint target : {QPoint(850, 416), QPoint(850, 376), QPoint(550, 176)}) {
            calendar.move(target);
            QTRY_COMPARE(rootPosition(id), target);
            QTRY_COMPARE(calendar.pos(), target);
        }
    }

    // An icons window that starts off the root's corner (a monitor's, with
    // the primary monitor not at the top left): the window and the work
    // area count from its corner, and the window reads back what it set.
    void movesInsideIconsWindowOffOrigin()
    {
        // The host spans x from -200 to 1479 and y from -100 to 899, so it still covers the whole
        // 1280 by 800 screen and qualifies as host.
        const xcb_window_t host = makeUnframedIconsWindow(QRect(-200, -100, 1680, 1000));
        auto shell = X11DesktopShell::create();
        QVERIFY(shell->probe().iconListFound);
        Calendar calendar;
        shell->attach(&calendar);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QCOMPARE(shell->layer(), Layer::InsideIconsWindow);
        QCOMPARE(shell->hostWindow(), host);
        QCOMPARE(shell->coordinateOffset(), QPoint(-200, -100));
        const auto id = xcb_window_t(calendar.winId());
        // Where it stood on the screen before, now counted from the host.
        QTRY_COMPARE(rootPosition(id), QPoint(100, 100));
        // Counted from the host's corner, the screen position (100, 100) becomes 100 + 200 = 300
        // and 100 + 100 = 200.
        QTRY_COMPARE(calendar.pos(), QPoint(300, 200));
        // The screen's own corner, (0, 0), lies 200 right of and 100 below the host's corner; the
        // size stays the same.
        QCOMPARE(shell->screenArea(), QRect(200, 100, 1280, 800));
        QTRY_COMPARE(shell->workArea(), QRect(200, 100, 1280, 800));

        // These targets are in host coordinates: (1050, 446) has to appear at (850, 346) on the
        // screen.
        for (const QPoint target : {QPoint(200, 100), QPoint(1050, 446), QPoint(750, 276)}) {
            calendar.move(target);
            QTRY_COMPARE(rootPosition(id), target - QPoint(200, 100));
            QTRY_COMPARE(calendar.pos(), target);
        }
    }

    // The list runs from bottom to top, so a higher index means nearer to the viewer. A window
    // that is not listed gives -1 and so compares as below any listed one.
    int stackingIndex(xcb_window_t w)
    {
        const auto stacking = property(m_root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
        const auto it = std::find(stacking.begin(), stacking.end(), w);
        return it == stacking.end() ? -1 : int(it - stacking.begin());
    }

    // A desktop-type window of another monitor's icons (it does not cover
    // ours) raised over the calendar, as a click on it does: the calendar,
    // a desktop-type window itself, goes back above it.
    void staysAboveOtherIconsWindows()
    {
        // It covers only half of the 1280 pixel width, so it must not be taken as host, and the
        // calendar stays a window of its own.
        const xcb_window_t icons = makeWindow(QRect(0, 0, 640, 800), "_NET_WM_WINDOW_TYPE_DESKTOP");
        auto shell = X11DesktopShell::create();
        Calendar calendar;
        shell->attach(&calendar);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QCOMPARE(shell->layer(), Layer::DesktopWindow);
        const auto id = xcb_window_t(calendar.winId());
        QTRY_VERIFY(stackingIndex(id) > stackingIndex(icons));
        // Raised several times, because the shell has to answer each raise and not just the first.
        for (int raise = 0; raise < 3; ++raise) {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(m_c, icons, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            xcb_flush(m_c);
            // The old order already satisfies the check below. Without this pause the check could
            // pass before the raise has taken effect.
            QTest::qWait(100);
            QTRY_VERIFY(stackingIndex(id) > stackingIndex(icons));
        }
    }

    void iconsWindowOfMonitor_data()
    {
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QList<QRect>>("windows");
        QTest::addColumn<int>("expected"); // -1: none
        const QRect left(0, 0, 1280, 800);
        const QRect right(1280, 0, 1920, 1080);
        QTest::newRow("a window per monitor, primary on the right") << right << QList<QRect>{left, right} << 1;
        QTest::newRow("a window per monitor, primary on the left") << left << QList<QRect>{left, right} << 0;
        // The window from (0, 0) to 3200 by 1080 contains the right monitor, so index 0 is
        // expected even though it is larger than the monitor.
        QTest::newRow("one window over both") << right << QList<QRect>{QRect(0, 0, 3200, 1080)} << 0;
        // Both windows cover the monitor; the one that fits it exactly is preferred although it
        // comes later in the list.
        QTest::newRow("the monitor's own before the spanning one")
            << right << QList<QRect>{QRect(0, 0, 3200, 1080), right} << 1;
        QTest::newRow("a widget drawn on the desktop") << right << QList<QRect>{QRect(1400, 100, 300, 300)} << -1;
        // It has the monitor's width but is 1000 high instead of 1080, so 80 rows stay uncovered
        // and it does not qualify.
        QTest::newRow("covering part of the monitor") << right << QList<QRect>{QRect(1280, 0, 1920, 1000)} << -1;
        // An empty rectangle must match nothing, even though there is a window to choose.
        QTest::newRow("no monitor") << QRect() << QList<QRect>{left} << -1;
    }

    void iconsWindowOfMonitor()
    {
        QFETCH(QRect, monitor);
        QFETCH(QList<QRect>, windows);
        QFETCH(int, expected);
        const auto found = Tavrin::Support::Linux::iconsWindowCovering(
            monitor, std::vector<QRect>(windows.begin(), windows.end()));
        QCOMPARE(found ? int(*found) : -1, expected);
    }

    // Recorded _NET_SUPPORTED lists: i3 4.22 has no desktop type and no
    // "below" state; openbox has both.
    void floatsWithoutDesktopType_data()
    {
        QTest::addColumn<QByteArrayList>("supported");
        QTest::addColumn<bool>("floating");
        QTest::addColumn<bool>("below");
        const QByteArrayList i3{"_NET_SUPPORTED",
                                "_NET_SUPPORTING_WM_CHECK",
                                "_NET_WM_NAME",
                                "_NET_WM_VISIBLE_NAME",
                                "_NET_WM_MOVERESIZE",
                                "_NET_WM_STATE_STICKY",
                                "_NET_WM_STATE_FULLSCREEN",
                                "_NET_WM_STATE_DEMANDS_ATTENTION",
                                "_NET_WM_STATE_MODAL",
                                "_NET_WM_STATE_HIDDEN",
                                "_NET_WM_STATE_FOCUSED",
                                "_NET_WM_STATE",
                                "_NET_WM_WINDOW_TYPE",
                                "_NET_WM_WINDOW_TYPE_NORMAL",
                                "_NET_WM_WINDOW_TYPE_DOCK",
                                "_NET_WM_WINDOW_TYPE_DIALOG",
                                "_NET_WM_WINDOW_TYPE_UTILITY",
                                "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                "_NET_WM_WINDOW_TYPE_SPLASH",
                                "_NET_WM_WINDOW_TYPE_MENU",
                                "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
                                "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                                "_NET_WM_WINDOW_TYPE_TOOLTIP",
                                "_NET_WM_WINDOW_TYPE_NOTIFICATION",
                                "_NET_WM_DESKTOP",
                                "_NET_WM_STRUT_PARTIAL",
                                "_NET_CLIENT_LIST",
                                "_NET_CLIENT_LIST_STACKING",
                                "_NET_CURRENT_DESKTOP",
                                "_NET_NUMBER_OF_DESKTOPS",
                                "_NET_DESKTOP_NAMES",
                                "_NET_DESKTOP_VIEWPORT",
                                "_NET_ACTIVE_WINDOW",
                                "_NET_CLOSE_WINDOW",
                                "_NET_MOVERESIZE_WINDOW"};
        QTest::newRow("i3") << i3 << true << false;
        QTest::newRow("a tiling manager that keeps windows below")
            << (i3 + QByteArrayList{"_NET_WM_STATE_BELOW"}) << true << true;
        // An empty list here means that the test leaves the property as the running manager set
        // it.
        QTest::newRow("the manager's own list (openbox)") << QByteArrayList() << false << false;
    }

    void floatsWithoutDesktopType()
    {
        QFETCH(QByteArrayList, supported);
        QFETCH(bool, floating);
        QFETCH(bool, below);
        // Kept so that the manager's own list can be put back once the shell has read the replaced
        // one.
        const std::vector<uint32_t> own = property(m_root, "_NET_SUPPORTED", XCB_ATOM_ATOM);
        if (!supported.isEmpty()) {
            std::vector<uint32_t> atoms;
            for (const QByteArray &name : std::as_const(supported))
                atoms.push_back(atom(name.constData()));
            setCardinals(m_root, "_NET_SUPPORTED", XCB_ATOM_ATOM, atoms);
        }
        auto shell = X11DesktopShell::create();
        Calendar calendar;
        shell->attach(&calendar);
        // Put back straight after attach and before the first check, so a failing check cannot
        // leave the replaced list to later tests.
        setCardinals(m_root, "_NET_SUPPORTED", XCB_ATOM_ATOM, own);
        // What the window asks for before it maps: openbox, which plays the
        // manager here, then keeps only the states it knows.
        const auto id = xcb_window_t(calendar.winId());
        QCOMPARE(shell->layer(), floating ? Layer::FloatingWindow : Layer::DesktopWindow);
        const auto types = property(id, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        QVERIFY(!types.empty());
        QCOMPARE(types.front(), atom(floating ? "_NET_WM_WINDOW_TYPE_UTILITY" : "_NET_WM_WINDOW_TYPE_DESKTOP"));
        if (!floating)
            return;
        const auto states = property(id, "_NET_WM_STATE", XCB_ATOM_ATOM);
        auto has = [&](const char *name) {
            return std::find(states.begin(), states.end(), atom(name)) != states.end();
        };
        QVERIFY(has("_NET_WM_STATE_STICKY"));
        QVERIFY(has("_NET_WM_STATE_SKIP_TASKBAR"));
        // The below state may be requested only when the manager lists it; sticky and skip-taskbar
        // are expected in both floating rows.
        QCOMPARE(has("_NET_WM_STATE_BELOW"), below);
        // 0xFFFFFFFF is the value that stands for all desktops in _NET_WM_DESKTOP.
        QCOMPARE(property(id, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL), std::vector<uint32_t>{0xFFFFFFFF});
        QCOMPARE(calendar.windowHandle()->maximumSize(), calendar.size());
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        // Fixed only until it is mapped: the calendar resizes between styles.
        QTRY_COMPARE(calendar.windowHandle()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // Resizing from 300 by 200 proves that the limit has really been lifted and not only
        // reported so.
        calendar.resize(200, 100);
        QTRY_COMPARE(calendar.size(), QSize(200, 100));
    }

    void comesBackWhenIconsWindowDies()
    {
        const xcb_window_t first = makeIconsWindow();
        auto shell = X11DesktopShell::create();
        // Counts calls of the handler; the test expects exactly one for each change of layer and
        // none for a recheck that changes nothing.
        int layerChanges = 0;
        shell->setLayerChangedHandler([&] { ++layerChanges; });
        Calendar calendar;
        shell->attach(&calendar);
        shell->setShape(&calendar, QRegion(0, 0, 100, 200) + QRegion(200, 0, 100, 200));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QCOMPARE(parentOf(xcb_window_t(calendar.winId())), first);

        // The desktop exits: the server destroys its window and ours inside.
        destroyWindow(first);
        QTRY_COMPARE(shell->layer(), Layer::DesktopWindow);
        QCOMPARE(layerChanges, 1);
        // The id is asked for again, since the window that stood inside the host was destroyed
        // along with it.
        const auto alone = xcb_window_t(calendar.winId());
        QVERIFY(hasDesktopType(alone));
        QTRY_VERIFY(viewable(alone));
        QTRY_VERIFY(listedByWindowManager(alone));
        QVERIFY(calendar.isVisible());
        QTRY_COMPARE(pixelAt(150, 150), calendarColour);
        QVERIFY(pixelAt(250, 150) != calendarColour); // the shape came along

        // Nothing changed: a recheck keeps the window where it is.
        shell->recheck();
        // An equal id shows that the recheck did not recreate the window.
        QCOMPARE(xcb_window_t(calendar.winId()), alone);

        // The desktop starts again; the date watch's recheck moves us in.
        const xcb_window_t second = makeIconsWindow();
        // The comma expression runs recheck again on each poll, so the move is found as soon as
        // the new icons window is recognised.
        QTRY_VERIFY((shell->recheck(), shell->layer() == Layer::InsideIconsWindow));
        // However many rechecks the poll needed, the handler must have run only once more.
        QCOMPARE(layerChanges, 2);
        QCOMPARE(shell->hostWindow(), second);
        QCOMPARE(parentOf(xcb_window_t(calendar.winId())), second);
        QTRY_VERIFY(!listedByWindowManager(alone));
        QTRY_COMPARE(pixelAt(150, 150), calendarColour);
        QCOMPARE(pixelAt(250, 150), QColor(Qt::white));

        // And once more: the second time the window stands alone as well.
        destroyWindow(second);
        QTRY_COMPARE(shell->layer(), Layer::DesktopWindow);
        QCOMPARE(layerChanges, 3);
        QVERIFY(hasDesktopType(xcb_window_t(calendar.winId())));
        QTRY_VERIFY(listedByWindowManager(xcb_window_t(calendar.winId())));
        QTRY_COMPARE(pixelAt(150, 150), calendarColour);
    }

    void keysAfterClick_data()
    {
        QTest::addColumn<bool>("withIconsWindow");
        QTest::addColumn<bool>("hostTakesFocus");
        QTest::newRow("desktop-type window") << false << false;
        QTest::newRow("inside the icons window") << true << false;
        // As xfwm4, marco and muffin do: their click-to-focus on the icons
        // window comes while our own click is on its way.
        QTest::newRow("inside the icons window, focused by the manager on the click") << true << true;
    }

    void keysAfterClick()
    {
        QFETCH(bool, withIconsWindow);
        QFETCH(bool, hostTakesFocus);
        if (m_xdotool.isEmpty())
            QSKIP("xdotool is not installed");
        // Without an icons window the host is 0; it is then not used, because the row that takes
        // the focus also asks for an icons window.
        const xcb_window_t host = withIconsWindow ? makeIconsWindow() : 0;
        auto shell = X11DesktopShell::create();
        Calendar calendar;
        shell->attach(&calendar);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QTRY_COMPARE(pixelAt(150, 150), calendarColour);

        // A normal window has the keyboard until the user clicks the calendar.
        QWidget other;
        other.setGeometry(700, 400, 200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // (800, 450) is the middle of the other window, so the click gives it the keyboard before
        // the calendar is tried.
        QVERIFY(runXdotool({"mousemove", "--sync", "800", "450", "click", "1"}));
        QTRY_VERIFY(other.isActiveWindow());

        if (hostTakesFocus) {
            // Press and release are sent apart so that the focus change falls between them: the
            // calendar becomes active on the press, then the host is given the focus while the
            // button is still down.
            QVERIFY(runXdotool({"mousemove", "--sync", "150", "150", "mousedown", "1"}));
            QTRY_VERIFY(calendar.isActiveWindow());
            xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_PARENT, host, XCB_CURRENT_TIME);
            xcb_flush(m_c);
            QVERIFY(runXdotool({"mouseup", "1"}));
        } else {
            QVERIFY(runXdotool({"mousemove", "--sync", "150", "150", "click", "1"}));
        }
        // The pointer leaves the calendar: the keys must still come to it.
        QVERIFY(runXdotool({"mousemove", "--sync", "1200", "20"}));
        QTRY_VERIFY(calendar.isActiveWindow());
        // The server must name the calendar itself as focus. If the host had the focus, X would
        // pass keys to the calendar only while the pointer was over it, which is why the pointer
        // was moved away first.
        QTRY_COMPARE(inputFocus(), xcb_window_t(calendar.winId()));
        QVERIFY(runXdotool({"key", "F5"}));
        // Comparing the whole list also rules out a key that arrives twice.
        QTRY_COMPARE(calendar.keys, QList<int>{Qt::Key_F5});
    }

    void workAreaFollowsPanels()
    {
        auto shell = X11DesktopShell::create();
        QCOMPARE(shell->workArea(), QRect(0, 0, 1280, 800));

        const xcb_window_t panel = makeWindow(QRect(0, 760, 1280, 40), "_NET_WM_WINDOW_TYPE_DOCK");
        // The first four values are left, right, top and bottom, followed by a start and end for
        // each edge. This one takes 40 pixels at the bottom from x 0 to 1279, leaving 800 - 40 =
        // 760 rows.
        setCardinals(panel, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 1279});
        QTRY_COMPARE(shell->workArea(), QRect(0, 0, 1280, 760));

        // The bar moves to the left edge: only a plain strut this time.
        xcb_delete_property(m_c, panel, atom("_NET_WM_STRUT_PARTIAL"));
        // The plain strut has only the four widths. The partial one was deleted first, since it
        // takes precedence where both are set. 50 at the left leaves 1280 - 50 = 1230 columns. The
        // flush in setCardinals sends the deletion as well.
        setCardinals(panel, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {50, 0, 0, 0});
        QTRY_COMPARE(shell->workArea(), QRect(50, 0, 1230, 800));

        // Panels claiming more than the screen between them: an empty area.
        const xcb_window_t top = makeWindow(QRect(0, 0, 1280, 30), "_NET_WM_WINDOW_TYPE_DOCK");
        setCardinals(top, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, 500, 0, 0, 0, 0, 0, 0, 1279, 0, 0});
        // 500 at the top and 400 at the bottom add up to 900 of 800 rows. The height has to stop
        // at 0 instead of becoming -100, with the top edge still at 500.
        setCardinals(panel, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, 0, 400});
        QTRY_COMPARE(shell->workArea(), QRect(0, 500, 1280, 0));

        destroyWindow(panel);
        destroyWindow(top);
        // With the panels destroyed their struts are gone too, and the area grows back to the full
        // screen.
        QTRY_COMPARE(shell->workArea(), QRect(0, 0, 1280, 800));
    }

    void gtkWorkAreasOnlyWhenListed_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QRect>("expected");
        // The row expects the second rectangle of the property, the one that starts on this screen
        // at x 0, and not the first, which starts at 1280.
        QTest::newRow("listed in _NET_SUPPORTED") << true << QRect(0, 24, 1280, 700);
        // When the property is not announced its values must be ignored, and the panel's strut
        // decides: 800 - 40 = 760.
        QTest::newRow("left by an earlier manager") << false << QRect(0, 0, 1280, 760);
    }

    void gtkWorkAreasOnlyWhenListed()
    {
        QFETCH(bool, listed);
        QFETCH(QRect, expected);
        const xcb_window_t panel = makeWindow(QRect(0, 760, 1280, 40), "_NET_WM_WINDOW_TYPE_DOCK");
        setCardinals(panel, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 1279});
        // Two monitors' areas, the other monitor's first.
        setCardinals(m_root, "_GTK_WORKAREAS_D0", XCB_ATOM_CARDINAL, {1280, 0, 1280, 800, 0, 24, 1280, 700});
        // Read before the change so that the same list can be written back at the end; the extra
        // atom goes into a copy.
        const std::vector<uint32_t> supported = property(m_root, "_NET_SUPPORTED", XCB_ATOM_ATOM);
        if (listed) {
            std::vector<uint32_t> more = supported;
            more.push_back(atom("_GTK_WORKAREAS"));
            setCardinals(m_root, "_NET_SUPPORTED", XCB_ATOM_ATOM, more);
        }
        auto shell = X11DesktopShell::create();
        QTRY_COMPARE(shell->workArea(), expected);

        setCardinals(m_root, "_NET_SUPPORTED", XCB_ATOM_ATOM, supported);
        xcb_delete_property(m_c, m_root, atom("_GTK_WORKAREAS_D0"));
        xcb_flush(m_c);
    }

    void iconColours_data()
    {
        QTest::addColumn<QByteArray>("wmClass");
        QTest::addColumn<QStringList>("hostCommand");
        QTest::addColumn<bool>("iconListFound");
        QTest::addColumn<qint32>("back");
        QTest::addColumn<qint32>("text");
        const QByteArray pcmanfm("pcmanfm\0Pcmanfm\0", 16);
        // fg #ffffff, bg #102030 (blue-green-red 0x302010)
        QTest::newRow("pcmanfm, default profile") << pcmanfm << QStringList() << true << 0x302010 << 0xffffff;
        // A command line naming a profile: fg #ff0000, bg #00ff00
        QTest::newRow("pcmanfm, profile on its command line")
            << pcmanfm << QStringList{"-c", "read line", "pcmanfm", "--desktop", "--profile", "LXDE"} << true
            << 0x00ff00 << 0x0000ff;
        // The icons window is still found; the colours stay 0 although pcmanfm files with colours
        // are present, so those must not be used for another program.
        QTest::newRow("xfdesktop keeps no readable colours")
            << QByteArray("xfdesktop\0Xfdesktop\0", 20) << QStringList() << true << 0 << 0;
        QTest::newRow("no icons window") << QByteArray() << QStringList() << false << 0 << 0;
    }

    void iconColours()
    {
        QFETCH(QByteArray, wmClass);
        QFETCH(QStringList, hostCommand);
        QFETCH(bool, iconListFound);
        QFETCH(qint32, back);
        QFETCH(qint32, text);
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/pcmanfm/");
        // Two profiles with different colours, so the result shows which file was read. The second
        // one has CRLF line ends, which must not end up in the values.
        writeFile(config + QStringLiteral("default/desktop-items-0.conf"),
                  "[*]\nwallpaper_mode=stretch\ndesktop_bg=#102030\ndesktop_fg=#ffffff\ndesktop_shadow=#000000\n");
        writeFile(config + QStringLiteral("LXDE/desktop-items-0.conf"),
                  "[*]\r\ndesktop_bg=#00ff00\r\ndesktop_fg=#ff0000\r\n");

        // The stand-in desktop process, whose command line names the profile;
        // it waits on its input, without a child of its own.
        QProcess process;
        if (!hostCommand.isEmpty()) {
            // The words after "read line" become the shell's positional parameters: they do
            // nothing, but they appear in the process's command line, where the profile name can
            // be found. read is built into the shell and blocks on the input pipe, which keeps the
            // process alive.
            process.start(QStringLiteral("/bin/sh"), hostCommand);
            QVERIFY(process.waitForStarted());
        }
        if (!wmClass.isEmpty())
            makeIconsWindow(wmClass, hostCommand.isEmpty() ? 0 : uint32_t(process.processId()));

        const DesktopProbe probe = X11DesktopShell::create()->probe();
        // Ended before the comparisons, so a failing one cannot return with the process still
        // running.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        // True even in the row without icons, because the manager alone provides a desktop layer.
        QCOMPARE(probe.desktopFound, true);
        QCOMPARE(probe.iconListFound, iconListFound);
        QCOMPARE(probe.iconBackColour, back);
        QCOMPARE(probe.iconTextColour, text);
    }

private:
    QString m_skipReason;
    // Empty when xdotool is not installed; keysAfterClick checks this and skips.
    QString m_xdotool;
    // Stays null when initTestCase skips before connecting, so cleanupTestCase tests it before
    // closing the connection.
    xcb_connection_t *m_c = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_window_t m_root = 0;
    std::vector<xcb_window_t> m_made;
    // A subset of m_made: the unframed windows whose entry in the client list was written by the
    // test and has to be removed by it.
    std::vector<xcb_window_t> m_listedByHand;
};

int main(int argc, char **argv)
{
    // Folders of the test's own, also when it is run by hand: nothing here
    // may read or write the user's configuration. No settings schemas either,
    // so that an installed desktop-icons extension does not answer.
    QTemporaryDir sandbox;
    const QString root = sandbox.path();
    for (const char *sub : {"config", "etc", "data", "share", "runtime"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    // The runtime folder must be accessible to its owner only; Qt checks the permissions of
    // XDG_RUNTIME_DIR and warns about wider ones.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The variables are set before QApplication is built, so Qt and the libraries it loads see the
    // sandbox from the start.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + QStringLiteral("/etc")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + QStringLiteral("/share")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(root + QStringLiteral("/share")));
    qputenv("GSETTINGS_BACKEND", "memory");

    // Declared before the application, so it is destroyed after it and the server outlives Qt's
    // connection.
    XSession session;
    QString skipReason;
    if (session.start()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", session.display().toLatin1());
    } else {
        skipReason = session.why();
        // Without a server the application still has to start, so that the test can run and report
        // the reason as a skip.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    TestX11DesktopShell test(skipReason);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11_desktop_shell.moc"
