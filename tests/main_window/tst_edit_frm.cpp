// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_box_fixture.h"

#include "main_window/edit_frm.h"
#include "support/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Tavrin;
using Core::MsgButtons;
using Core::MsgIcon;
using Core::MsgResult;
using MainWindow::Edit_Frm;
using Testing::DayBoxFixture;
using Testing::records;

namespace {

// A day of March 2002 other than today (the 5th), so that no alert comes.
constexpr int otherDay = 9;

// Loads the window with alerts off, so that the prompter records only what
// the editor asks and tells.
void loadQuietly(DayBoxFixture &f, const QStringList &entries = {})
{
    // An empty list writes nothing, so the test runs on whatever data the fixture itself starts
    // with.
    if (!entries.isEmpty())
        QVERIFY(f.writeData(records(entries)));
    // The setting goes in before load(), since alerts that come up during the load would land in
    // the prompter and upset the tests that expect it to be empty.
    f.settings.setValue("Settings", "Show Alerts", "0");
    // A failing QVERIFY returns from the function it stands in, here this helper. The callers go
    // on to openEditor() and check its result themselves before they use the pointer.
    QVERIFY(f.load());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a twin ending in _data runs once for
// each row the twin adds. Each run builds its own DayBoxFixture, so no file, setting or open
// editor carries over from one row to the next, and rows can be added or reordered freely.
class TestEditFrm : public QObject {
    Q_OBJECT
private slots:
    void layoutInTwips_data();
    void layoutInTwips();
    void opensOnDay_data();
    void opensOnDay();
    void saves_data();
    void saves();
    void savesTheKindShown_data();
    void savesTheKindShown();
    void okWithApplyDisabledSaves();
    void quotationMarkRefused();
    void closesWithoutSaving_data();
    void closesWithoutSaving();
    void keysInTheText();
    void otherDayAsks_data();
    void otherDayAsks();
    void savesItsOwnDay();
    void savedWhileAnotherMonthShows();
    void failedWriteKeepsText();
    void changesAroundTheOpeningAreSeen_data();
    void changesAroundTheOpeningAreSeen();
};

// The rectangles are left, top, width and height in twips. The first column is the object name the
// test searches for, so it must match the control's objectName exactly. The caption column counts
// for buttons alone and stays empty for the label and the text box.
void TestEditFrm::layoutInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");

    QTest::newRow("date") << "Date_Lbl" << QRect(45, 90, 4830, 285) << "";
    QTest::newRow("text box") << "Message_Txt" << QRect(45, 450, 4830, 1950) << "";
    QTest::newRow("every year") << "Every_Year_Chk" << QRect(90, 2555, 1140, 210) << "Every year";
    // The three buttons stand 75 twips apart: OK ends at 1305 + 1140 = 2445 and Cancel starts at
    // 2520, Cancel ends at 3660 and Apply starts at 3735. Moving one of them means moving its
    // neighbours too.
    QTest::newRow("ok") << "Ok_Btn" << QRect(1305, 2475, 1140, 330) << "OK";
    QTest::newRow("cancel") << "Cancel_Btn" << QRect(2520, 2475, 1140, 330) << "Cancel";
    QTest::newRow("apply") << "Apply_Btn" << QRect(3735, 2475, 1140, 330) << "Apply";
}

// Opens the editor afresh for each control, checks the window as a whole and then compares the one
// control named by the row. Sizes are converted back from pixels to twips before they are
// compared.
void TestEditFrm::layoutInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);

    DayBoxFixture f;
    loadQuietly(f);
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), "Tavrin");
    QVERIFY(!editor->isModal());
    const QSize client = Support::twipsGeometry(editor).size();
    QCOMPARE(client, QSize(4935, 2865));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(editor->minimumSize(), editor->maximumSize());

    auto *control = editor->findChild<QWidget *>(name);
    QVERIFY(control);
    const QRect placed = Support::twipsGeometry(control);
    // The check box gets a looser test than the other controls, because its width follows the
    // font's size hint while its corner and height stay fixed.
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // A caption longer than its place widens the check box, up to the
        // OK button beside it.
        QCOMPARE(placed.topLeft(), twips.topLeft());
        QCOMPARE(placed.height(), twips.height());
        QVERIFY(placed.width() >= twips.width());
        // The box must be as wide as its hint or reach OK, whichever is less. With left at 90 the
        // limit is 1305 - 90 = 1215 twips, so a hint of 1500 still asks for no more than 1215.
        QVERIFY(placed.width() >= qMin(Support::pixelsToTwipsX(box->sizeHint().width()), 1305 - twips.left()));
        // QRect::right() is left + width - 1, so the widest box allowed, 90 + 1215 - 1 = 1304,
        // just passes and does not overlap OK.
        QVERIFY(placed.right() < 1305);
    } else {
        QCOMPARE(placed, twips);
    }
    // QCheckBox and QPushButton both derive from QAbstractButton, so this covers four of the six
    // rows and skips the label and the text box.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), text);
    QVERIFY(editor->Ok_Btn->isDefault());
}

