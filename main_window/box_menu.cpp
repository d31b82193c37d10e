// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_menu.h"

#include "main_window/balloon.h"
#include "main_window/edit_frm.h"
#include "main_window/window_registry.h"
#include "support/app.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Tavrin::MainWindow {

namespace {

const QColor outline(64, 64, 64);

QPixmap blankPicture()
{
    QPixmap picture(boxMenuPictureSize, boxMenuPictureSize);
    // A new pixmap's pixels are uninitialised, so without this fill the areas a picture leaves
    // unpainted would show garbage.
    picture.fill(Qt::transparent);
    return picture;
}

QAction *addItem(QMenu &menu, const QString &text, int id, const QPixmap &picture)
{
    QAction *action = menu.addAction(QIcon(picture), text);
    // The id travels in the action's data, so the translated text can change freely; it has to be
    // one of the ids runBoxMenuCommand switches on.
    action->setData(id);
    return action;
}

} // namespace

QPixmap Clear_Pic()
{
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // An eraser lying at 45 degrees: a white tip at the lower left, a red
    // sleeve behind it, on a line it has rubbed out.
    p.setPen(QColor(120, 120, 120));
    p.drawLine(QPointF(5.5, 12.5), QPointF(12.5, 12.5));
    // Set after the rubbed-out line is drawn, which therefore stays level. From here x runs
    // towards the upper right: the tip's outer end (-6, 0) lands at about (1.8, 10.7), the lower
    // left.
    p.translate(6.0, 6.5);
    p.rotate(-45.0);
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(-6.0, -2.6, 4.5, 5.2));
    p.setBrush(QColor(206, 40, 40));
    p.drawRect(QRectF(-1.5, -2.6, 7.5, 5.2));
    return picture;
}

QPixmap File_Pic()
{
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    // A page with a turned-down corner and three written lines.
    QPainterPath page;
    // Half coordinates centre the 1-wide pen on a pixel: the bottom edge at 12.5 covers 12 to 13,
    // the last row of the 13-pixel picture.
    page.moveTo(2.5, 0.5);
    page.lineTo(7.5, 0.5);
    page.lineTo(10.5, 3.5);
    page.lineTo(10.5, 12.5);
    page.lineTo(2.5, 12.5);
    page.closeSubpath();
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(7.5, 0.5), QPointF(7.5, 3.5));
    p.drawLine(QPointF(7.5, 3.5), QPointF(10.5, 3.5));
    p.setPen(QColor(40, 80, 200));
    for (int y : {5, 7, 9})
        p.drawLine(4, y, 8, y);
    p.drawLine(4, 11, 6, 11);
    return picture;
}

QPixmap Settings_Pic()
{
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(6.5, 6.5);
    // A cog: eight teeth around a wheel with a hole.
    QPainterPath cog;
    // The teeth reach 1 unit into the wheel (inner end at radius 3.2, wheel radius 4.2); the
    // default odd-even rule would leave those overlaps empty.
    cog.setFillRule(Qt::WindingFill);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QTransform turn;
        // The rotation applies to the points first, then the move to the centre, so each tooth
        // turns about the wheel's middle: tooth 2, at 90 degrees, points right.
        turn.translate(centre.x(), centre.y());
        turn.rotate(tooth * 45.0);
        QPainterPath toothPath;
        toothPath.addRect(QRectF(-1.2, -6.2, 2.4, 3.0));
        cog.addPath(turn.map(toothPath));
    }
    cog.addEllipse(centre, 4.2, 4.2);
    QPainterPath hole;
    hole.addEllipse(centre, 1.6, 1.6);
    p.setPen(QPen(outline, 0.8));
    p.setBrush(QColor(150, 150, 160));
    // Merging the shapes first keeps the pen from stroking the tooth edges hidden inside the
    // wheel.
    p.drawPath(cog.simplified().subtracted(hole));
    return picture;
}

QPixmap Exit_Pic()
{
    QPixmap picture = blankPicture();
    QPainter p(&picture);
    // An open door in its frame and an arrow leading out of it.
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 0, 7, 12);
    p.setBrush(QColor(150, 95, 45));
    p.drawPolygon(QPolygon({{1, 0}, {5, 2}, {5, 12}, {1, 12}}));
    p.setPen(QPen(QColor(30, 140, 50), 2));
    p.drawLine(6, 6, 10, 6);
    // Without a pen the arrow head keeps its exact size; the shaft's 2-wide pen would thicken it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 140, 50));
    p.drawPolygon(QPolygon({{9, 3}, {12, 6}, {12, 7}, {9, 10}}));
    return picture;
}

// The caller owns the menu although it is also a child of owner: it must be released before owner
// is destroyed, or it would be deleted twice.
std::unique_ptr<QMenu> buildBoxMenu(QWidget *owner)
{
    auto menu = std::make_unique<QMenu>(owner);
    menu->setObjectName(QStringLiteral("Box_Menu"));
    addItem(*menu, QCoreApplication::translate("BoxMenu", "Clear"), clearItemId, Clear_Pic());
    addItem(*menu, QCoreApplication::translate("BoxMenu", "Edit"), editItemId, File_Pic());
    addItem(*menu, QCoreApplication::translate("BoxMenu", "Settings"), settingsItemId, Settings_Pic());
    addItem(*menu, QCoreApplication::translate("BoxMenu", "Exit"), exitItemId, Exit_Pic());
    return menu;
}

void runBoxMenuCommand(const DayBoxes &boxes, QWidget *mainWindow, int index, int command)
{
    switch (command) {
    case clearItemId: clearDayBox(boxes, index); break;
    case editItemId: Edit_Box(boxes, mainWindow, index); break;
    case settingsItemId:
        // The dialog is opened through a hook in the app; while none is set, the command does
        // nothing.
        if (boxes.app.showSettingsDialog)
            boxes.app.showSettingsDialog();
        break;
    case exitItemId: closeProgramWindows(boxes.app, mainWindow); break;
    default: break;
    }
}

// Windows that are not open are skipped, and close() results are ignored, so one that refuses to
// close does not stop the rest. With a null mainWindow only the others are closed.
void closeProgramWindows(Support::App &app, QWidget *mainWindow)
{
    if (Edit_Frm *editor = windows(app).editFrm.data())
        editor->close();
    if (QDialog *settings = windows(app).settingsFrm.data())
        settings->close();
    closeBalloons(app);
    if (mainWindow)
        mainWindow->close();
}

} // namespace Tavrin::MainWindow
