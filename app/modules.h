// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tavrin::Support {
struct App;
} // namespace Tavrin::Support

namespace Tavrin::App {

/// Loads a module of the program by its file name: beside the program in a
/// build tree, in the program's library folder where it is installed.
/// Null after a line on the standard error when it cannot be loaded.
[[nodiscard]] void *openModule(const char *fileName);

/// The command line (tavrin-command-line.so), loaded when the arguments ask
/// for a subcommand. Its one entry, by this name, runs it and gives the
/// exit status.
using CommandLineMain = int (*)(int argc, char **argv);
inline constexpr char commandLineMainName[] = "tavrinCommandLine";

/// The notification module (tavrin-notify.so), loaded only for
/// `tavrin today --notify`: the command line starts without the bus
/// libraries. Its one entry, by this name, shows the text and gives true
/// when a notification service took it.
using NotifyMain = bool (*)(const QString &text);
inline constexpr char notifyMainName[] = "tavrinNotify";

/// The settings dialog (tavrin-settings.so), loaded by the calendar the
/// first time the settings are opened, so that the calendar starts without
/// it, the exchange code and libical. It uses the calendar's own code
/// (tavrin-calendar.so). Its one entry, by this name, opens the dialog or
/// brings the open one forward.
using SettingsDialogMain = void (*)(Support::App &app);
inline constexpr char settingsDialogMainName[] = "tavrinShowSettingsDialog";

} // namespace Tavrin::App
