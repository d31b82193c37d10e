// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's entries for the settings dialog, the importers and the
// command line: applySettings and eventsChanged.
#include "day_box_fixture.h"

#include "main_window/box_layout.h"
#include "support/system_colours.h"
#include "support/twips.h"

#include <QTest>

using namespace Tavrin;
using Testing::DayBoxFixture;
using Testing::records;

class TestMainFrmEntries : public QObject {
    Q_OBJECT

private slots:
    void applySettingsTakesEffect_data();
    void applySettingsTakesEffect();
    void eventsChangedRereadsTheFile();
};

void TestMainFrmEntries::applySettingsTakesEffect_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("full") << false;
    QTest::newRow("compact") << true;
}

void TestMainFrmEntries::applySettingsTakesEffect()
{
    QFETCH(bool, compact);
    DayBoxFixture f;
    QVERIFY(f.load());
    if (compact)
        f.frm->Which_Month_Lbl_DblClick();
    QVERIFY(f.app.state.Style != 0);

    // The dialog's changes: thin boxes, other colours, the top-left corner.
    Core::AppState &state = f.app.state;
    state.Style = 0;
    state.Normal_Colour = 0x00FF00;
    state.Alignment = 6;
    f.frm->applySettings();

    // The grid is laid out as the thin style lays it out.
    QWidget reference;
    MainWindow::CalendarLabels expected = MainWindow::createCalendarLabels(&reference);
    MainWindow::Which_Style(expected, 0);
    QCOMPARE(f.labels().Box_Lbl[10]->geometry(), expected.Box_Lbl[10]->geometry());
    QCOMPARE(f.frm->size(), reference.size());
    QCOMPARE(Support::backColour(f.labels().Box_Lbl[10]).value_or(-1), qint32(0x00FF00));
    QCOMPARE(f.labels().Box_Lbl[10]->isVisibleTo(f.frm.get()), !compact);
    QCOMPARE(state.Is_Compact, compact);
    QCOMPARE(f.frm->pos(), f.desktop.workArea().topLeft());
    QVERIFY(f.prompter.messages().empty());
}

void TestMainFrmEntries::eventsChangedRereadsTheFile()
{
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"12/3/2002=dentist"})));
    QVERIFY(f.load());
    QCOMPARE(f.caption(12)->text().trimmed(), QStringLiteral("dentist"));

    // Another writer (an import, the command line) replaced the file.
    QVERIFY(f.writeData(records({"13/3/2002=bank"})));
    f.frm->eventsChanged();
    QVERIFY(f.caption(12)->text().isEmpty());
    QCOMPARE(f.caption(13)->text().trimmed(), QStringLiteral("bank"));
    QVERIFY(f.caption(12)->toolTip().isEmpty());
}

QTEST_MAIN(TestMainFrmEntries)
#include "tst_main_frm_entries.moc"
