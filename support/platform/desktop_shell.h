// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRegion>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace Tavrin::Support {

/// What the running desktop offers the calendar window.
struct DesktopProbe {
    /// A desktop layer the window can live on exists.
    bool desktopFound = false;
    /// The desktop shows icons in a window of its own, whose label colours
    /// can be read.
    bool iconListFound = false;
    /// Icon label colours in blue-green-red order; -1 background means none.
    qint32 iconBackColour = 0;
    qint32 iconTextColour = 0;
};

/// The desktop shell: the layer below ordinary windows, the work area and
/// window shapes. One backend per windowing system, and a headless one.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;

    [[nodiscard]] virtual QString backendName() const = 0;
    /// Looks for the desktop layer and the icons window.
    [[nodiscard]] virtual DesktopProbe probe() = 0;
    /// Puts the window on the desktop layer: inside the desktop-icons window
    /// where there is one, else on the layer of desktop windows. Called once,
    /// before the window is shown, whenever probe() found a desktop layer.
    virtual void attach(QWidget *window) = 0;
    /// The primary screen's work area in pixels, in the coordinates the
    /// attached window is moved in. Never negative in size; a panel that
    /// claims the whole screen can make it empty.
    [[nodiscard]] virtual QRect workArea() const = 0;
    /// The primary screen in the same coordinates.
    [[nodiscard]] virtual QRect screenArea() const = 0;
    /// Where a window of this size (pixels) is placed: the work area when it
    /// can hold the window, else the whole screen.
    [[nodiscard]] QRect workAreaFor(const QSize &window) const;
    /// Cuts the window to the region (window pixels); an empty region clears it.
    virtual void setShape(QWidget *window, const QRegion &region) = 0;

    /// Sends what the windowing system was asked so far at once, instead of
    /// when the event loop next waits: a window just shown maps while the
    /// program goes on working.
    virtual void sendRequests() { }

    /// Looks again for the desktop layer: a desktop-icons window that came
    /// back, or one that started after the calendar. Meant for the one-second
    /// date watch; costs nothing when the desktop did not change.
    virtual void recheck() { }

    /// Runs after the backend moved the attached window to another layer by
    /// itself (its desktop window went away, or a new one appeared), so that
    /// the window can position and shape itself again.
    void setLayerChangedHandler(std::function<void()> handler) { m_layerChanged = std::move(handler); }

    /// Runs after monitors were added or removed, moved, or another became
    /// the primary one: the work area the window is placed in changed.
    void setMonitorsChangedHandler(std::function<void()> handler) { m_monitorsChanged = std::move(handler); }

protected:
    void notifyLayerChanged()
    {
        if (m_layerChanged)
            m_layerChanged();
    }
    void notifyMonitorsChanged()
    {
        if (m_monitorsChanged)
            m_monitorsChanged();
    }

private:
    std::function<void()> m_layerChanged;
    std::function<void()> m_monitorsChanged;
};

/// Records what it was asked and answers what the test set; used on the
/// offscreen platform and by the tests.
class HeadlessDesktopShell final : public DesktopShell {
public:
    [[nodiscard]] QString backendName() const override { return QStringLiteral("headless"); }
    [[nodiscard]] DesktopProbe probe() override { return m_probe; }
    void attach(QWidget *window) override { m_attached = window; }
    [[nodiscard]] QRect workArea() const override { return m_workArea; }
    [[nodiscard]] QRect screenArea() const override { return m_screenArea; }
    void setShape(QWidget *window, const QRegion &region) override;

    void setProbe(const DesktopProbe &probe) { m_probe = probe; }
    void setWorkArea(const QRect &rect) { m_workArea = rect; }
    void setScreenArea(const QRect &rect) { m_screenArea = rect; }
    [[nodiscard]] QWidget *attachedWindow() const { return m_attached; }
    [[nodiscard]] QRegion lastShape() const { return m_shape; }
    /// Acts as a backend that moved the window to another layer.
    void simulateLayerChange() { notifyLayerChanged(); }

private:
    DesktopProbe m_probe;
    QRect m_workArea{0, 0, 1024, 738};
    QRect m_screenArea{0, 0, 1024, 768};
    QWidget *m_attached = nullptr;
    QRegion m_shape;
};

/// The backend for the running platform: X11 when Qt runs on xcb with a
/// connection, else headless.
[[nodiscard]] std::unique_ptr<DesktopShell> createDesktopShell();

/// The windowing platform the calendar opens, chosen before the application
/// object exists. Its desktop layer is X11's: no Wayland window can place
/// itself or stay below others.
enum class PlatformChoice {
    AsAsked,   ///< what the environment asks for (Qt's own choice when unset)
    X11,       ///< xcb, whatever QT_QPA_PLATFORM says
    NoXWayland ///< a Wayland session whose X display does not answer
};

/// asked: QT_QPA_PLATFORM's value ("wayland", "wayland;xcb", ...);
/// waylandSession: the session is a Wayland one; x11Reachable: whether the
/// X display answers, asked only when it matters. A headless platform asked
/// for by name (offscreen, minimal) is kept.
[[nodiscard]] PlatformChoice choosePlatform(const QString &asked, bool waylandSession,
                                            const std::function<bool()> &x11Reachable);

/// The choice for this process's environment; for X11 it sets
/// QT_QPA_PLATFORM to xcb, for this process and what it starts.
[[nodiscard]] PlatformChoice chooseSessionPlatform();

} // namespace Tavrin::Support
