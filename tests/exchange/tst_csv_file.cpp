// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar_locale.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "core/event_store.h"
#include "core/events_overview.h"
#include "core/text_files.h"
#include "exchange/csv_file.h"
#include "exchange/event_merge.h"
#include "exchange/file_copy.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin;
using namespace Tavrin::Exchange;

// Follows calendar events through CSV in both directions, from single records up to whole files on
// disk. The lower steps are tested first: splitting text into records, finding the three needed
// headings, and turning one record into a staged event. Then readCsvEvents is run on complete
// texts, where the dates of a file may settle its day and month order, and importCsvFile on real
// files merged into a data file. The export is compared byte for byte and also read back. Rows
// come from the _data partner of a test, and the declarations below let the two enums be columns.
Q_DECLARE_METATYPE(CsvRecord)
Q_DECLARE_METATYPE(CsvImport::Status)

namespace {

// The day-first locale used wherever a test does not choose its own; its short dates look like
// 05/03/2002.
const Core::CalendarLocale gb(QLocale(QLocale::English, QLocale::UnitedKingdom));
// A fixed day keeps the results free of the clock. It also decides the year a yearly entry gets on
// export: 25/12/9999 becomes 25/12/2002.
const QDate today(2002, 3, 5);

// Flattens staged events to the "day/month/year=text" form of the data file, without leading
// zeros, so 5 March 2002 gives "5/3/2002=...". Day and month swapped by a wrong reading thus show
// up in the comparison.
QStringList stagedTexts(const CsvImport &import)
{
    QStringList texts;
    for (const ImportedEvent &event : import.staged)
        texts.append(Core::DateKey(event.date) + u'=' + event.text);
    return texts;
}

// Builds data file text, one quoted entry per CR LF line. Quotes inside an entry are not doubled,
// so entries passed here must not contain any.
QString records(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries)
        text += u'"' + entry + QStringLiteral("\"\r\n");
    return text;
}

} // namespace

class TestCsvFile : public QObject {
    Q_OBJECT

private slots:
    void reader_data();
    void reader();
    void headings_data();
    void headings();
    void parseLine_data();
    void parseLine();
    void otherPrograms_data();
    void otherPrograms();
    void badFiles_data();
    void badFiles();
    void exportBytes();
    void acrossLocales_data();
    void acrossLocales();
    void roundTrip_data();
    void roundTrip();
    void fileImport_data();
    void fileImport();
    void checkExtension_data();
    void checkExtension();
};

void TestCsvFile::reader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<bool>("failed");
    QTest::newRow("quoted comma") << "\"a,b\",c\r\n" << QList<QStringList>{{"a,b", "c"}} << false;
    // A line break inside quotes belongs to the field and is kept as CR LF; only the one outside
    // ends the record.
    QTest::newRow("quoted line break kept") << "\"line 1\r\nline 2\",x\r\n\"y\"\r\n"
                                            << QList<QStringList>{{"line 1\r\nline 2", "x"}, {"y"}} << false;
    // Inside quotes two quotes stand for one, so the four characters of the second field come down
    // to a single quote.
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",\"\"\"\"\n"
                                   << QList<QStringList>{{"say \"hi\"", "\""}} << false;
    QTest::newRow("unquoted fields") << "12,True,plain text\n"
                                     << QList<QStringList>{{"12", "True", "plain text"}} << false;
    // Three commas make four fields, the last one empty although nothing follows its comma.
    QTest::newRow("empty fields count") << ",,\"c\",\n" << QList<QStringList>{{"", "", "c", ""}} << false;
    QTest::newRow("bar stays a bar") << "\"a|b\",c|d\n" << QList<QStringList>{{"a|b", "c|d"}} << false;
    QTest::newRow("LF and lone CR") << "a\nb\rc" << QList<QStringList>{{"a"}, {"b"}, {"c"}} << false;
    // An empty line between records is a record with one empty field, while the line end closing
    // the file adds no record.
    QTest::newRow("empty line inside") << "a\r\n\r\nb\r\n" << QList<QStringList>{{"a"}, {""}, {"b"}} << false;
    QTest::newRow("text after the closing quote") << "\"a\"b,c\n" << QList<QStringList>{{"ab", "c"}} << false;
    // The open quote swallows everything to the end, "d" included. The record before it is still
    // handed out, and the broken one is not.
    QTest::newRow("quote never closed") << "a\r\n\"b,c\r\nd\r\n" << QList<QStringList>{{"a"}} << true;
    QTest::newRow("empty") << "" << QList<QStringList>() << false;
}

