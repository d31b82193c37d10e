// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/jpeg_bands.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace Tavrin::Themes {

namespace {

// A band of a screen-sized picture stays near half a megabyte.
constexpr qint64 kBandBytes = 512 * 1024;

// The manager must stay the first member: libjpeg only knows a pointer to it, and leaveOnError
// casts that back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg expects error_exit never to return, and its stock handler would end the program. The
// jump lands at whichever setjmp ran last.
[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr)
{
}

// The manager comes first here too, for the cast in destinationOf.
struct Destination {
    jpeg_destination_mgr manager;
    QIODevice *device = nullptr;
    bool failed = false;
    std::array<JOCTET, 16 * 1024> buffer;
};

Destination &destinationOf(j_compress_ptr info)
{
    return *reinterpret_cast<Destination *>(info->dest);
}

void startDestination(j_compress_ptr info)
{
    Destination &d = destinationOf(info);
    d.manager.next_output_byte = d.buffer.data();
    d.manager.free_in_buffer = d.buffer.size();
}

// A failed write is remembered and later ones are skipped; the encoder runs on unaware, and
// writeJpegInBands reports the failure at the end.
void writeOut(Destination &d, size_t bytes)
{
    if (!d.failed && d.device->write(reinterpret_cast<const char *>(d.buffer.data()), qint64(bytes)) != qint64(bytes))
        d.failed = true;
}

// Called when the buffer is full, so all of it goes out whatever free_in_buffer says. TRUE tells
// libjpeg to carry on, even after a failed write.
boolean flushDestination(j_compress_ptr info)
{
    Destination &d = destinationOf(info);
    writeOut(d, d.buffer.size());
    startDestination(info);
    return TRUE;
}

// Only the filled part is left to write: with 16000 of the 16384 bytes free, that is 384.
void endDestination(j_compress_ptr info)
{
    Destination &d = destinationOf(info);
    writeOut(d, d.buffer.size() - d.manager.free_in_buffer);
}

// The encoder's part, apart from anything with a destructor: a jump back
// here on an encoder error must not skip one. rows holds one pointer a row
// of the current band, which next() paints; false when it could not.
bool encode(jpeg_compress_struct &info, ErrorManager &errors, int height, std::vector<JSAMPROW> &rows,
            const std::function<bool(int top, int count)> &next)
{
    // Replaces the jump target set in writeJpegInBands, whose frame by now holds a vector and an
    // image.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_start_compress(&info, TRUE);
    const int bandRows = int(rows.size());
    for (int top = 0; top < height; top += bandRows) {
        const int count = std::min(bandRows, height - top);
        if (!next(top, count)) {
            jpeg_destroy_compress(&info);
            return false;
        }
        for (int written = 0; written < count;)
            written += int(jpeg_write_scanlines(&info, rows.data() + written, JDIMENSION(count - written)));
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool writeJpegInBands(QIODevice &device, QSize size, int quality, const PictureBand &band)
{
    if (size.isEmpty())
        return false;
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveOnError;
    errors.manager.output_message = ignoreMessage;
    Destination destination;
    destination.device = &device;
    destination.manager.init_destination = startDestination;
    destination.manager.empty_output_buffer = flushDestination;
    destination.manager.term_destination = endDestination;

    // Catches errors during the set-up below, before anything with a destructor exists in this
    // function.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    info.dest = &destination.manager;
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    // 32-bit RGB as QImage holds it, the unused byte skipped.
    info.input_components = 4;
    info.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);

    // At least one row, however wide the picture. A 1280 x 800 picture gives 524288 / 5120 = 102
    // rows a band: seven full bands and a last one of 86.
    const int bandRows = int(std::clamp<qint64>(kBandBytes / (qint64(size.width()) * 4), 1, size.height()));
    std::vector<JSAMPROW> rows(size_t(bandRows), nullptr);
    QImage current;
    const auto next = [&](int top, int count) {
        // Held outside the lambda because rows points into its pixels until the band is encoded.
        current = band(top, count).convertToFormat(QImage::Format_RGB32);
        // A null image has width 0 and is refused here as well.
        if (current.width() != size.width() || current.height() != count)
            return false;
        for (int y = 0; y < count; ++y)
            rows[size_t(y)] = const_cast<JSAMPROW>(current.constScanLine(y));
        return true;
    };
    // The flag is read after encode, since finishing the JPEG writes the last bytes.
    return encode(info, errors, size.height(), rows, next) && !destination.failed;
}

} // namespace Tavrin::Themes
