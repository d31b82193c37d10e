// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/wallpaper.h"

#include <QStringList>

#include <memory>

namespace Tavrin::Support::Linux {

/// LXDE's wallpaper: pcmanfm's desktop sets it when asked on its command
/// line and keeps it in its desktop-items file, which is read back.
class PcmanfmWallpaperService final : public WallpaperService {
public:
    /// program: the pcmanfm to run; configFiles: the desktop-items files to
    /// read, first existing one wins (by default those of the LXDE and
    /// default profiles for the first monitor).
    explicit PcmanfmWallpaperService(QString program = QStringLiteral("pcmanfm"), QStringList configFiles = {});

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

private:
    bool run(const QStringList &arguments);

    QString m_program;
    QStringList m_configFiles;
    QString m_lastError;
};

/// pcmanfm's wallpaper_mode of a layout, and back (nothing for "color").
[[nodiscard]] QString pcmanfmWallpaperMode(WallpaperLayout layout);
[[nodiscard]] std::optional<WallpaperLayout> layoutFromPcmanfmWallpaperMode(const QString &mode);

} // namespace Tavrin::Support::Linux
