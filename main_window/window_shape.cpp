// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/window_shape.h"

#include "core/placement.h"
#include "support/twips.h"

#include <QWidget>

namespace Tavrin::MainWindow {

QRect GetDesktopRect(const Support::DesktopShell &desktop, bool returnAsTwips, const QSize &window)
{
    const QRect area = desktop.workAreaFor(window);
    if (!returnAsTwips)
        return area;
    return QRect(Support::pixelsToTwipsX(area.left()), Support::pixelsToTwipsY(area.top()),
                 Support::pixelsToTwipsX(area.width()), Support::pixelsToTwipsY(area.height()));
}

void Position_Form(CalendarLabels &labels, const QRect &workAreaTwips, qint16 pos, const Core::AppState &state)
{
    // The bottom positions follow the last row the month uses, not the
    // window's own height, which always covers six rows.
    const CalendarLabel *lastRow = labels.Box_Lbl[35]->isVisibleTo(labels.window) ? labels.Box_Lbl[35]
                                                                                  : labels.Box_Lbl[28];
    const QRect lastBox = Support::twipsGeometry(lastRow);
    const QRect window = Support::twipsGeometry(labels.window);
    const auto topLeft = Core::positionFor(pos, workAreaTwips, window.size(), lastBox.top() + lastBox.height(),
                                           state.Manual_PosX, state.Manual_PosY);
    if (topLeft)
        Support::moveTwips(labels.window, *topLeft);
}

QRegion shapeOf(const QWidget *frm)
{
    // Built in the window's outer pixel coordinates: b is the frame width,
    // t the frame plus title height (both 0 for a frameless window).
    const QRect outer = frm->frameGeometry();
    const int w = outer.width();
    const int h = outer.height();
    const int b = (w - frm->width()) / 2;
    const int t = h - b - frm->height();

    QRegion region = QRegion(0, 0, w, h).subtracted(QRegion(b, t, w - 2 * b, h - b - t));
    for (const QObject *child : frm->children()) {
        const auto *control = qobject_cast<const QWidget *>(child);
        // Menus, balloons and other windows owned by this one are not part
        // of its surface.
        if (!control || control->isWindow() || !control->isVisibleTo(frm))
            continue;
        region += control->geometry().translated(b, t);
    }
    // A widget's mask is in its inside coordinates; the frame around it
    // belongs to the window manager and stays whole.
    return region.translated(-b, -t);
}

void TransparentForm(QWidget *frm, Support::DesktopShell &desktop)
{
    if (frm->isMinimized())
        return;
    desktop.setShape(frm, shapeOf(frm));
}

} // namespace Tavrin::MainWindow
