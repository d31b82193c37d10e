// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ical_io.h"

#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/text_files.h"
#include "exchange/file_copy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Exchange;

namespace {

const QDate today(2002, 3, 5);
const QTimeZone berlin("Europe/Berlin");
const QTimeZone newYork("America/New_York");

// A calendar around the given lines, ended by CR LF as RFC 5545 asks.
QByteArray calendar(const QByteArray &body, const QByteArray &lineEnd = "\r\n")
{
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Example Corp//Calendar 1.0//EN\n" + body
        + "END:VCALENDAR\n";
    text.replace("\n", lineEnd);
    return text;
}

QByteArray vevent(const QByteArray &lines)
{
    return "BEGIN:VEVENT\nUID:" + QByteArray::number(qHash(lines)) + "@example.com\nDTSTAMP:20020101T000000Z\n" + lines
        + "END:VEVENT\n";
}

// The entries the events are filed as, key "=" text.
using Entries = QStringList;

Entries entriesOf(const IcalImport &import)
{
    Entries entries;
    for (const ImportedEvent &event : import.events) {
        const QString key = Tavrin::Core::DateKey(event.date);
        entries.append((event.yearly ? Tavrin::Core::yearlyKey(key) : key) + u'=' + event.text);
    }
    return entries;
}

} // namespace


class TestIcal : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void exportShape();
    void import_data();
    void import();
    void badInput_data();
    void badInput();
    void tenThousandEvents();
    void message();
    void fileImport_data();
    void fileImport();
    void fileExportAndBack();
    void secondReader();
};

void TestIcal::roundTrip_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::newRow("one-off") << "5/3/2002=Dentist 9:30" << "5/3/2002";
    QTest::newRow("yearly") << "25/12/9999=Christmas" << "25/12/9999";
    QTest::newRow("yearly leap day") << "29/2/9999=Birthday" << "29/2/9999";
    QTest::newRow("line breaks") << "1/1/2003=First line\nSecond line\n\nFourth" << "1/1/2003";
    QTest::newRow("non-Latin") << QString::fromUtf8("7/1/2003=Рождество · 聖誕節 · عيد 🎄") << "7/1/2003";
    QTest::newRow("31 December") << "31/12/2002=New Year's Eve" << "31/12/2002";
    QTest::newRow("separators") << "2/2/2002=a, b; c \\ d = e: f" << "2/2/2002";
    QTest::newRow("long text") << "3/3/2003=" + QString(300, u'é') << "3/3/2003";
}

void TestIcal::roundTrip()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    const IcalExport written = icalBytes({entry}, today);
    QCOMPARE(written.exported, 1);
    const IcalImport read = readIcal(written.bytes, today, berlin);
    QCOMPARE(entriesOf(read), Entries{key + entry.mid(entry.indexOf(u'='))});
    QCOMPARE(read.skipped(), 0);
    QCOMPARE(read.leapDayYearly, key == "29/2/9999");
}

void TestIcal::exportShape()
{
    const QStringList entries{"5/3/2002=A", "5/3/2002=A", "25/12/9999=B", "31/4/2002=no such day", "garbage"};
    const QDateTime now(QDate(2002, 3, 5), QTime(9, 41), Qt::UTC);
    const IcalExport first = icalBytes(entries, today, now);
    QCOMPARE(first.exported, 3);
    QCOMPARE(first.skipped, 2);
    const QString text = QString::fromUtf8(first.bytes);
    QVERIFY(text.contains("DTSTART;VALUE=DATE:20020305\r\nDTEND;VALUE=DATE:20020306\r\n"));
    QVERIFY(text.contains("DTSTART;VALUE=DATE:20021225\r\n"));
    QVERIFY(text.contains("RRULE:FREQ=YEARLY\r\n"));
    QVERIFY(text.contains("DTSTAMP:20020305T094100Z\r\n"));
    QVERIFY(text.contains("PRODID:-//Tavrin//Tavrin "));
    QCOMPARE(text.count("BEGIN:VEVENT"), 3);

    // The same entries give the same UIDs in a later export; two copies of
    // one entry differ.
    const auto uids = [](const QByteArray &bytes) {
        QStringList list;
        for (const QByteArray &line : bytes.split('\n'))
            if (line.startsWith("UID:"))
                list.append(QString::fromLatin1(line.trimmed()));
        return list;
    };
    const QStringList before = uids(first.bytes);
    QCOMPARE(uids(icalBytes(entries, today.addDays(40), now.addDays(40)).bytes), before);
    QCOMPARE(QSet<QString>(before.begin(), before.end()).size(), 3);
}

