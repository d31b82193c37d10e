// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/x11_desktop_shell.h"

#include "support/platform/desktop_work_area.h"
#include "support/platform/linux/desktop_icon_colours.h"
#include "support/platform/linux/xcb_helpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace Tavrin::Support::Linux {

namespace {

// Interned once per name: the program talks to one server, whose atoms live
// as long as it does.
QHash<QByteArray, xcb_atom_t> &atomCache()
{
    static QHash<QByteArray, xcb_atom_t> cache;
    return cache;
}

void takeStartAnswers();

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    takeStartAnswers();
    QHash<QByteArray, xcb_atom_t> &cache = atomCache();
    const QByteArray key(name);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const xcb_atom_t id = internAtom(c, name);
    if (id != XCB_ATOM_NONE)
        cache.insert(key, id);
    return id;
}

// The fixed names the shell asks about. They are interned together when the
// shell starts, in one round trip to the server instead of one each on the
// way to the first window.
constexpr std::array fixedAtomNames{"_NET_SUPPORTING_WM_CHECK",
                                    "_NET_WM_WINDOW_TYPE",
                                    "_NET_WM_WINDOW_TYPE_DESKTOP",
                                    "_NET_CLIENT_LIST",
                                    "_NET_WM_PID",
                                    "_NET_SUPPORTED",
                                    "_NET_CURRENT_DESKTOP",
                                    "_GTK_WORKAREAS",
                                    "_NET_WM_STRUT_PARTIAL",
                                    "_NET_WM_STRUT",
                                    "_NET_FRAME_EXTENTS",
                                    "_NET_WM_STATE",
                                    "_NET_CLIENT_LIST_STACKING",
                                    "_NET_RESTACK_WINDOW"};
using AtomCookies = std::array<xcb_intern_atom_cookie_t, fixedAtomNames.size()>;

AtomCookies askFixedAtoms(xcb_connection_t *c)
{
    AtomCookies cookies{};
    for (std::size_t i = 0; i < fixedAtomNames.size(); ++i)
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(fixedAtomNames[i])), fixedAtomNames[i]);
    return cookies;
}

void takeFixedAtoms(xcb_connection_t *c, const AtomCookies &cookies)
{
    QHash<QByteArray, xcb_atom_t> &cache = atomCache();
    for (std::size_t i = 0; i < fixedAtomNames.size(); ++i) {
        XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        if (reply && reply->atom != XCB_ATOM_NONE)
            cache.insert(QByteArray(fixedAtomNames[i]), reply->atom);
    }
}

QStringList processArguments(quint32 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    for (const QByteArray &part : file.read(1 << 16).split('\0'))
        if (!part.isEmpty())
            arguments.append(QString::fromLocal8Bit(part));
    return arguments;
}

void addEventMask(xcb_connection_t *c, xcb_window_t window, uint32_t mask, xcb_get_window_attributes_cookie_t asked)
{
    // The mask is per client: keep what Qt selected on the same window.
    XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(c, asked, nullptr));
    if (!attributes)
        return;
    const uint32_t merged = attributes->your_event_mask | mask;
    if (merged != attributes->your_event_mask)
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &merged);
}

void addEventMask(xcb_connection_t *c, xcb_window_t window, uint32_t mask)
{
    addEventMask(c, window, mask, xcb_get_window_attributes(c, window));
}

// What the shell asks the server as it is made: the fixed atoms and the
// root's event mask. The answers are taken with the first question that
// needs them (the look for the desktop layer, as the window is set up),
// so that building the window does not wait for the server meanwhile.
struct StartQuestions {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    AtomCookies atoms{};
    xcb_get_window_attributes_cookie_t rootAttributes{};
};

std::optional<StartQuestions> &startQuestions()
{
    static std::optional<StartQuestions> asked;
    return asked;
}

void takeStartAnswers()
{
    std::optional<StartQuestions> &asked = startQuestions();
    if (!asked)
        return;
    const StartQuestions questions = *asked;
    asked.reset();
    addEventMask(questions.connection, questions.root, XCB_EVENT_MASK_PROPERTY_CHANGE, questions.rootAttributes);
    takeFixedAtoms(questions.connection, questions.atoms);
}

