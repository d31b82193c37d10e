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

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Tavrin::MainWindow {
class Main_Frm;
class Edit_Frm;
class Splash_Frm;
} // namespace Tavrin::MainWindow

namespace Tavrin::Support {

class FileChooser;
class DesktopNotifier;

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

    /// The windows that exist once each, null while the window is not open:
    /// Main_Frm sets mainFrm, and splashFrm when it shows the splash; Edit_Frm
    /// sets and clears editFrm; showSettingsDialog sets settingsFrm. A window
    /// that goes clears its pointer. Include the window's header to use it.
    QPointer<MainWindow::Main_Frm> mainFrm;
    QPointer<MainWindow::Edit_Frm> editFrm;
    /// The settings dialog (SettingsDialog::SettingsFrm). Held as its QDialog
    /// base: the windows below the dialog only open, raise and close it.
    QPointer<QDialog> settingsFrm;
    QPointer<MainWindow::Splash_Frm> splashFrm;

    /// Opens the settings dialog, not modal. Set by whoever links the dialog.
    std::function<void()> showSettingsDialog;

    /// A balloon tooltip window is open; the compact timer leaves the window
    /// full while it is set.
    bool BalloonVisible = false;
};

} // namespace Tavrin::Support
