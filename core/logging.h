// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace Tavrin::Core {

/// One logging category per subsystem, all off by default: a failure that
/// the program rides over (a backend it cannot use, a call the desktop
/// refuses) is recorded here for whoever turns them on, for example with
/// QT_LOGGING_RULES="tavrin.*=true".
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)    // tavrin.desktop: the desktop layer, work area, shape, focus
Q_DECLARE_LOGGING_CATEGORY(lcWallpaper)  // tavrin.wallpaper: the desktop wallpaper backends
Q_DECLARE_LOGGING_CATEGORY(lcLogonStart) // tavrin.logonstart: the run-at-logon entry
Q_DECLARE_LOGGING_CATEGORY(lcSettings)   // tavrin.settings: the settings file
Q_DECLARE_LOGGING_CATEGORY(lcEvents)     // tavrin.events: calendar.dat
Q_DECLARE_LOGGING_CATEGORY(lcThemes)     // tavrin.themes: the theme packs

} // namespace Tavrin::Core