void TestIcal::import_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("skipped");

    const QByteArray vtimezone = "BEGIN:VTIMEZONE\nTZID:America/New_York\nBEGIN:STANDARD\nDTSTART:19701101T020000\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nTZOFFSETFROM:-0400\nTZOFFSETTO:-0500\n"
                                 "TZNAME:EST\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700308T020000\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\n"
                                 "TZNAME:EDT\nEND:DAYLIGHT\nEND:VTIMEZONE\n";

    QTest::newRow("all-day, CRLF")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nDTEND;VALUE=DATE:20020306\nSUMMARY:Dentist\n"))
        << berlin << Entries{"5/3/2002=Dentist"} << 0;
    QTest::newRow("all-day, LF")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Dentist\n"), "\n") << berlin
        << Entries{"5/3/2002=Dentist"} << 0;
    QTest::newRow("timed, TZID with VTIMEZONE, late evening stays on its day")
        << calendar(vtimezone
                    + vevent("DTSTART;TZID=America/New_York:20020305T233000\n"
                            "DTEND;TZID=America/New_York:20020306T003000\nSUMMARY:Night shift\n"))
        << berlin << Entries{"5/3/2002=Night shift"} << 0;
    QTest::newRow("TZID not defined: the date as written")
        << calendar(vevent("DTSTART;TZID=Mars/Olympus_Mons:20020305T090000\nSUMMARY:Rover\n")) << berlin
        << Entries{"5/3/2002=Rover"} << 0;
    QTest::newRow("floating time") << calendar(vevent("DTSTART:20020305T235959\nSUMMARY:Late\n")) << berlin
                                   << Entries{"5/3/2002=Late"} << 0;
    QTest::newRow("UTC near midnight, east of Greenwich")
        << calendar(vevent("DTSTART:20020305T233000Z\nSUMMARY:Call\n")) << berlin
        << Entries{"6/3/2002=Call"} << 0;
    QTest::newRow("UTC near midnight, west of Greenwich")
        << calendar(vevent("DTSTART:20020306T003000Z\nSUMMARY:Call\n")) << newYork
        << Entries{"5/3/2002=Call"} << 0;
    QTest::newRow("yearly birthday")
        << calendar(vevent("DTSTART;VALUE=DATE:19750314\nRRULE:FREQ=YEARLY\nSUMMARY:Anna's birthday\n")) << berlin
        << Entries{"14/3/9999=Anna's birthday"} << 0;
    QTest::newRow("yearly with its own month and day")
        << calendar(vevent("DTSTART;VALUE=DATE:19750314\nRRULE:FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=14\nSUMMARY:B\n"))
        << berlin << Entries{"14/3/9999=B"} << 0;
    QTest::newRow("yearly with a count is expanded")
        << calendar(vevent("DTSTART;VALUE=DATE:20010601\nRRULE:FREQ=YEARLY;COUNT=3\nSUMMARY:Fair\n")) << berlin
        << Entries{"1/6/2001=Fair", "1/6/2002=Fair", "1/6/2003=Fair"} << 0;
    QTest::newRow("yearly on another day is expanded in the window")
        << calendar(vevent("DTSTART;VALUE=DATE:20000101\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO\nSUMMARY:M\n"))
        << berlin
        << Entries{"28/5/2001=M", "27/5/2002=M", "26/5/2003=M", "31/5/2004=M",
                   "30/5/2005=M", "29/5/2006=M"}
        << 0;
    QTest::newRow("weekly with EXDATE")
        << calendar(vevent("DTSTART;TZID=Europe/Berlin:20020304T180000\nRRULE:FREQ=WEEKLY;COUNT=4\n"
                          "EXDATE;TZID=Europe/Berlin:20020311T180000\nSUMMARY:Choir\n"))
        << berlin << Entries{"4/3/2002=Choir", "18/3/2002=Choir", "25/3/2002=Choir"} << 0;
    QTest::newRow("weekly without end, from a start long ago, one year back at most")
        << calendar(vevent("DTSTART;VALUE=DATE:19900105\nRRULE:FREQ=WEEKLY;INTERVAL=52;UNTIL=20020101\nSUMMARY:W\n"))
        << berlin << Entries{"21/12/2001=W"} << 0;
    QTest::newRow("multi-day all-day")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nDTEND;VALUE=DATE:20020308\nSUMMARY:Trip\n")) << berlin
        << Entries{"5/3/2002=Trip", "6/3/2002=Trip", "7/3/2002=Trip"} << 0;
    QTest::newRow("multi-day by duration")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nDURATION:P2D\nSUMMARY:Fair\n")) << berlin
        << Entries{"5/3/2002=Fair", "6/3/2002=Fair"} << 0;
    QTest::newRow("cancelled")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Off\nSTATUS:CANCELLED\n")
                    + vevent("DTSTART;VALUE=DATE:20020306\nSUMMARY:On\nSTATUS:CONFIRMED\n"))
        << berlin << Entries{"6/3/2002=On"} << 1;
    QTest::newRow("folded lines")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:A summary that a program folded at seventy\n"
                          " -five octets\n\t and once more\n"))
        << berlin << Entries{"5/3/2002=A summary that a program folded at seventy-five octets and once more"}
        << 0;
    QTest::newRow("summary and description")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Dentist\nDESCRIPTION:Bring the card\\nRoom 4\n"))
        << berlin << Entries{"5/3/2002=Dentist - Bring the card"} << 0;
    QTest::newRow("description alone")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nDESCRIPTION:Only this\n")) << berlin
        << Entries{"5/3/2002=Only this"} << 0;
    QTest::newRow("escapes, line break and double quote")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Say \"hi\"\\, then\\nleave\\; ok\n")) << berlin
        << Entries{"5/3/2002=Say 'hi', then\nleave; ok"} << 0;
    QTest::newRow("holiday feed: two calendars, transparent days")
        << calendar(vevent("DTSTART;VALUE=DATE:20021225\nDTEND;VALUE=DATE:20021226\nTRANSP:TRANSPARENT\n"
                          "CLASS:PUBLIC\nSUMMARY;LANGUAGE=en:Christmas Day\n"))
               + calendar(vevent("DTSTART;VALUE=DATE:20021226\nSUMMARY:Boxing Day\nCATEGORIES:Holidays\n"))
        << berlin << Entries{"25/12/2002=Christmas Day", "26/12/2002=Boxing Day"} << 0;
    QTest::newRow("alarm and other components")
        << calendar("BEGIN:VTODO\nDTSTART:20020305\nSUMMARY:Not an event\nEND:VTODO\n"
                    + vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Event\nBEGIN:VALARM\nACTION:DISPLAY\n"
                            "TRIGGER:-PT15M\nDESCRIPTION:Reminder\nEND:VALARM\n"))
        << berlin << Entries{"5/3/2002=Event"} << 0;
}

