// SPDX-License-Identifier: GPL-3.0-or-later
// The tavrin program: it links only the calendar's logic (libtavrin-core.so)
// and QtCore, and loads the part the arguments ask for: the command line
// (tavrin-command-line.so, with the exchange code and libical) for a
// subcommand, else the calendar (tavrin-calendar.so, with the display
// libraries).
#include "calendar_start.h"
#include "modules.h"

#include "core/event_file.h"
#include "core/month_prefetch.h"
#include "core/program_folder.h"
#include "core/start_marks.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <string_view>

namespace {

/// True when the arguments ask for a subcommand (today, list, add, remove,
/// import, export, or any other word, which is refused there), --version,
/// help, or any option that is neither the calendar's (--home, --autostart)
/// nor one of Qt's window options, rather than for the calendar window.
bool commandLineWanted(int argc, char **argv)
{
    // Only the calendar's own options and Qt's window options (which take
    // the next argument when they take a value) start the calendar; every
    // other option is the command line's, which knows or refuses it, so bad
    // usage is answered the same way whatever the word.
    static constexpr const char *calendarOptions[] = {"home", "autostart"};
    static constexpr const char *qtValueOptions[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",     "display", "geometry", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "style",         "stylesheet", "session", "name",     "title",
        "visual",      "qmljsdebugger"};
    static constexpr const char *qtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};
    const auto named = [](std::string_view option, const auto &names) {
        return std::any_of(std::begin(names), std::end(names), [option](const char *name) { return option == name; });
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.empty() || argument[0] != '-')
            return true;
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        const std::string_view option = argument.substr(0, argument.find('='));
        const bool withValue = option.size() != argument.size();
        if (named(option, calendarOptions) || named(option, qtValueOptions)) {
            if (!withValue && option != "autostart") {
                // A value missing at the end is bad usage, told here.
                if (++i >= argc)
                    return true;
            }
            continue;
        }
        if (!named(option, qtFlagOptions))
            return true;
    }
    return false;
}

/// The entry of a module of the program by its name; null after a line on
/// the standard error.
void *moduleEntry(const char *fileName, const char *entryName)
{
    void *module = Tavrin::App::openModule(fileName);
    if (!module)
        return nullptr;
    void *entry = ::dlsym(module, entryName);
    if (!entry)
        std::fprintf(stderr, "tavrin: the module %s is not this program's: %s\n", fileName, ::dlerror());
    return entry;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace Tavrin;
    Core::startMark("main");

    // A subcommand runs without a display and before any window exists.
    if (commandLineWanted(argc, argv)) {
        const auto commandLineMain = reinterpret_cast<App::CommandLineMain>(
            moduleEntry("tavrin-command-line.so", App::commandLineMainName));
        // Without it nothing was changed, as for bad usage.
        return commandLineMain ? commandLineMain(argc, argv) : 2;
    }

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

    const auto calendarMain = reinterpret_cast<App::CalendarMain>(
        moduleEntry("tavrin-calendar.so", App::calendarMainName));
    if (!calendarMain)
        return 1;
    Core::startMark("module");
    return calendarMain(start);
}
