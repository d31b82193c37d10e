// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "modules.h"

#include "core/calendar_locale.h"
#include "core/catalogues.h"
#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "core/event_record.h"
#include "core/month_scan.h"
#include "core/event_store.h"
#include "core/field_reader.h"
#include "core/text_files.h"
#include "core/events_overview.h"
#include "core/program_folder.h"
#include "exchange/csv_file.h"
#include "exchange/event_merge.h"
#include "exchange/file_copy.h"
#include "exchange/ical_io.h"
#include "exchange/text_listing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <new>
#include <optional>

#ifndef TAVRIN_VERSION
// Used only when the build does not define the version. It has to stay a string literal, because
// run() joins it to other literals at compile time.
#define TAVRIN_VERSION "0"
#endif

namespace Tavrin::CommandLine {

namespace {

enum Status { Success = 0, NothingFound = 1, BadUsage = 2, Skipped = 3 };

using Core::yearlyYear;

// The largest calendar.dat read: some forty times a file of a lifetime of
// events, far less than a machine's memory.
constexpr qint64 maxDataFileBytes = qint64(256) << 20;
// Skipped entries named one a line, at most.
constexpr int maxSkipLines = 20;

// An entry of calendar.dat as read: its key's numbers, key and text as bytes
// of the file.
struct DataEntry {
    int day = 0;
    int month = 0;
    int year = 0;
    QByteArrayView key;
    QByteArrayView text;
};

struct DataEntries {
    QByteArray bytes;
    QList<DataEntry> entries;
};

// The output is UTF-8 whatever the locale's encoding is, and adds no line end: callers supply
// their own.
void print(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// Prints the one error line and hands the status back, so that a caller can write "return
// fail(...)". The helpers date() and dataBytes() use it for the message alone; their callers then
// return BadUsage without printing again.
int fail(const QString &line, int status = BadUsage)
{
    const QByteArray bytes = (QStringLiteral("tavrin: ") + line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    return status;
}

QString isoDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

// One event as listed: a yearly entry shows on its day of the year listed.
struct Listed {
    // For a yearly entry this is the actual day within the listed range, never one in the year
    // 9999.
    QDate date;
    bool yearly = false;
    QString text;
};

// A listing line holds one event: line breaks of a text show as " / ".
QString oneLine(QString text)
{
    // The pair is replaced before the single line feed; the other way round, each "\r\n" would
    // leave a stray carriage return in the line. "a\r\nb" becomes "a / b".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" / ")).replace(u'\n', QStringLiteral(" / "));
}

void printListed(const QList<Listed> &events, bool json)
{
    if (json) {
        QJsonArray array;
        for (const Listed &event : events)
            array.append(QJsonObject{{"date", isoDate(event.date)}, {"yearly", event.yearly}, {"text", event.text}});
        print(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)) + u'\n');
        return;
    }
    QString out;
    for (const Listed &event : events) {
        out += isoDate(event.date);
        if (event.yearly)
            out += QCoreApplication::translate("CommandLine", " (every year)");
        out += QStringLiteral("  ") + oneLine(event.text) + u'\n';
    }
    print(out);
}

class Runner {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    Runner(const QCommandLineParser &parser, QString programFolder)
        : m_parser(parser), m_dataPath(Core::dataFilePath(programFolder)), m_folder(std::move(programFolder)),
          m_today(QDate::currentDate())
    {
    }

    int run(const QString &command, QStringList arguments)
    {
        if (command == u"today")
            return arguments.isEmpty() ? today() : fail(tr("today takes no arguments"));
        if (command == u"list")
            return list(arguments);
        if (command == u"add")
            return add(arguments);
        if (command == u"remove")
            return arguments.size() == 1 ? remove(arguments.first()) : fail(tr("usage: tavrin remove DATE [--yearly]"));
        if (command == u"import")
            return arguments.size() == 1 ? importFile(arguments.first()) : fail(tr("usage: tavrin import FILE"));
        if (command == u"export")
            return arguments.size() == 1 ? exportFile(arguments.first()) : fail(tr("usage: tavrin export FILE"));
        return fail(tr("unknown command '%1' (try tavrin --help)").arg(command));
    }

private:
    // ISO 8601 or the locale's short date; a day the data file can hold.
    std::optional<QDate> date(const QString &text)
    {
        QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            date = m_locale.parseShortDate(text);
        if (!date.isValid() || date.year() < 100 || date.year() >= yearlyYear) {
            fail(tr("not a date: '%1' (use YYYY-MM-DD or %2)").arg(text, m_locale.shortDateFormat()));
            return std::nullopt;
        }
        return date;
    }