// Each row gives the file's entries, the day to open and what the editor must show for it. Keys
// are day/month/year without leading zeros, and the year 9999 marks an entry that returns every
// year.
void TestEditFrm::opensOnDay_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("everyYear");

    QTest::newRow("one-off") << QStringList{"9/3/2002=Dentist"} << 9 << "Saturday 9th March 2002"
                             << "Dentist" << false;
    // The key 1/3/9999 matches 1 March of the month shown, 2002, and its kind ticks the check box.
    QTest::newRow("yearly") << QStringList{"1/3/9999=Birthday"} << 1 << "Friday 1st March 2002"
                            << "Birthday" << true;
    QTest::newRow("no entry") << QStringList{"9/3/2002=Dentist"} << 22 << "Friday 22nd March 2002"
                              << "" << false;
    // Both entries match the 23rd. The later one in the file supplies the text and also the state
    // of the check box, so B comes up ticked although A is a one-off.
    QTest::newRow("last match shown, yearly checked")
        << QStringList{"23/3/2002=A", "23/3/9999=B"} << 23 << "Saturday 23rd March 2002"
        << "B" << true;
    // The file holds a line break as CR LF, while the text box gives back a single line feed. The
    // expected selection therefore ends at 7, not 8.
    QTest::newRow("line break") << QStringList{"13/3/2002=one\r\ntwo"} << 13 << "Wednesday 13th March 2002"
                                << "one\ntwo" << false;
}

void TestEditFrm::opensOnDay()
{
    QFETCH(QStringList, entries);
    QFETCH(int, day);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(bool, everyYear);

    DayBoxFixture f;
    loadQuietly(f, entries);
    Edit_Frm *editor = f.openEditor(day);
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), "Edit_Frm");
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->Date_Lbl->text(), caption);
    QCOMPARE(editor->Message_Txt->toPlainText(), text);
    // All of the text is selected, so that typing replaces it.
    const QTextCursor cursor = editor->Message_Txt->textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    // With no entry the text is empty, and start and end are both 0.
    QCOMPARE(cursor.selectionEnd(), text.size());
    QCOMPARE(editor->Every_Year_Chk->isChecked(), everyYear);
    // Filling in the text and the check box on opening must not count as an edit, or merely
    // looking at a day would leave changes pending.
    QVERIFY(!editor->Apply_Btn->isEnabled());
    QVERIFY(!editor->hasPendingChanges());
    QCOMPARE(f.app.state.Selected_Key, QStringLiteral("%1/3/2002").arg(day));
    // Edit_Index is the number of a box on the month sheet, not a day of the month, hence the
    // conversion through boxOf().
    QCOMPARE(int(f.app.state.Edit_Index), f.boxOf(day));
    QVERIFY(f.prompter.messages().empty());

    // Typing is a change that Apply can save.
    QTest::keyClick(editor->Message_Txt, Qt::Key_X);
    QVERIFY(editor->Apply_Btn->isEnabled());
    QVERIFY(editor->hasPendingChanges());
}

