// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/calendar_labels.h"

#include "support/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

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

// A calendar label as the accessibility bus shows it: a text named by what it
// shows, a day box named by its date and described by its event, or a
// button with a press action.
class AccessibleCalendarLabel : public QAccessibleWidget {
public:
    explicit AccessibleCalendarLabel(CalendarLabel *label) : QAccessibleWidget(label, roleOf(label->kind()))
    {
        if (label->kind() != CalendarLabel::Kind::Text)
            addControllingSignal(QStringLiteral("pressed()"));
    }

    static QAccessible::Role roleOf(CalendarLabel::Kind kind)
    {
        return kind == CalendarLabel::Kind::Text ? QAccessible::StaticText : QAccessible::Button;
    }

    QAccessible::Role role() const override { return roleOf(label()->kind()); }

    QString text(QAccessible::Text t) const override
    {
        const CalendarLabel *l = label();
        switch (t) {
        case QAccessible::Name:
            if (l->kind() == CalendarLabel::Kind::Text || l->accessibleName().isEmpty())
                return l->text();
            return l->accessibleName();
        case QAccessible::Description:
            if (l->kind() == CalendarLabel::Kind::Day) {
                const CalendarLabel *caption = l->part();
                const QString event = caption ? caption->wholeText() : QString();
                return event.isEmpty() ? CalendarLabel::tr("No event") : event;
            }
            return l->accessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Read with its owner, not on its own.
        if (label()->partOf())
            s.invisible = true;
        if (label()->isFocusStop())
            s.focusable = true;
        if (label()->kind() == CalendarLabel::Kind::Day) {
            s.selectable = true;
            s.selected = label()->isToday();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        switch (label()->kind()) {
        case CalendarLabel::Kind::Day: return {pressAction(), showMenuAction()};
        case CalendarLabel::Kind::Button: return {pressAction()};
        default: return {};
        }
    }

    void doAction(const QString &action) override
    {
        auto *l = const_cast<CalendarLabel *>(label());
        if (action == pressAction() && l->kind() != CalendarLabel::Kind::Text)
            emit l->pressed();
        else if (action == showMenuAction() && l->kind() == CalendarLabel::Kind::Day)
            emit l->menuRequested();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    const CalendarLabel *label() const { return static_cast<const CalendarLabel *>(widget()); }
};

// The calendar window: its labels, save the captions read with their boxes.
class AccessibleCalendarWindow : public QAccessibleWidget {
public:
    explicit AccessibleCalendarWindow(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) { }

    int childCount() const override { return int(elements().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = elements();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(elements().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> elements() const
    {
        QList<QWidget *> list;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow())
                continue;
            if (auto *label = qobject_cast<CalendarLabel *>(w); label && label->partOf())
                continue;
            list.append(w);
        }
        return list;
    }
};

// Whether a style draws an item's text as QStyle::drawItemText does.
bool drawsTextPlainly(const QStyle *style)
{
    const char *name = style->metaObject()->className();
    return qstrcmp(name, "QFusionStyle") == 0 || qstrcmp(name, "QWindowsStyle") == 0;
}

QAccessibleInterface *calendarLabelAccessible(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<CalendarLabel *>(object))
        return new AccessibleCalendarLabel(label);
    if (object && object->inherits("Tavrin::MainWindow::Main_Frm"))
        return new AccessibleCalendarWindow(static_cast<QWidget *>(object));
    return nullptr;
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
    static const bool factoryInstalled = (QAccessible::installFactory(calendarLabelAccessible), true);
    Q_UNUSED(factoryInstalled);
    setMouseTracking(true);
}

void CalendarLabel::setPartOf(CalendarLabel *owner)
{
    if (m_owner)
        m_owner->m_part = nullptr;
    m_owner = owner;
    if (owner)
        owner->m_part = this;
}

QString CalendarLabel::wholeText() const
{
    // A text set without fitting is shown whole.
    return text().isEmpty() ? QString() : m_wholeText.isEmpty() ? text() : m_wholeText;
}

void CalendarLabel::setToday(bool today)
{
    if (m_today == today)
        return;
    m_today = today;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void CalendarLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!focusRingShown())
        return;
    // The focus ring, in the text's own colour: it stands out as the text does.
    QPainter painter(this);
    QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void CalendarLabel::focusInEvent(QFocusEvent *event)
{
    // QLabel's own would give the label its text document (see setFocusStop).
    QFrame::focusInEvent(event);
    // A click shows where it went by itself; the keyboard's focus needs a ring.
    m_ringShown = event->reason() != Qt::MouseFocusReason;
    update();
}

void CalendarLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void CalendarLabel::mousePressEvent(QMouseEvent *event)
{
    // The click focus Qt gives a widget with that policy.
    CalendarLabel *day = m_owner ? m_owner : this;
    if (day->kind() == Kind::Day && day->isFocusStop())
        day->setFocus(Qt::MouseFocusReason);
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

TitleLabel::TitleLabel(QWidget *parent) : CalendarLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TitleLabel::paintEvent(QPaintEvent *event)
{
    // A label of one line of plain text, centred, is painted here as QLabel
    // paints it, with one painter: the background beneath it, the frame where
    // the change reaches it (a new text repaints the inside only), the text.
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    const bool ownPaint = plain && alignment() == Qt::AlignCenter && margin() == 0 && !wordWrap() && pixmap().isNull()
        && !buddy() && !focusRingShown();
    QPainter painter(this);
    // What the parent paints beneath a label without a background of its
    // own: its background brush, aligned to the parent.
    if (const QWidget *parent = parentWidget()) {
        painter.save();
        painter.setBrushOrigin(-pos());
        painter.fillRect(event->rect(), parent->palette().brush(parent->backgroundRole()));
        painter.restore();
    }
    if (!ownPaint) {
        painter.end();
        CalendarLabel::paintEvent(event);
        return;
    }
    const QRect inside = contentsRect();
    if (!inside.contains(event->rect()))
        drawFrame(&painter);
    const QString &caption = text();
    // One paragraph in the window's direction (the locale's), or in the
    // text's own where that is right to left.
    const bool rightToLeft = isRightToLeft() || caption.isRightToLeft();
    const int flags = Qt::AlignCenter | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    QStyleOption option;
    option.initFrom(this);
    // Qt's own styles draw enabled text with the role's brush as the pen and
    // drawText: the same from glyphs laid out before.
    if (!rightToLeft && isEnabled() && foregroundRole() != QPalette::NoRole && drawsTextPlainly(style())) {
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        if (m_line.draw(painter, inside, caption))
            return;
    }
    style()->drawItemText(&painter, inside, flags, option.palette, isEnabled(), caption, foregroundRole());
}

} // namespace Tavrin::MainWindow
