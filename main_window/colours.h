// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_state.h"
#include "core/colour_value.h"
#include "main_window/calendar_labels.h"

#include <QtGlobal>

namespace Tavrin::MainWindow {

/// Applies every colour: Colour_Boxes, Colour_Nums, Colour_Texts and
/// Colour_Menus, in this order. Hidden boxes are coloured too.
void Set_Colours(CalendarLabels &labels, const Core::AppState &state);
/// Background of every day box = Normal_Colour.
void Colour_Boxes(CalendarLabels &labels, const Core::AppState &state);
/// Day numbers (text of every day box) = Num_Colour.
void Colour_Nums(CalendarLabels &labels, const Core::AppState &state);
/// Event texts (text of every caption label) = Text_Colour.
void Colour_Texts(CalendarLabels &labels, const Core::AppState &state);
/// The window's background and the text of the top bar and weekday headers:
/// the user's own colours, or the desktop's icon label colours when
/// Menu_Colour_Source is 0.
void Colour_Menus(CalendarLabels &labels, const Core::AppState &state);

/// Keeps the desktop's icon label colours; the list view handle is accepted
/// and not used. Returns 0.
qint16 Store_Icon_Colours(Core::AppState &state, quintptr listView, qint32 back, qint32 text);

} // namespace Tavrin::MainWindow
