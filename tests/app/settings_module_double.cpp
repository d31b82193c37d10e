// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the settings dialog's module: with WITH_ENTRY it holds the
// entry and counts its calls and the context it was handed; without, it is a
// module that holds no entry.
#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT int settingsModuleCalls = 0;
Q_DECL_EXPORT void *settingsModuleApp = nullptr;

#ifdef WITH_ENTRY
Q_DECL_EXPORT void tavrinShowSettingsDialog(void *app)
{
    ++settingsModuleCalls;
    settingsModuleApp = app;
}
#endif
}
