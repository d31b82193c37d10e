// SPDX-License-Identifier: GPL-3.0-or-later
// A walk of a window's accessibility tree that lists what a screen reader
// would read wrong: an element a user reaches or reads without a name, a
// fixed object name ("Box_Lbl", "Style1_Opt") heard as a name or
// description, a line break in a name that the text itself does not hold,
// and a label read as anything but its text.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace Tavrin::Testing {

inline QStringList accessibleFaults(QAccessibleInterface *root)
{
    static const QRegularExpression fixedSuffix(
        QStringLiteral("_(Lbl|Opt|Pic|Chk|Cbo|Btn|Fra|Sli|Txt|Lst)(_?\\d+|\\(\\d+\\))?\\b"));
    QStringList faults;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        const QString name = node->text(QAccessible::Name);
        const QString description = node->text(QAccessible::Description);
        auto *widget = qobject_cast<QWidget *>(node->object());
        const QString where = widget ? widget->objectName() : QStringLiteral("(%1)").arg(int(node->role()));
        const auto *label = qobject_cast<const QLabel *>(widget);
        const QString shown = label ? label->text() : QString();
        const bool readable = label ? !shown.trimmed().isEmpty() : true;
        const bool focusable = node->state().focusable;
        const QAccessible::Role role = node->role();
        const bool control = role == QAccessible::Button || role == QAccessible::CheckBox
            || role == QAccessible::RadioButton || role == QAccessible::ComboBox || role == QAccessible::Slider
            || role == QAccessible::EditableText || role == QAccessible::PageTab || role == QAccessible::Cell
            || role == QAccessible::List;
        if ((focusable || control || (label && readable)) && name.trimmed().isEmpty())
            faults << QStringLiteral("%1 has no name").arg(where);
        for (const QString &text : {name, description}) {
            if (fixedSuffix.match(text).hasMatch())
                faults << QStringLiteral("%1 is read as a fixed name: '%2'").arg(where, text);
        }
        if (name.contains(QLatin1Char('\n')) && !(label && shown.contains(QLatin1Char('\n'))))
            faults << QStringLiteral("%1 has a line break in its name: '%2'").arg(where, name);
        if (role == QAccessible::StaticText && label && readable && name != shown)
            faults << QStringLiteral("%1 is read as '%2' but shows '%3'").arg(where, name, shown);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(root);
    return faults;
}

inline QStringList accessibleFaults(QObject *window)
{
    return accessibleFaults(QAccessible::queryAccessibleInterface(window));
}

} // namespace Tavrin::Testing
