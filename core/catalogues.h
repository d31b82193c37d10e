// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace Tavrin::Core {

/// The folders Tavrin's catalogues (tavrin_<lang>.qm) are looked for in, for
/// a program in programDir: the installed share/tavrin/translations beside
/// it, then the build's translations folder.
[[nodiscard]] QStringList catalogueFolders(const QString &programDir);

/// Loads Qt's own catalogue (qtbase_<lang>.qm, for the standard buttons and
/// the file chooser) and Tavrin's for the locale's languages and installs
/// them in the running application, in place of those installed before.
/// Returns whether Tavrin's own catalogue was found; English needs none.
bool installCatalogues(const QLocale &locale, const QStringList &folders);

} // namespace Tavrin::Core
