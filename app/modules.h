// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tavrin::App {

/// Loads a module of the program by its file name: beside the program in a
/// build tree, in the program's library folder where it is installed.
/// Null after a line on the standard error when it cannot be loaded.
[[nodiscard]] void *openModule(const char *fileName);

/// The notification module (tavrin-notify.so), loaded only for
/// `tavrin today --notify`: the command line starts without the bus
/// libraries. Its one entry, by this name, shows the text and gives true
/// when a notification service took it.
using NotifyMain = bool (*)(const QString &text);
inline constexpr char notifyMainName[] = "tavrinNotify";

} // namespace Tavrin::App
