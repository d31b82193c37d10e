// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <array>

namespace Tavrin::SettingsDialog {

/// A set position of the calendar: its code, the name shown for it, and the
/// stops of the position sliders that stand for it (vertical 0 top, 1 centre,
/// 2 bottom; horizontal 0 left, 1 centre, 2 right).
struct SetPosition {
    qint16 code;
    const char *name;
    int vertical;
    int horizontal;
};

/// The nine set positions; code 7, the manual position, is none of them.
inline constexpr std::array<SetPosition, 9> setPositions{{
    {0, QT_TRANSLATE_NOOP("SetPositions", "Bottom Right"), 2, 2},
    {1, QT_TRANSLATE_NOOP("SetPositions", "Bottom Center"), 2, 1},
    {2, QT_TRANSLATE_NOOP("SetPositions", "Bottom Left"), 2, 0},
    {3, QT_TRANSLATE_NOOP("SetPositions", "Center Screen"), 1, 1},
    {4, QT_TRANSLATE_NOOP("SetPositions", "Top Right"), 0, 2},
    {5, QT_TRANSLATE_NOOP("SetPositions", "Top Center"), 0, 1},
    {6, QT_TRANSLATE_NOOP("SetPositions", "Top Left"), 0, 0},
    {8, QT_TRANSLATE_NOOP("SetPositions", "Center Right"), 1, 2},
    {9, QT_TRANSLATE_NOOP("SetPositions", "Center Left"), 1, 0},
}};

[[nodiscard]] constexpr const SetPosition *findSetPosition(int code)
{
    for (const SetPosition &position : setPositions)
        if (position.code == code)
            return &position;
    return nullptr;
}

[[nodiscard]] constexpr const SetPosition *findSliderStops(int vertical, int horizontal)
{
    for (const SetPosition &position : setPositions)
        if (position.vertical == vertical && position.horizontal == horizontal)
            return &position;
    return nullptr;
}

/// The name shown for a position code; empty for a code without one.
[[nodiscard]] inline QString positionName(int code)
{
    const SetPosition *position = findSetPosition(code);
    return position ? QCoreApplication::translate("SetPositions", position->name) : QString();
}

} // namespace Tavrin::SettingsDialog
