// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace Tavrin::Core {

/// True when the bytes hold a JPEG picture up to its end-of-image marker:
/// the marker segments are walked from the start-of-image marker, the coded
/// data of each scan skipped, and the first end-of-image marker ends the
/// walk (whatever follows it, such as a camera's trailer, does not matter).
/// False for data that stop before that marker, which decoders fill in
/// with grey rather than refuse, and for data that are no JPEG at all.
[[nodiscard]] bool isWholeJpeg(QByteArrayView data);

} // namespace Tavrin::Core
