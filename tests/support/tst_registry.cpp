// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/registry.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Tavrin::Support;

namespace {

// The bytes the store holds for a value, read back through the backend.
RegValue storedValue(RegistryBackend &backend, RegRoot root, const QString &key, const QString &name)
{
    RegValue value;
    // A failed query gives back a default-made RegValue, so callers notice the failure only when
    // they compare type and data.
    if (backend.queryValue(root, key, name, value) != RegStatus::Done)
        return {};
    return value;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one. That is enough here, because
    // the one caller compares with non-empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The data functions fill tables, and the test of the same name runs once per row. Most tests go
// through Set_Reg_Value and Get_Reg_Value; they turn to the backend itself when they need the
// exact stored bytes or must tell an empty value from a missing one.
class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The counter
    // gives every run its own folder name, reg1, reg2 and so on, so no row sees what an earlier
    // one stored. The folder is only named here, not created, and some tests rely on that.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_backend = std::make_unique<IniRegistryBackend>(m_dir.filePath(QStringLiteral("reg%1").arg(++m_run)));
    }

    void roots_data();
    void roots();
    void missingValueKeepsDefault_data();
    void missingValueKeepsDefault();
    void storedForms_data();
    void storedForms();
    void textReadsBackWithoutLastByte_data();
    void textReadsBackWithoutLastByte();
    void emptyTextReadsAsAbsent();
    void numbersAndTruthValues_data();
    void numbersAndTruthValues();
    void oversizedValues();
    void unknownRootWritesNothing();
    void unknownTypeCreatesKeyOnly();
    void namesIgnoreLetterCase();
    void dynDataHasNoStore();
    void rootFileThatIsNoRegularFileIsLeftAlone();
    void defaultStoreIsPerUserAndAtomic();
    void configFileRoot();
    void configFileRootKeepsOtherLines();

private:
    // Declared before the backend, so it is destroyed after it and the folder outlives the object
    // that works in it.
    QTemporaryDir m_dir;
    int m_run = 0;
    std::unique_ptr<IniRegistryBackend> m_backend;
};

void TestRegistry::roots_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RegRoot>("root");
    QTest::newRow("HKCU") << "HKCU" << RegRoot::CurrentUser;
    QTest::newRow("lower hkcu") << "hkcu" << RegRoot::CurrentUser;
    QTest::newRow("mixed HkLm") << "HkLm" << RegRoot::LocalMachine;
    QTest::newRow("HKU") << "HKU" << RegRoot::Users;
    QTest::newRow("HKDD") << "HKDD" << RegRoot::DynData;
    QTest::newRow("HKCC") << "hkcc" << RegRoot::CurrentConfig;
    QTest::newRow("HKCR") << "HKCR" << RegRoot::ClassesRoot;
    // Only the short names count, in upper or lower case. The long Windows spelling is not
    // recognised.
    QTest::newRow("long name") << "HKEY_CURRENT_USER" << RegRoot::Unknown;
    // The text is matched as it stands; a leading blank is not trimmed away.
    QTest::newRow("padded") << " HKCU" << RegRoot::Unknown;
    QTest::newRow("empty") << "" << RegRoot::Unknown;
    // A text that is no root name can still name a configuration file, but a path to nothing and a
    // path to a folder both stay Unknown. The accepted case is in configFileRoot.
    QTest::newRow("missing file") << "/nonexistent/x.ini" << RegRoot::Unknown;
    QTest::newRow("a folder") << "/tmp" << RegRoot::Unknown;
}

void TestRegistry::roots()
{
    QFETCH(QString, text);
    QFETCH(RegRoot, root);
    QCOMPARE(Get_Reg_Root(text), root);
}

void TestRegistry::missingValueKeepsDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("missing value") << "Software\\Tavrin" << "Nothing" << "S";
    QTest::newRow("missing key") << "Software\\Nowhere" << "Tavrin" << "S";
    QTest::newRow("missing dword") << "Software\\Tavrin" << "Nothing" << "D";
    QTest::newRow("missing binary") << "Software\\Tavrin" << "Nothing" << "B";
}

