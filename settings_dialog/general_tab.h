// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::SettingsDialog {

/// The "Settings" tab: how the calendar's title shows the date and the time,
/// with a preview that follows each change, and the general switches: run at
/// logon, alerts, compact mode when not in use, dragging. It edits only its
/// controls; the dialog loads and saves them.
class GeneralTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires their handlers.
    GeneralTab(Support::App &app, QFrame *frame);

    /// The items of the two lists: each is the pattern that is stored.
    static const QStringList &timePatterns();
    static const QStringList &datePatterns();

    // Frame "Title Bar".
    QGroupBox *Frame11 = nullptr;
    QLabel *Bar_Preview_Lbl = nullptr;
    QCheckBox *Bar_Time_Chk = nullptr;
    QComboBox *Bar_Time_Cbo = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Bar_Date_Cbo = nullptr;

    // Frame "General Settings".
    QGroupBox *Frame5 = nullptr;
    QCheckBox *Startup_Chk = nullptr;
    QCheckBox *Alert_Chk = nullptr;
    /// Alert_Style: the alert as a desktop notification; only with alerts on.
    QCheckBox *Alert_Notify_Chk = nullptr;
    QCheckBox *Auto_Compact_Chk = nullptr;
    QCheckBox *Allow_Dragging_Chk = nullptr;
    QLabel *Image5 = nullptr;

    // The three handlers refresh the preview alike.
    void Bar_Time_Chk_Click();
    void Bar_Time_Cbo_Click();
    void Bar_Date_Cbo_Click();

    /// Startup_Chk from the logon-start entry: checked when an entry in force
    /// starts this program's executable.
    void Get_Startup_Value();
    /// Sets or clears the logon-start entry from Startup_Chk. A refused
    /// write changes nothing and is not reported; the box shows the real
    /// state the next time the dialog opens.
    void writeStartupValue();

    /// The executable the logon-start entry starts.
    [[nodiscard]] static QString executablePath();

private:
    void refreshPreview();

    Support::App &m_app;
};

} // namespace Tavrin::SettingsDialog