// The last column is the whole file in order, so a row also proves where an entry ends up and that
// its neighbours are untouched.
void TestEditFrm::saves_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("everyYear");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("new entry appended, OK")
        << QStringList{"1/1/2002=X"} << "Dentist" << false << "Ok_Btn" << QStringList{"1/1/2002=X", "9/3/2002=Dentist"};
    // The key changes from 9/3/2002 to 9/3/9999 but the entry stays first, ahead of the 10th.
    // Apply can be clicked here because new text has been typed; a click on a disabled button
    // would do nothing.
    QTest::newRow("one-off turned yearly in place, Apply") << QStringList{"9/3/2002=A", "10/3/2002=C"} << "B" << true
                                                           << "Apply_Btn" << QStringList{"9/3/9999=B", "10/3/2002=C"};
    QTest::newRow("yearly turned one-off in place") << QStringList{"2/2/2002=Z", "9/3/9999=A"} << "A" << false
                                                    << "Ok_Btn" << QStringList{"2/2/2002=Z", "9/3/2002=A"};
    // Saving an empty text deletes the entry instead of leaving a key with nothing after it.
    QTest::newRow("emptied text removes the entry") << QStringList{"8/3/2002=W", "9/3/2002=A", "10/3/2002=C"} << ""
                                                    << false << "Ok_Btn" << QStringList{"8/3/2002=W", "10/3/2002=C"};
    QTest::newRow("comma, equals and a line break kept")
        << QStringList{} << "a, b = c\nd" << false << "Ok_Btn" << QStringList{"9/3/2002=a, b = c\r\nd"};
}

// Types a text, sets the check box, presses the row's button and then checks the file, the closing
// of the editor and the day's box. Apply is held to the same outcome as OK, including that the
// editor closes.
void TestEditFrm::saves()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(bool, everyYear);
    QFETCH(QString, button);
    QFETCH(QStringList, after);

    DayBoxFixture f;
    loadQuietly(f, entries);
    // Cleared first, so that the true value found after the click was set in between.
    f.app.state.Alert_Shown = false;
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    DayBoxFixture::type(editor, typed);
    editor->Every_Year_Chk->setChecked(everyYear);
    QTest::mouseClick(editor->findChild<QPushButton *>(button), Qt::LeftButton);

    QCOMPARE(f.data(), records(after));
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(MainWindow::windows(f.app).editFrm.isNull());
    // The editor is already gone from the list of windows at this point, but the object itself is
    // looked for among the form's children only once closed windows have been deleted.
    Testing::deleteClosedWindows();
    QVERIFY(!f.frm->findChild<Edit_Frm *>());
    QVERIFY(f.app.state.Alert_Shown);

    // The box shows the text at once, with the tooltip on both its labels.
    const QString saved = QString(typed).replace(u'\n', QStringLiteral("\r\n"));
    if (typed.isEmpty()) {
        QCOMPARE(f.caption(otherDay)->text(), QString());
    } else {
        // Four characters are enough to tell the texts apart: "Dentist" is checked as "Dent", and
        // a shorter text such as "B" is checked whole. The full text is compared through the
        // tooltips below.
        QVERIFY2(f.caption(otherDay)->text().startsWith(saved.left(4)), qPrintable(f.caption(otherDay)->text()));
    }
    QCOMPARE(f.caption(otherDay)->toolTip(), saved);
    QCOMPARE(f.box(otherDay)->toolTip(), saved);
    // And the same after a redraw from the file.
    const QString shown = f.caption(otherDay)->text();
    f.frm->eventsChanged();
    QCOMPARE(f.caption(otherDay)->text(), shown);
}

