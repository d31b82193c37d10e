// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/day_events.h"

#include "core/dates.h"
#include "core/event_file.h"
#include "core/month_grid.h"
#include "core/program.h"
#include "main_window/box_layout.h"
#include "main_window/text_fitting.h"
#include "support/app.h"
#include "support/notifications/desktop_notifier.h"

namespace Tavrin::MainWindow {

namespace {

const QString title = Core::programTitle();

bool validBox(int index)
{
    return index >= 0 && index < boxCount;
}

void showAlert(Support::App &app, QDate today, const QString &text)
{
    app.prompter.show(Core::alertMessage(today, app.locale, shownText(text)), title, Core::MsgIcon::Information,
                      Core::MsgButtons::Ok);
}

// The day's alert: a message box, or a desktop notification where the
// settings ask for one and a notification service takes it.
void raiseAlert(Support::App &app, QDate today, const QString &text)
{
    if (app.state.Alert_Style != 1 || !app.notifier) {
        showAlert(app, today, text);
        return;
    }
    app.notifier->notify(Core::alertMessage(today, app.locale, text), today,
                         [&app, today, text] { showAlert(app, today, text); });
}

} // namespace

QDate boxDate(const Support::App &app, int index)
{
    return Core::boxDate(app.state.Shown_Month, app.state.Shown_Year, app.locale.firstDayOfWeek(), index);
}

void Load_Dates(const DayBoxes &boxes)
{
    Support::App &app = boxes.app;
    Core::AppState &state = app.state;
    Clear_Tooltips(boxes.labels);

    Core::MonthEventsQuery query;
    query.shownMonth = state.Shown_Month;
    query.shownYear = state.Shown_Year;
    query.firstDayOfWeek = app.locale.firstDayOfWeek();
    query.today = app.clock.today();
    query.alertShown = state.Alert_Shown;
    query.showAlerts = state.Show_Alerts;
    const Core::MonthEvents events = app.dataFile.monthEvents(query);

    for (int box = 0; box < boxCount; ++box) {
        if (events.texts[size_t(box)])
            Enter_Date(boxes, box, *events.texts[size_t(box)]);
    }
    if (events.alertText) {
        // Set before the box opens: its event loop keeps the timers running,
        // and a reload from one of them must not raise the alert again.
        state.Alert_Shown = true;
        raiseAlert(app, query.today, *events.alertText);
    }
    Core::showDataFileError(app.prompter, events.error);
}

void Enter_Date(const DayBoxes &boxes, int box, const QString &text)
{
    if (!validBox(box))
        return;
    if (boxes.app.state.Tooltips == 1)
        Set_Box_Tooltip(boxes.labels, box, text);
    CalendarLabel *caption = boxes.labels.Box_Caption_Lbl[size_t(box)];
    caption->setWholeText(text);
    if (text.isEmpty()) {
        // Fitting would leave the line breaks of three empty lines, and a
        // caption that is not empty counts as a day with a text.
        caption->clear();
        if (boxes.labels.DotDotDot_Lbl)
            boxes.labels.DotDotDot_Lbl->clear();
        return;
    }
    DotDotDot(text, caption, boxes.labels.DotDotDot_Lbl, DDD_Style(boxes.app.state));
}

QString Get_Message(Support::App &app, bool *isYearly)
{
    std::optional<Core::FileError> error;
    const QString text = app.dataFile.dayText(app.state.Selected_Key, isYearly, &error);
    Core::showDataFileError(app.prompter, error);
    return text;
}

bool saveDayText(Support::App &app, const QString &dayKey, const QString &text, bool yearly)
{
    app.state.Selected_Key = dayKey;
    // The lock is let go before any message opens, which may stay open for
    // as long as the user likes.
    const Core::DataFile::SaveResult result = app.dataFile.save(dayKey, text, yearly);
    Core::showDataFileError(app.prompter, result.loaded);
    Core::showDataFileError(app.prompter, result.saved);
    return !result.saved;
}

void clearDayBox(const DayBoxes &boxes, int index)
{
    const QDate date = boxDate(boxes.app, index);
    if (!date.isValid())
        return;
    if (!saveDayText(boxes.app, Core::DateKey(date), QString(), false))
        return;
    // A yearly entry of the day stays in force when its one-off entry goes.
    // The store holds the file just written, so this reads nothing.
    Enter_Date(boxes, index, Get_Message(boxes.app));
}

void showTodaysEvent(Support::App &app)
{
    const QDate today = app.clock.today();
    app.state.Selected_Key = Core::DateKey(today);
    const QString text = Get_Message(app);
    if (!text.isEmpty())
        showAlert(app, today, text);
}

} // namespace Tavrin::MainWindow
