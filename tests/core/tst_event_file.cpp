// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar_locale.h"
#include "core/event_file.h"
#include "core/event_record.h"
#include "core/month_scan.h"
#include "core/event_store.h"
#include "core/store_load.h"
#include "core/text_files.h"
#include "support_lib/data_file_bytes.h"
#include "support_lib/file_day_text.h"
#include "support_lib/scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Core;
using namespace Tavrin::Testing;

namespace {

// The failure a result names, if any, so that rows and checks can name it.
using Failure = std::optional<FileError::Code>;
// No error gives an empty optional, so one comparison covers both success and the kind of failure;
// the path in the FileError is left out.
Failure failure(const std::optional<FileError> &error)
{
    return error ? Failure(error->code) : Failure();
}

// A failed QVERIFY marks the test as failed but returns from this helper only; the calling test
// runs on.
void putBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(writeBytes(path, bytes));
}

} // namespace

class TestEventFile : public QObject {
    Q_OBJECT

private slots:
    void init();

    void parseEntry_data();
    void parseEntry();
    void loadFile_data();
    void loadFile();
    void missingFileKeepsTheStore();
    void checkForPre_data();
    void checkForPre();
    void setKeyText_data();
    void setKeyText();
    void writeNewLineLeavesTheStore();
    void textsSurviveWriteAndReload();
    void getMessage_data();
    void getMessage();
    void editorWorksOnTheKindShown_data();
    void editorWorksOnTheKindShown();
    void monthBoxes();
    void monthStopsAtFirstBadEntry();
    void outOfRangeNumbersAreNoFailure();
    void unchangedFileIsNotReadAgain();
    void outsideChangeBetweenEditsIsSeen_data();
    void outsideChangeBetweenEditsIsSeen();
    void storeLoadedAsideIsHandedOver_data();
    void storeLoadedAsideIsHandedOver();
    void bytesDecodeAsTheWholeFileWould();
    void alert_data();
    void alert();
    void failedLoadIsNeverWrittenBack_data();
    void failedLoadIsNeverWrittenBack();
    void linkedDataFileIsReadNotWrittenThrough();
    void removeEntry_data();
    void removeEntry();
    void failedWriteKeepsOldFileAndStore();
    void messagesAndPath();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Names the data file inside m_dir. Nothing exists there until a test writes it, which the
    // tests on a missing file count on.
    QString m_path;
};

void TestEventFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = dataFilePath(m_dir->path());
}

// An entry is split at its first =. The key before it must be three runs of digits parted by two
// slashes, with day 1 to 31, month 1 to 12 and year 100 to 9999; what follows is the text, which
// may be empty or hold more = signs.
void TestEventFile::parseEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");

    QTest::newRow("one-off") << "5/3/2002=Dentist 9:30" << true << 5 << 3 << 2002 << "Dentist 9:30";
    QTest::newRow("yearly") << "25/12/9999=Christmas" << true << 25 << 12 << 9999 << "Christmas";
    QTest::newRow("text holds =") << "1/1/2003=a=b" << true << 1 << 1 << 2003 << "a=b";
    // Padding is lost in the numbers: 05/03 gives 5 and 3. Lookups by key compare text instead,
    // where padding does matter.
    QTest::newRow("padded numbers") << "05/03/2002=P" << true << 5 << 3 << 2002 << "P";
    QTest::newRow("empty text") << "31/1/100=" << true << 31 << 1 << 100 << "";
    QTest::newRow("no =") << "5/3/2002 Dentist" << false << 0 << 0 << 0 << "";
    QTest::newRow("one slash") << "5/3=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("letters") << "5/Mar/2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("sign") << "+5/3/2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("space") << "5/3/ 2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("three slashes") << "5/3/2002/1=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("empty day") << "/3/2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("month 13") << "5/13/2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("month 0") << "5/0/2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("day 0") << "0/3/2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("day 32") << "32/3/2002=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("year 99") << "5/3/99=x" << false << 0 << 0 << 0 << "";
    QTest::newRow("year 10000") << "5/3/10000=x" << false << 0 << 0 << 0 << "";
    // Twenty nines do not fit into 64 bits; the number has to be rejected, not wrapped into the
    // range.
    QTest::newRow("huge number") << "5/3/99999999999999999999=x" << false << 0 << 0 << 0 << "";
    // The first = ends the key at 5/3, which has one slash; the slash behind it belongs to the
    // text.
    QTest::newRow("= in key part") << "5/3=/2002" << false << 0 << 0 << 0 << "";
}

void TestEventFile::parseEntry()
{
    QFETCH(QString, entry);
    QFETCH(bool, valid);
    // Named in full because the test slot of the same name hides the function.
    const std::optional<ParsedEntry> parsed = Tavrin::Core::parseEntry(entry);
    QCOMPARE(parsed.has_value(), valid);
    if (!valid)
        return;
    QTEST(parsed->day, "day");
    QTEST(parsed->month, "month");
    QTEST(parsed->year, "year");
    QTEST(parsed->text, "text");
}

void TestEventFile::loadFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Failure>("error");

    QTest::newRow("empty file") << QByteArray() << QStringList{} << Failure();
    QTest::newRow("program records") << records({"5/3/2002=A", "25/12/9999=B, C"})
                                     << QStringList{"5/3/2002=A", "25/12/9999=B, C"} << Failure();
    // Byte E9 is é and 80 is € in Windows-1252. Neither is valid UTF-8 where it stands, and the
    // load still gives the right characters, also with bare LF line ends.
    QTest::newRow("windows-1252, LF") << QByteArray("\"5/3/2002=Caf\xE9 \x80 5\"\n\"6/3/2002=x\"\n")
                                      << QStringList{QStringLiteral("5/3/2002=Café € 5"), "6/3/2002=x"} << Failure();
    // The entry before the cut is kept, the cut one is dropped, and the load reports Malformed.
    QTest::newRow("truncated inside quotes") << QByteArray("\"5/3/2002=A\"\r\n\"6/3/2002=cut")
                                             << QStringList{"5/3/2002=A"} << Failure(FileError::Code::Malformed);
    // A record the day boxes reject ends the load, as a broken one does:
    // the file is not a calendar, or not whole.
    QTest::newRow("entry without =") << records({"5/3/2002=A", "junk", "6/3/2002=B"}) << QStringList{"5/3/2002=A"}
                                     << Failure(FileError::Code::Malformed);
    QTest::newRow("key without a date") << records({"5/3/2002=A", "a=b=c"}) << QStringList{"5/3/2002=A"}
                                        << Failure(FileError::Code::Malformed);
    QTest::newRow("a file of other lines")
        << QByteArray("root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon,,,:/usr/sbin:/usr/sbin/nologin\n")
        << QStringList{} << Failure(FileError::Code::Malformed);
    // Numbers out of range are no failure: the boxes read them too.
    QTest::newRow("month 13 is an entry") << records({"5/13/2002=A"}) << QStringList{"5/13/2002=A"} << Failure();
}

