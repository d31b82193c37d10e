// SPDX-License-Identifier: GPL-3.0-or-later
// The tavrin program: a subcommand runs here, on QtCore alone; the calendar
// window comes from the module beside the program, loaded only for it.
#include "calendar_start.h"
#include "command_line.h"

#include "core/event_file.h"
#include "core/month_prefetch.h"
#include "core/program_folder.h"
#include "core/start_marks.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <dlfcn.h>

namespace {

/// The calendar module: beside the program in a build tree, in the
/// program's library folder where it is installed.
void *openCalendarModule()
{
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    for (const char *place : {"/tavrin-calendar.so", "/../lib/tavrin/tavrin-calendar.so"}) {
        if (void *module = ::dlopen(QFile::encodeName(folder + QLatin1String(place)).constData(), RTLD_LAZY | RTLD_LOCAL))
            return module;
    }
    std::fprintf(stderr, "tavrin: the calendar module cannot be loaded: %s\n", ::dlerror());
    return nullptr;
}

} // namespace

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

    void *module = openCalendarModule();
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
