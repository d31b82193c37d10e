// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

class QObject;

namespace Tavrin::Themes {

/// The name of the pack the program brings along.
inline const QString kDefaultPackName = QStringLiteral("Default");

/// The size of the Default pack's pictures.
inline constexpr int kDefaultPictureWidth = 1280;
inline constexpr int kDefaultPictureHeight = 800;

/// Draws the Default pack's picture of a month (1 to 12): a quiet landscape
/// in the month's colours. The same month always gives the same picture.
[[nodiscard]] QImage drawDefaultPicture(int month);
/// Rows top to top + count - 1 of drawDefaultPicture(month), drawn alone.
[[nodiscard]] QImage drawDefaultPictureRows(int month, int top, int count);

/// Makes sure the program folder holds a theme pack: when no subfolder holds
/// a "settings.ini", writes the "Default" pack (twelve pictures 1.jpg to
/// 12.jpg, then its "settings.ini"), and completes one begun by
/// beginDefaultPack. Files already there are never overwritten. True when
/// the folder holds a pack afterwards; a folder that cannot be written gives
/// false and no message.
bool ensureDefaultPack(const QString &programFolder);

/// ensureDefaultPack spread over the event loop: one picture each time the
/// loop turns (the first at its next turn), so that the windows stay
/// responsive while the pack is drawn. Nothing more is drawn once context
/// is destroyed; the next ensureDefaultPack completes the pack.
void ensureDefaultPackInSteps(const QString &programFolder, QObject *context);

/// The quick first half of ensureDefaultPack, for a start that applies a
/// theme before its window is shown: when no pack exists, writes the
/// "Default" pack's folder and "settings.ini" and marks the pack as still
/// being drawn. The pictures follow with drawDefaultPackPicture and
/// ensureDefaultPack; a pack left marked (the program ended half-way) is
/// completed by the next ensureDefaultPack. True when a pack exists
/// afterwards.
bool beginDefaultPack(const QString &programFolder);

/// Draws one month's picture of a "Default" pack still being drawn, unless
/// it is there; any other pack is left alone.
void drawDefaultPackPicture(const QString &programFolder, const QString &pack, int month);

} // namespace Tavrin::Themes
