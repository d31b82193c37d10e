// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/notifications/desktop_notifier.h"

#include "core/logging.h"
#include "core/program.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace Tavrin::Support {

namespace {

// Shows alerts through the desktop's notification service and opens the alert's day when its
// action is chosen. notify defers to send, which calls the service without blocking and runs the
// fallback when there is no bus or the call fails. A successful reply brings the id under which
// the day is kept in m_days; the service's later signals look it up or remove it. notifyAndWait
// sends the same message without an action and blocks for the result.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage notifyCall(const QString &text, bool withAction)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    QStringList actions;
    if (withAction)
        actions << QLatin1String(DesktopNotifier::openAction)
                << QCoreApplication::translate("Notification", "Edit the day");
    const QVariantMap hints{{QStringLiteral("desktop-entry"), Core::applicationId()}};
    // The order and integer types are those of the Notify method: an id of 0 replaces no earlier
    // notification, and a timeout of -1 leaves the expiry to the service.
    call << Core::programTitle() << uint(0) << Core::applicationId() << Core::programTitle() << text << actions << hints
         << int(-1);
    return call;
}

} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent)
{
}

DesktopNotifier::~DesktopNotifier() = default;

// The timer belongs to this object, so if the notifier is destroyed first, neither the
// notification nor the fallback runs. The fallback is called without a check and must hold a
// function.
void DesktopNotifier::notify(const QString &text, QDate day, std::function<void()> fallback)
{
    // Joining the bus is a round trip: it waits for the event loop, after
    // the window's first frame when the alert comes at the start.
    QTimer::singleShot(0, this, [this, text, day, fallback = std::move(fallback)] { send(text, day, fallback); });
}

void DesktopNotifier::send(const QString &text, QDate day, const std::function<void()> &fallback)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(Core::lcDesktop) << "no session bus for the notification";
        fallback();
        return;
    }
    // Subscribing before the call means an early click or close is not missed. It happens once for
    // all notifications; without a valid day there is no action to listen for.
    if (!m_listening && day.isValid()) {
        m_listening = bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                                  SLOT(actionInvoked(uint, QString)))
            && bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                           SLOT(notificationClosed(uint, uint)));
    }
    // The answer, an error or the call's own timeout after replyWait,
    // whichever comes first.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(notifyCall(text, day.isValid()), replyWait), this);
    // The watcher is this object's child, so a reply after the notifier's destruction touches
    // nothing.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, fallback, day] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCDebug(Core::lcDesktop) << "no notification:" << reply.error().message();
            fallback();
        } else if (day.isValid()) {
            // The id is known only from the reply, so the day cannot be stored sooner.
            m_days.insert(reply.value(), day);
        }
    });
}

bool DesktopNotifier::notifyAndWait(const QString &text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // QDBus::Block runs no event loop while waiting, so no other handler is entered meanwhile; the
    // wait ends after replyWait at the latest.
    const QDBusMessage reply = bus.call(notifyCall(text, false), QDBus::Block, replyWait);
    if (reply.type() == QDBusMessage::ErrorMessage)
        qCDebug(Core::lcDesktop) << "the notification was refused:" << reply.errorMessage();
    return reply.type() == QDBusMessage::ReplyMessage;
}

void DesktopNotifier::actionInvoked(uint id, const QString &action)
{
    // The signal can also concern notifications of other programs; an id not in m_days is ignored.
    const auto day = m_days.constFind(id);
    if (day != m_days.constEnd() && action == QLatin1String(openAction) && m_openDay)
        m_openDay(*day);
}

void DesktopNotifier::notificationClosed(uint id, uint)
{
    // The service may give a closed id out again, so the day must not outlive its notification.
    // Removing an unknown id does nothing.
    m_days.remove(id);
}

} // namespace Tavrin::Support