// next() returns nothing both at the end of the text and on a broken record, so failed() has to be
// asked after the loop to tell them apart.
void TestCsvFile::reader()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, records);
    QFETCH(bool, failed);
    CsvReader reader(text);
    QList<QStringList> read;
    while (const std::optional<QStringList> record = reader.next())
        read.append(*record);
    QCOMPARE(read, records);
    QCOMPARE(reader.failed(), failed);
}

void TestCsvFile::headings_data()
{
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QList<qsizetype>>("columns"); // start date, description, subject
    QTest::newRow("our own order") << QStringList{"Subject", "Start Date", "Description", "Start Time", "End Date"}
                                   << true << QList<qsizetype>{1, 2, 0};
    // Headings match in any order, whatever their letter case and the spaces around them. Counting
    // from 0, START DATE is at 2, description at 1 and subject at 4.
    QTest::newRow("other order, other case, padded")
        << QStringList{"Location", " description", "START DATE ", "All day event", "subject"} << true
        << QList<qsizetype>{2, 1, 4};
    // A heading that is not found leaves -1, and the others are still filled in.
    QTest::newRow("missing description") << QStringList{"Subject", "Start Date", "End Date"} << false
                                         << QList<qsizetype>{1, -1, 0};
    // "Subject line" does not count as Subject, since the whole heading has to match.
    QTest::newRow("only inside other headings")
        << QStringList{"Subject line", "Start Date", "Description"} << false << QList<qsizetype>{1, 2, -1};
    // The first Subject wins, so its column is 0 and not 3.
    QTest::newRow("first of a repeated heading")
        << QStringList{"Subject", "Start Date", "Description", "Subject"} << true << QList<qsizetype>{1, 2, 0};
}

void TestCsvFile::headings()
{
    QFETCH(QStringList, headings);
    QFETCH(bool, found);
    QFETCH(QList<qsizetype>, columns);
    CsvColumns read;
    QCOMPARE(Check_CSV_Headings(headings, read), found);
    QCOMPARE((QList<qsizetype>{read.startDate, read.description, read.subject}), columns);
}

void TestCsvFile::parseLine_data()
{
    QTest::addColumn<QStringList>("fields"); // subject, start date, description
    QTest::addColumn<CsvRecord>("result");
    QTest::addColumn<QString>("line");
    QTest::newRow("subject and description") << QStringList{"Dentist", "05/03/2002", "Bring the card"}
                                             << CsvRecord::Staged << "05/03/2002  -  Dentist - Bring the card";
    // The export writes this fixed subject for each event, so the import drops it; otherwise it
    // would end up in front of the text after a round trip.
    QTest::newRow("our own subject dropped")
        << QStringList{"Tavrin", "05/03/2002", "Dentist"} << CsvRecord::Staged << "05/03/2002  -  Dentist";
    QTest::newRow("subject alone") << QStringList{"Dentist", "5/3/2002", ""} << CsvRecord::Staged
                                   << "05/03/2002  -  Dentist";
    QTest::newRow("ISO date") << QStringList{"A", "2002-03-05", ""} << CsvRecord::Staged << "05/03/2002  -  A";
    QTest::newRow("ISO date and time") << QStringList{"A", "2002-03-05T09:30:00", ""} << CsvRecord::Staged
                                       << "05/03/2002  -  A";
    QTest::newRow("date and time") << QStringList{"A", "05/03/2002 09:30", ""} << CsvRecord::Staged
                                   << "05/03/2002  -  A";
    QTest::newRow("missing fields are empty")
        << QStringList{"A", "05/03/2002"} << CsvRecord::Staged << "05/03/2002  -  A";
    // The limit covers subject, separator and description together. "A - " takes 4 characters,
    // which leaves maxEntryTextLength - 4 for the x's; the date in front is not counted.
    QTest::newRow("a long text is cut") << QStringList{"A", "05/03/2002", QString(5000, u'x')} << CsvRecord::Staged
                                        << "05/03/2002  -  A - " + QString(maxEntryTextLength - 4, u'x');
    QTest::newRow("a date with its day too long") << QStringList{"A", "005/03/2002", ""} << CsvRecord::BadDate << "";
    // The ISO form needs two digits for month and day, while the locale's form takes 5/3/2002 as
    // well.
    QTest::newRow("ISO date without its zeros") << QStringList{"A", "2002-3-5", ""} << CsvRecord::BadDate << "";
    // Another locale's form, read in this locale's order (day first).
    QTest::newRow("another separator") << QStringList{"A", "05.03.2002", ""} << CsvRecord::Staged << "05/03/2002  -  A";
    QTest::newRow("nothing to import") << QStringList{"", "05/03/2002", ""} << CsvRecord::Empty << "";
    // With its own subject dropped and no description, the record has no text left and counts as
    // empty.
    QTest::newRow("own subject, nothing else") << QStringList{"Tavrin", "05/03/2002", ""} << CsvRecord::Empty << "";
    QTest::newRow("no start date") << QStringList{"A", "", "B"} << CsvRecord::NoStartDate << "";
    QTest::newRow("31 February") << QStringList{"A", "31/02/2002", ""} << CsvRecord::BadDate << "";
    QTest::newRow("zero date") << QStringList{"A", "00/00/0000", ""} << CsvRecord::BadDate << "";
    // Year 9999 marks a yearly entry in the data file, so it is refused as the date of an imported
    // event.
    QTest::newRow("year 9999 is no one-off day") << QStringList{"A", "05/03/9999", ""} << CsvRecord::BadDate << "";
    QTest::newRow("words") << QStringList{"A", "next Tuesday", ""} << CsvRecord::BadDate << "";
}

