// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace Tavrin::Support {

/// A day's alert as a desktop notification, through the session bus's
/// org.freedesktop.Notifications: the calendar's name and icon, the alert's
/// text and, where a day is given, an action that opens the editor on it.
/// Nothing here waits: the call goes out, and a service that errors, is
/// missing or gives no answer within replyWait leaves the alert to the
/// fallback (the message box).
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr int replyWait = 1000;

    explicit DesktopNotifier(QObject *parent = nullptr);
    ~DesktopNotifier() override;

    /// What the notification's action does with its day.
    void setOpenDay(std::function<void(QDate)> openDay) { m_openDay = std::move(openDay); }

    /// Shows the text; runs fallback, once, when no service takes it. An
    /// invalid day gives the notification no action.
    void notify(const QString &text, QDate day, std::function<void()> fallback);

    /// The same for a program about to end: waits for the service's answer
    /// (at most replyWait); true when a service took the notification.
    [[nodiscard]] static bool notifyAndWait(const QString &text);

    /// The key of the action that opens the editor: the notification's
    /// default action, which a click on it runs.
    static constexpr const char *openAction = "default";

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    void send(const QString &text, QDate day, const std::function<void()> &fallback);

    bool m_listening = false;
    QHash<uint, QDate> m_days;
    std::function<void(QDate)> m_openDay;
};

} // namespace Tavrin::Support
