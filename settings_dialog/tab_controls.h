// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/twips.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace Tavrin::SettingsDialog {

/// A control of a tab: a child of `parent` with its fixed name as object
/// name, placed in twips, and with its caption (or else its fixed name) as
/// accessible name, so that it can be found and driven through the
/// accessibility bus.
template <class Control, class... Args>
Control *makeControl(QWidget *parent, const QString &name, const QRect &twips,
                     const QString &caption = {}, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    Support::setTwipsGeometry(control, twips);
    QString accessible = caption;
    accessible.remove(QLatin1Char('&'));
    control->setAccessibleName(accessible.trimmed().isEmpty() ? name : accessible.trimmed());
    return control;
}

/// "Arial" at a point size; fontconfig gives its metric twin.
inline QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/// The name of an indexed control, "Tips_Opt(0)".
inline QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace Tavrin::SettingsDialog
