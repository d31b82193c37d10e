// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/app.h"

#include <QDialog>
#include <QPointer>

namespace Tavrin::MainWindow {

class Main_Frm;
class Edit_Frm;
class Splash_Frm;

/// The windows that exist once each in a run, null while the window is not
/// open: Main_Frm sets mainFrm, and splashFrm when it shows the splash;
/// Edit_Frm sets and clears editFrm; the settings dialog sets settingsFrm. A
/// window that goes clears its pointer. Include the window's header to use it.
struct Windows final : Support::AppPart {
    QPointer<Main_Frm> mainFrm;
    QPointer<Edit_Frm> editFrm;
    /// The settings dialog (Settings_Frm), held as its QDialog base: the
    /// windows below the dialog only open, raise and close it.
    QPointer<QDialog> settingsFrm;
    QPointer<Splash_Frm> splashFrm;

    /// A balloon tooltip window is open; the compact timer leaves the window
    /// full while it is set.
    bool BalloonVisible = false;
};

/// The windows of app's run; made when first asked for.
[[nodiscard]] Windows &windows(Support::App &app);

} // namespace Tavrin::MainWindow
