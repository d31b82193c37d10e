// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/app.h"

#include <QString>
#include <QtGlobal>

class QWidget;

namespace Tavrin::Themes {

/// Applies the pack for the current month when themes are on: takes the
/// month's box style and position into Theme_Style and Theme_Pos (each only
/// when its "Use Theme" switch is 1) and sets the month's bitmap as the
/// wallpaper, in Other_Display_Mode when the user chose one. A month whose
/// details are empty or not three numbers has no theme: nothing changes.
void Get_Wallpaper_Stuff(Support::App &app, const QString &pack);

/// Get_Wallpaper_Stuff as the start-up runs it. The month's style and
/// position are taken at once, since the window's layout needs them; the
/// picture (converted from the month's JPEG when needed) becomes the
/// wallpaper once the window has shown its first frame, unless themes are
/// off, another pack is chosen or the month has changed by then. On a first
/// run the "Default" pack is begun here, so that it exists for the lookup,
/// and the month's picture is drawn just before it is needed.
void getWallpaperStuffAtStart(Support::App &app, const QString &pack, QWidget *window);

/// Applies the pack for the given month whether themes are on or not, and
/// sets the wallpaper only when its picture or layout differs from what the
/// desktop shows.
void Preview_Wallpaper_Stuff(Support::App &app, const QString &pack, qint16 month);

/// The layout word of a display mode: 2 "STRETCH", 1 "TILED", 0 "CENTER",
/// any other value the empty word.
[[nodiscard]] QString wallpaperStyleWord(qint16 mode);

/// Sets the desktop wallpaper to the picture at path with the layout of the
/// display mode; the empty path removes the picture. Never shows a failure
/// (the wallpaper service logs it).
void Set_Wallpaper(Support::App &app, const QString &path, qint16 mode);

/// Set_Wallpaper once the mode is a layout word: "CENTER" centred, "TILED"
/// tiled, anything else stretched. The desktop's wallpaper service applies
/// the picture and the layout together; nothing is set without one.
void Change_Wallpaper(Support::App &app, const QString &path, const QString &styleWord);

/// The path of the picture the desktop shows ("" for none), or defaultPath
/// when that cannot be read.
[[nodiscard]] QString currentWallpaperPath(const Support::App &app, const QString &defaultPath);

/// The layout value of the wallpaper shown, as the desktop's "WallpaperStyle"
/// gives it: 2 stretched, 0 centred or tiled; 0 when it cannot be read.
[[nodiscard]] qint16 currentWallpaperLayout(const Support::App &app);

} // namespace Tavrin::Themes
