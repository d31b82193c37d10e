// SPDX-License-Identifier: GPL-3.0-or-later
// `tavrin today`, `list` and `add` as whole processes, start to exit, on a
// 100,000-entry calendar.dat: budget under 30 ms. /bin/true is the floor of
// starting any process here.
#include "../generated_data.h"

#include "core/event_file.h"
#include "core/text_files.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts real processes with posix_spawn and measures each one until waitpid returns. tavrin puts
// the program's path and the --home folder in front of a command, and runProcess runs the result
// once per iteration. The folder is filled by home at its first call, before the timed loop, and
// serves all the commands.
extern char **environ;

using namespace Tavrin;

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    static const bool written = Core::writeFileAtomically(Core::dataFilePath(dir.path()),
                                                          Bench::generatedDataFile(100000));
    if (!written)
        std::abort();
    return dir;
}

// Runs a process to its end, its output to /dev/null; aborts unless it ends
// with status 0 or 1.
void runToEnd(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        std::abort();
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        std::abort();
    posix_spawn_file_actions_destroy(&actions);
}

void runProcess(benchmark::State &state, const std::vector<std::string> &arguments)
{
    for (auto _ : state)
        runToEnd(arguments);
}

void floorProcess(benchmark::State &state)
{
    runProcess(state, {"/bin/true"});
}
// Real time is needed: CPU time counts this process alone, which spends the loop waiting for its
// child.
BENCHMARK(floorProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program measured: this build's, or TAVRIN_BENCH_PROGRAM (another
// build's, to compare two on the same machine).
std::string program()
{
    const char *other = std::getenv("TAVRIN_BENCH_PROGRAM");
    return other && *other ? other : TAVRIN_BINARY;
}

void tavrin(benchmark::State &state, std::vector<std::string> command)
{
    std::vector<std::string> arguments{program(), "--home", home().path().toStdString()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    runProcess(state, arguments);
}
// Starting the program without reading calendar.dat.
BENCHMARK_CAPTURE(tavrin, version, std::vector<std::string>{"--version"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(tavrin, today, std::vector<std::string>{"today"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(tavrin, list, std::vector<std::string>{"list"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(tavrin, list_json, std::vector<std::string>{"list", "--json"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(tavrin, list_a_year, std::vector<std::string>{"list", "2002-01-01", "2002-12-31"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Each run sets another text on a day, so that every one writes the file.
void add(benchmark::State &state)
{
    const std::string folder = home().path().toStdString();
    int run = 0;
    for (auto _ : state)
        runToEnd({program(), "--home", folder, "add", "2002-03-06", "text " + std::to_string(run++ % 2)});
}
BENCHMARK(add)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
