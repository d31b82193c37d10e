// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program_folder.h"

#include "core/program.h"

#include <QDir>
#include <QStandardPaths>

namespace Tavrin::Core {

// Takes the folder from the arguments, then the environment, then the per-user default, an empty
// value falling through to the next source, and creates it before returning its absolute path.
QString resolveProgramFolder(const QStringList &arguments)
{
    QString folder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A "--home" that ends the list has no value and is skipped. The loop runs on after a
        // match, so the last option given wins.
        if (argument == u"--home" && i + 1 < arguments.size()) {
            folder = arguments[++i];
        } else if (argument.startsWith(u"--home=")) {
            // 7 is the length of "--home=".
            folder = argument.sliced(7);
        }
    }
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TAVRIN_HOME");
    folder = folder.isEmpty() ? defaultProgramFolder() : QDir::cleanPath(QDir(folder).absolutePath());
    QDir().mkpath(folder);
    return folder;
}

QString defaultProgramFolder()
{
    // The generic data folder plus our name gives ~/.local/share/Tavrin
    // whatever organisation name the application has set.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
        + programTitle();
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace Tavrin::Core
