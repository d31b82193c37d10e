// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/calendar_labels.h"

#include "support/twips.h"

#include <QMouseEvent>

namespace Tavrin::MainWindow {

namespace {

int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= leftButton;
    if (buttons & Qt::RightButton)
        code |= rightButton;
    if (buttons & Qt::MiddleButton)
        code |= middleButton;
    return code;
}

QPoint twipsOf(const QWidget *label, const QMouseEvent *event)
{
    // From the pointer's screen position and where the window now stands:
    // while the window is being dragged, an X server still reports positions
    // against the place the window had when the pointer moved, and a drag
    // taking those would run away from the pointer.
    const QPoint p = label->mapFromGlobal(event->globalPosition()).toPoint();
    return {Support::pixelsToTwipsX(p.x()), Support::pixelsToTwipsY(p.y())};
}

} // namespace

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

CalendarLabel::CalendarLabel(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void CalendarLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint t = twipsOf(this, event);
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), t.x(), t.y());
}

void CalendarLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint t = twipsOf(this, event);
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), t.x(), t.y());
}

void CalendarLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint t = twipsOf(this, event);
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), t.x(), t.y());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void CalendarLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    else
        mousePressEvent(event);
}

} // namespace Tavrin::MainWindow