void TestEventFile::loadFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(Failure, error);

    putBytes(m_path, bytes);
    EventStore store;
    // Old entries are put in first to show that a load replaces the list, also when it fails or
    // the file is empty.
    store.setEntries({"stale=1", "stale=2"});
    QCOMPARE(failure(store.Load_File(m_path)), error);
    QCOMPARE(store.entries(), entries);
    // A load that fails part way leaves the store partial, which is the state in which writes are
    // refused.
    QCOMPARE(store.isPartial(), error.has_value());
}

void TestEventFile::missingFileKeepsTheStore()
{
    EventStore store;
    store.setEntries({"5/3/2002=A"});
    // A missing file is no failure and leaves the list alone, unlike an empty file, which clears
    // it.
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.entries(), QStringList{"5/3/2002=A"});
    QVERIFY(!store.isPartial());
}

// Check_For_Pre() looks for an entry of the day, one-off or yearly. If there is one it is changed
// in place, or removed when the text is empty; if there is none, the text is appended. The flag
// yearly decides under which key the entry is written.
void TestEventFile::checkForPre_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yearly");
    QTest::addColumn<Failure>("result");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("new day appends") << records({"1/1/2003=x"}) << "5/3/2002"
                                     << "A" << false << Failure() << records({"1/1/2003=x", "5/3/2002=A"});
    QTest::newRow("new yearly appends") << QByteArray() << "5/3/2002"
                                        << "A" << true << Failure() << records({"5/3/9999=A"});
    QTest::newRow("one-off becomes yearly in place")
        << records({"5/3/2002=A", "6/3/2002=C"}) << "5/3/2002"
        << "B" << true << Failure() << records({"5/3/9999=B", "6/3/2002=C"});
    // Key 5/3/2010 finds the yearly 5/3/9999, which then holds for 2010 alone.
    QTest::newRow("yearly becomes one-off in place")
        << records({"1/1/2003=x", "5/3/9999=A"}) << "5/3/2010"
        << "B" << false << Failure() << records({"1/1/2003=x", "5/3/2010=B"});
    QTest::newRow("first of two matches changes") << records({"5/3/2002=A", "5/3/9999=B"}) << "5/3/2002"
                                                  << "C" << false << Failure() << records({"5/3/2002=C", "5/3/9999=B"});
    // No one-off exists for 2040, so the emptied text removes the yearly entry and with it the day
    // in every year.
    QTest::newRow("remove yearly from another year")
        << records({"1/1/2003=x", "5/3/9999=B", "2/2/2002=y"}) << "5/3/2040"
        << "" << false << Failure() << records({"1/1/2003=x", "2/2/2002=y"});
    // Written with LF by another program: a rewrite would show as CR LF.
    QTest::newRow("remove without entry leaves file") << QByteArray("\"1/1/2003=x\"\n") << "5/3/2002"
                                                      << "" << false << Failure() << QByteArray("\"1/1/2003=x\"\n");
    // Keys are compared as text: 05/03/2002 is not 5/3/2002, so a second entry for the same date
    // is appended.
    QTest::newRow("padded key is another day") << records({"05/03/2002=A"}) << "5/3/2002"
                                               << "B" << false << Failure() << records({"05/03/2002=A", "5/3/2002=B"});
    // A quote inside the text would end the quoted record early; each becomes an apostrophe, so
    // the record can be read back.
    QTest::newRow("quote written as apostrophe")
        << QByteArray() << "5/3/2002"
        << "say \"hi\"" << false << Failure() << records({"5/3/2002=say 'hi'"});
    // Every other entry is written back as the file held it, as one record in UTF-8.
    QTest::newRow("windows-1252 neighbours become UTF-8")
        << QByteArray("\"4/3/2002=Caf\xE9\"\r\n\"5/3/2002=A\"\r\n\"6/3/2002=\xC3\xA9t\xE9 \x80\"\r\n") << "5/3/2002"
        << "B" << false << Failure()
        << records({"4/3/2002=Caf\xC3\xA9", "5/3/2002=B", "6/3/2002=\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"});
    // The input mixes a byte order mark, LF, a lone CR, leading blanks, an unquoted field, a comma
    // between records and junk behind a closing quote. Removing one entry rewrites the others as
    // plain quoted records: the mark, the blanks and the junk go, and the quote inside a"b becomes
    // an apostrophe.
    QTest::newRow("other records in the file's own form")
        << QByteArray(
               "\xEF\xBB\xBF\"1/1/2003=x\"\n  7/3/2002=a\"b , \"8/3/2002=y\" junk\r\"5/3/2002=A\"\r\n\"9/3/2002=z\"")
        << "5/3/2002"
        << "" << false << Failure() << records({"1/1/2003=x", "7/3/2002=a'b", "8/3/2002=y", "9/3/2002=z"});
}

void TestEventFile::checkForPre()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, yearly);
    QFETCH(Failure, result);
    QFETCH(QByteArray, after);

    putBytes(m_path, before);
    EventStore store;
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(failure(store.Check_For_Pre(m_path, key, text, yearly)), result);
    QCOMPARE(readBytes(m_path), after);
}

