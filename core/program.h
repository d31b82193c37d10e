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

} // namespace Tavrin::Core
