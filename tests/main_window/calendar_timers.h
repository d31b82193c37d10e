// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window's timers, which are children of the window under
// their own names, and their time running out.
#pragma once

#include "main_window/main_frm.h"

#include <QMetaObject>
#include <QTimer>

namespace Tavrin::Testing {

inline QTimer *dateTimer(const MainWindow::Main_Frm &frm)
{
    return frm.findChild<QTimer *>(QStringLiteral("Dectect_Date_Timer"));
}

inline QTimer *compactTimer(const MainWindow::Main_Frm &frm)
{
    return frm.findChild<QTimer *>(QStringLiteral("Compact_Timer"));
}

/// The timer's time is up: what is connected to it runs, as when Qt fires it.
inline void fire(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace Tavrin::Testing