// setKeyText() matches one exact key, where Check_For_Pre() would also take the day's entry of the
// other kind. The flag found tells whether an entry with that key was there, not whether the call
// succeeded.
void TestEventFile::setKeyText_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Failure>("result");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("after");

    // Two entries share the key 5/3/2002, so the rows can show that the first is changed and the
    // second stays.
    const QByteArray both = records({"5/3/9999=Y", "1/1/2003=x", "5/3/2002=A", "5/3/2002=B"});
    QTest::newRow("first with the key, in place")
        << both << "5/3/2002"
        << "C" << Failure() << true << records({"5/3/9999=Y", "1/1/2003=x", "5/3/2002=C", "5/3/2002=B"});
    QTest::newRow("the yearly key leaves the one-off")
        << both << "5/3/9999"
        << "Z" << Failure() << true << records({"5/3/9999=Z", "1/1/2003=x", "5/3/2002=A", "5/3/2002=B"});
    QTest::newRow("emptied, removed") << both << "5/3/2002"
                                      << "" << Failure() << true << records({"5/3/9999=Y", "1/1/2003=x", "5/3/2002=B"});
    // The yearly entry is neither changed nor turned into a one-off: a new entry goes behind it,
    // and found is false.
    QTest::newRow("a yearly entry is not the day's one-off")
        << records({"5/3/9999=Y"}) << "5/3/2002"
        << "A" << Failure() << false << records({"5/3/9999=Y", "5/3/2002=A"});
    QTest::newRow("padded key is another key") << records({"05/03/2002=A"}) << "5/3/2002"
                                               << "B" << Failure() << false << records({"05/03/2002=A", "5/3/2002=B"});
    QTest::newRow("nothing to remove, nothing written") << QByteArray("\"1/1/2003=x\"\n") << "5/3/2002"
                                                        << "" << Failure() << false << QByteArray("\"1/1/2003=x\"\n");
    QTest::newRow("other records made records in UTF-8")
        << QByteArray("\xEF\xBB\xBF\"4/3/2002=Caf\xE9\"\n  7/3/2002=a\"b , \"5/3/2002=A\"\r\n\"9/3/2002=z\"")
        << "5/3/2002"
        << "B" << Failure() << true << records({"4/3/2002=Caf\xC3\xA9", "7/3/2002=a'b", "5/3/2002=B", "9/3/2002=z"});
    const QByteArray damaged("\"5/3/2002=A\"\r\nplain words\r\n");
    QTest::newRow("not a calendar, never written") << damaged << "5/3/2002"
                                                   << "B" << Failure(FileError::Code::Refused) << false << damaged;
}

void TestEventFile::setKeyText()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(Failure, result);
    QFETCH(QByteArray, after);

    putBytes(m_path, before);
    // As the command line loads it: the bytes read, then given over.
    EventStore store;
    // Rows that end in Refused are those whose load failed, so the expected load error follows
    // from result.
    QCOMPARE(failure(store.loadBytes(readBytes(m_path))), result ? Failure(FileError::Code::Malformed) : Failure());
    bool found = false;
    QCOMPARE(failure(store.setKeyText(m_path, key, text, &found)), result);
    QTEST(found, "found");
    QCOMPARE(readBytes(m_path), after);
}

void TestEventFile::writeNewLineLeavesTheStore()
{
    EventStore store;
    store.setEntries({"1/1/2003=x"});
    QCOMPARE(store.Write_New_Line(m_path, "5/3/2002", "", false), std::nullopt);
    QVERIFY(!File_Exists(m_path));
    // The file gets the store's entries and the new one behind them, under the yearly key
    // 5/3/9999.
    QCOMPARE(store.Write_New_Line(m_path, "5/3/2002", "A", true), std::nullopt);
    QCOMPARE(readBytes(m_path), records({"1/1/2003=x", "5/3/9999=A"}));
    // The new entry is in the file but not in the store, so a later edit needs a fresh load first.
    QCOMPARE(store.entries(), QStringList{"1/1/2003=x"});

    store.setEntries({});
    QCOMPARE(store.Write_ALL(m_path), std::nullopt);
    QCOMPARE(readBytes(m_path), QByteArray());
}

void TestEventFile::textsSurviveWriteAndReload()
{
    // 200,000 letters of one byte and a final € of three bytes in UTF-8 make one record of more
    // than 200,000 bytes.
    const QString huge = QString(200000, u'x') + QChar(0x20AC);
    const QStringList texts = {"a, b", "one\r\ntwo\nthree", "a=b=c", QStringLiteral("Ünïcödé ✓"), huge};
    EventStore store;
    for (int i = 0; i < texts.size(); ++i) {
        // Gives 1/4/2002 to 5/4/2002, one day for each text, so no round overwrites an earlier
        // one.
        const QString key = QStringLiteral("%1/4/2002").arg(i + 1);
        // The append of the round before left the store behind the file. Without this load the
        // next edit would start from a list that lacks it.
        QCOMPARE(store.Load_File(m_path), std::nullopt);
        QCOMPARE(store.Check_For_Pre(m_path, key, texts[i], false), std::nullopt);
        // Reads the file apart from the store, so it proves what was written and not what the
        // store remembers.
        QCOMPARE(fileDayText(m_path, key), texts[i]);
    }
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.size(), texts.size());
    // Line breaks inside a record are kept as they were, CR LF and bare LF alike; only the closing
    // quote ends it.
    QVERIFY(readBytes(m_path).startsWith("\"1/4/2002=a, b\"\r\n\"2/4/2002=one\r\ntwo\nthree\"\r\n"));
}

