// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ical_io.h"

#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/text_files.h"
#include "exchange/file_copy.h"
#include "exchange/import_limits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

using namespace Tavrin::Exchange;

namespace {

// Checks iCalendar export and import: writing entries as events, reading a file into dated events,
// and the file functions that merge those into calendar.dat. Most tests build a calendar as bytes,
// pass it to readIcal() and compare the events as "key=text" entries, together with the counters
// for what was skipped or cut. This fixed day and explicit time zones are passed in, so the
// results do not depend on the clock or the machine's zone. Around it lies the window for
// repeating events, from 5 March 2001 to 5 March 2007. The last test hands an export to an
// independent reader.
const QDate today(2002, 3, 5);
// One zone east and one west of Greenwich, so that a time near midnight UTC falls on the next day
// in one and on the day before in the other.
const QTimeZone berlin("Europe/Berlin");
const QTimeZone newYork("America/New_York");

// A calendar around the given lines, ended by CR LF as RFC 5545 asks.
QByteArray calendar(const QByteArray &body, const QByteArray &lineEnd = "\r\n")
{
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Example Corp//Calendar 1.0//EN\n" + body
        + "END:VCALENDAR\n";
    // The body must be written with bare LF. A CR LF already in it would come out with two CRs.
    text.replace("\n", lineEnd);
    return text;
}

// The UID is a hash of the lines, so events with different lines count as different events. Rows
// about overrides need two components with one UID and therefore write theirs out by hand.
QByteArray vevent(const QByteArray &lines)
{
    return "BEGIN:VEVENT\nUID:" + QByteArray::number(qHash(lines)) + "@example.com\nDTSTAMP:20020101T000000Z\n" + lines
        + "END:VEVENT\n";
}

// The entries the events are filed as, key "=" text.
using Entries = QStringList;

// Turns events into the entries they would be filed under. A yearly birthday of 14 March 1975 has
// the key 14/3/1975 and becomes 14/3/9999. The order of the events is kept, so comparisons with
// the result check it too.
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
    void skipReasons_data();
    void skipReasons();
    void notACalendar_data();
    void notACalendar();
    void longTexts_data();
    void longTexts();
    void tooLargeFile();
    void exportWithoutThreads();
    void parserWarnings();
    void message();
    void fileImport_data();
    void fileImport();
    void fileExportAndBack();
    void secondReader();
};

// Texts that the format has to escape, fold or encode, and that must come back unchanged.
void TestIcal::roundTrip_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::newRow("one-off") << "5/3/2002=Dentist 9:30"
                             << "5/3/2002";
    QTest::newRow("yearly") << "25/12/9999=Christmas"
                            << "25/12/9999";
    QTest::newRow("yearly leap day") << "29/2/9999=Birthday"
                                     << "29/2/9999";
    QTest::newRow("line breaks") << "1/1/2003=First line\nSecond line\n\nFourth"
                                 << "1/1/2003";
    // The emoji lies outside the basic plane, so it takes two units in a QString and four bytes in
    // UTF-8.
    QTest::newRow("non-Latin") << QString::fromUtf8("7/1/2003=Рождество · 聖誕節 · عيد 🎄") << "7/1/2003";
    QTest::newRow("31 December") << "31/12/2002=New Year's Eve"
                                 << "31/12/2002";
    QTest::newRow("separators") << "2/2/2002=a, b; c \\ d = e: f"
                                << "2/2/2002";
    QTest::newRow("spaces at either end") << "4/2/2002=  Gym at 8 "
                                          << "4/2/2002";
    QTest::newRow("spaces at either end of lines") << "5/2/2002= First \n second "
                                                   << "5/2/2002";
    // 300 letters of two bytes each make a line far beyond the 75 octets at which iCalendar lines
    // are folded, so folding and joining again must not damage a letter.
    QTest::newRow("long text") << "3/3/2003=" + QString(300, u'é') << "3/3/2003";
}

void TestIcal::roundTrip()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    const IcalExport written = icalBytes({entry}, today);
    QCOMPARE(written.exported, 1);
    const IcalImport read = readIcal(written.bytes, today, berlin);
    // The expected entry is the key and everything from the first "=" on, so a "=" within the text
    // does no harm.
    QCOMPARE(entriesOf(read), Entries{key + entry.mid(entry.indexOf(u'='))});
    QCOMPARE(read.skipped(), 0);
    // The flag must be set for a yearly 29 February and for no other row, since it leads to a note
    // in the import message.
    QCOMPARE(read.leapDayYearly, key == "29/2/9999");
}

void TestIcal::exportShape()
{
    // Two equal entries, a yearly one, a date that does not exist and a line without a key: three
    // events are written and two entries skipped. Equal entries are not merged into one.
    const QStringList entries{"5/3/2002=A", "5/3/2002=A", "25/12/9999=B", "31/4/2002=no such day", "garbage"};
    const QDateTime now(QDate(2002, 3, 5), QTime(9, 41), Qt::UTC);
    const IcalExport first = icalBytes(entries, today, now);
    QCOMPARE(first.exported, 3);
    QCOMPARE(first.skipped, 2);
    const QString text = QString::fromUtf8(first.bytes);
    // DTEND is the first day after the event, so a single day ends on the next date.
    QVERIFY(text.contains("DTSTART;VALUE=DATE:20020305\r\nDTEND;VALUE=DATE:20020306\r\n"));
    // A yearly entry has no year of its own; with today in March 2002 its first event falls on 25
    // December 2002.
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
    // A later day and time change the DTSTAMP but must not change the UIDs, or another program
    // would take a second import for new events.
    QCOMPARE(uids(icalBytes(entries, today.addDays(40), now.addDays(40)).bytes), before);
    // The set drops duplicates, so three left of three means that even the two equal entries have
    // UIDs of their own.
    QCOMPARE(QSet<QString>(before.begin(), before.end()).size(), 3);

    // The UID goes with the date key, the kind and the copy: an edited text
    // keeps it, another day or the yearly entry of that day has its own.
    const QStringList edited{"5/3/2002=A, edited", "5/3/2002=Another", "25/12/9999=B + C"};
    QCOMPARE(uids(icalBytes(edited, today, now).bytes), before);
    // Each entry differs from the first list in its key: another day, the yearly entry of 5 March,
    // and the one-off of 25 December.
    const QStringList others = uids(icalBytes({"6/3/2002=A", "5/3/9999=A", "25/12/2002=B"}, today, now).bytes);
    for (const QString &uid : others)
        QVERIFY(!before.contains(uid));

    // A text of several lines: its first line is the summary, the whole
    // text the description.
    const QString lines = QString::fromUtf8(icalBytes({"5/3/2002=First\nSecond"}, today, now).bytes);
    QVERIFY(lines.contains("SUMMARY:First\r\nDESCRIPTION:First\\nSecond\r\n"));
    // Texts of one line are written as the summary alone.
    QVERIFY(!QString::fromUtf8(first.bytes).contains("DESCRIPTION"));
}

