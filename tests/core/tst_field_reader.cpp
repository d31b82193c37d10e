// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field_reader.h"
#include "core/text_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Tavrin::Core;

// Checks three layers that build on one another: splitting text into quoted or plain fields,
// decoding bytes to text, and reading and writing whole files. Qt Test calls the slots one by one,
// and a slot with a matching _data slot runs once for each row of that table, fetching its columns
// by name. The file tests each make their own temporary folder, so no state passes between them.
// To tell a replaced file from an untouched one, the writing tests compare what nodeOf reports
// before and after a call.
class TestFieldReader : public QObject {
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void endedLineTellsRecordsApart();
    void nothingIsReadAfterAnUnclosedQuote();
    void decoding_data();
    void decoding();
    void readTextFileReportsWhatFailed();
    void readFileBytesKeepsToTheLimit_data();
    void readFileBytesKeepsToTheLimit();
    void atomicWriteReplacesAndFailsCleanly();
    void atomicWriteLeavesSameContentAlone_data();
    void atomicWriteLeavesSameContentAlone();
    void atomicWriteOnlyToRegularFiles_data();
    void atomicWriteOnlyToRegularFiles();
    void atomicWriteInPlaceInReadOnlyFolder();
};

namespace {

// Identity and kind of what sits at a path. All zeros means that nothing could be looked up there,
// which the tests use as "no such entry".
struct Node {
    ino_t inode = 0;
    mode_t mode = 0;
    qint64 mtimeNs = 0;
};

// Asks lstat, not stat, so a symbolic link is described itself and not what it points to. The link
// tests depend on this to see whether a link was kept or replaced.
Node nodeOf(const QString &path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    // Joins seconds and nanoseconds into one number: 2 s and 5 ns give 2000000005. The cast comes
    // before the multiplication so that the product is worked out in 64 bits.
    return {st.st_ino, st.st_mode, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

void TestFieldReader::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // False marks text that ends inside an open quote. Every other oddity in the table still
    // counts as a successful read.
    QTest::addColumn<bool>("ok");

    QTest::newRow("empty") << "" << QStringList{} << true;
    // A line of nothing but spaces and tabs gives no field, unlike a line holding an empty pair of
    // quotes, which gives one empty field in a later row.
    QTest::newRow("blank lines only") << "\r\n\n  \t\r\n" << QStringList{} << true;
    QTest::newRow("records CRLF") << "\"5/3/2002=A\"\r\n\"6/3/2002=B\"\r\n"
                                  << QStringList{"5/3/2002=A", "6/3/2002=B"} << true;
    QTest::newRow("records LF, no final break") << "\"a\"\n\"b\"" << QStringList{"a", "b"} << true;
    QTest::newRow("blank line between records") << "\"a\"\r\n\r\n\"b\"\r\n" << QStringList{"a", "b"} << true;
    QTest::newRow("comma and = inside quotes") << "\"1/1/2003=a=b, c\"\r\n" << QStringList{"1/1/2003=a=b, c"} << true;
    // Breaks within quotes belong to the field and are kept as written: the CR LF and the lone LF
    // both come back unchanged.
    QTest::newRow("line breaks inside quotes") << "\"x=one\r\ntwo\nthree\"\r\n\"y\"\r\n"
                                               << QStringList{"x=one\r\ntwo\nthree", "y"} << true;
    QTest::newRow("quoted keeps its spaces") << "  \"  a \"  ,b" << QStringList{"  a ", "b"} << true;
    QTest::newRow("unquoted trimmed") << " a b \t, c\n" << QStringList{"a b", "c"} << true;
    // Whatever follows the closing quote is skipped up to the next comma or line end, so xyz
    // vanishes and b is still read.
    QTest::newRow("text after closing quote dropped") << "\"a\"xyz,b\r\n" << QStringList{"a", "b"} << true;
    QTest::newRow("empty fields") << "a,,b\r\n\"\"\r\n" << QStringList{"a", "", "b", ""} << true;
    // The comma promises another field, so "a," yields a and an empty field before the line break
    // starts the next record.
    QTest::newRow("comma at end opens a field") << "a,\r\nb" << QStringList{"a", "", "b"} << true;
    QTest::newRow("lone CR ends a line") << "a\rb" << QStringList{"a", "b"} << true;
    // A quote opens a quoted field only where the field begins. Later on it is an ordinary
    // character and a comma still ends the field.
    QTest::newRow("quote inside unquoted field") << "a\"b,c" << QStringList{"a\"b", "c"} << true;
    // Fields completed before the cut are still handed out. The half-read "b=cut" is dropped and
    // the read reports failure.
    QTest::newRow("truncated inside quotes") << "\"a\"\r\n\"b=cut" << QStringList{"a"} << false;
    // The open quote takes in both commas and both line breaks, so not even the first field is
    // complete and the list stays empty.
    QTest::newRow("unclosed quote swallows the rest") << "\"a,b\r\nc,d\r\n" << QStringList{} << false;
}

void TestFieldReader::fields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(bool, ok);

    // Starts as the opposite of the expected result, so the test fails if readFields leaves the
    // flag unset.
    bool readOk = !ok;
    QCOMPARE(readFields(text, &readOk), expected);
    QCOMPARE(readOk, ok);

    // The view form hands out the same fields.
    FieldReader reader(text);
    QStringList viewed;
    // The loop ends the same way at the end of the text and at an unclosed quote, so failed() has
    // to be asked afterwards to tell them apart.
    while (const std::optional<QStringView> field = reader.nextView())
        viewed << field->toString();
    QCOMPARE(viewed, expected);
    QCOMPARE(reader.failed(), !ok);
    // Holds for the failing rows too: a failure leaves the reader at its end.
    QVERIFY(reader.atEnd());
}

void TestFieldReader::endedLineTellsRecordsApart()
{
    // The comma after a gives false, the CR LF after b true, the comma after the quoted c false,
    // and the LF after d true. For e the end of the text counts as the end of a line.
    FieldReader reader(u"a,b\r\n\"c\",d\ne");
    QList<std::pair<QString, bool>> got;
    // endedLine() speaks of the field just read, so it is asked after each next() and before the
    // following one.
    while (const std::optional<QString> field = reader.next())
        got.append({*field, reader.endedLine()});
    const QList<std::pair<QString, bool>> expected = {
        {"a", false}, {"b", true}, {"c", false}, {"d", true}, {"e", true}};
    QCOMPARE(got, expected);
}

void TestFieldReader::nothingIsReadAfterAnUnclosedQuote()
{
    FieldReader reader(u"\"never closed");
    // There is still text to read, so the reader is not at its end, although no field will come of
    // it.
    QVERIFY(!reader.atEnd());
    QCOMPARE(reader.next(), std::nullopt);
    QVERIFY(reader.failed());
    QVERIFY(reader.atEnd());
    // A second call must not start again in the middle of the broken field.
    QCOMPARE(reader.next(), std::nullopt);
}

void TestFieldReader::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ascii") << QByteArray("\"5/3/2002=A\"\r\n") << QString("\"5/3/2002=A\"\r\n");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC") << QStringLiteral("café €");
    // The literal is split because a hex escape takes in every hex digit after it: without the
    // break, the letter a would become part of the last escape.
    QTest::newRow("utf-8 bom dropped") << QByteArray("\xEF\xBB\xBF"
                                                     "a\xC3\xA9")
                                       << QStringLiteral("aé");
    // Only the first mark is removed. The second is content and comes out as U+FEFF.
    QTest::newRow("second bom kept") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                   "a")
                                     << QStringLiteral("\uFEFFa");
    QTest::newRow("windows-1252") << QByteArray("\x93"
                                                "caf\xE9\x94 \x80\x85")
                                  << QStringLiteral("“café” €…");
    // Bytes that windows-1252 leaves undefined become the code point of the same number, so they
    // stay distinct and none is lost.
    QTest::newRow("1252 undefined bytes")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("bom then 1252") << QByteArray("\xEF\xBB\xBF"
                                                 "\xE9")
                                   << QStringLiteral("é");
    // C3 opens a two-byte sequence, but the text ends there, so the byte is read by itself as
    // windows-1252.
    QTest::newRow("cut utf-8 sequence") << QByteArray("a\xC3") << QStringLiteral("aÃ");
    // C0 AF would be a two-byte spelling of the slash, which UTF-8 forbids. Both bytes fall back
    // to windows-1252 instead.
    QTest::newRow("overlong utf-8") << QByteArray("\xC0\xAF") << QStringLiteral("À¯");
    // These bytes would decode to U+D800, a surrogate, which is not valid in UTF-8, so each is
    // taken singly.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("í\u00A0€");
    // The choice is made sequence by sequence, not once for the whole text: C3 A9 and the lone E9
    // both become é in the same input.
    QTest::newRow("utf-8 beside one 1252 byte")
        << QByteArray("\"1/3/2002=\xC3\xA9t\xC3\xA9 caf\xC3\xA9\"\r\n\"2/3/2002=\xE9\"")
        << QStringLiteral("\"1/3/2002=été café\"\r\n\"2/3/2002=é\"");
    // E9 announces two continuation bytes but only 94 follows before the space. E9 and 94 are
    // therefore read singly, and the complete sequence after them is still taken as UTF-8.
    QTest::newRow("1252 byte before a continuation") << QByteArray("\xE9\x94 \xE2\x82\xAC") << QStringLiteral("é” €");
    QTest::newRow("cut sequence then valid") << QByteArray("\xE2\x82x\xE2\x82\xAC") << QStringLiteral("â‚x€");
    QTest::newRow("four-byte beside 1252") << QByteArray("\xF0\x9F\x98\x80\xA3") << QStringLiteral("\U0001F600£");
    // The four bytes would give U+110000, one past the last code point, so they come out as four
    // separate characters.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QStringLiteral("ô\u0090€€");
    QTest::newRow("second bom kept beside 1252") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                               "a\xE9")
                                                 << QStringLiteral("\uFEFFaé");
    // The length is given because a plain literal would be measured only up to its first NUL.
    QTest::newRow("nul kept") << QByteArray("a\0b", 3) << QStringView(u"a\0b", 3).toString();
}