// A lookup matches the day's own key and its yearly key and lets the last match in the file win.
// It stops at the first bad record and then returns what it has so far together with the error.
void TestEventFile::getMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yearlyMatched");
    QTest::addColumn<Failure>("error");

    const QByteArray both = records({"5/3/2002=A", "5/3/9999=B"});
    QTest::newRow("last match wins, yearly") << both << "5/3/2002"
                                             << "B" << true << Failure();
    QTest::newRow("yearly before, one-off last") << records({"5/3/9999=B", "5/3/2002=A"}) << "5/3/2002"
                                                 << "A" << false << Failure();
    QTest::newRow("other year sees yearly") << both << "5/3/2003"
                                            << "B" << true << Failure();
    QTest::newRow("no match") << both << "6/3/2002"
                              << "" << false << Failure();
    QTest::newRow("padded key not found") << records({"05/03/2002=A"}) << "5/3/2002"
                                          << "" << false << Failure();
    QTest::newRow("text holds =") << records({"1/1/2003=a=b"}) << "1/1/2003"
                                  << "a=b" << false << Failure();
    QTest::newRow("windows-1252 text") << QByteArray("\"5/3/2002=Caf\xE9\"\r\n\"6/3/2002=\xE2\x82\xAC\"\r\n")
                                       << "5/3/2002" << QStringLiteral("Café") << false << Failure();
    // The entry does start with the key and an =, but its own key ends at the first =, so the two
    // differ.
    QTest::newRow("key holding = matches nothing") << records({"5/3/2002=b=c"}) << "5/3/2002=b"
                                                   << "" << false << Failure();
    // 5/3/2002=C would win as the last match, but the bad record before it ends the search at A.
    QTest::newRow("key without a date stops") << records({"5/3/2002=A", "a=b", "5/3/2002=C"}) << "5/3/2002"
                                              << "A" << false << Failure(FileError::Code::Malformed);
    QTest::newRow("entry without = stops") << records({"5/3/2002=A", "junk", "5/3/2002=C"}) << "5/3/2002"
                                           << "A" << false << Failure(FileError::Code::Malformed);
    QTest::newRow("truncated keeps what was found") << QByteArray("\"5/3/2002=A\"\r\n\"5/3/2002=cut") << "5/3/2002"
                                                    << "A" << false << Failure(FileError::Code::Malformed);
}

void TestEventFile::getMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);

    putBytes(m_path, bytes);
    bool yearly = false;
    // Starts with an error that no row expects, so a row without failure proves that it is
    // cleared.
    std::optional<FileError> error = FileError{FileError::Code::WriteFailed, {}};
    QTEST(fileDayText(m_path, key, &yearly, &error), "text");
    QTEST(yearly, "yearlyMatched");
    QTEST(failure(error), "error");
    // Through the store, the same answer.
    EventStore store;
    yearly = false;
    error = FileError{FileError::Code::WriteFailed, {}};
    QTEST(store.dayText(m_path, key, &yearly, &error), "text");
    QTEST(yearly, "yearlyMatched");
    QTEST(failure(error), "error");

    // With the file gone both lookups find nothing, clear yearly and report no error. The store
    // must not answer from the entries it still had.
    QVERIFY(QFile::remove(m_path));
    QCOMPARE(fileDayText(m_path, key, &yearly, &error), QString());
    QCOMPARE(yearly, false);
    QCOMPARE(error, std::nullopt);
    QCOMPARE(store.dayText(m_path, key, &yearly, &error), QString());
    QCOMPARE(yearly, false);
    QCOMPARE(error, std::nullopt);
}

// A day can have a one-off and a yearly entry at once. An edit goes to the entry of the ticked
// kind, wherever it stands; if that kind is missing, the other one is changed in place. What is
// shown follows the last match and may be of the other kind.
void TestEventFile::editorWorksOnTheKindShown_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("shownYearly");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yearly");
    QTest::addColumn<QStringList>("after");

    // As an import leaves a one-off event on a birthday: the yearly text
    // with the event's, after the yearly entry.
    const QStringList yearlyFirst{"1/1/2003=x", "5/3/9999=Birthday", "5/3/2002=Birthday + Dentist", "6/3/2002=y"};
    const QString merged = QStringLiteral("Birthday + Dentist");
    // Shown is the one-off, but the tick asks for yearly, so 5/3/9999 gets the new text and the
    // one-off stays.
    QTest::newRow("yearly first, ticked")
        << yearlyFirst << "5/3/2002" << merged << false << "Party" << true
        << QStringList{"1/1/2003=x", "5/3/9999=Party", "5/3/2002=Birthday + Dentist", "6/3/2002=y"};
    QTest::newRow("yearly first, not ticked")
        << yearlyFirst << "5/3/2002" << merged << false << "Dentist" << false
        << QStringList{"1/1/2003=x", "5/3/9999=Birthday", "5/3/2002=Dentist", "6/3/2002=y"};
    // Emptying with the tick set removes the yearly entry and leaves the one-off that was shown.
    QTest::newRow("yearly first, emptied, ticked")
        << yearlyFirst << "5/3/2002" << merged << false << "" << true
        << QStringList{"1/1/2003=x", "5/3/2002=Birthday + Dentist", "6/3/2002=y"};
    QTest::newRow("yearly first, emptied, not ticked") << yearlyFirst << "5/3/2002" << merged << false << "" << false
                                                       << QStringList{"1/1/2003=x", "5/3/9999=Birthday", "6/3/2002=y"};
    // Another year has the yearly entry only, which turns one-off in place.
    QTest::newRow("yearly first, other year, not ticked")
        << yearlyFirst << "5/3/2003"
        << "Birthday" << true << "Lunch" << false
        << QStringList{"1/1/2003=x", "5/3/2003=Lunch", "5/3/2002=Birthday + Dentist", "6/3/2002=y"};

    const QStringList oneOffFirst{"1/1/2003=x", "5/3/2002=Dentist", "5/3/9999=Birthday", "6/3/2002=y"};
    QTest::newRow("one-off first, ticked")
        << oneOffFirst << "5/3/2002"
        << "Birthday" << true << "Party" << true
        << QStringList{"1/1/2003=x", "5/3/2002=Dentist", "5/3/9999=Party", "6/3/2002=y"};
    // Birthday is shown, as the yearly entry is last, but without the tick the one-off is the one
    // that changes.
    QTest::newRow("one-off first, not ticked")
        << oneOffFirst << "5/3/2002"
        << "Birthday" << true << "Lunch" << false
        << QStringList{"1/1/2003=x", "5/3/2002=Lunch", "5/3/9999=Birthday", "6/3/2002=y"};
    QTest::newRow("one-off first, emptied, ticked")
        << oneOffFirst << "5/3/2002"
        << "Birthday" << true << "" << true << QStringList{"1/1/2003=x", "5/3/2002=Dentist", "6/3/2002=y"};
    QTest::newRow("one-off first, emptied, not ticked")
        << oneOffFirst << "5/3/2002"
        << "Birthday" << true << "" << false << QStringList{"1/1/2003=x", "5/3/9999=Birthday", "6/3/2002=y"};
}

