// SPDX-License-Identifier: GPL-3.0-or-later
// The plain X11 wallpaper's state file: what X does not keep of the picture.
#include "support/platform/linux/root_pixmap_wallpaper.h"

#include <QFileInfo>
#include <QSettings>

namespace Tavrin::Support::Linux {

namespace {
constexpr qint64 maxStoreFileSize = 64 * 1024;
} // namespace

const QString RootPixmapWallpaperService::storeGroup = QStringLiteral("RootPixmap");

bool RootPixmapWallpaperService::storeFileUsable(const QString &file)
{
    // A few lines of ours: anything else there (a FIFO would hang the read,
    // a huge file would be read whole) is not our record.
    const QFileInfo info(file);
    return !info.exists() || (info.isFile() && info.size() <= maxStoreFileSize);
}

std::optional<RootPixmapWallpaperService::Record> RootPixmapWallpaperService::readStore(const QString &file)
{
    if (!QFileInfo::exists(file) || !storeFileUsable(file))
        return std::nullopt;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(storeGroup);
    if (!settings.contains(QStringLiteral("Path")))
        return std::nullopt;
    Record record;
    record.path = settings.value(QStringLiteral("Path")).toString();
    record.layout = layoutFromDisplayMode(settings.value(QStringLiteral("Layout")).toInt());
    record.pixmap = settings.value(QStringLiteral("Pixmap")).toUInt();
    return record;
}

} // namespace Tavrin::Support::Linux
