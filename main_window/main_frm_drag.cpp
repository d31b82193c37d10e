// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the title: the year menu on the right button, dragging the
// window with the left one, and the compact timer's restart and hover.
#include "main_window/main_frm.h"

#include "core/placement.h"
#include "core/program.h"
#include "core/settings.h"
#include "support/app.h"
#include "support/twips.h"

namespace Tavrin::MainWindow {

namespace {
constexpr qint16 manualPosition = Core::manualPositionCode;

// The window's left and top edge as whole pixels in twips. Placement keeps
// exact twips (a bottom position can lie between two pixels) while a drag
// moves by whole pixels, so edges are compared in the one unit both share.
QPoint pixelEdges(const QWidget *window)
{
    return QPoint(Support::pixelsToTwipsX(window->x()), Support::pixelsToTwipsY(window->y()));
}
} // namespace

bool Main_Frm::draggingPermitted() const
{
    return m_app.state.Alignment == manualPosition || m_app.state.Allow_Dragging != 0;
}

void Main_Frm::Which_Month_Lbl_MouseDown(int button, int, int x, int y)
{
    if (button == rightButton) {
        Popup_Years();
        return;
    }
    if (button != leftButton || !draggingPermitted())
        return;
    setCursor(Qt::SizeAllCursor);
    Drag_X = x;
    Drag_Y = y;
    const QPoint edges = pixelEdges(this);
    Drag_Left = edges.x();
    Drag_Top = edges.y();
}

void Main_Frm::Which_Month_Lbl_MouseMove(int button, int, int x, int y)
{
    Core::AppState &state = m_app.state;
    if (button & leftButton) {
        if (!draggingPermitted())
            return;
        // The grab point stays under the pointer: left = current left -
        // (Drag_X - X), taken through the pointer's screen position. The
        // window's own position is not read back, since on X11 it lags while
        // moves are on their way, and a drag that read it would stray.
        CalendarLabel *title = m_labels.Which_Month_Lbl;
        const QPoint pointer = title->mapToGlobal(QPoint(Support::twipsToPixelsX(x), Support::twipsToPixelsY(y)));
        const QPoint inWindow = title->mapTo(this, QPoint(0, 0));
        Support::moveTwips(this,
                           QPoint(Support::pixelsToTwipsX(pointer.x() - inWindow.x()) - Drag_X,
                                  Support::pixelsToTwipsY(pointer.y() - inWindow.y()) - Drag_Y));
    }
    if (!state.Is_Compact && state.Auto_Compact == 1) {
        restartCompactTimer();
    } else if (state.Is_Compact && state.Auto_Compact == 1 && state.Auto_Compacted) {
        // Only a compact mode the timer chose gives way to hovering.
        Which_Month_Lbl_DblClick();
        Compact_Timer.start();
        state.Auto_Compacted = false;
    }
}

void Main_Frm::Which_Month_Lbl_MouseUp(int button, int, int, int)
{
    Core::AppState &state = m_app.state;
    if (button == rightButton || !draggingPermitted())
        return;
    unsetCursor();
    // Stored on every release, moved or not.
    const QRect window = Support::twipsGeometry(this);
    state.Manual_PosX = window.x();
    state.Manual_PosY = window.y();
    Core::storeSetting(m_app.settings, state, Core::Keys::Manual_PosX);
    Core::storeSetting(m_app.settings, state, Core::Keys::Manual_PosY);

    const bool manualInForce = state.Alignment == manualPosition
        && !(state.Use_Themes == 1 && state.Use_Theme_Pos == 1);
    const QPoint edges = pixelEdges(this);
    if (edges.x() == Drag_Left || edges.y() == Drag_Top || manualInForce)
        return;
    const Core::MsgResult answer = m_app.prompter.show(
        tr("Manual Positioning is not selected. This means that next time the program is started or "
           "the month is changed the program will revert back to the set position. Do you want to "
           "change the positioning mode to manual positioning?"),
        Core::programTitle(), Core::MsgIcon::Question, Core::MsgButtons::YesNo);
    if (answer != Core::MsgResult::Yes)
        return;
    state.Alignment = manualPosition;
    state.Use_Theme_Pos = 0;
    Core::storeSetting(m_app.settings, state, Core::Keys::Alignment);
    Core::storeSetting(m_app.settings, state, Core::Keys::Use_Theme_Pos);
}

} // namespace Tavrin::MainWindow
