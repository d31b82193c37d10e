// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the benchmarks that need widgets: Qt's offscreen platform
// unless the caller chose one, then every registered benchmark; and the
// keys they press.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace Tavrin::Bench {

/// The key let go on window, as a key the user presses reaches it.
inline void releaseKey(QWidget *window, Qt::Key key)
{
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

} // namespace Tavrin::Bench

#define TAVRIN_BENCHMARK_OFFSCREEN_MAIN()                                                                              \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                            \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        QApplication application(argc, argv);                                                                          \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
