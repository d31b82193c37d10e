// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/file_error.h"
#include "core/prompter.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Tavrin::Core {

/// The event data file's name in the program folder.
inline constexpr char16_t dataFileName[] = u"calendar.dat";
/// The messages of a data file failure, shown with the stop icon.
inline constexpr char dataFileLoadError[] = QT_TRANSLATE_NOOP("DataFile", "Error loading in data file.");
inline constexpr char dataFileSaveError[] = QT_TRANSLATE_NOOP("DataFile", "Error saving data file.");
inline constexpr char dataFileErrorTitle[] = QT_TRANSLATE_NOOP("DataFile", "ERROR");

/// The path of calendar.dat in the program folder (given without a trailing
/// separator).
[[nodiscard]] QString dataFilePath(const QString &programFolder);

/// Shows the message of a data file failure ("ERROR", stop icon, OK): the
/// load message for a failure of reading, else the save message; nothing
/// when there was no failure.
void showDataFileError(Prompter &prompter, const std::optional<FileError> &error);

} // namespace Tavrin::Core