void TestEventFile::editorWorksOnTheKindShown()
{
    QFETCH(QStringList, before);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(bool, shownYearly);
    QFETCH(QString, text);
    QFETCH(bool, yearly);
    QFETCH(QStringList, after);

    putBytes(m_path, records(before));
    // Every lookup the editor opens with tells the same text and kind.
    bool isYearly = !shownYearly;
    QCOMPARE(fileDayText(m_path, key, &isYearly), shown);
    QCOMPARE(isYearly, shownYearly);
    EventStore store;
    // Set to the wrong kind before each lookup, so the lookup must write the flag for the check to
    // pass.
    isYearly = !shownYearly;
    QCOMPARE(store.dayText(m_path, key, &isYearly), shown);
    QCOMPARE(isYearly, shownYearly);
    // The key with an = added is an entry with empty text, so the parser can split it into day,
    // month and year. The joined string is a temporary; only the numbers are used later.
    const std::optional<ParsedEntryView> day = parseEntryView(key + u'=');
    QVERIFY(day);
    isYearly = !shownYearly;
    // keyText() gives an optional; the comparison with a filled one demands that the scan knows
    // the day.
    QCOMPARE(scanMonthDays(m_path, day->month, day->year, {}).keyText(key, &isYearly), std::optional<QString>(shown));
    QCOMPARE(isYearly, shownYearly);

    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.Check_For_Pre(m_path, key, text, yearly), std::nullopt);
    QCOMPARE(readBytes(m_path), records(after));
}

void TestEventFile::unchangedFileIsNotReadAgain()
{
    putBytes(m_path, records({"5/3/2002=A", "6/3/2002=B"}));
    EventStore store;
    QCOMPARE(store.dayText(m_path, "5/3/2002"), QStringLiteral("A"));
    QCOMPARE(store.dayText(m_path, "6/3/2002"), QStringLiteral("B"));
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.fileReads(), 1);

    // Its own write leaves the store in step; a new line does not.
    QCOMPARE(store.Check_For_Pre(m_path, "5/3/2002", "C", false), std::nullopt);
    QCOMPARE(store.dayText(m_path, "5/3/2002"), QStringLiteral("C"));
    QCOMPARE(store.fileReads(), 1);
    QCOMPARE(store.Check_For_Pre(m_path, "7/3/2002", "D", false), std::nullopt);
    QCOMPARE(store.dayText(m_path, "7/3/2002"), QStringLiteral("D"));
    // The appended entry put the store out of step, so the lookup read the file again and found D.
    QCOMPARE(store.fileReads(), 2);
}

void TestEventFile::outsideChangeBetweenEditsIsSeen_data()
{
    QTest::addColumn<bool>("sameSize");
    QTest::newRow("written in place, longer") << false;
    // 5/3/2002=X is as long as the 5/3/2002=B it replaces, so the size alone cannot show the
    // change.
    QTest::newRow("replaced by a rename, same size") << true;
}

void TestEventFile::outsideChangeBetweenEditsIsSeen()
{
    QFETCH(bool, sameSize);
    putBytes(m_path, records({"5/3/2002=A"}));
    EventStore store;
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    // After this write the store counts as in step with the file, the state in which an outside
    // change could be missed.
    QCOMPARE(store.Check_For_Pre(m_path, "5/3/2002", "B", false), std::nullopt);

    // Another program changes the file between the two edits.
    if (sameSize) {
        QVERIFY(writeFileAtomically(m_path, records({"5/3/2002=X"})));
    } else {
        putBytes(m_path, records({"5/3/2002=B", "9/3/2002=outside"}));
    }
    // This load has to notice the change. If it kept the old entries, the next write would undo
    // the other program's edit.
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.Check_For_Pre(m_path, "6/3/2002", "C", false), std::nullopt);
    QCOMPARE(readBytes(m_path),
             sameSize ? records({"5/3/2002=X", "6/3/2002=C"})
                      : records({"5/3/2002=B", "9/3/2002=outside", "6/3/2002=C"}));
}

void TestEventFile::storeLoadedAsideIsHandedOver_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("partial");

    QTest::newRow("whole") << records({"5/3/2002=A", "6/3/2002=B"}) << QStringList{"5/3/2002=A", "6/3/2002=B"} << false;
    QTest::newRow("failed part way") << QByteArray("\"5/3/2002=A\"\r\n\"6/3/2002=cut off") << QStringList{"5/3/2002=A"}
                                     << true;
}

void TestEventFile::storeLoadedAsideIsHandedOver()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(bool, partial);
    putBytes(m_path, bytes);
    EventStore store;
    QCOMPARE(store.dayText(m_path, "5/3/2002"), QStringLiteral("A"));
    // Empties the store and ends its tie to the file, as the two checks below show. The count of
    // reads is kept: the total further down is 2.
    store.release();
    QCOMPARE(store.size(), 0);
    QVERIFY(!store.isInStep(m_path));

    StoreLoad load;
    QVERIFY(!load.isPending());
    load.start(m_path);
    QVERIFY(load.isPending());
    // Returns with the loaded entries in the store and nothing pending, though the load was
    // started only just before.
    load.finishInto(store);
    QVERIFY(!load.isPending());
    QCOMPARE(store.entries(), entries);
    QCOMPARE(store.isPartial(), partial);
    QCOMPARE(store.isInStep(m_path), !partial);
    // One read came from dayText(), one from the load aside, which counts for the store that takes
    // it over.
    QCOMPARE(store.fileReads(), 2);

    // As after a Load_File of its own: in step with the file, or refusing
    // to write a part of it.
    QCOMPARE(failure(store.Load_File(m_path)), partial ? Failure(FileError::Code::Malformed) : Failure());
    // A partial store is not in step, so Load_File() reads the file a third time and fails again.
    QCOMPARE(store.fileReads(), partial ? 3 : 2);
    QCOMPARE(failure(store.Check_For_Pre(m_path, "6/3/2002", "C", false)),
             partial ? Failure(FileError::Code::Refused) : Failure());
    QCOMPARE(readBytes(m_path), partial ? bytes : records({"5/3/2002=A", "6/3/2002=C"}));
}

