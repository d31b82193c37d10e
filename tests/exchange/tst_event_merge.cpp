// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_file.h"
#include "core/event_store.h"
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

// Checks merging imported events into the entries of calendar.dat. The tables give the records
// before, the events and the records after, and compare whole files byte by byte, so the order of
// entries counts as well as their text. An event joins the entry of its day with " + ", or gets a
// new entry at the end if the day has none. Further tests cover the count of cut texts, the
// backup, and the rule that a merge that fails leaves the old file as it was.
Q_DECLARE_METATYPE(MergeResult)

namespace {

// Takes day, month, year, the order of the keys in the file, while QDate wants the year first. The
// flags for yearly and already cut texts keep their defaults; rows that need them build an
// ImportedEvent directly.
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
    void cutTexts_data();
    void cutTexts();
    void failedWriteKeepsTheOldFile();
    void backupBeforeTheWrite_data();
    void backupBeforeTheWrite();
    void manyEventsOnOneDay();

private:
    QString dataPath() const { return Core::dataFilePath(m_dir->path()); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEventMerge::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A text is held if it equals the whole entry text or exactly one of the parts between " + ". Case
// and spaces count, and a word inside a longer part does not.
void TestEventMerge::holdsText_data()
{
    QTest::addColumn<QString>("eventText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("holds");
    QTest::newRow("whole") << "Dentist"
                           << "Dentist" << true;
    QTest::newRow("first part") << "Dentist + Gym"
                                << "Dentist" << true;
    QTest::newRow("last part") << "Gym + Dentist"
                               << "Dentist" << true;
    QTest::newRow("middle part") << "A + Dentist + B"
                                 << "Dentist" << true;
    QTest::newRow("part of a word") << "Dentistry"
                                    << "Dentist" << false;
    QTest::newRow("inside a part") << "Gym + Dentist 9:30"
                                   << "Dentist" << false;
    QTest::newRow("plus without spaces") << "A+Dentist"
                                         << "Dentist" << false;
    // "A + B + C" has the parts A, B and C; "A + B" is none of them and not the whole text either,
    // so it is not held.
    QTest::newRow("two parts at once") << "A + B + C"
                                       << "A + B" << false;
    // Here the same "A + B" is held, because the whole text is compared as well as the parts.
    QTest::newRow("joined text held whole") << "A + B"
                                            << "A + B" << true;
    QTest::newRow("other case") << "dentist"
                                << "Dentist" << false;
}

void TestEventMerge::holdsText()
{
    QFETCH(QString, eventText);
    QFETCH(QString, text);
    QFETCH(bool, holds);
    // Qualified because the test slot of the same name hides the function under test.
    QCOMPARE(Exchange::holdsText(eventText, text), holds);
}

void TestEventMerge::merge_data()
{
    QTest::addColumn<QStringList>("before"); // empty: no calendar.dat
    QTest::addColumn<QList<ImportedEvent>>("events");
    QTest::addColumn<MergeResult>("result");
    QTest::addColumn<QStringList>("after");

    // Without a file the merge creates one, with the entries in the order of the events.
    QTest::newRow("into a missing file") << QStringList()
                                         << QList{imported(5, 3, 2002, "Dentist"), imported(25, 12, 2002, "Party")}
                                         << MergeResult::Merged << QStringList{"5/3/2002=Dentist", "25/12/2002=Party"};
    QTest::newRow("append to the end") << QStringList{"1/1/2002=New year"} << QList{imported(5, 3, 2002, "Dentist")}
                                       << MergeResult::Merged << QStringList{"1/1/2002=New year", "5/3/2002=Dentist"};
    QTest::newRow("onto a one-off") << QStringList{"5/3/2002=Dentist"} << QList{imported(5, 3, 2002, "Gym")}
                                    << MergeResult::Merged << QStringList{"5/3/2002=Dentist + Gym"};
    // A one-off event never joins a yearly entry, which would show it every
    // year: its year gets a one-off entry after the yearly one, holding both.
    QTest::newRow("onto a yearly: a one-off entry of both")
        << QStringList{"1/1/2002=A", "25/12/9999=Christmas", "2/1/2002=B"} << QList{imported(25, 12, 2002, "Party")}
        << MergeResult::Merged
        << QStringList{"1/1/2002=A", "25/12/9999=Christmas", "2/1/2002=B", "25/12/2002=Christmas + Party"};
    // The first event makes the one-off entry from the yearly text; the second must find that new
    // entry and join it. Starting from the yearly entry again would lose Party or repeat
    // Christmas.
    QTest::newRow("onto a yearly: two events of that year")
        << QStringList{"25/12/9999=Christmas"} << QList{imported(25, 12, 2002, "Party"), imported(25, 12, 2002, "Tree")}
        << MergeResult::Merged << QStringList{"25/12/9999=Christmas", "25/12/2002=Christmas + Party + Tree"};
    // When a day has several yearly entries the last one counts, so the one-off starts with "New"
    // and "Old" is left out.
    QTest::newRow("onto a yearly: the one that shows, the last")
        << QStringList{"25/12/9999=Old", "25/12/9999=New"} << QList{imported(25, 12, 2002, "Party")}
        << MergeResult::Merged << QStringList{"25/12/9999=Old", "25/12/9999=New", "25/12/2002=New + Party"};
    // The one-off is already there, so the event simply joins it and Christmas is not copied in.
    QTest::newRow("onto the one-off of a day with both")
        << QStringList{"25/12/9999=Christmas", "25/12/2002=Party"} << QList{imported(25, 12, 2002, "Tree")}
        << MergeResult::Merged << QStringList{"25/12/9999=Christmas", "25/12/2002=Party + Tree"};
    // The third field makes an event yearly: its year is dropped, so 25 December 2002 goes to
    // 25/12/9999. It passes over the one-off Party, although that has the very date of the event.
    QTest::newRow("a yearly event only with the yearly entry")
        << QStringList{"25/12/2002=Party", "25/12/9999=Christmas"}
        << QList{ImportedEvent{QDate(2002, 12, 25), "Tree", true}, ImportedEvent{QDate(2002, 3, 5), "Birthday", true}}
        << MergeResult::Merged << QStringList{"25/12/2002=Party", "25/12/9999=Christmas + Tree", "5/3/9999=Birthday"};
    QTest::newRow("a yearly event beside a one-off")
        << QStringList{"5/3/2002=Dentist"} << QList{ImportedEvent{QDate(2002, 3, 5), "Birthday", true}}
        << MergeResult::Merged << QStringList{"5/3/2002=Dentist", "5/3/9999=Birthday"};
    QTest::newRow("two onto the same new day")
        << QStringList() << QList{imported(5, 3, 2002, "A"), imported(5, 3, 2002, "B")} << MergeResult::Merged
        << QStringList{"5/3/2002=A + B"};
    // Christmas comes back as a one-off of 2002, but the yearly entry that shows on that day
    // already holds it, so no one-off is made and the file is not written.
    QTest::newRow("own export back: nothing doubled")
        << QStringList{"5/3/2002=Dentist", "25/12/9999=Christmas"}
        << QList{imported(5, 3, 2002, "Dentist"), imported(25, 12, 2002, "Christmas")} << MergeResult::Unchanged
        << QStringList{"5/3/2002=Dentist", "25/12/9999=Christmas"};
    QTest::newRow("text held as one part")
        << QStringList{"5/3/2002=Dentist + Gym"} << QList{imported(5, 3, 2002, "Gym"), imported(5, 3, 2002, "Swim")}
        << MergeResult::Merged << QStringList{"5/3/2002=Dentist + Gym + Swim"};
    // The second A is checked against the entry that the first one has just made, not only against
    // what the file held before.
    QTest::newRow("same event twice in the file")
        << QStringList() << QList{imported(5, 3, 2002, "A"), imported(5, 3, 2002, "A")} << MergeResult::Merged
        << QStringList{"5/3/2002=A"};
    // Only the first "=" of a record parts key from text, so later ones are plain text. The line
    // break stays too, since the record ends at its closing quote.
    QTest::newRow("text with = and a line break")
        << QStringList{"5/3/2002=x=y"} << QList{imported(5, 3, 2002, "a=b\r\nc")} << MergeResult::Merged
        << QStringList{"5/3/2002=x=y + a=b\r\nc"};
    // A double quote inside the text would close the record early, so it is replaced before
    // writing.
    QTest::newRow("double quote becomes an apostrophe")
        << QStringList() << QList{imported(5, 3, 2002, "The \"big\" day")} << MergeResult::Merged
        << QStringList{"5/3/2002=The 'big' day"};
    // Keys are compared as text, so 05/03/2002 and 5/3/2002 are different entries even though they
    // name the same date.
    QTest::newRow("padded key of another program is another day")
        << QStringList{"05/03/2002=Old"} << QList{imported(5, 3, 2002, "New")} << MergeResult::Merged
        << QStringList{"05/03/2002=Old", "5/3/2002=New"};
    // Leaves room for five characters. " + Gym" needs six, so " + Gy" goes in; after that Swim and
    // Run find no room at all.
    const QString full(maxEntryTextLength - 5, u'x');
    QTest::newRow("an entry grows to the longest text, no further")
        << QStringList{"5/3/2002=" + full}
        << QList{imported(5, 3, 2002, "Gym"), imported(5, 3, 2002, "Swim"), imported(5, 3, 2002, "Run")}
        << MergeResult::Merged << QStringList{"5/3/2002=" + full + " + Gy"};
    QTest::newRow("a long text is cut") << QStringList() << QList{imported(5, 3, 2002, QString(5000, u'y'))}
                                        << MergeResult::Merged
                                        << QStringList{"5/3/2002=" + QString(maxEntryTextLength, u'y')};
    // Without this rule the entry would end in a bare " + ".
    QTest::newRow("empty text brings nothing") << QStringList{"5/3/2002=A"} << QList{imported(5, 3, 2002, "")}
                                               << MergeResult::Unchanged << QStringList{"5/3/2002=A"};
}

void TestEventMerge::merge()
{
    QFETCH(QStringList, before);
    QFETCH(QList<ImportedEvent>, events);
    QFETCH(MergeResult, result);
    QFETCH(QStringList, after);

    // An empty list stands for no file at all, not for an empty file.
    if (!before.isEmpty())
        QVERIFY(writeBytes(dataPath(), records(before)));
    QCOMPARE(Merge_Imported_Events(m_dir->path(), events), result);
    if (before.isEmpty() && result == MergeResult::Unchanged)
        QVERIFY(!QFile::exists(dataPath()));
    else
        QCOMPARE(readBytes(dataPath()), records(after));
}

// Each row must be refused as a whole. The comparison is with the exact bytes of the file, so even
// a rewrite with the same entries in another form would fail.
void TestEventMerge::mergeLeavesTheFileOnFailure_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<ImportedEvent>>("events");
    QTest::addColumn<MergeResult>("result");
    const QByteArray good = records({"5/3/2002=Dentist"});
    // One bad record is enough to refuse the file, although the record of the day to be merged
    // into is fine. Writing it back would risk losing what could not be read.
    QTest::newRow("entry without =") << records({"5/3/2002=A", "no equals sign"}) << QList{imported(5, 3, 2002, "B")}
                                     << MergeResult::LoadFailed;
    QTest::newRow("unclosed quote") << QByteArray("\"5/3/2002=A\"\r\n\"6/3/2002=B") << QList{imported(5, 3, 2002, "B")}
                                    << MergeResult::LoadFailed;
    // The valid event comes first, so this row would catch a merge that writes events before it
    // has checked them all.
    QTest::newRow("invalid date") << good << QList{imported(5, 3, 2002, "A"), ImportedEvent{QDate(), "B"}}
                                  << MergeResult::BadEvent;
    // 9999 in a key marks a yearly entry, so a one-off event of that year would turn into one that
    // shows each year.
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
    QCOMPARE(readBytes(dataPath()), file);
}

// The count is of events that lost some or all of their text, whether here or earlier when they
// were read.
void TestEventMerge::cutTexts_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<ImportedEvent>>("events");
    QTest::addColumn<int>("cut");
    const QString longText(maxEntryTextLength + 1, u'y');
    QTest::newRow("none") << QStringList() << QList{imported(5, 3, 2002, "A")} << 0;
    QTest::newRow("one too long") << QStringList() << QList{imported(5, 3, 2002, longText)} << 1;
    QTest::newRow("just the longest") << QStringList()
                                      << QList{imported(5, 3, 2002, longText.first(maxEntryTextLength))} << 0;
    // The last field says the reader has already cut this text. It is short and goes in whole, yet
    // it still counts.
    QTest::newRow("cut where it was read")
        << QStringList() << QList{ImportedEvent{QDate(2002, 3, 5), "A", false, true}} << 1;
    // Two characters are left, fewer than the separator alone needs, so A and B are both lost and
    // count as two. C goes to another day and is not affected.
    QTest::newRow("no room left on the day")
        << QStringList{"5/3/2002=" + QString(maxEntryTextLength - 2, u'x')}
        << QList{imported(5, 3, 2002, "A"), imported(5, 3, 2002, "B"), imported(6, 3, 2002, "C")} << 2;
    // The emoji takes two UTF-16 units, so the text is one unit over the limit. Cutting exactly at
    // the limit would keep only the first half, so the cut has to fall one unit earlier.
    QTest::newRow("a surrogate pair is not split")
        << QStringList()
        << QList{imported(5, 3, 2002, QString(maxEntryTextLength - 1, u'y') + QString::fromUcs4(U"\U0001F600"))} << 1;
}

void TestEventMerge::cutTexts()
{
    QFETCH(QStringList, before);
    QFETCH(QList<ImportedEvent>, events);
    QFETCH(int, cut);
    if (!before.isEmpty())
        QVERIFY(writeBytes(dataPath(), records(before)));
    MergeCounts counts;
    QCOMPARE(Merge_Imported_Events(m_dir->path(), events, &counts), MergeResult::Merged);
    QCOMPARE(counts.cut, cut);
    // The written file is read back through the store, so the lengths are checked on the texts as
    // the program would load them.
    Core::EventStore store;
    // No value means that the file loaded without an error.
    QCOMPARE(store.Load_File(dataPath()), std::nullopt);
    for (const QString &entry : store.entries()) {
        const QString text = entry.sliced(entry.indexOf(u'=') + 1);
        QVERIFY(text.size() <= maxEntryTextLength);
        // back() needs a text that is not empty; each row of the table leaves at least one
        // character in its entries.
        QVERIFY(!text.back().isHighSurrogate());
    }
}

void TestEventMerge::failedWriteKeepsTheOldFile()
{
    const QByteArray file = records({"5/3/2002=Dentist"});
    QVERIFY(writeBytes(dataPath(), file));
    // Declared outside the block so that it can be checked once the limit's scope has ended.
    MergeResult result;
    {
        // Room for the lock file and data.bak, not for the merged data file.
        FileSizeLimit limit(200);
        // The new text alone has 300 characters, over the limit of 200 bytes, while the old file
        // with its single short record is far below it.
        result = Merge_Imported_Events(m_dir->path(), {imported(6, 3, 2002, QString(300, u'x'))});
    }
    QCOMPARE(result, MergeResult::WriteFailed);
    QCOMPARE(readBytes(dataPath()), file);
    // There was room to take the backup, but after a failed write none may remain, since the data
    // file was not replaced.
    QVERIFY(!QFile::exists(backupFilePath(m_dir->path())));
}

// The backup column is what data.bak must hold afterwards: the bytes of the old data file if the
// merge replaced it, otherwise the older backup still in place.
void TestEventMerge::backupBeforeTheWrite_data()
{
    QTest::addColumn<QStringList>("before"); // empty: no calendar.dat
    QTest::addColumn<QList<ImportedEvent>>("events");
    QTest::addColumn<QByteArray>("backup");
    const QByteArray older = "an older backup";
    QTest::newRow("taken of the file merged into")
        << QStringList{"5/3/2002=Dentist"} << QList{imported(6, 3, 2002, "Gym")} << records({"5/3/2002=Dentist"});
    // The event is already held, so the merge is Unchanged. Taking a backup anyway would throw
    // away the older one for nothing.
    QTest::newRow("nothing written, nothing taken")
        << QStringList{"5/3/2002=Dentist"} << QList{imported(5, 3, 2002, "Dentist")} << older;
    QTest::newRow("no calendar.dat: nothing to take") << QStringList() << QList{imported(6, 3, 2002, "Gym")} << older;
    QTest::newRow("a refused import takes nothing")
        << QStringList{"5/3/2002=Dentist"} << QList{imported(6, 3, 9999, "Gym")} << older;
}

void TestEventMerge::backupBeforeTheWrite()
{
    QFETCH(QStringList, before);
    QFETCH(QList<ImportedEvent>, events);
    QFETCH(QByteArray, backup);
    if (!before.isEmpty())
        QVERIFY(writeBytes(dataPath(), records(before)));
    // Put there for each row, so that a backup left alone can be told from one taken anew.
    QVERIFY(writeBytes(backupFilePath(m_dir->path()), "an older backup"));
    (void)Merge_Imported_Events(m_dir->path(), events);
    QCOMPARE(readBytes(backupFilePath(m_dir->path())), backup);
}

void TestEventMerge::manyEventsOnOneDay()
{
    // Every event is looked for among the day's parts as they grow: each
    // repeat is found, nothing is doubled.
    QList<ImportedEvent> events;
    QStringList parts;
    for (int i = 0; i < 1000; ++i) {
        // The numbers 0 to 499 come twice. "1" also occurs inside "10" and "21", so a plain search
        // for the text would wrongly report many of them as held.
        events.append(imported(5, 3, 2002, QString::number(i % 500)));
        if (i < 500)
            parts.append(QString::number(i));
    }
    MergeCounts counts;
    QCOMPARE(Merge_Imported_Events(m_dir->path(), events, &counts), MergeResult::Merged);
    // The joined text has 1390 digits and 499 separators of three characters, 2887 in all, which
    // must still fit into one entry.
    QCOMPARE(counts.cut, 0);
    QCOMPARE(readBytes(dataPath()), records({"5/3/2002=" + parts.join(" + ")}));
}

QTEST_GUILESS_MAIN(TestEventMerge)
#include "tst_event_merge.moc"
