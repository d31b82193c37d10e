// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/system_colours.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace Tavrin::Support {

namespace {

constexpr char backProperty[] = "tavrinBackColour";
constexpr char foreProperty[] = "tavrinForeColour";

QPalette systemPalette()
{
    // The application palette is the desktop theme's; a widget's own palette
    // holds colours we set, so system colours are never resolved against it.
    return QApplication::palette();
}

} // namespace

QPalette::ColorRole systemColourRole(int index)
{
    // The indices follow the classic system colour list; each goes to the
    // role that plays the same part in the desktop theme.
    switch (index) {
    case 0: return QPalette::Button;            // scroll bar
    case 1: return QPalette::Window;            // desktop
    case 2: return QPalette::Highlight;         // active caption
    case 3: return QPalette::Mid;               // inactive caption
    case 4: return QPalette::Window;            // menu
    case 5: return QPalette::Base;              // window
    case 6: return QPalette::Shadow;            // window frame
    case 7: return QPalette::WindowText;        // menu text
    case 8: return QPalette::Text;              // window text
    case 9: return QPalette::HighlightedText;   // caption text
    case 10: return QPalette::Button;           // active border
    case 11: return QPalette::Button;           // inactive border
    case 12: return QPalette::Dark;             // application workspace
    case 13: return QPalette::Highlight;        // highlight
    case 14: return QPalette::HighlightedText;  // highlight text
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Dark;             // button shadow
    case 17: return QPalette::PlaceholderText;  // grey text
    case 18: return QPalette::ButtonText;       // button text
    case 19: return QPalette::Midlight;         // inactive caption text
    case 20: return QPalette::Light;            // button highlight
    case 21: return QPalette::Shadow;           // 3D dark shadow
    case 22: return QPalette::Midlight;         // 3D light
    case 23: return QPalette::ToolTipText;      // tooltip text
    case 24: return QPalette::ToolTipBase;      // tooltip background
    case 26: return QPalette::Link;             // hot-tracked item
    case 27: return QPalette::Highlight;        // active caption gradient
    case 28: return QPalette::Mid;              // inactive caption gradient
    case 29: return QPalette::Highlight;        // menu highlight
    case 30: return QPalette::Window;           // menu bar
    default: return QPalette::WindowText;       // unknown: dark, like an unset colour
    }
}

QColor toQColor(qint32 colour, const QPalette &palette)
{
    if (isSystemColour(colour))
        return palette.color(QPalette::Active, systemColourRole(colour & 0xFF));
    const auto value = quint32(colour);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void setBackColour(QWidget *widget, qint32 colour)
{
    widget->setProperty(backProperty, colour);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour, systemPalette()));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeColour(QWidget *widget, qint32 colour)
{
    widget->setProperty(foreProperty, colour);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour, systemPalette()));
    widget->setPalette(palette);
}

std::optional<qint32> backColour(const QWidget *widget)
{
    const QVariant v = widget->property(backProperty);
    if (!v.isValid())
        return std::nullopt;
    return v.value<qint32>();
}

std::optional<qint32> foreColour(const QWidget *widget)
{
    const QVariant v = widget->property(foreProperty);
    if (!v.isValid())
        return std::nullopt;
    return v.value<qint32>();
}

} // namespace Tavrin::Support
