// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/events_overview.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QGroupBox;
class QToolButton;

namespace Tavrin::Support {
struct App;
class OpenSaveDialog;
} // namespace Tavrin::Support

namespace Tavrin::SettingsDialog {

class EventsTab;

/// The "Import\Export" tab: events to a CSV file or a text listing and from
/// CSV files of other programs, events to and from iCalendar files, the
/// settings to and from a configuration file, and the data file as a copy.
/// Each runs at once from its button.
class ImportExportTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires their handlers.
    ImportExportTab(Support::App &app, QFrame *frame);
    ~ImportExportTab() override;

    QGroupBox *Import_Fra = nullptr;
    QGroupBox *Export_Fra = nullptr;
    /// "Data File", "Configuration", "from CSV File", "from iCalendar".
    std::array<QToolButton *, 4> Import_Btn{};
    /// "Data File", "Configuration", "to Text File", "to CSV File", "to iCalendar".
    std::array<QToolButton *, 5> Export_Btn{};

    /// The dialog's file chooser component; until the dialog sets it the tab
    /// uses one of its own.
    Support::OpenSaveDialog *Dialog1 = nullptr;
    /// The Events tab, whose overview the exports list and whose list shows
    /// the events a CSV import brought in; the tab keeps its own overview
    /// while none is set.
    EventsTab *eventsTab = nullptr;
    /// The 24 values of the configuration file from the dialog's controls,
    /// in the file's order; the settings in force while none is set.
    std::function<QStringList()> configValues;
    /// Closes the settings dialog after a configuration import; the tab's
    /// window is closed while none is set.
    std::function<void()> closeDialog;

    void Import_Btn_Click(int index);
    void Export_Btn_Click(int index);

    void Export_CSV();
    void Import_CSV();
    void exportIcal();
    void importIcal();
    void Export_Text();
    void Export_Config();
    void Import_Config();
    void Export_Data_File();
    void Import_Data_File();

    /// True when Dialog1's file name does not end in the extension.
    [[nodiscard]] bool Check_Extension(const QString &extension) const;

private:
    Support::OpenSaveDialog &dialog();
    /// The save-file steps of every export: false when cancelled.
    bool chooseSaveFile(const QString &title, const QString &filter, const QString &extension);
    /// The open-file steps of every import: false when cancelled.
    bool chooseOpenFile(const QString &title, const QString &filter, bool refuseOwnDataFile = false);
    /// The overview's records for an export, rebuilt from calendar.dat;
    /// nothing after a load failure.
    std::optional<QList<Core::OverviewRecord>> rebuildOverview();
    void inform(const QString &text);
    void warn(const QString &text);
    void eventsChanged();

    Support::App &m_app;
    std::unique_ptr<Support::OpenSaveDialog> m_ownDialog;
    Core::DatesList m_ownDates;
};

} // namespace Tavrin::SettingsDialog