void TestIcal::exportWithoutThreads()
{
    // A child whose threads would need more stack than the address space
    // holds cannot start one: the export writes every slice itself and
    // still gives every entry.
    QStringList entries;
    // Runs through the days 1 to 28, so every date exists and each key comes up many times with
    // different texts.
    for (int i = 0; i < 20000; ++i)
        entries.append(QStringLiteral("%1/3/2002=Event %2").arg(i % 28 + 1).arg(i));
    QTemporaryDir dir;
    const QString out = dir.filePath("out.ics");
    const QDateTime now(today, QTime(9, 0), Qt::UTC);
    // The default stack size holds for a whole process. Changing it in a child keeps it away from
    // the other tests.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        // 2 to the power of 47 bytes, 128 TiB, more than an ordinary 64-bit process can map for
        // one stack.
        pthread_attr_setstacksize(&attributes, size_t(1) << 47);
        // A GNU extension. It applies to threads created without attributes of their own, which is
        // how std::thread starts them here.
        pthread_setattr_default_np(&attributes);
        try {
            // Makes sure that threads really fail to start, as otherwise the test would pass
            // without testing anything. A thread that did start must be joined before its object
            // goes, or the program would be terminated.
            std::thread probe([] {});
            probe.join();
            // _exit() ends the child without exit handlers or flushing of stdio, which would
            // otherwise run a second time for state copied from the parent.
            _exit(3); // threads still start: nothing to test
        } catch (const std::system_error &) {
        }
        const IcalExport written = icalBytes(entries, today, now);
        QFile file(out);
        // The child reports through its exit code alone, as the test's log belongs to the parent:
        // 0 when all bytes were taken, 1 otherwise.
        _exit(file.open(QIODevice::WriteOnly) && file.write(written.bytes) == written.bytes.size() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // False if a signal ended the child; the exit status may only be read when this holds.
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3)
        QSKIP("threads start whatever stack they ask for");
    QCOMPARE(WEXITSTATUS(status), 0);
    // The parent exports the same entries with its normal thread settings. Both results must agree
    // byte for byte, so the order of events may not depend on how the work was divided.
    const IcalExport expected = icalBytes(entries, today, now);
    QCOMPARE(expected.exported, 20000);
    QCOMPARE(Tavrin::Core::readFileBytes(out).value_or(QByteArray()), expected.bytes);
}

