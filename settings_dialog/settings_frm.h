// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QtGlobal>

#include <QStringList>

#include <array>
#include <memory>

class QFrame;
class QPushButton;

namespace Tavrin::Support {
struct App;
class OpenSaveDialog;
} // namespace Tavrin::Support

namespace Tavrin::MainWindow {
class Main_Frm;
}

namespace Tavrin::SettingsDialog {

class AboutTab;
class ColoursTab;
class EventsTab;
class GeneralTab;
class ImportExportTab;
class StylePositionTab;
class TabStrip;
class TooltipsTab;
class WallpaperTab;

/// The settings dialog, "Tavrin Settings": eight tabs over eight frames in
/// one rectangle, and OK, Cancel and Apply. It loads its controls from the
/// App's state when it opens; the tabs edit only their controls; Apply copies
/// them back into the state, stores them and has the calendar apply them;
/// closing it in any way stores the tab it was on.
///
/// One rule holds for every control of every tab: setting a control's value
/// from code runs its change handler exactly as a user's change does. The
/// handlers are connected to the signals that fire for changes made in code
/// too (QAbstractButton::toggled, QComboBox::currentIndexChanged,
/// QAbstractSlider::valueChanged), never to clicked or activated; loading the
/// dialog relies on it.
class Settings_Frm : public QDialog {
    Q_OBJECT
public:
    static constexpr int tabCount = 8;
    /// The outer size in twips, borders and caption included.
    static constexpr int outerWidth = 5730;
    static constexpr int tabStripTop = 45;
    static constexpr int tabStripHeight = 5100;
    static constexpr int outerHeight = tabStripTop + tabStripHeight + 420;
    /// What the window's border and caption take of the outer size (twips):
    /// a dialog frame of 3 pixels and a caption of 19 pixels at 96 dpi.
    static constexpr int borderWidth = 45;
    static constexpr int captionHeight = 285;

    explicit Settings_Frm(Support::App &app, QWidget *parent = nullptr);
    ~Settings_Frm() override;

    TabStrip *TabStrip1 = nullptr;
    std::array<QFrame *, tabCount> Settings_Fra{};
    QPushButton *Ok_Btn = nullptr;
    QPushButton *Cancel_Btn = nullptr;
    QPushButton *Apply_Btn = nullptr;
    /// The file chooser of the imports and exports.
    std::unique_ptr<Support::OpenSaveDialog> Dialog1;

    /// The tabs, one per frame.
    EventsTab *eventsTab = nullptr;
    ColoursTab *coloursTab = nullptr;
    GeneralTab *generalTab = nullptr;
    StylePositionTab *stylePositionTab = nullptr;
    TooltipsTab *tooltipsTab = nullptr;
    WallpaperTab *wallpaperTab = nullptr;
    ImportExportTab *importExportTab = nullptr;
    AboutTab *aboutTab = nullptr;

    /// Loads every control from the state and opens on the tab last used.
    void Form_Load();
    /// The style, position and colour controls from the state; writes nothing.
    void Load_Settings();
    void Position_Frames();
    void None_Vis();
    /// The selected tab, 1 to 8; 0 when none is.
    [[nodiscard]] qint16 Which_Tab() const;
    /// Shows the frame of the selected tab only.
    void TabStrip1_Click();

    /// The five saves, then the calendar takes what they stored.
    void Apply_Btn_Click();
    void Ok_Btn_Click();
    void Cancel_Btn_Click();
    /// Every closing: stores the tab and lets the compact timer run again.
    void Form_Unload();

    /// Each save copies its controls into the state and stores what it
    /// must; none of them redraws.
    void Save_Colours();
    void Save_General_Settings();
    void Save_Other_DM();
    void Save_Theme();
    void Save_Bar_Settings();

    /// The values of a configuration file export, from the controls as they
    /// stand (applied or not), in the file's order; only the manual position
    /// comes from the state.
    [[nodiscard]] QStringList configValues() const;

public slots:
    /// Escape and the window's close button close the dialog as Cancel does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] MainWindow::Main_Frm *mainFrm() const;
    void selectTab(int number);

    Support::App &m_app;
};

/// Opens the settings dialog, not modal, or brings the open one forward.
void showSettingsDialog(Support::App &app);

} // namespace Tavrin::SettingsDialog
