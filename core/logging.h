// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace Tavrin::Core {

/// One logging category per subsystem, all off by default. A failure the
/// program rides over without a message of its own (a call the desktop
/// refuses, a file that cannot be written, a backend it cannot use) is
/// logged in its subsystem's category for whoever turns them on, for example
/// with QT_LOGGING_RULES="tavrin.*=true": as a warning when the user would
/// want to know, as debug or info when it is an expected fall-back. Logged
/// are paths, backend names, counts and error strings, never the texts of
/// events.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)    // tavrin.desktop: the desktop layer, work area, shape, focus
Q_DECLARE_LOGGING_CATEGORY(lcWallpaper)  // tavrin.wallpaper: the desktop wallpaper backends
Q_DECLARE_LOGGING_CATEGORY(lcLogonStart) // tavrin.logonstart: the run-at-logon entry
Q_DECLARE_LOGGING_CATEGORY(lcSettings)   // tavrin.settings: the settings file
Q_DECLARE_LOGGING_CATEGORY(lcEvents)     // tavrin.events: calendar.dat
Q_DECLARE_LOGGING_CATEGORY(lcThemes)     // tavrin.themes: the theme packs

} // namespace Tavrin::Core
