// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/wallpaper_tab.h"

#include "settings_dialog/style_position_tab.h"
#include "settings_dialog/tab_controls.h"
#include "support/app.h"
#include "support/time_out.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace Tavrin::SettingsDialog {

WallpaperTab::WallpaperTab(Support::App &app, QFrame *frame)
    : QObject(frame), m_app(app), m_frame(frame), m_previewWait(Support::TimeOut)
{
    Themes_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Themes_Fra"), {0, 0, 5145, 3840},
                                        QStringLiteral("Wallpaper Themes"), QStringLiteral("Wallpaper Themes"));
    Theme_Use_Chk = makeControl<QCheckBox>(Themes_Fra, QStringLiteral("Theme_Use_Chk"), {120, 270, 3600, 255},
                                           QStringLiteral("Use Tavrin Wallpaper themes...."),
                                           QStringLiteral("Use Tavrin Wallpaper themes...."));
    Packs_Cbo = makeControl<QComboBox>(Themes_Fra, QStringLiteral("Packs_Cbo"), {120, 600, 2355, 315});
    Packs_Cbo->setEnabled(false);
    Preview_Btn = makeControl<QPushButton>(Themes_Fra, QStringLiteral("Preview_Btn"), {2640, 600, 1140, 330},
                                           QStringLiteral("Preview"), QStringLiteral("Preview"));
    Preview_Btn->setEnabled(false);
    Theme_Preview_Img = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Preview_Img"), {120, 1020, 2355, 1635});
    Theme_Preview_Img->setScaledContents(true);
    Theme_Preview_Img->setFrameShape(QFrame::Box);
    Loading_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Loading_Lbl"), {120, 1740, 2355, 255},
                                      QStringLiteral("Loading..."), QStringLiteral("Loading..."));
    Loading_Lbl->setAlignment(Qt::AlignCenter);
    Loading_Lbl->hide();
    Preview_Sli = makeControl<QSlider>(Themes_Fra, QStringLiteral("Preview_Sli"), {120, 2700, 2355, 405}, QString(),
                                       Qt::Horizontal);
    Preview_Sli->setRange(1, 12);
    Preview_Sli->setPageStep(5);
    Preview_Sli->setTickPosition(QSlider::TicksBelow);
    Preview_Sli->setTickInterval(1);
    Theme_Style_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Style_Lbl"), {2640, 1080, 2385, 255},
                                          QStringLiteral("Box Style:"), QStringLiteral("Box Style:"));
    Theme_Pos_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Pos_Lbl"), {2640, 1440, 2385, 255},
                                        QStringLiteral("Position:"), QStringLiteral("Position:"));
    Theme_Display_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Display_Lbl"), {2640, 1800, 2385, 255},
                                            QStringLiteral("Display:"), QStringLiteral("Display:"));
    Other_Display_Chk = makeControl<QCheckBox>(Themes_Fra, QStringLiteral("Other_Display_Chk"),
                                               {120, 3240, 2760, 255}, QStringLiteral("Use Other Display Mode...."),
                                               QStringLiteral("Use Other Display Mode...."));
    Display_Cbo = makeControl<QComboBox>(Themes_Fra, QStringLiteral("Display_Cbo"), {3000, 3195, 1440, 315});
    Display_Cbo->addItems({QStringLiteral("Center"), QStringLiteral("Tile"), QStringLiteral("Stretch")});
    Display_Cbo->setEnabled(false);
}

void WallpaperTab::setStylePositionTab(StylePositionTab *tab)
{
    m_styleTab = tab;
    if (tab)
        tab->setWallpaperTab(this);
}

void WallpaperTab::Get_Papers() {}
void WallpaperTab::Get_Themes() {}
bool WallpaperTab::Check_Vaild() { return true; }
void WallpaperTab::Packs_Cbo_Click() {}
void WallpaperTab::Get_Theme_Pos() {}
void WallpaperTab::Get_Theme_Style() {}
void WallpaperTab::Get_Theme_Display() {}
void WallpaperTab::Get_Theme_Picture() {}
void WallpaperTab::Preview_Sli_KeyDown() {}
void WallpaperTab::Preview_Sli_MouseDown() {}
void WallpaperTab::Preview_Sli_Scroll() {}
void WallpaperTab::Preview_Sli_Change() {}
void WallpaperTab::Theme_Use_Chk_Click() {}
void WallpaperTab::Other_Display_Chk_Click() {}
void WallpaperTab::Preview_Btn_Click() {}

} // namespace Tavrin::SettingsDialog
