// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as users run it: the built binary, without a display.
#include "core/dates.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Runs the built binary as a child process against a throwaway home folder and checks what a user
// or script would see: exit status, standard output, standard error and the bytes left in
// calendar.dat. Before each test or data row init makes a new home, writeData seeds the file, run
// starts the binary with TAVRIN_HOME set to that home, and data reads the file back. The data file
// is written and read as raw bytes, so the on-disk form is checked too. The expected statuses are
// 0 for done, 1 for nothing found, 2 for a refusal and 3 for done with entries skipped.
struct Run {
    // Stays at -1 when the process did not start, ran out of time or crashed. None of the expected
    // statuses is -1, so such a run fails the status comparison.
    int status = -1;
    QString out;
    QString err;
};

// Builds the file as the tests expect it on disk: one quoted UTF-8 record per entry, each ended by
// CR LF, so 5/3/2002=A becomes "5/3/2002=A" and a line end. Nothing is escaped, so an entry must
// not hold a double quote; a line break inside an entry stays inside its quotes. An empty list
// gives no bytes.
QByteArray records(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += '"' + entry.toUtf8() + "\"\r\n";
    return bytes;
}

// Dates in the test's tables are relative to today, which the binary reads
// from the real clock: "T" is today, "T+1" tomorrow, "Y" this year's 1 January.
QString expand(QString text)
{
    const QDate today = QDate::currentDate();
    const QDate tomorrow = today.addDays(1);
    // The tokens carry their braces, so replacing one cannot damage another: {T} does not occur
    // inside {T+1}. The plain tokens give ISO dates, as the binary prints them, and those with a k
    // give the key an entry has in the file.
    text.replace("{T+1}", tomorrow.toString(Qt::ISODate));
    text.replace("{T}", today.toString(Qt::ISODate));
    text.replace("{kT+1}", Tavrin::Core::DateKey(tomorrow));
    text.replace("{kT}", Tavrin::Core::DateKey(today));
    // Made from today's own key, so an entry with it falls on today in every year. The yearly
    // entries written out in these tests carry the year 9999 in the same way.
    text.replace("{yT}", Tavrin::Core::yearlyKey(Tavrin::Core::DateKey(today)));
    return text;
}

// The list is taken by value, so the caller's table stays as it was while each item is expanded in
// place by the overload above.
QStringList expand(QStringList list)
{
    for (QString &item : list)
        item = expand(item);
    return list;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void today_data();
    void today();
    void list_data();
    void list();
    void json();
    void change_data();
    void change();
    void importAndExport();
    void csvAndText();
    void inTheUsersLanguage();
    void home();
    void unreadableDataFile();
    void skippedEntries_data();
    void skippedEntries();
    void notACalendarFile_data();
    void notACalendarFile();
    void lockThatCannotBeMade();
    void busyImportRestoresNothing();
    void notACalendarIsNeverWritten();
    void usage_data();
    void usage();

private:
    // The default locale keeps messages in English, so that tests can compare them word for word.
    // Tests that depend on translations or on the locale's date order pass their own.
    Run run(const QStringList &arguments, const QByteArray &locale = "C.UTF-8");
    void writeData(const QByteArray &bytes);
    QByteArray data() const;

    // Owns the current home. Replacing or destroying it removes the folder with everything a test
    // left there.
    std::unique_ptr<QTemporaryDir> m_home;
};

// Qt Test calls this before each test function and before each row of a data-driven one, so no row
// sees a calendar, export or lock file left by another. The home starts empty, without a
// calendar.dat.
void TestCommandLine::init()
{
    m_home = std::make_unique<QTemporaryDir>();
}

