// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/logging.h"

namespace Tavrin::Core {

// QtFatalMsg as the level enabled by default turns every level off until a
// rule turns it on.
Q_LOGGING_CATEGORY(lcDesktop, "tavrin.desktop", QtFatalMsg)
Q_LOGGING_CATEGORY(lcWallpaper, "tavrin.wallpaper", QtFatalMsg)
Q_LOGGING_CATEGORY(lcLogonStart, "tavrin.logonstart", QtFatalMsg)
Q_LOGGING_CATEGORY(lcSettings, "tavrin.settings", QtFatalMsg)
Q_LOGGING_CATEGORY(lcEvents, "tavrin.events", QtFatalMsg)
Q_LOGGING_CATEGORY(lcThemes, "tavrin.themes", QtFatalMsg)

} // namespace Tavrin::Core
