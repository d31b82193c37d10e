// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calendar_locale.h"

#include <QDate>
#include <QtGlobal>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace Tavrin::MainWindow {

/// Command id of the year menu's only item in compact mode.
inline constexpr int expandItemId = 999;
/// Command ids of the year menu's items, top to bottom.
inline constexpr int twoYearsBackItemId = 1;
inline constexpr int oneYearBackItemId = 2;
/// "Current Month\Year".
inline constexpr int currentMonthItemId = 3;
inline constexpr int oneYearOnItemId = 4;
inline constexpr int twoYearsOnItemId = 5;

/// The month menu: "Jan" to "Dec" with ids 1 to 12. The shown month is
/// greyed; when the shown year is today's, today's month reads "- Mar".
[[nodiscard]] std::unique_ptr<QMenu> buildMonthMenu(int shownMonth, int shownYear, QDate today, QWidget *owner);

/// The year menu: shown year - 2, - 1, "Current Month\Year", + 1, + 2 with
/// ids 1 to 5; in compact mode only "Expand" with id 999. Years outside
/// 100-9999, which the date functions do not cover, are greyed.
[[nodiscard]] std::unique_ptr<QMenu> buildYearMenu(int shownYear, bool compact, const Core::CalendarLocale &locale,
                                                   QWidget *owner);

/// The command id carried by a menu item; 0 for none.
[[nodiscard]] int menuItemId(const QAction *action);

/// A menu property: the global point a menu asked for from the keyboard
/// opens at, in place of the mouse cursor.
inline constexpr char menuPlaceProperty[] = "tavrinMenuAt";

/// Shows the menu at the mouse cursor (or its menuPlaceProperty), centred
/// horizontally on it, and returns the chosen id, 0 when dismissed.
int runPopupMenu(QMenu &menu);

/// Runs a built menu and returns the chosen id. The window uses
/// runPopupMenu; tests choose an item without a real menu loop.
using MenuRunner = std::function<int(QMenu &menu)>;

} // namespace Tavrin::MainWindow