// Starts the binary and blocks until it ends, so a test that must act while the binary is running
// has to use QProcess itself, as busyImportRestoresNothing does. Output is read only after the end
// and decoded as UTF-8, which suits the UTF-8 locales the tests pass.
Run TestCommandLine::run(const QStringList &arguments, const QByteArray &locale)
{
    QProcess process;
    // The child inherits the caller's environment, so library and search paths keep working; only
    // the variables that matter to these tests are removed or set below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display of any kind: the command line must not need one.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("TAVRIN_HOME", m_home->path());
    // LC_ALL takes precedence over LANG and the single LC_ variables, so the developer's own
    // locale settings do not leak into messages or dates.
    env.insert("LC_ALL", locale);
    process.setProcessEnvironment(env);
    process.start(TAVRIN_BINARY, arguments);
    // This is false for a failed start as well as for a run longer than 20 seconds. The empty
    // result then carries status -1, and destroying the QProcess kills a child that is still
    // running.
    if (!process.waitForFinished(20000))
        return {};
    // After a crash exitCode has no meaning, so the exit status is asked first and a crash is
    // reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Opening for writing truncates, so the bytes replace the whole calendar. The file is flushed and
// closed as the function returns, before a later run can read it.
void TestCommandLine::writeData(const QByteArray &bytes)
{
    QFile file(m_home->filePath("calendar.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a test can tell a
// calendar that was never created from one that is empty.
QByteArray TestCommandLine::data() const
{
    QFile file(m_home->filePath("calendar.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestCommandLine::today_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    // With no entries today() writes no file, so this row covers a home without a calendar. It is
    // expected to look like a day without events: status 1 and no complaint.
    QTest::newRow("no file") << QStringList() << "" << 1;
    QTest::newRow("nothing today") << QStringList{"{kT+1}=Tomorrow"} << "" << 1;
    QTest::newRow("one-off") << QStringList{"{kT+1}=Tomorrow", "{kT}=Dentist"} << "Dentist\n" << 0;
    QTest::newRow("yearly") << QStringList{"{yT}=Birthday"} << "Birthday\n" << 0;
    // Both keys match today, one as a one-off and one as a yearly entry. The later record in the
    // file is printed, whichever kind it is.
    QTest::newRow("the last matching entry, as the box shows") << QStringList{"{kT}=First", "{yT}=Second"} << "Second\n"
                                                               << 0;
    QTest::newRow("line breaks on one line") << QStringList{"{kT}=Line one\nLine two"} << "Line one / Line two\n" << 0;
}

void TestCommandLine::today()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, out);
    QFETCH(int, status);
    if (!entries.isEmpty())
        writeData(records(expand(entries)));
    const Run result = run({"today"});
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, "");
}

void TestCommandLine::list_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    const QStringList file{"5/3/2002=Dentist", "25/12/9999=Christmas", "1/3/2002=First", "31/3/2002=Last",
                           "1/4/2002=April",   "29/2/9999=Leap day",   "{kT}=Today's"};
    // {month} is no output but a mark: list() sees it and compares with a second run, because the
    // current month cannot be written into a table.
    QTest::newRow("this month by default") << QStringList{"list"} << "{month}" << 0;
    QTest::newRow("a month, in date order") << QStringList{"list", "2002-03-01", "2002-03-31"}
                                            << "2002-03-01  First\n2002-03-05  Dentist\n2002-03-31  Last\n"
                                            << 0;
    QTest::newRow("one day") << QStringList{"list", "2002-03-05"} << "2002-03-05  Dentist\n" << 0;
    // Christmas appears for 2002 and 2003, since 25 December 2004 lies after the end of the range.
    // The leap day appears once, on 29 February 2004: in 2002 that time of year lies before the
    // start, and 2003 has no such day.
    QTest::newRow("yearly in every year of the range")
        << QStringList{"list", "2002-12-01", "2004-03-01"}
        << "2002-12-25 (every year)  Christmas\n2003-12-25 (every year)  Christmas\n"
           "2004-02-29 (every year)  Leap day\n"
        << 0;
    // list() runs under en_GB, where 05/03/2002 is 5 March. Read month first it would be 3 May,
    // and the entry would not be found.
    QTest::newRow("locale's short date") << QStringList{"list", "05/03/2002"} << "2002-03-05  Dentist\n" << 0;
    QTest::newRow("nothing in the range") << QStringList{"list", "2001-01-01", "2001-02-01"} << "" << 1;
    QTest::newRow("range backwards") << QStringList{"list", "2002-04-01", "2002-03-01"} << "" << 2;
    QTest::newRow("not a date") << QStringList{"list", "soon"} << "" << 2;
    QTest::newRow("no such day") << QStringList{"list", "2002-02-30"} << "" << 2;
    // 9999 is the year that marks a yearly entry in the file, so it cannot also be asked for as a
    // real year.
    QTest::newRow("a year the calendar cannot hold") << QStringList{"list", "9999-01-01"} << "" << 2;
    QTest::newRow("too many dates") << QStringList{"list", "2002-01-01", "2002-02-01", "2002-03-01"} << "" << 2;
    writeData(records(expand(file)));
}

void TestCommandLine::list()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(int, status);
    writeData(records(expand({"5/3/2002=Dentist", "25/12/9999=Christmas", "1/3/2002=First", "31/3/2002=Last",
                              "1/4/2002=April", "29/2/9999=Leap day", "{kT}=Today's"})));
    const Run result = run(arguments, "en_GB.UTF-8");
    QCOMPARE(result.status, status);
    if (out == "{month}") {
        // Builds the month's bounds by going one month on and one day back, which suits every
        // month length: from 2024-02-01 to 2024-03-01 and back to 2024-02-29.
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        const Run month = run(
            {"list", first.toString(Qt::ISODate), first.addMonths(1).addDays(-1).toString(Qt::ISODate)});
        QVERIFY(result.out.contains(expand("{T}  Today's\n")));
        // The default range must equal the month spelled out. The outputs are compared with each
        // other because they vary with the date: in December the yearly Christmas entry is listed
        // beside today's.
        QCOMPARE(result.out, month.out);
    } else {
        QCOMPARE(result.out, expand(out));
    }
    // A refusal says why on one line; success says nothing there.
    QCOMPARE(result.err.count(u'\n'), status == 2 ? 1 : 0);
}

void TestCommandLine::json()
{
    // Puts the characters that are awkward for the file or for JSON into one text: a line break, a
    // comma, quotes, an equals sign after the one that ends the key, and non-ASCII letters. The
    // double quotes are turned into single ones before storing, because the record itself is
    // delimited by them.
    const QString text = QString::fromUtf8("Zwei\nZeilen, \"nicht\" = 聖誕節");
    writeData(records({"5/3/2002=" + QString(text).replace(u'"', u'\''), "25/12/9999=Christmas"}));
    const Run result = run({"list", "2002-03-01", "2002-12-31", "--json"});
    QCOMPARE(result.status, 0);
    // A failed parse also yields an array, an empty one. Checking the error first separates broken
    // JSON from a wrong number of events.
    QJsonParseError error;
    const QJsonArray events = QJsonDocument::fromJson(result.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(events.size(), 2);
    // The line break must come back as it was stored. Only the plain listing joins lines with a
    // slash.
    QCOMPARE(events[0].toObject(),
             QJsonObject({{"date", "2002-03-05"}, {"yearly", false}, {"text", QString(text).replace(u'"', u'\'')}}));
    QCOMPARE(events[1].toObject(), QJsonObject({{"date", "2002-12-25"}, {"yearly", true}, {"text", "Christmas"}}));

    const Run none = run({"today", "--json"});
    QCOMPARE(none.status, 1);
    QCOMPARE(QJsonDocument::fromJson(none.out.toUtf8()).array(), QJsonArray());
}

void TestCommandLine::change_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    // A one-off and a yearly entry on the same day. Rows starting from it show that a change
    // reaches one kind and leaves the other, and rows that also expect it afterwards show that a
    // refused or fruitless command changes nothing.
    const QStringList two{"5/3/2002=A", "5/3/9999=B"};
    // The words after the date are joined with single spaces, so a text need not be quoted in the
    // shell.
    QTest::newRow("add to a new file") << QStringList() << QStringList{"add", "2002-03-05", "Dentist", "9:30"}
                                       << QStringList{"5/3/2002=Dentist 9:30"} << 0 << "";
    QTest::newRow("add appends") << QStringList{"1/1/2002=X"} << QStringList{"add", "2002-03-06", "New"}
                                 << QStringList{"1/1/2002=X", "6/3/2002=New"} << 0 << "";
    // The new text takes the old record's place instead of moving to the end, so the order of the
    // other records is kept.
    QTest::newRow("add replaces the first match in place")
        << QStringList{"5/3/2002=A", "1/1/2002=X", "5/3/9999=B"} << QStringList{"add", "2002-03-05", "C"}
        << QStringList{"5/3/2002=C", "1/1/2002=X", "5/3/9999=B"} << 0 << "";
    // add and remove touch only the kind they are told.
    QTest::newRow("add --yearly beside a one-off")
        << QStringList{"5/3/2002=A"} << QStringList{"add", "--yearly", "2002-03-05", "B"}
        << QStringList{"5/3/2002=A", "5/3/9999=B"} << 0 << "";
    QTest::newRow("add --yearly replaces the yearly one") << two << QStringList{"add", "--yearly", "2002-03-05", "C"}
                                                          << QStringList{"5/3/2002=A", "5/3/9999=C"} << 0 << "";
    QTest::newRow("add beside a yearly one")
        << QStringList{"5/3/9999=Birthday"} << QStringList{"add", "2002-03-05", "Dentist"}
        << QStringList{"5/3/9999=Birthday", "5/3/2002=Dentist"} << 0 << "";
    QTest::newRow("add after a yearly one replaces the one-off")
        << QStringList{"5/3/9999=B", "5/3/2002=A"} << QStringList{"add", "2002-03-05", "C"}
        << QStringList{"5/3/9999=B", "5/3/2002=C"} << 0 << "";
    // Cutting is a warning, not a refusal: 4100 characters go in, the first 4000 are stored, the
    // message goes to standard error and the status is still 0.
    QTest::newRow("a long text is cut") << QStringList() << QStringList{"add", "2002-03-05", QString(4100, u'x')}
                                        << QStringList{"5/3/2002=" + QString(4000, u'x')} << 0
                                        << "tavrin: the text was cut to 4000 characters, the most a day holds\n";
    QTest::newRow("a double quote is refused")
        << two << QStringList{"add", "2002-03-05", "say \"hi\""} << two << 2
        << "tavrin: Make sure you haven't used any quotation marks (\") in your entry.\n";
    // The argument is a single blank, so text made only of white space counts as empty.
    QTest::newRow("empty text is refused") << two << QStringList{"add", "2002-03-05", " "} << two << 2
                                           << "tavrin: the text is empty (tavrin remove clears a day)\n";
    QTest::newRow("a bad date is refused") << two << QStringList{"add", "2002-13-05", "X"} << two << 2
                                           << "tavrin: not a date: '2002-13-05' (use YYYY-MM-DD or d MMM yyyy)\n";
    QTest::newRow("remove the one-off") << two << QStringList{"remove", "2002-03-05"} << QStringList{"5/3/9999=B"} << 0
                                        << "";
    QTest::newRow("remove leaves a yearly one")
        << QStringList{"5/3/9999=Birthday"} << QStringList{"remove", "2002-03-05"} << QStringList{"5/3/9999=Birthday"}
        << 1 << "tavrin: no one-off event on 2002-03-05\n";
    QTest::newRow("remove --yearly with no yearly one")
        << QStringList{"5/3/2002=A"} << QStringList{"remove", "--yearly", "2002-03-05"} << QStringList{"5/3/2002=A"}
        << 1 << "tavrin: no yearly event on 2002-03-05\n";
    // The option stands after the date here and before it in other rows; both places must work.
    QTest::newRow("remove --yearly removes the yearly one")
        << two << QStringList{"remove", "2002-03-05", "--yearly"} << QStringList{"5/3/2002=A"} << 0 << "";
    QTest::newRow("remove with nothing there")
        << two << QStringList{"remove", "2002-03-06"} << two << 1 << "tavrin: no one-off event on 2002-03-06\n";
}

void TestCommandLine::change()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, after);
    QFETCH(int, status);
    QFETCH(QString, err);
    if (!before.isEmpty())
        writeData(records(before));
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, "");
    // Standard error is compared only in rows that name a message.
    if (!err.isEmpty())
        QCOMPARE(result.err, err);
    // Compares the whole file, so a changed order, a lost neighbour or a different line end fails
    // the test too.
    QCOMPARE(data(), records(after));
    // The lock must be gone after refusals as well as after successful changes, or the next
    // command would find the calendar held.
    QVERIFY(!QFile::exists(m_home->filePath("calendar.dat.lock")));
}