// Each row has a file, the zone of the user, the entries expected in order, and the number of
// events skipped. Times are converted to the user's zone before the day is taken; dates without a
// time are not.
void TestIcal::import_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("skipped");

    // The usual rules of New York: standard time from the first Sunday in November, summer time
    // from the second Sunday in March. On 5 March the offset is therefore -0500.
    const QByteArray vtimezone = "BEGIN:VTIMEZONE\nTZID:America/New_York\nBEGIN:STANDARD\nDTSTART:19701101T020000\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\nTZOFFSETFROM:-0400\nTZOFFSETTO:-0500\n"
                                 "TZNAME:EST\nEND:STANDARD\nBEGIN:DAYLIGHT\nDTSTART:19700308T020000\n"
                                 "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\nTZOFFSETFROM:-0500\nTZOFFSETTO:-0400\n"
                                 "TZNAME:EDT\nEND:DAYLIGHT\nEND:VTIMEZONE\n";

    QTest::newRow("all-day, CRLF") << calendar(
        vevent("DTSTART;VALUE=DATE:20020305\nDTEND;VALUE=DATE:20020306\nSUMMARY:Dentist\n"))
                                   << berlin << Entries{"5/3/2002=Dentist"} << 0;
    QTest::newRow("all-day, LF") << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Dentist\n"), "\n") << berlin
                                 << Entries{"5/3/2002=Dentist"} << 0;
    // 23:30 at -0500 is 04:30 UTC and 05:30 in Berlin on the 6th. Seen from New York the shift
    // ends after midnight, yet it is filed only on the day it starts.
    const QByteArray nightShift = vevent("DTSTART;TZID=America/New_York:20020305T233000\n"
                                         "DTEND;TZID=America/New_York:20020306T003000\nSUMMARY:Night shift\n");
    QTest::newRow("TZID with VTIMEZONE, late evening, in that zone")
        << calendar(vtimezone + nightShift) << newYork << Entries{"5/3/2002=Night shift"} << 0;
    QTest::newRow("TZID with VTIMEZONE, late evening, east of it: the next day")
        << calendar(vtimezone + nightShift) << berlin << Entries{"6/3/2002=Night shift"} << 0;
    // Same zone name, but with offsets of +0900 and +1000: 23:30 is now 14:30 UTC, still the 5th
    // in Berlin. The system's own New York rules would give the 6th.
    QTest::newRow("TZID with VTIMEZONE of its own rules, not the system's")
        << calendar(QByteArray(vtimezone).replace("-0500", "+0900").replace("-0400", "+1000") + nightShift) << berlin
        << Entries{"5/3/2002=Night shift"} << 0;
    // 23:30 in Los Angeles is 07:30 UTC and 08:30 in Berlin, on the next day.
    QTest::newRow("TZID without VTIMEZONE, a system zone: converted")
        << calendar(vevent("DTSTART;TZID=America/Los_Angeles:20020305T233000\nSUMMARY:Invitation\n")) << berlin
        << Entries{"6/3/2002=Invitation"} << 0;
    QTest::newRow("TZID a Windows zone name, as Outlook writes it")
        << calendar(vevent("DTSTART;TZID=Pacific Standard Time:20020305T233000\nSUMMARY:Invitation\n")) << berlin
        << Entries{"6/3/2002=Invitation"} << 0;
    // 15:30 in Los Angeles is 23:30 UTC: 00:30 on 31 March in Berlin, and from the next instance
    // on 01:30, as summer time began there on that day. One offset for the whole series would not
    // be right.
    QTest::newRow("TZID, daily: each instance converted, across the change to summer time")
        << calendar(vevent("DTSTART;TZID=America/Los_Angeles:20020330T153000\nRRULE:FREQ=DAILY;COUNT=3\n"
                           "SUMMARY:Stand-up\n"))
        << berlin << Entries{"31/3/2002=Stand-up", "1/4/2002=Stand-up", "2/4/2002=Stand-up"} << 0;
    // Kiritimati is 14 hours ahead of UTC, so a date wrongly taken as midnight in some other zone
    // would be likely to move.
    QTest::newRow("all-day date stays as written whatever the zone")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Holiday\n")) << QTimeZone("Pacific/Kiritimati")
        << Entries{"5/3/2002=Holiday"} << 0;
    QTest::newRow("TZID not defined: the date as written")
        << calendar(vevent("DTSTART;TZID=Mars/Olympus_Mons:20020305T090000\nSUMMARY:Rover\n")) << berlin
        << Entries{"5/3/2002=Rover"} << 0;
    QTest::newRow("floating time") << calendar(vevent("DTSTART:20020305T235959\nSUMMARY:Late\n")) << berlin
                                   << Entries{"5/3/2002=Late"} << 0;
    // 23:30 UTC is 00:30 in Berlin on the 6th.
    QTest::newRow("UTC near midnight, east of Greenwich")
        << calendar(vevent("DTSTART:20020305T233000Z\nSUMMARY:Call\n")) << berlin << Entries{"6/3/2002=Call"} << 0;
    // 00:30 UTC on the 6th is 19:30 in New York on the 5th.
    QTest::newRow("UTC near midnight, west of Greenwich")
        << calendar(vevent("DTSTART:20020306T003000Z\nSUMMARY:Call\n")) << newYork << Entries{"5/3/2002=Call"} << 0;
    // A rule that comes back on the same date without end fits a yearly entry, so it becomes one
    // entry without its first year instead of one for each year.
    QTest::newRow("yearly birthday") << calendar(
        vevent("DTSTART;VALUE=DATE:19750314\nRRULE:FREQ=YEARLY\nSUMMARY:Anna's birthday\n"))
                                     << berlin << Entries{"14/3/9999=Anna's birthday"} << 0;
    // BYMONTH and BYMONTHDAY only repeat the start date, so this is the same rule as a plain
    // FREQ=YEARLY.
    QTest::newRow("yearly with its own month and day")
        << calendar(vevent("DTSTART;VALUE=DATE:19750314\nRRULE:FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=14\nSUMMARY:B\n"))
        << berlin << Entries{"14/3/9999=B"} << 0;
    // A yearly entry would go on after the third fair, so a rule with a count has to be written
    // out as single dates.
    QTest::newRow("yearly with a count is expanded")
        << calendar(vevent("DTSTART;VALUE=DATE:20010601\nRRULE:FREQ=YEARLY;COUNT=3\nSUMMARY:Fair\n")) << berlin
        << Entries{"1/6/2001=Fair", "1/6/2002=Fair", "1/6/2003=Fair"} << 0;
    // The last Monday in May has a different date each year. The window runs to 5 March 2007, so
    // May 2006 is the last one in it.
    QTest::newRow("yearly on another day is expanded in the window")
        << calendar(vevent("DTSTART;VALUE=DATE:20000101\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO\nSUMMARY:M\n"))
        << berlin << Entries{"28/5/2001=M", "27/5/2002=M", "26/5/2003=M", "31/5/2004=M", "30/5/2005=M", "29/5/2006=M"}
        << 0;
    // The count gives 4, 11, 18 and 25 March; EXDATE takes out the 11th and no further week is
    // added in its place.
    QTest::newRow("weekly with EXDATE") << calendar(
        vevent("DTSTART;TZID=Europe/Berlin:20020304T180000\nRRULE:FREQ=WEEKLY;COUNT=4\n"
               "EXDATE;TZID=Europe/Berlin:20020311T180000\nSUMMARY:Choir\n"))
                                        << berlin << Entries{"4/3/2002=Choir", "18/3/2002=Choir", "25/3/2002=Choir"}
                                        << 0;
    // Every 52 weeks from 5 January 1990 leads to 22 December 2000, which is before the window,
    // and then to 21 December 2001. The next one would be after UNTIL.
    QTest::newRow("weekly without end, from a start long ago, one year back at most")
        << calendar(vevent("DTSTART;VALUE=DATE:19900105\nRRULE:FREQ=WEEKLY;INTERVAL=52;UNTIL=20020101\nSUMMARY:W\n"))
        << berlin << Entries{"21/12/2001=W"} << 0;
    // An override belongs to its event through the same UID, so both components are built from
    // these lines.
    const QByteArray choir = "UID:choir@example.com\nDTSTAMP:20020101T000000Z\n";
    const QByteArray weekly = "BEGIN:VEVENT\n" + choir
        + "DTSTART;TZID=Europe/Berlin:20020304T180000\nRRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Choir\nEND:VEVENT\n";
    // The instance of the 11th goes, and the 13th is listed last because events come out in the
    // order of their components in the file.
    QTest::newRow("override moves an instance")
        << calendar(weekly + "BEGIN:VEVENT\n" + choir
                    + "RECURRENCE-ID;TZID=Europe/Berlin:20020311T180000\n"
                      "DTSTART;TZID=Europe/Berlin:20020313T180000\nSUMMARY:Choir moved\nEND:VEVENT\n")
        << berlin << Entries{"4/3/2002=Choir", "18/3/2002=Choir", "13/3/2002=Choir moved"} << 0;
    // 17:00 UTC is 18:00 in Berlin, so the instance has to be matched by its moment and not by its
    // spelling. The override comes first in the file, so it must be known before the series is
    // written out.
    QTest::newRow("override before its event, its RECURRENCE-ID in UTC")
        << calendar("BEGIN:VEVENT\n" + choir
                    + "RECURRENCE-ID:20020311T170000Z\nDTSTART;TZID=Europe/Berlin:20020312T180000\n"
                      "SUMMARY:Choir\nEND:VEVENT\n"
                    + weekly)
        << berlin << Entries{"12/3/2002=Choir", "4/3/2002=Choir", "18/3/2002=Choir"} << 0;
    // The instance is removed and nothing takes its place; the cancelled component counts as one
    // skipped.
    QTest::newRow("override cancels an instance")
        << calendar(weekly + "BEGIN:VEVENT\n" + choir
                    + "RECURRENCE-ID;TZID=Europe/Berlin:20020311T180000\n"
                      "DTSTART;TZID=Europe/Berlin:20020311T180000\nSUMMARY:Choir\nSTATUS:CANCELLED\nEND:VEVENT\n")
        << berlin << Entries{"4/3/2002=Choir", "18/3/2002=Choir"} << 1;
    // The time matches but the UID does not, so all three instances stay. The foreign component is
    // still counted as cancelled.
    QTest::newRow("override of another UID leaves the instance")
        << calendar(weekly + "BEGIN:VEVENT\nUID:other@example.com\n"
                    + "RECURRENCE-ID;TZID=Europe/Berlin:20020311T180000\n"
                      "DTSTART;TZID=Europe/Berlin:20020311T180000\nSUMMARY:Other\nSTATUS:CANCELLED\nEND:VEVENT\n")
        << berlin << Entries{"4/3/2002=Choir", "11/3/2002=Choir", "18/3/2002=Choir"} << 1;
    QTest::newRow("override of a single event")
        << calendar("BEGIN:VEVENT\nUID:s@example.com\nDTSTART;VALUE=DATE:20020305\nSUMMARY:Meeting\nEND:VEVENT\n"
                    "BEGIN:VEVENT\nUID:s@example.com\nRECURRENCE-ID;VALUE=DATE:20020305\n"
                    "DTSTART;VALUE=DATE:20020307\nSUMMARY:Meeting\nEND:VEVENT\n")
        << berlin << Entries{"7/3/2002=Meeting"} << 0;
    // One changed year means that a yearly entry no longer fits: it would show the birthday on 14
    // March 2003 as well. The event is written out for 2001 to 2006 instead, without that year.
    QTest::newRow("override of an all-day yearly event")
        << calendar("BEGIN:VEVENT\nUID:b@example.com\nDTSTART;VALUE=DATE:19750314\nRRULE:FREQ=YEARLY\nSUMMARY:B\n"
                    "END:VEVENT\nBEGIN:VEVENT\nUID:b@example.com\nRECURRENCE-ID;VALUE=DATE:20030314\n"
                    "DTSTART;VALUE=DATE:20030315\nSUMMARY:B party\nEND:VEVENT\n")
        << berlin
        << Entries{"14/3/2001=B", "14/3/2002=B", "14/3/2004=B", "14/3/2005=B", "14/3/2006=B", "15/3/2003=B party"} << 0;
    // The two extra dates are given in reverse order and come out sorted.
    QTest::newRow("RDATE dates beside the start")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nRDATE;VALUE=DATE:20020312,20020310\nSUMMARY:Course\n"))
        << berlin << Entries{"5/3/2002=Course", "10/3/2002=Course", "12/3/2002=Course"} << 0;
    // The rule gives the 4th and 11th, the extra dates the 6th and 20th. EXDATE applies to both
    // kinds, so the 20th goes again.
    QTest::newRow("RDATE beside a rule with a count, EXDATE on one of them")
        << calendar(vevent("DTSTART;VALUE=DATE:20020304\nRRULE:FREQ=WEEKLY;COUNT=2\nRDATE;VALUE=DATE:20020306\n"
                           "RDATE;VALUE=DATE:20020320\nEXDATE;VALUE=DATE:20020320\nSUMMARY:Course\n"))
        << berlin << Entries{"4/3/2002=Course", "6/3/2002=Course", "11/3/2002=Course"} << 0;
    // 23:00 in Los Angeles on the 10th is 07:00 UTC on the 11th. The period starts at 23:30 UTC on
    // 1 April, which is 01:30 on the 2nd in Berlin's summer time; its length plays no part.
    QTest::newRow("RDATE as a time in its zone and as a period's start")
        << calendar(vevent("DTSTART:20020305T100000Z\nRDATE;TZID=America/Los_Angeles:20020310T230000\n"
                           "RDATE;VALUE=PERIOD:20020401T233000Z/PT1H\nSUMMARY:Talk\n"))
        << berlin << Entries{"5/3/2002=Talk", "11/3/2002=Talk", "2/4/2002=Talk"} << 0;
    // Naming the Gregorian calendar changes nothing, so this ends up as a yearly entry like a rule
    // without RSCALE.
    QTest::newRow("RSCALE=GREGORIAN yearly on 29 February: every year")
        << calendar(vevent("DTSTART;VALUE=DATE:20000229\nRRULE:RSCALE=GREGORIAN;FREQ=YEARLY\nSUMMARY:Leap\n")) << berlin
        << Entries{"29/2/9999=Leap"} << 0;
    // The date moves between 29 February and 1 March, so it cannot be a yearly entry. 1 March 2001
    // is just before the window and 1 March 2007 just inside it.
    QTest::newRow("RSCALE=GREGORIAN;SKIP=FORWARD: 1 March in other years")
        << calendar(vevent("DTSTART;VALUE=DATE:20000229\nRRULE:RSCALE=GREGORIAN;FREQ=YEARLY;SKIP=FORWARD\n"
                           "SUMMARY:Leap\n"))
        << berlin << Entries{"1/3/2002=Leap", "1/3/2003=Leap", "29/2/2004=Leap",
                             "1/3/2005=Leap", "1/3/2006=Leap", "1/3/2007=Leap"}
        << 0;
    // The 8th is the end date and no longer part of the trip, so there is one entry for each of
    // three days.
    QTest::newRow("multi-day all-day") << calendar(
        vevent("DTSTART;VALUE=DATE:20020305\nDTEND;VALUE=DATE:20020308\nSUMMARY:Trip\n"))
                                       << berlin << Entries{"5/3/2002=Trip", "6/3/2002=Trip", "7/3/2002=Trip"} << 0;
    QTest::newRow("multi-day by duration")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nDURATION:P2D\nSUMMARY:Fair\n")) << berlin
        << Entries{"5/3/2002=Fair", "6/3/2002=Fair"} << 0;
    // The cancelled event is skipped and counted; STATUS:CONFIRMED has no effect.
    QTest::newRow("cancelled") << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Off\nSTATUS:CANCELLED\n")
                                           + vevent("DTSTART;VALUE=DATE:20020306\nSUMMARY:On\nSTATUS:CONFIRMED\n"))
                               << berlin << Entries{"6/3/2002=On"} << 1;
    // Unfolding takes away the line break and exactly one space or tab. "seventy" and "-five" join
    // without a gap, while the space after the tab stays as part of the text.
    QTest::newRow("folded lines")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:A summary that a program folded at seventy\n"
                           " -five octets\n\t and once more\n"))
        << berlin << Entries{"5/3/2002=A summary that a program folded at seventy-five octets and once more"} << 0;
    QTest::newRow("summary and description")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Dentist\nDESCRIPTION:Bring the card\\nRoom 4\n"))
        << berlin << Entries{"5/3/2002=Dentist - Bring the card\nRoom 4"} << 0;
    // The parts are put together as summary, location in parentheses, then " - " and the
    // description. The escaped comma of the location comes out as a plain one.
    QTest::newRow("location in parentheses")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Dentist\nLOCATION:Main St. 4\\, Room 2\n"
                           "DESCRIPTION:Bring the card\n"))
        << berlin << Entries{"5/3/2002=Dentist (Main St. 4, Room 2) - Bring the card"} << 0;
    QTest::newRow("location alone") << calendar(vevent("DTSTART;VALUE=DATE:20020305\nLOCATION:Gym\n")) << berlin
                                    << Entries{"5/3/2002=(Gym)"} << 0;
    // Each value keeps its outer spaces. The colon inside the quoted parameter does not start the
    // value, and of the two spaces on the folded line only one belongs to the fold.
    QTest::newRow("spaces at either end as written")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY: Gym  \nLOCATION;LANGUAGE=en:  Hall\n"
                           "DESCRIPTION;X-NOTE=\"a:b\": Bring\n  the card \n"))
        << berlin << Entries{"5/3/2002= Gym   (  Hall) -  Bring the card "} << 0;
    QTest::newRow("inner spaces as written")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Gym  at  8\nDESCRIPTION:two  spaces\\n  indented\n"))
        << berlin << Entries{"5/3/2002=Gym  at  8 - two  spaces\n  indented"} << 0;
    // A description that begins with the summary replaces it. This is how an exported text of
    // several lines gets its original form back, since its first line is written as the summary
    // too.
    QTest::newRow("description that goes on from the summary")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Trip\nDESCRIPTION:Trip\\nTrain at 8\n")) << berlin
        << Entries{"5/3/2002=Trip\nTrain at 8"} << 0;
    QTest::newRow("description that repeats the summary")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Trip\nDESCRIPTION:Trip\n")) << berlin
        << Entries{"5/3/2002=Trip"} << 0;
    QTest::newRow("description alone") << calendar(vevent("DTSTART;VALUE=DATE:20020305\nDESCRIPTION:Only this\n"))
                                       << berlin << Entries{"5/3/2002=Only this"} << 0;
    // The quotes become apostrophes because a double quote ends a record in the data file.
    QTest::newRow("escapes, line break and double quote")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Say \"hi\"\\, then\\nleave\\; ok\n")) << berlin
        << Entries{"5/3/2002=Say 'hi', then\nleave; ok"} << 0;
    // One file may hold several calendars one after another, and events of both are taken.
    QTest::newRow("holiday feed: two calendars, transparent days")
        << calendar(vevent("DTSTART;VALUE=DATE:20021225\nDTEND;VALUE=DATE:20021226\nTRANSP:TRANSPARENT\n"
                           "CLASS:PUBLIC\nSUMMARY;LANGUAGE=en:Christmas Day\n"))
            + calendar(vevent("DTSTART;VALUE=DATE:20021226\nSUMMARY:Boxing Day\nCATEGORIES:Holidays\n"))
        << berlin << Entries{"25/12/2002=Christmas Day", "26/12/2002=Boxing Day"} << 0;
    // The to-do is left out without counting as a skipped event, and the alarm's description must
    // not be taken for that of the event around it.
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

