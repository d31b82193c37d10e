// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/logging.h"

#include <QTest>

using namespace Tavrin::Core;

// Checks that each logging category in the table has its expected name, is silent at every level
// at first, and follows filter rules set at run time. The pointer type is declared as a metatype
// so that a test column can carry it.
Q_DECLARE_METATYPE(const QLoggingCategory *)

class TestLogging : public QObject {
    Q_OBJECT

private slots:
    void offUntilTurnedOn_data();
    void offUntilTurnedOn();
};

void TestLogging::offUntilTurnedOn_data()
{
    QTest::addColumn<const QLoggingCategory *>("category");
    QTest::addColumn<QString>("name");
    QTest::newRow("desktop") << &lcDesktop() << "tavrin.desktop";
    QTest::newRow("wallpaper") << &lcWallpaper() << "tavrin.wallpaper";
    QTest::newRow("logon start") << &lcLogonStart() << "tavrin.logonstart";
    QTest::newRow("settings") << &lcSettings() << "tavrin.settings";
    QTest::newRow("events") << &lcEvents() << "tavrin.events";
    QTest::newRow("themes") << &lcThemes() << "tavrin.themes";
}

void TestLogging::offUntilTurnedOn()
{
    QFETCH(const QLoggingCategory *, category);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(category->categoryName()), name);
    QVERIFY(!category->isDebugEnabled());
    QVERIFY(!category->isInfoEnabled());
    QVERIFY(!category->isWarningEnabled());
    QVERIFY(!category->isCriticalEnabled());

    // The asterisk covers the last part of every name in the table. Only warnings are named, so
    // debug output must stay off.
    QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.warning=true"));
    QVERIFY(category->isWarningEnabled());
    QVERIFY(!category->isDebugEnabled());
    // Filter rules hold for the whole process, so they are cleared before the next row checks for
    // silence.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!category->isWarningEnabled());
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
