// SPDX-License-Identifier: GPL-3.0-or-later
// Walks arbitrary bytes as a theme pack's JPEG picture, looking for its end.
#include "core/jpeg_data.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (Tavrin::Core::isWholeJpeg(bytes)) {
        // A whole picture starts as a JPEG does, and stays whole whatever
        // is written after it.
        if (!bytes.startsWith("\xff\xd8") || !Tavrin::Core::isWholeJpeg(bytes + QByteArray("\xff\xda\x00", 3)))
            __builtin_trap();
    }
    return 0;
}
