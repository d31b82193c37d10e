// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/desktop_shell.h"

#include <QWidget>

namespace Tavrin::Support {

void HeadlessDesktopShell::setShape(QWidget *window, const QRegion &region)
{
    m_shape = region;
    // The offscreen platform cannot cut windows, but the widget keeps the
    // mask, which is what the tests read back.
    if (region.isEmpty())
        window->clearMask();
    else
        window->setMask(region);
}

} // namespace Tavrin::Support
