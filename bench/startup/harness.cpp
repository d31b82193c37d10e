// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process start-up measure: starts a program on the X display in
// DISPLAY and reports the time from spawning it to the first mapping of one
// of its windows (splash windows aside), then its memory, and optionally
// the CPU time it uses while idle.
//
//   startup_harness [--idle SECONDS] -- PROGRAM [ARGS...]
//
// Prints one line: map_ms=… rss_kb=… hwm_kb=… [idle_cpu_ms=…]
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool isSplash(xcb_connection_t *c, xcb_window_t window, xcb_atom_t typeAtom, xcb_atom_t splashAtom)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, typeAtom, XCB_ATOM_ATOM, 0, 32), nullptr);
    bool splash = false;
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i)
            splash = splash || atoms[i] == splashAtom;
    }
    std::free(reply);
    return splash;
}

long statusKb(pid_t pid, const std::string &field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// CPU time of all the process's threads, in nanoseconds.
long long cpuNanoseconds(pid_t pid)
{
    long long total = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        long long onCpu = 0;
        if (in >> onCpu)
            total += onCpu;
    }
    return total;
}

int fail(const char *message)
{
    std::fprintf(stderr, "startup_harness: %s\n", message);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    double idleSeconds = 0;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--idle") == 0 && first + 1 < argc)
            idleSeconds = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc)
        return fail("usage: startup_harness [--idle SECONDS] -- PROGRAM [ARGS...]");

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        return fail("cannot connect to the X display in DISPLAY");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t typeAtom = internAtom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t splashAtom = internAtom(c, "_NET_WM_WINDOW_TYPE_SPLASH");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = SteadyClock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[first], &actions, nullptr, argv + first, environ) != 0)
        return fail("cannot start the program");

    double mapMs = -1;
    const auto deadline = start + std::chrono::seconds(30);
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (mapMs < 0 && SteadyClock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapMs < 0) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const auto now = SteadyClock::now();
                if (!map->override_redirect && !isSplash(c, map->window, typeAtom, splashAtom))
                    mapMs = std::chrono::duration<double, std::milli>(now - start).count();
            }
            std::free(event);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return fail("the program ended before showing a window");
        poll(&fd, 1, 100);
    }
    if (mapMs < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return fail("no window was mapped within 30 s");
    }

    // Let the first paint and the event loop settle before reading memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    std::printf("map_ms=%.1f", mapMs);
    if (idleSeconds > 0) {
        const long long before = cpuNanoseconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        const long long after = cpuNanoseconds(pid);
        std::printf(" idle_cpu_ms=%.2f", (after - before) / 1e6);
    }
    std::printf(" rss_kb=%ld hwm_kb=%ld\n", statusKb(pid, "VmRSS"), statusKb(pid, "VmHWM"));

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    return 0;
}
