// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/app.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace Tavrin::Themes {

/// True when the text can name a pack: one folder name, not empty, without a
/// path separator ("/" or "\"), not "." or "..". Any other name is a missing
/// pack, so nothing outside the program folder's own subfolders is touched.
[[nodiscard]] bool isPackName(const QString &pack);

/// The folders of the packs the system ships, read only: "tavrin/packs" in
/// each XDG_DATA_DIRS entry (by default /usr/local/share and /usr/share),
/// in that order. A folder that is missing or cannot be read is left out.
[[nodiscard]] QStringList systemPackFolders();

/// The folder of a pack: program folder, separator, pack name, when that
/// exists; else the pack of that name in the first system pack folder that
/// has one; else the program folder's path (a missing pack).
[[nodiscard]] QString packFolder(const Support::App &app, const QString &pack);

/// The packs to choose from, each name once: the program folder's own (the
/// folders with a "settings.ini"), then the system's that the user has no
/// pack of that name for, each in name order.
[[nodiscard]] QStringList packNames(const Support::App &app);

/// True when a lookup of the path finds an entry (a folder or a plain file).
[[nodiscard]] bool Folder_Exists(const QString &path);

/// The details text ("style-position-mode") of the month in the pack's
/// "settings.ini", the empty text when no field names the month, or nothing
/// after the user was told of the failure: a missing pack also switches
/// themes off (stored) and removes the wallpaper; an unreadable details file
/// leaves themes on.
[[nodiscard]] std::optional<QString> Get_Paper_Details(Support::App &app, qint16 month, const QString &pack);

/// The box style of details as Get_Paper_Details returned them; nothing when
/// that part is not a number.
[[nodiscard]] std::optional<qint16> Get_Paper_BoxStyle(const QString &details);
/// The position code of the details; nothing when that part is not a number.
[[nodiscard]] std::optional<qint16> Get_Paper_Pos(const QString &details);
/// The display mode of the details; nothing when that part is not a number.
[[nodiscard]] std::optional<qint16> Get_Paper_DisplayMode(const QString &details);

/// The month's bitmap of the pack ("<month>.bmp"), in the pack's folder, or
/// for a system pack in ".bitmaps/<pack>" of the program folder. When it does not exist,
/// the pack's other bitmaps are cleaned away and the month's JPEG is written
/// as an uncompressed 24-bit bitmap. Nothing after the user was told, when
/// the JPEG cannot be loaded or the bitmap cannot be written.
[[nodiscard]] std::optional<QString> Get_Paper_Path(Support::App &app, const QString &pack, qint16 month);

/// Deletes the ordinary files of the pack's bitmap folder whose names end in ".bmp"
/// (lower case only), stopping silently at the first that cannot be deleted.
void Delete_Old_Bmps(const Support::App &app, const QString &pack);

} // namespace Tavrin::Themes
