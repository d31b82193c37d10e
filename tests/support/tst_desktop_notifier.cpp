// SPDX-License-Identifier: GPL-3.0-or-later
// The alert as a desktop notification, against a stand-in notification
// service on a session bus of the test's own.
#include "notification_standin.h"
#include "private_bus.h"

#include "core/program.h"
#include "support/notifications/desktop_notifier.h"

#include <QElapsedTimer>
#include <QTest>

using Tavrin::Support::DesktopNotifier;

class TestDesktopNotifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_bus.startAsSessionBus())
            QSKIP("dbus-daemon is not available");
    }

    // The call names the program, its icon and desktop entry, and offers
    // the action that opens the editor; a click on it opens the day.
    void notificationOpensTheDay()
    {
        NotificationStandIn service(m_bus.address());
        QVERIFY(service.start());
        DesktopNotifier notifier;
        QList<QDate> opened;
        notifier.setOpenDay([&](QDate day) { opened.append(day); });
        int fallbacks = 0;
        const QDate day(2027, 3, 5);
        notifier.notify(QStringLiteral("Today is 05 March 2027\n\nDentist"), day, [&] { ++fallbacks; });
        QTRY_COMPARE(service.calls.size(), 1);
        const NotificationStandIn::Call &call = service.calls.first();
        QCOMPARE(call.appName, QStringLiteral("Tavrin"));
        QCOMPARE(call.icon, Tavrin::Core::applicationId());
        QCOMPARE(call.summary, QStringLiteral("Tavrin"));
        QCOMPARE(call.body, QStringLiteral("Today is 05 March 2027\n\nDentist"));
        QCOMPARE(call.actions, (QStringList{"default", "Edit the day"}));
        QCOMPARE(call.hints.value("desktop-entry").toString(), Tavrin::Core::applicationId());
        QCOMPARE(call.timeout, -1);

        // Another notification's click opens nothing.
        QTest::qWait(50);
        service.invokeAction(NotificationStandIn::firstId + 7, QStringLiteral("default"));
        service.invokeAction(NotificationStandIn::firstId, QStringLiteral("default"));
        QTRY_COMPARE(opened, QList<QDate>{day});
        QTest::qWait(50);
        QCOMPARE(opened, QList<QDate>{day});
        QCOMPARE(fallbacks, 0);
    }

    // A service that refuses, none at all, or one that never answers: the
    // message box, once, and notify() itself never waits.
    void fallsBackToTheMessageBox_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("mode");
        QTest::newRow("refused") << true << int(NotificationStandIn::Refuse);
        QTest::newRow("no service") << false << int(NotificationStandIn::Answer);
        QTest::newRow("no answer") << true << int(NotificationStandIn::Hang);
    }

    void fallsBackToTheMessageBox()
    {
        QFETCH(bool, running);
        QFETCH(int, mode);
        NotificationStandIn service(m_bus.address());
        service.mode = NotificationStandIn::Mode(mode);
        if (running)
            QVERIFY(service.start());
        DesktopNotifier notifier;
        int fallbacks = 0;
        QElapsedTimer timer;
        timer.start();
        notifier.notify(QStringLiteral("Dentist"), QDate(2027, 3, 5), [&] { ++fallbacks; });
        QVERIFY(timer.elapsed() < DesktopNotifier::replyWait / 2);
        QCOMPARE(fallbacks, 0);
        QTRY_COMPARE_WITH_TIMEOUT(fallbacks, 1, 5 * DesktopNotifier::replyWait);
        QTest::qWait(100);
        QCOMPARE(fallbacks, 1);
        QCOMPARE(service.calls.size(), running ? 1 : 0);
    }

private:
    PrivateBus m_bus;
};

QTEST_MAIN(TestDesktopNotifier)
#include "tst_desktop_notifier.moc"
#include "moc_notification_standin.cpp"
