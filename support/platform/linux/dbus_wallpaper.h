// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/wallpaper.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QList>
#include <QVariant>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QDBusServiceWatcher;

namespace Tavrin::Support::Linux {

/// The session bus, or a bus at an address (tests run private buses).
/// Connects on first use.
class LazyBus {
public:
    explicit LazyBus(QString address = {});
    ~LazyBus();
    LazyBus(const LazyBus &) = delete;
    LazyBus &operator=(const LazyBus &) = delete;

    [[nodiscard]] QDBusConnection connection() const;

    /// Runs appeared whenever service comes onto this bus and failed() says
    /// the last request did not reach it; replaces the watch before.
    void watchService(const QString &service, std::function<bool()> failed, std::function<void()> appeared);

private:
    std::unique_ptr<QDBusServiceWatcher> m_watcher;
    QString m_address;
    QString m_name;
    mutable std::optional<QDBusConnection> m_connection;
};

/// XFCE's wallpaper: the backdrop properties of the "xfce4-desktop" channel
/// of xfconf, over D-Bus. Every monitor and workspace the channel holds is
/// set, since xfdesktop shows the one of the current workspace.
class XfconfWallpaperService final : public WallpaperService {
public:
    /// monitors: output names for channels without backdrop properties yet
    /// (the screens' names by default).
    explicit XfconfWallpaperService(QString busAddress = {}, QStringList monitors = {});

    [[nodiscard]] QString backendName() const override { return QStringLiteral("xfconf"); }
    [[nodiscard]] bool isSupported() const override;
    bool setWallpaper(const QString &path, WallpaperLayout layout) override;
    [[nodiscard]] std::optional<WallpaperState> current() const override;
    [[nodiscard]] QString lastError() const override { return m_lastError; }
    /// Every monitor's and workspace's picture and style as they are;
    /// restore() sets them back and resets those made since.
    [[nodiscard]] std::unique_ptr<WallpaperSnapshot> snapshot() override;
    bool restore(std::unique_ptr<WallpaperSnapshot> snapshot) override;
    /// xfconfd starting on the bus (xfdesktop's session coming up).
    void setServiceAppearedHandler(std::function<void()> appeared) override;

private:
    [[nodiscard]] std::optional<QVariantMap> backdropProperties(QString *error) const;
    bool setProperties(const QList<std::pair<QString, QVariant>> &properties);
    /// A daemon that let a call time out is not asked again for a while.
    [[nodiscard]] bool resting() const;
    void noteSilence(const QDBusMessage &reply) const;

    LazyBus m_bus;
    QStringList m_monitors;
    QString m_lastError;
    mutable QElapsedTimer m_silentSince;
};

/// The xfconf image-style of a layout (0 for no picture).
[[nodiscard]] int xfconfImageStyle(std::optional<WallpaperLayout> layout);
/// The layout of an xfconf image-style: nothing for 0 (none), stretched for
/// the scaling styles.
[[nodiscard]] std::optional<WallpaperLayout> layoutFromXfconfImageStyle(int style);

/// KDE Plasma's wallpaper, through a script run by plasmashell on every
/// desktop containment.
class PlasmaWallpaperService final : public WallpaperService {
public:
    explicit PlasmaWallpaperService(QString busAddress = {});

    [[nodiscard]] QString backendName() const override { return QStringLiteral("plasma"); }
    [[nodiscard]] bool isSupported() const override;
    bool setWallpaper(const QString &path, WallpaperLayout layout) override;
    [[nodiscard]] std::optional<WallpaperState> current() const override;
    [[nodiscard]] QString lastError() const override { return m_lastError; }
    /// plasmashell starting on the bus, as it does after the calendar at logon.
    void setServiceAppearedHandler(std::function<void()> appeared) override;

    /// Every desktop's wallpaper plugin, picture and fill mode as they are;
    /// restore() writes them back.
    [[nodiscard]] std::unique_ptr<WallpaperSnapshot> snapshot() override;
    bool restore(std::unique_ptr<WallpaperSnapshot> snapshot) override;

    /// The script that sets the picture (empty path: a plain colour).
    [[nodiscard]] static QString setScript(const QString &path, WallpaperLayout layout);

private:
    [[nodiscard]] std::optional<QString> evaluate(const QString &script, QString *error) const;

    LazyBus m_bus;
    QString m_lastError;
};

/// Plasma's FillMode of a layout: Pad 6, Tile 3, Stretch 0.
[[nodiscard]] int plasmaFillMode(WallpaperLayout layout);
[[nodiscard]] WallpaperLayout layoutFromPlasmaFillMode(int fillMode);

} // namespace Tavrin::Support::Linux
