// SPDX-License-Identifier: GPL-3.0-or-later
// A full month redraw (title, weekday headers, boxes, event texts with their
// fitting and tooltips, colours, today) of an offscreen calendar window over
// a generated 100,000-entry calendar.dat, against the budget of under 20 ms,
// and the change of month (F4, then F2 back) with 100,000 and 1,000,000
// entries (budgets 20 ms and 50 ms).
#include "generated_data.h"
#include "offscreen_main.h"

#include "core/calendar_locale.h"
#include "core/clock.h"
#include "core/event_file.h"
#include "core/event_record.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "main_window/main_frm.h"
#include "support/app.h"
#include "support/platform/desktop_shell.h"
#include "support/qt_services.h"
#include "support_lib/app_doubles.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Tavrin;

namespace {

// The benchmarks' entries, with one on every day of the shown month (March
// 2002), so that every box is fitted.
QStringList generatedEntries(int entryCount)
{
    QStringList entries = Bench::generatedEntries(entryCount);
    for (int day = 1; day <= 31; ++day)
        entries[day * 997] =
            QStringLiteral("%1/3/2002=Day %1 of the shown month, a text long enough to be cut").arg(day);
    return entries;
}

struct Calendar : Testing::TemporaryFolder, Testing::AppDoubles<> {
    Calendar(const QString &style, int entryCount) : AppDoubles(folder.path()), instance(folder.path())
    {
        const bool written = Core::writeFileAtomically(Core::dataFilePath(folder.path()),
                                                       Core::dataFileBytes(generatedEntries(entryCount)));
        Q_ASSERT(written);
        Q_UNUSED(written)
        Core::storeSettingText(settings, Core::Keys::Style, style);
        frm = std::make_unique<MainWindow::Main_Frm>(app);
        loaded = frm->Form_Load(instance);
    }

    Support::SingleInstance instance;
    std::unique_ptr<MainWindow::Main_Frm> frm;
    bool loaded = false;
};

void redraw(benchmark::State &state, const QString &style)
{
    Calendar calendar(style, 100000);
    if (!calendar.loaded) {
        state.SkipWithError("the calendar did not start");
        return;
    }
    for (auto _ : state) {
        Bench::releaseKey(calendar.frm.get(), Qt::Key_F5);
        benchmark::DoNotOptimize(calendar.frm->labels().Box_Caption_Lbl[10]->text().size());
    }
}

void BM_MonthRedrawSquare(benchmark::State &state)
{
    redraw(state, QStringLiteral("1"));
}
void BM_MonthRedrawThin(benchmark::State &state)
{
    redraw(state, QStringLiteral("0"));
}

// One iteration is one change of month: F4 and F2 in turn.
void BM_MonthChange(benchmark::State &state)
{
    Calendar calendar(QStringLiteral("1"), int(state.range(0)));
    if (!calendar.loaded) {
        state.SkipWithError("the calendar did not start");
        return;
    }
    bool forward = true;
    for (auto _ : state) {
        Bench::releaseKey(calendar.frm.get(), forward ? Qt::Key_F4 : Qt::Key_F2);
        forward = !forward;
        benchmark::DoNotOptimize(calendar.frm->labels().Box_Caption_Lbl[10]->text().size());
    }
}

} // namespace

BENCHMARK(BM_MonthRedrawSquare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthRedrawThin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthChange)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

TAVRIN_BENCHMARK_OFFSCREEN_MAIN()