void TestCommandLine::importAndExport()
{
    writeData(records({"5/3/2002=Dentist", "25/12/9999=Christmas"}));
    const QString ics = m_home->filePath("out.ics");
    const Run exported = run({"export", ics});
    QCOMPARE(exported.status, 0);
    QCOMPARE(exported.out, "Successfully exported 2 events to the iCalendar file...\n\n" + ics + "\n");
    QFile file(ics);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("BEGIN:VEVENT"), 2);

    // Into another calendar, and back into this one, where nothing is doubled.
    QTemporaryDir other;
    const Run imported = run({"--home", other.path(), "import", ics});
    QCOMPARE(imported.status, 0);
    QVERIFY(imported.out.startsWith("Successfully imported 2 events"));
    QFile otherData(other.filePath("calendar.dat"));
    QVERIFY(otherData.open(QIODevice::ReadOnly));
    QCOMPARE(otherData.readAll(), records({"5/3/2002=Dentist", "25/12/9999=Christmas"}));
    // Imports the same two events into the calendar they came from. The run succeeds, yet the file
    // must stay the same byte for byte.
    QCOMPARE(run({"import", ics}).status, 0);
    QCOMPARE(data(), records({"5/3/2002=Dentist", "25/12/9999=Christmas"}));

    QFile empty(m_home->filePath("empty.ics"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QCOMPARE(run({"import", empty.fileName()}).status, 2);

    const Run missing = run({"import", m_home->filePath("missing.ics")});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.err.count(u'\n'), 1);
    QCOMPARE(run({"import", m_home->filePath("notes.doc")}).status, 2);
    QCOMPARE(run({"import", m_home->filePath("out.txt")}).status, 2);
    QCOMPARE(run({"export", m_home->filePath("no/such/folder/out.ics")}).status, 2);
    // Checked after all the refused imports and the failed export, so one comparison shows that
    // none of them touched the calendar.
    QCOMPARE(data(), records({"5/3/2002=Dentist", "25/12/9999=Christmas"}));
}

