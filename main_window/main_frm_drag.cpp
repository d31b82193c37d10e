// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the title: the year menu on the right button, dragging the
// window with the left one, and the compact timer's restart and hover.
#include "main_window/main_frm.h"

#include "support/app.h"

namespace Tavrin::MainWindow {

namespace {
constexpr int leftButton = 1;
constexpr int rightButton = 2;
} // namespace

bool Main_Frm::draggingPermitted() const
{
    return m_app.state.Alignment == 7 || m_app.state.Allow_Dragging != 0;
}

void Main_Frm::Which_Month_Lbl_MouseDown(int button, int, int, int)
{
    if (button == rightButton)
        Popup_Years();
}

void Main_Frm::Which_Month_Lbl_MouseMove(int button, int, int, int)
{
    Core::AppState &state = m_app.state;
    if ((button & leftButton) && !draggingPermitted())
        return;
    if (!state.Is_Compact && state.Auto_Compact == 1) {
        restartCompactTimer();
    } else if (state.Is_Compact && state.Auto_Compact == 1 && state.Auto_Compacted) {
        // Only a compact mode the timer chose gives way to hovering.
        Which_Month_Lbl_DblClick();
        Compact_Timer.start();
        state.Auto_Compacted = false;
    }
}

void Main_Frm::Which_Month_Lbl_MouseUp(int, int, int, int)
{
}

} // namespace Tavrin::MainWindow
