// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace Tavrin::Support {

/// True when the value names a system colour (top bit set, index in the low byte).
[[nodiscard]] constexpr bool isSystemColour(qint32 colour) { return colour < 0; }

/// The palette role that plays the part of a system colour index (18 button
/// text -> ButtonText, 5 window -> Base, ...); unknown indices give WindowText.
[[nodiscard]] QPalette::ColorRole systemColourRole(int index);

/// A stored colour as a QColor: blue-green-red order with red in the low
/// byte, or a system colour resolved through the palette.
[[nodiscard]] QColor toQColor(qint32 colour, const QPalette &palette);

/// Paints the widget's background in a stored colour (opaque from then on).
/// The value is kept as given, system colours included, and resolved against
/// the application palette.
void setBackColour(QWidget *widget, qint32 colour);
/// Sets the widget's text colour (and a plain border's) to a stored colour.
void setForeColour(QWidget *widget, qint32 colour);
/// The value last given to setBackColour / setForeColour, if any.
[[nodiscard]] std::optional<qint32> backColour(const QWidget *widget);
[[nodiscard]] std::optional<qint32> foreColour(const QWidget *widget);

} // namespace Tavrin::Support
