// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_file.h"
#include "core/month_scan.h"
#include "core/event_store.h"
#include "core/text_files.h"
#include "support_lib/data_file_bytes.h"
#include "support_lib/file_day_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Core;
using namespace Tavrin::Testing;

namespace {

// 1 March 2002 is a Friday: with weeks from Monday the 1st is box 4.
const MonthEventsQuery march2002{3, 2002, Qt::Monday, QDate(2002, 3, 5), false, 1};

using Failure = std::optional<FileError::Code>;
// Reduces an error to its code and keeps no error as an empty optional. partsJoinAsOneWalk
// compares a walk over bytes with a scan of a path, and a FileError also carries a path, so whole
// errors could differ where the codes agree.
Failure failure(const std::optional<FileError> &error)
{
    return error ? Failure(error->code) : Failure();
}

// Scans bytes in pieces of the given size and puts the days on the query's boxes. The scan takes
// its month, year and today from the same query that monthEventsOf gets, so the days fit the query
// they are laid out for.
MonthEvents scanned(const QByteArray &bytes, qsizetype piece, const MonthEventsQuery &query = march2002)
{
    QBuffer device;
    // QBuffer takes new data only while it is closed, so this comes before open.
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly))
        return {};
    return monthEventsOf(scanMonthDays(device, query.shownMonth, query.shownYear, query.today, piece), query);
}

} // namespace

// Checks that a month scan finds what a plain walk over the same bytes finds. In the comparison
// tests the expected value is computed by reading the input whole, while the scan gets it cut into
// pieces from a device or split into parts from a path. The later tests check which day keys a
// finished scan can answer by itself, when it must decline, and how long its answers hold. Each
// test that needs a file makes its own temporary folder, so the tests do not depend on their
// order.
class TestMonthScan : public QObject {
    Q_OBJECT

private slots:
    // QTest calls the slot ending in _data first, then runs the test of the same name once for
    // each row it added.
    void piecesGiveTheWholeWalk_data();
    void piecesGiveTheWholeWalk();
    void daysServeEveryFirstDayOfWeek();
    void file();
    void partsJoinAsOneWalk_data();
    void partsJoinAsOneWalk();
    void keyTextIsTheLookups_data();
    void keyTextIsTheLookups();
    void keyTextKindAcrossParts_data();
    void keyTextKindAcrossParts();
    void scanHoldsWhileTheFileIsUnchanged();
};

// The rows hold input only, with no expected events: the test derives those from the uncut bytes.
void TestMonthScan::piecesGiveTheWholeWalk_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Day 5 has three entries and the last of them in the file shows, even though one of the
    // others is yearly (year 9999). Days 0 and 32 lie just outside the month, and 6/4 has a valid
    // day in another month.
    QTest::newRow("records, last one shows")
        << records({"5/3/2002=A", "5/3/9999=B", "5/3/2002=today's first", "6/3/2002=C", "5/3/2002=today's second",
                    "31/3/9999=last", "1/3/2002=first", "0/3/2002=day 0", "32/3/2002=day 32", "6/4/2002=April"});
    // The mark is three bytes long, so pieces of 1 and 2 cut through it.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + records({"5/3/2002=marked", "6/3/2002=x"});
    QTest::newRow("short file with mark") << QByteArray("\xEF\xBB\xBF\"5/3/2002=a\"");
    QTest::newRow("fields after commas") << QByteArray(
        "\"5/3/2002=a\",\"6/3/2002=b\"\r\n7/3/2002=plain , 8/3/2002=more\r\n\"9/3/2002=c\"\r\n");
    QTest::newRow("comma before the line break")
        << QByteArray("\"5/3/2002=a\",\r\n\"6/3/2002=b\"\r\n"); // the empty field is no entry
    QTest::newRow("other line breaks and blank lines")
        << QByteArray("\"5/3/2002=lf\"\n\n\"6/3/2002=cr\"\r\r\n  \r\n\"7/3/2002=end\"");
    // Inside quotes the line break and the comma belong to the text. A piece that begins at "two,
    // three" must therefore still know that a quote is open.
    QTest::newRow("line breaks inside quotes") << QByteArray("\"5/3/2002=one\r\ntwo, three\"\r\n\"6/3/2002=x\"\r\n");
    QTest::newRow("text after the closing quote") << QByteArray("\"5/3/2002=a\"junk\"more\r\n\"6/3/2002=b\"\r\n");
    // The quote is never closed, which shows only when the data ends.
    QTest::newRow("cut inside quotes") << QByteArray("\"5/3/2002=before\"\r\n\"6/3/2002=cut");
    QTest::newRow("bad entry stops the walk")
        << records({"5/3/2002=alert", "6/3/2002=before", "no equals", "7/3/2002=after"});
    // The first field has 309 characters with its date, so even pieces of 64 spread it over at
    // least five.
    QTest::newRow("field longer than many pieces")
        << records({"6/3/2002=" + QString(300, u'x'), "5/3/2002=" + QString(200, u'y'), "7/3/2002=z"});
    // The first text has é as two UTF-8 bytes, the second as one Windows-1252 byte. A cut between
    // C3 and A9 must not make the pair look like two Windows-1252 characters.
    QTest::newRow("UTF-8 and Windows-1252") << QByteArray("\"5/3/2002=caf\xC3\xA9\"\r\n\"6/3/2002=\xE9t\xE9\"\r\n");
    QTest::newRow("empty") << QByteArray();
}

