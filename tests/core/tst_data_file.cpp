// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data_file.h"
#include "core/event_file.h"
#include "core/month_prefetch.h"
#include "support_lib/data_file_bytes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Core;
using namespace Tavrin::Testing;

namespace {

// 1 March 2002 is a Friday: with weeks from Monday the 5th is box 8; 1
// April a Monday, and the 5th box 4.
const MonthEventsQuery march2002{3, 2002, Qt::Monday, QDate(2002, 3, 5)};
// The box of a day is the box of the 1st plus the day less 1: 1 March is in box 4, so the 5th is
// in 4 + 5 - 1 = 8.
constexpr std::size_t fifthOfMarch = 8;
constexpr std::size_t fifthOfApril = 4;

using Failure = std::optional<FileError::Code>;
// Keeps the code alone, so that a row can name a failure without the FileError's other member; no
// error gives an empty optional.
Failure failure(const std::optional<FileError> &error)
{
    return error ? Failure(error->code) : Failure();
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function and every data row, so each row starts in a
    // folder of its own.
    void init();
    void startScanServesTheFirstRedrawOnly_data();
    void startScanServesTheFirstRedrawOnly();
    void dayTextReadsOnlyWhatTheMonthCannotTell_data();
    void dayTextReadsOnlyWhatTheMonthCannotTell();
    void saveFinishesTheLoadAside_data();
    void saveFinishesTheLoadAside();
    void followsTheProgramFolder();

private:
    [[nodiscard]] QString path() const { return dataFilePath(m_folder); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // A DataFile follows later changes to the string it is built with, so this member has to
    // outlive the DataFile in a test.
    QString m_folder;
};

void TestDataFile::init()
{
    // The assignment destroys the previous QTemporaryDir, which deletes its folder and what the
    // last row wrote there.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path();
}

void TestDataFile::startScanServesTheFirstRedrawOnly_data()
{
    QTest::addColumn<QByteArray>("afterScan");
    QTest::addColumn<int>("askedMonth");
    QTest::addColumn<std::size_t>("box");
    QTest::addColumn<QString>("shown");

    const QByteArray unchanged;
    QTest::newRow("as scanned") << unchanged << 3 << fifthOfMarch << "A";
    QTest::newRow("changed after the scan")
        << records({"5/3/2002=outside", "6/3/2002=B"}) << 3 << fifthOfMarch << "outside";
    // The scan was made for March, yet the first redraw asks for April and must still show its
    // entry.
    QTest::newRow("another month asked") << unchanged << 4 << fifthOfApril << "April";
}

void TestDataFile::startScanServesTheFirstRedrawOnly()
{
    QFETCH(QByteArray, afterScan);
    QFETCH(int, askedMonth);
    QFETCH(std::size_t, box);
    QFETCH(QString, shown);

    QVERIFY(writeBytes(path(), records({"5/3/2002=A", "5/4/2002=April"})));
    MonthPrefetch prefetch(path(), 3, 2002, QDate(2002, 3, 5));
    // The scan must have ended before the file is rewritten; otherwise it could read the new
    // bytes, and the row would no longer test a change after the scan.
    prefetch.wait();
    if (!afterScan.isEmpty())
        QVERIFY(writeBytes(path(), afterScan));
    DataFile file(m_folder);
    file.setPrefetch(&prefetch);
    MonthEventsQuery query = march2002;
    query.shownMonth = askedMonth;
    QCOMPARE(file.monthEvents(query).texts[box], std::optional(shown));

    // Every later redraw reads the file as it is then.
    QVERIFY(writeBytes(path(), records({"5/3/2002=later", "5/4/2002=later"})));
    QCOMPARE(file.monthEvents(query).texts[box], std::optional<QString>("later"));
    // Neither redraw went through the event store: a month is read without loading it.
    QCOMPARE(file.storeReads(), 0);
}

void TestDataFile::dayTextReadsOnlyWhatTheMonthCannotTell_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("outside");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yearly");
    QTest::addColumn<Failure>("error");
    QTest::addColumn<int>("reads");

    const QByteArray unchanged;
    // Both 5/3/2002=A and the later 5/3/9999=B match, and the last match wins, so the text is B
    // and yearly. The month already drawn holds it, which takes no store read.
    QTest::newRow("a day of the month") << "5/3/2002" << unchanged << "B" << true << Failure() << 0;
    // An empty box of the drawn month is an answer as well, so this takes no read either.
    QTest::newRow("a day without entry") << "6/3/2002" << unchanged << "" << false << Failure() << 0;
    // January 2003 lies outside the drawn month, so the store has to read the file once.
    QTest::newRow("a day of another month") << "1/1/2003" << unchanged << "x" << false << Failure() << 1;
    QTest::newRow("changed since the redraw")
        << "5/3/2002" << records({"5/3/2002=outside"}) << "outside" << false << Failure() << 1;
    // The second record never closes its quote: A, found before it, is returned together with the
    // error.
    QTest::newRow("damaged since the redraw") << "5/3/2002" << QByteArray("\"5/3/2002=A\"\r\n\"5/3/9999=cut") << "A"
                                              << false << Failure(FileError::Code::Malformed) << 1;
}

void TestDataFile::dayTextReadsOnlyWhatTheMonthCannotTell()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, outside);

    QVERIFY(writeBytes(path(), records({"5/3/2002=A", "1/1/2003=x", "5/3/9999=B"})));
    DataFile file(m_folder);
    QCOMPARE(file.monthEvents(march2002).texts[fifthOfMarch], std::optional<QString>("B"));
    if (!outside.isEmpty())
        QVERIFY(writeBytes(path(), outside));
    bool yearly = false;
    // Starts as a failure, so the rows that expect none prove that dayText() clears it.
    std::optional<FileError> error = FileError{FileError::Code::WriteFailed, {}};
    QTEST(file.dayText(key, &yearly, &error), "text");
    QTEST(yearly, "yearly");
    QTEST(failure(error), "error");
    QTEST(file.storeReads(), "reads");
}

