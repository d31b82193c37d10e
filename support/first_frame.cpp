// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace Tavrin::Support {

namespace {

// Watches one window for its first paint and then hands the works on to
// the event loop.
class FirstFrameWatch final : public QObject {
public:
    explicit FirstFrameWatch(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("FirstFrameWatch"));
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, &FirstFrameWatch::release);
    }

    void add(std::function<void()> work) { m_works.push_back(std::move(work)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The frame is flushed to the screen once every widget has painted,
        // before the event loop turns again.
        if (watched == m_window && event->type() == QEvent::Paint)
            release();
        return false;
    }

private:
    void release()
    {
        // Works given from now on go to a watch of their own.
        setObjectName(QString());
        m_window->removeEventFilter(this);
        for (std::function<void()> &work : m_works)
            QTimer::singleShot(0, m_window, std::move(work));
        m_works.clear();
        deleteLater();
    }

    QWidget *m_window;
    std::vector<std::function<void()>> m_works;
};

// Watches every widget of the program for the first paint.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> work)
        : QObject(QCoreApplication::instance()), m_work(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && m_work) {
            QCoreApplication::instance()->removeEventFilter(this);
            std::exchange(m_work, {})();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void beforeFirstPaint(std::function<void()> work)
{
    new FirstPaintWatch(std::move(work));
}

void afterFirstFrame(QWidget *window, std::function<void()> work)
{
    auto *watch = window->findChild<FirstFrameWatch *>(QStringLiteral("FirstFrameWatch"), Qt::FindDirectChildrenOnly);
    if (!watch)
        watch = new FirstFrameWatch(window);
    watch->add(std::move(work));
}

} // namespace Tavrin::Support
