// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bitmap_rows.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace Tavrin::Support {

namespace {

// Builds uncompressed 24-bit bitmap data from images and reads such files back in bands of rows. A
// writer sends bitmapHeader first, then passes bands from the bottom of the picture up to
// writeBitmapRows, which also reverses the rows within each band. For reading, open checks the
// header and keeps the size, pixel offset, stride and row order, which rows needs to find any row
// by seeking. Both directions take the padded row length from strideOf.
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
// Larger sides are no picture anybody shows on a desktop; the limit also
// keeps every offset below well inside 64 bits.
constexpr int kMaxSide = 1 << 16;
// What Qt writes when a picture has no resolution of its own.
constexpr int kDefaultDotsPerMeter = 2834;

// Rounds the row up to a multiple of four bytes: width 5 needs 15 bytes and gives 16, width 4
// needs 12 and stays 12.
qint64 strideOf(int width)
{
    return (qint64(width) * 3 + 3) & ~qint64(3);
}

void put16(uchar *at, quint16 value)
{
    qToLittleEndian(value, at);
}

void put32(uchar *at, quint32 value)
{
    qToLittleEndian(value, at);
}

} // namespace

QByteArray bitmapHeader(QSize size, int dotsPerMeterX, int dotsPerMeterY)
{
    const qint64 pixelBytes = strideOf(size.width()) * size.height();
    // The zero fill covers the fields not set below, bytes 6 to 9 and 46 to 53.
    QByteArray header(kHeaderBytes, '\0');
    auto *h = reinterpret_cast<uchar *>(header.data());
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, quint32(kHeaderBytes + pixelBytes));
    put32(h + 10, kHeaderBytes);
    put32(h + 14, kInfoHeaderBytes);
    put32(h + 18, quint32(size.width()));
    // A positive height declares the rows bottom first, which is the order writeBitmapRows
    // produces.
    put32(h + 22, quint32(size.height()));
    put16(h + 26, 1);  // planes
    put16(h + 28, 24); // bits a pixel
    put32(h + 30, 0);  // no compression
    put32(h + 34, quint32(pixelBytes));
    put32(h + 38, quint32(dotsPerMeterX > 0 ? dotsPerMeterX : kDefaultDotsPerMeter));
    put32(h + 42, quint32(dotsPerMeterY > 0 ? dotsPerMeterY : kDefaultDotsPerMeter));
    return header;
}

bool writeBitmapRows(QIODevice &device, const QImage &part)
{
    const QImage rows = part.convertToFormat(QImage::Format_BGR888);
    const qint64 used = qint64(rows.width()) * 3;
    QByteArray line(strideOf(rows.width()), '\0');
    for (int y = rows.height() - 1; y >= 0; --y) {
        // The padding is written as zeros, whatever the picture holds there.
        std::memcpy(line.data(), rows.constScanLine(y), size_t(used));
        // A short write counts as failure too; rows already written stay in the device.
        if (device.write(line) != line.size())
            return false;
    }
    return true;
}

bool BitmapRowReader::open(const QString &path)
{
    // Clearing the size first means that a failed open leaves the reader empty, so rows then
    // returns a null image.
    m_file.close();
    m_size = QSize();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    uchar h[kHeaderBytes];
    if (m_file.read(reinterpret_cast<char *>(h), kHeaderBytes) != kHeaderBytes || h[0] != 'B' || h[1] != 'M')
        return false;
    const quint32 pixels = qFromLittleEndian<quint32>(h + 10);
    const quint32 infoBytes = qFromLittleEndian<quint32>(h + 14);
    const qint32 width = qFromLittleEndian<qint32>(h + 18);
    const qint32 height = qFromLittleEndian<qint32>(h + 22);
    const quint16 planes = qFromLittleEndian<quint16>(h + 26);
    const quint16 bits = qFromLittleEndian<quint16>(h + 28);
    const quint32 compression = qFromLittleEndian<quint32>(h + 30);
    // A longer info header is accepted, because the pixels are found through the stored offset and
    // not assumed at byte 54.
    if (infoBytes < kInfoHeaderBytes || planes != 1 || bits != 24 || compression != 0)
        return false;
    // A negative height stores the rows from the top down.
    const qint64 rowCount = height < 0 ? -qint64(height) : qint64(height);
    if (width <= 0 || width > kMaxSide || rowCount == 0 || rowCount > kMaxSide)
        return false;
    const qint64 stride = strideOf(width);
    // The pixels must start behind both headers and every row must be present: a 5 by 2 picture
    // with its pixels at 54 needs 54 + 2 * 16 = 86 bytes.
    if (qint64(pixels) < kFileHeaderBytes + qint64(infoBytes) || m_file.size() < qint64(pixels) + stride * rowCount)
        return false;
    m_size = QSize(width, int(rowCount));
    m_pixels = pixels;
    m_stride = stride;
    m_bottomUp = height > 0;
    return true;
}

QImage BitmapRowReader::rows(int first, int count)
{
    // Subtracting count avoids the overflow that first + count could cause.
    if (m_size.isEmpty() || first < 0 || count <= 0 || first > m_size.height() - count)
        return {};
    QImage part(m_size.width(), count, QImage::Format_BGR888);
    // The loop reads whole padded rows straight into the image, so its lines must have room for
    // the stride.
    if (part.isNull() || part.bytesPerLine() < m_stride)
        return {};
    for (int y = 0; y < count; ++y) {
        // With height 10 and bottom-up storage, picture row 2 is stored row 7.
        const int row = m_bottomUp ? m_size.height() - 1 - (first + y) : first + y;
        if (!m_file.seek(m_pixels + qint64(row) * m_stride)
            || m_file.read(reinterpret_cast<char *>(part.scanLine(y)), m_stride) != m_stride)
            return {};
    }
    return part;
}

} // namespace Tavrin::Support