// The messages in the locale's language; an ISO export read back where
// dates are written the other way round.
void TestCommandLine::inTheUsersLanguage()
{
    const Run unknown = run({"frobnicate"}, "ja_JP.UTF-8");
    QCOMPARE(unknown.status, 2);
    QCOMPARE(unknown.err, QStringLiteral("tavrin: 不明なコマンド「frobnicate」（tavrin --help を参照）\n"));
    QVERIFY(run({"--help"}, "fr_FR.UTF-8").out.contains(QStringLiteral("Commandes :")));

    writeData(records({"25/12/2002=Christmas"}));
    const QString csv = m_home->filePath("iso.csv");
    // --iso overrides the German date order in the export. The later import runs under en_US, a
    // third convention, and must still read 2002-12-25 as Christmas Day.
    const Run exported = run({"export", "--iso", csv}, "de_DE.UTF-8");
    QCOMPARE(exported.status, 0);
    QCOMPARE(exported.out, "1 Termin erfolgreich in die CSV-Datei exportiert...\n\n" + csv + "\n");
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"Tavrin\",\"2002-12-25\",\"Christmas\""));
    QTemporaryDir other;
    QCOMPARE(run({"--home", other.path(), "import", csv}, "en_US.UTF-8").status, 0);
    QFile otherData(other.filePath("calendar.dat"));
    QVERIFY(otherData.open(QIODevice::ReadOnly));
    QCOMPARE(otherData.readAll(), records({"25/12/2002=Christmas"}));
}

