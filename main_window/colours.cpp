// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/colours.h"

#include "support/system_colours.h"

#include <QWidget>

namespace Tavrin::MainWindow {

using Support::setBackColour;
using Support::setForeColour;

void Set_Colours(CalendarLabels &labels, const Core::AppState &state)
{
    Colour_Boxes(labels, state);
    Colour_Nums(labels, state);
    Colour_Texts(labels, state);
    Colour_Menus(labels, state);
}

// Sets the background of Box_Lbl only; the captions in Box_Caption_Lbl get just a text colour, in
// Colour_Texts.
void Colour_Boxes(CalendarLabels &labels, const Core::AppState &state)
{
    for (CalendarLabel *box : labels.Box_Lbl)
        setBackColour(box, state.Normal_Colour);
}

void Colour_Nums(CalendarLabels &labels, const Core::AppState &state)
{
    for (CalendarLabel *box : labels.Box_Lbl)
        setForeColour(box, state.Num_Colour);
}

void Colour_Texts(CalendarLabels &labels, const Core::AppState &state)
{
    // A caption is drawn over its box, not over the window behind both.
    for (size_t i = 0; i < labels.Box_Caption_Lbl.size(); ++i) {
        Support::setBackdrop(labels.Box_Caption_Lbl[i], labels.Box_Lbl[i]);
        setForeColour(labels.Box_Caption_Lbl[i], state.Text_Colour);
    }
}

void Colour_Menus(CalendarLabels &labels, const Core::AppState &state)
{
    qint32 back = 0;
    qint32 text = 0;
    // The desktop's icon label colours are no choice of the user's: they are
    // mended where they do not stand out from each other.
    auto choice = Support::ColourChoice::User;
    if (state.Menu_Colour_Source != 0) {
        back = state.Back_Colour;
        text = state.Fore_Colour;
    } else {
        // -1: the desktop's icon labels have no background of their own.
        back = state.Icon_Back_Colour != -1 ? state.Icon_Back_Colour : Core::desktopGreyColour;
        text = state.Icon_Text_Colour;
        choice = Support::ColourChoice::Desktop;
    }
    setBackColour(labels.window, back);
    setForeColour(labels.Prev_Month_Lbl, text, choice);
    setForeColour(labels.Which_Month_Lbl, text, choice);
    setForeColour(labels.Next_Month_Lbl, text, choice);
    for (CalendarLabel *day : labels.Day_Lbl)
        setForeColour(day, text, choice);
}

// Only stores the pair, -1 included, and repaints nothing: the labels change at the next
// Colour_Menus, and only while Menu_Colour_Source is 0.
qint16 Store_Icon_Colours(Core::AppState &state, quintptr listView, qint32 back, qint32 text)
{
    Q_UNUSED(listView)
    state.Icon_Back_Colour = back;
    state.Icon_Text_Colour = text;
    return 0;
}

} // namespace Tavrin::MainWindow
