// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/font_loading.h"
#include "support/platform/platform_switch.h"

#if TAVRIN_PLATFORM_LINUX
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

namespace Tavrin::Support {

FontLoading::FontLoading()
{
#if TAVRIN_PLATFORM_LINUX
    // Qt's font database starts with the same call; fontconfig makes its
    // configuration once, whichever thread asks first, and a thread that
    // asks meanwhile makes one of its own rather than waiting.
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt loads the configuration when it needs it.
    }
#endif
}

FontLoading::~FontLoading()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace Tavrin::Support