// Damaged, foreign or extreme input. Most rows put a good event beside the bad one, so that they
// also show that one bad event does not cost the others.
void TestIcal::badInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("cutShort");

    QByteArray binary(4096, '\0');
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(11);
    for (char &c : binary)
        c = char(generator.bounded(256));
    const QByteArray good = vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Good\n");

    QTest::newRow("empty") << QByteArray() << 0 << 0 << false;
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n  \r\n") << 0 << 0 << false;
    QTest::newRow("binary") << binary << 0 << 0 << false;
    QTest::newRow("not a calendar") << QByteArray("Subject,Start Date\r\n\"A\",\"5/3/2002\"\r\n") << 0 << 0 << false;
    // The last event has neither a whole DTSTART nor an END. It counts as skipped, and the
    // complete event before it is still imported.
    QTest::newRow("truncated inside a property")
        << calendar(good).replace("END:VCALENDAR\r\n", "BEGIN:VEVENT\r\nSUMMARY:Cut\r\nDTSTART;VALUE=DA") << 1 << 1
        << false;
    // The long line is in a property that the import has no use for; the event that carries it is
    // imported all the same.
    QTest::newRow("a megabyte line") << calendar(
        good + vevent("DTSTART;VALUE=DATE:20020306\nX-BLOB:" + QByteArray(1 << 20, 'x') + "\nSUMMARY:Big\n"))
                                     << 2 << 0 << false;
    QTest::newRow("no DTSTART") << calendar(vevent("SUMMARY:Floating\n") + good) << 1 << 1 << false;
    QTest::newRow("DTSTART not a date") << calendar(vevent("DTSTART:tomorrow\nSUMMARY:Bad\n") + good) << 1 << 1
                                        << false;
    QTest::newRow("no text") << calendar(vevent("DTSTART;VALUE=DATE:20020305\n") + good) << 1 << 1 << false;
    QTest::newRow("year the calendar cannot hold")
        << calendar(vevent("DTSTART;VALUE=DATE:00500101\nSUMMARY:Old\n") + good) << 1 << 1 << false;
    QTest::newRow("FREQ=SECONDLY without end")
        << calendar(vevent("DTSTART:20020305T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:Tick\n") + good) << 1 << 1 << false;
    QTest::newRow("FREQ=MINUTELY without end")
        << calendar(vevent("DTSTART:20020305T000000Z\nRRULE:FREQ=MINUTELY;INTERVAL=5\nSUMMARY:Tick\n") + good) << 1 << 1
        << false;
    // Rules no day fits, which libical searches second by second: each one
    // took from seconds to hours.
    for (const char *rule :
         {"SECONDLY;BYMONTH=2;BYMONTHDAY=30", "SECONDLY;UNTIL=20300101T000000Z;BYMONTH=2;BYMONTHDAY=30",
          "MINUTELY;COUNT=5;BYMONTH=2;BYMONTHDAY=30", "HOURLY;BYMONTH=2;BYMONTHDAY=30", "HOURLY;INTERVAL=2;BYHOUR=8",
          "DAILY;BYMONTH=4;BYMONTHDAY=31", "SECONDLY;UNTIL=20300101T000000Z;INTERVAL=2;BYSECOND=1"})
        QTest::newRow(rule) << calendar(
            vevent(QByteArray("DTSTART:20020305T090000Z\nRRULE:FREQ=") + rule + "\nSUMMARY:Never\n") + good)
                            << 1 << 1 << false;
    // The rule is bounded, so it is allowed. The count is of events, not of the days they fill,
    // and is therefore 1.
    QTest::newRow("HOURLY with an end: its days")
        << calendar(vevent("DTSTART:20020305T220000Z\nRRULE:FREQ=HOURLY;UNTIL=20020307T010000Z\nSUMMARY:H\n")) << 1 << 0
        << false;
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF") + calendar(good) << 1 << 0 << false;
    // An unreadable rule does not cost the event: it is imported and nothing is counted as
    // skipped.
    QTest::newRow("RRULE that is not one")
        << calendar(vevent("DTSTART;VALUE=DATE:20020305\nRRULE:FREQ=SOMETIMES;COUNT=x\nSUMMARY:Odd\n")) << 1 << 0
        << false;
    // The text is ASCII, so each byte becomes one unit of two bytes. The units are in the
    // machine's own order, and the mark FF FE says little-endian. QByteArray copies them before
    // the temporary string is gone.
    QTest::newRow("UTF-16 with byte order mark") << QByteArray("\xFF\xFE")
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
    // Whatever the input, the number of entries stays within the default limit for one file.
    QVERIFY(read.events.size() <= IcalLimits().entriesPerFile);
}

