// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace Tavrin::Themes {

/// The name of the pack the program brings along.
inline const QString kDefaultPackName = QStringLiteral("Default");

/// The size of the Default pack's pictures.
inline constexpr int kDefaultPictureWidth = 1280;
inline constexpr int kDefaultPictureHeight = 800;

/// Draws the Default pack's picture of a month (1 to 12): a quiet landscape
/// in the month's colours. The same month always gives the same picture.
[[nodiscard]] QImage drawDefaultPicture(int month);

/// Makes sure the program folder holds a theme pack: when no subfolder holds
/// a "settings.ini", writes the "Default" pack (twelve pictures 1.jpg to
/// 12.jpg, then its "settings.ini"). Files already there are never
/// overwritten. True when the folder holds a pack afterwards; a folder that
/// cannot be written gives false and no message.
bool ensureDefaultPack(const QString &programFolder);

} // namespace Tavrin::Themes
