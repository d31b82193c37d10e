// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/jpeg_data.h"

#include <QtGlobal>

namespace Tavrin::Core {

bool isWholeJpeg(QByteArrayView data)
{
    const qsizetype size = data.size();
    const auto byte = [&data](qsizetype i) { return static_cast<quint8>(data[i]); };
    if (size < 2 || byte(0) != 0xff || byte(1) != 0xd8)
        return false;
    qsizetype i = 2;
    while (i + 1 < size) {
        // Coded scan data, and stray bytes between segments that decoders
        // skip as well.
        if (byte(i) != 0xff) {
            ++i;
            continue;
        }
        const quint8 marker = byte(i + 1);
        if (marker == 0xff) { // fill byte before a marker
            ++i;
            continue;
        }
        if (marker == 0xd9)
            return true;
        // A stuffed FF inside coded data, a restart marker, and the markers
        // that carry no length.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) {
            i += 2;
            continue;
        }
        // A segment: its length counts its own two bytes, not the marker.
        if (i + 3 >= size)
            return false;
        const qsizetype length = (qsizetype(byte(i + 2)) << 8) | byte(i + 3);
        if (length < 2)
            return false;
        i += 2 + length;
    }
    return false;
}

} // namespace Tavrin::Core
