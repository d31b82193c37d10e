// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace Tavrin::Exchange {

/// The largest file an import reads (CSV, iCalendar, text): a bigger one is
/// refused before it is read.
inline constexpr qint64 maxImportFileBytes = qint64(64) << 20;

/// The longest event text an import or the command line files, in UTF-16
/// code units: more than the boxes, the balloon and the alert can show.
/// Longer texts are cut to it, and the closing message says how many were.
inline constexpr qsizetype maxEntryTextLength = 4000;

} // namespace Tavrin::Exchange
