// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <functional>

class QIODevice;

namespace Tavrin::Themes {

/// Rows top to top + count - 1 of a picture, or a null image when they
/// cannot be had.
using PictureBand = std::function<QImage(int top, int count)>;

/// Writes a picture of the given size as a baseline JPEG of that quality
/// (0 to 100), asking for it a band of rows at a time from the top, so that
/// only one band is held while it is encoded. False when a band could not
/// be had or the device did not take the data.
[[nodiscard]] bool writeJpegInBands(QIODevice &device, QSize size, int quality, const PictureBand &band);

} // namespace Tavrin::Themes
