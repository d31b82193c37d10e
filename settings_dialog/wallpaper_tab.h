// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::SettingsDialog {

class StylePositionTab;

/// The "Wallpaper" tab: themes on or off, the packs found in the program
/// folder, the chosen pack's picture and details month by month, the user's
/// own display mode, and the twelve-month preview on the real desktop.
class WallpaperTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires their handlers.
    WallpaperTab(Support::App &app, QFrame *frame);

    /// Links the Style and Position tab both ways: the theme check boxes,
    /// the style preview and the screen area this tab writes into.
    void setStylePositionTab(StylePositionTab *tab);

    /// How the twelve-month preview waits after each month (seconds); the
    /// window events keep running meanwhile. Support::TimeOut unless a test
    /// replaces it.
    void setPreviewWait(std::function<void(float)> wait) { m_previewWait = std::move(wait); }

    QGroupBox *Themes_Fra = nullptr;
    QCheckBox *Theme_Use_Chk = nullptr;
    QComboBox *Packs_Cbo = nullptr;
    QPushButton *Preview_Btn = nullptr;
    QLabel *Theme_Preview_Img = nullptr;
    QLabel *Loading_Lbl = nullptr;
    QSlider *Preview_Sli = nullptr;
    QLabel *Theme_Style_Lbl = nullptr;
    QLabel *Theme_Pos_Lbl = nullptr;
    QLabel *Theme_Display_Lbl = nullptr;
    QCheckBox *Other_Display_Chk = nullptr;
    QComboBox *Display_Cbo = nullptr;
    /// The program folder's subfolders (full paths, alphabetical) as the
    /// last Get_Papers found them.
    QStringList Packs_Lst;

    /// The slider's value when it was last pressed with a key or the mouse.
    qint16 Old_Preview_Month = 0;

    /// Fills the pack list with the subfolders holding "settings.ini" and
    /// selects the saved pack.
    void Get_Papers();
    /// Sets the three theme check boxes from the settings and refreshes the
    /// style preview.
    void Get_Themes();
    /// True when the chosen pack is complete; otherwise tells the user and
    /// selects the saved pack again.
    bool Check_Vaild();
    void Packs_Cbo_Click();
    void Get_Theme_Pos();
    void Get_Theme_Style();
    void Get_Theme_Display();
    void Get_Theme_Picture();
    void Preview_Sli_KeyDown();
    void Preview_Sli_MouseDown();
    void Preview_Sli_Scroll();
    void Preview_Sli_Change();
    void Theme_Use_Chk_Click();
    void Other_Display_Chk_Click();
    /// The twelve-month preview on the desktop; puts everything back after.
    void Preview_Btn_Click();
    /// True while the twelve-month preview runs.
    [[nodiscard]] bool previewRunning() const { return m_previewRunning; }

    /// The chosen pack's details for the slider's month. Read once per
    /// choice of pack and month, so that a details file that cannot be read
    /// is told of once, however many of them are shown.
    [[nodiscard]] std::optional<QString> monthDetails();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QString monthPicture(int month) const;
    /// Enables the pack list with the themes, and the month slider and the
    /// preview button only with a pack chosen as well.
    void updatePackControls();

    Support::App &m_app;
    QFrame *m_frame;
    StylePositionTab *m_styleTab = nullptr;
    std::function<void(float)> m_previewWait;
    bool m_previewRunning = false;
    struct MonthDetails {
        QString pack;
        int month = 0;
        std::optional<QString> text;
    };
    /// What monthDetails() read last; forgotten when a pack is chosen.
    std::optional<MonthDetails> m_details;
};

} // namespace Tavrin::SettingsDialog
