// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace Tavrin::Support {

namespace {

// Converts between twips and pixels, and places widgets by twips without losing the numbers given.
// setTwipsGeometry stores the twips as a dynamic property and applies the rounded pixels;
// twipsGeometry hands the stored twips back only while they still round to the widget's current
// pixels. moveTwips reads through the one and writes through the other, so a move keeps the exact
// size.
constexpr char twipsProperty[] = "tavrinTwipsGeometry";

double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // A zero dpi would make the twips per pixel infinite.
    return dpi > 0 ? dpi : 96.0;
}

} // namespace

double twipsPerPixelX() { return 1440.0 / logicalDpi(true); }
double twipsPerPixelY() { return 1440.0 / logicalDpi(false); }

// At 96 dpi a pixel is 15 twips, so 100 twips give 6.67, rounded to 7 pixels, which convert back
// to 105.
int twipsToPixelsX(int twips) { return int(std::lround(twips / twipsPerPixelX())); }
int twipsToPixelsY(int twips) { return int(std::lround(twips / twipsPerPixelY())); }
int pixelsToTwipsX(int pixels) { return int(std::lround(pixels * twipsPerPixelX())); }
int pixelsToTwipsY(int pixels) { return int(std::lround(pixels * twipsPerPixelY())); }

void setTwipsGeometry(QWidget *widget, const QRect &twips)
{
    widget->setProperty(twipsProperty, twips);
    const QRect pixels(twipsToPixelsX(twips.x()), twipsToPixelsY(twips.y()),
                       twipsToPixelsX(twips.width()), twipsToPixelsY(twips.height()));
    // For a window move() places the frame, and twipsGeometry reads pos(), which includes the
    // frame too; setGeometry() would place the area inside it.
    if (widget->isWindow()) {
        widget->move(pixels.topLeft());
        widget->resize(pixels.size());
    } else {
        widget->setGeometry(pixels);
    }
}

void moveTwips(QWidget *widget, const QPoint &topLeft)
{
    QRect twips = twipsGeometry(widget);
    twips.moveTopLeft(topLeft);
    setTwipsGeometry(widget, twips);
}

QRect twipsGeometry(const QWidget *widget)
{
    const QVariant stored = widget->property(twipsProperty);
    const QRect pixels = widget->isWindow() ? QRect(widget->pos(), widget->size()) : widget->geometry();
    const QRect converted(pixelsToTwipsX(pixels.x()), pixelsToTwipsY(pixels.y()),
                          pixelsToTwipsX(pixels.width()), pixelsToTwipsY(pixels.height()));
    if (!stored.isValid())
        return converted;
    // A window may have been moved since (by the user or the window manager):
    // the stored twips hold only while they still describe the pixels.
    const QRect twips = stored.toRect();
    const QRect expected(twipsToPixelsX(twips.x()), twipsToPixelsY(twips.y()),
                         twipsToPixelsX(twips.width()), twipsToPixelsY(twips.height()));
    return expected == pixels ? twips : converted;
}

} // namespace Tavrin::Support
