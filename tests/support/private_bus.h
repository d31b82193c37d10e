// SPDX-License-Identifier: GPL-3.0-or-later
// A session bus of the test's own, so that nothing reaches the user's.
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// Runs a dbus-daemon as a child process and keeps the address it prints, then starts helper
// programs as further children on the same bus. start() or startAsSessionBus() has to succeed
// first, because startService() and waitForName() both work from the stored address. The
// destructor calls stop(), so the processes end with the object.
class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;
    ~PrivateBus() { stop(); }

    /// Starts dbus-daemon; false when it is not installed or does not start.
    bool start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return false;
        m_daemon.setProgram(daemon);
        // --nofork keeps the daemon as this QProcess's own child, so that stop() can end it;
        // --print-address makes it write its address to standard output, which is read below.
        m_daemon.setArguments(
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start();
        if (!m_daemon.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        while (!m_daemon.canReadLine() && !deadline.hasExpired())
            m_daemon.waitForReadyRead(200);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }

    /// Starts the bus and makes it this process's session bus: call it
    /// before anything asks Qt for the session bus.
    bool startAsSessionBus()
    {
        if (!start())
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        return true;
    }

    void stop()
    {
        // Helpers go before the daemon, while their bus is still up. Each gets 3 seconds to end by
        // itself before it is killed, and the last wait collects the process before its QProcess
        // is deleted.
        for (QProcess *helper : m_helpers) {
            helper->terminate();
            if (!helper->waitForFinished(3000))
                helper->kill();
            helper->waitForFinished(1000);
            delete helper;
        }
        m_helpers.clear();
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(3000))
                m_daemon.kill();
            m_daemon.waitForFinished(1000);
        }
    }

    [[nodiscard]] QString address() const { return m_address; }

    /// Runs a program connected to this bus and waits until it owns the name.
    bool startService(const QString &program, const QString &serviceName)
    {
        auto *helper = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        helper->setProcessEnvironment(env);
        helper->setProcessChannelMode(QProcess::ForwardedChannels);
        helper->start(program, {});
        // Stored before the wait, so that stop() also deletes a helper that failed to start.
        m_helpers.append(helper);
        if (!helper->waitForStarted(5000))
            return false;
        return waitForName(serviceName);
    }

    bool waitForName(const QString &serviceName)
    {
        // A named connection by address leaves Qt's shared session bus untouched. The name is
        // polled every 50 ms for up to 10 seconds.
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("private-bus-probe"));
        bool found = false;
        QDeadlineTimer deadline(10000);
        while (!found && !deadline.hasExpired()) {
            found = bus.isConnected() && bus.interface()->isServiceRegistered(serviceName);
            if (!found)
                QThread::msleep(50);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("private-bus-probe"));
        return found;
    }

private:
    QProcess m_daemon;
    QString m_address;
    QList<QProcess *> m_helpers;
};
