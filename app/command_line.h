// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tavrin::CommandLine {

/// Runs the subcommand as a QCoreApplication: no display, no single-instance
/// lock. Exit status 0 on success, 1 when nothing was found, 2 for bad usage
/// or input, with one line on standard error, 3 when entries of calendar.dat
/// that cannot be read were skipped (each named on standard error).
/// The module tavrin-command-line.so holds it, with the exchange code and
/// libical, so that the calendar, which starts through the same program,
/// loads neither.
int run(int argc, char **argv);

} // namespace Tavrin::CommandLine
