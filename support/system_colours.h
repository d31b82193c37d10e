// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

#include <optional>

class QWidget;

namespace Tavrin::Support {

/// True when the value names a system colour (top bit set, index in the low byte).
[[nodiscard]] constexpr bool isSystemColour(qint32 colour)
{
    return colour < 0;
}

/// The palette role that plays the part of a system colour index (18 button
/// text -> ButtonText, 5 window -> Base, ...); unknown indices give WindowText.
[[nodiscard]] QPalette::ColorRole systemColourRole(int index);

/// A stored colour as a QColor: blue-green-red order with red in the low
/// byte, or a system colour resolved through the palette.
[[nodiscard]] QColor toQColor(qint32 colour, const QPalette &palette);

/// The contrast ratio of two colours by their relative luminance (WCAG 2):
/// 1 for equal colours up to 21 for black on white.
[[nodiscard]] double contrastRatio(const QColor &a, const QColor &b);
/// The least contrast text is drawn with against its background.
inline constexpr double minimumContrast = 4.5;

/// Who chose a text colour: the user's plain colours are drawn as chosen;
/// colours that came from the desktop are mended like system colours.
enum class ColourChoice { User, Desktop };

/// The colour a text in the stored colour `fore` is drawn with over the
/// stored background `back` (none: the palette's window). A system colour,
/// or a colour from the desktop, that contrasts with its background less than
/// minimumContrast gives way to the system colour that pairs with that
/// background (button text on button face, window text on window, ...), and
/// where that fails too to black or white, whichever contrasts more.
[[nodiscard]] QColor textColour(qint32 fore, std::optional<qint32> back, const QPalette &palette,
                                ColourChoice choice = ColourChoice::User);

/// Paints the widget's background in a stored colour (opaque from then on).
/// The value is kept as given, system colours included, and resolved against
/// the application palette. Texts drawn over it take their colour again.
void setBackColour(QWidget *widget, qint32 colour);
/// Sets the widget's text colour (and a plain border's) to a stored colour,
/// drawn as textColour gives it over the background beneath the widget.
void setForeColour(QWidget *widget, qint32 colour, ColourChoice choice = ColourChoice::User);
/// The widget's text is drawn over `backdrop` (a widget beneath it that is
/// not its parent) rather than over its parent's background; one widget is
/// drawn over a backdrop.
void setBackdrop(QWidget *widget, QWidget *backdrop);
/// The value last given to setBackColour / setForeColour, if any.
[[nodiscard]] std::optional<qint32> backColour(const QWidget *widget);
[[nodiscard]] std::optional<qint32> foreColour(const QWidget *widget);

} // namespace Tavrin::Support