// The day holds both a yearly and a one-off entry. The state of the check box when saving picks
// which of the two is changed or removed, even if the text shown came from the other; the box then
// shows whichever matching entry comes last in the file.
void TestEditFrm::savesTheKindShown_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("shownYearly");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("everyYear");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("boxAfter");

    // An imported one-off event on a birthday, after the yearly entry.
    const QStringList yearlyFirst{"8/3/2002=W", "9/3/9999=Birthday", "9/3/2002=Birthday + Dentist"};
    const QString merged = QStringLiteral("Birthday + Dentist");
    // The text came from the one-off, but with the box ticked "Party" replaces the yearly
    // "Birthday". The day still shows the merged text, because the one-off stands later in the
    // file.
    QTest::newRow("yearly first, ticked")
        << yearlyFirst << merged << false << "Party" << true
        << QStringList{"8/3/2002=W", "9/3/9999=Party", "9/3/2002=Birthday + Dentist"} << merged;
    QTest::newRow("yearly first, not ticked")
        << yearlyFirst << merged << false << "Dentist" << false
        << QStringList{"8/3/2002=W", "9/3/9999=Birthday", "9/3/2002=Dentist"} << "Dentist";
    // Unticked and emptied, so the one-off goes and the yearly entry is left to show through.
    QTest::newRow("yearly first, emptied") << yearlyFirst << merged << false << "" << false
                                           << QStringList{"8/3/2002=W", "9/3/9999=Birthday"} << "Birthday";

    const QStringList oneOffFirst{"8/3/2002=W", "9/3/2002=Dentist", "9/3/9999=Birthday"};
    QTest::newRow("one-off first, ticked")
        << oneOffFirst << "Birthday" << true << "Party" << true
        << QStringList{"8/3/2002=W", "9/3/2002=Dentist", "9/3/9999=Party"} << "Party";
    // "Lunch" takes the place of "Dentist" in the second record, yet the box goes on showing
    // "Birthday", which follows it.
    QTest::newRow("one-off first, not ticked")
        << oneOffFirst << "Birthday" << true << "Lunch" << false
        << QStringList{"8/3/2002=W", "9/3/2002=Lunch", "9/3/9999=Birthday"} << "Birthday";
    QTest::newRow("one-off first, emptied") << oneOffFirst << "Birthday" << true << "" << true
                                            << QStringList{"8/3/2002=W", "9/3/2002=Dentist"} << "Dentist";
}

void TestEditFrm::savesTheKindShown()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(bool, everyYear);
    QFETCH(QStringList, after);
    QFETCH(QString, boxAfter);

    DayBoxFixture f;
    loadQuietly(f, entries);
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    // QTEST compares with the named column of the current row directly, which is why "shown" and
    // "shownYearly" are not fetched above. Both checks must come before the typing below.
    QTEST(editor->Message_Txt->toPlainText(), "shown");
    QTEST(editor->Every_Year_Chk->isChecked(), "shownYearly");
    DayBoxFixture::type(editor, typed);
    editor->Every_Year_Chk->setChecked(everyYear);
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);

    QCOMPARE(f.data(), records(after));
    QVERIFY(f.prompter.messages().empty());
    // The box shows what the file now shows on the day, before and after a
    // redraw.
    QCOMPARE(f.caption(otherDay)->toolTip(), boxAfter);
    f.frm->eventsChanged();
    QCOMPARE(f.caption(otherDay)->toolTip(), boxAfter);
}

void TestEditFrm::okWithApplyDisabledSaves()
{
    DayBoxFixture f;
    loadQuietly(f, {"9/3/2002=A"});
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    // Ticking the box is no change of the text: Apply stays disabled.
    editor->Every_Year_Chk->setChecked(true);
    QVERIFY(!editor->Apply_Btn->isEnabled());
    // Still false after the tick, so the true value at the end comes from pressing OK.
    QVERIFY(!f.app.state.Alert_Shown);
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);
    QCOMPARE(f.data(), records({"9/3/9999=A"}));
    QVERIFY(f.app.state.Alert_Shown);
}

// Records in the file are enclosed in quotation marks, so the text may not contain one. The
// refusal must cost the user nothing: the file keeps its old entry, and the same editor stays open
// with the typed text still pending.
void TestEditFrm::quotationMarkRefused()
{
    DayBoxFixture f;
    loadQuietly(f, {"9/3/2002=A"});
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    DayBoxFixture::type(editor, "say \"hi\"");
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);

    QCOMPARE(f.prompter.messages().size(), size_t(1));
    const auto &message = f.prompter.messages().front();
    QCOMPARE(message.text, "Make sure you haven't used any quotation marks (\") in your entry.");
    QCOMPARE(message.title, "Tavrin");
    QCOMPARE(message.icon, MsgIcon::Exclamation);
    QCOMPARE(message.buttons, MsgButtons::Ok);
    QCOMPARE(f.data(), records({"9/3/2002=A"}));
    QCOMPARE(f.editor(), editor);
    QVERIFY(editor->isVisible());
    QVERIFY(editor->hasPendingChanges());
    QCOMPARE(editor->Message_Txt->toPlainText(), "say \"hi\"");
}

