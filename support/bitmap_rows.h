// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QImage>
#include <QSize>

class QIODevice;

namespace Tavrin::Support {

/// Pictures as uncompressed 24-bit Windows bitmaps, written and read a few
/// rows at a time, so that a picture the size of a screen never has to be
/// held whole. Such a file is a 54-byte header and the rows, the bottom one
/// first, each three bytes (blue, green, red) a pixel, padded to four bytes.

/// The header of a bitmap of that size, which the rows follow (last row
/// first) through writeBitmapRows. The resolution is in dots per metre;
/// 0 stands for 72 dots per inch.
[[nodiscard]] QByteArray bitmapHeader(QSize size, int dotsPerMeterX = 0, int dotsPerMeterY = 0);

/// Writes the rows of a part of the picture, its last row first, so that
/// parts given from the bottom of the picture up make the whole bitmap.
/// False when the device did not take them.
[[nodiscard]] bool writeBitmapRows(QIODevice &device, const QImage &part);

/// Reads the rows of an uncompressed 24-bit bitmap file as they are needed.
/// Any other file (another depth, compressed, cut short, no bitmap at all)
/// does not open; a decoder that reads it whole is then the way.
class BitmapRowReader {
public:
    /// True when the file is a bitmap this reads.
    [[nodiscard]] bool open(const QString &path);
    /// The picture's size; empty until a file is open.
    [[nodiscard]] QSize size() const { return m_size; }
    /// The rows first to first + count - 1 (counted from the top), as a
    /// picture of the bitmap's width; a null image when they are outside the
    /// picture or cannot be read.
    [[nodiscard]] QImage rows(int first, int count);

private:
    QFile m_file;
    QSize m_size;
    qint64 m_pixels = 0;
    qint64 m_stride = 0;
    bool m_bottomUp = true;
};

} // namespace Tavrin::Support
