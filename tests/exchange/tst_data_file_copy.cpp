// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_file.h"
#include "exchange/data_file_copy.h"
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

// Checks copying the calendar's data file out to a chosen path, taking a chosen file in as the new
// data file, and telling whether a path leads to the data file itself. Each test starts in a fresh
// temporary program folder with a subfolder "other" for files the user would pick. Results are
// judged twice, by the returned CopyResult and by the bytes left on disk. An import that replaces
// a data file must leave the old bytes in the backup, and a refused one must change nothing.
Q_DECLARE_METATYPE(CopyResult)

namespace {

// One whole record: key, "=", text, inside double quotes and ended by CR LF. Tests recognise the
// old data file by these bytes.
const QByteArray ownBytes = "\"5/3/2002=Dentist\"\r\n";

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data fills the table for its namesake,
// which then runs once per row, with init() before each run.
class TestDataFileCopy : public QObject {
    Q_OBJECT

private slots:
    void init();
    void exportCopies();
    void exportWithoutDataFile();
    void ownFile_data();
    void ownFile();
    void import_data();
    void import();
    void importIntoAnEmptyFolder();
    void importReplacesLinksNeverFollows_data();
    void importReplacesLinksNeverFollows();
    void exportFollowsALink();

private:
    QString data() const { return Core::dataFilePath(m_dir->path()); }
    // Replaced in init(), which deletes the previous folder, so no run sees another's files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDataFileCopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir("other"));
}

void TestDataFileCopy::exportCopies()
{
    QVERIFY(writeBytes(data(), ownBytes));
    const QString target = m_dir->filePath("other/copy.dat");
    // The target already exists, so the test also shows that an export overwrites instead of
    // refusing.
    QVERIFY(writeBytes(target, "older content"));
    QCOMPARE(Export_Data_File(m_dir->path(), target), CopyResult::Copied);
    QCOMPARE(readBytes(target), ownBytes);
}

void TestDataFileCopy::exportWithoutDataFile()
{
    const QString target = m_dir->filePath("other/copy.dat");
    QCOMPARE(Export_Data_File(m_dir->path(), target), CopyResult::NoDataFile);
    QVERIFY(!QFile::exists(target));
}

void TestDataFileCopy::ownFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("own");
    QTest::newRow("as spelled") << "calendar.dat" << true;
    QTest::newRow("through ..") << "other/../calendar.dat" << true;
    // A link beside calendar.dat that differs only in letter case; it can exist only where file
    // names are case-sensitive.
    QTest::newRow("link in other letter case") << "CALENDAR.DAT" << true;
    // Holds the same bytes as the data file, so the answer must come from which file it is, not
    // from its content.
    QTest::newRow("a copy") << "other/calendar.dat" << false;
    QTest::newRow("missing") << "none.dat" << false;
}

void TestDataFileCopy::ownFile()
{
    QFETCH(QString, path);
    QFETCH(bool, own);
    QVERIFY(writeBytes(data(), ownBytes));
    writeBytes(m_dir->filePath("other/calendar.dat"), ownBytes);
    QVERIFY(QFile::link(data(), m_dir->filePath("CALENDAR.DAT")));
    QCOMPARE(isOwnDataFile(m_dir->path(), m_dir->filePath(path)), own);
}

void TestDataFileCopy::import_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<CopyResult>("result");
    QTest::newRow("a data file") << QByteArray("\"1/1/2003=New\"\r\n\"2/2/9999=Yearly\"\r\n") << CopyResult::Copied;
    // No records at all still counts as a data file, so this import empties the calendar.
    QTest::newRow("empty") << QByteArray() << CopyResult::Copied;
    QTest::newRow("an entry without =") << QByteArray("\"1/1/2003=New\"\r\n\"hello\"\r\n") << CopyResult::NotADataFile;
    // The form of a record is checked, not whether its date exists.
    QTest::newRow("month 13, a date on no box") << QByteArray("\"1/13/2003=New\"\r\n") << CopyResult::Copied;
    QTest::newRow("quote left open") << QByteArray("\"1/1/2003=New\r\n") << CopyResult::NotADataFile;
    // The length is given because the bytes hold zeros, which would end a plain C string. The
    // literal is split after \x7f, as the E would otherwise be read as another hex digit.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0",
                                          10)
                            << CopyResult::NotADataFile;
}

