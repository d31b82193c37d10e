// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar through a screen reader and the keyboard alone: what the
// accessibility tree reads, the keys that move over the days, and the Tab
// stops.
#include "main_window/box_menu.h"
#include "main_window/day_events.h"
#include "main_window/edit_frm.h"
#include "main_window/popup_menus.h"
#include "support_lib/accessible_walk.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

using namespace Tavrin;
using namespace Tavrin::MainWindow;
using Tavrin::Testing::WindowFixture;

namespace {

// Today, 5 March 2002, lies in box 8; day d of March in box d + 3.
constexpr int todayBox = 8;

// Qt keeps the interface in its own cache, so callers must not delete the result.
QAccessibleInterface *face(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Finds the focused box by trying each in turn and turns its index into a date; focus in box 9 of
// March 2002 gives 6 March. The date is invalid when no box has the focus, for instance while the
// title or an arrow has it.
QDate focusedDay(WindowFixture &f)
{
    for (int i = 0; i < boxCount; ++i) {
        if (f.labels().Box_Lbl[i]->hasFocus())
            return boxDate(f.app, i);
    }
    return {};
}

// The window loaded and active, so that its focus is the keyboard's.
bool loadActive(WindowFixture &f)
{
    // Loading comes first, then activation. QWidget::hasFocus() is true only in the active window,
    // so without the wait focusedDay would find nothing even after the right keys.
    if (!f.load())
        return false;
    f.frm->activateWindow();
    return QTest::qWaitForWindowActive(f.frm.get());
}

// Gives the braces a type: the data table's << is a template and can't deduce one from a bare
// braced list.
QList<Qt::Key> keyList(std::initializer_list<Qt::Key> keys)
{
    return QList<Qt::Key>(keys);
}

} // namespace

// Lets a list of keys be a column of a data table and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<Qt::Key>)

class TestCalendarAccess : public QObject {
    Q_OBJECT
private slots:
    void treeReadsWhatIsShown();
    void dayBoxIsOneElement();
    void arrowsAreButtons_data();
    void arrowsAreButtons();
    void dayKeys_data();
    void dayKeys();
    void returnOpensTheEditor_data();
    void returnOpensTheEditor();
    void menuKeys_data();
    void menuKeys();
    void tabStops();
    void focusRingFromTheKeyboardOnly();
    void clickFocusesTheDay_data();
    void clickFocusesTheDay();
};

void TestCalendarAccess::treeReadsWhatIsShown()
{
    WindowFixture f;
    QVERIFY(f.load());
    // A text that fitting breaks into lines, and one with a break of its own.
    CalendarLabels labels = f.labels();
    // Pairs the application's state with the labels, the form in which Enter_Date takes the boxes
    // it writes to.
    const DayBoxes boxes{f.app, labels};
    Enter_Date(boxes, todayBox, QStringLiteral("Added from the shell with a text too long for its box"));
    Enter_Date(boxes, todayBox + 1, QStringLiteral("Two\nlines"));
    // accessibleFaults returns one list for the whole window, so comparing with an empty list
    // prints every mismatch on failure.
    QCOMPARE(Testing::accessibleFaults(f.frm.get()), QStringList());

    // The editor and the box menu read as shown too.
    emit f.labels().Box_Lbl[todayBox]->doubleClicked();
    // The double click is emitted as a signal, which opens the editor without a mouse event; the
    // pointer registered in windows() shows that it did.
    MainWindow::Edit_Frm *editor = MainWindow::windows(f.app).editFrm.data();
    QVERIFY(editor);
    QCOMPARE(Testing::accessibleFaults(editor), QStringList());
    QCOMPARE(face(editor->Message_Txt)->text(QAccessible::Name), QStringLiteral("Event text"));
    // Held by the unique_ptr although the window is its parent; it goes before the fixture does,
    // so it is deleted once.
    std::unique_ptr<QMenu> menu = buildBoxMenu(f.frm.get());
    QCOMPARE(Testing::accessibleFaults(menu.get()), QStringList());
}

// Checks that a box and its caption read as a single button: the date is the name, the event the
// description, and today carries the selected state.
void TestCalendarAccess::dayBoxIsOneElement()
{
    WindowFixture f;
    QVERIFY(f.load());
    CalendarLabels l = f.labels();
    const DayBoxes boxes{f.app, l};
    const QString text = QStringLiteral("Added from the shell with a text too long for its box");
    Enter_Date(boxes, todayBox, text);
    // Makes sure the caption really was broken into lines. Otherwise the comparison of the
    // description with the unbroken text would prove nothing.
    QVERIFY(l.Box_Caption_Lbl[todayBox]->text().contains(QLatin1Char('\n')));

    QAccessibleInterface *today = face(l.Box_Lbl[todayBox]);
    QCOMPARE(today->role(), QAccessible::Button);
    QCOMPARE(today->text(QAccessible::Name), QStringLiteral("Tuesday 5 March 2002"));
    QCOMPARE(today->text(QAccessible::Description), text);
    QVERIFY(today->state().selected);
    QAccessibleInterface *next = face(l.Box_Lbl[todayBox + 1]);
    QCOMPARE(next->text(QAccessible::Name), QStringLiteral("Wednesday 6 March 2002"));
    // A day without an entry still gets a description, so that a screen reader says so instead of
    // falling silent.
    QCOMPARE(next->text(QAccessible::Description), QStringLiteral("No event"));
    QVERIFY(!next->state().selected);

    // The captions are read with their boxes, not beside them.
    QAccessibleInterface *window = face(f.frm.get());
    // Goes through the window's accessible children: one that is a CalendarLabel must not be part
    // of another label. Children of other classes pass.
    for (int i = 0; i < window->childCount(); ++i)
        QVERIFY(!qobject_cast<CalendarLabel *>(window->child(i)->object())
                || !static_cast<CalendarLabel *>(window->child(i)->object())->partOf());
    // The same rule from the other side: the caption's interface can still be queried, but the
    // window does not list it, while it lists the box.
    QCOMPARE(window->indexOfChild(face(l.Box_Caption_Lbl[todayBox])), -1);
    QVERIFY(window->indexOfChild(today) >= 0);

    // A screen reader's press opens the editor on the day.
    today->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(MainWindow::windows(f.app).editFrm);
    // Box 8 less 3 is day 5, so the press selected the day of the box that was pressed.
    QCOMPARE(f.app.state.Selected_Key, QStringLiteral("5/3/2002"));
}

// Both rows start from March 2002, so the arrows lead to month 2 or 4.
void TestCalendarAccess::arrowsAreButtons_data()
{
    QTest::addColumn<bool>("previous");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");

    QTest::newRow("previous") << true << "Previous month" << 2;
    QTest::newRow("next") << false << "Next month" << 4;
}

void TestCalendarAccess::arrowsAreButtons()
{
    QFETCH(bool, previous);
    QFETCH(QString, name);
    QFETCH(int, month);

    WindowFixture f;
    QVERIFY(f.load());
    QAccessibleInterface *arrow = face(previous ? f.labels().Prev_Month_Lbl : f.labels().Next_Month_Lbl);
    QCOMPARE(arrow->role(), QAccessible::Button);
    QCOMPARE(arrow->text(QAccessible::Name), name);
    // The press action has to be offered by name before it is worth calling; assistive tools look
    // it up in this list.
    QVERIFY(arrow->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    arrow->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(int(f.app.state.Shown_Month), month);
    // The title and the headers keep their texts.
    QCOMPARE(face(f.labels().Which_Month_Lbl)->text(QAccessible::Name), f.labels().Which_Month_Lbl->text());
    QCOMPARE(face(f.labels().Day_Lbl[0])->text(QAccessible::Name), f.labels().Day_Lbl[0]->text());
}

// The first arrow key only enters the grid at today, 5 March, whichever arrow it is, and the keys
// after it move. So Right then Down gives 5 + 7 = 12 March. Home and End need no entering and go
// straight to the first or last day.
void TestCalendarAccess::dayKeys_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QDate>("day");

    QTest::newRow("an arrow enters at today") << false << keyList({Qt::Key_Down}) << QDate(2002, 3, 5);
    QTest::newRow("right") << false << keyList({Qt::Key_Down, Qt::Key_Right}) << QDate(2002, 3, 6);
    QTest::newRow("left") << false << keyList({Qt::Key_Down, Qt::Key_Left}) << QDate(2002, 3, 4);
    // Seven days back from 5 March is 26 February, as February 2002 has 28 days. The test also
    // expects the month shown to change with it.
    QTest::newRow("up a week") << false << keyList({Qt::Key_Down, Qt::Key_Up}) << QDate(2002, 2, 26);
    QTest::newRow("down a week") << false << keyList({Qt::Key_Right, Qt::Key_Down}) << QDate(2002, 3, 12);
    QTest::newRow("home") << false << keyList({Qt::Key_Home}) << QDate(2002, 3, 1);
    QTest::newRow("end") << false << keyList({Qt::Key_End}) << QDate(2002, 3, 31);
    // Leaving the month at either end goes on into the neighbouring one, one day at a time.
    QTest::newRow("left past the first day") << false << keyList({Qt::Key_Home, Qt::Key_Left}) << QDate(2002, 2, 28);
    QTest::newRow("right past the last day") << false << keyList({Qt::Key_End, Qt::Key_Right}) << QDate(2002, 4, 1);
    QTest::newRow("page down") << false << keyList({Qt::Key_Down, Qt::Key_PageDown}) << QDate(2002, 4, 5);
    // February has no 31st, so the day is cut to the last one of the month, the 28th. 5 March in
    // the row above keeps its day number.
    QTest::newRow("page up from the 31st") << false << keyList({Qt::Key_End, Qt::Key_PageUp}) << QDate(2002, 2, 28);
    // In a right-to-left layout the next day lies to the left, so the two horizontal keys swap.
    QTest::newRow("right to left: right goes back")
        << true << keyList({Qt::Key_Down, Qt::Key_Right}) << QDate(2002, 3, 4);
    QTest::newRow("right to left: left goes on") << true << keyList({Qt::Key_Down, Qt::Key_Left}) << QDate(2002, 3, 6);
}

void TestCalendarAccess::dayKeys()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QDate, day);

    WindowFixture f;
    QVERIFY(loadActive(f));
    // Set before the first key, since the direction decides what Left and Right mean.
    if (rightToLeft)
        f.frm->setLayoutDirection(Qt::RightToLeft);
    for (Qt::Key key : keys) {
        // Looked up anew for every key, because the key before may have moved the focus to another
        // box. Before any focus exists the window itself takes the key.
        QWidget *target = f.frm->focusWidget() ? f.frm->focusWidget() : f.frm.get();
        QTest::keyClick(target, key);
    }
    // Focus, month and year are checked together: a key that leaves March must turn the page and
    // focus the day on the new one.
    QCOMPARE(focusedDay(f), day);
    QCOMPARE(int(f.app.state.Shown_Month), day.month());
    QCOMPARE(int(f.app.state.Shown_Year), day.year());
    // The days' names follow the month shown.
    QCOMPARE(face(f.frm->focusWidget())->text(QAccessible::Name),
             QLocale(QStringLiteral("en_GB")).toString(day, QStringLiteral("dddd d MMMM yyyy")));
}

