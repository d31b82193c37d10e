// SPDX-License-Identifier: GPL-3.0-or-later
// An X server and window manager of the test's own: Xvfb on the first free
// display, with openbox. Both are stopped by their process ids.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

class XSession {
public:
    XSession() = default;
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession() { stop(); }

    /// Starts the server and the window manager; on failure, why() says what
    /// is missing.
    bool start(const QString &screen = QStringLiteral("1280x800x24"))
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty())
            return fail(QStringLiteral("Xvfb is not installed"));
        if (openbox.isEmpty())
            return fail(QStringLiteral("openbox is not installed"));
        if (!m_home.isValid())
            return fail(QStringLiteral("no temporary folder"));

        // Another test may take the same number between our look and its
        // start: then our server exits at once and the next number is tried.
        for (int number = 90 + int(QCoreApplication::applicationPid() % 50); number < 400; ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
                continue;
            m_server.setStandardOutputFile(QProcess::nullDevice());
            m_server.setStandardErrorFile(QProcess::nullDevice());
            m_server.setChildProcessModifier(dieWithParent);
            m_server.start(xvfb, {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"), QStringLiteral("0"),
                                  screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_server.waitForStarted(5000))
                return fail(QStringLiteral("Xvfb did not start"));
            m_display = QStringLiteral(":%1").arg(number);
            if (waitForServer())
                break;
            m_server.kill();
            m_server.waitForFinished(2000);
            m_display.clear();
        }
        if (m_display.isEmpty())
            return fail(QStringLiteral("no free display"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        // openbox keeps its session and cache under HOME and XDG folders.
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        // Its theme and default configuration: without them it exits.
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral("/etc/xdg"));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/local/share:/usr/share"));
        m_wm.setProcessEnvironment(env);
        m_wm.setStandardOutputFile(QProcess::nullDevice());
        m_wm.setStandardErrorFile(QProcess::nullDevice());
        m_wm.setChildProcessModifier(dieWithParent);
        m_wm.start(openbox, {QStringLiteral("--sm-disable")});
        if (!m_wm.waitForStarted(5000))
            return fail(QStringLiteral("openbox did not start"));
        if (!waitForWindowManager())
            return fail(QStringLiteral("openbox did not take the display"));
        // One that cannot load its theme takes the display and then exits.
        if (m_wm.waitForFinished(300))
            return fail(QStringLiteral("openbox exited"));
        return true;
    }

    void stop()
    {
        for (QProcess *process : {&m_wm, &m_server}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate(); // SIGTERM to that pid only
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(2000);
            }
        }
    }

    [[nodiscard]] QString display() const { return m_display; }
    [[nodiscard]] QString why() const { return m_why; }

private:
    // A test killed outright must not leave a server behind.
    static void dieWithParent() { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }

    bool fail(const QString &why)
    {
        m_why = why;
        stop();
        return false;
    }

    bool waitForServer()
    {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (m_server.state() == QProcess::NotRunning)
                return false;
            xcb_connection_t *c = xcb_connect(m_display.toLatin1().constData(), nullptr);
            const bool ok = !xcb_connection_has_error(c);
            xcb_disconnect(c);
            if (ok)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    bool waitForWindowManager()
    {
        xcb_connection_t *c = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        const char *name = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t *a =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t check = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(a);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        bool found = false;
        QDeadlineTimer deadline(10000);
        while (!found && !deadline.hasExpired() && m_wm.state() != QProcess::NotRunning) {
            xcb_get_property_reply_t *r =
                xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
            found = r && xcb_get_property_value_length(r) == 4;
            std::free(r);
            if (!found)
                QThread::msleep(50);
        }
        xcb_disconnect(c);
        return found;
    }

    QProcess m_server;
    QProcess m_wm;
    QTemporaryDir m_home;
    QString m_display;
    QString m_why;
};