void TestCommandLine::csvAndText()
{
    writeData(records({"5/3/2002=Dentist, 9:30", "25/12/9999=Christmas"}));
    const QString csv = m_home->filePath("out.csv");
    const Run exported = run({"export", csv}, "en_GB.UTF-8");
    QCOMPARE(exported.status, 0);
    QCOMPARE(exported.out, "Successfully exported 2 events to the CSV file...\n\n" + csv + "\n");
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\"Subject\",\"Start Date\",\"Description\""));
    // The quotes keep the comma inside the description, so the text stays one field. The date
    // follows the locale, which is why the import below runs under en_GB too: under a month-first
    // locale 05/03/2002 would become 3 May.
    QVERIFY(bytes.contains("\"Tavrin\",\"05/03/2002\",\"Dentist, 9:30\""));

    // Read into another calendar by the CSV rules: the yearly event comes as
    // this year's day.
    QTemporaryDir other;
    const Run imported = run({"--home", other.path(), "import", csv}, "en_GB.UTF-8");
    QCOMPARE(imported.status, 0);
    QVERIFY(imported.out.startsWith("Successfully imported 2 events from the CSV file..."));
    QFile otherData(other.filePath("calendar.dat"));
    QVERIFY(otherData.open(QIODevice::ReadOnly));
    QCOMPARE(
        otherData.readAll(),
        records({"5/3/2002=Dentist, 9:30", QStringLiteral("25/12/%1=Christmas").arg(QDate::currentDate().year())}));

    const Run listing = run({"export", m_home->filePath("out.txt")}, "en_GB.UTF-8");
    QCOMPARE(listing.status, 0);
    QFile text(m_home->filePath("out.txt"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(text.readAll().contains(" (every year)  -  Christmas"));

    QFile bad(m_home->filePath("bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("\"Name\",\"When\"\r\n\"A\",\"05/03/2002\"\r\n");
    // Closing flushes the buffered bytes to disk. Without it the child could read an empty or
    // partial file and refuse it for another reason.
    bad.close();
    const Run refused = run({"import", bad.fileName()}, "en_GB.UTF-8");
    QCOMPARE(refused.status, 2);
    QVERIFY(refused.err.startsWith("tavrin: Invalid CSV file or missing required headings."));
    QCOMPARE(data(), records({"5/3/2002=Dentist, 9:30", "25/12/9999=Christmas"}));
}

void TestCommandLine::home()
{
    // --home wins over TAVRIN_HOME, in either form.
    QTemporaryDir other;
    QCOMPARE(run({"--home", other.path(), "add", "2002-03-05", "There"}).status, 0);
    QCOMPARE(run({"add", "2002-03-06", "Here", "--home=" + other.path()}).status, 0);
    // The folder named by TAVRIN_HOME must hold no calendar at all, which shows that both adds
    // went to the other home.
    QCOMPARE(data(), "<missing>");
    QFile file(other.filePath("calendar.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), records({"5/3/2002=There", "6/3/2002=Here"}));
}

void TestCommandLine::unreadableDataFile()
{
    // A record that is no entry: the store cannot read the file whole, so
    // nothing writes it; the line is named.
    const QByteArray broken = records({"5/3/2002=A", "no entry", "6/3/2002=B"});
    writeData(broken);
    // The import file holds a well-formed event, so the refusal below comes from the damaged
    // calendar and not from the file being imported.
    QFile ics(m_home->filePath("in.ics"));
    QVERIFY(ics.open(QIODevice::WriteOnly));
    ics.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20020307\r\nSUMMARY:X\r\nEND:VEVENT\r\n"
              "END:VCALENDAR\r\n");
    ics.close();
    for (const QStringList &arguments :
         QList<QStringList>{{"add", "2002-03-07", "New"}, {"remove", "2002-03-05"}, {"import", ics.fileName()}}) {
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err.count(u'\n'), 1);
        QCOMPARE(data(), broken);
    }
    QVERIFY(run({"add", "2002-03-07", "New"}).err.contains("line 2: not an event entry"));
}

void TestCommandLine::skippedEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("skipped"); // the lines named on stderr
    const QByteArray file = "\"5/3/2002=A\"\r\n\"no entry\"\r\n\"6/3/2002=two\r\nlines\"\r\n\"7/13/2002=C\"\r\n"
                            "\"x/3/2002=D\"\r\n\"8/3/2002=E\"\r\n";
    const QStringList lines{"line 2: not an event entry", "line 5: 7/13/2002 names no day",
                            "line 6: not an event entry"};
    QTest::newRow("list shows what can be read") << file << QStringList{"list", "2002-03-01", "2002-03-31"}
                                                 << "2002-03-05  A\n2002-03-06  two / lines\n2002-03-08  E\n"
                                                 << lines;
    // Skipped entries outweigh an empty result: the status is 3 here, where a readable calendar
    // with nothing in the range gives 1.
    QTest::newRow("nothing in the range, still said")
        << file << QStringList{"list", "2002-04-01", "2002-04-30"} << "" << lines;
    QTest::newRow("a quote that never closes")
        << QByteArray("\"5/3/2002=A\"\r\n\r\n\"6/3/2002=B\r\n7/3/2002=C\r\n")
        << QStringList{"list", "2002-03-01", "2002-03-31"} << "2002-03-05  A\n"
        << QStringList{"line 3: a quote that never closes; the rest of the file is skipped"};
    QTest::newRow("export") << file << QStringList{"export", "{home}/out.txt"}
                            << "Successfully exported 3 events to the text file...\n\n{home}/out.txt\n"
                            << lines;
    // April has 30 days, so of the three entries only the first and the yearly one are exported,
    // and the count in the message is 2.
    QTest::newRow("export to iCalendar: real days only")
        << QByteArray("\"5/3/2002=A\"\r\n\"31/4/2002=B\"\r\n\"25/12/9999=C\"\r\n")
        << QStringList{"export", "{home}/out.ics"}
        << "Successfully exported 2 events to the iCalendar file...\n\n{home}/out.ics\n"
        << QStringList{"line 2: 31/4/2002 names no day an iCalendar file holds"};
}

void TestCommandLine::skippedEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QStringList, skipped);
    writeData(file);
    // The home's path is filled in here because each row gets a new folder after the table has
    // been built.
    for (QString &argument : arguments)
        argument.replace("{home}", m_home->path());
    const Run result = run(arguments);
    QCOMPARE(result.status, 3);
    QCOMPARE(result.out, QString(out).replace("{home}", m_home->path()));
    QStringList err;
    for (const QString &line : skipped)
        err.append("tavrin: skipped " + m_home->filePath("calendar.dat") + ' ' + line + '\n');
    QCOMPARE(result.err, err.join(""));
    // Reading past bad entries must not tidy them away: listing and exporting leave the calendar
    // byte for byte as it was.
    QCOMPARE(data(), file);
}

