// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as users run it: the built binary, without a display.
#include "core/dates.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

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
    text.replace("{T+1}", tomorrow.toString(Qt::ISODate));
    text.replace("{T}", today.toString(Qt::ISODate));
    text.replace("{kT+1}", Tavrin::Core::DateKey(tomorrow));
    text.replace("{kT}", Tavrin::Core::DateKey(today));
    text.replace("{yT}", Tavrin::Core::yearlyKey(Tavrin::Core::DateKey(today)));
    return text;
}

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
    void usage_data();
    void usage();

private:
    Run run(const QStringList &arguments, const QByteArray &locale = "C.UTF-8");
    void writeData(const QByteArray &bytes);
    QByteArray data() const;

    std::unique_ptr<QTemporaryDir> m_home;
};

void TestCommandLine::init()
{
    m_home = std::make_unique<QTemporaryDir>();
}

Run TestCommandLine::run(const QStringList &arguments, const QByteArray &locale)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display of any kind: the command line must not need one.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("TAVRIN_HOME", m_home->path());
    env.insert("LC_ALL", locale);
    process.setProcessEnvironment(env);
    process.start(TAVRIN_BINARY, arguments);
    if (!process.waitForFinished(20000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

void TestCommandLine::writeData(const QByteArray &bytes)
{
    QFile file(m_home->filePath("calendar.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
    QTest::newRow("no file") << QStringList() << "" << 1;
    QTest::newRow("nothing today") << QStringList{"{kT+1}=Tomorrow"} << "" << 1;
    QTest::newRow("one-off") << QStringList{"{kT+1}=Tomorrow", "{kT}=Dentist"} << "Dentist\n" << 0;
    QTest::newRow("yearly") << QStringList{"{yT}=Birthday"} << "Birthday\n" << 0;
    QTest::newRow("the last matching entry, as the box shows")
        << QStringList{"{kT}=First", "{yT}=Second"} << "Second\n" << 0;
    QTest::newRow("line breaks on one line") << QStringList{"{kT}=Line one\nLine two"} << "Line one / Line two\n"
                                             << 0;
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
                           "1/4/2002=April", "29/2/9999=Leap day", "{kT}=Today's"};
    QTest::newRow("this month by default") << QStringList{"list"} << "{month}" << 0;
    QTest::newRow("a month, in date order")
        << QStringList{"list", "2002-03-01", "2002-03-31"}
        << "2002-03-01  First\n2002-03-05  Dentist\n2002-03-31  Last\n" << 0;
    QTest::newRow("one day") << QStringList{"list", "2002-03-05"} << "2002-03-05  Dentist\n" << 0;
    QTest::newRow("yearly in every year of the range")
        << QStringList{"list", "2002-12-01", "2004-03-01"}
        << "2002-12-25 (every year)  Christmas\n2003-12-25 (every year)  Christmas\n"
           "2004-02-29 (every year)  Leap day\n"
        << 0;
    QTest::newRow("locale's short date") << QStringList{"list", "05/03/2002"} << "2002-03-05  Dentist\n" << 0;
    QTest::newRow("nothing in the range") << QStringList{"list", "2001-01-01", "2001-02-01"} << "" << 1;
    QTest::newRow("range backwards") << QStringList{"list", "2002-04-01", "2002-03-01"} << "" << 2;
    QTest::newRow("not a date") << QStringList{"list", "soon"} << "" << 2;
    QTest::newRow("no such day") << QStringList{"list", "2002-02-30"} << "" << 2;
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
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        const Run month = run({"list", first.toString(Qt::ISODate), first.addMonths(1).addDays(-1).toString(Qt::ISODate)});
        QVERIFY(result.out.contains(expand("{T}  Today's\n")));
        QCOMPARE(result.out, month.out);
    } else {
        QCOMPARE(result.out, expand(out));
    }
    // A refusal says why on one line; success says nothing there.
    QCOMPARE(result.err.count(u'\n'), status == 2 ? 1 : 0);
}

void TestCommandLine::json()
{
    const QString text = QString::fromUtf8("Zwei\nZeilen, \"nicht\" = 聖誕節");
    writeData(records({"5/3/2002=" + QString(text).replace(u'"', u'\''), "25/12/9999=Christmas"}));
    const Run result = run({"list", "2002-03-01", "2002-12-31", "--json"});
    QCOMPARE(result.status, 0);
    QJsonParseError error;
    const QJsonArray events = QJsonDocument::fromJson(result.out.toUtf8(), &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].toObject(), QJsonObject({{"date", "2002-03-05"}, {"yearly", false},
                                                {"text", QString(text).replace(u'"', u'\'')}}));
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
    const QStringList two{"5/3/2002=A", "5/3/9999=B"};
    QTest::newRow("add to a new file") << QStringList() << QStringList{"add", "2002-03-05", "Dentist", "9:30"}
                                       << QStringList{"5/3/2002=Dentist 9:30"} << 0 << "";
    QTest::newRow("add appends") << QStringList{"1/1/2002=X"} << QStringList{"add", "2002-03-06", "New"}
                                 << QStringList{"1/1/2002=X", "6/3/2002=New"} << 0 << "";
    QTest::newRow("add replaces the first match in place")
        << QStringList{"5/3/2002=A", "1/1/2002=X", "5/3/9999=B"} << QStringList{"add", "2002-03-05", "C"}
        << QStringList{"5/3/2002=C", "1/1/2002=X", "5/3/9999=B"} << 0 << "";
    QTest::newRow("add --yearly turns it yearly") << QStringList{"5/3/2002=A"}
                                                  << QStringList{"add", "--yearly", "2002-03-05", "B"}
                                                  << QStringList{"5/3/9999=B"} << 0 << "";
    QTest::newRow("a double quote is refused")
        << two << QStringList{"add", "2002-03-05", "say \"hi\""} << two << 2
        << "tavrin: Make sure you haven't used any quotation marks (\") in your entry.\n";
    QTest::newRow("empty text is refused") << two << QStringList{"add", "2002-03-05", " "} << two << 2
                                           << "tavrin: the text is empty (tavrin remove clears a day)\n";
    QTest::newRow("a bad date is refused") << two << QStringList{"add", "2002-13-05", "X"} << two << 2
                                           << "tavrin: not a date: '2002-13-05' (use YYYY-MM-DD or d MMM yyyy)\n";
    QTest::newRow("remove the first match") << two << QStringList{"remove", "2002-03-05"}
                                            << QStringList{"5/3/9999=B"} << 0 << "";
    QTest::newRow("remove --yearly removes the yearly one")
        << two << QStringList{"remove", "2002-03-05", "--yearly"} << QStringList{"5/3/2002=A"} << 0 << "";
    QTest::newRow("remove with nothing there") << two << QStringList{"remove", "2002-03-06"} << two << 1
                                               << "tavrin: no event on 2002-03-06\n";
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
    if (!err.isEmpty())
        QCOMPARE(result.err, err);
    QCOMPARE(data(), records(after));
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
    QCOMPARE(run({"import", ics}).status, 0);
    QCOMPARE(data(), records({"5/3/2002=Dentist", "25/12/9999=Christmas"}));

    QFile empty(m_home->filePath("empty.ics"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QCOMPARE(run({"import", empty.fileName()}).status, 1);

    const Run missing = run({"import", m_home->filePath("missing.ics")});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.err.count(u'\n'), 1);
    QCOMPARE(run({"import", m_home->filePath("notes.doc")}).status, 2);
    QCOMPARE(run({"import", m_home->filePath("out.txt")}).status, 2);
    QCOMPARE(run({"export", m_home->filePath("no/such/folder/out.ics")}).status, 2);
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
    QVERIFY(bytes.contains("\"Tavrin\",\"05/03/2002\",\"Dentist, 9:30\""));

    // Read into another calendar by the CSV rules: the yearly event comes as
    // this year's day.
    QTemporaryDir other;
    const Run imported = run({"--home", other.path(), "import", csv}, "en_GB.UTF-8");
    QCOMPARE(imported.status, 0);
    QVERIFY(imported.out.startsWith("Successfully imported 2 events from the CSV file..."));
    QFile otherData(other.filePath("calendar.dat"));
    QVERIFY(otherData.open(QIODevice::ReadOnly));
    QCOMPARE(otherData.readAll(),
             records({"5/3/2002=Dentist, 9:30", QStringLiteral("25/12/%1=Christmas").arg(QDate::currentDate().year())}));

    const Run listing = run({"export", m_home->filePath("out.txt")}, "en_GB.UTF-8");
    QCOMPARE(listing.status, 0);
    QFile text(m_home->filePath("out.txt"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(text.readAll().contains(" (every year)  -  Christmas"));

    QFile bad(m_home->filePath("bad.csv"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("\"Name\",\"When\"\r\n\"A\",\"05/03/2002\"\r\n");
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
    QCOMPARE(data(), "<missing>");
    QFile file(other.filePath("calendar.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), records({"5/3/2002=There", "6/3/2002=Here"}));
}

void TestCommandLine::unreadableDataFile()
{
    // A quote that never closes: the store cannot read the file whole.
    const QByteArray broken = records({"5/3/2002=A"}) + "\"6/3/2002=never closed\r\n";
    writeData(broken);
    QFile ics(m_home->filePath("in.ics"));
    QVERIFY(ics.open(QIODevice::WriteOnly));
    ics.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20020307\r\nSUMMARY:X\r\nEND:VEVENT\r\n"
              "END:VCALENDAR\r\n");
    ics.close();
    for (const QStringList &arguments : QList<QStringList>{{"add", "2002-03-07", "New"},
                                                            {"remove", "2002-03-05"},
                                                            {"list", "2002-03-01", "2002-03-31"},
                                                            {"import", ics.fileName()}}) {
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err.count(u'\n'), 1);
        QCOMPARE(data(), broken);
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
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "";
    QTest::newRow("unknown option") << QStringList{"list", "--frobnicate"} << 2 << "";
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
    QVERIFY2(result.out.contains(out), qPrintable(result.out));
    QCOMPARE(result.err.count(u'\n'), status == 2 ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
