// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_state.h"
#include "core/calendar_locale.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/prompter.h"
#include "core/settings_store.h"
#include "support/platform/desktop_shell.h"
#include "support/platform/logon_start.h"
#include "support/platform/wallpaper.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Tavrin::Support {

class FileChooser;
class DesktopNotifier;

/// What a layer above this one keeps for a run beside the context, made by
/// that layer when it first needs it and ended with the App.
struct AppPart {
    virtual ~AppPart() = default;
};

/// The application context: one per run, made in main() (or by a test) and
/// passed by reference to every window. It owns the data file's state, and
/// nothing it is handed.
struct App {
    App(Core::SettingsStore &settingsStore, Core::Prompter &messagePrompter, Core::Clock &localClock,
        Core::CalendarLocale calendarLocale, DesktopShell &desktopShell, QString folder)
        : settings(settingsStore), prompter(messagePrompter), clock(localClock), locale(std::move(calendarLocale)),
          desktop(desktopShell), programFolder(std::move(folder))
    {
    }

    Core::AppState state;
    Core::SettingsStore &settings;
    Core::Prompter &prompter;
    Core::Clock &clock;
    Core::CalendarLocale locale;
    DesktopShell &desktop;
    /// The desktop wallpaper and the logon-start entry; set by main() or a
    /// test, null where the caller has none.
    WallpaperService *wallpaper = nullptr;
    LogonStartService *logonStart = nullptr;
    /// The file chooser the file dialog component shows; null where the
    /// caller has none (every choice is then cancelled).
    FileChooser *fileChooser = nullptr;
    /// Today's alert as a desktop notification, where the settings ask for
    /// one (Alert_Style 1); null where the caller has none (a message box).
    DesktopNotifier *notifier = nullptr;
    /// The folder of calendar.dat and the theme packs, without a trailing separator.
    QString programFolder;
    /// calendar.dat in the program folder, as the running program holds it.
    Core::DataFile dataFile{programFolder};

    /// The windows open in this run, as main_window registers them
    /// (MainWindow::windows); empty until the first window asks.
    std::unique_ptr<AppPart> windows;

    /// Opens the settings dialog, not modal. Set by whoever links the dialog.
    std::function<void()> showSettingsDialog;
};

} // namespace Tavrin::Support