void TestIcal::import()
{
    QFETCH(QByteArray, file);
    QFETCH(QTimeZone, zone);
    QFETCH(Entries, entries);
    QFETCH(int, skipped);
    const IcalImport read = readIcal(file, today, zone);
    QCOMPARE(entriesOf(read), entries);
    QCOMPARE(read.skipped(), skipped);
}

void TestIcal::badInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("cutShort");

    QByteArray binary(4096, '\0');
    QRandomGenerator generator(11);
    for (char &c : binary)
        c = char(generator.bounded(256));
    const QByteArray good = vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Good\n");

    QTest::newRow("empty") << QByteArray() << 0 << 0 << false;
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n  \r\n") << 0 << 0 << false;
    QTest::newRow("binary") << binary << 0 << 0 << false;
    QTest::newRow("not a calendar") << QByteArray("Subject,Start Date\r\n\"A\",\"5/3/2002\"\r\n") << 0 << 0 << false;
    QTest::newRow("truncated inside a property")
        << calendar(good).replace("END:VCALENDAR\r\n", "BEGIN:VEVENT\r\nSUMMARY:Cut\r\nDTSTART;VALUE=DA") << 1 << 1
        << false;
    QTest::newRow("a megabyte line")
        << calendar(good + vevent("DTSTART;VALUE=DATE:20020306\nX-BLOB:" + QByteArray(1 << 20, 'x') + "\nSUMMARY:Big\n"))
        << 2 << 0 << false;
    QTest::newRow("no DTSTART") << calendar(vevent("SUMMARY:Floating\n") + good) << 1 << 1 << false;
    QTest::newRow("DTSTART not a date") << calendar(vevent("DTSTART:tomorrow\nSUMMARY:Bad\n") + good) << 1 << 1
                                        << false;
    QTest::newRow("no text") << calendar(vevent("DTSTART;VALUE=DATE:20020305\n") + good) << 1 << 1 << false;
    QTest::newRow("year the calendar cannot hold")
        << calendar(vevent("DTSTART;VALUE=DATE:00500101\nSUMMARY:Old\n") + good) << 1 << 1 << false;
    QTest::newRow("FREQ=SECONDLY without end")
        << calendar(vevent("DTSTART:20020305T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:Tick\n") + good) << 2 << 0 << true;
    QTest::newRow("RRULE that is not one")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nRRULE:FREQ=SOMETIMES;COUNT=x\nSUMMARY:Odd\n")) << 1 << 0
        << false;
    QTest::newRow("UTF-16 with byte order mark")
        << QByteArray("\xFF\xFE")
               + QByteArray(reinterpret_cast<const char *>(QString::fromLatin1(calendar(good)).utf16()),
                            calendar(good).size() * 2)
        << 1 << 0 << false;
}