void TestEditFrm::closesWithoutSaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window closed") << "close";
}

void TestEditFrm::closesWithoutSaving()
{
    QFETCH(QString, how);

    DayBoxFixture f;
    // Stored before loadQuietly(), so that the setting is already there when the window loads.
    f.settings.setValue("Settings", "Auto Compact", "1");
    loadQuietly(f, {"9/3/2002=A"});
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    DayBoxFixture::type(editor, "changed");
    // Stopped after the typing, so that a running timer at the end can only have been started by
    // the closing.
    f.compactTimer()->stop();

    if (how == "cancel")
        QTest::mouseClick(editor->Cancel_Btn, Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(editor->Message_Txt, Qt::Key_Escape);
    else
        editor->close();

    QVERIFY(MainWindow::windows(f.app).editFrm.isNull());
    QCOMPARE(f.data(), records({"9/3/2002=A"}));
    // Closing drops the change without a question, unlike moving to another day, which asks first.
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(f.caption(otherDay)->text().startsWith("A"));
    // Closing the editor begins a new idle minute.
    QVERIFY(f.compactTimer()->isActive());
}

// Ctrl+Enter puts a line break into the text and leaves the editor open, while plain Enter saves.
// The break typed here reaches the file as CR LF.
void TestEditFrm::keysInTheText()
{
    DayBoxFixture f;
    loadQuietly(f);
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    QTest::keyClicks(editor->Message_Txt, "ab");
    QTest::keyClick(editor->Message_Txt, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(editor->Message_Txt, "cd");
    QCOMPARE(editor->Message_Txt->toPlainText(), "ab\ncd");
    QVERIFY(f.editor());

    // Enter presses OK.
    QTest::keyClick(editor->Message_Txt, Qt::Key_Return);
    QVERIFY(MainWindow::windows(f.app).editFrm.isNull());
    QCOMPARE(f.data(), records({"9/3/2002=ab\r\ncd"}));
}

// The last two columns tell which day the editor shows afterwards and with what text: 10 means the
// move went through, 9 that it was called off.
void TestEditFrm::otherDayAsks_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("editorDay");
    QTest::addColumn<QString>("editorText");

    QTest::newRow("Yes saves, then the other day")
        << MsgResult::Yes << "first" << QStringList{"10/3/2002=ten", "9/3/2002=first"} << 10 << "ten";
    QTest::newRow("No drops the change") << MsgResult::No << "first" << QStringList{"10/3/2002=ten"} << 10 << "ten";
    QTest::newRow("Cancel keeps the first day")
        << MsgResult::Cancel << "first" << QStringList{"10/3/2002=ten"} << 9 << "first";
    // The answer is Yes, but the save is refused, so the move must not happen either or the typed
    // text would be lost.
    QTest::newRow("Yes with a quotation mark keeps the first day")
        << MsgResult::Yes << "a \"b\"" << QStringList{"10/3/2002=ten"} << 9 << "a \"b\"";
}

void TestEditFrm::otherDayAsks()
{
    QFETCH(MsgResult, answer);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(int, editorDay);
    QFETCH(QString, editorText);

    DayBoxFixture f;
    loadQuietly(f, {"10/3/2002=ten"});
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    DayBoxFixture::type(editor, typed);
    // The answer has to be waiting before the double click, as the question is asked while the
    // click is being handled.
    f.prompter.answer(answer);
    QTest::mouseDClick(f.box(10), Qt::LeftButton);

    // The number of messages is left open because the row with the quotation mark can bring a
    // refusal after the question; the question is always the first.
    QVERIFY(!f.prompter.messages().empty());
    const auto &question = f.prompter.messages().front();
    QCOMPARE(question.text, "Save changes for the Saturday 9th March 2002?");
    QCOMPARE(question.title, "Tavrin");
    QCOMPARE(question.icon, MsgIcon::Question);
    QCOMPARE(question.buttons, MsgButtons::YesNoCancel);
    QCOMPARE(f.data(), records(after));

    // Fetched anew, as the editor now open need not be the window that was opened first.
    Edit_Frm *now = f.editor();
    QVERIFY(now);
    QVERIFY(now->isVisible());
    QCOMPARE(now->dayKey(), QStringLiteral("%1/3/2002").arg(editorDay));
    QCOMPARE(now->Message_Txt->toPlainText(), editorText);
    // Changes are pending just when the editor stayed on the 9th; after a move to the 10th it
    // starts with none.
    QCOMPARE(now->hasPendingChanges(), editorDay == otherDay);
    if (answer == MsgResult::Yes && editorDay != otherDay)
        QVERIFY(f.caption(otherDay)->text().startsWith("first"));
}

void TestEditFrm::savesItsOwnDay()
{
    // F1 and the balloon move Selected_Key while the editor is open; the
    // editor still saves the day it shows.
    DayBoxFixture f;
    loadQuietly(f, {"5/3/2002=today"});
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    DayBoxFixture::type(editor, "nine");
    QTest::keyClick(f.frm.get(), Qt::Key_F1);
    QCOMPARE(f.app.state.Selected_Key, "5/3/2002");
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);
    // Had the save followed Selected_Key, "nine" would have replaced the entry of the 5th.
    QCOMPARE(f.data(), records({"5/3/2002=today", "9/3/2002=nine"}));
}

