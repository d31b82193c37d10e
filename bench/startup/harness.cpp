// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process start-up measure: starts a program on the X display in
// DISPLAY and reports the time from spawning it to the first mapping of one
// of its windows (splash windows aside) and to that window's first painted
// frame (the first damage the X server reports on it), then its memory, and
// optionally the CPU time it uses while idle.
//
// With --edits N it then double-clicks a day box of the window N times and
// reports, for each time, how long the event editor took to appear (click
// to the editor's map) and to save and close (Enter to its unmap).
//
//   startup_harness [--idle SECONDS] [--edits N] -- PROGRAM [ARGS...]
//
// Prints one line: map_ms=… paint_ms=… rss_kb=… hwm_kb=… [idle_cpu_ms=…],
// then one line open_ms=… save_ms=… per edit (the first also first_open_ms=…)
// and, after the edits, the peak memory edits_hwm_kb=….
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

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
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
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

class Display {
public:
    bool open()
    {
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_c))
            return false;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
        m_typeAtom = internAtom(m_c, "_NET_WM_WINDOW_TYPE");
        m_splashAtom = internAtom(m_c, "_NET_WM_WINDOW_TYPE_SPLASH");
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            return false;
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
        return true;
    }
    ~Display()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    // Handles the events that arrived, or waits up to timeoutMs for one.
    void pump(int timeoutMs)
    {
        pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
        if (!handleQueued())
            poll(&fd, 1, timeoutMs);
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            handle(event);
            std::free(event);
        }
    }

    // Waits until done() holds; false after timeoutMs.
    bool waitFor(const std::function<bool()> &done, int timeoutMs, const std::function<bool()> &alive)
    {
        const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (SteadyClock::now() > deadline || !alive())
                return false;
            pump(20);
        }
        return true;
    }

    // The top-level windows mapped so far (splash windows aside), in order,
    // each with the time of its map, its first damage and its unmap.
    struct Window {
        xcb_window_t id = 0;
        SteadyClock::time_point mapped, painted, unmapped;
        bool isPainted = false;
        bool isUnmapped = false;
    };
    std::vector<Window> windows;

    Window *find(xcb_window_t id)
    {
        for (Window &w : windows) {
            if (w.id == id)
                return &w;
        }
        return nullptr;
    }

    xcb_connection_t *connection() const { return m_c; }
    xcb_window_t root() const { return m_root; }

private:
    bool handleQueued()
    {
        xcb_generic_event_t *event = xcb_poll_for_queued_event(m_c);
        if (!event)
            return false;
        handle(event);
        std::free(event);
        return true;
    }

    bool isSplash(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, window, m_typeAtom, XCB_ATOM_ATOM, 0, 32), nullptr);
        bool splash = false;
        if (reply && reply->format == 32) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            const int count = xcb_get_property_value_length(reply) / 4;
            for (int i = 0; i < count; ++i)
                splash = splash || atoms[i] == m_splashAtom;
        }
        std::free(reply);
        return splash;
    }

    void handle(xcb_generic_event_t *event)
    {
        const auto now = SteadyClock::now();
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, so that no drawing after the map
            // can come before the watch.
            const auto *create = reinterpret_cast<xcb_create_notify_event_t *>(event);
            const xcb_damage_damage_t damage = xcb_generate_id(m_c);
            xcb_damage_create(m_c, damage, create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(m_c);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (Window *w = find(map->window)) {
                w->mapped = now;
                w->isUnmapped = false;
            } else if (!map->override_redirect && !isSplash(map->window))
                windows.push_back({map->window, now, {}, {}});
        } else if (type == XCB_UNMAP_NOTIFY) {
            const auto *unmap = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            if (Window *w = find(unmap->window); w && !w->isUnmapped) {
                w->unmapped = now;
                w->isUnmapped = true;
            }
        } else if (type == m_damageEvent) {
            const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            if (Window *w = find(notify->drawable); w && !w->isPainted) {
                w->painted = now;
                w->isPainted = true;
            }
        }
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_typeAtom = 0;
    xcb_atom_t m_splashAtom = 0;
    int m_damageEvent = -1;
};

// The keycode that gives keysym without modifiers.
xcb_keycode_t keycodeOf(xcb_connection_t *c, xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr);
    xcb_keycode_t found = 0;
    if (reply) {
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
        for (int i = 0; i < count && !found; ++i) {
            if (syms[i * reply->keysyms_per_keycode] == keysym)
                found = xcb_keycode_t(setup->min_keycode + i);
        }
    }
    std::free(reply);
    return found;
}

// The window's centre, or a point given in its own pixels, on the root.
bool rootPoint(xcb_connection_t *c, xcb_window_t root, xcb_window_t window, int x, int y, int &rootX, int &rootY)
{
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, std::int16_t(x), std::int16_t(y)), nullptr);
    if (!reply)
        return false;
    rootX = reply->dst_x;
    rootY = reply->dst_y;
    std::free(reply);
    return true;
}

void fake(xcb_connection_t *c, std::uint8_t type, std::uint8_t detail, xcb_window_t root = XCB_NONE, int x = 0,
          int y = 0)
{
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, std::int16_t(x), std::int16_t(y), 0);
}

void pressKey(xcb_connection_t *c, xcb_keycode_t key)
{
    fake(c, XCB_KEY_PRESS, key);
    fake(c, XCB_KEY_RELEASE, key);
}

} // namespace