void TestIcal::badInput()
{
    QFETCH(QByteArray, file);
    QFETCH(int, imported);
    QFETCH(int, skipped);
    QFETCH(bool, cutShort);
    const IcalImport read = readIcal(file, today, berlin);
    QCOMPARE(read.imported, imported);
    QCOMPARE(read.skipped(), skipped);
    QCOMPARE(read.cutShort > 0, cutShort);
    QVERIFY(read.events.size() <= IcalLimits().entriesPerFile);
}

void TestIcal::tenThousandEvents()
{
    // Ten thousand events, each repeating every second without end: the
    // limits per file keep the expansion bounded, and each still gets its day.
    QByteArray body;
    for (int i = 0; i < 10000; ++i)
        body += vevent("DTSTART:20020305T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:E" + QByteArray::number(i) + "\n");
    const IcalImport read = readIcal(calendar(body), today, berlin);
    QCOMPARE(read.imported, 10000);
    QCOMPARE(read.cutShort, 10000);
    QCOMPARE(read.events.size(), 10000);

    // Beyond the entries one file may bring, events are skipped and counted.
    QByteArray plain;
    for (int i = 0; i < 30; ++i)
        plain += vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:P" + QByteArray::number(i) + "\n");
    IcalLimits limits;
    limits.entriesPerFile = 25;
    const IcalImport capped = readIcal(calendar(plain), today, berlin, limits);
    QCOMPARE(capped.events.size(), 25);
    QCOMPARE(capped.overLimit, 5);
}

void TestIcal::message()
{
    IcalImport import;
    import.imported = 3;
    import.cancelled = 1;
    import.withoutStart = 2;
    import.leapDayYearly = true;
    QCOMPARE(icalImportMessage(import, "/tmp/a.ics"),
             "Successfully imported 3 events from the iCalendar file...\n\nSkipped 3 events: 1 cancelled, 2 "
             "without a start date.\n\nAn event every year on 29 February shows only in leap years.\n\n/tmp/a.ics");
    QCOMPARE(icalImportMessage(IcalImport{}, "x.ics"),
             "Successfully imported 0 events from the iCalendar file...\n\nx.ics");
}

void TestIcal::fileImport_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("status");

    const QByteArray dentist = vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Dentist\n");
    const QByteArray birthday = vevent("DTSTART;VALUE=DATE:19750314\nRRULE:FREQ=YEARLY\nSUMMARY:Anna\n");
    QTest::newRow("into a missing file") << QByteArray() << dentist << QByteArray("\"5/3/2002=Dentist\"\r\n")
                                         << int(IcalFileResult::Done);
    QTest::newRow("onto the day's entry with ' + '")
        << QByteArray("\"5/3/2002=Gym\"\r\n") << dentist << QByteArray("\"5/3/2002=Gym + Dentist\"\r\n")
        << int(IcalFileResult::Done);
    QTest::newRow("text already there is not doubled")
        << QByteArray("\"5/3/2002=Gym + Dentist\"\r\n") << dentist
        << QByteArray("\"5/3/2002=Gym + Dentist\"\r\n") << int(IcalFileResult::Unchanged);
    QTest::newRow("yearly beside a one-off on that day")
        << QByteArray("\"14/3/2002=Exam\"\r\n") << birthday
        << QByteArray("\"14/3/2002=Exam\"\r\n\"14/3/9999=Anna\"\r\n") << int(IcalFileResult::Done);
    QTest::newRow("yearly onto the yearly entry")
        << QByteArray("\"14/3/2002=Exam\"\r\n\"14/3/9999=Bob\"\r\n") << birthday
        << QByteArray("\"14/3/2002=Exam\"\r\n\"14/3/9999=Bob + Anna\"\r\n") << int(IcalFileResult::Done);
    QTest::newRow("a data file that cannot be read is left alone")
        << QByteArray("\"5/3/2002=Gym\"\r\n\"no key\"\r\n") << dentist
        << QByteArray("\"5/3/2002=Gym\"\r\n\"no key\"\r\n") << int(IcalFileResult::Unreadable);
}