    // calendar.dat read as the calendar reads it: a regular file of at most
    // maxDataFileBytes (a FIFO would block the read, a link to a device never
    // end it); a missing file holds no events.
    std::optional<QByteArray> dataBytes()
    {
        Core::ReadFailure failure = Core::ReadFailure::Unreadable;
        std::optional<QByteArray> bytes = Core::readFileBytes(m_dataPath, maxDataFileBytes, &failure);
        if (bytes) {
            bytes->remove(0, bytes->size() - Core::withoutByteOrderMark(*bytes).size());
            return bytes;
        }
        switch (failure) {
        case Core::ReadFailure::Missing: return QByteArray();
        case Core::ReadFailure::NotRegular: fail(tr("%1 is not a regular file").arg(m_dataPath)); break;
        case Core::ReadFailure::TooLarge:
            fail(tr("%1 is larger than %2 MB, more than a calendar holds").arg(m_dataPath).arg(maxDataFileBytes >> 20));
            break;
        case Core::ReadFailure::Unreadable:
            fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (") + m_dataPath
                 + u')');
            break;
        }
        return std::nullopt;
    }

    // The entries of calendar.dat that can be read, each with its line. A
    // record that is not an entry, or names no day at all, is skipped and
    // named on standard error, as is the rest of a file whose quote never
    // closes; m_skipped counts them.
    std::optional<DataEntries> dataEntries()
    {
        DataEntries data;
        if (!visitEntries(data.bytes, [&data](const DataEntry &entry) {
                data.entries.append(entry);
                return QString();
            }))
            return std::nullopt;
        return data;
    }

    // The same, each entry handed to visit as it is read (its views into
    // bytes), which gives why it skips it or nothing; false when the file
    // cannot be read.
    template <typename Visit>
    bool visitEntries(QByteArray &bytes, Visit visit)
    {
        std::optional<QByteArray> read = dataBytes();
        if (!read)
            return false;
        bytes = std::move(*read);
        const QByteArrayView all(bytes);
        // CR LF, LF and a lone CR each end a line.
        int line = 1;
        qsizetype counted = 0;
        const auto lineAt = [&](qsizetype offset) {
            for (; counted < offset; ++counted) {
                const char c = all[counted];
                if (c == '\n' || (c == '\r' && (counted + 1 >= all.size() || all[counted + 1] != '\n')))
                    ++line;
            }
            return line;
        };
        QString key;
        Core::ByteFieldReader reader(all);
        for (;;) {
            const qsizetype start = reader.position();
            const std::optional<QByteArrayView> field = reader.nextView();
            if (!field) {
                if (reader.failed())
                    skip(lineAt(std::max(start, all.indexOf('"', start))),
                         tr("a quote that never closes; the rest of the file is skipped"), true);
                break;
            }
            // Lines are counted only up to a field that is skipped.
            const auto fieldLine = [&] { return lineAt(field->data() - all.data()); };
            const qsizetype eq = field->indexOf('=');
            std::optional<Core::ParsedEntryView> entry = plainKey(field->first(std::max<qsizetype>(eq, 0)));
            if (!entry && eq >= 0) {
                // Keys in another form (padded, spaced) read as the calendar reads them.
                key.resize(0);
                key.append(QLatin1StringView(field->first(eq + 1)));
                entry = Core::parseEntryView(key);
            }
            if (!entry) {
                skip(fieldLine(), tr("not an event entry"), true);
                continue;
            }
            // The overview's rule (occurrenceDate): any day number runs on
            // into the next month, a month or year out of range is no day.
            if (entry->month < 1 || entry->month > 12 || entry->year < 1) {
                skip(fieldLine(), tr("%1 names no day").arg(QLatin1StringView(field->first(eq))));
                continue;
            }
            const QString refused = visit(
                DataEntry{entry->day, entry->month, entry->year, field->first(eq), field->sliced(eq + 1)});
            if (!refused.isEmpty())
                skip(fieldLine(), refused);
        }
        return true;
    }

