// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as the plain X11 wallpaper's state file.
#include "support/platform/linux/root_pixmap_wallpaper.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Writes the input to one reused file, reads it with readStore and traps if a record comes back
// whose layout is not 0, 1 or 2; getting no record is fine.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("wallpaper.conf"));
    {
        // The inner scope closes the file, which flushes it before readStore opens the path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const auto record = Tavrin::Support::Linux::RootPixmapWallpaperService::readStore(path);
    if (record && int(record->layout) != 0 && int(record->layout) != 1 && int(record->layout) != 2)
        __builtin_trap();
    return 0;
}
