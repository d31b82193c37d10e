// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace Tavrin::Support {

/// Screen twips per pixel (1440 / logical dpi), horizontally and vertically.
[[nodiscard]] double twipsPerPixelX();
[[nodiscard]] double twipsPerPixelY();

[[nodiscard]] int twipsToPixelsX(int twips);
[[nodiscard]] int twipsToPixelsY(int twips);
[[nodiscard]] int pixelsToTwipsX(int pixels);
[[nodiscard]] int pixelsToTwipsY(int pixels);

/// Places a widget by its geometry in twips (relative to its parent, or the
/// screen for a window). The twips are kept on the widget, so that what was
/// set reads back exactly, whatever the pixel rounding. Under a right-to-left
/// parent the place is mirrored (the left in twips counts from the parent's
/// right), and kept so as the parent's width changes.
void setTwipsGeometry(QWidget *widget, const QRect &twips);
void moveTwips(QWidget *widget, const QPoint &topLeft);
/// Lays the widget out left to right whatever the application's direction,
/// at its place in twips unmirrored: a picture of the screen, whose left is
/// the screen's left in any language.
void keepLeftToRight(QWidget *widget);
/// The geometry last set in twips; for a widget never placed that way, its
/// pixel geometry converted.
[[nodiscard]] QRect twipsGeometry(const QWidget *widget);

} // namespace Tavrin::Support
