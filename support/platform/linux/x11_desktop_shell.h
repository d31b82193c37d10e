// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/desktop_shell.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;
class QTimer;

namespace Tavrin::Support::Linux {

/// Of the desktop-type windows (root coordinates), the icons window of a
/// monitor: the smallest one covering it whole, wherever it starts.
/// Desktops with a window per monitor (pcmanfm, Plasma, nemo) have one for
/// each; one spanning all monitors covers them all.
[[nodiscard]] std::optional<std::size_t> iconsWindowCovering(const QRect &monitor, const std::vector<QRect> &windows);

/// The desktop shell on an X11 display, over Qt's own connection.
///
/// The calendar goes inside the desktop-icons window where one covers the
/// primary screen (pcmanfm, xfdesktop, ...): there it stays below every
/// window, is not hidden by "show desktop" and is not covered when the user
/// clicks the desktop. Without one it becomes a window of the desktop type.
/// When the icons window dies, the X server takes our window with it; the
/// calendar then comes back as a desktop-type window and moves inside the
/// next icons window that appears (found by recheck()). A window manager
/// that knows no desktop type (i3, and sway for X clients, tile every
/// window they do not float) gets a floating window instead: a utility
/// window of fixed size, on every workspace, below others where it can be.
///
/// The icons window holding the calendar is the one covering the primary
/// monitor, which need not start at the root's corner; the work area and all
/// positions are then counted from that window's corner. A calendar that
/// stands alone as a desktop-type window beside icons windows is restacked
/// above them whenever they are raised.
class X11DesktopShell final : public QObject, public DesktopShell, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    enum class Layer { None, InsideIconsWindow, DesktopWindow, FloatingWindow };

    /// The backend when Qt runs on xcb with a live connection; else nothing.
    [[nodiscard]] static std::unique_ptr<X11DesktopShell> create();
    explicit X11DesktopShell(xcb_connection_t *connection);
    ~X11DesktopShell() override;

    [[nodiscard]] QString backendName() const override { return QStringLiteral("x11"); }
    [[nodiscard]] DesktopProbe probe() override;
    void attach(QWidget *window) override;
    [[nodiscard]] QRect workArea() const override;
    [[nodiscard]] QRect screenArea() const override;
    void setShape(QWidget *window, const QRegion &region) override;
    void sendRequests() override;
    void recheck() override;

    /// Where the attached window lives now.
    [[nodiscard]] Layer layer() const { return m_layer; }
    /// The icons window the calendar lives in; 0 when none.
    [[nodiscard]] quint32 hostWindow() const { return m_host; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    /// The offset of the coordinates the window is moved in from the root's
    /// (device-independent pixels): the icons window's corner.
    [[nodiscard]] QPoint coordinateOffset() const { return m_offset; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Host {
        quint32 window = 0;
        QRect rootGeometry;
        QString wmClass;
        quint32 pid = 0;
        QString machine;
    };

    [[nodiscard]] std::optional<Host> findHost() const;
    [[nodiscard]] bool windowManagerRunning() const;
    [[nodiscard]] QRect computeWorkArea() const;
    [[nodiscard]] QRect primaryMonitorNative() const;
    [[nodiscard]] bool isOurs(quint32 window) const;
    void placeInHost(const Host &host, const QPoint &rootPosition);
    void monitorsChanged();
    void restackAboveIcons();
    [[nodiscard]] std::vector<quint32> otherDesktopWindows(const std::vector<uint32_t> &clients) const;
    [[nodiscard]] QPoint offsetOf(const QRect &hostRootGeometry) const;
    void placeAlone(const QPoint &rootPosition);
    void placeOnDesktopLayer();
    void placeFloating(const std::vector<uint32_t> &supported);
    void freshNativeWindow();
    void moveToBestLayer(std::optional<Host> host);
    void hostDestroyed();
    void takeFocus(uint32_t time);
    void reclaimFocus();
    [[nodiscard]] bool nearHost(quint32 window) const;
    void invalidateWorkArea() { m_workArea.reset(); }

    xcb_connection_t *m_connection;
    quint32 m_root = 0;
    quint32 m_idBase = 0;
    quint32 m_idMask = 0;
    QPointer<QWidget> m_window;
    QPointer<QObject> m_watchedHandle;
    Layer m_layer = Layer::None;
    quint32 m_host = 0;
    bool m_clientsChanged = false;
    bool m_recoveryQueued = false;
    int m_quietChecks = 0;
    // The left click that gave us the keyboard, while the window manager's
    // own click-to-focus may still take it away.
    bool m_buttonDown = false;
    QElapsedTimer m_sinceRelease;
    bool m_reclaimQueued = false;
    // A floating window asks for its size as fixed until it is mapped, which
    // is when tiling managers decide to float it.
    bool m_fixedUntilMapped = false;
    QPoint m_floatingPlace;
    mutable std::optional<QRect> m_workArea;
    QPoint m_offset;
    // The primary monitor the window was last placed for (native pixels).
    QRect m_placedMonitor;
    QTimer *m_monitorsTimer = nullptr;
    bool m_restackQueued = false;
};

} // namespace Tavrin::Support::Linux
