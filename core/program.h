// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tavrin::Core {

/// The program's name: the main window's title and the title of its
/// messages.
inline QString programTitle()
{
    return QStringLiteral("Tavrin");
}

/// The reverse-DNS application id: the name of the desktop file, the icon,
/// the metainfo and the autostart entry.
inline QString applicationId()
{
    return QStringLiteral(TAVRIN_APP_ID);
}

} // namespace Tavrin::Core