void TestEventFile::monthBoxes()
{
    // 1 March 2002 is a Friday: box 4 with weeks from Monday.
    const QString text = QString::fromUtf8(records({
        "5/3/2002=A",
        "5/3/9999=B",   // the later one shows
        "1/1/2003=a=b", // another month
        "6/3/2003=other year",
        "07/03/2002=padded",
        "31/3/9999=last",
        "1/3/2002=first",
        "31/2/9999=not in March",
    }));
    MonthEventsQuery query{3, 2002, Qt::Monday, QDate(2002, 3, 5)};
    MonthEvents events = monthEvents(text, query);
    QCOMPARE(events.error, std::nullopt);
    // The 5th is in box 4 + 5 - 1 = 8. Both entries match the day, and the later yearly one
    // overwrites the first.
    QCOMPARE(events.texts[8], std::optional<QString>("B"));
    // The boxes go by numbers, so 07/03/2002 lands on the 7th, box 4 + 7 - 1 = 10, where a lookup
    // by the key 7/3/2002 would miss it.
    QCOMPARE(events.texts[10], std::optional<QString>("padded"));
    QCOMPARE(events.texts[4], std::optional<QString>("first"));
    QCOMPARE(events.texts[34], std::optional<QString>("last"));
    // Filled are the 1st, 5th, 7th and 31st. The entries for January, for March 2003 and for 31
    // February are in none of the boxes.
    QCOMPARE(std::count_if(events.texts.begin(), events.texts.end(), [](const auto &t) { return t.has_value(); }), 4);
    QCOMPARE(events.alertText, std::nullopt); // alerts off

    // February 2002 starts on a Friday too; its 31st lands on a hidden box.
    query.shownMonth = 2;
    events = monthEvents(text, query);
    QCOMPARE(events.texts[34], std::optional<QString>("not in March"));

    query = {1, 2003, Qt::Sunday, QDate(2002, 3, 5)};
    events = monthEvents(text, query);
    QCOMPARE(events.texts[3], std::optional<QString>("a=b")); // 1 January 2003 is a Wednesday

    // A missing file shows an empty month without a failure; so does an empty one.
    events = readMonthEvents(m_path, query);
    QCOMPARE(events.error, std::nullopt);
    putBytes(m_path, {});
    events = readMonthEvents(m_path, query);
    QCOMPARE(events.error, std::nullopt);
    QVERIFY(std::none_of(events.texts.begin(), events.texts.end(), [](const auto &t) { return t.has_value(); }));
}

void TestEventFile::monthStopsAtFirstBadEntry()
{
    // Each of these is a broken record and not a number out of range: one slash, letters, no =, a
    // sign.
    for (const char *bad : {"5/3=one slash", "x/3/2002=letters", "no equals", "5/-3/2002=sign"}) {
        putBytes(m_path, records({"1/3/2002=before", "2/3/2002=alert", bad, "3/3/2002=after", "2/3/2002=later"}));
        // Today is 3 March; false and 1 say that no alert was shown yet and that alerts are on.
        const MonthEventsQuery query{3, 2002, Qt::Monday, QDate(2002, 3, 3), false, 1};
        const MonthEvents events = readMonthEvents(m_path, query);
        QCOMPARE(failure(events.error), Failure(FileError::Code::Malformed));
        QCOMPARE(events.texts[4], std::optional<QString>("before"));
        // The later entry for 2 March lies behind the bad record and is not reached, so the
        // earlier text stays in box 5.
        QCOMPARE(events.texts[5], std::optional<QString>("alert"));
        QCOMPARE(events.texts[6], std::nullopt);
        QCOMPARE(events.alertText, std::nullopt); // today's entry came after the failure
    }
    putBytes(m_path, "\"1/3/2002=before\"\r\n\"2/3/2002=cut");
    const MonthEvents events = readMonthEvents(m_path, {3, 2002, Qt::Monday, QDate(2002, 3, 5)});
    QCOMPARE(failure(events.error), Failure(FileError::Code::Malformed));
    QCOMPARE(events.texts[4], std::optional<QString>("before"));
}

// Loading and drawing accept numbers that parseEntry() rejects. A day outside the month is still
// placed by the same sum as any other, and such entries survive a save.
void TestEventFile::outOfRangeNumbersAreNoFailure()
{
    // 1 March 2002 is a Friday: box 4 with weeks from Monday.
    const QByteArray bytes = records({"0/0/0=odd", "32/3/2002=day 32", "0/3/2002=day 0", "5/13/2002=month 13",
                                      "5/3/0=year 0", "5/3/02=year 02", "5/3/10000=year 10000", "5/3/99999999999=huge",
                                      "3/3/2002=today", "6/3/2002=after"});
    putBytes(m_path, bytes);
    const MonthEventsQuery query{3, 2002, Qt::Monday, QDate(2002, 3, 3), false, 1};
    const MonthEvents events = readMonthEvents(m_path, query);
    QCOMPARE(events.error, std::nullopt);
    QCOMPARE(events.texts[3], std::optional<QString>("day 0")); // the box before the 1st
    // 4 + 32 - 1 = 35, the box after the 31st; day 0 gives 4 + 0 - 1 = 3 by the same sum.
    QCOMPARE(events.texts[35], std::optional<QString>("day 32"));
    QCOMPARE(events.texts[8], std::nullopt); // no 5 March in any of those years
    QCOMPARE(events.texts[6], std::optional<QString>("today"));
    QCOMPARE(events.texts[9], std::optional<QString>("after"));
    QCOMPARE(events.alertText, std::optional<QString>("today"));

    // A save for another day keeps those entries as they are.
    EventStore store;
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.Check_For_Pre(m_path, "6/3/2002", "changed", false), std::nullopt);
    // Built from the original bytes with one replacement, so every other record has to come back
    // byte for byte.
    QByteArray expected = bytes;
    expected.replace("6/3/2002=after", "6/3/2002=changed");
    QCOMPARE(readBytes(m_path), expected);
}

