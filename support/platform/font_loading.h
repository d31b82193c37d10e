// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace Tavrin::Support {

/// Loads the system's font configuration on a thread of its own, where the
/// platform has one to load, so that the first text the calendar measures
/// does not wait for it. Start it once the display is open; it is waited
/// for when the object goes.
class FontLoading {
public:
    FontLoading();
    ~FontLoading();
    FontLoading(const FontLoading &) = delete;
    FontLoading &operator=(const FontLoading &) = delete;

private:
    std::thread m_thread;
};

} // namespace Tavrin::Support
