// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtGlobal>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::SettingsDialog {

class WallpaperTab;

/// The "Style && Position" tab: the box style, the screen position (nine set
/// positions or the manual one), whether a theme pack may override either,
/// and a preview of a monitor showing the desktop's wallpaper with a
/// miniature calendar of the chosen style at the chosen position. It edits
/// only its controls; the dialog's save procedures read them.
class StylePositionTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires their handlers.
    StylePositionTab(Support::App &app, QFrame *frame);

    /// The Wallpaper tab whose theme switch, pack and month the style
    /// preview follows; set by WallpaperTab::setStylePositionTab.
    void setWallpaperTab(WallpaperTab *tab) { m_wallpaperTab = tab; }

    // Frame "Box Style".
    QGroupBox *Box_Style_Fra = nullptr;
    QCheckBox *Theme_Style_Chk = nullptr;
    QRadioButton *Style1_Opt = nullptr;
    QRadioButton *Style2_Opt = nullptr;
    QLabel *Example1_Lbl = nullptr;
    QLabel *Example2_Lbl = nullptr;
    QLabel *Example3_Lbl = nullptr;
    QLabel *Example4_Lbl = nullptr;

    // Frame "Position".
    QGroupBox *Position_Fra = nullptr;
    QCheckBox *Theme_Pos_Chk = nullptr;
    QSlider *Vertical_Sli = nullptr;
    QSlider *Horizontal_Sli = nullptr;
    QRadioButton *Pos_Manual_Opt = nullptr;
    QRadioButton *Pos_Set_Opt = nullptr;
    /// The preview, back to front: the monitor, its screen, the two miniatures.
    QLabel *Preview_Screen_Img = nullptr;
    QLabel *Pos_Preview_Img = nullptr;
    QLabel *Box0_Preview_Img = nullptr;
    QLabel *Box1_Preview_Img = nullptr;

    /// The position code the pack chosen on the Wallpaper tab gives for the
    /// month shown there; written by that tab, 0 when the dialog opens.
    qint16 Preview_Theme_Pos = 0;

    // Handlers.
    void Style1_Opt_Click();
    void Style2_Opt_Click();
    void Theme_Style_Chk_Click();
    void Pos_Manual_Opt_Click();
    void Pos_Set_Opt_Click();
    void Theme_Pos_Chk_Click();

    /// Refreshes the preview and sets the slider's tip text to the name of
    /// the sliders' position.
    void Slider_Text(QSlider *slider);
    /// Places the miniatures at the sliders' position.
    void Preview_Position();
    /// Places both miniatures at a position code inside the screen area;
    /// a code that is not a set position moves nothing.
    void Position_Boxes(qint16 code);
    /// Shows the miniature of the style in force (none for an unpreviewed
    /// manual position).
    void Style_Preview();
    /// The two layouts of the preview: large (manual or theme position,
    /// sliders hidden) and small (set position, sliders shown).
    void Large_Preview();
    void Small_Preview();
    /// The position code of the two sliders.
    [[nodiscard]] qint16 Get_Set_Position() const;
    /// Sets the sliders to a code; one outside the table leaves them.
    void Setup_Set_Position(qint16 code);
    /// Shows the desktop's current wallpaper on the preview's screen.
    void Get_Wallpaper();

private:
    Support::App &m_app;
    QFrame *m_frame;
    WallpaperTab *m_wallpaperTab = nullptr;
};

} // namespace Tavrin::SettingsDialog