// The columns are start date 1, description 2 and subject 0, to match the field order of the rows.
// The staged line is compared for refused records too, where it must still be empty.
void TestCsvFile::parseLine()
{
    QFETCH(QStringList, fields);
    QFETCH(CsvRecord, result);
    QFETCH(QString, line);
    StagedEvent staged;
    QCOMPARE(Parse_CSV_Line(fields, CsvColumns{1, 2, 0}, gb, &staged), result);
    QCOMPARE(staged.line, line);
}

void TestCsvFile::otherPrograms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("staged");
    QTest::addColumn<int>("skipped");
    // A mail program's calendar export: every field quoted, more columns,
    // Booleans unquoted, CR LF and a final empty line.
    QTest::newRow("mail program") << QStringLiteral(
        "\"Subject\",\"Start Date\",\"Start Time\",\"End Date\",\"End Time\",\"All day event\","
        "\"Description\",\"Location\"\r\n"
        "\"Dentist\",\"5/3/2002\",\"9:30:00 AM\",\"5/3/2002\",\"10:00:00 AM\",False,"
        "\"Bring the card, and the form\",\"Main St\"\r\n"
        "\"Party\",\"25/12/2002\",,\"26/12/2002\",,True,,\"\"\r\n"
        "\r\n") << QStringList{"5/3/2002=Dentist - Bring the card, and the form", "25/12/2002=Party"}
                                  << 0;
    // A web calendar: nothing quoted, ISO dates, LF only.
    QTest::newRow("web calendar, unquoted, ISO")
        << QStringLiteral("Subject,Start Date,Start Time,End Date,End Time,All Day Event,Description,Location,"
                          "Private\n"
                          "Standup,2002-03-06,09:00,2002-03-06,09:15,False,Daily,Room 1,True\n"
                          "Holiday,2002-04-01,,2002-04-02,,True,,,False\n")
        << QStringList{"6/3/2002=Standup - Daily", "1/4/2002=Holiday"} << 0;
    // The columns stand in another order and the subject is empty, so the text is the description
    // alone, with no separator before it.
    QTest::newRow("quoted line break and quotes")
        << QStringLiteral("Description,Start Date,Subject\r\n\"First line\r\nsecond \"\"line\"\"\",05/03/2002,\r\n")
        << QStringList{"5/3/2002=First line\r\nsecond \"line\""} << 0;
    // A record without a start date does not fail the import: it is left out and counted, and B is
    // still staged.
    QTest::newRow("record without a start date is counted")
        << QStringLiteral("Subject,Start Date,Description\nA,,x\nB,06/03/2002,\n") << QStringList{"6/3/2002=B"} << 1;
    // Headings with no records below them are a valid file that stages nothing.
    QTest::newRow("heading line only") << QStringLiteral("Subject,Start Date,Description\r\n") << QStringList() << 0;
}

void TestCsvFile::otherPrograms()
{
    QFETCH(QString, file);
    QFETCH(QStringList, staged);
    QFETCH(int, skipped);
    const CsvImport import = readCsvEvents(file, gb);
    QCOMPARE(import.status, CsvImport::Ok);
    QCOMPARE(stagedTexts(import), staged);
    QCOMPARE(import.skipped, skipped);
}

void TestCsvFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CsvImport::Status>("status");
    const QByteArray heading = "Subject,Start Date,Description\r\n";
    QTest::newRow("empty") << QByteArray() << CsvImport::BadHeadings;
    // The length 16 is given because the bytes contain zeros; without it the array would end at
    // the first one.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << CsvImport::BadHeadings;
    QTest::newRow("missing a heading") << QByteArray("Subject,Start Date\r\nA,05/03/2002\r\n")
                                       << CsvImport::BadHeadings;
    // The quote opened in the first record runs over the second to the end of the file, which
    // makes the whole file malformed.
    QTest::newRow("quote never closed") << heading + "A,05/03/2002,\"open\r\nB,06/03/2002,x\r\n"
                                        << CsvImport::Malformed;
    QTest::newRow("31 February") << heading + "A,31/02/2002,\r\n" << CsvImport::BadDate;
    QTest::newRow("zero date") << heading + "A,00/00/0000,\r\n" << CsvImport::BadDate;
    // The date field alone is 1 << 20, or 1048576, characters long and has to be refused as a date
    // like any other.
    QTest::newRow("line of a megabyte") << heading + "A," + QByteArray(1 << 20, '7') + ",x\r\n" << CsvImport::BadDate;
    // The three needed headings are followed by 10000 others, and the records are far shorter than
    // the heading line. BadDate comes from 1/1/1 in the second record, so the headings were
    // accepted and the short first record was no obstacle.
    QByteArray wide = "Subject,Start Date,Description";
    for (int i = 0; i < 10000; ++i)
        wide += ",c";
    QTest::newRow("ten thousand columns") << wide + "\r\nA,05/03/2002,x\r\nB,1/1/1,x\r\n" << CsvImport::BadDate;
}

void TestCsvFile::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(CsvImport::Status, status);
    QCOMPARE(readCsvEvents(Core::decodeText(bytes), gb).status, status);
}

// Each event lasts a whole day, from midnight to midnight, so its end date is the following day:
// 05/03/2002 ends on 06/03/2002. The yearly entry is written with the year of the fixed day.
void TestCsvFile::exportBytes()
{
    Core::DatesList list;
    QVERIFY(list.loadText(records({"5/3/2002=Dentist", "25/12/9999=Christmas"}), Core::SortOrder::AscendingDate, today)
            == std::nullopt);
    QCOMPARE(csvExportBytes(list.records(), gb),
             QByteArray("\"Subject\",\"Start Date\",\"Description\",\"Start Time\",\"End Date\",\"End Time\"\r\n"
                        "\"Tavrin\",\"05/03/2002\",\"Dentist\",\"12:00:00 AM\",\"06/03/2002\",\"12:00:00 AM\"\r\n"
                        "\"Tavrin\",\"25/12/2002\",\"Christmas\",\"12:00:00 AM\",\"26/12/2002\",\"12:00:00 AM\"\r\n"));
    // The command line's export --iso.
    QCOMPARE(csvExportBytes(list.records(), gb, true),
             QByteArray("\"Subject\",\"Start Date\",\"Description\",\"Start Time\",\"End Date\",\"End Time\"\r\n"
                        "\"Tavrin\",\"2002-03-05\",\"Dentist\",\"12:00:00 AM\",\"2002-03-06\",\"12:00:00 AM\"\r\n"
                        "\"Tavrin\",\"2002-12-25\",\"Christmas\",\"12:00:00 AM\",\"2002-12-26\",\"12:00:00 AM\"\r\n"));
}

