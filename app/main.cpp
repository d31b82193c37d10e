// SPDX-License-Identifier: GPL-3.0-or-later
// The tavrin program: a subcommand runs here, on QtCore alone; the calendar
// window comes from the module beside the program, loaded only for it.
#include "calendar_start.h"
#include "command_line.h"
#include "modules.h"

#include "core/event_file.h"
#include "core/month_prefetch.h"
#include "core/program_folder.h"
#include "core/start_marks.h"

#include <QDate>
#include <QStringList>

#include <cstdio>
#include <dlfcn.h>

int main(int argc, char **argv)
{
    using namespace Tavrin;
    Core::startMark("main");

    // A subcommand runs without a display and before any window exists.
    if (CommandLine::wanted(argc, argv))
        return CommandLine::run(argc, argv);

    // The shown month's events are read while the calendar's libraries load,
    // the display opens and the fonts load: a calendar of years of events
    // then starts as fast as an empty one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    App::CalendarStart start{argc, argv, Core::resolveProgramFolder(arguments), nullptr};
    const QDate today = QDate::currentDate();
    Core::MonthPrefetch monthPrefetch(Core::dataFilePath(start.programFolder), today.month(), today.year(), today);
    start.monthPrefetch = &monthPrefetch;

    void *module = App::openModule("tavrin-calendar.so");
    if (!module)
        return 1;
    const auto calendarMain = reinterpret_cast<App::CalendarMain>(::dlsym(module, App::calendarMainName));
    if (!calendarMain) {
        std::fprintf(stderr, "tavrin: the calendar module is not this program's: %s\n", ::dlerror());
        return 1;
    }
    Core::startMark("module");
    return calendarMain(start);
}
