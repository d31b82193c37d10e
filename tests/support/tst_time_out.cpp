// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/time_out.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <limits>

using Tavrin::Support::TimeOut;

namespace {

// Counts the releases that are really delivered to the widget while TimeOut is waiting.
class ReleaseCounter : public QWidget {
public:
    int releases = 0;

protected:
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

} // namespace

class TstTimeOut : public QObject {
    Q_OBJECT

private slots:
    void waitsTheIntervalWhileEventsRun();
    void nothingToWait_data();
    void nothingToWait();
};

void TstTimeOut::waitsTheIntervalWhileEventsRun()
{
    ReleaseCounter widget;
    widget.resize(50, 50);
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    // A button released during the wait reaches its widget (the hold test
    // relies on this), and a timer that fires mid-wait runs.
    bool fired = false;
    // 100 ms lies well inside the 300 ms wait, so the release can only arrive if TimeOut lets
    // events run.
    QTimer::singleShot(100, [&] {
        fired = true;
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(10, 10));
    });

    QElapsedTimer elapsed;
    elapsed.start();
    TimeOut(0.3f);
    QVERIFY(elapsed.elapsed() >= 300);
    QVERIFY(fired);
    QCOMPARE(widget.releases, 1);
    // A 20 ms timer could tick about 15 times in 300 ms. Asking for 5 leaves room for a busy
    // machine.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

void TstTimeOut::nothingToWait_data()
{
    QTest::addColumn<float>("interval");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -1.0f;
    // Every ordered comparison with NaN is false, so a plain test for zero or less would let it
    // through.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity();
}

void TstTimeOut::nothingToWait()
{
    QFETCH(float, interval);
    bool ran = false;
    // A zero timer fires on the first pass of the event loop, so even one pass inside TimeOut
    // would set the flag.
    QTimer::singleShot(0, [&] { ran = true; });
    TimeOut(interval);
    // Returned without running the event loop at all.
    QVERIFY(!ran);
    // Runs the loop now, which shows that the timer was pending all along.
    QTRY_VERIFY(ran);
}

QTEST_MAIN(TstTimeOut)
#include "tst_time_out.moc"
