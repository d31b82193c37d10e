// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace Tavrin::Support {

/// The width a control's caption needs: a button's, check box's or option's
/// size hint, a one-line label's text and frame, a group frame's title and
/// its margins; 0 for a control whose caption cannot be cut.
[[nodiscard]] int captionWidth(const QWidget *control);

/// Widens every control below frame whose caption needs more than its fixed
/// width into the free room after it, as far as the next control on its row
/// or its parent's edge, so that a longer caption (a translation) shows whole.
void growToCaptions(QWidget *frame);

} // namespace Tavrin::Support
