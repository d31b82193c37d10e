// SPDX-License-Identifier: GPL-3.0-or-later
// iCalendar against the budget: importing 10,000 events into a 100,000-entry
// calendar.dat under 1 s (one write), exporting that file under 300 ms;
// importing 200,000 events peaks under 300 MB.
#include "generated_data.h"

#include "core/event_file.h"
#include "core/event_store.h"
#include "core/text_files.h"
#include "exchange/ical_io.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tavrin;

namespace {

// Times iCalendar work with Google Benchmark: parsing and writing alone, and whole imports and
// exports with their file access. The iCalendar input is built in memory from fixed seeds, and
// benchmarks that need files put them in a temporary folder of their own. A failed write, import
// or export aborts the program, so no figure comes from partial work. Passing this fixed date
// instead of the current one keeps the work the same from day to day.
const QDate today(2002, 3, 5);

// Ten thousand events as calendar programs write them: all-day and timed,
// in UTC and in a named zone, a tenth yearly, some weekly for a while, some
// over several days, folded long summaries.
QByteArray tenThousandEvents()
{
    // The fixed seed gives the import and the parsing benchmark the same bytes, so their times can
    // be compared.
    QRandomGenerator random(11);
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Corp//Calendar 1.0//EN\r\n";
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is exclusive: days run from 300 before today to 1499 after it.
        const QDate day = today.addDays(random.bounded(-300, 1500));
        const QByteArray date = day.toString("yyyyMMdd").toLatin1();
        text += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "@example.com\r\nDTSTAMP:20020101T000000Z\r\n";
        switch (i % 5) {
        case 0: text += "DTSTART;VALUE=DATE:" + date + "\r\nDTEND;VALUE=DATE:" + date + "\r\n"; break;
        case 1: text += "DTSTART:" + date + "T093000Z\r\n"; break;
        case 2: text += "DTSTART;TZID=Europe/Berlin:" + date + "T180000\r\n"; break;
        case 3:
            // An all-day DTEND is the first day after the event, so a start on 1 March with an end
            // on 4 March covers three days.
            text += "DTSTART;VALUE=DATE:" + date
                + "\r\nDTEND;VALUE=DATE:" + day.addDays(3).toString("yyyyMMdd").toLatin1() + "\r\n";
            break;
        default: text += "DTSTART;VALUE=DATE:" + date + "\r\n"; break;
        }
        // Both rules need i to be a multiple of 5, so only events of case 0 above repeat: event 10
        // yearly, event 15 weekly.
        if (i % 10 == 0)
            text += "RRULE:FREQ=YEARLY\r\n";
        else if (i % 10 == 5)
            text += "RRULE:FREQ=WEEKLY;COUNT=6\r\n";
        // A line break followed by one space is a fold, which a reader removes: "quar" and "ter"
        // join, and the escaped comma gives "quarter, with notes".
        text += "SUMMARY:Meeting number " + QByteArray::number(i)
            + " about the plans for the coming quar\r\n ter\\, with notes\r\n";
        text += "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

void importTenThousand(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray data = Bench::generatedDataFile(100000);
    const QString ics = dir.filePath("in.ics");
    if (!Core::writeFileAtomically(ics, tenThousandEvents()))
        std::abort();
    for (auto _ : state) {
        // Each import changes calendar.dat, so the original is put back with the clock stopped;
        // otherwise later rounds would merge into a file already holding these events.
        state.PauseTiming();
        if (!Core::writeFileAtomically(Core::dataFilePath(dir.path()), data))
            std::abort();
        state.ResumeTiming();
        const Exchange::IcalFileResult result = Exchange::importIcalFile(dir.path(), ics, today,
                                                                         QTimeZone("Europe/London"));
        // The count is one for each VEVENT, repeating or not.
        if (result.status != Exchange::IcalFileResult::Done || result.import.imported != 10000)
            std::abort();
    }
}
BENCHMARK(importTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200,000 all-day events with a location, imported into an empty calendar
// by a child of its own, whose peak resident size is the figure.
void importTwoHundredThousandPeak(benchmark::State &state)
{
    QTemporaryDir dir;
    QRandomGenerator random(17);
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example Corp//Calendar 1.0//EN\r\n";
    for (int i = 0; i < 200000; ++i) {
        const QByteArray date = today.addDays(random.bounded(-300, 1500)).toString("yyyyMMdd").toLatin1();
        text += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i)
            + "@example.com\r\nDTSTAMP:20020101T000000Z\r\n"
              "DTSTART;VALUE=DATE:"
            + date + "\r\nSUMMARY:Meeting number " + QByteArray::number(i) + " about the plans\r\nLOCATION:Room "
            + QByteArray::number(i % 50) + "\r\nEND:VEVENT\r\n";
    }
    text += "END:VCALENDAR\r\n";
    const QString ics = dir.filePath("in.ics");
    if (!Core::writeFileAtomically(ics, text))
        std::abort();
    // Freed before the fork because the child starts with the parent's resident pages, which would
    // count towards its peak.
    text = QByteArray();
    double peakMB = 0;
    for (auto _ : state) {
        QFile::remove(Core::dataFilePath(dir.path()));
        const pid_t child = fork();
        if (child == 0) {
            const Exchange::IcalFileResult result = Exchange::importIcalFile(dir.path(), ics, today,
                                                                             QTimeZone("Europe/London"));
            // _exit ends the child at once, so it neither goes on with the benchmark loop nor runs
            // the parent's exit handlers; the status carries the result back.
            _exit(result.status == Exchange::IcalFileResult::Done && result.import.imported == 200000 ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        // A failed fork is caught first, since wait4 given -1 would wait for any child. A child
        // killed by a signal, as when memory runs out, also aborts.
        if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::abort();
        // Linux gives ru_maxrss in kilobytes, so 307200 becomes 300.
        peakMB = double(usage.ru_maxrss) / 1024;
    }
    state.counters["peak_MB"] = peakMB;
}
BENCHMARK(importTwoHundredThousandPeak)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void readTenThousand(benchmark::State &state)
{
    const QByteArray ics = tenThousandEvents();
    // No calendar.dat is read or written here, which separates parsing from the rest of the
    // import.
    for (auto _ : state)
        benchmark::DoNotOptimize(Exchange::readIcal(ics, today, QTimeZone("Europe/London")));
}
BENCHMARK(readTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime();

void exportHundredThousand(benchmark::State &state)
{
    QTemporaryDir dir;
    if (!Core::writeFileAtomically(Core::dataFilePath(dir.path()), Bench::generatedDataFile(100000)))
        std::abort();
    const QString ics = dir.filePath("out.ics");
    for (auto _ : state) {
        const Exchange::IcalFileResult result = Exchange::exportIcalFile(dir.path(), ics, today);
        if (result.status != Exchange::IcalFileResult::Done)
            std::abort();
    }
}
BENCHMARK(exportHundredThousand)->Unit(benchmark::kMillisecond)->UseRealTime();

// The writing alone, without reading calendar.dat or writing the file.
void writeHundredThousand(benchmark::State &state)
{
    Core::EventStore store;
    QTemporaryDir dir;
    if (!Core::writeFileAtomically(Core::dataFilePath(dir.path()), Bench::generatedDataFile(100000))
        || store.Load_File(Core::dataFilePath(dir.path())).has_value())
        std::abort();
    // Taken once before the loop, so that loading and copying out the entries stay out of the
    // time.
    const QStringList entries = store.entries();
    for (auto _ : state)
        benchmark::DoNotOptimize(Exchange::icalBytes(entries, today));
}
BENCHMARK(writeHundredThousand)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
