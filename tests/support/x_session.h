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
#include <algorithm>
#include <cstdlib>
#include <cstring>

// Brings up a private X server with a window manager on it, and reports success only after a probe
// window has been seen in the window manager's client list. start() runs strictly in order: the
// server must name its display and accept a connection before openbox is launched against it. Each
// wait blocks the calling thread within a time limit. Failures after launch or before it leave
// through fail(), which keeps the reason for why() and ends whatever is running. stop() serves
// that path, the destructor and callers alike.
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
        // Both programs are looked up before either is launched, so a missing one is reported
        // without starting anything.
        if (xvfb.isEmpty())
            return fail(QStringLiteral("Xvfb is not installed"));
        if (openbox.isEmpty())
            return fail(QStringLiteral("openbox is not installed"));
        if (!m_home.isValid())
            return fail(QStringLiteral("no temporary folder"));

        // The server picks a free display and names it on its output
        // (-displayfd): tests started at the same moment never share one.
        m_server.setStandardErrorFile(QProcess::nullDevice());
        // The modifier runs in the child between fork and exec, so it has to be set before
        // start(). Linux ties the death signal to the thread that forked: call start() from a
        // thread that outlives the session.
        m_server.setChildProcessModifier(dieWithParent);
        m_server.start(xvfb,
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted(5000))
            return fail(QStringLiteral("Xvfb did not start"));
        QDeadlineTimer named(15000);
        // Waiting for a whole line keeps a half-written number from being taken early. The loop
        // also ends when the server exits or 15 seconds pass, and an empty read is then the
        // failure. For example, "99" and a newline are trimmed to "99", giving the display ":99".
        while (!m_server.canReadLine() && !named.hasExpired() && m_server.state() != QProcess::NotRunning)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty())
            return fail(QStringLiteral("Xvfb named no display"));
        m_display = QLatin1Char(':') + QString::fromLatin1(number);
        if (!waitForServer())
            return fail(QStringLiteral("Xvfb did not answer"));

        // This environment goes to openbox alone. The test's own DISPLAY is unchanged, so clients
        // must be pointed at display().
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
        // Here a false result from waitForFinished() is the good case: the 300 ms ran out without
        // openbox being seen to exit.
        return true;
    }

    // The window manager goes first because it is a client of the server. Each process gets 5
    // seconds to end and, once killed, 2 more. Stopped processes are skipped, so calling this
    // again is harmless.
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

    // Returns false every time, so start() can return the call directly. The display name, if
    // already set, is kept.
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
            // xcb_connect() returns an object even on failure, so the error is asked for
            // separately and the object is released either way.
            xcb_connection_t *c = xcb_connect(m_display.toLatin1().constData(), nullptr);
            const bool ok = !xcb_connection_has_error(c);
            xcb_disconnect(c);
            if (ok)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The 0 lets the server create a name it does not know yet, so this works before openbox has
    // published the property. Without a reply the result is XCB_ATOM_NONE.
    static xcb_atom_t atom(xcb_connection_t *c, const char *name)
    {
        xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name),
                                                           nullptr);
        const xcb_atom_t id = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(a);
        return id;
    }

    // Looks for the window in a list property on the root window; a window of 0 asks whether the
    // list has any entry. An absent property has format 0 and counts as not listed.
    static bool rootLists(xcb_connection_t *c, const char *property, xcb_window_t window)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom(c, property), XCB_ATOM_WINDOW, 0, 4096), nullptr);
        bool found = false;
        if (r && r->format == 32) {
            const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(r));
            // The length is in bytes and an id takes four: 12 bytes are 3 windows.
            const int n = xcb_get_property_value_length(r) / 4;
            found = window == 0 ? n > 0 : std::find(ids, ids + n, window) != ids + n;
        }
        std::free(r);
        return found;
    }

    bool waitForWindowManager()
    {
        xcb_connection_t *c = xcb_connect(m_display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        bool found = false;
        QDeadlineTimer deadline(10000);
        while (!found && !deadline.hasExpired() && m_wm.state() != QProcess::NotRunning) {
            xcb_get_property_reply_t *r = xcb_get_property_reply(
                c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr);
            // One window id is exactly 4 bytes; a property not yet set gives 0.
            found = r && xcb_get_property_value_length(r) == 4;
            std::free(r);
            if (!found)
                QThread::msleep(50);
        }
        // openbox names itself before it is ready, and drops a window mapped
        // in between: a probe window, mapped until it is managed, tells.
        bool managed = false;
        if (found) {
            const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            const xcb_window_t probe = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              screen->root_visual, 0, nullptr);
            // Each attempt sends the map request again and polls for up to a second, so this takes
            // about 10 seconds at worst.
            for (int attempt = 0; attempt < 10 && !managed; ++attempt) {
                xcb_map_window(c, probe);
                xcb_flush(c);
                QDeadlineTimer wait(1000);
                // The assignment inside the condition keeps the last answer, which ends both loops
                // and becomes the result.
                while (!(managed = rootLists(c, "_NET_CLIENT_LIST", probe)) && !wait.hasExpired())
                    QThread::msleep(20);
            }
            xcb_destroy_window(c, probe);
            xcb_flush(c);
            // Waits for the probe to leave the client list so that a test does not find it there.
            // Running out of time here does not change the result.
            QDeadlineTimer gone(3000);
            while (rootLists(c, "_NET_CLIENT_LIST", probe) && !gone.hasExpired())
                QThread::msleep(20);
        }
        xcb_disconnect(c);
        return managed;
    }

    QProcess m_server;
    QProcess m_wm;
    // Removed with this object. The destructor's body calls stop() before members are destroyed,
    // so openbox is stopped while its folder still exists.
    QTemporaryDir m_home;
    QString m_display;
    QString m_why;
};
