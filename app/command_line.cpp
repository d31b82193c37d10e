// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "core/calendar_locale.h"
#include "core/catalogues.h"
#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "core/field_reader.h"
#include "core/text_files.h"
#include "core/events_overview.h"
#include "core/program_folder.h"
#include "exchange/csv_file.h"
#include "exchange/event_merge.h"
#include "exchange/ical_io.h"
#include "exchange/text_listing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstring>
#include <optional>

#ifndef TAVRIN_VERSION
#define TAVRIN_VERSION "0"
#endif

namespace Tavrin::CommandLine {

namespace {

enum Status { Success = 0, NothingFound = 1, BadUsage = 2 };

constexpr int yearlyYear = 9999;

void print(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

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
    QDate date;
    bool yearly = false;
    QString text;
};

// A listing line holds one event: line breaks of a text show as " / ".
QString oneLine(QString text)
{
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
            return arguments.size() == 1 ? remove(arguments.first())
                                         : fail(tr("usage: tavrin remove DATE [--yearly]"));
        if (command == u"import")
            return arguments.size() == 1 ? importFile(arguments.first())
                                         : fail(tr("usage: tavrin import FILE"));
        if (command == u"export")
            return arguments.size() == 1 ? exportFile(arguments.first())
                                         : fail(tr("usage: tavrin export FILE"));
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

    // The file's bytes: a listing decodes only the texts it prints. A
    // missing file holds no events.
    std::optional<QByteArray> dataBytes()
    {
        QFile file(m_dataPath);
        if (!file.exists())
            return QByteArray();
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (") + m_dataPath + u')');
            return std::nullopt;
        }
        QByteArray bytes = file.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        return bytes;
    }

    int today()
    {
        bool yearly = false;
        std::optional<Core::FileError> error;
        const QString text = Core::EventStore::Get_Message(m_dataPath, Core::DateKey(m_today), &yearly, &error);
        if (error.has_value())
            return fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (") + m_dataPath + u')');
        if (m_parser.isSet(QStringLiteral("json"))) {
            printListed(text.isEmpty() ? QList<Listed>{} : QList<Listed>{{m_today, yearly, text}}, true);
        } else if (!text.isEmpty()) {
            print(oneLine(text) + u'\n');
        }
        return text.isEmpty() ? NothingFound : Success;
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

        const std::optional<QByteArray> bytes = dataBytes();
        if (!bytes)
            return BadUsage;
        // Days compared as year, month and day in one number: a QDate for
        // each of 100,000 entries would cost more than the rest of the walk.
        const auto number = [](int year, int month, int day) { return year * 10000 + month * 100 + day; };
        const int first = number(from.year(), from.month(), from.day());
        const int last = number(to.year(), to.month(), to.day());
        QList<Listed> events;
        // Keys are ASCII: each is read through one reused text, and a text
        // is decoded only when its day is listed.
        QString key;
        Core::ByteFieldReader reader(*bytes);
        while (const std::optional<QByteArrayView> field = reader.nextView()) {
            const qsizetype eq = field->indexOf('=');
            key.resize(0);
            key.append(QLatin1StringView(field->first(eq < 0 ? field->size() : eq + 1)));
            const std::optional<Core::ParsedEntryView> entry = Core::parseEntryView(key);
            if (!entry)
                return fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (") + m_dataPath + u')');
            const bool yearly = entry->year == yearlyYear;
            for (int year = yearly ? from.year() : entry->year; year <= (yearly ? to.year() : entry->year); ++year) {
                const int day = number(year, entry->month, entry->day);
                if (day < first || day > last)
                    continue;
                const QDate date(year, entry->month, entry->day);
                if (date.isValid())
                    events.append({date, yearly, Core::decodeTextPart(field->sliced(eq + 1))});
            }
        }
        if (reader.failed())
            return fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (") + m_dataPath + u')');
        std::stable_sort(events.begin(), events.end(),
                         [](const Listed &a, const Listed &b) { return a.date < b.date; });
        printListed(events, m_parser.isSet(QStringLiteral("json")));
        return events.isEmpty() ? NothingFound : Success;
    }

    // A read-change-write of the day's entry by the editor's rules, under the
    // data file's lock.
    int change(const QString &key, const QString &text, bool yearly, bool *changed)
    {
        const Core::DataFileLock lock(m_dataPath);
        if (!lock.isLocked())
            return fail(tr("calendar.dat is busy: another program holds %1")
                            .arg(Core::dataFileLockPath(m_dataPath)));
        Core::EventStore store;
        if (store.Load_File(m_dataPath).has_value())
            return fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (") + m_dataPath + u')');
        // Only an empty text for a day without entry leaves the file as it is.
        *changed = !text.isEmpty() || store.findFirst(key) >= 0;
        if (!store.Check_For_Pre(m_dataPath, key, text, yearly))
            return Success;
        return fail(QCoreApplication::translate("DataFile", Core::dataFileSaveError) + QStringLiteral(" (") + m_dataPath + u')');
    }

    int add(const QStringList &arguments)
    {
        if (arguments.size() < 2)
            return fail(tr("usage: tavrin add DATE TEXT [--yearly]"));
        const std::optional<QDate> day = date(arguments[0]);
        if (!day)
            return BadUsage;
        const QString text = arguments.sliced(1).join(u' ');
        if (text.trimmed().isEmpty())
            return fail(tr("the text is empty (tavrin remove clears a day)"));
        if (text.contains(u'"'))
            return fail(tr("Make sure you haven't used any quotation marks (\") in your entry."));
        bool changed = false;
        return change(Core::DateKey(*day), text, m_parser.isSet(QStringLiteral("yearly")), &changed);
    }

    int remove(const QString &argument)
    {
        const std::optional<QDate> day = date(argument);
        if (!day)
            return BadUsage;
        const bool yearly = m_parser.isSet(QStringLiteral("yearly"));
        // With --yearly only the day's yearly entry is looked for: its key
        // matches nothing else.
        const QString key = yearly ? Core::yearlyKey(Core::DateKey(*day)) : Core::DateKey(*day);
        bool changed = false;
        const int status = change(key, QString(), false, &changed);
        if (status != Success || changed)
            return status;
        return fail((yearly ? tr("no yearly event on %1")
                            : tr("no event on %1"))
                         .arg(isoDate(*day)),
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
        case Exchange::IcalFileResult::Failed:
            break;
        }
        return fail(result.message + QStringLiteral(" (") + path + u')');
    }

    // The Import\Export tab's CSV import: data.bak first, the events merged
    // in one write, data.bak put back when that fails.
    int importCsv(const QString &path)
    {
        const QString failed = tr("Error when importing from CSV file.") + QStringLiteral(" (") + path + u')';
        const std::optional<QString> text = Core::readTextFile(path);
        if (!text)
            return fail(tr("cannot read '%1'").arg(path));
        const Exchange::CsvImport import = Exchange::readCsvEvents(*text, m_locale);
        if (import.status == Exchange::CsvImport::BadHeadings)
            return fail(tr("Invalid CSV file or missing required headings.") + QStringLiteral(" (") + path + u')');
        if (import.status != Exchange::CsvImport::Ok)
            return fail(failed);
        QList<Exchange::ImportedEvent> events;
        for (const Exchange::StagedEvent &event : import.staged)
            events.append({event.date, event.text});
        const Exchange::Backup backup = Exchange::Backup_Data(m_folder);
        const Exchange::MergeResult merged =
            backup.ok ? Exchange::Merge_Imported_Events(m_folder, events) : Exchange::MergeResult::WriteFailed;
        if (merged != Exchange::MergeResult::Merged && merged != Exchange::MergeResult::Unchanged) {
            Exchange::Restore_Backup(m_folder, backup);
            return fail(failed);
        }
        QString message = tr("Successfully imported %n events from the CSV file...\n\n%1",
                                                            nullptr, int(import.staged.size()))
                              .arg(path);
        if (import.skipped > 0)
            message += tr("\n\n%n records without a start date were skipped.", nullptr, int(import.skipped));
        if (const QString note = Exchange::csvDateOrderNote(import, m_locale); !note.isEmpty())
            message += QStringLiteral("\n\n") + note;
        print(message + u'\n');
        return import.staged.isEmpty() ? NothingFound : Success;
    }

    int exportFile(const QString &path)
    {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == u"csv" || suffix == u"txt")
            return exportListing(path, suffix == u"csv");
        if (suffix != u"ics")
            return fail(tr("cannot export to '%1': give a .ics, .csv or .txt file").arg(path));
        const Exchange::IcalFileResult result = Exchange::exportIcalFile(m_folder, path, m_today);
        if (result.status != Exchange::IcalFileResult::Done)
            return fail(result.message + QStringLiteral(" (") + path + u')');
        print(result.message + u'\n');
        return Success;
    }

    // The tab's CSV file and text listing, in date order.
    int exportListing(const QString &path, bool csv)
    {
        Core::DatesList dates;
        if (dates.Loadin_Data(m_dataPath, Core::SortOrder::AscendingDate, m_today).has_value())
            return fail(QCoreApplication::translate("DataFile", Core::dataFileLoadError) + QStringLiteral(" (") + m_dataPath + u')');
        const bool iso = m_parser.isSet(QStringLiteral("iso"));
        const QByteArray bytes = csv ? Exchange::csvExportBytes(dates.records(), m_locale, iso)
                                     : Exchange::textListingBytes(dates.records(), m_locale);
        if (!Core::writeExportFile(path, bytes))
            return fail((csv ? tr("Error when exporting to CSV file. (%1)")
                             : tr("Error when exporting to text file. (%1)"))
                            .arg(path));
        const int count = int(dates.records().size());
        print((csv ? tr("Successfully exported %n events to the CSV file...\n\n%1\n", nullptr, count)
                   : tr("Successfully exported %n events to the text file...\n\n%1\n", nullptr, count))
                  .arg(path));
        return Success;
    }

    const QCommandLineParser &m_parser;
    QString m_dataPath;
    QString m_folder;
    QDate m_today;
    Core::CalendarLocale m_locale;
};

} // namespace

bool wanted(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (std::strcmp(argument, "--home") == 0) {
            ++i;
            continue;
        }
        // The calendar's parser would need a display to say the same.
        for (const char *option : {"--version", "-v", "--help", "-h", "--help-all"})
            if (std::strcmp(argument, option) == 0)
                return true;
        if (argument[0] != '-')
            return true;
    }
    return false;
}

int run(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Core::installCatalogues(QLocale::system(), Core::catalogueFolders(QCoreApplication::applicationDirPath()));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(Runner::tr(
        "A month calendar that lives on the desktop; without a command it shows the calendar.\n\n"
        "Commands:\n"
        "  today                    today's event (status 1 when there is none)\n"
        "  list [FROM [TO]]         the events of a range, by default this month\n"
        "  add DATE TEXT [--yearly] adds or replaces the day's event\n"
        "  remove DATE [--yearly]   clears the day's event (its yearly one with --yearly)\n"
        "  import FILE              merges the events of a .ics or .csv file\n"
        "  export FILE              writes every event to a .ics, .csv or .txt file\n\n"
        "DATE is YYYY-MM-DD or the locale's short date. Exit status: 0 done, 1 nothing found,\n"
        "2 bad usage or input."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("home"), Runner::tr("Keep calendar.dat and the theme packs in <dir>."),
                      Runner::tr("dir")});
    parser.addOption({QStringLiteral("json"), Runner::tr("today, list: print a JSON array of events.")});
    parser.addOption({QStringLiteral("yearly"), Runner::tr("add, remove: the event every year.")});
    parser.addOption({QStringLiteral("iso"), Runner::tr("export: CSV dates as YYYY-MM-DD.")});
    parser.addPositionalArgument(QStringLiteral("command"), Runner::tr("What to do (see above)."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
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
    Runner runner(parser, Core::resolveProgramFolder(QCoreApplication::arguments()));
    return runner.run(command, arguments);
}

} // namespace Tavrin::CommandLine