void TestEventFile::bytesDecodeAsTheWholeFileWould()
{
    // UTF-8 beside Windows-1252, a text that starts with a byte order mark
    // of its own, after the file's.
    putBytes(m_path,
             "\xEF\xBB\xBF\"5/3/2002=caf\xC3\xA9\"\r\n\"6/3/2002=\xE9t\xE9\"\r\n"
             "\"7/3/2002=\xEF\xBB\xBFmark\"\r\n");
    const MonthEvents events = readMonthEvents(m_path, {3, 2002, Qt::Monday, QDate(2002, 3, 6), false, 1});
    QCOMPARE(events.error, std::nullopt);
    QCOMPARE(events.texts[8], std::optional<QString>(QStringLiteral("café")));
    // The encoding is chosen for each record: C3 A9 is valid UTF-8 for é in the first, while the
    // lone E9 in the second is read as Windows-1252.
    QCOMPARE(events.texts[9], std::optional<QString>(QStringLiteral("été")));
    // Only the mark at the start of the file is dropped; the one inside the text stays as U+FEFF.
    QCOMPARE(events.texts[10], std::optional<QString>(QStringLiteral("\uFEFFmark")));
    QCOMPARE(events.alertText, std::optional<QString>(QStringLiteral("été")));
    QCOMPARE(fileDayText(m_path, "6/3/2002"), QStringLiteral("été"));
    QCOMPARE(fileDayText(m_path, "5/3/2002"), QStringLiteral("café"));
}

void TestEventFile::alert_data()
{
    QTest::addColumn<int>("shownMonth");
    QTest::addColumn<bool>("alertShown");
    QTest::addColumn<int>("showAlerts");
    QTest::addColumn<std::optional<QString>>("alert");

    // The entry for 2003 is not today's. Of the other two the first is the alert, whereas a box
    // shows the last.
    QTest::newRow("first of two for today") << 3 << false << 1 << std::optional<QString>("first");
    QTest::newRow("whatever month is shown") << 7 << false << 1 << std::optional<QString>("first");
    QTest::newRow("already shown today") << 3 << true << 1 << std::optional<QString>();
    QTest::newRow("alerts off") << 3 << false << 0 << std::optional<QString>();
    // The flag has to be 1 itself, so 2 does not switch alerts on.
    QTest::newRow("flag other than 1") << 3 << false << 2 << std::optional<QString>();
}

void TestEventFile::alert()
{
    QFETCH(int, shownMonth);
    QFETCH(bool, alertShown);
    QFETCH(int, showAlerts);

    const QString text = QString::fromUtf8(records({"5/3/2003=next year", "5/3/9999=first", "5/3/2002=second"}));
    // The cast is needed because braces do not allow an int variable to narrow to a 16-bit member.
    const MonthEventsQuery query{shownMonth, 2002, Qt::Monday, QDate(2002, 3, 5), alertShown, qint16(showAlerts)};
    QTEST(monthEvents(text, query).alertText, "alert");
}

// In all three rows the entries before the damage load well; the rest of the file is unknown to
// the store, and a write would lose it.
void TestEventFile::failedLoadIsNeverWrittenBack_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("cut off") << QByteArray("\"5/3/2002=A\"\r\n\"6/3/2002=B\"\r\n\"7/3/2002=cut off");
    QTest::newRow("line without =") << QByteArray(
        "\"5/3/2002=A\"\r\n\"6/3/2002=B\"\r\nplain words\r\n\"7/3/2002=C\"\r\n");
    QTest::newRow("key without a date") << QByteArray("\"5/3/2002=A\"\r\n\"6/3/2002=B\"\r\n\"name=value\"\r\n");
}

void TestEventFile::failedLoadIsNeverWrittenBack()
{
    QFETCH(QByteArray, damaged);
    putBytes(m_path, damaged);
    EventStore store;
    QCOMPARE(failure(store.Load_File(m_path)), Failure(FileError::Code::Malformed));
    QVERIFY(store.isPartial());
    // A write now would replace the file by the part that was read. All five calls here are
    // refused: an append, a removal, Write_ALL(), Write_New_Line() and removeEntry().
    QCOMPARE(failure(store.Check_For_Pre(m_path, "8/3/2002", "new", false)), Failure(FileError::Code::Refused));
    QCOMPARE(failure(store.Check_For_Pre(m_path, "5/3/2002", "", false)), Failure(FileError::Code::Refused));
    QCOMPARE(failure(store.Write_ALL(m_path)), Failure(FileError::Code::Refused));
    QCOMPARE(failure(store.Write_New_Line(m_path, "8/3/2002", "new", false)), Failure(FileError::Code::Refused));
    QCOMPARE(failure(store.removeEntry(m_path, 0, u"5/3/2002=A")), Failure(FileError::Code::Refused));
    QCOMPARE(readBytes(m_path), damaged);
    QCOMPARE(store.entries(), (QStringList{"5/3/2002=A", "6/3/2002=B"}));

    // Once a load succeeds, saving works again.
    putBytes(m_path, records({"5/3/2002=A"}));
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.Check_For_Pre(m_path, "8/3/2002", "new", false), std::nullopt);
    QCOMPARE(readBytes(m_path), records({"5/3/2002=A", "8/3/2002=new"}));
}

