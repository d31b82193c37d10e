// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/calendar_labels.h"

#include <QDate>
#include <QString>

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::MainWindow {

/// What the day-box procedures work on: the program context and the
/// calendar window's labels.
struct DayBoxes {
    Support::App &app;
    CalendarLabels &labels;
};

/// The day that box index holds in the shown month; invalid for a box before
/// the first or after the last day.
[[nodiscard]] QDate boxDate(const Support::App &app, int index);

/// Empties the tooltips of every box, then puts the event texts of the shown
/// month on their boxes (Enter_Date) and raises today's alert once a day. A
/// file that cannot be read shows its message once; what came before the
/// fault stays on the boxes.
void Load_Dates(const DayBoxes &boxes);

/// Shows one day's event text on the box: as the tooltip of both labels with
/// standard tooltips, and as the caption cut to fit with "...". An empty text
/// leaves the caption empty.
void Enter_Date(const DayBoxes &boxes, int box, const QString &text);

/// The text of the day Selected_Key as the file holds it now (the last
/// matching entry); isYearly tells whether that entry is the yearly one. A
/// file that cannot be read shows its message and gives what was found
/// before the fault.
[[nodiscard]] QString Get_Message(Support::App &app, bool *isYearly = nullptr);

/// Saves the text of a day (Load_File, then Check_For_Pre; an empty text
/// removes the day's entry of the kind yearly names, or of the other kind
/// when it has none) with Selected_Key set to dayKey, holding the data
/// file's lock from the reload to the write. True when the
/// file holds the change. A file that could not be read in full is not
/// rewritten: that would drop the entries after the fault. Every failure is
/// shown, and the previous file stays whole.
[[nodiscard]] bool saveDayText(Support::App &app, const QString &dayKey, const QString &text, bool yearly);

/// The box menu's "Clear": removes the one-off entry of the box's day, or
/// its yearly one when it has no one-off; the box then shows what the file
/// still holds for the day (a yearly entry beside the one-off), else
/// nothing. Nothing changes on the boxes when the file could not be changed.
void clearDayBox(const DayBoxes &boxes, int index);

/// F1: today's event text, when there is one, in the alert's message box,
/// whatever the alert settings. Sets Selected_Key to today.
void showTodaysEvent(Support::App &app);

} // namespace Tavrin::MainWindow
