// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace Tavrin::Core {

/// The program-wide record every window works on: the user's settings as
/// loaded by Load_Settings, the month on show, and the flags the windows pass
/// to one another. Created empty; Load_Settings fills the persisted fields.
struct AppState {
    qint16 Shown_Year = 0;
    qint16 Shown_Month = 0;
    qint16 Edit_Index = 0;
    QString Selected_Key;
    qint16 Style = 0;
    qint16 Alignment = 0;
    qint32 Today_Colour = 0;
    qint32 Normal_Colour = 0;
    qint32 Num_Colour = 0;
    qint32 Text_Colour = 0;
    qint32 Back_Colour = 0;
    qint32 Fore_Colour = 0;
    qint16 Menu_Colour_Source = 0;
    qint32 Icon_Back_Colour = 0;
    qint32 Icon_Text_Colour = 0;
    qint16 Show_Alerts = 0;
    /// 0 today's alert in a message box, 1 as a desktop notification.
    qint16 Alert_Style = 0;
    qint16 Auto_Compact = 0;
    QString Pack_Name;
    qint16 Use_Themes = 0;
    qint16 Use_Theme_Pos = 0;
    qint16 Use_Theme_Style = 0;
    qint16 Theme_Style = 0;
    qint16 Theme_Pos = 0;
    qint16 Allow_Dragging = 0;
    // 32 bits: a 16-bit twip position ends 2184 pixels from the origin.
    qint32 Manual_PosX = 0;
    qint32 Manual_PosY = 0;
    bool Bar_Time = false;
    QString Bar_Time_Format;
    QString Bar_Date_Format;
    bool Use_Other_Display_Mode = false;
    qint16 Other_Display_Mode = 0;
    bool Alert_Shown = false;
    bool Auto_Compacted = false;
    bool Is_Compact = false;
    qint16 Balloon_Index = 0;
    bool Mouse_Released = false;
    qint16 Tooltips = 0;
    qint16 Settings_Tab = 0;

    /// The box style on show: the pack's when themes and its style are on.
    [[nodiscard]] qint16 effectiveStyle() const
    {
        return Use_Themes == 1 && Use_Theme_Style == 1 ? Theme_Style : Style;
    }
    /// The position code in force: the pack's when themes and its position are on.
    [[nodiscard]] qint16 effectivePosition() const
    {
        return Use_Themes == 1 && Use_Theme_Pos == 1 ? Theme_Pos : Alignment;
    }
};

} // namespace Tavrin::Core