void TestFieldReader::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodeText(bytes), expected);
}

void TestFieldReader::readTextFileReportsWhatFailed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath("missing.dat");
    std::optional<FileError> error;
    QCOMPARE(readTextFile(missing, &error), std::nullopt);
    QCOMPARE(error, (FileError{FileError::Code::NotFound, missing}));

    // A folder of that name is no file.
    QVERIFY(QDir(dir.path()).mkdir("folder.dat"));
    QVERIFY(!File_Exists(dir.filePath("folder.dat")));
    // The error still holds the previous failure here. Comparing the path as well as the code
    // shows that it was written anew.
    QCOMPARE(readTextFile(dir.filePath("folder.dat"), &error), std::nullopt);
    QCOMPARE(error, (FileError{FileError::Code::NotFound, dir.filePath("folder.dat")}));
    QVERIFY(!File_Exists(QString()));

    const QString present = dir.filePath("present.dat");
    QFile file(present);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Neither E9 byte starts a valid UTF-8 sequence, so the expected text also shows that
    // readTextFile applies the windows-1252 fallback.
    file.write("\xE9t\xE9");
    file.close();
    QVERIFY(File_Exists(present));
    QCOMPARE(readTextFile(present, &error), QStringLiteral("été"));
    // Success clears the error left by the earlier calls, so one variable can serve several reads.
    QCOMPARE(error, std::nullopt);
}

