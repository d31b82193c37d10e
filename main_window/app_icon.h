// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace Tavrin::MainWindow {

/// The program's icon, drawn in code (a dark blue month sheet with its
/// title bar and day grid, today in light blue), so that no image plug-in
/// is needed. packaging/io.github.tavrin.Tavrin.svg is the same drawing for the desktop.
[[nodiscard]] QPixmap tavrinIconPixmap(int size);
[[nodiscard]] QIcon tavrinIcon();

} // namespace Tavrin::MainWindow
