// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/wallpaper_session.h"

#include "core/logging.h"
#include "support/platform/linux/dbus_wallpaper.h"
#include "support/platform/linux/gsettings_wallpaper.h"
#include "support/platform/linux/pcmanfm_wallpaper.h"
#include "support/platform/linux/root_pixmap_wallpaper.h"
#include "support/platform/linux/xcb_helpers.h"
#include "support/platform/linux/xdg_autostart.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>

#include <functional>

namespace Tavrin::Support::Linux {

namespace {

// Chooses the wallpaper backend for the running desktop session and puts a forwarding wrapper in
// front of it. The choice starts from the session's environment variables, goes on to a probe of
// the session bus and the X windows when they say nothing, and ends at the root pixmap or at a
// service for sessions without a mechanism. Creating the session service does none of this: the
// wrapper holds a factory, runs it when a call first needs the backend, and keeps the result for
// its own lifetime.
std::optional<WallpaperMechanism> mechanismOfToken(const QString &token)
{
    // Tokens are compared whole once trimmed and lowered: "X-Cinnamon" matches, while "plasmax11"
    // does not and is left to the prefix tests in mechanismFromSession().
    const QString t = token.trimmed().toLower();
    if (t == QLatin1String("gnome") || t == QLatin1String("unity") || t == QLatin1String("budgie")
        || t == QLatin1String("pantheon") || t == QLatin1String("gnome-classic") || t == QLatin1String("ubuntu"))
        return WallpaperMechanism::GnomeSettings;
    if (t == QLatin1String("x-cinnamon") || t == QLatin1String("cinnamon"))
        return WallpaperMechanism::CinnamonSettings;
    if (t == QLatin1String("mate"))
        return WallpaperMechanism::MateSettings;
    if (t == QLatin1String("xfce") || t == QLatin1String("xubuntu"))
        return WallpaperMechanism::Xfconf;
    if (t == QLatin1String("kde") || t == QLatin1String("plasma") || t == QLatin1String("plasmawayland"))
        return WallpaperMechanism::Plasma;
    if (t == QLatin1String("lxde") || t == QLatin1String("lubuntu"))
        return WallpaperMechanism::Pcmanfm;
    return std::nullopt;
}

// The WM_CLASS of the first window of _NET_CLIENT_LIST, or of the root's
// children, whose class names one of the desktops we know.
std::optional<WallpaperMechanism> probeDesktopWindow()
{
    // The empty name passed below stands for $DISPLAY, so without the variable there is no server
    // to ask.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    xcb_screen_t *screen = nullptr;
    const XcbConnection connection = connectToDisplay(QString(), &screen);
    if (!connection)
        return std::nullopt;
    xcb_connection_t *c = connection.get();
    for (const xcb_window_t w : topLevelWindows(c, screen->root)) {
        // WM_CLASS carries an instance name and a class name; a substring test on the lowered text
        // saves splitting them and accepts "Xfdesktop" too.
        const QByteArray windowClass = takeText(c, askProperty(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING)).toLower();
        if (windowClass.contains("xfdesktop"))
            return WallpaperMechanism::Xfconf;
        if (windowClass.contains("pcmanfm"))
            return WallpaperMechanism::Pcmanfm;
    }
    return std::nullopt;
}

// A path as the log shows it: the empty one removes the picture.
QString pathForLog(const QString &path)
{
    return path.isEmpty() ? QStringLiteral("(no picture)") : path;
}

/// Picks the backend on first use and forwards to it. Every request the
/// program makes of the desktop's wallpaper passes here: what the backend
/// refuses is logged once, with its name and why it said it refused.
class LazyWallpaperService final : public WallpaperService {
public:
    // Only stores the factory. It must give a non-null service, since backend() dereferences the
    // result at once.
    explicit LazyWallpaperService(std::function<std::unique_ptr<WallpaperService>()> make) : m_make(std::move(make)) { }

