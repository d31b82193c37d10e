// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Tavrin::Core {

/// The program folder: "--home DIR" (or "--home=DIR") among the arguments,
/// else TAVRIN_HOME, else the per-user data folder. Created when missing;
/// absolute and without a trailing separator.
[[nodiscard]] QString resolveProgramFolder(const QStringList &arguments);

/// The program folder without "--home" and TAVRIN_HOME: the per-user data
/// folder, absolute and clean. Not created.
[[nodiscard]] QString defaultProgramFolder();

} // namespace Tavrin::Core
