// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/xdg_autostart.h"

#include "core/logging.h"
#include "core/program.h"
#include "core/text_files.h"
#include "support/platform/linux/key_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Tavrin::Support::Linux {

namespace {

// Starts the program at logon through a desktop entry in the user's autostart folder, which takes
// precedence over entries of the same name in the system folders. Construction first deals with an
// entry under the old name, so the other methods look for one name only. setEnabled writes the
// user's entry, clear deletes it or masks a system one, and isEnabled reads back whichever is in
// force. Only the folder paths are kept between calls; the entries are looked up on disk each
// time.
const QString entryName = Core::applicationId() + QStringLiteral(".desktop");
// The entry's name before the program had an application id.
const QString oldEntryName = QStringLiteral("tavrin.desktop");
const QString desktopEntryGroup = QStringLiteral("Desktop Entry");

QString defaultConfigHome()
{
    const QString env = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Relative values are invalid and must be ignored.
    if (!env.isEmpty() && QDir::isAbsolutePath(env))
        return env;
    return QDir::homePath() + QStringLiteral("/.config");
}

QStringList defaultConfigDirs()
{
    QStringList dirs;
    // Keeps the variable's order, which decides precedence later. "/a::b:/c" gives "/a" and "/c":
    // the empty part is skipped and the relative one dropped. When nothing usable remains, the
    // default below applies.
    for (const QString &dir : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs.append(dir);
    }
    if (dirs.isEmpty())
        dirs.append(QStringLiteral("/etc/xdg"));
    return dirs;
}

bool sameExecutable(const QString &a, const QString &b)
{
    // Comparing the cleaned text first lets two equal paths match even when no such file exists.
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    // Resolving links lets a symlink match its target. A missing file has an empty canonical path,
    // so without the emptiness test two different missing programs would count as the same.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool hasControlCharacter(const QString &text)
{
    // A line break in a value would end its line in the entry and let the rest be read as another
    // key.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

bool writeEntry(const QString &path, const QByteArray &content)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(Core::lcLogonStart) << "the autostart folder cannot be made:" << folder;
        return false;
    }
    if (!Core::writeFileAtomically(path, content)) {
        qCWarning(Core::lcLogonStart) << "the autostart entry cannot be written:" << path;
        return false;
    }
    return true;
}

bool existsOrIsLink(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone reports false; the second test still
    // finds it.
    return info.exists() || info.isSymLink();
}

// The user's entry under the old name takes the new one, so that one entry
// starts the program; beside an entry of the new name it would start a
// second copy, and goes.
void moveOldEntry(const QString &autostartFolder)
{
    const QString old = autostartFolder + u'/' + oldEntryName;
    if (!existsOrIsLink(old))
        return;
    const QString current = autostartFolder + u'/' + entryName;
    // QFile::rename does not overwrite, so the new name has to be free, dangling links included.
    if (!existsOrIsLink(current) && QFile::rename(old, current))
        return;
    if (!QFile::remove(old))
        qCWarning(Core::lcLogonStart) << "the autostart entry under the old name cannot be removed:" << old;
}

} // namespace

XdgAutostartService::XdgAutostartService() : XdgAutostartService(defaultConfigHome(), defaultConfigDirs())
{
}

XdgAutostartService::XdgAutostartService(QString configHome, QStringList configDirs)
    : m_configHome(std::move(configHome)), m_configDirs(std::move(configDirs))
{
    // Making the service can therefore already change the user's folder, even if only isEnabled is
    // called afterwards.
    moveOldEntry(m_configHome + QStringLiteral("/autostart"));
}

QString XdgAutostartService::userEntryPath() const
{
    return m_configHome + QStringLiteral("/autostart/") + entryName;
}

QString XdgAutostartService::systemEntryPath() const
{
    for (const QString &dir : m_configDirs) {
        const QString path = dir + QStringLiteral("/autostart/") + entryName;
        // The first folder with the entry wins, so m_configDirs must stay ordered from most to
        // least important.
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString XdgAutostartService::entryInForce() const
{
    const QString user = userEntryPath();
    // The user's file hides the system entry whatever it contains, which is why a Hidden=true file
    // there works as a mask.
    return QFileInfo::exists(user) ? user : systemEntryPath();
}

bool XdgAutostartService::setEnabled(const QString &executable, const QStringList &arguments)
{
    // A path the entry cannot hold on one line, or a relative one, would
    // start something other than the program.
    if (!QDir::isAbsolutePath(executable) || hasControlCharacter(executable)
        || std::any_of(arguments.begin(), arguments.end(), hasControlCharacter)) {
        qCWarning(Core::lcLogonStart) << "no autostart entry for a relative path or one with control characters:"
                                      << executable << arguments;
        // Nothing has been written yet, so an entry from an earlier call stays as it was.
        return false;
    }
    // Two layers of encoding: each argument is quoted for the Exec command line here, then the
    // whole line is escaped as a key-file value below. isEnabled undoes them in reverse,
    // unescaping before it splits, so both sides must change together.
    QString exec = quoteExecArgument(QDir::cleanPath(executable));
    for (const QString &argument : arguments)
        exec += u' ' + quoteExecArgument(argument);
    exec += QStringLiteral(" --autostart");
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%2" within the executable's path would be replaced by the application id.
    const QString content = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=Tavrin\n"
                                           "Exec=%1\n"
                                           "Icon=%2\n"
                                           "Terminal=false\n"
                                           "X-GNOME-Autostart-enabled=true\n")
                                .arg(escapeKeyFileValue(exec), Core::applicationId());
    return writeEntry(userEntryPath(), content.toUtf8());
}

bool XdgAutostartService::clear()
{
    const QString user = userEntryPath();
    if (!systemEntryPath().isEmpty()) {
        // Deleting our file would let the system entry start the program:
        // mask it instead.
        return writeEntry(user,
                          QByteArrayLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Tavrin\n"
                                            "Hidden=true\n"));
    }
    // With no file and no link there is nothing to remove, which counts as success; clearing twice
    // is fine.
    if (!QFileInfo::exists(user) && !QFileInfo(user).isSymLink())
        return true;
    if (!QFile::remove(user)) {
        qCWarning(Core::lcLogonStart) << "the autostart entry cannot be removed:" << user;
        return false;
    }
    return true;
}

bool XdgAutostartService::isEnabled(const QString &executable) const
{
    const QString path = entryInForce();
    if (path.isEmpty() || executable.isEmpty())
        return false;
    const auto entry = readKeyFileGroup(path, desktopEntryGroup);
    if (!entry) {
        qCDebug(Core::lcLogonStart) << "the autostart entry in force cannot be read:" << path;
        return false;
    }
    if (unescapeKeyFileValue(entry->value(QStringLiteral("Type"))) != QLatin1String("Application"))
        return false;
    if (unescapeKeyFileValue(entry->value(QStringLiteral("Hidden"))) == QLatin1String("true"))
        return false;
    const auto args = splitExecValue(unescapeKeyFileValue(entry->value(QStringLiteral("Exec"))));
    // Only the program is compared, so an entry with other arguments still counts as enabled. An
    // Exec value that cannot be split, or is empty, means disabled, and the emptiness test guards
    // first().
    return args && !args->isEmpty() && sameExecutable(args->first(), executable);
}

} // namespace Tavrin::Support::Linux