    // Even these const queries build the backend when there is none yet, so the first caller waits
    // while the session is examined.
    [[nodiscard]] QString backendName() const override { return backend().backendName(); }
    [[nodiscard]] bool isSupported() const override { return backend().isSupported(); }
    bool setWallpaper(const QString &path, WallpaperLayout layout) override
    {
        // The refusal is logged before any other request reaches the backend, so the lastError()
        // read there still belongs to this call.
        const bool set = backend().setWallpaper(path, layout);
        if (!set)
            logRefusal(QStringLiteral("did not set the wallpaper to ") + pathForLog(path));
        return set;
    }
    [[nodiscard]] std::optional<WallpaperState> current() const override { return backend().current(); }
    [[nodiscard]] QString lastError() const override { return backend().lastError(); }
    [[nodiscard]] std::unique_ptr<WallpaperSnapshot> snapshot() override
    {
        // Null goes back to the caller either way; the log line is kept for a backend that works
        // in this session but could not read the picture.
        auto kept = backend().snapshot();
        if (!kept && backend().isSupported())
            qCDebug(Core::lcWallpaper).noquote() << backendName() << "backend: the wallpaper shown cannot be read";
        return kept;
    }
    bool restore(std::unique_ptr<WallpaperSnapshot> snapshot) override
    {
        // The snapshot is given away here, so a failed restore cannot be tried again with it. It
        // must come from the same backend: the root pixmap one, for example, refuses a snapshot of
        // another type.
        const bool restored = backend().restore(std::move(snapshot));
        if (!restored)
            logRefusal(QStringLiteral("did not put the earlier wallpaper back"));
        return restored;
    }
    // Kept until the backend exists: the session bus is not asked earlier.
    void setServiceAppearedHandler(std::function<void()> appeared) override
    {
        // Until the backend exists a later handler replaces an earlier one, and only the last is
        // passed on.
        if (m_backend)
            m_backend->setServiceAppearedHandler(std::move(appeared));
        else
            m_appeared = std::move(appeared);
    }

private:
    // Const because the const queries come through here, which is why the members it fills are
    // mutable. Nothing is locked, so calls must not overlap between threads.
    WallpaperService &backend() const
    {
        if (!m_backend) {
            m_backend = m_make();
            qCInfo(Core::lcWallpaper).noquote() << "wallpaper backend:" << m_backend->backendName();
            // Moving the handler out is fine: m_backend is set by now, so this branch is not
            // entered again.
            if (m_appeared)
                m_backend->setServiceAppearedHandler(std::move(m_appeared));
        }
        return *m_backend;
    }

    // A session without a mechanism refuses everything, as expected; a
    // backend that refuses is worth a warning.
    void logRefusal(const QString &what) const
    {
        if (!backend().isSupported()) {
            qCDebug(Core::lcWallpaper).noquote() << "no wallpaper mechanism in this session:" << what;
            return;
        }
        const QString error = backend().lastError();
        qCWarning(Core::lcWallpaper).noquote() << backendName() << "backend" << what + u':'
                                               << (error.isEmpty() ? QStringLiteral("no reason given") : error);
    }

    // Run at the first use, not at construction: whatever it captures must stay valid until then.
    std::function<std::unique_ptr<WallpaperService>()> m_make;
    mutable std::unique_ptr<WallpaperService> m_backend;
    mutable std::function<void()> m_appeared;
};

} // namespace

// The first token known by name wins, in the order listed: "Foo:XFCE" passes over Foo and gives
// Xfconf.
std::optional<WallpaperMechanism> mechanismFromSession(const QString &currentDesktop, const QString &desktopSession)
{
    for (const QString &token : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        if (const auto mechanism = mechanismOfToken(token))
            return mechanism;
    }
    // A desktop that names itself settles the matter, so neither DESKTOP_SESSION nor the probe is
    // consulted after this.
    if (!currentDesktop.trimmed().isEmpty())
        return WallpaperMechanism::RootPixmap; // a desktop we do not know by name
    // DESKTOP_SESSION may be a path to the session file.
    const QString session = desktopSession.section(u'/', -1);
    // The last path section is the name: "/usr/share/xsessions/xfce" gives "xfce", and a value
    // without a slash stays whole.
    if (const auto mechanism = mechanismOfToken(session))
        return mechanism;
    // Session names carry suffixes, as in "plasmax11" or "gnome-xorg", which the exact comparison
    // above misses.
    if (session.startsWith(QLatin1String("plasma"), Qt::CaseInsensitive))
        return WallpaperMechanism::Plasma;
    if (session.startsWith(QLatin1String("gnome"), Qt::CaseInsensitive))
        return WallpaperMechanism::GnomeSettings;
    // Unlike RootPixmap, an empty result means the environment told nothing, and makes
    // createSessionWallpaperService() probe.
    return std::nullopt;
}

// A Plasma shell on the bus takes precedence over any desktop window found on the X display.
std::optional<WallpaperMechanism> probeRunningDesktop()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        // A failed query yields false, the same as a name nobody owns, and the search goes on to
        // the windows.
        if (bus.isConnected() && bus.interface()
            && bus.interface()->isServiceRegistered(QStringLiteral("org.kde.plasmashell")))
            return WallpaperMechanism::Plasma;
        if (!bus.isConnected())
            qCDebug(Core::lcWallpaper).noquote()
                << "no session bus to look for a Plasma shell on:" << bus.lastError().message();
    }
    return probeDesktopWindow();
}