    // The numbers of a key written as the program writes it, digits and two
    // "/" (the file's usual form, read without a text per entry); nothing
    // for any other form.
    static std::optional<Core::ParsedEntryView> plainKey(QByteArrayView key)
    {
        int numbers[3] = {0, 0, 0};
        int part = 0;
        int digits = 0;
        for (const char c : key) {
            if (c == '/' && digits > 0 && part < 2) {
                ++part;
                digits = 0;
            } else if (c >= '0' && c <= '9' && digits < 5) {
                numbers[part] = numbers[part] * 10 + (c - '0');
                ++digits;
            } else {
                return std::nullopt;
            }
        }
        if (part < 2 || digits == 0)
            return std::nullopt;
        return Core::ParsedEntryView{numbers[0], numbers[1], numbers[2], {}};
    }

    // broken: a record the store cannot read, so nothing writes the file.
    void skip(int line, const QString &why, bool broken = false)
    {
        const QString skipped = QStringLiteral("line %1: %2").arg(line).arg(why);
        if (m_skips.size() < maxSkipLines)
            m_skips.append(skipped);
        if (broken && m_broken.isEmpty())
            m_broken = skipped;
        ++m_skipped;
    }

    // What a reading command found, told by its status, with the entries it
    // skipped named on standard error.
    int found(bool any) const
    {
        for (const QString &skipped : m_skips)
            fail(tr("skipped %1 %2").arg(m_dataPath, skipped), Skipped);
        if (m_skipped > m_skips.size())
            fail(tr("skipped %n more entries of %1", nullptr, int(m_skipped - m_skips.size())).arg(m_dataPath),
                 Skipped);
        return m_skipped > 0 ? Skipped : any ? Success : NothingFound;
    }

    int today()
    {
        // The last entry whose key is the day's or its yearly one, as the
        // day box shows it.
        const QByteArray dayKey = Core::DateKey(m_today).toLatin1();
        const QByteArray yearlyKey = Core::yearlyKey(Core::DateKey(m_today)).toLatin1();
        QByteArray bytes;
        std::optional<QByteArrayView> shownText;
        bool yearly = false;
        const bool read = visitEntries(bytes, [&](const DataEntry &entry) {
            if (entry.key == dayKey || entry.key == yearlyKey) {
                shownText = entry.text;
                yearly = yearly || entry.key == yearlyKey;
            }
            return QString();
        });
        if (!read)
            return BadUsage;
        const QString text = shownText ? Core::decodeTextPart(*shownText) : QString();
        if (m_parser.isSet(QStringLiteral("json"))) {
            printListed(text.isEmpty() ? QList<Listed>{} : QList<Listed>{{m_today, yearly, text}}, true);
        } else if (!text.isEmpty()) {
            print(oneLine(text) + u'\n');
        }
        if (!text.isEmpty() && m_parser.isSet(QStringLiteral("notify")))
            notify(Core::alertMessage(m_today, m_locale, text));
        return found(!text.isEmpty());
    }

    // The notification module shows it; a missing module or service is a
    // line on the standard error, and the status stays today's.
    static void notify(const QString &text)
    {
        void *module = App::openModule("tavrin-notify.so");
        const auto notifyMain = module ? reinterpret_cast<App::NotifyMain>(::dlsym(module, App::notifyMainName))
                                       : nullptr;
        if (notifyMain && !notifyMain(text))
            fail(tr("no desktop notification service answered"));
    }

    int list(const QStringList &arguments)
    {
        if (arguments.size() > 2)
            return fail(tr("usage: tavrin list [FROM [TO]]"));
        QDate from(m_today.year(), m_today.month(), 1);
        QDate to = from.addMonths(1).addDays(-1);
        if (!arguments.isEmpty()) {
            const std::optional<QDate> first = date(arguments[0]);
            if (!first)
                return BadUsage;
            from = to = *first;
        }
        if (arguments.size() == 2) {
            const std::optional<QDate> last = date(arguments[1]);
            if (!last)
                return BadUsage;
            to = *last;
        }
        if (to < from)
            return fail(tr("the range ends before it starts: %1 to %2").arg(isoDate(from), isoDate(to)));

        // Days compared as year, month and day in one number: a QDate for
        // each of 100,000 entries would cost more than the rest of the walk.
        const auto number = [](int year, int month, int day) { return year * 10000 + month * 100 + day; };
        const int first = number(from.year(), from.month(), from.day());
        const int last = number(to.year(), to.month(), to.day());
        QList<Listed> events;
        QByteArray bytes;
        // A text is decoded only when its day is listed.
        const bool read = visitEntries(bytes, [&](const DataEntry &entry) {
            const bool yearly = entry.year == yearlyYear;
            for (int year = yearly ? from.year() : entry.year; year <= (yearly ? to.year() : entry.year); ++year) {
                const int day = number(year, entry.month, entry.day);
                if (day < first || day > last)
                    continue;
                const QDate date(year, entry.month, entry.day);
                if (date.isValid())
                    events.append({date, yearly, Core::decodeTextPart(entry.text)});
            }
            return QString();
        });
        if (!read)
            return BadUsage;
        std::stable_sort(events.begin(), events.end(),
                         [](const Listed &a, const Listed &b) { return a.date < b.date; });
        printListed(events, m_parser.isSet(QStringLiteral("json")));
        return found(!events.isEmpty());
    }