void TestRegistry::missingValueKeepsDefault()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, type);
    // Puts the root's file and the key in place, so that the "missing value" row fails at the
    // value and not already at the key.
    QCOMPARE(Set_Reg_Value("HKCU", "Software\\Tavrin", "Present", "S", "x", *m_backend), RegStatus::Done);

    // Starts with something other than the default, which shows that the call assigns the default
    // even when it reports NotFound.
    QVariant result = 42;
    QCOMPARE(Get_Reg_Value("HKCU", key, name, type, "BLANK", result, *m_backend), RegStatus::NotFound);
    // The default comes back as it was passed: the text BLANK is not converted, even for types D
    // and B.
    QCOMPARE(result, QVariant("BLANK"));
}

void TestRegistry::storedForms_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<quint32>("storedType");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text abc, no terminating zero") << "S" << QVariant("abc") << RegType::String << QByteArray("abc");
    QTest::newRow("empty text kept") << "S" << QVariant("") << RegType::String << QByteArray();
    // The type letter works in lower case too. The single character é becomes the two bytes c3 a9.
    QTest::newRow("text as UTF-8") << "s" << QVariant(QStringLiteral("é")) << RegType::String << QByteArray("\xc3\xa9");
    // The word is capitalised, unlike the "true" that QVariant itself would give as text.
    QTest::newRow("truth value as text") << "S" << QVariant(true) << RegType::String << QByteArray("True");
    // A truth value takes two bytes, all bits set for true and all clear for false.
    QTest::newRow("true as B") << "B" << QVariant(true) << RegType::Binary << QByteArray("\xff\xff", 2);
    QTest::newRow("false as b") << "b" << QVariant(false) << RegType::Binary << QByteArray(2, '\0');
    QTest::newRow("text True as B") << "B" << QVariant("true") << RegType::Binary << QByteArray("\xff\xff", 2);
    QTest::newRow("-1 as D") << "D" << QVariant(-1) << RegType::Dword << QByteArray("\xff\xff\xff\xff", 4);
    // Low byte first: 258 is 0x0102, so 02 comes before 01. The explicit length is needed because
    // the array would otherwise end at the first zero byte.
    QTest::newRow("258 as d") << "d" << QVariant(258) << RegType::Dword << QByteArray("\x02\x01\0\0", 4);
    QTest::newRow("true as D is -1") << "D" << QVariant(true) << RegType::Dword << QByteArray("\xff\xff\xff\xff", 4);
    // A tie goes to the even neighbour, so 2.5 gives 2 and not 3.
    QTest::newRow("2.5 as D rounds to even") << "D" << QVariant(2.5) << RegType::Dword << QByteArray("\x02\0\0\0", 4);
    // Text that holds a number is converted first. -32768 is 0xffff8000 in 32 bits, stored as 00
    // 80 ff ff.
    QTest::newRow("text -32768 as D") << "D" << QVariant("-32768") << RegType::Dword << QByteArray("\x00\x80\xff\xff", 4);
}

void TestRegistry::storedForms()
{
    QFETCH(QString, type);
    QFETCH(QVariant, value);
    QFETCH(quint32, storedType);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Set_Reg_Value("HKCU", "Software\\Tavrin", "V", type, value, *m_backend), RegStatus::Done);
    // Reads through the backend, because Get_Reg_Value drops the last byte of a text and would
    // hide what was really stored.
    const RegValue stored = storedValue(*m_backend, RegRoot::CurrentUser, "Software\\Tavrin", "V");
    QCOMPARE(stored.type, storedType);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(stored.data.toHex(), bytes.toHex());
}

