// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/time_out.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <climits>
#include <cmath>

namespace Tavrin::Support {

void TimeOut(float pInterval)
{
    // NaN and non-positive intervals wait for nothing; the cap keeps the
    // conversion defined for absurdly long ones (about 31 years).
    if (!(pInterval > 0.0f))
        return;
    const double requested = std::min(double(pInterval) * 1000.0, 1e12);
    const qint64 totalMs = qint64(std::ceil(requested));

    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        const qint64 remaining = totalMs - elapsed.elapsed();
        if (remaining <= 0)
            return;
        // One nested loop per timer period: the thread sleeps in the event
        // dispatcher until an event or the timer arrives, so the wait costs
        // no CPU while handling everything that comes in.
        QEventLoop loop;
        bool timerFired = false;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timerFired = true;
            loop.quit();
        });
        timer.start(int(std::min<qint64>(remaining, INT_MAX)));
        loop.exec();
        // The loop also ends when the application quits (every loop is told
        // to exit); the wait must not hold the program up then.
        if (!timerFired)
            return;
    }
}

} // namespace Tavrin::Support
