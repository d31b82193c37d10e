// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the desktop's notification service, on a bus connection of
// its own: it records every Notify call and answers, refuses or never
// answers, as the test asks.
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Offers a Notify method under the name and path that desktop notification clients call, keeping
// the arguments so a test can compare them. Construction only opens the private connection;
// start() has to succeed before calls can arrive. The mode is looked at on each call, so a test
// may change it between two notifications.
class NotificationStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    enum Mode { Answer, Refuse, Hang };

    struct Call {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    explicit NotificationStandIn(const QString &address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("notification-stand-in")))
    {
    }
    ~NotificationStandIn() override { QDBusConnection::disconnectFromBus(QStringLiteral("notification-stand-in")); }

    // The object is registered before the name is claimed, so a client that sees the name finds
    // the object there. False if any step fails.
    bool start()
    {
        return m_bus.isConnected()
            && m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots)
            && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    /// The user clicks the notification.
    void invokeAction(uint id, const QString &action)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("ActionInvoked"));
        signal << id << action;
        m_bus.send(signal);
    }

    // Set before the call it should affect.
    Mode mode = Answer;
    QList<Call> calls;
    static constexpr uint firstId = 41;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        // Recorded before the mode is looked at, so refused and unanswered calls count too.
        calls.append({appName, replacesId, icon, summary, body, actions, hints, timeout});
        if (mode == Refuse)
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("refused"));
        else if (mode == Hang)
            setDelayedReply(true);
        // The first call gives 41 + 1 - 1 = 41, the next 42. When refused or left hanging, this
        // value is not sent.
        return firstId + uint(calls.size()) - 1;
    }

private:
    QDBusConnection m_bus;
};