void TestIcal::fileImport()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, after);
    QFETCH(int, status);
    QTemporaryDir home;
    const QString data = home.filePath("calendar.dat");
    if (!before.isEmpty())
        QVERIFY(Tavrin::Core::writeFileAtomically(data, before));
    const QString ics = home.filePath("in.ics");
    QVERIFY(Tavrin::Core::writeFileAtomically(ics, calendar(body)));

    const IcalFileResult result = importIcalFile(home.path(), ics, today, berlin);
    QCOMPARE(int(result.status), status);
    QCOMPARE(Tavrin::Exchange::readFileBytes(data).value_or(QByteArray()), after);
    // data.bak holds the file before a merge that wrote it.
    if (!before.isEmpty() && status == int(IcalFileResult::Done))
        QCOMPARE(Tavrin::Exchange::readFileBytes(home.filePath("data.bak")).value_or(QByteArray()), before);
    QVERIFY(!QFile::exists(Tavrin::Core::dataFileLockPath(data)));
}

void TestIcal::fileExportAndBack()
{
    QTemporaryDir home;
    const QString data = home.filePath("calendar.dat");
    const QByteArray entries = "\"5/3/2002=Dentist\"\r\n\"25/12/9999=Christmas\"\r\n\"1/1/2003=a\nb\"\r\n";
    QVERIFY(Tavrin::Core::writeFileAtomically(data, entries));
    const QString ics = home.filePath("out.ics");
    const IcalFileResult exported = exportIcalFile(home.path(), ics, today);
    QCOMPARE(int(exported.status), int(IcalFileResult::Done));
    QCOMPARE(exported.exported, 3);
    QCOMPARE(exported.message, "Successfully exported 3 events to the iCalendar file...\n\n" + ics);

    // Read back into the same calendar: every text is already on its day.
    const IcalFileResult imported = importIcalFile(home.path(), ics, today, berlin);
    QCOMPARE(int(imported.status), int(IcalFileResult::Unchanged));
    QCOMPARE(imported.import.imported, 3);
    QCOMPARE(Tavrin::Exchange::readFileBytes(data).value(), entries);

    QCOMPARE(int(importIcalFile(home.path(), home.filePath("missing.ics"), today).status),
             int(IcalFileResult::Unreadable));
    QCOMPARE(int(exportIcalFile(home.path(), home.filePath("no/such/folder/x.ics"), today).status),
             int(IcalFileResult::Failed));
}

void TestIcal::secondReader()
{
    // Another iCalendar reader sees what we meant to write.
    const char *script = R"(
import json, sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
out = [{'start': str(e.decoded('dtstart')), 'end': str(e.decoded('dtend')), 'summary': str(e['summary']),
        'rrule': e['rrule'].to_ical().decode() if 'rrule' in e else '', 'uid': str(e['uid'])}
       for e in cal.walk('VEVENT')]
print(json.dumps({'prodid': str(cal['prodid']), 'version': str(cal['version']), 'events': out}))
)";
    // Debian's package goes with Debian's interpreter, whatever else is on
    // the path.
    QString python;
    for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(candidate, {"-c", "import icalendar"});
        if (probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) {
            python = candidate;
            break;
        }
    }
    if (python.isEmpty())
        QSKIP("python3-icalendar is not installed");

    QTemporaryDir dir;
    const QString path = dir.filePath("out.ics");
    const QString multiLine = QString::fromUtf8("Zeile eins\nZweite Zeile, mit Komma; и кириллица");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(icalBytes({"5/3/2002=" + multiLine, "29/2/9999=Leap", "31/12/2002=" + QString(100, u'ü')}, today)
                   .bytes);
    file.close();

    QProcess reader;
    reader.start(python, {"-c", script, path});
    QVERIFY(reader.waitForFinished());
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QJsonObject doc = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    QCOMPARE(doc["version"].toString(), "2.0");
    QVERIFY(doc["prodid"].toString().contains("Tavrin"));
    const QJsonArray events = doc["events"].toArray();
    QCOMPARE(events.size(), 3);
    QCOMPARE(events[0]["start"].toString(), "2002-03-05");
    QCOMPARE(events[0]["end"].toString(), "2002-03-06");
    QCOMPARE(events[0]["summary"].toString(), multiLine);
    QCOMPARE(events[0]["rrule"].toString(), "");
    QCOMPARE(events[1]["start"].toString(), "2004-02-29");
    QCOMPARE(events[1]["rrule"].toString(), "FREQ=YEARLY");
    QCOMPARE(events[2]["summary"].toString(), QString(100, u'ü'));
    QCOMPARE(events[2]["end"].toString(), "2003-01-01");
}

QTEST_GUILESS_MAIN(TestIcal)
#include "tst_ical.moc"
