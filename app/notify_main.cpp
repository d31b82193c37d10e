// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop notification of `tavrin today --notify`, a module of its own
// so that the command line loads the bus libraries only for it.
#include "modules.h"

#include "support/notifications/desktop_notifier.h"

extern "C" Q_DECL_EXPORT bool tavrinNotify(const QString &text)
{
    return Tavrin::Support::DesktopNotifier::notifyAndWait(text);
}
