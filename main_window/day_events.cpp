// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/day_events.h"

#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "core/month_scan.h"
#include "core/event_store.h"
#include "core/month_grid.h"
#include "core/program.h"
#include "core/text_files.h"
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

QString dataFile(const Support::App &app)
{
    return Core::dataFilePath(app.programFolder);
}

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
    const QString path = dataFile(app);
    std::optional<Core::MonthScan> prefetched;
    if (app.monthPrefetch) {
        prefetched = app.monthPrefetch->take(path, query);
        app.monthPrefetch = nullptr;
    }
    // Kept: while the file is as scanned, the editor takes a day's text from
    // it rather than from the store.
    app.shownMonthScan =
        prefetched ? std::move(prefetched) : Core::scanMonth(path, query.shownMonth, query.shownYear, query.today);
    const Core::MonthEvents events = Core::monthEventsOf(app.shownMonthScan->days, query);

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
    const QString text = Core::EventStore::Get_Message(dataFile(app), app.state.Selected_Key, isYearly, &error);
    Core::showDataFileError(app.prompter, error);
    return text;
}

QString Get_Message(const DayBoxes &boxes, bool *isYearly)
{
    Support::App &app = boxes.app;
    const QString path = dataFile(app);
    if (app.shownMonthScan) {
        // The file is as the shown month was read from it.
        if (std::optional<QString> text = app.shownMonthScan->keyText(path, app.state.Selected_Key, isYearly))
            return *text;
    }
    app.eventsLoad.finishInto(boxes.events);
    std::optional<Core::FileError> error;
    const QString text = boxes.events.messageOf(path, app.state.Selected_Key, isYearly, &error);
    Core::showDataFileError(app.prompter, error);
    return text;
}

void loadStoreAside(const DayBoxes &boxes)
{
    Support::App &app = boxes.app;
    const QString path = dataFile(app);
    // A missing file leaves the store as it is, and needs no load.
    if (app.eventsLoad.isPending() || !Core::File_Exists(path) || boxes.events.isInStep(path))
        return;
    // The entries it held are no longer the file's, and go first.
    boxes.events.release();
    app.eventsLoad.start(path);
}

bool saveDayText(const DayBoxes &boxes, const QString &dayKey, const QString &text, bool yearly)
{
    Support::App &app = boxes.app;
    app.state.Selected_Key = dayKey;
    const QString path = dataFile(app);
    std::optional<Core::FileError> loaded;
    std::optional<Core::FileError> saved;
    {
        // Held from the reload to the write, so that the command line or
        // another copy changing the file at the same moment does not lose
        // its change, nor this one; let go before any message opens, which
        // may stay open for as long as the user likes.
        const Core::DataFileLock lock(path);
        if (!lock.isLocked()) {
            saved = Core::FileError{Core::FileError::Code::Busy, path};
        } else {
            // A load begun when the editor opened; Load_File then reads the
            // file again if it changed since.
            app.eventsLoad.finishInto(boxes.events);
            loaded = boxes.events.Load_File(path);
            // A store with only the entries before a fault, or a file that is
            // no calendar, is not written: the user learns why.
            saved = loaded ? Core::FileError{Core::FileError::Code::Refused, path}
                           : boxes.events.Check_For_Pre(path, dayKey, text, yearly);
        }
    }
    Core::showDataFileError(app.prompter, loaded);
    Core::showDataFileError(app.prompter, saved);
    return !saved;
}

void clearDayBox(const DayBoxes &boxes, int index)
{
    const QDate date = boxDate(boxes.app, index);
    if (!date.isValid())
        return;
    if (!saveDayText(boxes, Core::DateKey(date), QString(), false))
        return;
    boxes.labels.Box_Caption_Lbl[size_t(index)]->clear();
    Set_Box_Tooltip(boxes.labels, index, QString());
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
