// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/day_events.h"

#include <QPixmap>

#include <memory>

class QMenu;
class QWidget;

namespace Tavrin::MainWindow {

/// Command ids of the box menu's items.
inline constexpr int clearItemId = 1;
inline constexpr int editItemId = 2;
inline constexpr int settingsItemId = 3;
inline constexpr int exitItemId = 4;

/// The side of the box menu's pictures, in pixels.
inline constexpr int boxMenuPictureSize = 13;

/// The box menu's pictures, 13 x 13 on a transparent ground: an eraser
/// (Clear), a written page (Edit), a cog wheel (Settings) and an open door
/// with an arrow (Exit).
[[nodiscard]] QPixmap Clear_Pic();
[[nodiscard]] QPixmap File_Pic();
[[nodiscard]] QPixmap Settings_Pic();
[[nodiscard]] QPixmap Exit_Pic();

/// The menu of a day box, built anew for each right click: "Clear", "Edit",
/// "Settings" and "Exit" with ids 1 to 4, each with its picture.
[[nodiscard]] std::unique_ptr<QMenu> buildBoxMenu(QWidget *owner);

/// Carries out a chosen box menu command for box index: Clear empties the
/// day, Edit opens the editor on it, Settings shows the settings dialog, Exit
/// closes every window. Any other id (0: dismissed) does nothing.
void runBoxMenuCommand(const DayBoxes &boxes, QWidget *mainWindow, int index, int command);

/// Closes the event editor (dropping unsaved text), the settings dialog and
/// every balloon, then the main window: the program ends.
void closeProgramWindows(Support::App &app, QWidget *mainWindow);

} // namespace Tavrin::MainWindow