void TestCommandLine::notACalendarFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("err");
    QTest::newRow("a FIFO") << "fifo"
                            << "is not a regular file";
    QTest::newRow("a link to a device") << "device"
                                        << "is not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "is not a regular file";
    QTest::newRow("too large") << "large"
                               << "is larger than 256 MB";
}

void TestCommandLine::notACalendarFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, err);
    const QString path = m_home->filePath("calendar.dat");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "folder")
        QVERIFY(QDir(m_home->path()).mkdir("calendar.dat"));
    else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit: 256 shifted left by 20 is 268435456 bytes, and the file is made
        // 268435457 long.
        QVERIFY(file.resize((qint64(256) << 20) + 1)); // sparse: no disk taken
    }
    // Takes in commands that only read as well as one that changes the calendar; both kinds must
    // refuse with the same message.
    for (const QStringList &arguments :
         QList<QStringList>{{"today"}, {"list"}, {"add", "2002-03-05", "A"}, {"export", m_home->filePath("out.ics")}}) {
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err,
                 "tavrin: " + path + ' ' + err + (kind == "large" ? ", more than a calendar holds\n" : "\n"));
    }
}

void TestCommandLine::lockThatCannotBeMade()
{
    // A --home that is a file: no lock can be made there, and nobody holds it.
    QFile file(m_home->filePath("plain"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const Run result = run({"--home", file.fileName(), "add", "2002-03-05", "A"});
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, "tavrin: cannot lock calendar.dat: " + file.fileName() + " is not a folder\n");
}

void TestCommandLine::busyImportRestoresNothing()
{
    // Another program holds the lock and writes meanwhile: the import gives
    // up when the lock does not come, and puts back no backup over that.
    // (It waits for the lock: this test takes that long, once.)
    writeData(records({"5/3/2002=A"}));
    QFile csv(m_home->filePath("in.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Subject,Start Date,Description\r\nNew,2002-03-06,\r\n");
    csv.close();
    // The test process itself plays the other program. It holds the lock until the function
    // returns, so neither child can get it, and the refusal must name this process's id.
    QLockFile lock(m_home->filePath("calendar.dat.lock"));
    QVERIFY(lock.tryLock());
    // Started directly instead of through run, which would wait for the end: the calendar has to
    // change while the import is still waiting.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIN_HOME", m_home->path());
    process.setProcessEnvironment(env);
    process.start(TAVRIN_BINARY, {"import", csv.fileName()});
    QVERIFY(process.waitForStarted());
    // Meanwhile a change is refused as busy, naming the holder.
    QProcess add;
    add.setProcessEnvironment(env);
    add.start(TAVRIN_BINARY, {"add", "2002-03-08", "X"});
    QVERIFY(add.waitForStarted());
    // Gives both children time to start and reach the lock before the calendar is rewritten, so
    // the new bytes arrive in the middle of their wait.
    QTest::qWait(1000);
    writeData(records({"5/3/2002=A", "7/3/2002=Written meanwhile"}));
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 2);
    // The record written meanwhile must survive. A backup put back by the import would have
    // dropped it, and a change that ignored the lock would have added an entry.
    QCOMPARE(data(), records({"5/3/2002=A", "7/3/2002=Written meanwhile"}));
    QVERIFY(add.waitForFinished(20000));
    QCOMPARE(add.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(add.readAllStandardError()),
             QStringLiteral("tavrin: calendar.dat is busy: another program (process %1) holds %2\n")
                 .arg(QCoreApplication::applicationPid())
                 .arg(m_home->filePath("calendar.dat.lock")));
}

void TestCommandLine::notACalendarIsNeverWritten()
{
    // Lines without "=": not a calendar, which add, remove and import leave as it is.
    const QByteArray other = "root:x:0:0:root:/root:/bin/bash\nuser:x:1000:1000:A User,,,:/home/user:/bin/bash\n";
    writeData(other);
    QFile csv(m_home->filePath("in.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("\"Subject\",\"Start Date\",\"Description\"\r\n\"X\",\"07/03/2002\",\"\"\r\n");
    csv.close();
    // Covers each command that changes the calendar, with both kinds of add, since each would
    // otherwise rewrite the file in its own format.
    for (const QStringList &arguments : QList<QStringList>{{"add", "2002-03-07", "New"},
                                                           {"add", "2002-03-07", "New", "--yearly"},
                                                           {"remove", "2002-03-05"},
                                                           {"import", csv.fileName()}}) {
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(data(), other);
    }
}

void TestCommandLine::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Commands:";
    QTest::newRow("a command's --help") << QStringList{"list", "--help"} << 0 << "Commands:";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "tavrin 0.1.0\n";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "Commands:";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Commands:";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "tavrin 0.1.0\n";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "";
    QTest::newRow("unknown option") << QStringList{"list", "--frobnicate"} << 2 << "";
    QTest::newRow("unknown option alone") << QStringList{"--frobnicate"} << 2 << "";
    QTest::newRow("--json without a command") << QStringList{"--json"} << 2 << "";
    QTest::newRow("--yearly without a command") << QStringList{"--yearly"} << 2 << "";
    QTest::newRow("--home without its folder") << QStringList{"list", "--home"} << 2 << "";
    QTest::newRow("--home without its folder, alone") << QStringList{"--home"} << 2 << "";
    QTest::newRow("remove without a date") << QStringList{"remove"} << 2 << "";
    QTest::newRow("import of two files") << QStringList{"import", "a.csv", "b.csv"} << 2 << "";
    QTest::newRow("arguments today does not take") << QStringList{"today", "2002-03-05"} << 2 << "";
    QTest::newRow("add without text") << QStringList{"add", "2002-03-05"} << 2 << "";
}

void TestCommandLine::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    // Looks for a part of the output, so the help text can change freely as long as its heading
    // stays.
    QVERIFY2(result.out.contains(out), qPrintable(result.out));
    // A refusal is one line, without the help text after it, and help or version output leaves
    // standard error empty.
    QCOMPARE(result.err.count(u'\n'), status == 2 ? 1 : 0);
    if (status == 2)
        QVERIFY2(result.err.startsWith("tavrin: "), qPrintable(result.err));
}

// Runs the tests under a QCoreApplication, so the test program needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
