// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/logon_start.h"

namespace Tavrin::Support {

// Keeps the logon entry in memory: setting and clearing succeed and are logged in m_requests, and
// isEnabled is true only for exactly the executable string last set and not cleared since.
bool HeadlessLogonStartService::setEnabled(const QString &executable, const QStringList &arguments)
{
    m_requests.append({Request::Set, executable});
    m_entry = executable;
    m_arguments = arguments;
    return true;
}

bool HeadlessLogonStartService::clear()
{
    m_requests.append({Request::Clear, QString()});
    m_entry.reset();
    m_arguments.clear();
    return true;
}

bool HeadlessLogonStartService::isEnabled(const QString &executable) const
{
    return m_entry && *m_entry == executable;
}

} // namespace Tavrin::Support