// Without a change of the client list, a full look for a new icons window
// still happens this often (in rechecks), for a desktop that sets its
// window's type only after the window manager listed it.
constexpr int fullCheckEvery = 30;

// After a change of monitors, desktops rearrange their icons windows; the
// calendar looks again once they are done.
constexpr int monitorsSettleMs = 300;

} // namespace

std::optional<std::size_t> iconsWindowCovering(const QRect &monitor, const std::vector<QRect> &windows)
{
    // A desktop-type window that does not cover the monitor is some other
    // program's (a system monitor drawn on the desktop), or another
    // monitor's icons.
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const QRect &rect = windows[i];
        if (monitor.isEmpty() || !rect.contains(monitor))
            continue;
        if (best && qint64(windows[*best].width()) * windows[*best].height() <= qint64(rect.width()) * rect.height())
            continue;
        best = i;
    }
    return best;
}

std::unique_ptr<X11DesktopShell> X11DesktopShell::create()
{
    if (!qGuiApp || qGuiApp->platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The interface also exists on the offscreen platform, with no connection.
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<X11DesktopShell>(x11->connection());
}

X11DesktopShell::X11DesktopShell(xcb_connection_t *connection) : m_connection(connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    m_idBase = setup->resource_id_base;
    m_idMask = setup->resource_id_mask;
    // Qt's root is the first screen's; the primary monitor is a part of it.
    m_root = xcb_setup_roots_iterator(setup).data->root;
    // Asked now, answered by the time the window is set up.
    takeStartAnswers();
    startQuestions() = StartQuestions{connection, m_root, askFixedAtoms(connection),
                                      xcb_get_window_attributes(connection, m_root)};
    xcb_flush(connection);
    qApp->installNativeEventFilter(this);

    // Monitors plugged, unplugged, moved or made primary (RandR): the
    // calendar finds its icons window and place again.
    m_monitorsTimer = new QTimer(this);
    m_monitorsTimer->setSingleShot(true);
    m_monitorsTimer->setInterval(monitorsSettleMs);
    connect(m_monitorsTimer, &QTimer::timeout, this, &X11DesktopShell::monitorsChanged);
    auto watchScreen = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, [this] {
            invalidateWorkArea();
            m_monitorsTimer->start();
        });
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { invalidateWorkArea(); });
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen *screen) {
        watchScreen(screen);
        invalidateWorkArea();
        m_monitorsTimer->start();
    });
    auto changed = [this] {
        invalidateWorkArea();
        m_monitorsTimer->start();
    };
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, changed);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, changed);
}

X11DesktopShell::~X11DesktopShell()
{
    if (QCoreApplication::instance()) {
        qApp->removeNativeEventFilter(this);
        // Answers still owed over this connection are not left for a later
        // shell to take.
        if (startQuestions() && startQuestions()->connection == m_connection)
            takeStartAnswers();
    }
}

bool X11DesktopShell::isOurs(quint32 window) const
{
    // Every window made over our connection carries the connection's id base.
    return (window & ~m_idMask) == m_idBase;
}

QRect X11DesktopShell::primaryMonitorNative() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect logical = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                 qRound(logical.height() * ratio));
}

bool X11DesktopShell::windowManagerRunning() const
{
    // An EWMH window manager names a window of its own on the root, which
    // names itself again; a value left by a manager that died points nowhere.
    xcb_connection_t *c = m_connection;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = takeValues<uint32_t>(c, askProperty(c, m_root, check, XCB_ATOM_WINDOW));
    if (onRoot.empty())
        return false;
    const auto onChild = takeValues<uint32_t>(c, askProperty(c, onRoot.front(), check, XCB_ATOM_WINDOW));
    return !onChild.empty() && onChild.front() == onRoot.front();
}

