// SPDX-License-Identifier: GPL-3.0-or-later
// A day's text read straight from the data file, record by record: the
// answer the program's quicker lookups (the store, the shown month) are
// held to.
#pragma once

#include "core/file_error.h"

#include <QString>

#include <optional>

namespace Tavrin::Testing {

/// That of the last entry whose key is the day's or its yearly one, "" when
/// none matches or the file is missing; isYearly (when given) tells whether
/// it is the yearly one. On a failure, error (when given) holds it and the
/// text is what was found before it.
[[nodiscard]] QString fileDayText(const QString &path, const QString &dayKey, bool *isYearly = nullptr,
                                  std::optional<Core::FileError> *error = nullptr);

} // namespace Tavrin::Testing
