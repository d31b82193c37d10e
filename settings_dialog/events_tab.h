// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/events_overview.h"

#include <QObject>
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

namespace Tavrin::SettingsDialog {

/// The "Events" tab: the statistics of the events, or an overview of every
/// event in one of three orders, with a countdown to the selected one and
/// removal by double click (or Enter).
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
    /// Asks, then removes the line's day from calendar.dat.
    void Events_Lst_DblClick(int row);

    [[nodiscard]] const Core::EventStats &stats() const { return m_stats; }

private:
    [[nodiscard]] Core::SortOrder order() const;

    Support::App &m_app;
    QStringListModel *m_lines = nullptr;
    Core::EventStats m_stats;
    std::array<QString, 12> m_monthTitles;
};

} // namespace Tavrin::SettingsDialog
