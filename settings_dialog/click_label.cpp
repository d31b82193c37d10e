// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Tavrin::SettingsDialog {

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so that the press does not reach the frame behind.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus ring, drawn inside the frame in black over white, so that
    // it shows over a swatch of any colour.
    QPainter painter(this);
    const QRect ring = contentsRect().adjusted(1, 1, -2, -2);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(ring);
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace Tavrin::SettingsDialog