    // Why the data file's lock was not taken: held by a live process, or
    // not to be made at all.
    QString lockFailure() const
    {
        const QString lockPath = Core::dataFileLockPath(m_dataPath);
        qint64 pid = 0;
        QString host;
        QString application;
        if (QLockFile(lockPath).getLockInfo(&pid, &host, &application))
            return tr("calendar.dat is busy: another program (process %1) holds %2").arg(pid).arg(lockPath);
        const QFileInfo folder(QFileInfo(m_dataPath).path());
        if (!folder.exists())
            return tr("cannot lock calendar.dat: the folder %1 does not exist").arg(folder.filePath());
        if (!folder.isDir())
            return tr("cannot lock calendar.dat: %1 is not a folder").arg(folder.filePath());
        if (!folder.isWritable())
            return tr("cannot lock calendar.dat: the folder %1 cannot be written").arg(folder.filePath());
        return tr("cannot lock calendar.dat: %1 cannot be made").arg(lockPath);
    }

    // A read-change-write of the entry of one key, holding the data file's
    // lock: the first entry with exactly that key gets the text (removed for
    // an empty one), or the text is appended; entries of the day's other
    // kind are never touched. false in *found when no entry had the key.
    int change(const QString &key, const QString &text, bool *found)
    {
        const Core::DataFileLock lock(m_dataPath);
        if (!lock.isLocked())
            return fail(lockFailure());
        // Only a regular file of a calendar's size is read, and a file with
        // a record that is none is never rewritten: the first such line is
        // named (the file read again to find it), nothing is changed.
        std::optional<QByteArray> bytes = dataBytes();
        if (!bytes)
            return BadUsage;
        Core::EventStore store;
        if (store.loadBytes(std::move(*bytes))) {
            (void)dataEntries();
            const QString where = m_broken.isEmpty() ? QString() : QStringLiteral(", ") + m_broken;
            return fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (")
                        + m_dataPath + where + u')');
        }
        // Only that entry is changed: every other record is written back
        // as the file holds it.
        if (!store.setKeyText(m_dataPath, key, text, found))
            return Success;
        return fail(QCoreApplication::translate("DataFile", Core::dataFileSaveError) + QStringLiteral(" (") + m_dataPath
                    + u')');
    }

    // The key of the day's entry of the kind asked for.
    QString kindKey(QDate day) const
    {
        const QString key = Core::DateKey(day);
        return m_parser.isSet(QStringLiteral("yearly")) ? Core::yearlyKey(key) : key;
    }

    int add(const QStringList &arguments)
    {
        if (arguments.size() < 2)
            return fail(tr("usage: tavrin add DATE TEXT [--yearly]"));
        const std::optional<QDate> day = date(arguments[0]);
        if (!day)
            return BadUsage;
        QString text = arguments.sliced(1).join(u' ');
        if (text.trimmed().isEmpty())
            return fail(tr("the text is empty (tavrin remove clears a day)"));
        if (text.contains(u'"'))
            return fail(tr("Make sure you haven't used any quotation marks (\") in your entry."));
        const bool cut = Exchange::cutToEntryLength(text);
        bool found = false;
        const int status = change(kindKey(*day), text, &found);
        if (status == Success && cut)
            fail(tr("the text was cut to %1 characters, the most a day holds").arg(Exchange::maxEntryTextLength),
                 Success);
        return status;
    }

