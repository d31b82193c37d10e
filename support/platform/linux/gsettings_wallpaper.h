// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/wallpaper.h"

#include <QByteArray>
#include <QList>

#include <memory>

typedef struct _GSettings GSettings;
typedef struct _GSettingsSchema GSettingsSchema;

namespace Tavrin::Support::Linux {

/// The wallpaper of the GNOME family, Cinnamon and MATE, through their
/// GSettings background schemas, in process. A schema that is not installed
/// makes the service unsupported (GIO would abort on it).
class GSettingsWallpaperService final : public WallpaperService {
public:
    enum class Desktop { Gnome, Cinnamon, Mate };

    /// schemaDirectory: a folder of compiled schemas to use instead of the
    /// installed ones; empty for the installed ones.
    explicit GSettingsWallpaperService(Desktop desktop, QString schemaDirectory = {});
    ~GSettingsWallpaperService() override;
    GSettingsWallpaperService(const GSettingsWallpaperService &) = delete;
    GSettingsWallpaperService &operator=(const GSettingsWallpaperService &) = delete;

    [[nodiscard]] QString backendName() const override;
    [[nodiscard]] bool isSupported() const override;
    bool setWallpaper(const QString &path, WallpaperLayout layout) override;
    [[nodiscard]] std::optional<WallpaperState> current() const override;
    [[nodiscard]] QString lastError() const override { return m_lastError; }
    /// The picture keys as they are (the dark style's picture and options
    /// such as "zoom" or "spanned" included); restore() sets them back.
    [[nodiscard]] std::unique_ptr<WallpaperSnapshot> snapshot() override;
    bool restore(std::unique_ptr<WallpaperSnapshot> snapshot) override;

    /// The schema id this service uses.
    [[nodiscard]] QString schemaId() const;

private:
    /// Looks the schema up once and opens the settings; false when missing.
    bool open() const;
    /// The keys that hold the picture and its layout in this schema.
    [[nodiscard]] QList<const char *> pictureKeys() const;
    /// Sets the keys in one change; false, with nothing changed, when one
    /// is refused.
    bool setStrings(const QList<std::pair<const char *, QByteArray>> &values);

    Desktop m_desktop;
    QString m_schemaDirectory;
    mutable bool m_opened = false;
    mutable GSettingsSchema *m_schema = nullptr;
    mutable GSettings *m_settings = nullptr;
    QString m_lastError;
};

/// The picture-options nick of a layout (the same for all three desktops).
[[nodiscard]] const char *pictureOptionsNick(WallpaperLayout layout);
/// The layout of a picture-options nick: none for "none", stretched for the
/// scaling nicks (zoom, scaled, spanned, ...).
[[nodiscard]] std::optional<WallpaperLayout> layoutFromPictureOptions(const QString &nick);

} // namespace Tavrin::Support::Linux