void TestEditFrm::savedWhileAnotherMonthShows()
{
    DayBoxFixture f;
    loadQuietly(f, {"9/4/2002=april"});
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    DayBoxFixture::type(editor, "march");
    f.showMonth(4, 2002);
    const int aprilBox = f.boxOf(9);
    // Read after the change of month and before the save, so a difference later could only come
    // from the save.
    const QString before = f.labels().Box_Caption_Lbl[size_t(f.app.state.Edit_Index)]->text();
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);

    QCOMPARE(f.data(), records({"9/4/2002=april", "9/3/2002=march"}));
    // The box the editor came from now holds an April day: it is left alone.
    QCOMPARE(f.labels().Box_Caption_Lbl[size_t(f.app.state.Edit_Index)]->text(), before);
    // The 9th of April shares its day number with the saved day, and must not take on the March
    // text.
    QVERIFY(f.labels().Box_Caption_Lbl[size_t(aprilBox)]->text().startsWith("april"));
}

// The folder is switched after the editor has opened, so loading and opening succeed and the save
// alone fails.
void TestEditFrm::failedWriteKeepsText()
{
    DayBoxFixture f;
    loadQuietly(f);
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    // A program folder that is gone: the file cannot be written.
    f.app.programFolder = f.folder.path() + QStringLiteral("/gone");
    DayBoxFixture::type(editor, "kept");
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);

    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QCOMPARE(f.prompter.messages().front().text, "Error saving data file.");
    QCOMPARE(f.prompter.messages().front().title, "ERROR");
    QCOMPARE(f.prompter.messages().front().icon, MsgIcon::Critical);
    // Nothing on the box claims a save, and the typed text is still there.
    QCOMPARE(f.caption(otherDay)->text(), QString());
    QCOMPARE(f.editor(), editor);
    QCOMPARE(editor->Message_Txt->toPlainText(), "kept");
    QVERIFY(editor->hasPendingChanges());
    // The flag is set by a save that worked, as the tests above show, so a failed one must leave
    // it false.
    QVERIFY(!f.app.state.Alert_Shown);
}

