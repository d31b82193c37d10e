// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/wallpaper.h"

#include <QStringList>

#include <functional>
#include <memory>

class QProcess;

namespace Tavrin::Support::Linux {

/// LXDE's wallpaper: pcmanfm's desktop sets it when asked on its command
/// line and keeps it in its desktop-items file, which is read back. The
/// command runs beside the calendar, never waited for: without a running
/// desktop it does not end at all. So when no pcmanfm desktop is shown, the
/// file is written instead, and the desktop reads the picture when it starts.
class PcmanfmWallpaperService final : public WallpaperService {
public:
    /// program: the pcmanfm to run; configFiles: the desktop-items files to
    /// read, first existing one wins (by default those of the LXDE and
    /// default profiles for the first monitor); desktopShown: whether a
    /// pcmanfm desktop shows on the display (by default asked of the X
    /// display).
    explicit PcmanfmWallpaperService(QString program = QStringLiteral("pcmanfm"), QStringList configFiles = {},
                                     std::function<bool()> desktopShown = {});
    ~PcmanfmWallpaperService() override;

    [[nodiscard]] QString backendName() const override { return QStringLiteral("pcmanfm"); }
    [[nodiscard]] bool isSupported() const override;
    bool setWallpaper(const QString &path, WallpaperLayout layout) override;
    [[nodiscard]] std::optional<WallpaperState> current() const override;
    [[nodiscard]] QString lastError() const override { return m_lastError; }
    /// The picture and pcmanfm's own mode word (fit, crop, screen...) as
    /// the desktop-items file holds them; restore() asks for them again.
    [[nodiscard]] std::unique_ptr<WallpaperSnapshot> snapshot() override;
    bool restore(std::unique_ptr<WallpaperSnapshot> snapshot) override;

    /// The command-line arguments that set the picture (empty path: none).
    [[nodiscard]] static QStringList arguments(const QString &path, WallpaperLayout layout);

    /// The desktop-items text with the picture and its mode set in the "*"
    /// group, every other line kept.
    [[nodiscard]] static QByteArray withWallpaper(const QByteArray &text, const QString &path, WallpaperLayout layout);

private:
    /// Starts pcmanfm with the arguments beside the calendar; it is ended
    /// when it takes too long. True when it could be started.
    bool run(const QStringList &arguments);
    /// Sets the picture and mode word (either empty: left as it is) in the
    /// desktop-items file, for a pcmanfm desktop that is not running yet.
    bool writeConfig(const QString &path, const QString &mode);
    [[nodiscard]] static QByteArray withWallpaperMode(const QByteArray &text, const QString &path, const QString &mode);

    QString m_program;
    QStringList m_configFiles;
    std::function<bool()> m_desktopShown;
    QString m_lastError;
    // The command still running; a newer request replaces it.
    std::unique_ptr<QProcess> m_process;
};

/// Whether a desktop window of pcmanfm shows on the X display.
[[nodiscard]] bool pcmanfmDesktopShown();

/// pcmanfm's wallpaper_mode of a layout, and back (nothing for "color").
[[nodiscard]] QString pcmanfmWallpaperMode(WallpaperLayout layout);
[[nodiscard]] std::optional<WallpaperLayout> layoutFromPcmanfmWallpaperMode(const QString &mode);

} // namespace Tavrin::Support::Linux