    int remove(const QString &argument)
    {
        const std::optional<QDate> day = date(argument);
        if (!day)
            return BadUsage;
        const bool yearly = m_parser.isSet(QStringLiteral("yearly"));
        bool found = false;
        const int status = change(kindKey(*day), QString(), &found);
        if (status != Success || found)
            return status;
        return fail((yearly ? tr("no yearly event on %1") : tr("no one-off event on %1")).arg(isoDate(*day)),
                    NothingFound);
    }

    int importFile(const QString &path)
    {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix != u"ics" && suffix != u"csv")
            return fail(tr("cannot import '%1': give a .ics or .csv file").arg(path));
        if (!QFileInfo(path).isFile())
            return fail(tr("cannot read '%1'").arg(path));
        if (suffix == u"csv")
            return importCsv(path);
        const Exchange::IcalFileResult result = Exchange::importIcalFile(m_folder, path, m_today);
        switch (result.status) {
        case Exchange::IcalFileResult::Done:
        case Exchange::IcalFileResult::Unchanged:
            print(result.message + u'\n');
            return result.import.imported > 0 ? Success : NothingFound;
        case Exchange::IcalFileResult::Unreadable:
        case Exchange::IcalFileResult::NotCalendar:
        case Exchange::IcalFileResult::Failed: break;
        }
        return fail(result.message + QStringLiteral(" (") + path + u')');
    }

    int importCsv(const QString &path)
    {
        const Exchange::CsvFileResult result = Exchange::importCsvFile(m_folder, path, m_locale);
        if (result.status != Exchange::CsvFileResult::Done && result.status != Exchange::CsvFileResult::Unchanged)
            return fail(result.message + QStringLiteral(" (") + path + u')');
        print(result.message + u'\n');
        return result.import.staged.isEmpty() ? NothingFound : Success;
    }

    // Every entry that can be read, in date order for the CSV file and the
    // text listing, in file order for iCalendar, written at once.
    int exportFile(const QString &path)
    {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix != u"csv" && suffix != u"txt" && suffix != u"ics")
            return fail(tr("cannot export to '%1': give a .ics, .csv or .txt file").arg(path));
        // An iCalendar file holds real days only: 31 April is no day there,
        // where the listings show it as 1 May, as the overview does.
        const bool ical = suffix == u"ics";
        std::optional<DataEntries> data = DataEntries();
        if (!visitEntries(data->bytes, [&](const DataEntry &entry) {
                const int year = entry.year == yearlyYear ? 2000 : entry.year;
                if (ical && !QDate(year, entry.month, entry.day).isValid())
                    return tr("%1 names no day an iCalendar file holds").arg(QLatin1StringView(entry.key));
                data->entries.append(entry);
                return QString();
            }))
            return BadUsage;
        QStringList texts;
        texts.reserve(data->entries.size());
        for (const DataEntry &entry : data->entries)
            texts.append(Core::decodeTextPart(entry.text));
        QByteArray bytes;
        qsizetype exported = 0;
        enum { Ical, Csv, Text } kind = Ical;
        if (ical) {
            QStringList entries;
            entries.reserve(texts.size());
            for (qsizetype i = 0; i < texts.size(); ++i)
                entries.append(QLatin1StringView(data->entries[i].key) + u'=' + texts[i]);
            Exchange::IcalExport written = Exchange::icalBytes(entries, m_today);
            bytes = std::move(written.bytes);
            exported = written.exported;
        } else {
            QList<Core::OverviewRecord> records;
            records.reserve(texts.size());
            for (qsizetype i = 0; i < texts.size(); ++i) {
                const DataEntry &entry = data->entries[i];
                const Core::ParsedEntryView numbers{entry.day, entry.month, entry.year, {}};
                records.append({i, Core::occurrenceDate(numbers, m_today), entry.year == yearlyYear, texts[i], {}});
            }
            std::stable_sort(
                records.begin(), records.end(),
                [](const Core::OverviewRecord &a, const Core::OverviewRecord &b) { return a.date < b.date; });
            const bool csv = suffix == u"csv";
            const bool iso = m_parser.isSet(QStringLiteral("iso"));
            bytes = csv ? Exchange::csvExportBytes(records, m_locale, iso)
                        : Exchange::textListingBytes(records, m_locale);
            exported = records.size();
            kind = csv ? Csv : Text;
        }
        if (!Core::writeExportFile(path, bytes)) {
            return fail(kind == Ical ? QCoreApplication::translate("ICalendar", Exchange::icalExportError)
                                + QStringLiteral(" (") + path + u')'
                            : kind == Csv ? tr("Error when exporting to CSV file. (%1)").arg(path)
                                          : tr("Error when exporting to text file. (%1)").arg(path));
        }
        const int count = int(exported);
        print((kind == Ical ? QCoreApplication::translate(
                   "ICalendar", "Successfully exported %n events to the iCalendar file...\n\n%1", nullptr, count)
                   : kind == Csv ? tr("Successfully exported %n events to the CSV file...\n\n%1\n", nullptr, count)
                                 : tr("Successfully exported %n events to the text file...\n\n%1\n", nullptr, count))
                  .arg(path)
              + (kind == Ical ? QStringLiteral("\n") : QString()));
        return found(true);
    }

