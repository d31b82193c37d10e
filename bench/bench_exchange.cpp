// SPDX-License-Identifier: GPL-3.0-or-later
// Moving events in and out of a 100,000-entry calendar.dat, against the
// budget: importing 10,000 CSV events under 1 s (one write), exporting the
// file as CSV under 200 ms, the overview under 300 ms, the statistics under
// 50 ms.
#include "generated_data.h"

#include "core/calendar_locale.h"
#include "core/event_file.h"
#include "core/events_overview.h"
#include "core/text_files.h"
#include "exchange/csv_file.h"
#include "exchange/event_merge.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace Tavrin;

namespace {

// Generates one calendar.dat and one CSV file in a temporary folder and times import, export,
// overview and statistics on them. Fixture keeps both as ready bytes and is shared by the four
// benchmarks, which fetch it before their timed loops, so the generating is not measured. Import
// changes calendar.dat, so it writes the original back before each iteration, and the other three
// do so once before they start. A step that fails or gives an unexpected count aborts the process,
// so that no time is reported for work that was not done.
constexpr int entryCount = 100000;
constexpr int importCount = 10000;
// Fixed instead of the current date, so that runs on different days do the same work.
const QDate today(2002, 3, 5);

const Core::CalendarLocale &locale()
{
    // Fixture writes the CSV dates in this locale's short form and the import reads them with the
    // same locale; with two different ones, day and month could change places.
    static const Core::CalendarLocale gb(QLocale(QLocale::English, QLocale::UnitedKingdom));
    return gb;
}

// A program folder with a calendar.dat of years of use (a tenth yearly), and
// a CSV of 10,000 events as a mail program writes it: half of them on days
// the file already has.
class Fixture {
public:
    Fixture()
    {
        if (!m_dir.isValid())
            std::abort();
        m_data = Bench::generatedDataFile(entryCount);
        restore();

        QRandomGenerator random(Bench::dataSeed);
        QString csv = QStringLiteral("\"Subject\",\"Start Date\",\"Start Time\",\"End Date\",\"All day event\","
                                     "\"Description\",\"Location\"\r\n");
        for (int i = 0; i < importCount; ++i) {
            const QDate date(random.bounded(i % 2 ? 2030 : 2040, i % 2 ? 2031 : 2060), random.bounded(1, 13),
                             random.bounded(1, 29));
            csv += QStringLiteral("\"Imported %1\",\"%2\",\"09:00\",\"%2\",False,\"%3\",\"Room\"\r\n")
                       .arg(i)
                       .arg(locale().shortDate(date), Bench::someText(random));
        }
        m_csv = Core::encodeText(csv);
    }

    void restore() const
    {
        if (!Core::writeFileAtomically(Core::dataFilePath(m_dir.path()), m_data))
            std::abort();
    }
    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] QString dataPath() const { return Core::dataFilePath(m_dir.path()); }
    [[nodiscard]] const QByteArray &csv() const { return m_csv; }

private:
    QTemporaryDir m_dir;
    QByteArray m_data;
    QByteArray m_csv;
};

Fixture &fixture()
{
    // Built at the first call and kept until the process ends, when QTemporaryDir removes the
    // folder.
    static Fixture f;
    return f;
}

// The import as the dialog and the command line run it: the file read and
// checked, then merged in one write (with data.bak taken before it), into
// the 100,000-entry file each time.
void importEach(benchmark::State &state, const QString &csvPath, qsizetype events)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.restore();
        state.ResumeTiming();
        const Exchange::CsvFileResult result = Exchange::importCsvFile(f.folder(), csvPath, locale());
        if (result.status != Exchange::CsvFileResult::Done || result.import.staged.size() != events)
            std::abort();
    }
}

void BM_ImportCsv(benchmark::State &state)
{
    const QString csvPath = fixture().folder() + QStringLiteral("/import.csv");
    if (!Core::writeFileAtomically(csvPath, fixture().csv()))
        std::abort();
    importEach(state, csvPath, importCount);
}
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond);

// A million rows: 41 years of days, about 70 events on each. Run alone
// (--benchmark_filter=Million) to read its peak memory.
void BM_ImportCsvMillion(benchmark::State &state)
{
    constexpr int rows = 1000000;
    const QString csvPath = fixture().folder() + QStringLiteral("/million.csv");
    QRandomGenerator random(19991231);
    QString csv = QStringLiteral("\"Subject\",\"Start Date\",\"Description\"\r\n");
    const QDate first(2000, 1, 1);
    for (int i = 0; i < rows; ++i) {
        const QDate date = first.addDays(random.bounded(41 * 365));
        csv += QStringLiteral("\"Row %1\",\"%2\",\"%3\"\r\n")
                   .arg(i)
                   .arg(locale().shortDate(date), Bench::someText(random));
    }
    if (!Core::writeFileAtomically(csvPath, Core::encodeText(csv)))
        std::abort();
    csv = QString();
    importEach(state, csvPath, rows);
}
BENCHMARK(BM_ImportCsvMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportCsv(benchmark::State &state)
{
    Fixture &f = fixture();
    f.restore();
    const QString csvPath = f.folder() + QStringLiteral("/export.csv");
    for (auto _ : state) {
        Core::DatesList list;
        // Loading returns its error as an optional, so a value means failure, and the CSV is
        // written only after a good load.
        if (list.Loadin_Data(f.dataPath(), Core::SortOrder::AscendingDate, today).has_value()
            || !Core::writeFileAtomically(csvPath, Exchange::csvExportBytes(list.records(), locale())))
            std::abort();
    }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

void BM_Overview(benchmark::State &state)
{
    Fixture &f = fixture();
    f.restore();
    // The argument is cast straight to SortOrder, so the 0 and 2 registered below depend on the
    // numbering of that enum.
    const auto order = Core::SortOrder(state.range(0));
    for (auto _ : state) {
        Core::DatesList list;
        if (list.Loadin_Data(f.dataPath(), order, today).has_value())
            std::abort();
        benchmark::DoNotOptimize(list.Sort_List(locale()));
    }
}
BENCHMARK(BM_Overview)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Statistics(benchmark::State &state)
{
    Fixture &f = fixture();
    f.restore();
    for (auto _ : state) {
        const Core::StatsResult result = Core::loadStats(f.dataPath(), today);
        if (result.error.has_value() || result.stats.total != entryCount)
            std::abort();
    }
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