void TestFieldReader::readFileBytesKeepsToTheLimit_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("read");

    // The limit is inclusive: zero bytes pass a limit of zero.
    QTest::newRow("empty") << QByteArray() << qint64(0) << true;
    // The three bytes of the mark count towards the limit: 3 + 3 = 6.
    QTest::newRow("at the limit") << QByteArray("\xEF\xBB\xBF"
                                                "abc")
                                  << qint64(6) << true;
    QTest::newRow("a byte over") << QByteArray("abcdefg") << qint64(6) << false;
    QTest::newRow("no limit") << QByteArray(100000, 'x') << anyFileSize << true;
}

void TestFieldReader::readFileBytesKeepsToTheLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("file.dat");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    // Set to the other failure first, so that TooLarge can only come from the call.
    ReadFailure failure = ReadFailure::Unreadable;
    const std::optional<QByteArray> bytes = readFileBytes(path, maxBytes, &failure);
    if (read) {
        QCOMPARE(bytes, content); // the byte order mark is the file's
    } else {
        // A file over the limit gives nothing at all, not its first maxBytes bytes.
        QCOMPARE(bytes, std::nullopt);
        QCOMPARE(failure, ReadFailure::TooLarge);
    }
}

void TestFieldReader::atomicWriteReplacesAndFailsCleanly()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("out.dat");
    std::optional<FileError> error;
    QVERIFY(writeFileAtomically(path, "first", &error));
    QVERIFY(writeFileAtomically(path, encodeText(QStringLiteral("sécond")), &error));
    QCOMPARE(readTextFile(path), QStringLiteral("sécond"));
    // The exact list also shows that neither write left a temporary file beside the result.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.dat"});

    // A parent that is a file fails for every user, root included.
    const QString under = path + "/inner.dat";
    QVERIFY(!writeFileAtomically(under, "x", &error));
    QCOMPARE(error, (FileError{FileError::Code::WriteFailed, under}));
    QCOMPARE(readTextFile(path), QStringLiteral("sécond"));
}

