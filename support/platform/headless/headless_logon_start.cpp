// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/logon_start.h"

namespace Tavrin::Support {

// Keeps the logon entry in memory: setting and clearing log a request and change the stored
// executable, which isEnabled compares with the one it is given.
bool HeadlessLogonStartService::setEnabled(const QString &executable)
{
    m_requests.append({Request::Set, executable});
    m_entry = executable;
    return true;
}

bool HeadlessLogonStartService::clear()
{
    m_requests.append({Request::Clear, QString()});
    m_entry.reset();
    return true;
}

bool HeadlessLogonStartService::isEnabled(const QString &executable) const
{
    return m_entry && *m_entry == executable;
}

} // namespace Tavrin::Support
