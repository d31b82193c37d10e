// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's entries for the settings dialog, the importers and the
// program: applySettings, eventsChanged, and a second start or the alert's
// notification asking for the calendar.
#include "day_box_fixture.h"

#include "main_window/box_layout.h"
#include "support/system_colours.h"
#include "support/twips.h"

#include <QTest>

using namespace Tavrin;
using Testing::DayBoxFixture;
using Testing::records;

// The tests call the window's entries directly, after changing the state or the data file behind
// its back as another part of the program would. Anything that load() should pick up is therefore
// written first, and what follows load() must reach the window through the entry under test.
class TestMainFrmEntries : public QObject {
    Q_OBJECT

private slots:
    void applySettingsTakesEffect_data();
    void applySettingsTakesEffect();
    void applySettingsRunsTheCompactTimer_data();
    void applySettingsRunsTheCompactTimer();
    void eventsChangedRereadsTheFile();
    void comeForwardLeavesCompactMode_data();
    void comeForwardLeavesCompactMode();
    void editDayOpensTheEditor_data();
    void editDayOpensTheEditor();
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
    // A double click on the title is what switches to compact mode; emitting the signal does it
    // without mouse events.
    if (compact)
        emit f.labels().Which_Month_Lbl->doubleClicked();
    // Guards the test itself: had the style been 0 already, the change below would prove nothing.
    QVERIFY(f.app.state.Style != 0);

    // The dialog's changes: thin boxes, other colours, the top-left corner.
    Core::AppState &state = f.app.state;
    // Only the state changes here. The window has to take up all three values in the one call to
    // applySettings().
    state.Style = 0;
    state.Normal_Colour = 0x00FF00;
    state.Alignment = 6;
    f.frm->applySettings();

    // The grid is laid out as the thin style lays it out.
    QWidget reference;
    // The expected layout comes from the same two functions applied to a bare widget, so the test
    // holds no coordinates of its own. Box 10 stands for the whole grid.
    MainWindow::CalendarLabels expected = MainWindow::createCalendarLabels(&reference);
    MainWindow::Which_Style(expected, 0);
    QCOMPARE(f.labels().Box_Lbl[10]->geometry(), expected.Box_Lbl[10]->geometry());
    // Checked in the compact row too: there the window must have the full thin layout's size while
    // the box stays hidden.
    QCOMPARE(f.frm->size(), reference.size());
    // A label without a background colour of its own yields -1, which cannot match the expected
    // green.
    QCOMPARE(Support::backColour(f.labels().Box_Lbl[10]).value_or(-1), qint32(0x00FF00));
    // isVisibleTo() asks whether the box would show if the window did, so the check does not
    // depend on the window being on the screen.
    QCOMPARE(f.labels().Box_Lbl[10]->isVisibleTo(f.frm.get()), !compact);
    // Applying settings must not expand a compact calendar or fold a full one.
    QCOMPARE(state.Is_Compact, compact);
    QCOMPARE(f.frm->pos(), f.desktop.workArea().topLeft());
    QVERIFY(f.prompter.messages().empty());
}

void TestMainFrmEntries::applySettingsRunsTheCompactTimer_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint16>("autoCompact");
    QTest::newRow("switched on") << "0" << qint16(1);
    QTest::newRow("switched off") << "1" << qint16(0);
}

void TestMainFrmEntries::applySettingsRunsTheCompactTimer()
{
    QFETCH(QString, stored);
    QFETCH(qint16, autoCompact);
    DayBoxFixture f;
    f.settings.setValue("Settings", "Auto Compact", stored);
    QVERIFY(f.load());
    // Each row starts from the opposite of its goal. For "switched on" the stored 0 leaves the
    // timer idle after loading, and only applySettings() with 1 may start it; "switched off" goes
    // the other way.
    QCOMPARE(f.compactTimer()->isActive(), autoCompact == 0);
    f.app.state.Auto_Compact = autoCompact;
    f.frm->applySettings();
    QCOMPARE(f.compactTimer()->isActive(), autoCompact == 1);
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
    // Not trimmed, unlike the other caption checks: an emptied box must hold no padding either.
    // Its tooltip must go too, or the deleted entry could still be read there.
    QVERIFY(f.caption(12)->text().isEmpty());
    QCOMPARE(f.caption(13)->text().trimmed(), QStringLiteral("bank"));
    QVERIFY(f.caption(12)->toolTip().isEmpty());
}

void TestMainFrmEntries::comeForwardLeavesCompactMode_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("compact") << true;
    QTest::newRow("full") << false;
}

void TestMainFrmEntries::comeForwardLeavesCompactMode()
{
    QFETCH(bool, compact);
    DayBoxFixture f;
    f.settings.setValue("Settings", "Auto Compact", "1");
    QVERIFY(f.writeData(records({"12/3/2002=dentist"})));
    QVERIFY(f.load());
    if (compact)
        emit f.labels().Which_Month_Lbl->doubleClicked();
    // Stopped by hand so that the timer found running at the end can only have been started by
    // comeForward(). The full row expects this as well, although there is no compact mode to
    // leave.
    f.compactTimer()->stop();

    f.frm->comeForward();
    QVERIFY(!f.app.state.Is_Compact);
    QVERIFY(f.caption(12)->isVisibleTo(f.frm.get()));
    QCOMPARE(f.caption(12)->text().trimmed(), QStringLiteral("dentist"));
    QVERIFY(f.labels().Next_Month_Lbl->isVisibleTo(f.frm.get()));
    // A new idle minute begins.
    QVERIFY(f.compactTimer()->isActive());
}

void TestMainFrmEntries::editDayOpensTheEditor_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // Both days have an entry in the file, and the fixture starts in March 2002. The second row
    // changes month and year together, so editDay() has to turn the calendar to June 2003 as well
    // as open the editor.
    QTest::newRow("in the shown month") << QDate(2002, 3, 12) << "Tuesday 12th March 2002"
                                        << "dentist";
    QTest::newRow("in another month") << QDate(2003, 6, 20) << "Friday 20th June 2003"
                                      << "bank";
}

void TestMainFrmEntries::editDayOpensTheEditor()
{
    QFETCH(QDate, day);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"12/3/2002=dentist", "20/6/2003=bank"})));
    QVERIFY(f.load());

    f.frm->editDay(day);
    // The casts give both sides the same type, which QCOMPARE requires.
    QCOMPARE(f.app.state.Shown_Month, qint16(day.month()));
    QCOMPARE(f.app.state.Shown_Year, qint16(day.year()));
    QVERIFY(f.labels().Which_Month_Lbl->text().contains(QString::number(day.year())));
    QCOMPARE(f.caption(day.day())->text().trimmed(), text);
    MainWindow::Edit_Frm *editor = f.editor();
    // Ends the test here if no editor was opened, before the pointer is used below.
    QVERIFY(editor);
    QCOMPARE(editor->Date_Lbl->text(), caption);
    QCOMPARE(editor->Message_Txt->toPlainText(), text);
}

QTEST_MAIN(TestMainFrmEntries)
#include "tst_main_frm_entries.moc"
