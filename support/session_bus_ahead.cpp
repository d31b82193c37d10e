// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/session_bus_ahead.h"

#include <QDBusConnection>

#include <system_error>

namespace Tavrin::Support {

SessionBusAhead::SessionBusAhead()
{
    try {
        // The connection is Qt's own, shared by every later user; this
        // thread only asks for it first.
        m_thread = std::thread([] { (void)QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first user connects, as without this.
    }
}

SessionBusAhead::~SessionBusAhead()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace Tavrin::Support
