// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_opener.h"

#include "core/program.h"
#include "support/app.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace Tavrin::App {

std::function<void()> settingsDialogOpener(Support::App &app, const char *moduleFile)
{
    return [&app, moduleFile, entry = SettingsDialogMain(nullptr)]() mutable {
        if (!entry) {
            // The module stays loaded for the rest of the run: the dialog's
            // code runs whenever the dialog is open.
            if (void *module = openModule(moduleFile))
                entry = reinterpret_cast<SettingsDialogMain>(::dlsym(module, settingsDialogMainName));
        }
        if (!entry) {
            app.prompter.show(QCoreApplication::translate("SettingsModule",
                                                          "The settings cannot be opened: %1, a part of Tavrin, is "
                                                          "missing or damaged. Installing Tavrin again mends it.")
                                  .arg(QLatin1String(moduleFile)),
                              Core::programTitle(), Core::MsgIcon::Critical);
            return;
        }
        entry(app);
    };
}

} // namespace Tavrin::App
