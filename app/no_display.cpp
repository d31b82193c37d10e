// SPDX-License-Identifier: GPL-3.0-or-later
#include "no_display.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Tavrin::App {

namespace {

QtMessageHandler previousHandler = nullptr;

void whileOpening(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // The only fatal message while the display opens is the platform's.
        std::fputs("tavrin: no display could be opened; start Tavrin inside a desktop session, "
                   "or with DISPLAY set to a running X server (for example DISPLAY=:0 tavrin).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform's own complaints lead up to the fatal message above.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

DisplayOpening::DisplayOpening()
{
    previousHandler = qInstallMessageHandler(whileOpening);
}

DisplayOpening::~DisplayOpening()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace Tavrin::App
