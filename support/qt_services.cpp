// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt_services.h"

#include "core/logging.h"
#include "core/text_files.h"
#include "support/instance_activation.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIODevice>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>

#include <signal.h>

namespace Tavrin::Support {

namespace {

const QString appName = QStringLiteral("Tavrin");

// A settings file holds a few dozen short lines; anything far larger is not
// one (the same bound as a theme's details file).
constexpr qint64 maxSettingsFileBytes = 4 * 1024 * 1024;

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + appName + u'/'
                      + appName + QStringLiteral(".conf"))
{
}

QtSettingsStore::QtSettingsStore(const QString &filePath) : m_path(filePath)
{
    m_usable = reload();
}

QtSettingsStore::~QtSettingsStore() = default;

bool QtSettingsStore::reload()
{
    // A FIFO would hang the start and a huge file tie it up: anything but a
    // regular file of a settings file's size (a dangling link too) is left
    // alone, and the program runs on the defaults and the values set during
    // the run.
    Core::ReadFailure failure = Core::ReadFailure::Unreadable;
    const std::optional<QByteArray> bytes = Core::readFileBytes(m_path, maxSettingsFileBytes, &failure);
    if (!bytes && failure == Core::ReadFailure::Missing && !QFileInfo(m_path).isSymLink()) {
        m_file = {};
        return true;
    }
    if (!bytes) {
        qCWarning(Core::lcSettings) << "the settings file is left alone: it cannot be read, or is no regular file"
                                       " of a settings file's size:"
                                    << m_path;
        return false;
    }
    m_file = Core::SettingsFile(*bytes);
    return true;
}

std::optional<QString> QtSettingsStore::value(const QString &section, const QString &key) const
{
    return m_file.value(section, key);
}

void QtSettingsStore::setValue(const QString &section, const QString &key, const QString &text)
{
    // Each setting is written on its own and at once, so nothing waits in
    // memory for a later sync that a crash or a kill would skip; the file is
    // read again first, so a change made to it meanwhile is kept.
    if (m_usable) {
        const Core::SettingsFile before = m_file;
        m_usable = reload();
        if (!m_usable)
            m_file = before;
    }
    if (!m_file.setValue(section, key, text)) {
        if (!Core::SettingsFile::isStorable(section, key))
            qCWarning(Core::lcSettings) << "a setting that cannot be stored as a line:" << section << key;
        return;
    }
    if (!m_usable) {
        qCDebug(Core::lcSettings) << "kept for this run only, the settings file is left alone:" << section << key;
        return;
    }
    m_written = QDir().mkpath(QFileInfo(m_path).absolutePath()) && Core::writeFileAtomically(m_path, m_file.bytes());
    if (!m_written)
        qCWarning(Core::lcSettings) << "the settings file cannot be written:" << m_path;
}

QString QtSettingsStore::fileName() const
{
    return m_path;
}

bool QtSettingsStore::sync()
{
    return m_usable && m_written;
}

Core::MsgResult QtPrompter::show(const QString &text, const QString &title, Core::MsgIcon icon,
                                 Core::MsgButtons buttons)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Core::MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Core::MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case Core::MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Core::MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case Core::MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case Core::MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case Core::MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Core::MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Yes: return Core::MsgResult::Yes;
    case QMessageBox::No: return Core::MsgResult::No;
    case QMessageBox::Cancel: return Core::MsgResult::Cancel;
    case QMessageBox::Ok: return Core::MsgResult::Ok;
    default: break;
    }
    // Closed without a button: the answer that does nothing.
    switch (buttons) {
    case Core::MsgButtons::Ok: return Core::MsgResult::Ok;
    case Core::MsgButtons::YesNo: return Core::MsgResult::No;
    case Core::MsgButtons::YesNoCancel: return Core::MsgResult::Cancel;
    }
    return Core::MsgResult::Ok;
}

SingleInstance::SingleInstance() : SingleInstance(runtimeFolder())
{
}

SingleInstance::SingleInstance(const QString &folder) : SingleInstance(folder, QString())
{
}

SingleInstance::SingleInstance(const QString &folder, const QString &programFolder)
    : m_programFolder(programFolder),
      m_path(QDir(folder).filePath(programFolder.isEmpty()
                                       ? QStringLiteral("tavrin.lock")
                                       : QStringLiteral("tavrin-%1.lock").arg(programFolderKey(programFolder)))),
      m_lock(std::make_unique<QLockFile>(m_path))
{
    // Held for the whole run: it must never turn stale by age, only when the
    // copy that holds it is gone.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::runtimeLockFolder()
{
    return runtimeFolder();
}

bool SingleInstance::acquire()
{
    if (m_lock->isLocked())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (m_lock->tryLock(0))
        return true;
    // A runtime folder that is read-only or full gives no lock to anyone:
    // the program starts without one rather than not at all.
    if (m_lock->error() != QLockFile::LockFailedError)
        return true;
    if (namesLiveCopy())
        return false;
    // Empty, garbage, a folder, or the lock of a copy that is gone which Qt
    // could not take over: not another copy.
    m_lock->removeStaleLockFile();
    return m_lock->tryLock(0) || !namesLiveCopy();
}

bool SingleInstance::namesLiveCopy() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock->getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    // The runtime folder belongs to this machine: a lock naming another host
    // was left before the machine was renamed.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool SingleInstance::isHeld() const
{
    return m_lock->isLocked();
}

bool Check_For_Multiple(SingleInstance &instance)
{
    if (instance.acquire())
        return false;
    if (!instance.programFolder().isEmpty())
        InstanceActivation::askToRaise(instance.programFolder());
    return true;
}

void installFontSubstitutions()
{
    const QStringList replacements = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const char *family : {"Tahoma", "MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(family), replacements);
}

} // namespace Tavrin::Support
