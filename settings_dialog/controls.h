// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/twips.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace Tavrin::SettingsDialog {

/// A control of the dialog: a child of `parent` with its fixed name as object
/// name and its caption (else the fixed name) as accessible name, placed in
/// twips relative to `parent`.
template <class Control, class... Args>
Control *place(QWidget *parent, const QString &name, const QRect &twips, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    Support::setTwipsGeometry(control, twips);
    return control;
}

/// Gives the widget its accessible name: the caption without its "&"
/// markers, or the fixed name when it has no caption.
inline void nameForAccessibility(QWidget *widget, QString caption = {})
{
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    widget->setAccessibleName(caption.isEmpty() ? widget->objectName() : caption);
}

/// "Arial" at a point size; fontconfig gives its metric twin.
inline QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace Tavrin::SettingsDialog
