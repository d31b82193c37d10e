// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a calendar.dat of 0, 100,000 and 1,000,000 entries, the month walk
// the window runs on every redraw, the editor's lookup and a save.
#include "generated_data.h"

#include "core/event_file.h"
#include "core/month_scan.h"
#include "core/event_store.h"
#include "core/text_files.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace Tavrin::Core;

namespace {

// A folder holding a generated calendar.dat that looks like years of use:
// one-off days over forty years, a tenth of them yearly, texts of a few
// words, some with commas and line breaks.
class GeneratedFile {
public:
    explicit GeneratedFile(int entryCount)
    {
        if (!m_dir.isValid())
            std::abort();
        m_bytes = Tavrin::Bench::generatedDataFile(entryCount);
        m_path = dataFilePath(m_dir.path());
        if (!writeFileAtomically(m_path, m_bytes))
            std::abort();
    }

    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_bytes;
};

const GeneratedFile &generated(int entryCount)
{
    static std::map<int, std::unique_ptr<GeneratedFile>> files;
    std::unique_ptr<GeneratedFile> &file = files[entryCount];
    if (!file)
        file = std::make_unique<GeneratedFile>(entryCount);
    return *file;
}

void sizes(benchmark::internal::Benchmark *bench)
{
    bench->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

const MonthEventsQuery march2002{3, 2002, Qt::Monday, QDate(2002, 3, 5), false, 1};

void BM_ReadTextFile(benchmark::State &state)
{
    const GeneratedFile &file = generated(int(state.range(0)));
    for (auto _ : state) {
        std::optional<QString> text = readTextFile(file.path());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * file.bytes().size());
}
BENCHMARK(BM_ReadTextFile)->Apply(sizes);

void BM_LoadFile(benchmark::State &state)
{
    const GeneratedFile &file = generated(int(state.range(0)));
    for (auto _ : state) {
        EventStore store;
        if (store.Load_File(file.path()).has_value() || store.size() != state.range(0))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_LoadFile)->Apply(sizes);

void BM_MonthEventsFromText(benchmark::State &state)
{
    const QString text = decodeText(generated(int(state.range(0))).bytes());
    for (auto _ : state) {
        MonthEvents events = monthEvents(text, march2002);
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_MonthEventsFromText)->Apply(sizes);

// What a redraw asks of the file: read it and walk it once.
void BM_LoadMonthEvents(benchmark::State &state)
{
    const GeneratedFile &file = generated(int(state.range(0)));
    for (auto _ : state) {
        MonthEvents events = readMonthEvents(file.path(), march2002);
        if (events.error.has_value())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_LoadMonthEvents)->Apply(sizes);

// The editor's lookup through the window's store: the file is read once,
// later openings find it unchanged.
void BM_EditorLookup(benchmark::State &state)
{
    const GeneratedFile &file = generated(int(state.range(0)));
    EventStore store;
    for (auto _ : state) {
        QString text = store.dayText(file.path(), QStringLiteral("5/3/2002"));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EditorLookup)->Apply(sizes);

// The editor's lookup while the file is as the shown month's read found
// it: a look at the file's stamp, and no read.
void BM_EditorLookupFromMonth(benchmark::State &state)
{
    const GeneratedFile &file = generated(int(state.range(0)));
    const MonthScan scan = scanMonth(file.path(), 3, 2002, QDate(2002, 3, 5));
    for (auto _ : state) {
        std::optional<QString> text = scan.keyText(file.path(), u"5/3/2002");
        if (!text)
            state.SkipWithError("the month did not tell the day");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EditorLookupFromMonth)->Apply(sizes);

// A save as the editor makes it: reload the store (a no-op when the file is
// as the store last wrote it), change the day, rewrite.
void BM_SaveDay(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dataFilePath(dir.path());
    if (!writeFileAtomically(path, generated(int(state.range(0))).bytes()))
        state.SkipWithError("setup failed");
    EventStore store;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        if (store.Load_File(path).has_value()
            || store.Check_For_Pre(path, QStringLiteral("5/3/2002"), flip ? QStringLiteral("A") : QStringLiteral("B"),
                                   false))
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveDay)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
