// SPDX-License-Identifier: GPL-3.0-or-later
// The program started where no display can be opened.
#include <QProcess>
#include <QTest>

// Starts the program with an environment in which no display can be reached and checks how it
// ends: exit code 1, one line on standard error and nothing on standard output. Each data row sets
// the platform and display variables, with empty meaning unset.
class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void saysSoAndEnds_data();
    void saysSoAndEnds();
};

void TestNoDisplay::saysSoAndEnds_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("no DISPLAY") << QString() << QString();
    QTest::newRow("X11 asked for, no DISPLAY") << "xcb" << QString();
    // A display number where no server listens.
    QTest::newRow("DISPLAY without a server") << "xcb" << ":4711";
}

void TestNoDisplay::saysSoAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variables inherited from the session go first, or a desktop's own display could let the
    // program start and run on.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);

    QProcess tavrin;
    tavrin.setProcessEnvironment(env);
    tavrin.start(QStringLiteral(TAVRIN_BINARY), {});
    QVERIFY(tavrin.waitForFinished(30000));
    // An abort would count as a crash exit, so this tells an orderly end from one.
    QCOMPARE(tavrin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tavrin.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(tavrin.readAllStandardError());
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.contains(u"no display could be opened"), qPrintable(err));
    QVERIFY2(err.contains(u"DISPLAY"), qPrintable(err));
    QVERIFY(tavrin.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_no_display.moc"