// Shows how the limits on work and on entries act when a file holds very many events.
void TestIcal::tenThousandEvents()
{
    // Ten thousand events, each repeating every second without end: refused
    // outright, each counted.
    QByteArray body;
    // The number in the summary also changes the hash in the UID, so these are separate events and
    // not copies of one.
    for (int i = 0; i < 10000; ++i)
        body += vevent("DTSTART:20020305T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:E" + QByteArray::number(i) + "\n");
    const IcalImport refused = readIcal(calendar(body), today, berlin);
    QCOMPARE(refused.imported, 0);
    QCOMPARE(refused.tooFrequent, 10000);

    // The steps of the file are shared: once they are spent each event
    // still gets a few, and every one of them its first days.
    QByteArray daily;
    for (int i = 0; i < 100; ++i)
        daily += vevent("DTSTART;VALUE=DATE:20020305\nRRULE:FREQ=DAILY;COUNT=1000\nSUMMARY:D" + QByteArray::number(i)
                        + "\n");
    IcalLimits steps;
    // Each event wants 1000 days. The first two get 50 each and use up the 100 steps of the file;
    // the other 98 get only the small share for later events, as the sum below says.
    steps.stepsPerEvent = 50;
    steps.stepsPerFile = 100;
    const IcalImport bySteps = readIcal(calendar(daily), today, berlin, steps);
    QCOMPARE(bySteps.imported, 100);
    QCOMPARE(bySteps.cutShort, 100);
    QCOMPARE(bySteps.events.size(), 50 + 50 + 98 * steps.stepsOnceSpent);

    // The same by time: with none to spend each event is cut at the first
    // look at the clock.
    IcalLimits byTime;
    // All three times are zero, so neither the shared time nor the remainder granted afterwards
    // lets an event run to its end.
    byTime.msPerEvent = byTime.msPerFile = byTime.msOnceSpent = 0;
    const IcalImport timed = readIcal(calendar(daily), today, berlin, byTime);
    QCOMPARE(timed.imported, 100);
    QCOMPARE(timed.cutShort, 100);
    // How many days come out before the clock is looked at is not fixed here; it only has to be
    // fewer than all 100,000.
    QVERIFY(timed.events.size() < 100 * 1000);

    // Beyond the entries one file may bring, events are skipped and counted.
    QByteArray plain;
    for (int i = 0; i < 30; ++i)
        plain += vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:P" + QByteArray::number(i) + "\n");
    IcalLimits limits;
    // Thirty events of one day each against a limit of 25: five are left over and counted.
    limits.entriesPerFile = 25;
    const IcalImport capped = readIcal(calendar(plain), today, berlin, limits);
    QCOMPARE(capped.events.size(), 25);
    QCOMPARE(capped.overLimit, 5);
}

