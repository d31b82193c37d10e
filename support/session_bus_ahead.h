// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace Tavrin::Support {

/// Connects to the session bus on a thread of its own, as soon as the
/// application object exists. Qt's accessibility bridge connects as the
/// first widget is made and waits until the bus answers (a millisecond or
/// two, and several where the bus has to be launched first); connected
/// ahead, the window is built meanwhile and the bridge finds the connection
/// made. The calendar joins the bus itself once it is shown.
class SessionBusAhead {
public:
    SessionBusAhead();
    /// Waits for the connection, if it is still being made.
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead &) = delete;
    SessionBusAhead &operator=(const SessionBusAhead &) = delete;

private:
    std::thread m_thread;
};

} // namespace Tavrin::Support
