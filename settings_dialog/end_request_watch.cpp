// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/end_request_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#endif

namespace Tavrin::SettingsDialog {

#ifdef Q_OS_UNIX
namespace {

// Turns several ways of asking the program to end into one endRequested() per watch. Quit events,
// aboutToQuit and session commits call request() directly. On Unix the signal handler writes a
// byte to a pipe, whose read end wakes a socket notifier in the event loop, and signalArrived()
// drains it before calling request(). The pipe and the saved actions are file-wide because a
// signal handler gets no object, which is why two watches cannot overlap.
constexpr std::array<int, 3> endSignals{SIGTERM, SIGHUP, SIGINT};
std::array<struct sigaction, 3> previousActions{};
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int)
{
    // write() may change errno under the interrupted code, so the old value is put back.
    const int savedErrno = errno;
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace
#endif

EndRequestWatch::EndRequestWatch()
{
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        connect(application, &QCoreApplication::aboutToQuit, this, &EndRequestWatch::request);
        if (auto *gui = qobject_cast<QGuiApplication *>(application))
            connect(gui, &QGuiApplication::commitDataRequest, this, &EndRequestWatch::request);
    }
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps the handler from blocking on a full pipe and lets the drain loop in
    // signalArrived() end once the pipe is empty.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without a pipe no handler is installed, and -1 tells the destructor to restore nothing.
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndRequestWatch::signalArrived);
    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < endSignals.size(); ++i)
        ::sigaction(endSignals[i], &action, &previousActions[i]);
#endif
}

EndRequestWatch::~EndRequestWatch()
{
#ifdef Q_OS_UNIX
    // The old actions return before the pipe closes, or a late signal would write to a closed or
    // reused descriptor.
    if (signalPipe[0] >= 0) {
        for (std::size_t i = 0; i < endSignals.size(); ++i)
            ::sigaction(endSignals[i], &previousActions[i], nullptr);
        delete m_notifier;
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
#endif
}

bool EndRequestWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
        request();
    return QObject::eventFilter(watched, event);
}

void EndRequestWatch::request()
{
    if (m_requested)
        return;
    // Set before the emit, so a slot that causes another request does not emit twice.
    m_requested = true;
    emit endRequested();
}

void EndRequestWatch::signalArrived()
{
#ifdef Q_OS_UNIX
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
#endif
    // Set before request(), so slots of endRequested() already see signalled() as true.
    m_signalled = true;
    request();
}

} // namespace Tavrin::SettingsDialog