// Does not ask whether the backend can work here; the caller has to check isSupported().
std::unique_ptr<WallpaperService> createWallpaperService(WallpaperMechanism mechanism)
{
    switch (mechanism) {
    case WallpaperMechanism::GnomeSettings:
        return std::make_unique<GSettingsWallpaperService>(GSettingsWallpaperService::Desktop::Gnome);
    case WallpaperMechanism::CinnamonSettings:
        return std::make_unique<GSettingsWallpaperService>(GSettingsWallpaperService::Desktop::Cinnamon);
    case WallpaperMechanism::MateSettings:
        return std::make_unique<GSettingsWallpaperService>(GSettingsWallpaperService::Desktop::Mate);
    case WallpaperMechanism::Xfconf: return std::make_unique<XfconfWallpaperService>();
    case WallpaperMechanism::Plasma: return std::make_unique<PlasmaWallpaperService>();
    case WallpaperMechanism::Pcmanfm: return std::make_unique<PcmanfmWallpaperService>();
    // Leaves the switch for the return below it, so the function has a service to give for every
    // value.
    case WallpaperMechanism::RootPixmap: break;
    }
    return std::make_unique<RootPixmapWallpaperService>();
}

std::unique_ptr<WallpaperService> createLazyWallpaperService(std::function<std::unique_ptr<WallpaperService>()> make)
{
    return std::make_unique<LazyWallpaperService>(std::move(make));
}

std::unique_ptr<WallpaperService> createSessionWallpaperService()
{
    return createLazyWallpaperService(
        []() -> std::unique_ptr<WallpaperService> {
            auto mechanism = mechanismFromSession(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                                  qEnvironmentVariable("DESKTOP_SESSION"));
            if (!mechanism)
                mechanism = probeRunningDesktop();
            // The root pixmap is the last resort on X only: a Wayland compositor
            // we do not know never shows XWayland's root window.
            const bool rootPixmap = mechanism.value_or(WallpaperMechanism::RootPixmap)
                == WallpaperMechanism::RootPixmap;
            // With XDG_CURRENT_DESKTOP "sway" and a Wayland session type this refuses even if
            // DISPLAY is set for XWayland; the same name under "x11" goes on to the root pixmap. A
            // desktop known by name skips the test, Wayland or not.
            if (rootPixmap
                && (qEnvironmentVariableIsEmpty("DISPLAY")
                    || qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive)
                        == 0)) {
                qCInfo(Core::lcWallpaper)
                    << "no wallpaper mechanism: a desktop not known by name, without an X root window";
                // An object rather than null, because the wrapper forwards to it like to any
                // backend.
                return std::make_unique<UnsupportedWallpaperService>();
            }
            auto service = createWallpaperService(mechanism.value_or(WallpaperMechanism::RootPixmap));
            // A GNOME session without its schema, an unreachable display: no
            // mechanism after all.
            if (!service->isSupported()) {
                qCInfo(Core::lcWallpaper).noquote() << "no wallpaper mechanism: the" << service->backendName()
                                                    << "backend cannot be used in this session";
                // The wrapper keeps this answer: a backend that becomes usable later is not tried
                // again by the same service.
                return std::make_unique<UnsupportedWallpaperService>();
            }
            return service;
        });
}

std::unique_ptr<LogonStartService> createSessionLogonStartService()
{
    return std::make_unique<XdgAutostartService>();
}

} // namespace Tavrin::Support::Linux
