// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/first_frame.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

using Tavrin::Support::beforeFirstPaint;

namespace {

// Writes its name into the shared log each time it paints.
class PaintLog : public QWidget {
public:
    // The log is held by reference, so it must outlive the widget.
    PaintLog(QStringList &log, const QString &name, QWidget *parent = nullptr)
        : QWidget(parent), m_log(log), m_name(name)
    {
        resize(80, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        m_log.append(m_name);
        QPainter(this).fillRect(rect(), Qt::white);
    }

private:
    QStringList &m_log;
    QString m_name;
};

} // namespace

// Windows and the registered work write into one log, so the order of its entries shows what ran
// first.
class TstFirstFrame : public QObject {
    Q_OBJECT

private slots:
    void beforeFirstPaintRunsOnceBeforeAnyPaint_data();
    void beforeFirstPaintRunsOnceBeforeAnyPaint();
};

void TstFirstFrame::beforeFirstPaintRunsOnceBeforeAnyPaint_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("withChild");
    QTest::newRow("one window") << 1 << false;
    QTest::newRow("a window and its child") << 1 << true;
    QTest::newRow("two windows, and a repaint") << 2 << false;
}

void TstFirstFrame::beforeFirstPaintRunsOnceBeforeAnyPaint()
{
    QFETCH(int, windows);
    QFETCH(bool, withChild);
    QStringList log;
    // Registered before any window exists, so that no paint can come ahead of it.
    beforeFirstPaint([&log] { log.append(QStringLiteral("work")); });

    std::vector<std::unique_ptr<PaintLog>> shown;
    for (int i = 0; i < windows; ++i) {
        shown.push_back(std::make_unique<PaintLog>(log, QStringLiteral("window %1").arg(i)));
        // The parent owns the child and deletes it; made before show(), it appears together with
        // its window.
        if (withChild)
            new PaintLog(log, QStringLiteral("child"), shown.back().get());
        shown.back()->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.back().get()));
    }
    // repaint() paints at once, giving the work a further chance to run wrongly a second time.
    shown.front()->repaint();
    QCoreApplication::processEvents();

    // The work and at least one paint for each window make more entries than windows: two windows
    // need three. Without this, a run that painted nothing could pass the checks below.
    QVERIFY2(log.size() > windows, qPrintable(log.join(u", ")));
    QCOMPARE(log.first(), QStringLiteral("work"));
    QCOMPARE(log.count(QStringLiteral("work")), 1);
}

QTEST_MAIN(TstFirstFrame)
#include "tst_first_frame.moc"
