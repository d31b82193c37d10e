// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <thread>

namespace Tavrin::Support {

/// Loads the system's font configuration on a thread of its own, where the
/// platform has one to load, so that the start-up does other work meanwhile.
/// Start it as early as the first text needs it, and wait() before that text
/// is measured or drawn: the font database then finds the configuration made,
/// its thread joined, rather than loading it a second time beside a thread
/// still running.
class FontLoading {
public:
    FontLoading();
    /// Runs load on the thread instead (tests).
    explicit FontLoading(std::function<void()> load);
    /// Waits, if wait() was not called.
    ~FontLoading();
    FontLoading(const FontLoading &) = delete;
    FontLoading &operator=(const FontLoading &) = delete;

    /// Returns once the configuration is loaded and its thread has ended.
    void wait();

private:
    std::thread m_thread;
};

} // namespace Tavrin::Support
