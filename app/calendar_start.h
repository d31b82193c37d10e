// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/month_prefetch.h"

#include <QString>

namespace Tavrin::App {

/// What the tavrin program hands the calendar (tavrin-calendar.so) when no
/// subcommand is given. The calendar holds the windows and every display
/// library, so that the command line starts without them; the program
/// starts the read of the shown month before it loads the calendar, and the
/// calendar's first redraw takes it (both use the one libtavrin-core.so).
struct CalendarStart {
    int argc = 0;
    char **argv = nullptr;
    QString programFolder;
    Core::MonthPrefetch *monthPrefetch = nullptr;
};

/// The module's one entry, by this name: runs the calendar until it closes
/// and gives the exit status.
using CalendarMain = int (*)(CalendarStart &start);
inline constexpr char calendarMainName[] = "tavrinCalendarMain";

} // namespace Tavrin::App