void TestCalendarAccess::returnOpensTheEditor_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("return") << Qt::Key_Return;
    QTest::newRow("enter") << Qt::Key_Enter;
    QTest::newRow("space") << Qt::Key_Space;
}

// Down enters at 5 March and Right moves to the 6th, so the key checked afterwards tells the
// focused day from today.
void TestCalendarAccess::returnOpensTheEditor()
{
    QFETCH(Qt::Key, key);
    WindowFixture f;
    QVERIFY(loadActive(f));
    QTest::keyClick(f.frm.get(), Qt::Key_Down);
    QTest::keyClick(f.frm->focusWidget(), Qt::Key_Right);
    QTest::keyClick(f.frm->focusWidget(), key);
    QVERIFY(MainWindow::windows(f.app).editFrm);
    QCOMPARE(f.app.state.Selected_Key, QStringLiteral("6/3/2002"));
}

// The two usual ways to ask for a context menu from the keyboard; both must reach the same code.
void TestCalendarAccess::menuKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("menu key") << Qt::Key_Menu << Qt::KeyboardModifiers();
    QTest::newRow("shift F10") << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestCalendarAccess::menuKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    WindowFixture f;
    QVERIFY(loadActive(f));
    QTest::keyClick(f.frm.get(), Qt::Key_Down);
    QWidget *box = f.frm->focusWidget();
    QPoint at;
    int runs = 0;
    // Counts the runs, notes where the menu would appear and answers Edit, so that the effect of
    // the choice can be checked too.
    f.frm->setMenuRunner([&](QMenu &menu) {
        ++runs;
        // The place travels as a property of the menu, so it can be read without showing the menu.
        at = menu.property(menuPlaceProperty).toPoint();
        return editItemId;
    });
    QTest::keyClick(box, key, modifiers);
    // One key press must open one menu, even though a platform may also turn that key into a
    // context menu event.
    QCOMPARE(runs, 1);
    // At the box, not wherever the mouse happens to be.
    QCOMPARE(at, box->mapToGlobal(box->rect().center()));
    QVERIFY(MainWindow::windows(f.app).editFrm);
    QCOMPARE(f.app.state.Selected_Key, QStringLiteral("5/3/2002"));
}

