// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_file.h"
#include "exchange/event_merge.h"
#include "support_lib/data_file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin;
using namespace Tavrin::Testing;
using namespace Tavrin::Exchange;

// Checks merging imported events into the data file, and the backup and restore around such a
// change. Tests write calendar.dat as bytes into a temporary folder made anew by init(), run the
// merge, and compare the file byte for byte. That way order, quoting and line ends are checked
// along with the texts. A merge either takes over the whole list or leaves the old file as it was,
// and the failure tests hold it to that.
Q_DECLARE_METATYPE(MergeResult)

namespace {

// Takes the date in the order of the data file's keys, day first, and turns it round for QDate,
// which wants the year first.
ImportedEvent imported(int day, int month, int year, const QString &text)
{
    return {QDate(year, month, day), text};
}

} // namespace

class TestEventMerge : public QObject {
    Q_OBJECT

private slots:
    void init();

    void holdsText_data();
    void holdsText();
    void merge_data();
    void merge();
    void mergeLeavesTheFileOnFailure_data();
    void mergeLeavesTheFileOnFailure();
    void failedWriteKeepsTheOldFile();
    void backupAndRestore();
    void staleBackupIsNotRestored();

private:
    QString dataPath() const { return Core::dataFilePath(m_dir->path()); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEventMerge::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestEventMerge::holdsText_data()
{
    QTest::addColumn<QString>("eventText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("holds");
    QTest::newRow("whole") << "Dentist" << "Dentist" << true;
    // Merged events share one entry, joined by " + ". A text counts as held when it equals one
    // such part, and this is what keeps a repeated import from doubling it.
    QTest::newRow("first part") << "Dentist + Gym" << "Dentist" << true;
    QTest::newRow("last part") << "Gym + Dentist" << "Dentist" << true;
    QTest::newRow("middle part") << "A + Dentist + B" << "Dentist" << true;
    QTest::newRow("part of a word") << "Dentistry" << "Dentist" << false;
    // The part is "Dentist 9:30", and a part has to match from end to end.
    QTest::newRow("inside a part") << "Gym + Dentist 9:30" << "Dentist" << false;
    QTest::newRow("plus without spaces") << "A+Dentist" << "Dentist" << false;
    // Parts are compared one at a time, so a text that itself contains " + " is not found across
    // two of them.
    QTest::newRow("two parts at once") << "A + B + C" << "A + B" << false;
    // The whole entry is compared too, so a joined text is recognised when it makes up all of the
    // entry.
    QTest::newRow("joined text held whole") << "A + B" << "A + B" << true;
    QTest::newRow("other case") << "dentist" << "Dentist" << false;
}

void TestEventMerge::holdsText()
{
    QFETCH(QString, eventText);
    QFETCH(QString, text);
    QFETCH(bool, holds);
    // The slot has the same name as the function under test and would be found first inside the
    // class. The qualification reaches the free function.
    QCOMPARE(Exchange::holdsText(eventText, text), holds);
}

void TestEventMerge::merge_data()
{
    QTest::addColumn<QStringList>("before"); // empty: no calendar.dat
    QTest::addColumn<QList<ImportedEvent>>("events");
    QTest::addColumn<MergeResult>("result");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("into a missing file")
        << QStringList() << QList{imported(5, 3, 2002, "Dentist"), imported(25, 12, 2002, "Party")} << MergeResult::Merged
        << QStringList{"5/3/2002=Dentist", "25/12/2002=Party"};
    QTest::newRow("append to the end")
        << QStringList{"1/1/2002=New year"} << QList{imported(5, 3, 2002, "Dentist")} << MergeResult::Merged
        << QStringList{"1/1/2002=New year", "5/3/2002=Dentist"};
    QTest::newRow("onto a one-off")
        << QStringList{"5/3/2002=Dentist"} << QList{imported(5, 3, 2002, "Gym")} << MergeResult::Merged
        << QStringList{"5/3/2002=Dentist + Gym"};
    // A yearly entry covers 25 December of 2002 too, so the text joins it instead of starting a
    // one-off entry for that day.
    QTest::newRow("onto a yearly")
        << QStringList{"1/1/2002=A", "25/12/9999=Christmas"} << QList{imported(25, 12, 2002, "Party")}
        << MergeResult::Merged << QStringList{"1/1/2002=A", "25/12/9999=Christmas + Party"};
    // Both entries match the day, and the one that stands first in the file takes the text.
    QTest::newRow("first of a one-off and a yearly")
        << QStringList{"25/12/9999=Christmas", "25/12/2002=Party"} << QList{imported(25, 12, 2002, "Tree")}
        << MergeResult::Merged << QStringList{"25/12/9999=Christmas + Tree", "25/12/2002=Party"};
    // The first event creates the entry and the second has to find it, although neither was in the
    // file before.
    QTest::newRow("two onto the same new day")
        << QStringList() << QList{imported(5, 3, 2002, "A"), imported(5, 3, 2002, "B")} << MergeResult::Merged
        << QStringList{"5/3/2002=A + B"};
    // Christmas arrives as a 2002 date but is already held by the yearly entry, so the result is
    // Unchanged.
    QTest::newRow("own export back: nothing doubled")
        << QStringList{"5/3/2002=Dentist", "25/12/9999=Christmas"}
        << QList{imported(5, 3, 2002, "Dentist"), imported(25, 12, 2002, "Christmas")} << MergeResult::Unchanged
        << QStringList{"5/3/2002=Dentist", "25/12/9999=Christmas"};
    // Gym is already one of the parts and adds nothing. Swim is new, which is enough to make the
    // result Merged.
    QTest::newRow("text held as one part")
        << QStringList{"5/3/2002=Dentist + Gym"} << QList{imported(5, 3, 2002, "Gym"), imported(5, 3, 2002, "Swim")}
        << MergeResult::Merged << QStringList{"5/3/2002=Dentist + Gym + Swim"};
    QTest::newRow("same event twice in the file")
        << QStringList() << QList{imported(5, 3, 2002, "A"), imported(5, 3, 2002, "A")} << MergeResult::Merged
        << QStringList{"5/3/2002=A"};
    // Only the first = separates key and text, so those in the old and the new text both survive.
    QTest::newRow("text with = and a line break")
        << QStringList{"5/3/2002=x=y"} << QList{imported(5, 3, 2002, "a=b\r\nc")} << MergeResult::Merged
        << QStringList{"5/3/2002=x=y + a=b\r\nc"};
    // Double quotes enclose the entries in the file, so one inside a text would end its entry
    // early.
    QTest::newRow("double quote becomes an apostrophe")
        << QStringList() << QList{imported(5, 3, 2002, "The \"big\" day")} << MergeResult::Merged
        << QStringList{"5/3/2002=The 'big' day"};
    // Keys are compared as text: 05/03/2002 does not equal 5/3/2002, so the day gets a second
    // entry and the old one stays as written.
    QTest::newRow("padded key of another program is another day")
        << QStringList{"05/03/2002=Old"} << QList{imported(5, 3, 2002, "New")} << MergeResult::Merged
        << QStringList{"05/03/2002=Old", "5/3/2002=New"};
    QTest::newRow("empty text brings nothing")
        << QStringList{"5/3/2002=A"} << QList{imported(5, 3, 2002, "")} << MergeResult::Unchanged
        << QStringList{"5/3/2002=A"};
}

void TestEventMerge::merge()
{
    QFETCH(QStringList, before);
    QFETCH(QList<ImportedEvent>, events);
    QFETCH(MergeResult, result);
    QFETCH(QStringList, after);

    // An empty list stands for no file at all, not for a file without entries.
    if (!before.isEmpty())
        QVERIFY(writeBytes(dataPath(), records(before)));
    QCOMPARE(Merge_Imported_Events(m_dir->path(), events), result);
    if (before.isEmpty() && result == MergeResult::Unchanged)
        QVERIFY(!QFile::exists(dataPath()));
    else
        QCOMPARE(readBytes(dataPath()), records(after));
}

void TestEventMerge::mergeLeavesTheFileOnFailure_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<ImportedEvent>>("events");
    QTest::addColumn<MergeResult>("result");
    const QByteArray good = records({"5/3/2002=Dentist"});
    QTest::newRow("entry without =") << records({"5/3/2002=A", "no equals sign"})
                                     << QList{imported(5, 3, 2002, "B")} << MergeResult::LoadFailed;
    QTest::newRow("unclosed quote") << QByteArray("\"5/3/2002=A\"\r\n\"6/3/2002=B")
                                    << QList{imported(5, 3, 2002, "B")} << MergeResult::LoadFailed;
    // The first event is valid and could be merged. It must not reach the file either, because one
    // bad event refuses the whole list.
    QTest::newRow("invalid date") << good << QList{imported(5, 3, 2002, "A"), ImportedEvent{QDate(), "B"}}
                                  << MergeResult::BadEvent;
    // In the file 5/3/9999 would mean every 5 March, so the event is refused rather than stored
    // with another meaning.
    QTest::newRow("year 9999 would read as yearly")
        << good << QList{imported(5, 3, 9999, "A")} << MergeResult::BadEvent;
    QTest::newRow("year the file cannot hold") << good << QList{imported(5, 3, 50, "A")} << MergeResult::BadEvent;
}

void TestEventMerge::mergeLeavesTheFileOnFailure()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<ImportedEvent>, events);
    QFETCH(MergeResult, result);
    QVERIFY(writeBytes(dataPath(), file));
    QCOMPARE(Merge_Imported_Events(m_dir->path(), events), result);
    // Compared as raw bytes, so even rewriting the same entries in a different form would show up.
    QCOMPARE(readBytes(dataPath()), file);
}

