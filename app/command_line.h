// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tavrin::CommandLine {

/// True when the arguments ask for a subcommand (today, list, add, remove,
/// import, export, or any other word, which is refused there), --version,
/// help, or any option that is neither the calendar's (--home, --autostart)
/// nor one of Qt's window options, rather than for the calendar window.
[[nodiscard]] bool wanted(int argc, char **argv);

/// Runs the subcommand as a QCoreApplication: no display, no single-instance
/// lock. Exit status 0 on success, 1 when nothing was found, 2 for bad usage
/// or input, with one line on standard error, 3 when entries of calendar.dat
/// that cannot be read were skipped (each named on standard error).
int run(int argc, char **argv);

} // namespace Tavrin::CommandLine
