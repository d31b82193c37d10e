// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/app_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace Tavrin::MainWindow {

// Paints the icon with QPainter on a transparent pixmap of the asked size; tavrinIcon gathers six
// such pixmaps into one shared QIcon. Its first call needs a running QGuiApplication, as pixmaps
// do.
QPixmap tavrinIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64-unit grid, the same as the SVG.
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(31, 8, 128));
    painter.drawRoundedRect(QRectF(2, 4, 60, 56), 8, 8);

    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(8, 9, 48, 9), 2, 2);

    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const bool today = row == 2 && column == 3;
            painter.setBrush(today ? QColor(192, 192, 255) : QColor(Qt::white));
            // Cells are 8 by 7 units, 10 apart across and 9 down: row 2, column 3 starts at (38,
            // 40), and the last column ends at 56, level with the title bar.
            painter.drawRect(QRectF(8 + column * 10, 22 + row * 9, 8, 7));
        }
    }
    return pixmap;
}

QIcon tavrinIcon()
{
    // Drawn once per run; every window shares it.
    static const QIcon icon = [] {
        QIcon drawn;
        for (int size : {16, 24, 32, 48, 64, 128})
            drawn.addPixmap(tavrinIconPixmap(size));
        return drawn;
    }();
    return icon;
}

} // namespace Tavrin::MainWindow
