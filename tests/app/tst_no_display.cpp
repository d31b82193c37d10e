// SPDX-License-Identifier: GPL-3.0-or-later
// The program started where no display can be opened.
#include <QProcess>
#include <QTest>

// Starts the built program in an environment stripped of its display settings, adds back what the
// data row names, and checks that it ends by itself with status 1, one line on standard error and
// nothing on standard output. One test leaves WAYLAND_DISPLAY unset, the other sets it and expects
// the line to mention XWayland. The test has no GUI application of its own, so it needs no display
// either.
class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void saysSoAndEnds_data();
    void saysSoAndEnds();
    void waylandWithoutXWayland_data();
    void waylandWithoutXWayland();
};

void TestNoDisplay::saysSoAndEnds_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("no DISPLAY") << QString() << QString();
    QTest::newRow("X11 asked for, no DISPLAY") << "xcb" << QString();
    // A display number where no server listens.
    QTest::newRow("DISPLAY without a server") << "xcb"
                                              << ":4711";
}

void TestNoDisplay::saysSoAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variables of the session that runs the test would otherwise reach the child and could
    // let it open a real window, so they go before the row's values come in. An empty column
    // leaves its variable unset rather than set to nothing.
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
    // Qt aborts the process when it can load no platform plugin, which would count as CrashExit
    // here, so a normal exit shows that the program ended on its own terms.
    QCOMPARE(tavrin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tavrin.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(tavrin.readAllStandardError());
    // Exactly one line break: a further warning on standard error would fail the test too.
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.contains(u"no display could be opened"), qPrintable(err));
    QVERIFY2(err.contains(u"DISPLAY"), qPrintable(err));
    QVERIFY(tavrin.readAllStandardOutput().isEmpty());
}

void TestNoDisplay::waylandWithoutXWayland_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("display");
    // The compositor named here does not exist either: the calendar must not
    // try it.
    QTest::newRow("Wayland asked for, no DISPLAY") << "wayland" << QString() << QString();
    QTest::newRow("Wayland session, nothing asked") << QString() << "wayland" << QString();
    QTest::newRow("Wayland session, X11 asked for, no server") << "xcb"
                                                               << "wayland"
                                                               << ":4711";
}

// One line and status 1, as without any display.
void TestNoDisplay::waylandWithoutXWayland()
{
    QFETCH(QString, platform);
    QFETCH(QString, sessionType);
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    // Set in every row, so even the row that asks for xcb runs with a Wayland display named in its
    // environment.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tavrin-test-no-compositor"));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!sessionType.isEmpty())
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);

    QProcess tavrin;
    tavrin.setProcessEnvironment(env);
    tavrin.start(QStringLiteral(TAVRIN_BINARY), {});
    QVERIFY(tavrin.waitForFinished(30000));
    QCOMPARE(tavrin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tavrin.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(tavrin.readAllStandardError());
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.contains(u"XWayland"), qPrintable(err));
    QVERIFY(tavrin.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_no_display.moc"