// Another locale's file: its own dates tell which number is the day; when
// none does, the locale's order, and the closing note says so.
void TestCsvFile::acrossLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dates");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("staged");
    QTest::addColumn<bool>("guessed");
    // 25 cannot be a month, so the second date shows that the day comes first. The first date is
    // then read as 5 March, against the order of the locale, and nothing was guessed.
    QTest::newRow("de_DE file under en_US")
        << "en_US"
        << "05.03.2002|25.12.2002" << int(CsvImport::Ok) << QStringList{"5/3/2002=A", "25/12/2002=B"} << false;
    QTest::newRow("en_US file under en_GB")
        << "en_GB"
        << "3/5/2002|12/25/2002" << int(CsvImport::Ok) << QStringList{"5/3/2002=A", "25/12/2002=B"} << false;
    QTest::newRow("en_GB file under en_US")
        << "en_US"
        << "05/03/2002|25/12/2002" << int(CsvImport::Ok) << QStringList{"5/3/2002=A", "25/12/2002=B"} << false;
    // No number is above 12, so the file cannot settle the order and the month-first locale
    // decides: 05.03 becomes 3 May. The dots are not that locale's form, so this counts as a
    // guess.
    QTest::newRow("ambiguous de_DE file under en_US")
        << "en_US"
        << "05.03.2002|06.04.2002" << int(CsvImport::Ok) << QStringList{"3/5/2002=A", "4/6/2002=B"} << true;
    QTest::newRow("ambiguous en_US file under de_DE")
        << "de_DE"
        << "3/5/2002|4/6/2002" << int(CsvImport::Ok) << QStringList{"3/5/2002=A", "4/6/2002=B"} << true;
    // These dates are just as ambiguous, but they have the locale's own form, so its order is
    // taken without a note.
    QTest::newRow("own file, ambiguous") << "en_GB"
                                         << "05/03/2002|06/04/2002" << int(CsvImport::Ok)
                                         << QStringList{"5/3/2002=A", "6/4/2002=B"} << false;
    QTest::newRow("ISO dates") << "de_DE"
                               << "2002-03-05|2002-12-25T10:00:00" << int(CsvImport::Ok)
                               << QStringList{"5/3/2002=A", "25/12/2002=B"} << false;
    QTest::newRow("with times") << "en_GB"
                                << "3/5/2002 9:30 AM|12/25/2002 10:00 AM" << int(CsvImport::Ok)
                                << QStringList{"5/3/2002=A", "25/12/2002=B"} << false;
    // 25.03 needs the day first and 03.25 the month first. No single order fits both, so the file
    // is refused and nothing stays staged.
    QTest::newRow("both orders in one file")
        << "en_US"
        << "25.03.2002|03.25.2002" << int(CsvImport::BadDate) << QStringList() << false;
}

void TestCsvFile::acrossLocales()
{
    QFETCH(QString, locale);
    QFETCH(QString, dates);
    QFETCH(int, status);
    QFETCH(QStringList, staged);
    QFETCH(bool, guessed);
    // Each row gives two dates parted by one bar, which become the start dates of A and B.
    const QStringList two = dates.split(u'|');
    const QString file = QStringLiteral("Subject,Start Date,Description\r\nA,%1,\r\nB,%2,\r\n").arg(two[0], two[1]);
    const Core::CalendarLocale calendarLocale{QLocale(locale)};
    const CsvImport import = readCsvEvents(file, calendarLocale);
    QCOMPARE(int(import.status), status);
    QCOMPARE(stagedTexts(import), staged);
    QCOMPARE(import.guessedDayMonthOrder, guessed);
    // The note must be empty unless the order was guessed, and then it has to name the date format
    // that was used.
    const QString note = csvDateOrderNote(import, calendarLocale);
    QCOMPARE(note.isEmpty(), !guessed);
    if (guessed)
        QVERIFY2(note.contains(calendarLocale.shortDateFormat()), qPrintable(note));
}

void TestCsvFile::roundTrip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

void TestCsvFile::roundTrip()
{
    QFETCH(QLocale, locale);
    const Core::CalendarLocale calendarLocale(locale);
    // The entries carry what could be lost on the way: a comma, a line break, a yearly date, an
    // equals sign and a bar within the text, and letters outside ASCII.
    const QStringList entries{"5/3/2002=Dentist, 9:30", "31/12/1999=Line 1\r\nLine 2", "25/12/9999=Christmas",
                              "1/1/2150=a=b | c", "7/3/2002=Ünïcödé €"};
    Core::DatesList list;
    // DateAdded keeps the entries in the order given, and the comparison at the end depends on
    // that order.
    QVERIFY(list.loadText(records(entries), Core::SortOrder::DateAdded, today) == std::nullopt);
    const CsvImport import = readCsvEvents(Core::decodeText(csvExportBytes(list.records(), calendarLocale)),
                                           calendarLocale);
    QCOMPARE(import.status, CsvImport::Ok);

    QTemporaryDir dir;
    // The events are merged into an empty folder and loaded again from disk, so the writing of the
    // data file is tested as well.
    QCOMPARE(Merge_Imported_Events(dir.path(), import.staged), MergeResult::Merged);
    Core::EventStore store;
    QCOMPARE(store.Load_File(Core::dataFilePath(dir.path())), std::nullopt);
    // The yearly event comes back as this year's one-off date.
    QCOMPARE(store.entries(),
             (QStringList{"5/3/2002=Dentist, 9:30", "31/12/1999=Line 1\r\nLine 2", "25/12/2002=Christmas",
                          "1/1/2150=a=b | c", "7/3/2002=Ünïcödé €"}));
}