void TestFieldReader::atomicWriteLeavesSameContentAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("other");
    // In every row both contents have the same length, so the size cannot tell them apart and the
    // bytes must be compared.
    QTest::newRow("short") << QByteArray("same") << QByteArray("diff");
    // Longer than a piece of the comparison, differing only at the end.
    const QByteArray large(700000, 'a');
    // The inner copy matters, since replace() changes the array it is called on and large is also
    // the row's first value.
    QTest::newRow("large, last byte differs") << large << QByteArray(large).replace(large.size() - 1, 1, "b");
    // Written in several stretches, the disk started on each.
    const QByteArray larger(9 * 1024 * 1024 + 3, 'a');
    QTest::newRow("larger, last byte differs") << larger << QByteArray(larger).replace(larger.size() - 1, 1, "b");
}

void TestFieldReader::atomicWriteLeavesSameContentAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, other);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("out.dat");
    QVERIFY(writeFileAtomically(path, content));
    const Node before = nodeOf(path);
    QTest::qSleep(20); // a rewrite would show in the time stamp as well as the inode
    QVERIFY(writeFileAtomically(path, content));
    const Node after = nodeOf(path);
    // An equal inode shows that no new file took the old one's place. The equal time stamp below
    // also rules out a rewrite in place.
    QCOMPARE(after.inode, before.inode);
    QCOMPARE(after.mtimeNs, before.mtimeNs);

    QVERIFY(writeFileAtomically(path, other));
    // Reads raw bytes without decoding. A file that fails to open gives an empty array, which
    // matches none of the contents here.
    const auto fileContent = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(fileContent(), other);

    // Given in pieces, the same: compared across the pieces' bounds, written in order.
    const auto pieces = [](const QByteArray &bytes) {
        // Cuts "diff" into "d", "if" and "f", and needs at least three bytes. The pieces are
        // views, so the array passed in must outlive their use.
        const QByteArrayView view(bytes);
        return QList<QByteArrayView>{view.first(1), view.sliced(1, 2), view.sliced(3)};
    };
    const Node written = nodeOf(path);
    QVERIFY(writeFileAtomically(path, pieces(other)));
    QCOMPARE(nodeOf(path).inode, written.inode);
    // The file holds the other content by now, so this call has to write.
    QVERIFY(writeFileAtomically(path, pieces(content)));
    QCOMPARE(fileContent(), content);
}

