// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/splash_frm.h"

#include "core/program.h"
#include "main_window/app_icon.h"
#include "support/twips.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

namespace Tavrin::MainWindow {

// Sets up the look, the labels and the timer, and calls Form_Load last because that starts the
// timer. Showing the window is left to the caller.
Splash_Frm::Splash_Frm(const QRect &mainTwips, int lastBoxTopTwips, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Splash_Frm"));
    setWindowTitle(Core::programTitle());
    // Closing also deletes the window, so it must be created with new, and a plain pointer to it
    // must not be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // A greeting, not a window to work in: the focus stays where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(31, 8, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    // The labels created below inherit this palette, which gives the program's name its white
    // text.
    setPalette(palette);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon_Img"));
    icon->setPixmap(tavrinIconPixmap(48));
    auto *name = new QLabel(Core::programTitle(), this);
    name->setObjectName(QStringLiteral("Name_Lbl"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(20);
    font.setBold(true);
    font.setItalic(true);
    name->setFont(font);
    auto *layout = new QHBoxLayout(this);
    // This stretch and the one at the end share the spare width, keeping the icon and name centred
    // as a pair.
    layout->addStretch();
    layout->addWidget(icon);
    layout->addSpacing(12);
    layout->addWidget(name);
    layout->addStretch();

    Start_Timer.setObjectName(QStringLiteral("Start_Timer"));
    Start_Timer.setInterval(startTimerInterval);
    Start_Timer.setSingleShot(true);
    connect(&Start_Timer, &QTimer::timeout, this, &Splash_Frm::Start_Timer_Timer);

    Form_Load(mainTwips, lastBoxTopTwips);
}

// For a main window at (1000, 2000), 6000 wide, with a last box top of 4000 and a 3600 by 1500
// splash, x is 1000 + 1200 = 2200 and y is 2000 + 2000 + 1500 = 5500. A main window narrower than
// the splash gives a negative offset, so the splash sticks out equally on both sides.
QPoint Splash_Frm::placement(const QRect &mainTwips, int lastBoxTopTwips, QSize splashTwips)
{
    // Integer division truncating toward zero, as C++ does.
    return {mainTwips.x() + (mainTwips.width() - splashTwips.width()) / 2,
            mainTwips.y() + lastBoxTopTwips / 2 + splashTwips.height()};
}

void Splash_Frm::Form_Load(const QRect &mainTwips, int lastBoxTopTwips)
{
    Support::setTwipsGeometry(this, QRect(placement(mainTwips, lastBoxTopTwips, sizeTwips), sizeTwips));
    Start_Timer.start();
}

void Splash_Frm::Start_Timer_Timer()
{
    // The timer has already run out when it calls this, but a direct call may come earlier, and
    // then the pending timeout is cancelled.
    Start_Timer.stop();
    close();
}

} // namespace Tavrin::MainWindow