void TestRegistry::textReadsBackWithoutLastByte_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("read");
    // Reading takes the last byte for a terminating zero and drops it unseen. Set_Reg_Value stores
    // none, so abc comes back as ab.
    QTest::newRow("written by us") << QByteArray("abc") << "ab";
    // The path has 13 characters; length 14 takes in the literal's own terminating zero, and the
    // path then reads back whole.
    QTest::newRow("with terminating zero") << QByteArray("/home/u/3.bmp", 14) << "/home/u/3.bmp";
    // Dropping the only byte leaves an empty text, not the default NONE. Only data that was empty
    // to begin with reads as the default.
    QTest::newRow("one byte") << QByteArray("a") << "";
    // The last byte is the second half of é. The lone c3 left behind is dropped as well and does
    // not turn into a replacement character.
    QTest::newRow("cut inside a character") << QByteArray("a\xc3\xa9") << "a";
}

void TestRegistry::textReadsBackWithoutLastByte()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, read);
    // The bytes go in through the backend, so a row can hold forms that Set_Reg_Value does not
    // write, such as a text with its terminating zero.
    QCOMPARE(m_backend->createKey(RegRoot::CurrentUser, "Control Panel\\Desktop"), RegStatus::Done);
    QCOMPARE(m_backend->setValue(RegRoot::CurrentUser, "Control Panel\\Desktop", "Wallpaper",
                                 {RegType::String, stored}),
             RegStatus::Done);
    QVariant result;
    QCOMPARE(Get_Reg_Value("HKCU", "Control Panel\\Desktop", "Wallpaper", "S", "NONE", result, *m_backend),
             RegStatus::Done);
    QCOMPARE(result.toString(), read);
}

void TestRegistry::emptyTextReadsAsAbsent()
{
    // A cleared value stays in place with empty data and reads as the default:
    // that is how a cleared entry differs from a set one.
    QCOMPARE(Set_Reg_Value("HKLM", "Software\\Run", "Tavrin", "S", "", *m_backend), RegStatus::Done);
    RegValue stored;
    // Done, not NotFound: the value exists although it has no data.
    QCOMPARE(m_backend->queryValue(RegRoot::LocalMachine, "Software\\Run", "Tavrin", stored), RegStatus::Done);
    QVERIFY(stored.data.isEmpty());
    QVariant result;
    // The status is Done even though the default is handed out, so only the status tells a cleared
    // value from a missing one.
    QCOMPARE(Get_Reg_Value("HKLM", "Software\\Run", "Tavrin", "S", "BLANK", result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant("BLANK"));
}

void TestRegistry::numbersAndTruthValues_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("read");
    QTest::newRow("D -1") << "D" << QVariant(-1) << QVariant(qint32(-1));
    QTest::newRow("D 32767") << "D" << QVariant(32767) << QVariant(qint32(32767));
    QTest::newRow("B true") << "B" << QVariant(true) << QVariant(true);
    QTest::newRow("B false") << "B" << QVariant(false) << QVariant(false);
    // A number other than zero counts as true, and the 7 itself is not kept: what comes back is a
    // truth value.
    QTest::newRow("B from number 7") << "B" << QVariant(7) << QVariant(true);
}

void TestRegistry::numbersAndTruthValues()
{
    QFETCH(QString, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, read);
    QCOMPARE(Set_Reg_Value("HKCU", "Software\\Tavrin", "N", type, value, *m_backend), RegStatus::Done);
    QVariant result;
    // The default 99 appears in no row, so a read that fell back to it would not pass as the
    // stored value.
    QCOMPARE(Get_Reg_Value("HKCU", "Software\\Tavrin", "N", type, 99, result, *m_backend), RegStatus::Done);
    QCOMPARE(result, read);

    // A value that does not convert is not written, and that is not an error.
    QCOMPARE(Set_Reg_Value("HKCU", "Software\\Tavrin", "N", type, type == "D" ? QVariant(40000) : QVariant("maybe"),
                           *m_backend),
             RegStatus::Done);
    // Done alone does not tell whether anything was written, so the value is read again. 40000
    // lies above 32767, the largest number D takes here, and "maybe" is no truth word; both leave
    // the earlier value in place.
    QCOMPARE(Get_Reg_Value("HKCU", "Software\\Tavrin", "N", type, 99, result, *m_backend), RegStatus::Done);
    QCOMPARE(result, read);
}