void TestCsvFile::fileImport_data()
{
    QTest::addColumn<QByteArray>("file"); // "<large>": a file past the import size
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // {path}: the file's
    QTest::addColumn<QByteArray>("after");
    const QByteArray before = "\"5/3/2002=Dentist\"\r\n";
    const QByteArray heading = "Subject,Start Date,Description\r\n";
    const QString error = QStringLiteral("Error when importing from CSV file.");
    // Gym joins the Dentist entry already on that day with " + ". "Long - " takes 7 of the 4000
    // characters, which leaves 3993 for the x's. The record without a date is not among the 2
    // events reported.
    QTest::newRow("merged, what was left and cut said")
        << heading + "Gym,05/03/2002,\r\nNo date,,\r\nLong,06/03/2002," + QByteArray(5000, 'x') + "\r\n"
        << int(CsvFileResult::Done)
        << "Successfully imported 2 events from the CSV file...\n\n{path}\n\n1 records without a start date were "
           "skipped.\n\n1 event texts were cut to 4000 characters, the most a day holds."
        << "\"5/3/2002=Dentist + Gym\"\r\n\"6/3/2002=Long - " + QByteArray(maxEntryTextLength - 7, 'x') + "\"\r\n";
    // The message still counts the event read, though the day already has that text and the data
    // file keeps its bytes.
    QTest::newRow("nothing new") << heading + "Dentist,05/03/2002,\r\n"
                                 << int(CsvFileResult::Unchanged)
                                 << "Successfully imported 1 events from the CSV file...\n\n{path}" << before;
    QTest::newRow("headings missing") << QByteArray("Subject,Start Date\r\nA,06/03/2002\r\n")
                                      << int(CsvFileResult::BadHeadings)
                                      << "Invalid CSV file or missing required headings." << before;
    // One bad date stops the whole import: A has a good date, but it is not merged either.
    QTest::newRow("a date that cannot be read") << heading + "A,06/03/2002,\r\nB,31/02/2002,\r\n"
                                                << int(CsvFileResult::Failed) << error << before;
    QTest::newRow("larger than an import reads")
        << QByteArray("<large>") << int(CsvFileResult::Failed)
        << "The file is too large to import: a CSV file may hold up to 64 MB." << before;
}

void TestCsvFile::fileImport()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QByteArray, after);
    QTemporaryDir home;
    const QString data = Core::dataFilePath(home.path());
    // Every row starts from this one entry. It has to equal "before" in the data function, which
    // stands for an untouched file.
    QVERIFY(Core::writeFileAtomically(data, "\"5/3/2002=Dentist\"\r\n"));
    const QString csv = home.filePath("in.csv");
    if (file == "<large>") {
        // Headings first, then nothing but room: sparse, no disk taken.
        QFile large(csv);
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write("Subject,Start Date,Description\r\n");
        // One byte past the limit is enough to be refused.
        QVERIFY(large.resize(maxImportFileBytes + 1));
    } else {
        QVERIFY(Core::writeFileAtomically(csv, file));
    }
    const CsvFileResult result = importCsvFile(home.path(), csv, gb);
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.message, QString(message).replace("{path}", csv));
    // A data file that cannot be read gives an empty array, which matches no row, so a lost file
    // fails the test too.
    QCOMPARE(Core::readFileBytes(data).value_or(QByteArray()), after);
}

void TestCsvFile::checkExtension_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("append");
    QTest::newRow("has it") << "/tmp/events.csv" << false;
    QTest::newRow("other case") << "/tmp/events.CSV" << false;
    QTest::newRow("none") << "/tmp/events" << true;
    QTest::newRow("another") << "/tmp/events.txt" << true;
    // Only the end of the file name counts, so ".csv" in a folder name does not stand in for the
    // extension.
    QTest::newRow("only in the folder") << "/tmp/a.csv/events" << true;
}

// True means that the extension is missing and has to be appended, not that it was found.
void TestCsvFile::checkExtension()
{
    QFETCH(QString, fileName);
    QFETCH(bool, append);
    QCOMPARE(Check_Extension(fileName, u".csv"), append);
}

QTEST_GUILESS_MAIN(TestCsvFile)
#include "tst_csv_file.moc"