void TestEventFile::linkedDataFileIsReadNotWrittenThrough()
{
    // calendar.dat leads to a file outside the program folder.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString target = outside.filePath("shared.dat");
    const QByteArray shared = records({"5/3/2002=A"});
    putBytes(target, shared);
    QVERIFY(QFile::link(target, m_path));

    EventStore store;
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    QCOMPARE(store.entries(), QStringList{"5/3/2002=A"});
    // The save puts a regular file in place of the link. Written through the link, the entry would
    // end up in the file outside.
    QCOMPARE(store.Check_For_Pre(m_path, "6/3/2002", "B", false), std::nullopt);
    QCOMPARE(readBytes(target), shared);
    QVERIFY(!QFileInfo(m_path).isSymLink());
    QCOMPARE(readBytes(m_path), records({"5/3/2002=A", "6/3/2002=B"}));
}

// The position is a hint for where the entry was; the entry's full text decides. An entry that has
// moved is found elsewhere, and one whose text or key has changed is left alone with found false.
void TestEventFile::removeEntry_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("after");

    const QByteArray both = records({"5/3/2002=Dentist", "5/3/9999=Birthday"});
    QTest::newRow("the yearly one of a day with both")
        << both << 1 << "5/3/9999=Birthday" << true << records({"5/3/2002=Dentist"});
    QTest::newRow("the one-off one of a day with both")
        << both << 0 << "5/3/2002=Dentist" << true << records({"5/3/9999=Birthday"});
    // Entries added or removed before it since the line was made.
    QTest::newRow("moved in the file") << records({"1/1/2003=x", "5/3/2002=Dentist"}) << 0 << "5/3/2002=Dentist" << true
                                       << records({"1/1/2003=x"});
    // Changed by another program: its text is kept, and nothing is written.
    QTest::newRow("text changed") << records({"5/3/2002=Changed by CLI"}) << 0 << "5/3/2002=Dentist 9:30" << false
                                  << records({"5/3/2002=Changed by CLI"});
    QTest::newRow("gone") << QByteArray("\"6/3/2002=x\"\n") << 0 << "5/3/2002=Dentist" << false
                          << QByteArray("\"6/3/2002=x\"\n");
    // Same text but another key: the yearly entry is gone, and the one-off in its place must not
    // be removed.
    QTest::newRow("yearly made one-off") << records({"5/3/2002=Birthday"}) << 0 << "5/3/9999=Birthday" << false
                                         << records({"5/3/2002=Birthday"});
}

void TestEventFile::removeEntry()
{
    QFETCH(QByteArray, before);
    QFETCH(int, position);
    QFETCH(QString, entry);
    QFETCH(bool, found);
    QFETCH(QByteArray, after);

    putBytes(m_path, before);
    EventStore store;
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    // Starts as the opposite, so removeEntry() has to set it in each row.
    bool reported = !found;
    QCOMPARE(store.removeEntry(m_path, position, entry, &reported), std::nullopt);
    QCOMPARE(reported, found);
    QCOMPARE(readBytes(m_path), after);
}

void TestEventFile::failedWriteKeepsOldFileAndStore()
{
    const QByteArray old = records({"5/3/2002=A", "6/3/2002=B"});
    putBytes(m_path, old);
    EventStore store;
    QCOMPARE(store.Load_File(m_path), std::nullopt);
    const QStringList loaded = store.entries();
    // 100,000 bytes cannot fit under the limit of 4,096 set below, so both writes fail.
    const QString big(100000, u'x');
    {
        FileSizeLimit limit(4096);
        QCOMPARE(failure(store.Check_For_Pre(m_path, "5/3/2002", big, false)), Failure(FileError::Code::WriteFailed));
        QCOMPARE(failure(store.Check_For_Pre(m_path, "9/3/2002", big, false)), Failure(FileError::Code::WriteFailed));
    }
    QCOMPARE(readBytes(m_path), old);
    // The edit must be taken back when the write fails; otherwise the store would show a text the
    // file does not have, and the next save would write it.
    QCOMPARE(store.entries(), loaded);
    // Hidden files are listed too, so a temporary file left by the failed write would be seen.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"calendar.dat"});

    // A program folder that is a file cannot be written by anyone.
    const QString blocked = dataFilePath(m_path);
    QCOMPARE(failure(store.Write_ALL(blocked)), Failure(FileError::Code::WriteFailed));
    // An empty text removes 6/3/2002=B; as the write fails, the entry has to be back at its place.
    QCOMPARE(failure(store.Check_For_Pre(blocked, "6/3/2002", "", false)), Failure(FileError::Code::WriteFailed));
    QCOMPARE(store.entries(), loaded);
}

void TestEventFile::messagesAndPath()
{
    ScriptedPrompter prompter;
    // No error shows no message, so the three calls give two.
    showDataFileError(prompter, std::nullopt);
    showDataFileError(prompter, FileError{FileError::Code::Malformed, m_path});
    showDataFileError(prompter, FileError{FileError::Code::WriteFailed, m_path});
    QCOMPARE(prompter.messages().size(), size_t(2));
    // A failed load and a failed save have texts of their own; the path in the error does not
    // appear in them.
    QCOMPARE(prompter.messages()[0].text, QString("Error loading in data file."));
    QCOMPARE(prompter.messages()[1].text, QString("Error saving data file."));
    for (const auto &message : prompter.messages()) {
        QCOMPARE(message.title, QString("ERROR"));
        QCOMPARE(message.icon, MsgIcon::Critical);
        QCOMPARE(message.buttons, MsgButtons::Ok);
    }
    QCOMPARE(dataFilePath("/home/u/Tavrin"), QString("/home/u/Tavrin/calendar.dat"));
    // The date is written in the locale's form with zeros, then a blank line parts it from the
    // entry's text.
    QCOMPARE(alertMessage(QDate(2002, 3, 5), CalendarLocale(QLocale("en_GB")), "Dentist"),
             QString("Today: 05/03/2002\n\nDentist"));
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEventFile)
#include "tst_event_file.moc"