void TestRegistry::oversizedValues()
{
    // Five bytes are too many for both readers below: B takes two and D takes four. Each reports
    // MoreData and hands out its default instead of a cut value.
    QCOMPARE(Set_Reg_Value("HKCU", "K", "Long", "S", "abcde", *m_backend), RegStatus::Done);
    QVariant result;
    QCOMPARE(Get_Reg_Value("HKCU", "K", "Long", "B", false, result, *m_backend), RegStatus::MoreData);
    QCOMPARE(result, QVariant(false));
    QCOMPARE(Get_Reg_Value("HKCU", "K", "Long", "D", 5, result, *m_backend), RegStatus::MoreData);
    QCOMPARE(result, QVariant(5));
    // Shorter data is widened with zero bytes.
    QCOMPARE(Set_Reg_Value("HKCU", "K", "Two", "B", true, *m_backend), RegStatus::Done);
    // The stored bytes ff ff become ff ff 00 00, which is 65535. The sign is not carried on, so
    // true written as B does not read as -1 through D.
    QCOMPARE(Get_Reg_Value("HKCU", "K", "Two", "D", 5, result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant(qint32(0xffff)));
}

void TestRegistry::unknownRootWritesNothing()
{
    QCOMPARE(Set_Reg_Value("HKXX", "Software\\Tavrin", "V", "S", "x", *m_backend), RegStatus::UnknownRoot);
    QVariant result = 1;
    QCOMPARE(Get_Reg_Value("HKXX", "Software\\Tavrin", "V", "S", "def", result, *m_backend), RegStatus::UnknownRoot);
    QCOMPARE(result, QVariant("def"));
    // The root is refused before the store is touched. This check works because init leaves the
    // folder uncreated.
    QVERIFY(!QFile::exists(m_backend->folder()));
}

void TestRegistry::unknownTypeCreatesKeyOnly()
{
    QCOMPARE(Set_Reg_Value("HKCU", "A\\B\\C", "V", "X", "x", *m_backend), RegStatus::Done);
    // Creating a key creates its parents too, so each level of the path can be opened by itself.
    for (const char *key : {"A", "A\\B", "A\\B\\C"})
        QCOMPARE(m_backend->openKey(RegRoot::CurrentUser, key), RegStatus::Done);
    QVariant result;
    QCOMPARE(Get_Reg_Value("HKCU", "A\\B\\C", "V", "S", "none", result, *m_backend), RegStatus::NotFound);
    // Reading with an unknown type opens the key and reads nothing.
    QCOMPARE(Get_Reg_Value("HKCU", "A\\B\\C", "V", "Q", "none", result, *m_backend), RegStatus::Done);
    // Done here means only that the key could be opened; the result is still the default.
    QCOMPARE(result, QVariant("none"));
}

void TestRegistry::namesIgnoreLetterCase()
{
    QCOMPARE(Set_Reg_Value("hkcu", "Control Panel\\Desktop", "WallpaperStyle", "s", "2x", *m_backend), RegStatus::Done);
    QVariant result;
    QCOMPARE(Get_Reg_Value("HKCU", "CONTROL PANEL\\desktop", "wallpaperstyle", "S", "", result, *m_backend),
             RegStatus::Done);
    // The x is the last byte, which reading drops. The default is empty, so a failed lookup could
    // not give 2.
    QCOMPARE(result, QVariant("2"));
    // Names holding the store's own separators stay names.
    QCOMPARE(Set_Reg_Value("HKCU", "a/b%2F", "x\\y", "S", "12", *m_backend), RegStatus::Done);
    // The slash and the %2F are part of the key name, and the backslash is part of the value name.
    // Both are found again in another letter case.
    QCOMPARE(Get_Reg_Value("HKCU", "A/B%2f", "X\\Y", "S", "", result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant("1"));
    // Had the slash split the key, its first part would now exist as a key of its own.
    QCOMPARE(m_backend->openKey(RegRoot::CurrentUser, "a"), RegStatus::NotFound);
}

void TestRegistry::dynDataHasNoStore()
{
    // HKDD is a known root name, so the answer is InvalidHandle and not UnknownRoot. The default
    // is still delivered on reading.
    QCOMPARE(Set_Reg_Value("HKDD", "K", "V", "S", "x", *m_backend), RegStatus::InvalidHandle);
    QVariant result;
    QCOMPARE(Get_Reg_Value("HKDD", "K", "V", "S", "d", result, *m_backend), RegStatus::InvalidHandle);
    QCOMPARE(result, QVariant("d"));
}

void TestRegistry::rootFileThatIsNoRegularFileIsLeftAlone()
{
    // The backend has not written yet, so its folder has to be made before the FIFO can be put
    // where the root's file belongs.
    QVERIFY(QDir().mkpath(m_backend->folder()));
    const QString file = m_backend->fileOf(RegRoot::CurrentUser);
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    // Reading a FIFO would wait for a writer for ever; writing would replace it.
    QCOMPARE(Set_Reg_Value("HKCU", "Software\\Tavrin", "A", "S", "one", *m_backend), RegStatus::AccessDenied);
    QVariant result;
    QCOMPARE(Get_Reg_Value("HKCU", "Software\\Tavrin", "A", "S", "d", result, *m_backend), RegStatus::AccessDenied);
    QCOMPARE(result, QVariant("d"));
    struct stat st {};
    // Unlike stat, lstat looks at the entry itself and does not follow a link, so it shows what
    // now stands under that name.
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void TestRegistry::defaultStoreIsPerUserAndAtomic()
{
    // The test's XDG_CONFIG_HOME is a private folder.
    IniRegistryBackend backend;
    // Checked before the first write, so a store that lies elsewhere ends the test before anything
    // is changed there.
    QVERIFY(backend.folder().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    QCOMPARE(Set_Reg_Value("HKCU", "Software\\Tavrin", "A", "S", "one", backend), RegStatus::Done);
    const QString file = backend.fileOf(RegRoot::CurrentUser);
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);

    QCOMPARE(Set_Reg_Value("HKCU", "Software\\Tavrin", "A", "S", "two", backend), RegStatus::Done);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    // A new inode: the file was replaced by a rename, not rewritten in place.
    QVERIFY(before.st_ino != after.st_ino);
    // The second text is the one found, again without its last byte: two reads as tw.
    QVariant result;
    QCOMPARE(Get_Reg_Value("HKCU", "Software\\Tavrin", "A", "S", "", result, backend), RegStatus::Done);
    QCOMPARE(result, QVariant("tw"));
}

void TestRegistry::configFileRoot()
{
    const QString path = m_dir.filePath(QStringLiteral("conf%1.ini").arg(m_run));
    {
        // The inner block closes the file, and with that flushes it, before the first read below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Main]\r\nName = \"  spaced  \"\r\nCount=12abc\r\nNeg=-5\r\nWord=abc\r\n");
    }
    QCOMPARE(Get_Reg_Root(path), RegRoot::ConfigFile);

    QVariant result;
    // Section and entry names ignore letter case. The quotes are removed but the blanks inside
    // them stay, and no last byte is lost as it is with the backend's roots.
    QCOMPARE(Get_Reg_Value(path, "main", "NAME", "S", "d", result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant("  spaced  "));
    // A missing entry is no failure in a configuration file: the status is Done and the default 17
    // comes back as text.
    QCOMPARE(Get_Reg_Value(path, "Main", "Missing", "S", 17, result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant("17"));
    // Only the leading digits count, so 12abc gives 12.
    QCOMPARE(Get_Reg_Value(path, "Main", "Count", "D", 1, result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant(12));
    // B is read as a number here, not as a truth value, so -5 stays -5.
    QCOMPARE(Get_Reg_Value(path, "Main", "Neg", "B", 1, result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant(-5));
    // The entry exists but has no leading digits. That gives 0 and not the default 1.
    QCOMPARE(Get_Reg_Value(path, "Main", "Word", "D", 1, result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant(0));

    // What is written reads back unchanged, spaces, quotes and all.
    const QStringList values{QStringLiteral(" lead"), QStringLiteral("\"quoted\""), QStringLiteral("a=b"),
                             QStringLiteral("ünï"), QString()};
    // The last value is empty and must come back empty, not as the default d. A backend root would
    // give the default there.
    for (const QString &value : values) {
        QCOMPARE(Set_Reg_Value(path, "Other", "Key", "S", value, *m_backend), RegStatus::Done);
        QCOMPARE(Get_Reg_Value(path, "other", "key", "S", "d", result, *m_backend), RegStatus::Done);
        QCOMPARE(result.toString(), value);
    }
    // The writes to the other section have left this one alone.
    QCOMPARE(Get_Reg_Value(path, "Main", "Word", "S", "d", result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant("abc"));

    // Only texts go to a configuration file, and nothing that would break its lines.
    QCOMPARE(Set_Reg_Value(path, "Main", "Word", "D", 3, *m_backend), RegStatus::UnknownRoot);
    // A line break inside the value would start a new line in the file, so the write is refused
    // and the old text stays.
    QCOMPARE(Set_Reg_Value(path, "Main", "Word", "S", "two\r\nlines", *m_backend), RegStatus::InvalidParameter);
    QCOMPARE(Get_Reg_Value(path, "Main", "Word", "S", "d", result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant("abc"));
    // Configuration files are handled without the backend's store, so its folder was not even
    // created.
    QVERIFY(!QFile::exists(m_backend->folder()));
}

void TestRegistry::configFileRootKeepsOtherLines()
{
    const QString path = m_dir.filePath(QStringLiteral("keep%1.ini").arg(m_run));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The byte e9 is é in Latin-1 and not valid UTF-8 by itself. A write that decoded the file
        // and encoded it again would change it.
        file.write("; comment\n[A]\nx=1\n\n[B]\ny=caf\xe9\n");
    }
    QCOMPARE(Set_Reg_Value(path, "a", "Z", "S", "2", *m_backend), RegStatus::Done);
    QCOMPARE(Set_Reg_Value(path, "C", "w", "S", "3", *m_backend), RegStatus::Done);
    // The new entry joins the existing [A] after its last entry and before the blank line,
    // although the section was given as a. Section C did not exist and is added at the end.
    // Everything else stays byte for byte.
    QCOMPARE(readAll(path), QByteArray("; comment\n[A]\nx=1\nZ=2\n\n[B]\ny=caf\xe9\n[C]\nw=3\n"));
    QVariant result;
    QCOMPARE(Get_Reg_Value(path, "B", "y", "S", "", result, *m_backend), RegStatus::Done);
    QCOMPARE(result, QVariant(QStringLiteral("café")));
    // A value longer than the profile buffer comes back cut to 254 characters.
    QCOMPARE(Set_Reg_Value(path, "C", "w", "S", QString(300, u'x'), *m_backend), RegStatus::Done);
    // The status stays Done, so a caller is not told that the text was cut.
    QCOMPARE(Get_Reg_Value(path, "C", "w", "S", "", result, *m_backend), RegStatus::Done);
    QCOMPARE(result.toString().size(), 254);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
