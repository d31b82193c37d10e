// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace Tavrin::SettingsDialog {

/// Notices, while it lives, that the program is asked to end: the
/// application told to quit, the desktop session ending, or SIGTERM, SIGHUP
/// or SIGINT. Those signals no longer kill the program at once: the holder
/// puts things back and then quits (signalled() tells it to); the previous
/// signal actions return with the watch. One watch at a time.
class EndRequestWatch : public QObject {
    Q_OBJECT
public:
    EndRequestWatch();
    ~EndRequestWatch() override;
    EndRequestWatch(const EndRequestWatch &) = delete;
    EndRequestWatch &operator=(const EndRequestWatch &) = delete;

    [[nodiscard]] bool requested() const { return m_requested; }
    /// One of the signals arrived: the program is to quit once put back.
    [[nodiscard]] bool signalled() const { return m_signalled; }

signals:
    /// The first request to end.
    void endRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void request();
    void signalArrived();

    bool m_requested = false;
    bool m_signalled = false;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace Tavrin::SettingsDialog