// Each row is a single event that must be skipped for exactly one reason, named by the counter
// that should go up.
void TestIcal::skipReasons_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");

    QTest::newRow("cancelled") << vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Off\nSTATUS:CANCELLED\n") << "cancelled";
    QTest::newRow("a year the calendar cannot hold")
        << vevent("DTSTART;VALUE=DATE:00500101\nSUMMARY:Old\n") << "outOfRange";
    // The rule ended in 1995, years before the window opens in March 2001.
    QTest::newRow("repeats that ended before the window")
        << vevent("DTSTART;VALUE=DATE:19900105\nRRULE:FREQ=WEEKLY;UNTIL=19950101\nSUMMARY:W\n") << "outsideWindow";
    // The twelfth and last month is December 1990. With a count the end is known only by going
    // through the repeats.
    QTest::newRow("repeats with a count, all before the window")
        << vevent("DTSTART;VALUE=DATE:19900105\nRRULE:FREQ=MONTHLY;COUNT=12\nSUMMARY:W\n") << "outsideWindow";
    // The first day is in 2030, while the window closes in March 2007.
    QTest::newRow("repeats that start after the window")
        << vevent("DTSTART;VALUE=DATE:20300101\nRRULE:FREQ=DAILY\nSUMMARY:W\n") << "outsideWindow";
    // From 1800 there are over 70,000 days to go through before the window opens, and the limit is
    // reached first. That differs from a rule known to have no day in the window.
    QTest::newRow("repeats cut at the limit before the window")
        << vevent("DTSTART;VALUE=DATE:18000101\nRRULE:FREQ=DAILY;COUNT=100000000\nSUMMARY:W\n") << "stoppedAtLimit";
    QTest::newRow("every second without end")
        << vevent("DTSTART:20020305T000000Z\nRRULE:FREQ=SECONDLY\nSUMMARY:Tick\n") << "tooFrequent";
    // Starting at second 0 in steps of two only even seconds come up, so second 1 is never met and
    // the count never runs down.
    QTest::newRow("every other second on one second of the minute")
        << vevent("DTSTART:20020305T000000Z\nRRULE:FREQ=SECONDLY;INTERVAL=2;BYSECOND=1;COUNT=3\nSUMMARY:Tick\n")
        << "tooFrequent";
    QTest::newRow("RSCALE=HEBREW") << vevent(
        "DTSTART;VALUE=DATE:20020305\nRRULE:RSCALE=HEBREW;FREQ=YEARLY\nSUMMARY:Purim\n")
                                   << "otherCalendar";
    // The name of the calendar is recognised in lower case as well.
    QTest::newRow("RSCALE=CHINESE, lower case")
        << vevent("DTSTART;VALUE=DATE:20020305\nRRULE:RSCALE=chinese;FREQ=YEARLY\nSUMMARY:New year\n")
        << "otherCalendar";
}

void TestIcal::skipReasons()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    const IcalImport read = readIcal(calendar(file), today, berlin);
    const QMap<QString, int> counts{{"cancelled", read.cancelled},         {"withoutStart", read.withoutStart},
                                    {"withoutText", read.withoutText},     {"outOfRange", read.outOfRange},
                                    {"outsideWindow", read.outsideWindow}, {"stoppedAtLimit", read.stoppedAtLimit},
                                    {"tooFrequent", read.tooFrequent},     {"otherCalendar", read.otherCalendar},
                                    {"overLimit", read.overLimit}};
    // All counters are compared, not just the one named, so an event counted twice or under a
    // second reason fails. A name missing from the map would fail too, as then nothing would be
    // expected.
    QMap<QString, int> expected;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        expected[it.key()] = it.key() == reason ? 1 : 0;
    QCOMPARE(counts, expected);
    QCOMPARE(read.imported, 0);
    QVERIFY(read.events.isEmpty());
}