void TestMonthScan::piecesGiveTheWholeWalk()
{
    // Whatever the size of the pieces, so wherever they cut the fields, the
    // scan finds what walking the whole file at once finds.
    QFETCH(QByteArray, bytes);
    const MonthEvents whole = monthEventsOfBytes(bytes, march2002);
    // Small sizes put cuts inside dates, quotes and line breaks, the odd ones shift the cut from
    // record to record, and 256 * 1024 takes each row's input in one piece.
    for (const qsizetype piece : {1, 2, 3, 5, 7, 13, 64, 256 * 1024}) {
        const MonthEvents events = scanned(bytes, piece);
        QVERIFY2(events.texts == whole.texts, qPrintable(QString::number(piece)));
        QCOMPARE(events.alertText, whole.alertText);
        QCOMPARE(events.error, whole.error);
    }
}

void TestMonthScan::daysServeEveryFirstDayOfWeek()
{
    // The days of a month are scanned once and put on the boxes of any week
    // start; the alert follows the query's switches.
    const QByteArray bytes = records(
        {"0/3/2002=day 0", "1/3/2002=first", "31/3/9999=last", "32/3/2002=day 32", "5/3/2002=today"});
    // The 1st, a Friday, is box 4 with weeks from Monday, so it is box 3 from Tuesday and box 5
    // from Sunday.
    for (int first = Qt::Monday; first <= Qt::Sunday; ++first) {
        MonthEventsQuery query = march2002;
        query.firstDayOfWeek = Qt::DayOfWeek(first);
        // Odd week starts turn alerts on and even ones turn them off: Monday (1) has them, Tuesday
        // (2) does not.
        query.showAlerts = qint16(first % 2);
        const MonthEvents whole = monthEvents(QString::fromUtf8(bytes), query);
        const MonthEvents events = scanned(bytes, 4, query);
        QVERIFY(events.texts == whole.texts);
        QCOMPARE(events.alertText, whole.alertText);
    }
}

void TestMonthScan::file()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dataFilePath(dir.path());
    // No file: no events and no failure.
    MonthDays days = scanMonthDays(path, 3, 2002, QDate(2002, 3, 5));
    QCOMPARE(days.error, std::nullopt);
    // An empty result still answers the query whose month, year and today it was scanned for.
    QVERIFY(days.answers(march2002));

    QVERIFY(writeBytes(path, records({"5/3/2002=a", "oops"})));
    days = scanMonthDays(path, 3, 2002, QDate(2002, 3, 5));
    QCOMPARE(days.error, std::optional(FileError{FileError::Code::Malformed, path}));
    // Entries before the bad one are kept beside the error. texts is indexed by the day number
    // itself, so 5 March is at 5, not 4.
    QCOMPARE(days.texts[5], std::optional<QString>("a"));
    QCOMPARE(days.dateText, std::optional<QString>("a"));
    // The month is the same but today is the 6th, while dateText was taken for the 5th.
    QVERIFY(!days.answers({3, 2002, Qt::Monday, QDate(2002, 3, 6)}));

    // A folder in the file's place is no data file: nothing there, and no failure.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    days = scanMonthDays(path, 3, 2002, QDate(2002, 3, 5));
    QCOMPARE(days.error, std::nullopt);
}

