// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/instance_activation.h"

#include "core/logging.h"
#include "core/program.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>

namespace Tavrin::Support {

// Lets a second start find the calendar already running on the same program folder and raise it
// over the session bus. Both sides derive the bus name from the folder through programFolderKey,
// so they meet without exchanging anything else. listen publishes the object and claims the name;
// askToRaise sends a call there, which arrives in Raise and runs the stored action.
QString programFolderKey(const QString &programFolder)
{
    const QFileInfo info(programFolder);
    // canonicalFilePath resolves symbolic links but is empty for a missing path, so a missing
    // folder uses its cleaned absolute path.
    const QString real = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return QString::fromLatin1(QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

InstanceActivation::InstanceActivation(QString programFolder, std::function<void()> raise)
    : m_programFolder(std::move(programFolder)), m_raise(std::move(raise))
{
}

QString InstanceActivation::busName(const QString &programFolder)
{
    // A bus name element may not begin with a digit, which a hexadecimal key can; the prefix
    // prevents that.
    return Core::applicationId() + QStringLiteral(".Folder_") + programFolderKey(programFolder);
}

bool InstanceActivation::listen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object comes before the name, so whoever finds the name also finds something to call.
    if (!bus.registerObject(QLatin1String(objectPath), this, QDBusConnection::ExportScriptableSlots))
        return false;
    const bool named = bus.registerService(busName(m_programFolder));
    if (!named)
        qCDebug(Core::lcDesktop) << "the instance's bus name is taken:" << busName(m_programFolder);
    return named;
}

void InstanceActivation::askToRaise(const QString &programFolder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(busName(programFolder), QLatin1String(objectPath),
                                                       QStringLiteral("io.github.tavrin.Tavrin.Instance"),
                                                       QStringLiteral("Raise"));
    call.setAutoStartService(false);
    bus.send(call);
}

void InstanceActivation::Raise()
{
    if (m_raise)
        m_raise();
}

} // namespace Tavrin::Support