std::vector<quint32> X11DesktopShell::otherDesktopWindows(const std::vector<uint32_t> &clients) const
{
    xcb_connection_t *c = m_connection;
    const xcb_atom_t windowType = atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t desktopType = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    // All questions first, then all answers: one round trip for the list.
    std::vector<xcb_get_property_cookie_t> types;
    types.reserve(clients.size());
    for (uint32_t client : clients)
        types.push_back(askProperty(c, client, windowType, XCB_ATOM_ATOM));
    std::vector<quint32> desktops;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const auto atoms = takeValues<uint32_t>(c, types[i]);
        if (!isOurs(clients[i]) && std::find(atoms.begin(), atoms.end(), desktopType) != atoms.end())
            desktops.push_back(clients[i]);
    }
    return desktops;
}

std::optional<X11DesktopShell::Host> X11DesktopShell::findHost() const
{
    xcb_connection_t *c = m_connection;
    const auto clients = takeValues<uint32_t>(c, askProperty(c, m_root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW));
    const std::vector<quint32> desktops = otherDesktopWindows(clients);
    if (desktops.empty())
        return std::nullopt;

    // The calendar stands on the primary monitor: its icons window holds it.
    std::vector<QRect> rects;
    std::vector<xcb_window_t> windows;
    for (xcb_window_t window : desktops) {
        XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        XcbReply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, m_root, 0, 0), nullptr));
        if (!geometry || !origin)
            continue;
        rects.emplace_back(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        windows.push_back(window);
    }
    const std::optional<std::size_t> index = iconsWindowCovering(primaryMonitorNative(), rects);
    if (!index)
        return std::nullopt;
    std::optional<Host> best = Host{windows[*index], rects[*index], {}, 0, {}};

    const auto classCookie = askProperty(c, best->window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    const auto pidCookie = askProperty(c, best->window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    const auto machineCookie = askProperty(c, best->window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING);
    best->wmClass = QString::fromLatin1(takeText(c, classCookie).replace('\0', ' ').trimmed());
    const auto pid = takeValues<uint32_t>(c, pidCookie);
    best->pid = pid.empty() ? 0 : pid.front();
    best->machine = QString::fromLatin1(takeText(c, machineCookie));
    return best;
}

DesktopProbe X11DesktopShell::probe()
{
    DesktopProbe result;
    const std::optional<Host> host = findHost();
    result.desktopFound = host || windowManagerRunning();
    if (!host)
        return result;
    result.iconListFound = true;

    if (const auto ding = dingIconColours()) {
        result.iconBackColour = ding->back;
        result.iconTextColour = ding->text;
        return result;
    }
    if (host->wmClass.split(u' ').contains(QLatin1String("pcmanfm"), Qt::CaseInsensitive)) {
        // Its profile is on its command line; a desktop on another machine
        // is not in our /proc.
        const bool local = host->machine.isEmpty() || host->machine == QSysInfo::machineHostName();
        const QString profile = pcmanfmProfile(local && host->pid ? processArguments(host->pid) : QStringList());
        const QString file = pcmanfmConfigFile(profile);
        if (const auto colours = file.isEmpty() ? std::nullopt : pcmanfmIconColours(file)) {
            result.iconBackColour = colours->back;
            result.iconTextColour = colours->text;
        }
        return result;
    }
    // xfdesktop, caja, nemo and Plasma's folder view draw their labels in
    // colours of their theme that no setting exposes: 0 and 0, as when no
    // icons window is found.
    return result;
}

void X11DesktopShell::sendRequests()
{
    xcb_flush(m_connection);
}

void X11DesktopShell::attach(QWidget *window)
{
    if (!window)
        return;
    m_window = window;
    m_placedMonitor = primaryMonitorNative();
    const bool wasVisible = window->isVisible();
    const QPoint rootPosition = window->pos() + m_offset;
    if (wasVisible)
        freshNativeWindow(); // a mapped window belongs to the window manager
    else
        window->winId();

    if (m_watchedHandle != window->windowHandle()) {
        if (m_watchedHandle)
            m_watchedHandle->removeEventFilter(this);
        m_watchedHandle = window->windowHandle();
        m_watchedHandle->installEventFilter(this);
    }

    if (const std::optional<Host> host = findHost())
        placeInHost(*host, rootPosition);
    else
        placeAlone(rootPosition);
    if (wasVisible)
        window->show();
}

void X11DesktopShell::freshNativeWindow()
{
    // The X window goes and a new, unmapped one takes its place: its type
    // and parent can be set only before the window manager sees it.
    QWidget *window = m_window;
    if (QWindow *handle = window->windowHandle(); handle && handle->handle())
        handle->destroy();
    window->hide();
    window->winId();
}

QPoint X11DesktopShell::offsetOf(const QRect &hostRootGeometry) const
{
    // The root counts native pixels, Qt device-independent ones.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QPoint(qRound(hostRootGeometry.x() / ratio), qRound(hostRootGeometry.y() / ratio));
}

void X11DesktopShell::placeInHost(const Host &host, const QPoint &rootPosition)
{
    xcb_connection_t *c = m_connection;
    QWidget *window = m_window;
    const qreal ratio = window->devicePixelRatioF();
    // The same place on the screen, counted from the host's corner.
    m_offset = offsetOf(host.rootGeometry);
    const QPoint inHost = rootPosition - m_offset;
    const QPoint origin(qRound(inHost.x() * ratio), qRound(inHost.y() * ratio));
    // Reparented on the X side only: Qt keeps treating the window as a top
    // level, so close() and quitting work as for any other window (a QWindow
    // with a foreign parent refuses to close).
    const auto id = xcb_window_t(window->winId());
    // Qt takes a window's frame from _NET_FRAME_EXTENTS, and without it
    // from the window's offset inside the root's child holding it. Inside
    // an icons window that no frame holds (marco, muffin) that offset is our
    // own place, and every move would count it twice: no frame, said here.
    const uint32_t noFrame[4] = {0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, noFrame);
    xcb_reparent_window(c, id, host.window, int16_t(origin.x()), int16_t(origin.y()));
    addEventMask(c, host.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    m_host = host.window;
    m_layer = Layer::InsideIconsWindow;
    // Qt's own idea of the place, counted from the host from now on; the
    // configure events that follow keep it so (nativeEventFilter).
    window->move(inHost);
    xcb_flush(c);
    invalidateWorkArea();
}

void X11DesktopShell::placeAlone(const QPoint &rootPosition)
{
    // Counted from the root again, before the layer takes the place.
    m_window->move(rootPosition);
    placeOnDesktopLayer();
}

void X11DesktopShell::placeOnDesktopLayer()
{
    // A manager that says what it supports and leaves the desktop type out
    // tiles such a window like any other, over half the screen or all of it.
    // No manager, or one that lists nothing: the desktop type harms nothing.
    xcb_connection_t *c = m_connection;
    const auto supported = takeValues<uint32_t>(c, askProperty(c, m_root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM));
    const xcb_atom_t desktopType = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    if (!supported.empty() && std::find(supported.begin(), supported.end(), desktopType) == supported.end()
        && windowManagerRunning()) {
        placeFloating(supported);
        return;
    }
    // Only takes effect on an existing, unmapped native window: set earlier,
    // Qt drops it; set on a mapped one, the window manager ignores it. Qt
    // skips setting an attribute that is already on, as it is on a window
    // that stood alone before: off first, so that the new window gets it.
    m_window->setAttribute(Qt::WA_X11NetWmWindowTypeDesktop, false);
    m_window->setAttribute(Qt::WA_X11NetWmWindowTypeDesktop, true);
    m_host = 0;
    m_offset = QPoint();
    m_layer = Layer::DesktopWindow;
    invalidateWorkArea();
}

void X11DesktopShell::placeFloating(const std::vector<uint32_t> &supported)
{
    xcb_connection_t *c = m_connection;
    QWidget *window = m_window;
    const auto id = xcb_window_t(window->winId());
    auto listed = [&](xcb_atom_t a) { return std::find(supported.begin(), supported.end(), a) != supported.end(); };
    // Tiling managers float utility windows, and windows whose size is
    // fixed; Qt keeps a type it did not write until the flags change.
    const xcb_atom_t utility = atom(c, "_NET_WM_WINDOW_TYPE_UTILITY");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &utility);
    // Qt adds its own states to these when it maps the window.
    std::vector<xcb_atom_t> states{atom(c, "_NET_WM_STATE_STICKY"), atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                   atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (const xcb_atom_t below = atom(c, "_NET_WM_STATE_BELOW"); listed(below))
        states.push_back(below);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    // Every workspace, also where sticky is not known.
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);
    if (QWindow *handle = window->windowHandle()) {
        handle->setMinimumSize(window->size());
        handle->setMaximumSize(window->size());
        m_fixedUntilMapped = true;
        m_floatingPlace = window->pos();
    }
    xcb_flush(c);
    m_host = 0;
    m_offset = QPoint();
    m_layer = Layer::FloatingWindow;
    invalidateWorkArea();
}

void X11DesktopShell::hostDestroyed()
{
    m_recoveryQueued = false;
    if (!m_window || m_layer != Layer::InsideIconsWindow)
        return;
    // The server destroyed our window with its parent; Qt still holds the
    // dead id. A new X window takes its place, on whatever layer now exists
    // (a desktop that restarts quickly may already have its new window).
    m_host = 0;
    moveToBestLayer(findHost());
}

void X11DesktopShell::moveToBestLayer(std::optional<Host> host)
{
    QWidget *window = m_window;
    const bool show = window->isVisible();
    // Where the window stands on the screen now, kept on the new layer.
    const QPoint rootPosition = window->pos() + m_offset;
    freshNativeWindow();
    if (host)
        placeInHost(*host, rootPosition);
    else
        placeAlone(rootPosition);
    if (show)
        window->show();
    notifyLayerChanged();
}

void X11DesktopShell::monitorsChanged()
{
    invalidateWorkArea();
    if (!m_window || m_layer == Layer::None)
        return;
    std::optional<Host> host = findHost();
    if (m_layer == Layer::InsideIconsWindow && host && host->window == m_host)
        m_offset = offsetOf(host->rootGeometry); // the same icons window, perhaps moved with its monitor
    else if (m_layer == Layer::InsideIconsWindow || host)
        moveToBestLayer(std::move(host));
    // Another icons window alone (a desktop that restarted) keeps the place
    // on the screen, wherever the user dropped the window.
    const QRect monitor = primaryMonitorNative();
    if (monitor == m_placedMonitor)
        return;
    m_placedMonitor = monitor;
    notifyMonitorsChanged();
}

void X11DesktopShell::restackAboveIcons()
{
    m_restackQueued = false;
    if (!m_window || m_layer != Layer::DesktopWindow)
        return;
    xcb_connection_t *c = m_connection;
    const auto stacking = takeValues<uint32_t>(
        c, askProperty(c, m_root, atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW));
    const auto id = uint32_t(m_window->winId());
    const auto ours = std::find(stacking.begin(), stacking.end(), id);
    if (ours == stacking.end())
        return;
    // Bottom to top: the highest icons window above ours, if any.
    const std::vector<uint32_t> above(ours + 1, stacking.end());
    const std::vector<quint32> icons = otherDesktopWindows(above);
    if (icons.empty())
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atom(c, "_NET_RESTACK_WINDOW");
    message.data.data32[0] = 2; // from a pager: a request the manager follows
    message.data.data32[1] = icons.back();
    message.data.data32[2] = XCB_STACK_MODE_ABOVE;
    xcb_send_event(c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

void X11DesktopShell::recheck()
{
    if (!m_window || (m_layer != Layer::DesktopWindow && m_layer != Layer::FloatingWindow))
        return;
    if (!m_clientsChanged && ++m_quietChecks < fullCheckEvery)
        return;
    m_clientsChanged = false;
    m_quietChecks = 0;
    std::optional<Host> host = findHost();
    if (!host)
        return;
    moveToBestLayer(std::move(host));
}

QRect X11DesktopShell::workArea() const
{
    if (!m_workArea)
        m_workArea = computeWorkArea();
    return m_workArea->translated(-m_offset);
}

QRect X11DesktopShell::screenArea() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().translated(-m_offset) : QRect();
}

QRect X11DesktopShell::computeWorkArea() const
{
    xcb_connection_t *c = m_connection;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect monitor = primaryMonitorNative();
    const qreal ratio = screen->devicePixelRatio();
    auto toLogical = [&](const QRect &native) {
        return QRect(qRound(native.x() / ratio), qRound(native.y() / ratio), qRound(native.width() / ratio),
                     qRound(native.height() / ratio));
    };

    const auto supportedCookie = askProperty(c, m_root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const auto desktopCookie = askProperty(c, m_root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    const auto clientsCookie = askProperty(c, m_root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const auto supported = takeValues<uint32_t>(c, supportedCookie);
    const auto desktop = takeValues<uint32_t>(c, desktopCookie);
    const auto clients = takeValuesIfSet<uint32_t>(c, clientsCookie);

    // Per-monitor work areas, but only from a manager that says it keeps
    // them: values left on the root by an earlier manager go stale.
    const xcb_atom_t gtkWorkAreas = atom(c, "_GTK_WORKAREAS");
    if (std::find(supported.begin(), supported.end(), gtkWorkAreas) != supported.end()) {
        const QByteArray name = "_GTK_WORKAREAS_D" + QByteArray::number(desktop.empty() ? 0u : desktop.front());
        const auto areas = takeValues<uint32_t>(c,
                                                askProperty(c, m_root, atom(c, name.constData()), XCB_ATOM_CARDINAL));
        if (const auto area = workAreaWithin(areas, monitor))
            return toLogical(*area);
    }

    // The struts of the managed windows, clipped to the primary monitor: the
    // managers' own _NET_WORKAREA spans all monitors, or only the first.
    if (clients) {
        const xcb_atom_t partial = atom(c, "_NET_WM_STRUT_PARTIAL");
        const xcb_atom_t plain = atom(c, "_NET_WM_STRUT");
        std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
        cookies.reserve(clients->size());
        for (uint32_t client : *clients)
            cookies.emplace_back(askProperty(c, client, partial, XCB_ATOM_CARDINAL),
                                 askProperty(c, client, plain, XCB_ATOM_CARDINAL));
        const xcb_screen_t *rootScreen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const QSize rootSize(rootScreen->width_in_pixels, rootScreen->height_in_pixels);
        std::vector<Strut> struts;
        for (const auto &[partialCookie, plainCookie] : cookies) {
            auto partialValues = takeValues<uint32_t>(c, partialCookie);
            auto plainValues = takeValues<uint32_t>(c, plainCookie);
            // A partial strut, where set, replaces the plain one.
            if (auto strut = strutFromValues(partialValues, rootSize))
                struts.push_back(*strut);
            else if (auto plainStrut = strutFromValues(plainValues, rootSize))
                struts.push_back(*plainStrut);
        }
        return toLogical(subtractStruts(monitor, rootSize, struts));
    }

    // No window manager lists its windows: what Qt knows.
    return screen->availableGeometry();
}

void X11DesktopShell::setShape(QWidget *window, const QRegion &region)
{
    // Qt sets the window's bounding shape, which X also uses for input:
    // clicks in the gaps reach the desktop below.
    if (region.isEmpty())
        window->clearMask();
    else
        window->setMask(region);
}

void X11DesktopShell::takeFocus(uint32_t time)
{
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(m_window->winId()), time);
    xcb_flush(m_connection);
}

bool X11DesktopShell::nearHost(quint32 window) const
{
    // The icons window, a window of its own inside it (GTK's focus window),
    // the frame around it, or no window at all.
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == m_root || window == m_host)
        return true;
    auto parentOf = [this](xcb_window_t w) -> xcb_window_t {
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, w), nullptr));
        return tree ? tree->parent : xcb_window_t(XCB_NONE);
    };
    for (xcb_window_t w = window; w != XCB_NONE && w != m_root; w = parentOf(w))
        if (w == m_host)
            return true;
    for (xcb_window_t w = parentOf(m_host); w != XCB_NONE && w != m_root; w = parentOf(w))
        if (w == window)
            return true;
    return false;
}