namespace {

// count records of exactly length bytes each, for day numbers 0 to 39 of
// March 2002 in turn, every one with its text split by a line break. Each
// record's line break inside the quotes is followed by the closing quote,
// which looks like the start of the next record.
QByteArray splitTextRecords(int count, int length)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray record = '"' + QByteArray::number(i % 40) + "/3/2002=" + QByteArray::number(i) + ' ';
        // The record ends in five fixed bytes: CR LF, the closing quote, CR LF. For i = 0 and
        // length 256 the head takes 12 bytes, so 239 x's follow and 12 + 239 + 5 = 256. length
        // must leave room for the head and these five.
        record += QByteArray(length - record.size() - 5, 'x') + "\r\n\"\r\n";
        bytes += record;
    }
    return bytes;
}

} // namespace

void TestMonthScan::partsJoinAsOneWalk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("parts");

    QByteArray plain;
    // Days repeat every 40 records and months every 13, so a given date comes back every 520.
    // 5/3/2002 is first at i = 445 and last at i = 119525, so the later parts must override what
    // the earlier ones found.
    for (int i = 0; i < 120000; ++i)
        plain += '"' + QByteArray::number(i % 40) + '/' + QByteArray::number(i % 13) + "/2002=text "
            + QByteArray::number(i) + "\"\r\n";
    QTest::newRow("records as written, four parts") << plain << 4;
    QTest::newRow("records as written, three parts") << plain << 3;
    QTest::newRow("records as written, one part") << plain << 1;

    // Every part is guessed to start at such a closing quote.
    const QByteArray split = splitTextRecords(16384, 256);
    // 16384 records of 256 bytes are 4 MiB, and a quarter of that is exactly 4096 records.
    QTest::newRow("wrong guesses") << split << 4;

    QByteArray failing = plain;
    // Entries found beyond the failure must not count, because the whole walk stops there. The
    // insert changes this copy alone, and plain is used again below.
    failing.insert(failing.size() * 3 / 4, "\"no equals\"\r\n");
    QTest::newRow("failure in a later part") << failing << 4;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + plain << 2;
}

void TestMonthScan::partsJoinAsOneWalk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, parts);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dataFilePath(dir.path());
    QVERIFY(writeBytes(path, bytes));

    const MonthEvents whole = monthEventsOfBytes(bytes, march2002);
    // The last argument is the number of parts here, whereas the overload taking a device has the
    // piece size in that place.
    const MonthEvents events = monthEventsOf(scanMonthDays(path, 3, 2002, march2002.today, parts), march2002);
    QVERIFY(events.texts == whole.texts);
    QCOMPARE(events.alertText, whole.alertText);
    QCOMPARE(failure(events.error), failure(whole.error));
}

// answers tells whether the scan can give the key's text by itself. Where it is false, keyText
// must return nothing, even if the file holds such an entry.
void TestMonthScan::keyTextIsTheLookups_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("answers");

    QTest::newRow("one-off") << QStringList{"1/3/2002=x", "9/3/2002=A", "2/3/2002=y"} << "9/3/2002" << true;
    QTest::newRow("last match, yearly before") << QStringList{"9/3/9999=Y", "9/3/2002=B"} << "9/3/2002" << true;
    QTest::newRow("last match yearly") << QStringList{"9/3/2002=B", "9/3/9999=Y"} << "9/3/2002" << true;
    // Finding no entry is a definite result, so the scan answers here instead of declining.
    QTest::newRow("no entry") << QStringList{"1/3/2002=A", "9/4/2002=B", "9/3/2003=C"} << "9/3/2002" << true;
    QTest::newRow("emptied by a later match") << QStringList{"9/3/2002=A", "9/3/2002="} << "9/3/2002" << true;
    QTest::newRow("padded keys only") << QStringList{"09/3/2002=P", "9/03/9999=Q", "9/3/02002=R"} << "9/3/2002" << true;
    QTest::newRow("day's key after a padded one") << QStringList{"09/3/2002=P", "9/3/2002=A"} << "9/3/2002" << true;
    // The day shows the padded entry, while its key finds the one before.
    QTest::newRow("padded key after the day's") << QStringList{"9/3/2002=A", "09/03/2002=P"} << "9/3/2002" << false;
    QTest::newRow("failure after the day's") << QStringList{"9/3/2002=A", "oops"} << "9/3/2002" << false;
    QTest::newRow("key of another month") << QStringList{"9/4/2002=A"} << "9/4/2002" << false;
    // The file has exactly this key, but the scan answers only for the form without padding.
    QTest::newRow("key written otherwise") << QStringList{"09/3/2002=A"} << "09/3/2002" << false;
    QTest::newRow("last day") << QStringList{"31/3/2002=A", "32/3/2002=B"} << "31/3/2002" << true;
}