    const QCommandLineParser &m_parser;
    int m_skipped = 0;
    QStringList m_skips;
    QString m_broken;
    // Must stay declared before m_folder. Members are initialised in this order, and m_folder
    // moves the folder text away that this path is built from.
    QString m_dataPath;
    QString m_folder;
    QDate m_today;
    Core::CalendarLocale m_locale;
};

} // namespace

int run(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Core::installCatalogues(QLocale::system(), Core::catalogueFolders(QCoreApplication::applicationDirPath()));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Runner::tr("A month calendar that lives on the desktop; without a command it shows the calendar.\n\n"
                   "Commands:\n"
                   "  today                    today's event, as its day box shows it\n"
                   "  list [FROM [TO]]         the events of a range, by default this month\n"
                   "  add DATE TEXT            sets the day's one-off event (for that date only)\n"
                   "  add DATE TEXT --yearly   sets the day's yearly event (every year)\n"
                   "  remove DATE              removes the day's one-off event\n"
                   "  remove DATE --yearly     removes the day's yearly event\n"
                   "  import FILE              merges the events of a .ics or .csv file\n"
                   "  export FILE              writes every event to a .ics, .csv or .txt file\n\n"
                   "A day can hold a one-off and a yearly event; add and remove touch only the\n"
                   "kind they are told. DATE is YYYY-MM-DD or the locale's short date. A text\n"
                   "longer than 4000 characters is cut to that length.\n\n"
                   "Exit status: 0 done; 1 nothing found (no event, or no entry of that kind to\n"
                   "remove); 2 bad usage or input, nothing changed; 3 done, but entries of\n"
                   "calendar.dat that cannot be read were skipped (today, list, export: each is\n"
                   "named with its line on standard error)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {QStringLiteral("home"), Runner::tr("Keep calendar.dat and the theme packs in <dir>."), Runner::tr("dir")});
    parser.addOption({QStringLiteral("json"), Runner::tr("today, list: print a JSON array of events.")});
    parser.addOption({QStringLiteral("yearly"), Runner::tr("add, remove: the event every year.")});
    parser.addOption({QStringLiteral("iso"), Runner::tr("export: CSV dates as YYYY-MM-DD.")});
    parser.addOption({QStringLiteral("notify"), Runner::tr("today: show the event as a desktop notification too.")});
    parser.addPositionalArgument(QStringLiteral("command"), Runner::tr("What to do (see above)."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText() + Runner::tr(" (try tavrin --help)"));
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        print(parser.helpText());
        return Success;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(QStringLiteral("tavrin " TAVRIN_VERSION "\n"));
        return Success;
    }
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty())
        return fail(Runner::tr("no command given (try tavrin --help)"));
    const QString command = arguments.takeFirst();
    if (parser.isSet(QStringLiteral("home")) && parser.value(QStringLiteral("home")).isEmpty())
        return fail(Runner::tr("--home needs a folder"));
    // Memory running out on a huge input ends the command, not the program:
    // every write is atomic, so nothing was written.
    try {
        Runner runner(parser, Core::resolveProgramFolder(QCoreApplication::arguments()));
        return runner.run(command, arguments);
    } catch (const std::bad_alloc &) {
        return fail(Runner::tr("out of memory: nothing was changed"));
    }
}

} // namespace Tavrin::CommandLine

extern "C" Q_DECL_EXPORT int tavrinCommandLine(int argc, char **argv)
{
    return Tavrin::CommandLine::run(argc, argv);
}
