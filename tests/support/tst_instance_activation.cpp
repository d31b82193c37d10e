// SPDX-License-Identifier: GPL-3.0-or-later
// One calendar per program folder, and a second start on that folder raises
// the running one over a session bus of the test's own.
#include "private_bus.h"

#include "support/instance_activation.h"
#include "support/qt_services.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Support;

class TestInstanceActivation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!m_bus.startAsSessionBus())
            QSKIP("dbus-daemon is not available");
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void oneCopyPerProgramFolder_data()
    {
        QTest::addColumn<QString>("secondFolder");
        QTest::addColumn<bool>("secondRuns");
        QTest::newRow("another folder") << "two" << true;
        QTest::newRow("the same folder") << "one" << false;
        QTest::newRow("the same, with a slash") << "one/" << false;
        QTest::newRow("the same, through a link") << "link" << false;
    }

    void oneCopyPerProgramFolder()
    {
        QFETCH(QString, secondFolder);
        QFETCH(bool, secondRuns);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("one") && QDir(dir.path()).mkpath("two"));
        QVERIFY(QFile::link(dir.filePath("one"), dir.filePath("link")));
        SingleInstance first(dir.path(), dir.filePath("one"));
        QVERIFY(!Check_For_Multiple(first));
        SingleInstance second(dir.path(), dir.filePath(secondFolder));
        QCOMPARE(!Check_For_Multiple(second), secondRuns);
        QCOMPARE(second.isHeld(), secondRuns);
    }

    // The second start finds the lock held and asks the running calendar
    // of its folder, and only that one, to raise itself.
    void secondStartRaisesTheRunningCalendar()
    {
        QTemporaryDir dir;
        const QString one = dir.filePath("one");
        const QString two = dir.filePath("two");
        QVERIFY(QDir().mkpath(one) && QDir().mkpath(two));
        int raised = 0;
        SingleInstance running(dir.path(), one);
        QVERIFY(!Check_For_Multiple(running));
        InstanceActivation activation(one, [&] { ++raised; });
        QVERIFY(activation.listen());

        SingleInstance secondStart(dir.path(), one);
        QVERIFY(Check_For_Multiple(secondStart));
        QTRY_COMPARE(raised, 1);

        // A start on another folder runs, and raises nothing.
        SingleInstance otherStart(dir.path(), two);
        QVERIFY(!Check_For_Multiple(otherStart));
        InstanceActivation::askToRaise(two);
        QTest::qWait(200);
        QCOMPARE(raised, 1);
    }

    // Nobody listening: the question goes nowhere and nothing waits.
    void noRunningListener()
    {
        QElapsedTimer timer;
        timer.start();
        InstanceActivation::askToRaise(QStringLiteral("/nowhere/at/all"));
        QVERIFY(timer.elapsed() < 500);
    }

private:
    PrivateBus m_bus;
};

QTEST_MAIN(TestInstanceActivation)
#include "tst_instance_activation.moc"
