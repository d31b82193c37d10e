// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace Tavrin::Core {

/// A colour as the settings keep it (blue-green-red, red in the low byte).
[[nodiscard]] constexpr qint32 colourValue(int red, int green, int blue)
{
    return qint32(red | (green << 8) | (blue << 16));
}

/// The day boxes' background right after they are reset.
constexpr qint32 whiteColour = colourValue(255, 255, 255);
/// The top bar's background while the desktop's icon labels have none, and
/// before the first colouring.
constexpr qint32 desktopGreyColour = colourValue(75, 75, 75);

} // namespace Tavrin::Core
