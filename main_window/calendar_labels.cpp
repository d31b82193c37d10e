// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/calendar_labels.h"

#include "support/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// A calendar label as the accessibility bus shows it: named by its caption,
// or by its fixed name while it has none (an empty event caption, a box of
// no day), so that every label can be found there.
class AccessibleCalendarLabel : public QAccessibleWidget {
public:
    explicit AccessibleCalendarLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            const auto *label = static_cast<const QLabel *>(widget());
            text = label->text().trimmed().isEmpty() ? label->objectName() : label->text();
        }
        return text;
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
    auto *label = qobject_cast<CalendarLabel *>(object);
    return label ? new AccessibleCalendarLabel(label) : nullptr;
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
    const bool ownPaint = plain && alignment() == Qt::AlignCenter && margin() == 0 && !wordWrap() &&
                          pixmap().isNull() && !buddy();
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
