// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/window_registry.h"

namespace Tavrin::MainWindow {

Windows &windows(Support::App &app)
{
    if (!app.windows)
        app.windows = std::make_unique<Windows>();
    // Nothing else is ever put there.
    return static_cast<Windows &>(*app.windows);
}

} // namespace Tavrin::MainWindow
