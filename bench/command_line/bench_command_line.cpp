// SPDX-License-Identifier: GPL-3.0-or-later
// `tavrin today`, `tavrin list` and `tavrin add` as whole processes, start to
// exit, on a 100,000-entry calendar.dat: budget under 30 ms. /bin/true is the
// floor of starting any process here.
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

extern char **environ;

using namespace Tavrin;

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    static const bool written =
        Core::writeFileAtomically(Core::dataFilePath(dir.path()), Bench::generatedDataFile(100000));
    if (!written)
        std::abort();
    return dir;
}

// Runs the commands in turn, one a round.
void runProcesses(benchmark::State &state, std::vector<std::vector<std::string>> commands)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::vector<char *>> argvs;
    for (std::vector<std::string> &arguments : commands) {
        std::vector<char *> &argv = argvs.emplace_back();
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
    }
    std::size_t round = 0;
    for (auto _ : state) {
        char **argv = argvs[round++ % argvs.size()].data();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0)
            std::abort();
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
            std::abort();
    }
    posix_spawn_file_actions_destroy(&actions);
}

void runProcess(benchmark::State &state, std::vector<std::string> arguments)
{
    runProcesses(state, {std::move(arguments)});
}

void floorProcess(benchmark::State &state)
{
    runProcess(state, {"/bin/true"});
}
BENCHMARK(floorProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<std::string> tavrinCommand(const std::vector<std::string> &command)
{
    std::vector<std::string> arguments{TAVRIN_BINARY, "--home", home().path().toStdString()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    return arguments;
}

void tavrin(benchmark::State &state, std::vector<std::string> command)
{
    runProcess(state, tavrinCommand(command));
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

// A day's text changed back and forth, so that every round rewrites the
// file and its size stays the same.
void tavrinAdd(benchmark::State &state)
{
    runProcesses(state, {tavrinCommand({"add", "2002-03-05", "Dentist 9:30"}),
                         tavrinCommand({"add", "2002-03-05", "Dentist 10:30"})});
}
BENCHMARK(tavrinAdd)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
