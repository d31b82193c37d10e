// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_state.h"
#include "main_window/calendar_labels.h"
#include "support/platform/desktop_shell.h"

#include <QRect>
#include <QRegion>
#include <QtGlobal>

class QWidget;

namespace Tavrin::MainWindow {

/// The desktop's work area as left, top, width, height: in twips (horizontal
/// and vertical factors apart) or, with returnAsTwips false, in pixels.
/// The work area; for a window of the given size (pixels), the whole screen
/// when the work area cannot hold it.
[[nodiscard]] QRect GetDesktopRect(const Support::DesktopShell &desktop, bool returnAsTwips = true,
                                   const QSize &window = {});

/// Moves the window to position code `pos` in the work area (twips); its
/// size is unchanged. The bottom positions measure from the last visible row
/// of boxes (Box_Lbl(35) when shown, else Box_Lbl(28)). An unknown code
/// moves nothing.
void Position_Form(CalendarLabels &labels, const QRect &workAreaTwips, qint16 pos, const Core::AppState &state);

/// The shape a window takes, in its own pixel coordinates: the frame and
/// title (nothing for a frameless window) plus the union of the visible
/// widgets placed directly on it.
[[nodiscard]] QRegion shapeOf(const QWidget *frm);

/// Cuts the window to shapeOf(frm) through the desktop shell. A minimised
/// window is left as it is.
void TransparentForm(QWidget *frm, Support::DesktopShell &desktop);

} // namespace Tavrin::MainWindow
