// SPDX-License-Identifier: GPL-3.0-or-later
// The title and the weekday headers show in the scripts of the locales the
// calendar names its days and months in, whatever faces the labels ask for.
#include "window_fixture.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

using namespace Tavrin;
using Testing::WindowFixture;

namespace {

// The characters of the label's text that no face drew: laid out as the
// label lays it out, a glyph index of 0 is the empty "missing" glyph.
int missingGlyphs(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    }
    return missing;
}

} // namespace

class TestScriptCoverage : public QObject {
    Q_OBJECT

private slots:
    void titleAndHeadersShow_data();
    void titleAndHeadersShow();
};

void TestScriptCoverage::titleAndHeadersShow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QFontDatabase::WritingSystem>("script");
    QTest::newRow("Arabic") << "ar_EG" << QFontDatabase::Arabic;
    QTest::newRow("Persian") << "fa_IR" << QFontDatabase::Arabic;
    QTest::newRow("Hebrew") << "he_IL" << QFontDatabase::Hebrew;
    QTest::newRow("Japanese") << "ja_JP" << QFontDatabase::Japanese;
    QTest::newRow("Chinese") << "zh_CN" << QFontDatabase::SimplifiedChinese;
    QTest::newRow("English") << "en_GB" << QFontDatabase::Latin;
}

void TestScriptCoverage::titleAndHeadersShow()
{
    QFETCH(QString, locale);
    QFETCH(QFontDatabase::WritingSystem, script);
    QVERIFY2(!QFontDatabase::families(script).isEmpty(),
             "no face for the script is installed (scripts/install-deps.sh test installs them)");
    WindowFixture f(locale);
    QVERIFY(f.load());
    const MainWindow::CalendarLabels &l = f.labels();
    // The month's name in the title: a month other than today's.
    f.app.state.Shown_Month = 4;
    f.redraw();
    QVERIFY(!l.Which_Month_Lbl->text().isEmpty());
    QCOMPARE(missingGlyphs(l.Which_Month_Lbl), 0);
    for (const MainWindow::CalendarLabel *day : l.Day_Lbl) {
        QVERIFY(!day->text().isEmpty());
        QVERIFY2(missingGlyphs(day) == 0, qPrintable(day->text()));
    }
    // The bar keeps its bold face.
    QVERIFY(l.Which_Month_Lbl->font().bold());
}

QTEST_MAIN(TestScriptCoverage)
#include "tst_script_coverage.moc"
