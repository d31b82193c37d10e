// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the dialog's module (tavrin-settings.so), which the calendar
// loads the first time the settings are opened.
#include "settings_frm.h"

extern "C" Q_DECL_EXPORT void tavrinShowSettingsDialog(Tavrin::Support::App &app)
{
    Tavrin::SettingsDialog::showSettingsDialog(app);
}