// Files that are refused as a whole, so no event is taken even where one could be read.
void TestIcal::notACalendar_data()
{
    QTest::addColumn<QByteArray>("file");
    QByteArray binary(4096, '\0');
    QRandomGenerator generator(11);
    for (char &c : binary)
        c = char(generator.bounded(256));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n  \r\n");
    QTest::newRow("binary") << binary;
    QTest::newRow("a CSV file") << QByteArray("Subject,Start Date\r\n\"A\",\"5/3/2002\"\r\n");
    // Built from the same BEGIN, END and property lines, but it holds a contact and no VCALENDAR.
    QTest::newRow("a vCard") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nBDAY:19750314\r\nEND:VCARD\r\n");
    QTest::newRow("a VEVENT without its VCALENDAR")
        << vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Loose\n").replace("\n", "\r\n");
    // Unclosed components, each inside the one before: libical's recursive
    // free ran out of stack on these.
    QTest::newRow("300,000 unclosed VEVENTs") << calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Good\n"))
            + QByteArray("BEGIN:VEVENT\r\n").repeated(300000);
    // Each component is closed properly, so it is the depth alone that makes this file
    // unacceptable.
    QTest::newRow("nested deeper than real files")
        << calendar(QByteArray("BEGIN:X-A\n").repeated(12) + QByteArray("END:X-A\n").repeated(12));
}

void TestIcal::notACalendar()
{
    QFETCH(QByteArray, file);
    const IcalImport read = readIcal(file, today, berlin);
    QVERIFY(!read.isCalendar);
    QVERIFY(read.events.isEmpty());

    // The file's import says so and changes nothing.
    QTemporaryDir home;
    const QString data = home.filePath("calendar.dat");
    // An existing calendar, so that the checks below can show that it stays as it is.
    QVERIFY(Tavrin::Core::writeFileAtomically(data, "\"5/3/2002=Gym\"\r\n"));
    const QString ics = home.filePath("in.ics");
    QVERIFY(Tavrin::Core::writeFileAtomically(ics, file));
    const IcalFileResult result = importIcalFile(home.path(), ics, today, berlin);
    QCOMPARE(int(result.status), int(IcalFileResult::NotCalendar));
    QCOMPARE(result.message, "The file is not a valid iCalendar file.");
    QCOMPARE(Tavrin::Core::readFileBytes(data).value(), "\"5/3/2002=Gym\"\r\n");
    // No backup either, since nothing was about to be written.
    QVERIFY(!QFile::exists(home.filePath("data.bak")));
}

void TestIcal::longTexts_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cut");
    const QString limit(maxEntryTextLength, u'a');
    QTest::newRow("at the limit") << "SUMMARY:" + limit.toUtf8() + "\n" << limit << 0;
    QTest::newRow("a summary over it") << "SUMMARY:" + limit.toUtf8() + "bcd\n" << limit << 1;
    // The limit holds for the joined text. "Notes - " takes eight characters, so the last eight of
    // the description are lost.
    QTest::newRow("a description that takes it over") << "SUMMARY:Notes\nDESCRIPTION:" + limit.toUtf8() + "\n"
                                                      << ("Notes - " + limit).left(maxEntryTextLength) << 1;
    // The last character is four bytes in UTF-8 but two units in a QString, one more than there is
    // room for. It is dropped whole, which leaves the text one unit below the limit.
    QTest::newRow("not between the halves of a character")
        << "SUMMARY:" + limit.left(maxEntryTextLength - 1).toUtf8() + "\xF0\x9F\x8E\x84\n"
        << limit.left(maxEntryTextLength - 1) << 1;
}

void TestIcal::longTexts()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, text);
    QFETCH(int, cut);
    const IcalImport read = readIcal(calendar(vevent("DTSTART;VALUE=DATE:20020305\n" + lines)), today, berlin);
    // A text that is too long costs only its end; the event itself is imported.
    QCOMPARE(read.events.size(), 1);
    QCOMPARE(read.events[0].text, text);
    QCOMPARE(read.textsCut, cut);
}

void TestIcal::tooLargeFile()
{
    QTemporaryDir home;
    const QString ics = home.filePath("big.ics");
    QFile file(ics);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Good\n"))) > 0);
    // Sparse: the size is there without writing it.
    QVERIFY(file.resize(maxImportFileBytes + 1));
    file.close();
    const IcalFileResult result = importIcalFile(home.path(), ics, today, berlin);
    QCOMPARE(int(result.status), int(IcalFileResult::Unreadable));
    QCOMPARE(result.message, "The file is too large to import: an iCalendar file may hold up to 64 MB.");
    QVERIFY(!QFile::exists(home.filePath("calendar.dat")));

    // Exactly at the limit the same file is accepted. The part added by resize() reads as zero
    // bytes, and these after the end of the calendar do no harm.
    QVERIFY(file.resize(maxImportFileBytes));
    QCOMPARE(int(importIcalFile(home.path(), ics, today, berlin).status), int(IcalFileResult::Done));
}

namespace {
// At file scope because a Qt message handler is a plain function and cannot carry state of its
// own.
QStringList logged;
// Puts the category in front of the message so that the test can tell where each one came from.
void keepMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    logged.append(QString::fromLatin1(context.category) + u' ' + message);
}
} // namespace

void TestIcal::parserWarnings()
{
    // libical's complaints (an END before its BEGIN, a line it cannot read)
    // go to the tavrin.events log, never to stderr.
    const QByteArray file = "END:VEVENT\r\nEND:VCALENDAR\r\n"
        + calendar(vevent("DTSTART;VALUE=DATE:20020305\nSUMMARY:Good\nDTEND:garbage\nno colon here\n"))
        + "END:VEVENT\r\n";
    QTemporaryFile errors;
    QVERIFY(errors.open());
    // Empties what stderr still holds, so that earlier output does not end up in the temporary
    // file.
    fflush(stderr);
    const int saved = dup(2);
    // Redirects the descriptor itself, because libical is a C library and its output would not
    // pass through Qt's message handler.
    dup2(errors.handle(), 2);
    // Debug messages of this category have to be switched on, or the handler might receive
    // nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("tavrin.events.debug=true"));
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    const IcalImport read = readIcal(file, today, berlin);
    // The handler, the filter rules and stderr are all put back before the first check: a failing
    // QCOMPARE leaves the function at once and would pass the changed state on to later tests.
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    // Buffered text has to go out while descriptor 2 still leads to the temporary file.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Neither the stray END lines nor the unreadable DTEND cost the event.
    QCOMPARE(read.imported, 1);
    QCOMPARE(errors.readAll(), QByteArray());
    QVERIFY(!logged.isEmpty());
    for (const QString &line : std::as_const(logged))
        QVERIFY2(line.startsWith("tavrin.events "), qPrintable(line));
}

