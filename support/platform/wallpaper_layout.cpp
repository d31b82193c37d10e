// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/wallpaper.h"

namespace Tavrin::Support {

// Converts wallpaper layouts to and from display mode numbers and the words the desktops store.
// Going out, the layout itself is the row index into layoutWords, so it must be one of the three
// enumerators; coming back, the rows are searched.
WallpaperLayout layoutFromDisplayMode(int mode)
{
    switch (mode) {
    case 0: return WallpaperLayout::Centre;
    case 1: return WallpaperLayout::Tile;
    default:
        // Unknown modes have always been laid out stretched.
        return WallpaperLayout::Stretch;
    }
}

QString tileWallpaperValue(WallpaperLayout layout)
{
    return QString::fromLatin1(layoutWord(&LayoutWords::tileWallpaper, layout));
}

QString wallpaperStyleValue(WallpaperLayout layout)
{
    return QString::fromLatin1(layoutWord(&LayoutWords::wallpaperStyle, layout));
}

std::optional<WallpaperLayout> layoutOfWord(const char *LayoutWords::*column, QStringView word)
{
    // The first matching row wins and letter case counts: "0" in the tileWallpaper column stands
    // in two rows and gives Centre, not Stretch.
    for (const LayoutWords &row : layoutWords) {
        if (word == QLatin1String(row.*column))
            return row.layout;
    }
    return std::nullopt;
}

std::optional<WallpaperLayout> layoutOfWord(int LayoutWords::*column, int word)
{
    for (const LayoutWords &row : layoutWords) {
        if (word == row.*column)
            return row.layout;
    }
    return std::nullopt;
}

WallpaperLayout layoutFromWindowsValues(const QString &tileWallpaper, const QString &wallpaperStyle)
{
    // Tiling is tested first, so "1" with style "2" is still Tile.
    if (tileWallpaper.trimmed() == QLatin1String("1"))
        return WallpaperLayout::Tile;
    bool ok = false;
    // Text that is no number, empty included, clears ok and ends as Centre; "10" gives Stretch
    // though the table has no such word.
    const int style = wallpaperStyle.trimmed().toInt(&ok);
    // Styles other than 0 (fit, fill, span) scale the picture, which is
    // closest to stretched.
    return ok && style != 0 ? WallpaperLayout::Stretch : WallpaperLayout::Centre;
}

} // namespace Tavrin::Support