void X11DesktopShell::reclaimFocus()
{
    m_reclaimQueued = false;
    if (!m_window || m_layer != Layer::InsideIconsWindow)
        return;
    XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!focus || focus->focus == xcb_window_t(m_window->winId()) || !nearHost(focus->focus))
        return;
    takeFocus(XCB_CURRENT_TIME);
}

bool X11DesktopShell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watchedHandle || !m_window)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose && m_fixedUntilMapped && m_window->windowHandle()->isExposed()) {
        // Floated by now: the calendar resizes itself between box styles.
        m_fixedUntilMapped = false;
        m_window->windowHandle()->setMinimumSize(QSize(0, 0));
        m_window->windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // i3 puts a floated window's frame, decorations included, where the
        // window asked to be; asked again, it puts the window itself there.
        // Asked of the server itself: Qt may not know yet where it went.
        const qreal ratio = m_window->devicePixelRatioF();
        const uint32_t place[2] = {uint32_t(qRound(m_floatingPlace.x() * ratio)),
                                   uint32_t(qRound(m_floatingPlace.y() * ratio))};
        xcb_configure_window(m_connection, xcb_window_t(m_window->winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                             place);
        xcb_flush(m_connection);
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (m_layer == Layer::InsideIconsWindow) {
        // No window manager gives an unmanaged child the keyboard: take it on
        // a click, as the user expects; the next click elsewhere moves it on.
        // The manager's click-to-focus on the icons window races with ours,
        // so the keyboard is taken again on the release, and taken back when
        // it goes to the icons window meanwhile (nativeEventFilter).
        m_buttonDown = type == QEvent::MouseButtonPress;
        if (!m_buttonDown)
            m_sinceRelease.start();
        takeFocus(xcb_timestamp_t(mouse->timestamp()));
    } else if (type == QEvent::MouseButtonPress && m_layer != Layer::None && !m_window->isActiveWindow()) {
        // Some managers do not focus desktop-type windows on a click.
        m_window->activateWindow();
    }
    return false;
}

bool X11DesktopShell::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window != m_root)
            break;
        // Work areas, struts (through _NET_WORKAREA), desktops, the client
        // list: any change of the root's properties may move the work area.
        invalidateWorkArea();
        if (notify->atom == atom(m_connection, "_NET_CLIENT_LIST"))
            m_clientsChanged = true;
        if (notify->atom == atom(m_connection, "_NET_CLIENT_LIST_STACKING") && m_layer == Layer::DesktopWindow
            && !m_restackQueued) {
            // An icons window raised over the calendar, by a click on it.
            m_restackQueued = true;
            QMetaObject::invokeMethod(this, &X11DesktopShell::restackAboveIcons, Qt::QueuedConnection);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
        if (m_layer != Layer::InsideIconsWindow || !m_window)
            break;
        if (m_host != 0 && notify->window == m_host) {
            // The icons window moved or changed size with its monitor.
            m_monitorsTimer->start();
            break;
        }
        const auto id = xcb_window_t(m_window->winId());
        if (notify->window == id && notify->event == id && m_offset != QPoint()) {
            // Qt reads the place of a window it takes for a top level from
            // the root, unless another client sent the event: marked as
            // sent, the event's own place, inside the host, counts, as for
            // the moves.
            static_cast<xcb_generic_event_t *>(message)->response_type |= 0x80;
        }
        break;
    }
    case XCB_FOCUS_OUT: {
        // The keyboard leaves us during our own click, or just after it: the
        // window manager focusing the icons window on the same click.
        constexpr qint64 afterRelease = 750; // ms
        const auto *focus = reinterpret_cast<const xcb_focus_out_event_t *>(event);
        if (m_layer != Layer::InsideIconsWindow || !m_window || focus->event != xcb_window_t(m_window->winId())
            || focus->mode == XCB_NOTIFY_MODE_GRAB || m_reclaimQueued)
            break;
        if (m_buttonDown || (m_sinceRelease.isValid() && m_sinceRelease.elapsed() < afterRelease)) {
            m_reclaimQueued = true;
            QMetaObject::invokeMethod(this, &X11DesktopShell::reclaimFocus, Qt::QueuedConnection);
        }
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        if (m_host != 0 && notify->window == m_host && !m_recoveryQueued) {
            // Not from inside Qt's event dispatch: rebuild once it returns.
            m_recoveryQueued = true;
            QMetaObject::invokeMethod(this, &X11DesktopShell::hostDestroyed, Qt::QueuedConnection);
        }
        break;
    }
    default: break;
    }
    return false;
}

} // namespace Tavrin::Support::Linux
