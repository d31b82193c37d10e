// SPDX-License-Identifier: GPL-3.0-or-later
// The day boxes of the calendar window: their event texts, the editor, the
// box menu and the balloon hold test.
#include "main_window/main_frm.h"

#include "core/dates.h"
#include "core/month_grid.h"
#include "main_window/balloon.h"
#include "main_window/box_menu.h"
#include "main_window/edit_frm.h"
#include "support/app.h"
#include "support/time_out.h"

#include <QMenu>
#include <QPointer>

namespace Tavrin::MainWindow {

namespace {

// Carries the mouse on the day boxes to the editor, the box menu or a balloon. A box is two
// labels, its body and its caption, and both lead to the same action with the same index. The work
// on events is left to functions that take the App and the labels together from dayBoxes(). Press
// and release meet only in the App's Mouse_Released flag: the press clears it and waits, and a
// release handled during that wait sets it.
constexpr int balloonButton = 2; // the Tooltips value of balloon tooltips
constexpr float holdInterval = 0.3f;

} // namespace

void Main_Frm::connectBoxHandlers()
{
    CalendarLabels &l = m_labels;
    // Each lambda holds its own copy of i, so a handler still knows its box after the loop has
    // ended.
    for (int i = 0; i < boxCount; ++i) {
        connect(l.Box_Lbl[i], &CalendarLabel::doubleClicked, this, [this, i] { Box_Lbl_DblClick(i); });
        connect(l.Box_Caption_Lbl[i], &CalendarLabel::doubleClicked, this, [this, i] { Box_Caption_Lbl_DblClick(i); });
        connect(l.Box_Lbl[i], &CalendarLabel::mouseDown, this,
                [this, i](int button, int shift, int x, int y) { Box_Lbl_MouseDown(i, button, shift, x, y); });
        connect(l.Box_Caption_Lbl[i], &CalendarLabel::mouseDown, this,
                [this, i](int button, int shift, int x, int y) { Box_Caption_Lbl_MouseDown(i, button, shift, x, y); });
        connect(l.Box_Lbl[i], &CalendarLabel::mouseUp, this,
                [this, i](int button, int shift, int x, int y) { Box_Lbl_MouseUp(i, button, shift, x, y); });
        connect(l.Box_Caption_Lbl[i], &CalendarLabel::mouseUp, this,
                [this, i](int button, int shift, int x, int y) { Box_Caption_Lbl_MouseUp(i, button, shift, x, y); });
    }
}

DayBoxes Main_Frm::dayBoxes()
{
    return {m_app, m_labels};
}

void Main_Frm::editDay(QDate day)
{
    Core::AppState &state = m_app.state;
    if (state.Shown_Month != day.month() || state.Shown_Year != day.year()) {
        state.Shown_Month = qint16(day.month());
        state.Shown_Year = qint16(day.year());
        redrawMonth();
    }
    // An index is good only for the shown month, so the box is looked up after the month has been
    // changed.
    const int index = Core::boxOfDate(state.Shown_Month, state.Shown_Year, m_app.locale.firstDayOfWeek(), day);
    if (index >= 0)
        Edit_Box(dayBoxes(), this, index);
}

void Main_Frm::Box_Lbl_DblClick(int index)
{
    Edit_Box(dayBoxes(), this, index);
}

void Main_Frm::Box_Caption_Lbl_DblClick(int index)
{
    Edit_Box(dayBoxes(), this, index);
}

void Main_Frm::Box_Lbl_MouseDown(int index, int button, int, int, int)
{
    if (button == rightButton)
        Popup_Menu(index);
    else if (m_app.state.Tooltips == balloonButton)
        balloonHoldTest(index);
}

void Main_Frm::Box_Caption_Lbl_MouseDown(int index, int button, int shift, int x, int y)
{
    Box_Lbl_MouseDown(index, button, shift, x, y);
}

void Main_Frm::Box_Lbl_MouseUp(int, int, int, int, int)
{
    m_app.state.Mouse_Released = true;
}

void Main_Frm::Box_Caption_Lbl_MouseUp(int, int, int, int, int)
{
    m_app.state.Mouse_Released = true;
}

void Main_Frm::Popup_Menu(int index)
{
    popupBoxMenu(index, false);
}

void Main_Frm::popupBoxMenu(int index, bool atBox)
{
    std::unique_ptr<QMenu> menu = buildBoxMenu(this);
    if (atBox) {
        const QWidget *box = m_labels.Box_Lbl[index];
        menu->setProperty(menuPlaceProperty, box->mapToGlobal(box->rect().center()));
    }
    const int command = m_menuRunner(*menu);
    // The menu is destroyed before its command runs; the command is by then a plain number and
    // needs nothing from it.
    menu.reset();
    runBoxMenuCommand(dayBoxes(), this, index, command);
}

void Main_Frm::balloonHoldTest(int index)
{
    if (index < 0 || index >= boxCount || m_labels.Box_Caption_Lbl[index]->text().isEmpty())
        return;
    Core::AppState &state = m_app.state;
    // Cleared before the wait, or the release of an earlier click would end this hold at once.
    state.Mouse_Released = false;
    QPointer<Main_Frm> self(this);
    // The wait goes on handling events: a release of the button within it
    // sets Mouse_Released.
    Support::TimeOut(holdInterval);
    // The window may have been destroyed during the wait, so self is tested before anything else.
    // A release after 0.1 s has set the flag by now, and no balloon opens.
    if (!self || state.Mouse_Released)
        return;
    // The date is taken after the wait, as events handled in it may have changed the shown month.
    const QDate date = boxDate(m_app, index);
    if (!date.isValid())
        return;
    // Get_Message is given only the App, so the chosen day has to be in the state before the call.
    state.Balloon_Index = qint16(index);
    state.Selected_Key = Core::DateKey(date);
    const QString text = MainWindow::Get_Message(m_app);
    Balloon_Tooltip(m_app, m_labels.Box_Caption_Lbl[index], text);
}

} // namespace Tavrin::MainWindow