void TestFieldReader::atomicWriteOnlyToRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("exported");
    // What the path is after the write: "link" it was (its target written),
    // "file" (a regular file replacing the link) or "kept" (nothing written).
    QTest::addColumn<QString>("after");
    // The program's own files: a link in their place is replaced, never followed.
    QTest::newRow("own: link to a regular file") << "link" << false << "file";
    QTest::newRow("own: link to a fifo") << "link to fifo" << false << "file";
    QTest::newRow("own: dangling link") << "dangling" << false << "file";
    // "Kept" also means that the call reports failure, as the test derives its expected result
    // from this column.
    QTest::newRow("own: fifo") << "fifo" << false << "kept";
    QTest::newRow("own: folder") << "folder" << false << "kept";
    // An export writes where the user points: through a link to a regular file.
    QTest::newRow("export: link to a regular file") << "link" << true << "link";
    QTest::newRow("export: fifo") << "fifo" << true << "kept";
    QTest::newRow("export: link to a fifo") << "link to fifo" << true << "kept";
    QTest::newRow("export: dangling link") << "dangling" << true << "kept";
    QTest::newRow("export: folder") << "folder" << true << "kept";
}

void TestFieldReader::atomicWriteOnlyToRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, exported);
    QFETCH(QString, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("calendar.dat");
    const QString target = dir.filePath("elsewhere");
    const QByteArray targetName = QFile::encodeName(target);
    // Each branch puts one kind of node at path. Only "link" and "link to fifo" also create the
    // target.
    if (kind == "link") {
        QVERIFY(writeFileAtomically(target, "old"));
        QVERIFY(QFile::link(target, path));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "link to fifo") {
        QCOMPARE(::mkfifo(targetName.constData(), 0600), 0);
        QVERIFY(QFile::link(target, path));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(target, path));
    } else {
        QVERIFY(QDir(dir.path()).mkdir("calendar.dat"));
    }
    // Both are taken before the write. A target that does not exist gives mode 0, and the final
    // count then expects one entry in the folder instead of two.
    const Node pathBefore = nodeOf(path);
    const Node targetBefore = nodeOf(target);

    std::optional<FileError> error;
    const bool written = after != "kept";
    QCOMPARE(exported ? writeExportFile(path, "new", &error) : writeFileAtomically(path, "new", &error), written);
    // The error is set exactly when the call fails.
    QCOMPARE(error.has_value(), !written);
    const auto content = [](const QString &file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    if (after == "file") {
        QVERIFY(S_ISREG(nodeOf(path).mode));
        QCOMPARE(content(path), QByteArray("new"));
        // What the link led to is as it was; a dangling link's target is not made.
        QCOMPARE(nodeOf(target).inode, targetBefore.inode);
        QCOMPARE(nodeOf(target).mode, targetBefore.mode);
        // Only a regular target is opened: reading a FIFO with no writer would block, and a
        // dangling link has no target.
        if (S_ISREG(targetBefore.mode))
            QCOMPARE(content(target), QByteArray("old"));
    } else {
        // The path keeps its kind of node: a link stays a link, a FIFO a FIFO.
        QCOMPARE(nodeOf(path).inode, pathBefore.inode);
        QCOMPARE(nodeOf(path).mode, pathBefore.mode);
        if (after == "link")
            QCOMPARE(content(target), QByteArray("new"));
        else
            QCOMPARE(nodeOf(target).mode, targetBefore.mode);
    }
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden).size(),
             targetBefore.mode ? 2 : 1);
}

// A file that exists can still be updated where its folder accepts no new entry, which rules out a
// temporary file beside it. A file that does not exist yet cannot be made there.
void TestFieldReader::atomicWriteInPlaceInReadOnlyFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("program");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/calendar.dat";
    QVERIFY(writeFileAtomically(path, "\"1/1/2003=a\"\r\n"));
    // An immutable folder refuses new entries to every user, root included,
    // while its files stay writable.
    if (QProcess::execute("chattr", {"+i", folder}) != 0)
        QSKIP("the file system has no immutable folders");
    // Declared after dir and so destroyed before it: the flag is gone by the time the temporary
    // folder is deleted, even when a check returns early.
    const auto unlock = qScopeGuard([&folder] { QProcess::execute("chattr", {"-i", folder}); });
    QVERIFY(writeFileAtomically(path, "\"1/1/2003=b\"\r\n"));
    QCOMPARE(readTextFile(path), QStringLiteral("\"1/1/2003=b\"\r\n"));
    QVERIFY(!writeFileAtomically(folder + "/new.dat", "x"));
}

QTEST_GUILESS_MAIN(TestFieldReader)
#include "tst_field_reader.moc"
