// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Tavrin::Core {

/// With TAVRIN_START_MARKS set in the environment, writes "mark NAME MS CPU"
/// to stderr: MS is the monotonic clock in milliseconds (the clock the
/// start-up bench's harness reads at the spawn and the map), CPU the calling
/// thread's processor time so far, so that a start can be taken apart step
/// by step, its waits apart from its work. Otherwise one test of a flag read
/// once.
inline void startMark(const char *name)
{
    static const bool wanted = std::getenv("TAVRIN_START_MARKS") != nullptr;
    if (!wanted)
        return;
    const auto ms = [](clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    std::fprintf(stderr, "mark %s %.3f %.3f\n", name, ms(CLOCK_MONOTONIC), ms(CLOCK_THREAD_CPUTIME_ID));
}

} // namespace Tavrin::Core
