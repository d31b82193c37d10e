// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tavrin::Exchange {

enum class CopyResult {
    Copied,
    NoDataFile,   ///< the program folder holds no calendar.dat
    NotADataFile, ///< the chosen file does not load as a data file
    Failed,       ///< reading or writing failed; the target is as it was
};

/// Copies calendar.dat byte for byte to the target.
[[nodiscard]] CopyResult Export_Data_File(const QString &programFolder, const QString &target);

/// True when the path names the program's own calendar.dat: the same file,
/// however it is spelled (links resolved, the same file under another name).
[[nodiscard]] bool isOwnDataFile(const QString &programFolder, const QString &path);

/// True when the file reads whole as a data file: every field an entry
/// (key day/month/year "=" text), no quote left open. An empty file is one.
[[nodiscard]] bool loadsAsDataFile(const QString &path);

/// Replaces calendar.dat by a copy of the chosen file, when that loads as a
/// data file; the replaced calendar.dat is kept as data.bak.
[[nodiscard]] CopyResult Import_Data_File(const QString &programFolder, const QString &path);

} // namespace Tavrin::Exchange