void TestDataFileCopy::import()
{
    QFETCH(QByteArray, chosen);
    QFETCH(CopyResult, result);
    QVERIFY(writeBytes(data(), ownBytes));
    const QString path = m_dir->filePath("other/chosen.dat");
    QVERIFY(writeBytes(path, chosen));
    QCOMPARE(Import_Data_File(m_dir->path(), path), result);
    if (result == CopyResult::Copied) {
        QCOMPARE(readBytes(data()), chosen);
        QCOMPARE(readBytes(backupFilePath(m_dir->path())), ownBytes);
    } else {
        QCOMPARE(readBytes(data()), ownBytes);
        // A refused file must be caught before the backup is taken.
        QVERIFY(!QFile::exists(backupFilePath(m_dir->path())));
    }
}

void TestDataFileCopy::importIntoAnEmptyFolder()
{
    const QString path = m_dir->filePath("other/chosen.dat");
    QVERIFY(writeBytes(path, ownBytes));
    QCOMPARE(Import_Data_File(m_dir->path(), path), CopyResult::Copied);
    QCOMPARE(readBytes(data()), ownBytes);
    QVERIFY(!QFile::exists(backupFilePath(m_dir->path())));
}

void TestDataFileCopy::importReplacesLinksNeverFollows_data()
{
    QTest::addColumn<QString>("linked");
    QTest::newRow("data.bak") << "data.bak";
    QTest::newRow("calendar.dat") << "calendar.dat";
}

void TestDataFileCopy::importReplacesLinksNeverFollows()
{
    QFETCH(QString, linked);
    // The link leads out of the program folder, to a file that is not ours.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString victim = outside.filePath("victim");
    const QByteArray victimBytes = "root:x:0:0:root:/root:/bin/bash\n";
    // With calendar.dat as the link, its target holds the calendar's own data, which the backup
    // must then contain. With data.bak as the link, the target holds foreign bytes that writing
    // the backup must not touch.
    const bool dataLinked = linked == "calendar.dat";
    QVERIFY(writeBytes(victim, dataLinked ? ownBytes : victimBytes));
    if (!dataLinked)
        QVERIFY(writeBytes(data(), ownBytes));
    QVERIFY(QFile::link(victim, m_dir->filePath(linked)));
    const QString path = m_dir->filePath("other/chosen.dat");
    const QByteArray chosen = "\"1/1/2003=New\"\r\n";
    QVERIFY(writeBytes(path, chosen));

    QCOMPARE(Import_Data_File(m_dir->path(), path), CopyResult::Copied);
    QCOMPARE(readBytes(victim), dataLinked ? ownBytes : victimBytes);
    QVERIFY(!QFileInfo(m_dir->filePath(linked)).isSymLink());
    QCOMPARE(readBytes(data()), chosen);
    QCOMPARE(readBytes(backupFilePath(m_dir->path())), ownBytes);
}

void TestDataFileCopy::exportFollowsALink()
{
    // Where the user points: the file the link leads to.
    QVERIFY(writeBytes(data(), ownBytes));
    const QString target = m_dir->filePath("other/target.dat");
    QVERIFY(writeBytes(target, "older content"));
    const QString link = m_dir->filePath("other/link.dat");
    QVERIFY(QFile::link(target, link));
    QCOMPARE(Export_Data_File(m_dir->path(), link), CopyResult::Copied);
    // Unlike an import, an export leaves the link in place and writes through it.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), ownBytes);
}

QTEST_GUILESS_MAIN(TestDataFileCopy)
#include "tst_data_file_copy.moc"