void TestCalendarAccess::tabStops()
{
    WindowFixture f;
    QVERIFY(loadActive(f));
    const CalendarLabels &l = f.labels();
    // The whole grid is a single Tab stop, entered at today as long as no other day has been
    // focused.
    const QList<QWidget *> order{l.Prev_Month_Lbl, l.Which_Month_Lbl, l.Next_Month_Lbl, l.Box_Lbl[todayBox]};
    l.Prev_Month_Lbl->setFocus(Qt::TabFocusReason);
    // Runs one step past the end: i = 1, 2, 3 give the title, the next arrow and today, and i = 4
    // gives index 0, the previous arrow again. So the stops form a closed ring.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(f.frm->focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.frm->focusWidget(), order.at(i % order.size()));
    }
    // Focus is on the previous arrow now, so one step back wraps round to the grid.
    QTest::keyClick(f.frm->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(f.frm->focusWidget(), order.last());
    // The grid is entered again at the day last focused.
    QTest::keyClick(f.frm->focusWidget(), Qt::Key_Right);
    QTest::keyClick(f.frm->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(f.frm->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(f.frm->focusWidget(), l.Box_Lbl[todayBox + 1]);
    // The F-keys keep their meaning with a day focused.
    QTest::keyClick(f.frm->focusWidget(), Qt::Key_F4);
    QCOMPARE(int(f.app.state.Shown_Month), 4);
}

// The ring belongs to focus gained by key; a click gives focus without it. Both the flag and the
// drawn pixels are checked.
void TestCalendarAccess::focusRingFromTheKeyboardOnly()
{
    WindowFixture f;
    QVERIFY(loadActive(f));
    CalendarLabel *box = f.labels().Box_Lbl[todayBox + 2];
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    QVERIFY(!box->focusRingShown());
    // Taken before the key press, while this box has no focus, so that the later picture can
    // differ only through the focus.
    const QImage unfocused = f.labels().Box_Lbl[todayBox + 1]->grab().toImage();
    QTest::keyClick(box, Qt::Key_Left);
    QVERIFY(f.labels().Box_Lbl[todayBox + 1]->focusRingShown());
    QVERIFY(f.labels().Box_Lbl[todayBox + 1]->grab().toImage() != unfocused);
    // The title, which paints itself, shows the ring too.
    TitleLabel *title = f.labels().Which_Month_Lbl;
    const QImage plainTitle = title->grab().toImage();
    // The reason passed matters: it marks the focus as coming from the keyboard, which calls for
    // the ring.
    title->setFocus(Qt::TabFocusReason);
    QVERIFY(title->grab().toImage() != plainTitle);
}

void TestCalendarAccess::clickFocusesTheDay_data()
{
    QTest::addColumn<bool>("onCaption");
    QTest::newRow("on the box") << false;
    QTest::newRow("on its caption") << true;
}

void TestCalendarAccess::clickFocusesTheDay()
{
    QFETCH(bool, onCaption);
    WindowFixture f;
    QVERIFY(loadActive(f));
    CalendarLabel *box = f.labels().Box_Lbl[todayBox + 1];
    CalendarLabel *caption = f.labels().Box_Caption_Lbl[todayBox + 1];
    // The caption of a day without an event is visible as well, so a click there lands on the
    // caption and has to be handed on to the box.
    QVERIFY(caption->isVisible());
    QTest::mouseClick(onCaption ? caption : box, Qt::LeftButton);
    QVERIFY(box->hasFocus());
    // The key moves on from the clicked day, which shows that the click also set the day the keys
    // start from.
    QTest::keyClick(box, Qt::Key_Right);
    QVERIFY(f.labels().Box_Lbl[todayBox + 2]->hasFocus());
    // Leaves one label focused and others that were focused before, so the search below meets both
    // cases.
    f.labels().Which_Month_Lbl->setFocus(Qt::TabFocusReason);
    // No label, focused or not, holds the text document QLabel lays out and
    // draws every text of a focusable label with.
    for (const CalendarLabel *label : f.frm->findChildren<CalendarLabel *>()) {
        // Compared by class name, because QWidgetTextControl is private to Qt and can't be used in
        // a cast here.
        for (const QObject *child : label->children())
            QVERIFY2(qstrcmp(child->metaObject()->className(), "QWidgetTextControl") != 0,
                     qPrintable(label->objectName()));
    }
}

// Supplies a main with a QApplication. The .moc include is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestCalendarAccess)
#include "tst_calendar_access.moc"
