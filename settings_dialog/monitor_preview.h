// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace Tavrin::SettingsDialog {

/// The monitor of the position preview, 184 x 169 pixels: a bezel with its
/// screen area, on a stand.
[[nodiscard]] QPixmap monitorPicture();

/// A miniature calendar of a box style: thin boxes (0) 164 x 49 pixels,
/// square boxes (any other value) 91 x 82 pixels.
[[nodiscard]] QPixmap miniatureCalendar(int style);

} // namespace Tavrin::SettingsDialog

class QLabel;
class QString;

namespace Tavrin::SettingsDialog {

/// Loads the picture file into a label that stretches it, decoding no more
/// than the label shows. A file that cannot be read, is no picture, or is a
/// JPEG cut short leaves the label as it was and gives false.
bool showPicture(QLabel *label, const QString &path);

} // namespace Tavrin::SettingsDialog
