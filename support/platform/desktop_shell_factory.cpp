// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/desktop_shell.h"

namespace Tavrin::Support {

std::unique_ptr<DesktopShell> createDesktopShell()
{
    // The X11 backend joins here once it exists.
    return std::make_unique<HeadlessDesktopShell>();
}

} // namespace Tavrin::Support
