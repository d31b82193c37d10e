// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace Tavrin::MainWindow {

/// The small window with the program's name and icon that shows for a
/// moment when the calendar attaches to the desktop. It closes itself.
class Splash_Frm : public QWidget {
    Q_OBJECT
public:
    /// Size of the window, in twips.
    static constexpr QSize sizeTwips{3600, 1500};
    static constexpr int startTimerInterval = 1500;

    /// Loads the window: places it over the main window (mainTwips, with
    /// the top of Box_Lbl(36) inside it) and starts Start_Timer.
    Splash_Frm(const QRect &mainTwips, int lastBoxTopTwips, QWidget *parent = nullptr);

    /// Where the window's top-left corner goes, in twips: centred across
    /// the main window, and below its top by half the top of the last day
    /// box plus its own height.
    [[nodiscard]] static QPoint placement(const QRect &mainTwips, int lastBoxTopTwips, QSize splashTwips);

    void Start_Timer_Timer();

    QTimer Start_Timer;

private:
    void Form_Load(const QRect &mainTwips, int lastBoxTopTwips);
};

} // namespace Tavrin::MainWindow
