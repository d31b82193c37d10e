// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_state.h"
#include "main_window/calendar_labels.h"

#include <QFont>
#include <QtGlobal>

class QWidget;

namespace Tavrin::MainWindow {

/// Creates every label of the calendar window as a child of `window`, with
/// its fixed name, border, alignment, transparency, font and fixed geometry.
/// Each caption label is a sibling created right after its box, so it lies in
/// front of it; the window's children are, in order: Prev_Month_Lbl,
/// Which_Month_Lbl, Next_Month_Lbl, Day_Lbl(0..6), then Box_Lbl(i) and
/// Box_Caption_Lbl(i) for i = 0..36, then the hidden DotDotDot_Lbl.
/// Call Which_Style afterwards to lay out the rest.
[[nodiscard]] CalendarLabels createCalendarLabels(QWidget *window);

/// Lays the grid, headers, top bar and the window's own size out for a box
/// style: 0 thin boxes, any other value square boxes. Touches sizes and
/// positions only (and the captions' alignment and word wrap), never the
/// window's position, captions, colours or visibility.
void Which_Style(CalendarLabels &labels, qint16 style);

/// The effective box style: the theme pack's when themes and its style are
/// on, otherwise the user's.
[[nodiscard]] qint16 DDD_Style(const Core::AppState &state);

/// The face of the title bar and the weekday headers for `text`: bold
/// italic, or where no installed italic face draws all of the text's
/// characters (Arabic, say), upright, or failing that the faces the system
/// picks for the text at the same size.
[[nodiscard]] QFont barFontFor(const QString &text);

/// Text of Latin letters, digits and punctuation only, which every face the
/// bar asks for draws: its face is the bar's own.
[[nodiscard]] bool isLatinText(QStringView text);

/// The window's default font: the caption labels and the text measurement of
/// the fitting use it (a sans-serif of 8 pt).
[[nodiscard]] QFont captionFont();

} // namespace Tavrin::MainWindow