void TestEventMerge::failedWriteKeepsTheOldFile()
{
    const QByteArray file = records({"5/3/2002=Dentist"});
    QVERIFY(writeBytes(dataPath(), file));
    // Declared outside the block to outlive the limit, which is destroyed before the comparisons
    // run.
    MergeResult result;
    {
        // Room for the lock file, not for the merged data file.
        FileSizeLimit limit(200);
        // The new text alone is 300 characters, over the limit of 200 bytes, so writing the merged
        // file has to fail partway.
        result = Merge_Imported_Events(m_dir->path(), {imported(6, 3, 2002, QString(300, u'x'))});
    }
    QCOMPARE(result, MergeResult::WriteFailed);
    QCOMPARE(readBytes(dataPath()), file);
}

void TestEventMerge::backupAndRestore()
{
    const QByteArray file = records({"5/3/2002=Dentist"});
    QVERIFY(writeBytes(dataPath(), file));
    // A backup from an earlier import is in the way and has to be replaced, not kept.
    writeBytes(backupFilePath(m_dir->path()), "an older backup");

    const Backup backup = Backup_Data(m_dir->path());
    QVERIFY(backup.ok);
    QVERIFY(backup.taken);
    QCOMPARE(readBytes(backupFilePath(m_dir->path())), file);

    // Stands in for an import that has to be undone.
    QVERIFY(writeBytes(dataPath(), records({"5/3/2002=Dentist + Changed"})));
    // The restore is given the result of Backup_Data, which tells it whether a backup was taken in
    // this run.
    QVERIFY(Restore_Backup(m_dir->path(), backup));
    QCOMPARE(readBytes(dataPath()), file);
    // The restore uses the backup up, so it cannot be applied again later.
    QVERIFY(!QFile::exists(backupFilePath(m_dir->path())));
}

void TestEventMerge::staleBackupIsNotRestored()
{
    // No calendar.dat: there is nothing to back up, and the data.bak of some
    // earlier import must not become the calendar.
    QVERIFY(writeBytes(backupFilePath(m_dir->path()), records({"1/1/1999=Old"})));
    const Backup backup = Backup_Data(m_dir->path());
    // Having nothing to back up is a success. Only taken tells that data.bak does not belong to
    // this run.
    QVERIFY(backup.ok);
    QVERIFY(!backup.taken);
    // Reports success while changing nothing: calendar.dat stays absent and the old data.bak keeps
    // its content.
    QVERIFY(Restore_Backup(m_dir->path(), backup));
    QVERIFY(!QFile::exists(dataPath()));
    QCOMPARE(readBytes(backupFilePath(m_dir->path())), records({"1/1/1999=Old"}));
}

QTEST_GUILESS_MAIN(TestEventMerge)
#include "tst_event_merge.moc"