void TestIcal::message()
{
    IcalImport import;
    import.imported = 3;
    import.cancelled = 1;
    import.withoutStart = 2;
    import.leapDayYearly = true;
    // Only reasons with a count are named, and the total is their sum, here 1 + 2. The note on 29
    // February follows as a paragraph of its own and the path comes last.
    QCOMPARE(icalImportMessage(import, "/tmp/a.ics"),
             "Successfully imported 3 events from the iCalendar file...\n\nSkipped 3 events: 1 cancelled, 2 "
             "without a start date.\n\nAn event every year on 29 February shows only in leap years.\n\n/tmp/a.ics");
    // With nothing skipped or cut, the paragraphs for them are left out altogether.
    QCOMPARE(icalImportMessage(IcalImport{}, "x.ics"),
             "Successfully imported 0 events from the iCalendar file...\n\nx.ics");

    // Repeats left out are named by what left them out.
    IcalImport repeats;
    repeats.imported = 1;
    repeats.outOfRange = 1;
    repeats.outsideWindow = 2;
    repeats.stoppedAtLimit = 1;
    repeats.tooFrequent = 1;
    repeats.otherCalendar = 1;
    repeats.cutShort = 2;
    repeats.textsCut = 3;
    // The total of 6 is 1 + 2 + 1 + 1 + 1. Events cut short and texts cut were still imported, so
    // they have their own sentences and do not add to it.
    QCOMPARE(icalImportMessage(repeats, "b.ics"),
             "Successfully imported 1 events from the iCalendar file...\n\nSkipped 6 events: 1 outside the dates the "
             "calendar holds, 2 repeating only outside the imported years (from one year ago to five years ahead), "
             "1 repeating beyond the limit of repeats before the imported years, 1 repeating every second or minute "
             "without end, or by too fine a rule, 1 repeating in a calendar other than the Gregorian.\n\n2 repeating "
             "events were cut short at the limit of their repeats.\n\n3 texts were cut to 4000 characters.\n\nb.ics");
}

// An empty "before" means that there is no data file yet. The status is kept as an int so that the
// table needs no metatype for it.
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
    // Dentist is already one of the parts, so the file stays as it is and the result is Unchanged,
    // not Done.
    QTest::newRow("text already there is not doubled")
        << QByteArray("\"5/3/2002=Gym + Dentist\"\r\n") << dentist << QByteArray("\"5/3/2002=Gym + Dentist\"\r\n")
        << int(IcalFileResult::Unchanged);
    // The one-off of 2002 is on the same day and month, but a yearly event may only go to a yearly
    // entry, so a new one is added.
    QTest::newRow("yearly beside a one-off on that day")
        << QByteArray("\"14/3/2002=Exam\"\r\n") << birthday
        << QByteArray("\"14/3/2002=Exam\"\r\n\"14/3/9999=Anna\"\r\n") << int(IcalFileResult::Done);
    QTest::newRow("yearly onto the yearly entry")
        << QByteArray("\"14/3/2002=Exam\"\r\n\"14/3/9999=Bob\"\r\n") << birthday
        << QByteArray("\"14/3/2002=Exam\"\r\n\"14/3/9999=Bob + Anna\"\r\n") << int(IcalFileResult::Done);
    // The second record has no "=", so the whole file is refused; rewriting it could lose that
    // line.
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
    // A file that cannot be read is taken as empty here, which then fails against the expected
    // bytes.
    QCOMPARE(Tavrin::Core::readFileBytes(data).value_or(QByteArray()), after);
    // data.bak holds the file before a merge that wrote it.
    if (!before.isEmpty() && status == int(IcalFileResult::Done))
        QCOMPARE(Tavrin::Core::readFileBytes(home.filePath("data.bak")).value_or(QByteArray()), before);
    // The lock must be released however the import ended, also after a refusal, or it would stand
    // in the way of the next one.
    QVERIFY(!QFile::exists(Tavrin::Core::dataFileLockPath(data)));
}

void TestIcal::fileExportAndBack()
{
    QTemporaryDir home;
    const QString data = home.filePath("calendar.dat");
    // The last text holds a line break inside its quotes, so the way there and back also covers a
    // record of two lines.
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
    // Counts the events read from the file, even though none of them changed the calendar.
    QCOMPARE(imported.import.imported, 3);
    QCOMPARE(Tavrin::Core::readFileBytes(data).value(), entries);

    // A missing file counts as unreadable, not as an invalid calendar.
    QCOMPARE(int(importIcalFile(home.path(), home.filePath("missing.ics"), today).status),
             int(IcalFileResult::Unreadable));
    // The export does not create missing folders; it reports a failure.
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
        'rrule': e['rrule'].to_ical().decode() if 'rrule' in e else '', 'uid': str(e['uid']),
        'description': str(e.get('description', ''))}
       for e in cal.walk('VEVENT')]
print(json.dumps({'prodid': str(cal['prodid']), 'version': str(cal['version']), 'events': out}))
)";
    // Debian's package goes with Debian's interpreter, whatever else is on
    // the path.
    QString python;
    // Tried in this order, and the first interpreter that can import the module is used.
    for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(candidate, {"-c", "import icalendar"});
        // waitForFinished() is also false when the program could not be started, so a missing
        // interpreter just moves on to the next candidate.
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
    // The second text starts on a leap day; the third takes 200 bytes for 100 letters, so its line
    // has to be folded without breaking a letter for the other reader.
    file.write(icalBytes({"5/3/2002=" + multiLine, "29/2/9999=Leap", "31/12/2002=" + QString(100, u'ü')}, today).bytes);
    file.close();

    QProcess reader;
    // The arguments go to the interpreter as a list, without a shell. With -c the path after the
    // script becomes sys.argv[1].
    reader.start(python, {"-c", script, path});
    QVERIFY(reader.waitForFinished());
    // Shows Python's own error output if the script fails, for instance because the file could not
    // be parsed.
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QJsonObject doc = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    QCOMPARE(doc["version"].toString(), "2.0");
    QVERIFY(doc["prodid"].toString().contains("Tavrin"));
    const QJsonArray events = doc["events"].toArray();
    QCOMPARE(events.size(), 3);
    QCOMPARE(events[0]["start"].toString(), "2002-03-05");
    QCOMPARE(events[0]["end"].toString(), "2002-03-06");
    // Only the first line is the summary; the description checked next has the whole text with its
    // line break.
    QCOMPARE(events[0]["summary"].toString(), multiLine.left(multiLine.indexOf(u'\n')));
    QCOMPARE(events[0]["description"].toString(), multiLine);
    QCOMPARE(events[0]["rrule"].toString(), "");
    // After 5 March 2002 the next 29 February is in 2004, so the yearly event starts there and not
    // on a date that does not exist.
    QCOMPARE(events[1]["start"].toString(), "2004-02-29");
    QCOMPARE(events[1]["rrule"].toString(), "FREQ=YEARLY");
    QCOMPARE(events[2]["summary"].toString(), QString(100, u'ü'));
    // The day after 31 December lies in the next year.
    QCOMPARE(events[2]["end"].toString(), "2003-01-01");
}

QTEST_GUILESS_MAIN(TestIcal)
#include "tst_ical.moc"
