// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/events_overview.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListView;
class QRadioButton;
class QStringListModel;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::MainWindow {
class Main_Frm;
}

namespace Tavrin::SettingsDialog {

/// The "Events" tab: the statistics of the events, or an overview of every
/// event in one of three orders, with a countdown to the selected one and
/// removal by double click (or Enter). The statistics and the overview
/// follow the calendar's eventsChanged(): they show the file as it is.
class EventsTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires their handlers.
    /// The statistics show; the overview is built when it is chosen.
    EventsTab(Support::App &app, QFrame *frame);

    QRadioButton *Stats_Opt = nullptr;
    QRadioButton *Overview_Opt = nullptr;
    QGroupBox *Events_Fra = nullptr;
    QGroupBox *Yearview_Fra = nullptr;
    QGroupBox *Overview_Fra = nullptr;
    /// "Ascending Date", "Descending Date", "Date Added".
    QComboBox *Sort_Cbo = nullptr;
    /// One line per event; its lines are the model's.
    QListView *Events_Lst = nullptr;
    QLabel *Countdown_Lbl = nullptr;
    QLabel *Total_All_Lbl = nullptr;
    QLabel *Total_Year_Lbl = nullptr;
    QLabel *Before_Lbl = nullptr;
    QLabel *After_Lbl = nullptr;
    std::array<QLabel *, 12> Month_Count_Lbl{};

    /// The overview's working list, for the exports too.
    Core::DatesList Dates_Lst;

    /// Rebuilds Dates_Lst from calendar.dat in the chosen order; false
    /// (after the message) when the file did not read whole.
    bool Loadin_Data();
    /// Fills Events_Lst from Dates_Lst.
    void Sort_List();
    /// Sets the twelve month titles of the statistics labels.
    void Write_Month_Titles();
    /// Reset_Vars, then Load_Dates.
    void Get_Stats();
    void Reset_Vars();
    /// Counts the events of calendar.dat, then Write_Labels; on a failure
    /// the labels keep their texts.
    void Load_Dates();
    void Write_Labels();

    /// The lines of Events_Lst; the CSV import stages its events here.
    [[nodiscard]] QStringList eventLines() const;
    void setEventLines(const QStringList &lines);

    void Overview_Opt_Click();
    void Stats_Opt_Click();
    void Sort_Cbo_Click();
    /// The countdown to the line's date.
    void Events_Lst_Click(int row);
    /// Asks, then removes the entry the line stands for from calendar.dat:
    /// only that entry, and nothing (saying so) when the file no longer
    /// holds it.
    void Events_Lst_DblClick(int row);
    /// Reads calendar.dat again for the statistics and, while it shows the
    /// file's lines, the overview; quietly, as the calendar has shown the
    /// file's message, if any.
    void followFile();

    [[nodiscard]] const Core::EventStats &stats() const { return m_stats; }

private:
    [[nodiscard]] Core::SortOrder order() const;
    /// Loadin_Data and Load_Dates without their messages: the failure.
    std::optional<Core::FileError> readOverview();
    std::optional<Core::FileError> readStats();
    void showLines(const QStringList &lines, bool ofRecords);
    /// Follows the calendar window's eventsChanged(), once per window.
    void followMainWindow();

    Support::App &m_app;
    QPointer<MainWindow::Main_Frm> m_followed;
    /// The lines are Dates_Lst's records, one each in Sort_List's order
    /// (not lines an import staged).
    bool m_linesAreRecords = false;
    QStringListModel *m_lines = nullptr;
    Core::EventStats m_stats;
    std::array<QString, 12> m_monthTitles;
};

} // namespace Tavrin::SettingsDialog