void TestMonthScan::keyTextIsTheLookups()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, key);
    QFETCH(bool, answers);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dataFilePath(dir.path());
    const QByteArray bytes = records(entries);
    QVERIFY(writeBytes(path, bytes));
    bool yearly = false;
    const QString text = fileDayText(path, key, &yearly);

    // Read whole, in parts that join, and in pieces that cut the fields.
    QBuffer device;
    device.setData(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // The third argument is an empty date, since looking up a key does not depend on today.
    const std::array<MonthDays, 3> ways{scanMonthDays(path, 3, 2002, {}, 1), scanMonthDays(path, 3, 2002, {}, 3),
                                        scanMonthDays(device, 3, 2002, {}, 5)};
    for (const MonthDays &days : ways) {
        // Starts as the opposite of the expected value, so a keyText that never sets the flag
        // fails.
        bool scanYearly = !yearly;
        const std::optional<QString> found = days.keyText(key, &scanYearly);
        QCOMPARE(found.has_value(), answers);
        if (answers) {
            QCOMPARE(*found, text);
            QCOMPARE(scanYearly, yearly);
        }
    }
}

void TestMonthScan::keyTextKindAcrossParts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("yearly");

    QTest::newRow("yearly first") << "9/3/9999=Y"
                                  << "9/3/2002=A" << false;
    QTest::newRow("one-off first") << "9/3/2002=A"
                                   << "9/3/9999=Y" << true;
}

void TestMonthScan::keyTextKindAcrossParts()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, yearly);
    // The two entries of the day far apart, read by different parts.
    QStringList entries{first};
    // The filler is all in April, so only the first and last entries concern 9 March. i % 28 + 1
    // keeps the days between 1 and 28.
    for (int i = 0; i < 60000; ++i)
        entries.append(QStringLiteral("%1/4/2002=text %2").arg(i % 28 + 1).arg(i));
    entries.append(last);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dataFilePath(dir.path());
    QVERIFY(writeBytes(path, records(entries)));

    for (const int parts : {1, 4}) {
        bool isYearly = !yearly;
        QCOMPARE(scanMonthDays(path, 3, 2002, {}, parts).keyText(u"9/3/2002", &isYearly),
                 std::optional<QString>(last.mid(last.indexOf(u'=') + 1)));
        QCOMPARE(isYearly, yearly);
    }
}

void TestMonthScan::scanHoldsWhileTheFileIsUnchanged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dataFilePath(dir.path());
    const MonthScan none = scanMonth(path, 3, 2002, {});
    // With no file the day is known to be empty, which is an empty text and not a missing answer.
    QCOMPARE(none.keyText(path, u"9/3/2002"), std::optional<QString>(""));

    QVERIFY(writeBytes(path, records({"9/3/2002=A"})));
    // The file has appeared since the scan, so the earlier empty answer no longer holds.
    QCOMPARE(none.keyText(path, u"9/3/2002"), std::nullopt);
    const MonthScan scan = scanMonth(path, 3, 2002, {});
    QCOMPARE(scan.keyText(path, u"9/3/2002"), std::optional<QString>("A"));
    QCOMPARE(scan.keyText(path + QStringLiteral(".other"), u"9/3/2002"), std::nullopt);

    // Replaced by one of the same size: another file.
    QVERIFY(writeFileAtomically(path, records({"9/3/2002=B"})));
    QCOMPARE(scan.keyText(path, u"9/3/2002"), std::nullopt);
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestMonthScan)
#include "tst_month_scan.moc"
