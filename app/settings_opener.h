// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules.h"

#include <functional>

namespace Tavrin::App {

/// What F8 and the menus' Settings run in the calendar: the first call loads
/// the dialog's module (by default tavrin-settings.so) and every call opens
/// the dialog through its entry. A module that cannot be loaded, or holds no
/// entry, is said in a message; the calendar goes on, and the next call
/// tries again.
[[nodiscard]] std::function<void()> settingsDialogOpener(Support::App &app,
                                                         const char *moduleFile = "tavrin-settings.so");

} // namespace Tavrin::App