int main(int argc, char **argv)
{
    double idleSeconds = 0;
    int edits = 0;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--idle") == 0 && first + 1 < argc)
            idleSeconds = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--edits") == 0 && first + 1 < argc)
            edits = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            break;
    }
    if (first >= argc)
        return fail("usage: startup_harness [--idle SECONDS] [--edits N] -- PROGRAM [ARGS...]");

    Display display;
    if (!display.open())
        return fail("cannot connect to the X display in DISPLAY, or it has no DAMAGE extension");
    xcb_connection_t *c = display.connection();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // With the program's start-up marks wanted, its stderr is ours, and the
    // spawn, map and first paint are marked beside them on the same clock.
    const bool marks = std::getenv("TAVRIN_START_MARKS") != nullptr;
    if (!marks)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto mark = [marks](const char *name, SteadyClock::time_point at) {
        if (marks)
            std::fprintf(stderr, "mark %s %.3f\n", name,
                         std::chrono::duration<double, std::milli>(at.time_since_epoch()).count());
    };

    const auto start = SteadyClock::now();
    mark("spawn", start);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[first], &actions, nullptr, argv + first, environ) != 0)
        return fail("cannot start the program");
    bool ended = false;
    const auto alive = [&] {
        int status = 0;
        ended = ended || waitpid(pid, &status, WNOHANG) == pid;
        return !ended;
    };
    const auto stop = [&] {
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    };

    if (!display.waitFor([&] { return !display.windows.empty() && display.windows[0].isPainted; }, 30000, alive)) {
        stop();
        return fail(ended ? "the program ended before showing a window" : "no window was painted within 30 s");
    }
    const Display::Window main = display.windows[0];
    mark("map", main.mapped);
    mark("paint", main.painted);

    // Let the event loop settle (and work put off past the first frame end)
    // before reading memory.
    display.waitFor([] { return false; }, 1000, alive);
    std::printf("map_ms=%.1f paint_ms=%.1f", std::chrono::duration<double, std::milli>(main.mapped - start).count(),
                std::chrono::duration<double, std::milli>(main.painted - start).count());
    if (idleSeconds > 0) {
        const long long before = cpuNanoseconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
        const long long after = cpuNanoseconds(pid);
        std::printf(" idle_cpu_ms=%.2f", (after - before) / 1e6);
    }
    std::printf(" rss_kb=%ld hwm_kb=%ld\n", statusKb(pid, "VmRSS"), statusKb(pid, "VmHWM"));

    const xcb_keycode_t returnKey = keycodeOf(c, 0xff0d);
    // Each edit types another letter than the one before, so that every save
    // writes the file anew rather than finding it as it is.
    const xcb_keycode_t letterKeys[] = {keycodeOf(c, 'x'), keycodeOf(c, 'y')};
    for (int edit = 0; edit < edits; ++edit) {
        // A box of the third row, in the middle column: a day in every month.
        int x = 0;
        int y = 0;
        const xcb_keycode_t letterKey = letterKeys[edit % 2];
        if (!rootPoint(c, display.root(), main.id, 215, 220, x, y) || !returnKey || !letterKey)
            break;
        fake(c, XCB_MOTION_NOTIFY, 0, display.root(), x, y);
        fake(c, XCB_BUTTON_PRESS, 1);
        fake(c, XCB_BUTTON_RELEASE, 1);
        fake(c, XCB_BUTTON_PRESS, 1);
        fake(c, XCB_BUTTON_RELEASE, 1);
        xcb_flush(c);
        const auto clicked = SteadyClock::now();
        xcb_window_t editorId = 0;
        SteadyClock::time_point editorMapped;
        const auto editorShown = [&] {
            for (const Display::Window &w : display.windows) {
                if (w.id != main.id && !w.isUnmapped && w.mapped > clicked) {
                    editorId = w.id;
                    editorMapped = w.mapped;
                    return true;
                }
            }
            return false;
        };
        if (!display.waitFor(editorShown, 10000, alive))
            break;
        const double openMs = std::chrono::duration<double, std::milli>(editorMapped - clicked).count();
        // Keys go where the pointer is while nothing holds the focus.
        if (!rootPoint(c, display.root(), editorId, 40, 40, x, y))
            break;
        fake(c, XCB_MOTION_NOTIFY, 0, display.root(), x, y);
        xcb_flush(c);
        display.waitFor([] { return false; }, 100, alive);
        pressKey(c, letterKey);
        xcb_flush(c);
        display.waitFor([] { return false; }, 100, alive);
        pressKey(c, returnKey);
        xcb_flush(c);
        const auto entered = SteadyClock::now();
        if (!display.waitFor([&] { return display.find(editorId)->isUnmapped; }, 10000, alive))
            break;
        const double saveMs =
            std::chrono::duration<double, std::milli>(display.find(editorId)->unmapped - entered).count();
        // The first opening also reads the file into the calendar's store.
        if (edit == 0)
            std::printf("first_open_ms=%.1f ", openMs);
        std::printf("open_ms=%.1f save_ms=%.1f\n", openMs, saveMs);
        display.waitFor([] { return false; }, 200, alive);
    }
    if (edits > 0)
        std::printf("edits_hwm_kb=%ld\n", statusKb(pid, "VmHWM"));
    std::fflush(stdout);

    if (!ended)
        kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 0;
}
