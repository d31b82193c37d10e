// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/font_loading.h"
#include "support/platform/platform_switch.h"

#if TAVRIN_PLATFORM_LINUX
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

namespace Tavrin::Support {

namespace {

std::function<void()> platformLoad()
{
#if TAVRIN_PLATFORM_LINUX
    // Qt's font database starts with the same call; fontconfig makes its
    // configuration once, whichever thread asks first.
    return [] { FcInit(); };
#else
    return {};
#endif
}

} // namespace

FontLoading::FontLoading() : FontLoading(platformLoad())
{
}

FontLoading::FontLoading(std::function<void()> load)
{
    if (!load)
        return;
    try {
        m_thread = std::thread(std::move(load));
    } catch (const std::system_error &) {
        // No thread to be had: Qt loads the configuration when it needs it.
    }
}

FontLoading::~FontLoading()
{
    wait();
}

void FontLoading::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace Tavrin::Support
