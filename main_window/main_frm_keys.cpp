// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar from the keyboard and through a screen reader: a focus that
// moves over the days, Tab between the top bar and the grid, and the names
// the labels are read by.
#include "main_window/main_frm.h"

#include "core/month_grid.h"
#include "main_window/box_menu.h"
#include "main_window/edit_frm.h"
#include "support/app.h"

#include <QKeyEvent>
#include <QMenu>

namespace Tavrin::MainWindow {

// Gives the calendar a focus that moves by dates. A key goes from keyPressEvent to dayKey, which
// works out the target day, and on to focusDay, which changes the month if it must and focuses the
// day's box. Dates are passed along, not box indices, because an index means another day once the
// month changes. Tab takes its own path through focusNextPrevChild, where the whole grid is one
// stop entered at startDay(). Both paths rely on the focus set up here and on m_keyboardDay, the
// day focusDay last reached.
void Main_Frm::setUpKeyboard()
{
    CalendarLabels &l = m_labels;
    l.Prev_Month_Lbl->setKind(CalendarLabel::Kind::Button);
    l.Prev_Month_Lbl->setAccessibleName(tr("Previous month"));
    l.Next_Month_Lbl->setKind(CalendarLabel::Kind::Button);
    l.Next_Month_Lbl->setAccessibleName(tr("Next month"));
    // Tab reaches the top bar (focusNextPrevChild); a click there starts a
    // drag, not a focus.
    for (CalendarLabel *bar :
         std::initializer_list<CalendarLabel *>{l.Prev_Month_Lbl, l.Which_Month_Lbl, l.Next_Month_Lbl})
        bar->setFocusStop(true);
    connect(l.Prev_Month_Lbl, &CalendarLabel::pressed, this, [this] { stepMonth(-1); });
    connect(l.Next_Month_Lbl, &CalendarLabel::pressed, this, [this] { stepMonth(1); });
    for (int i = 0; i < boxCount; ++i) {
        CalendarLabel *box = l.Box_Lbl[i];
        CalendarLabel *caption = l.Box_Caption_Lbl[i];
        box->setKind(CalendarLabel::Kind::Day);
        box->setFocusStop(true);
        // A click on the caption focuses its box.
        caption->setPartOf(box);
        // The focus must land on the box itself, since focusedBox() compares with the boxes and
        // not with their captions.
        caption->setFocusProxy(box);
        connect(box, &CalendarLabel::pressed, this, [this, i] { Edit_Box(dayBoxes(), this, i); });
        connect(box, &CalendarLabel::menuRequested, this, [this, i] { popupBoxMenu(i, true); });
    }
}

std::array<QWidget *, 3> Main_Frm::topBar() const
{
    return {m_labels.Prev_Month_Lbl, m_labels.Which_Month_Lbl, m_labels.Next_Month_Lbl};
}

QString Main_Frm::dayBoxName(QDate date) const
{
    return m_app.locale.qlocale().toString(date, tr("dddd d MMMM yyyy", "the name a day box is read by"));
}

int Main_Frm::focusedBox() const
{
    // This is the window's own focus child, which it remembers even while another window is
    // active.
    const QWidget *focus = focusWidget();
    for (int i = 0; i < boxCount; ++i) {
        if (m_labels.Box_Lbl[i] == focus)
            return i;
    }
    return -1;
}

QDate Main_Frm::startDay() const
{
    const Core::AppState &state = m_app.state;
    const auto shown = [&](QDate day) { return day.month() == state.Shown_Month && day.year() == state.Shown_Year; };
    // The remembered day is kept when the month changes, so it counts only while its own month is
    // shown.
    if (m_keyboardDay.isValid() && shown(m_keyboardDay))
        return m_keyboardDay;
    const QDate today = m_app.clock.today();
    if (shown(today))
        return today;
    return QDate(state.Shown_Year, state.Shown_Month, 1);
}

void Main_Frm::focusDay(QDate day)
{
    Core::AppState &state = m_app.state;
    // From December 2001 to a day in January 2002 this gives 1 * 12 + (1 - 12) = 1, one month
    // forward.
    const int months = (day.year() - state.Shown_Year) * 12 + (day.month() - state.Shown_Month);
    if (months != 0)
        stepMonth(months);
    // state is a reference, so the lookup uses the month as it stands after the step. A day
    // without a box leaves focus and remembered day alone.
    const int index = Core::boxOfDate(state.Shown_Month, state.Shown_Year, m_app.locale.firstDayOfWeek(), day);
    if (index < 0)
        return;
    m_keyboardDay = day;
    m_labels.Box_Lbl[index]->setFocus(Qt::TabFocusReason);
}

bool Main_Frm::dayKey(QKeyEvent *event)
{
    if (m_app.state.Is_Compact)
        return false;
    const int box = focusedBox();
    // A focused box can still lack a valid date; the steps below then start from startDay().
    const QDate day = box >= 0 ? boxDate(m_app, box) : QDate();
    const int key = event->key();
    const bool shifted = event->modifiers() & Qt::ShiftModifier;
    // Left and Right go the way the grid is laid out.
    const int forward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    // With no day focused, an arrow key only enters the grid at startDay() and does not step
    // further.
    const auto step = [&](int days) { focusDay(day.isValid() ? day.addDays(days) : startDay()); };
    const auto month = [&](int months) {
        const QDate from = day.isValid() ? day : startDay();
        // addMonths keeps to the length of the month: Page Down on 31 January 2002 gives 28
        // February, and Page Up from there gives 28 January.
        focusDay(from.addMonths(months));
    };
    switch (key) {
    case Qt::Key_Left: step(-forward); return true;
    case Qt::Key_Right: step(forward); return true;
    case Qt::Key_Up: step(-Core::daysPerWeek); return true;
    case Qt::Key_Down: step(Core::daysPerWeek); return true;
    case Qt::Key_PageUp: month(-1); return true;
    case Qt::Key_PageDown: month(1); return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const QDate first(m_app.state.Shown_Year, m_app.state.Shown_Month, 1);
        // The last day is the day before the next month's first: for February 2002, 1 March less
        // one day is 28 February.
        focusDay(key == Qt::Key_Home ? first : first.addMonths(1).addDays(-1));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (box >= 0) {
            Edit_Box(dayBoxes(), this, box);
            return true;
        }
        if (focusWidget() == m_labels.Prev_Month_Lbl || focusWidget() == m_labels.Next_Month_Lbl) {
            stepMonth(focusWidget() == m_labels.Prev_Month_Lbl ? -1 : 1);
            return true;
        }
        return false;
    case Qt::Key_F10:
        // F10 without Shift is left to the default handling; with Shift it does the same as the
        // Menu key.
        if (!shifted)
            return false;
        [[fallthrough]];
    case Qt::Key_Menu:
        if (box < 0)
            return false;
        popupBoxMenu(box, true);
        return true;
    default: return false;
    }
}

void Main_Frm::keyPressEvent(QKeyEvent *event)
{
    if (dayKey(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool Main_Frm::focusNextPrevChild(bool next)
{
    // The stops: the arrows, the title, and the grid as one, entered at the
    // day last focused, else at today or the month's first day.
    QList<QWidget *> stops;
    for (QWidget *bar : topBar()) {
        if (bar->isVisible())
            stops.append(bar);
    }
    const int box = focusedBox();
    // The null entry stands for the grid and comes last; a compact window has no grid to enter.
    if (!m_app.state.Is_Compact)
        stops.append(nullptr);
    if (stops.isEmpty())
        return false;
    // A focused day box is not in the list itself, so it is looked up as the grid's entry.
    const qsizetype at = box >= 0 ? stops.indexOf(nullptr) : stops.indexOf(focusWidget());
    const qsizetype count = stops.size();
    // Going back adds count - 1 so that the sum never falls below zero: with four stops, back from
    // stop 0 is (0 + 3) % 4 = 3, the grid. When the focus is on no stop, Tab starts at the first
    // and Shift+Tab at the last.
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (QWidget *stop = stops.at(to)) {
        stop->setFocus(reason);
    } else {
        const int index = Core::boxOfDate(m_app.state.Shown_Month, m_app.state.Shown_Year,
                                          m_app.locale.firstDayOfWeek(), startDay());
        if (index >= 0)
            m_labels.Box_Lbl[index]->setFocus(reason);
    }
    return true;
}

} // namespace Tavrin::MainWindow