// The file is changed from outside at two moments: between the reading of the month and the
// opening, or while the editor is open. The expected result is given as raw bytes because a
// damaged file cannot be built with records().
void TestEditFrm::changesAroundTheOpeningAreSeen_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("outsideBeforeOpening");
    QTest::addColumn<QStringList>("outsideAfterOpening");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("everyYear");
    QTest::addColumn<QByteArray>("after");

    const QStringList none;
    QTest::newRow("unchanged") << QStringList{"9/3/9999=Y", "9/3/2002=A"} << none << none << "A" << false
                               << records({"9/3/9999=Y", "9/3/2002=B"});
    // The editor must show the new yearly entry, not the "A" read with the month, and the save
    // must keep the added 1/1/2002 record.
    QTest::newRow("changed after the month was read")
        << QStringList{"9/3/2002=A"} << QStringList{"1/1/2002=X", "9/3/9999=outside"} << none << "outside" << true
        << records({"1/1/2002=X", "9/3/9999=B"});
    // The record for the 10th arrives after the editor took its text, and still has to survive the
    // save of the 9th.
    QTest::newRow("changed while the editor is open")
        << QStringList{"9/3/2002=A"} << none << QStringList{"9/3/2002=A", "10/3/2002=outside"} << "A" << false
        << records({"9/3/2002=B", "10/3/2002=outside"});
    // The last record lacks its closing quotation mark. The file must stay byte for byte as it is,
    // so the same bytes serve as what is written and what is expected; the list of outside entries
    // is not written in this row.
    QTest::newRow("damaged while the editor is open")
        << QStringList{"9/3/2002=A"} << none << QStringList{"9/3/2002=A", "10/3/2002=cut"} << "A" << false
        << QByteArray("\"9/3/2002=A\"\r\n\"10/3/2002=cut");
}

void TestEditFrm::changesAroundTheOpeningAreSeen()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, outsideBeforeOpening);
    QFETCH(QStringList, outsideAfterOpening);
    QFETCH(QString, shown);
    QFETCH(bool, everyYear);
    QFETCH(QByteArray, after);

    DayBoxFixture f;
    loadQuietly(f, before);
    if (!outsideBeforeOpening.isEmpty())
        QVERIFY(f.writeData(records(outsideBeforeOpening)));
    Edit_Frm *editor = f.openEditor(otherDay);
    QVERIFY(editor);
    QCOMPARE(editor->Message_Txt->toPlainText(), shown);
    QCOMPARE(editor->Every_Year_Chk->isChecked(), everyYear);
    // Unless the file changed since, the text came from the shown month's
    // read, and the store loads once the editor is on the screen.
    const bool fromMonth = outsideBeforeOpening.isEmpty();
    // No store read means the text came from the month already in memory; one read means the
    // change was noticed and the file was read again on opening.
    QCOMPARE(f.app.dataFile.storeReads(), fromMonth ? 0 : 1);
    // QTRY_COMPARE keeps the event loop running until the value matches or time runs out, which
    // lets the load start after the editor has been shown.
    QTRY_COMPARE(f.app.dataFile.isLoadingAside(), fromMonth);

    // Saved at once, the load possibly still running.
    const bool damaged = after.endsWith("cut");
    // These writes come after the load began, so the save cannot rely on what that load has read.
    if (damaged)
        QVERIFY(f.writeData(after));
    else if (!outsideAfterOpening.isEmpty())
        QVERIFY(f.writeData(records(outsideAfterOpening)));
    DayBoxFixture::type(editor, "B");
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);

    QCOMPARE(f.data(), after);
    QVERIFY(!f.app.dataFile.isLoadingAside());
    if (damaged) {
        // The order matters: the save first fails to read the damaged file and then reports that
        // it did not save, leaving the editor open with its text.
        QCOMPARE(f.prompter.messages().size(), size_t(2));
        QCOMPARE(f.prompter.messages().front().text, "Error loading in data file.");
        QCOMPARE(f.prompter.messages().back().text, "Error saving data file.");
        QCOMPARE(f.editor(), editor);
        QVERIFY(editor->hasPendingChanges());
    } else {
        QVERIFY(f.prompter.messages().empty());
        QVERIFY(MainWindow::windows(f.app).editFrm.isNull());
    }
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEditFrm)
#include "tst_edit_frm.moc"
