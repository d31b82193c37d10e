// SPDX-License-Identifier: GPL-3.0-or-later
// Today's alert at the start: a message box, or with Alert Style 1 a desktop
// notification, against a stand-in service on a session bus of the test's
// own; without a service that takes it, the message box.
#include "day_box_fixture.h"
#include "notification_standin.h"
#include "private_bus.h"

#include "support/notifications/desktop_notifier.h"

#include <QTest>

using namespace Tavrin;
using Testing::DayBoxFixture;
using Testing::records;

class TestAlertNotification : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_bus.startAsSessionBus())
            QSKIP("dbus-daemon is not available");
    }

    void alertAtStart_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("service");
        QTest::addColumn<int>("calls");
        QTest::addColumn<bool>("messageBox");
        const int none = -1;
        QTest::newRow("message box") << "0" << int(NotificationStandIn::Answer) << 0 << true;
        QTest::newRow("notification") << "1" << int(NotificationStandIn::Answer) << 1 << false;
        QTest::newRow("refused") << "1" << int(NotificationStandIn::Refuse) << 1 << true;
        QTest::newRow("no service") << "1" << none << 0 << true;
        QTest::newRow("unknown style") << "2" << int(NotificationStandIn::Answer) << 0 << true;
    }

    void alertAtStart()
    {
        QFETCH(QString, style);
        QFETCH(int, service);
        QFETCH(int, calls);
        QFETCH(bool, messageBox);
        NotificationStandIn standIn(m_bus.address());
        if (service >= 0) {
            standIn.mode = NotificationStandIn::Mode(service);
            QVERIFY(standIn.start());
        }
        DayBoxFixture f;
        Support::DesktopNotifier notifier;
        f.app.notifier = &notifier;
        f.settings.setValue("Settings", "Alert Style", style);
        QVERIFY(f.writeData(records({"5/3/2002=Dentist"})));
        QVERIFY(f.load());
        // The start never waits for the bus.
        QCOMPARE(standIn.calls.size(), 0);
        // Where no message box is expected the next check holds at once, so this wait gives a late
        // call or a surplus box time to arrive before the counts are read.
        QTest::qWait(300);
        QTRY_COMPARE(int(f.prompter.messages().size()), messageBox ? 1 : 0);
        QCOMPARE(standIn.calls.size(), calls);
        if (messageBox)
            QCOMPARE(f.prompter.messages().front().text, "Today: 05/03/2002\n\nDentist");
        if (calls > 0)
            QCOMPARE(standIn.calls.front().body, "Today: 05/03/2002\n\nDentist");
        QVERIFY(f.app.state.Alert_Shown);
    }

private:
    PrivateBus m_bus;
};

QTEST_MAIN(TestAlertNotification)
#include "tst_alert_notification.moc"
#include "moc_notification_standin.cpp"
