// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the benchmarks that need widgets: Qt's offscreen platform
// unless the caller chose one, then every registered benchmark.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// Expands to a whole main(), so it belongs in just one source file of each benchmark program. The
// platform variable is set before QApplication is constructed, because Qt picks its platform
// plugin there; an empty value counts as unset. QApplication takes Qt's own options out of argc
// and argv first, then benchmark::Initialize takes its flags from what is left. The application
// object lives until main returns, so widgets can be built in any benchmark.
#define TAVRIN_BENCHMARK_OFFSCREEN_MAIN()                                                                          \
    int main(int argc, char **argv)                                                                                \
    {                                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                               \
        QApplication application(argc, argv);                                                                      \
        benchmark::Initialize(&argc, argv);                                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                                       \
        benchmark::Shutdown();                                                                                     \
        return 0;                                                                                                  \
    }
