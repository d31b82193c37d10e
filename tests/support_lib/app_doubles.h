// SPDX-License-Identifier: GPL-3.0-or-later
// An App over test doubles, for the tests and benchmarks that link support
// (header only: the library itself stays QtCore only).
#pragma once

#include "core/calendar_locale.h"
#include "support/app.h"
#include "support/platform/desktop_shell.h"
#include "support/platform/logon_start.h"
#include "support/platform/wallpaper.h"
#include "support_lib/fake_clock.h"
#include "support_lib/memory_settings_store.h"
#include "support_lib/scripted_prompter.h"

#include <QLocale>
#include <QString>
#include <QTemporaryDir>

namespace Tavrin::Testing {

/// A temporary folder, as a base class: made before the App that lives in it.
struct TemporaryFolder {
    QTemporaryDir folder;
};

/// Settings in memory (Store), scripted message boxes, a clock standing at
/// 5 March 2002 9:41, the headless desktop, and the App over them with that
/// program folder and locale. The headless wallpaper and logon-start services
/// are there for a fixture to attach; they outlive the App.
template <class Store = MemorySettingsStore>
struct AppDoubles {
    explicit AppDoubles(const QString &programFolder, const QString &localeName = QStringLiteral("en_GB"))
        : app(settings, prompter, clock, Core::CalendarLocale(QLocale(localeName)), desktop, programFolder)
    {
    }

    Store settings;
    ScriptedPrompter prompter;
    FakeClock clock;
    Support::HeadlessDesktopShell desktop;
    Support::HeadlessWallpaperService wallpaper;
    Support::HeadlessLogonStartService logonStart;
    Support::App app;
};

} // namespace Tavrin::Testing
