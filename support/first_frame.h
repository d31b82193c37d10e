// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace Tavrin::Support {

/// Runs work once the window has painted its first frame: at the turn of
/// the event loop after its first paint, when the frame has gone to the
/// screen. Work the first frame does not need waits for it this way. Works
/// given for one window run in the order given; a window that has not
/// painted within a second runs them all the same.
/// Call it before the event loop first paints the window; nothing runs
/// once the window is destroyed.
void afterFirstFrame(QWidget *window, std::function<void()> work);

/// Runs work once, as the first widget of the program is about to paint:
/// work the first frame needs but the windows' building and mapping do not,
/// such as waiting for the font configuration its texts are drawn with.
/// Call it before the event loop first paints.
void beforeFirstPaint(std::function<void()> work);

} // namespace Tavrin::Support
