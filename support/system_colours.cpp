// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/system_colours.h"
#include "support/object_records.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Tavrin::Support {

namespace {

// What the functions below were told about a widget. The texts of every
// label are resolved again whenever a background changes: these are read
// often.
struct StoredColours {
    std::optional<qint32> back;
    std::optional<qint32> fore;
    bool desktopChoice = false;
    // The widget whose background this one's text is drawn over.
    QPointer<QWidget> backdrop;
    // On a backdrop: the widget drawn over it.
    QPointer<QWidget> overlay;
};

ObjectRecords<StoredColours> &storedColours()
{
    static ObjectRecords<StoredColours> stored;
    return stored;
}

const StoredColours *storedFor(const QWidget *widget)
{
    return storedColours().find(widget);
}

StoredColours &storeFor(QWidget *widget)
{
    return storedColours().get(widget);
}

QPalette systemPalette()
{
    // The application palette is the desktop theme's; a widget's own palette
    // holds colours we set, so system colours are never resolved against it.
    return QApplication::palette();
}

// The text role drawn on a background role in the desktop theme.
std::optional<QPalette::ColorRole> pairedTextRole(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Button: return QPalette::ButtonText;
    case QPalette::Window: return QPalette::WindowText;
    case QPalette::Base:
    case QPalette::AlternateBase: return QPalette::Text;
    case QPalette::Highlight: return QPalette::HighlightedText;
    case QPalette::ToolTipBase: return QPalette::ToolTipText;
    default: return std::nullopt;
    }
}

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The widget whose background a widget's text is drawn over: its backdrop,
// else itself or its nearest ancestor with a background colour of ours.
const QWidget *backgroundOwner(const QWidget *widget, const StoredColours &colours)
{
    if (colours.backdrop)
        return colours.backdrop;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (backColour(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Gives the widget's text the colour it is drawn with over what is beneath.
void resolveForeColour(QWidget *widget)
{
    const StoredColours *colours = storedFor(widget);
    if (!colours || !colours->fore)
        return;
    const QWidget *owner = backgroundOwner(widget, *colours);
    const std::optional<qint32> back = owner ? backColour(owner) : std::nullopt;
    const auto choice = colours->desktopChoice ? ColourChoice::Desktop : ColourChoice::User;
    const QColor drawn = textColour(*colours->fore, back, systemPalette(), choice);
    if (widget->testAttribute(Qt::WA_SetPalette) && widget->palette().color(QPalette::WindowText) == drawn)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, drawn);
    widget->setPalette(palette);
}

} // namespace

QPalette::ColorRole systemColourRole(int index)
{
    // The indices follow the classic system colour list; each goes to the
    // role that plays the same part in the desktop theme.
    switch (index) {
    case 0: return QPalette::Button;           // scroll bar
    case 1: return QPalette::Window;           // desktop
    case 2: return QPalette::Highlight;        // active caption
    case 3: return QPalette::Mid;              // inactive caption
    case 4: return QPalette::Window;           // menu
    case 5: return QPalette::Base;             // window
    case 6: return QPalette::Shadow;           // window frame
    case 7: return QPalette::WindowText;       // menu text
    case 8: return QPalette::Text;             // window text
    case 9: return QPalette::HighlightedText;  // caption text
    case 10: return QPalette::Button;          // active border
    case 11: return QPalette::Button;          // inactive border
    case 12: return QPalette::Dark;            // application workspace
    case 13: return QPalette::Highlight;       // highlight
    case 14: return QPalette::HighlightedText; // highlight text
    case 15: return QPalette::Button;          // button face
    case 16: return QPalette::Dark;            // button shadow
    case 17: return QPalette::PlaceholderText; // grey text
    case 18: return QPalette::ButtonText;      // button text
    case 19: return QPalette::Midlight;        // inactive caption text
    case 20: return QPalette::Light;           // button highlight
    case 21: return QPalette::Shadow;          // 3D dark shadow
    case 22: return QPalette::Midlight;        // 3D light
    case 23: return QPalette::ToolTipText;     // tooltip text
    case 24: return QPalette::ToolTipBase;     // tooltip background
    case 26: return QPalette::Link;            // hot-tracked item
    case 27: return QPalette::Highlight;       // active caption gradient
    case 28: return QPalette::Mid;             // inactive caption gradient
    case 29: return QPalette::Highlight;       // menu highlight
    case 30: return QPalette::Window;          // menu bar
    default: return QPalette::WindowText;      // unknown: dark, like an unset colour
    }
}

QColor toQColor(qint32 colour, const QPalette &palette)
{
    if (isSystemColour(colour))
        return palette.color(QPalette::Active, systemColourRole(colour & 0xFF));
    const auto value = quint32(colour);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textColour(qint32 fore, std::optional<qint32> back, const QPalette &palette, ColourChoice choice)
{
    const QColor wanted = toQColor(fore, palette);
    if (!isSystemColour(fore) && choice == ColourChoice::User)
        return wanted;
    const std::optional<QPalette::ColorRole> backRole = !back ? QPalette::Window
        : isSystemColour(*back)                               ? systemColourRole(*back & 0xFF)
                                                              : std::optional<QPalette::ColorRole>();
    const QColor background = back ? toQColor(*back, palette) : palette.color(QPalette::Active, QPalette::Window);
    if (contrastRatio(wanted, background) >= minimumContrast)
        return wanted;
    if (const std::optional<QPalette::ColorRole> paired = backRole ? pairedTextRole(*backRole) : std::nullopt) {
        const QColor pairedColour = palette.color(QPalette::Active, *paired);
        if (contrastRatio(pairedColour, background) >= minimumContrast)
            return pairedColour;
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setBackColour(QWidget *widget, qint32 colour)
{
    const QColor drawn = toQColor(colour, systemPalette());
    // Each new palette goes down to every child and the texts over it are
    // resolved again; the start sets the boxes' white more than once.
    if (backColour(widget) == colour && widget->autoFillBackground() && widget->testAttribute(Qt::WA_SetPalette)
        && widget->palette().color(QPalette::Window) == drawn)
        return;
    storeFor(widget).back = colour;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, drawn);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    // The texts over this background: its own, its children's, and those of
    // the widgets drawn over it.
    resolveForeColour(widget);
    for (QWidget *child : widget->findChildren<QWidget *>())
        resolveForeColour(child);
    if (QWidget *overlay = storedFor(widget)->overlay)
        resolveForeColour(overlay);
}

void setForeColour(QWidget *widget, qint32 colour, ColourChoice choice)
{
    StoredColours &colours = storeFor(widget);
    colours.fore = colour;
    colours.desktopChoice = choice == ColourChoice::Desktop;
    resolveForeColour(widget);
}

void setBackdrop(QWidget *widget, QWidget *backdrop)
{
    storeFor(widget).backdrop = backdrop;
    storeFor(backdrop).overlay = widget;
    resolveForeColour(widget);
}

std::optional<qint32> backColour(const QWidget *widget)
{
    const StoredColours *colours = storedFor(widget);
    return colours ? colours->back : std::nullopt;
}

std::optional<qint32> foreColour(const QWidget *widget)
{
    const StoredColours *colours = storedFor(widget);
    return colours ? colours->fore : std::nullopt;
}

} // namespace Tavrin::Support
