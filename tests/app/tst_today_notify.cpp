// SPDX-License-Identifier: GPL-3.0-or-later
// tavrin today --notify, the built binary, against a stand-in notification
// service on a session bus of the test's own.
#include "notification_standin.h"
#include "private_bus.h"

#include "core/dates.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestTodayNotify : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase passes over the whole class, so without a bus no row runs.
        if (!m_bus.start())
            QSKIP("dbus-daemon is not available");
    }

    void today_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("event");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("shown") << true << true << 0 << "";
        QTest::newRow("nothing today") << true << false << 1 << "";
        // With no service the entry is still printed and the status stays 0; the line on standard
        // error is what differs. Status 1 belongs to a day without an entry.
        QTest::newRow("no service") << false << true << 0 << "tavrin: no desktop notification service answered\n";
    }

    void today()
    {
        QFETCH(bool, running);
        QFETCH(bool, event);
        QFETCH(int, status);
        QFETCH(QString, err);
        QTemporaryDir home;
        const QDate date = QDate::currentDate();
        if (event) {
            QFile data(home.filePath("calendar.dat"));
            QVERIFY(data.open(QIODevice::WriteOnly));
            // One quoted record ended by CRLF, the date key before the equals sign and the text
            // after it. Without an event the file is not created at all.
            data.write("\"" + Tavrin::Core::DateKey(date).toUtf8() + "=Dentist at 10\"\r\n");
        }
        NotificationStandIn service(m_bus.address());
        if (running)
            QVERIFY(service.start());

        QProcess tavrin;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
        env.insert("TAVRIN_HOME", home.path());
        tavrin.setProcessEnvironment(env);
        tavrin.start(TAVRIN_BINARY, {"today", "--notify"});
        // The service answers from this test's event loop.
        QTRY_VERIFY_WITH_TIMEOUT(tavrin.state() == QProcess::NotRunning, 10000);
        QCOMPARE(tavrin.exitCode(), status);
        QCOMPARE(QString::fromUtf8(tavrin.readAllStandardError()), err);
        QCOMPARE(QString::fromUtf8(tavrin.readAllStandardOutput()), event ? "Dentist at 10\n" : "");
        // A day without an entry must send nothing, even while the service is running.
        QCOMPARE(service.calls.size(), running && event ? 1 : 0);
        if (!service.calls.isEmpty()) {
            QVERIFY(service.calls.first().body.endsWith("Dentist at 10"));
            QCOMPARE(service.calls.first().icon, QStringLiteral("io.github.tavrin.Tavrin"));
        }
    }

private:
    PrivateBus m_bus;
};

QTEST_MAIN(TestTodayNotify)
#include "tst_today_notify.moc"
#include "moc_notification_standin.cpp"