void TestDataFile::saveFinishesTheLoadAside_data()
{
    QTest::addColumn<QByteArray>("outside");
    QTest::addColumn<Failure>("loaded");
    QTest::addColumn<Failure>("saved");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("reads");

    // The load aside is the one read; the save uses its result, and its own write needs no other.
    QTest::newRow("unchanged") << QByteArray() << Failure() << Failure() << records({"5/3/2002=B", "6/3/2002=x"}) << 1;
    // The bytes loaded aside are out of date by the time of the save, so the file is read again
    // and the entry added outside survives.
    QTest::newRow("changed while loading") << records({"5/3/2002=A", "7/3/2002=outside"}) << Failure() << Failure()
                                           << records({"5/3/2002=B", "7/3/2002=outside"}) << 2;
    const QByteArray damaged("\"5/3/2002=A\"\r\nno calendar\r\n");
    QTest::newRow("damaged while loading")
        << damaged << Failure(FileError::Code::Malformed) << Failure(FileError::Code::Refused) << damaged << 2;
}

void TestDataFile::saveFinishesTheLoadAside()
{
    QFETCH(QByteArray, outside);

    QVERIFY(writeBytes(path(), records({"5/3/2002=A", "6/3/2002=x"})));
    DataFile file(m_folder);
    file.loadAside();
    QVERIFY(file.isLoadingAside());
    if (!outside.isEmpty()) {
        // Let the load find the file as it was.
        QTRY_COMPARE(file.dayText(QStringLiteral("5/3/2002")), QStringLiteral("A"));
        QVERIFY(writeBytes(path(), outside));
    }
    const DataFile::SaveResult result = file.save(QStringLiteral("5/3/2002"), QStringLiteral("B"), false);
    QTEST(failure(result.loaded), "loaded");
    QTEST(failure(result.saved), "saved");
    QTEST(readBytes(path()), "after");
    QTEST(file.storeReads(), "reads");
    QVERIFY(!file.isLoadingAside());

    // A store that holds the file as it stands needs no load.
    file.loadAside();
    // After a failed load the store does not hold the file, so loadAside() starts again; after a
    // good save it has nothing to do.
    QCOMPARE(file.isLoadingAside(), result.loaded.has_value());
}

void TestDataFile::followsTheProgramFolder()
{
    QVERIFY(writeBytes(path(), records({"5/3/2002=A"})));
    QTemporaryDir other;
    QVERIFY(other.isValid());
    QVERIFY(writeBytes(dataFilePath(other.path()), records({"5/3/2002=other"})));
    QString folder = m_folder;
    DataFile file(folder);
    QCOMPARE(file.dayText(QStringLiteral("5/3/2002")), QStringLiteral("A"));
    // The DataFile is not told of the change: it looks at the caller's string again on the next
    // use.
    folder = other.path();
    QCOMPARE(file.path(), dataFilePath(other.path()));
    QCOMPARE(file.dayText(QStringLiteral("5/3/2002")), QStringLiteral("other"));
    QVERIFY(!file.save(QStringLiteral("6/3/2002"), QStringLiteral("B"), false).saved);
    QCOMPARE(readBytes(dataFilePath(other.path())), records({"5/3/2002=other", "6/3/2002=B"}));
    QCOMPARE(readBytes(path()), records({"5/3/2002=A"}));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_data_file.moc"
