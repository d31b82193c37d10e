// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program_folder.h"
#include "support/qt_services.h"
#include "support_lib/memory_settings_store.h"

#include "core/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace Tavrin;
using namespace Tavrin::Support;

// Tests the Qt-backed services against real files, processes and widgets: the settings store, the
// single-instance lock, the choice of program folder, the font substitutions and the message
// prompter. Tests that touch files mostly work in their own QTemporaryDir, and often build a
// second object on the same path to show what reached the disk or who holds the lock. The macros
// here make the prompter's enums usable as columns of a test table.
Q_DECLARE_METATYPE(Core::MsgIcon)
Q_DECLARE_METATYPE(Core::MsgButtons)
Q_DECLARE_METATYPE(Core::MsgResult)

namespace {

// A file that can't be opened reads as empty, which callers tell apart from real content by
// comparing or checking the result.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An existing file is cut to nothing first, so a shorter text leaves no tail of the old one.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

/// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the callers pass
    // string literals. m_had is noted before the value changes, because an unset variable and an
    // empty one need different treatment at the end.
    ScopedEnv(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        // A null array removes the variable, whereas an empty but non-null one sets it to an empty
        // text.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that was unset before is removed again, not left behind as empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TestQtServices : public QObject {
    Q_OBJECT

private slots:
    void storeKeepsTextsExactly_data();
    void storeKeepsTextsExactly();
    void storeFileIsPlainIni();
    void storeReadsHandEditedFile();
    void storeAtUserConfigLocation();
    void storeKeepsTheUsersFile();
    void storeLeavesOddFilesAlone_data();
    void storeLeavesOddFilesAlone();
    void settingsSurviveRestart();
    void secondCopyIsRefused();
    void staleLockIsTakenOver();
    void badLockDoesNotStopTheFirstCopy_data();
    void badLockDoesNotStopTheFirstCopy();
    void programFolderOrder_data();
    void programFolderOrder();
    void fontSubstitutions();
    void prompterShowsAndAnswers_data();
    void prompterShowsAndAnswers();
};

void TestQtServices::storeKeepsTextsExactly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Boolean") << "Bar Time"
                             << "True";
    QTest::newRow("system colour") << "Num"
                                   << "-2147483630";
    QTest::newRow("pattern with spaces") << "Bar Date Format"
                                         << "d Month - yyyy";
    QTest::newRow("time pattern") << "Bar Time Format"
                                  << "h:mm:ss AM/PM";
    // A reader in the style of QSettings would take the commas for a list, and a leading "@" in
    // the next row for an encoded type. Both must stay plain text.
    QTest::newRow("commas") << "Pack Name"
                            << "Sea, Sand, Sun";
    QTest::newRow("at sign") << "Pack Name"
                             << "@Variant(x)";
    QTest::newRow("outer spaces") << "Pack Name"
                                  << "  Autumn ";
    // The store drops a pair of quotes around a value when it reads a file, as
    // storeReadsHandEditedFile() shows, so quotes that belong to the text need protection when
    // written.
    QTest::newRow("outer quotes") << "Pack Name"
                                  << "\"Winter\"";
    QTest::newRow("lone quote") << "Pack Name"
                                << "\"";
    QTest::newRow("backslashes") << "Pack Name"
                                 << "a\\b\\n";
    // A value takes up one line of the file, so its line breaks have to be written in another form
    // and turned back exactly, LF and CR LF alike.
    QTest::newRow("line breaks") << "Pack Name"
                                 << "one\ntwo\r\nthree";
    QTest::newRow("equals and comment marks") << "Pack Name"
                                              << "=a=;b#[c]";
    QTest::newRow("not ASCII") << "Pack Name"
                               << "Été – 夏";
    // An empty text is still a stored value and must not read back as a missing key.
    QTest::newRow("empty") << "Pack Name"
                           << "";
}

void TestQtServices::storeKeepsTextsExactly()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavrin.conf");
    {
        // The inner scope ends the first store before the file is opened again. The value is thus
        // checked twice, once from the live store and once from the disk.
        QtSettingsStore store(path);
        store.setValue("Settings", key, text);
        QCOMPARE(store.value("Settings", key), std::optional<QString>(text));
    }
    QtSettingsStore reopened(path);
    QCOMPARE(reopened.value("Settings", key), std::optional<QString>(text));
    // The same key under another section is a different setting, and a missing one gives nullopt,
    // not an empty text.
    QCOMPARE(reopened.value("Colours", key), std::nullopt);
}

void TestQtServices::storeFileIsPlainIni()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavrin.conf");
    QtSettingsStore store(path);
    store.setValue("Settings", "Bar Time", "True");
    store.setValue("Settings", "Bar Date Format", "d Month - yyyy");
    store.setValue("Colours", "Num", "-2147483630");
    // This key is added after the [Colours] section exists, so it has to be put in at the end of
    // [Settings], ahead of the blank line that parts the two sections.
    store.setValue("Settings", "Pack Name", "Sea, Sand");
    store.setValue("", "Zeta", "1"); // no section: before the first header
    // Written at once, not at some later sync.
    // New keys go at the end of their section, new sections at the end.
    QCOMPARE(QString::fromUtf8(readAll(path)),
             QStringLiteral("Zeta=1\n[Settings]\nBar Time=True\nBar Date Format=d Month - yyyy\nPack Name=Sea, Sand\n"
                            "\n[Colours]\nNum=-2147483630\n"));
    QVERIFY(store.sync());
    QCOMPARE(QtSettingsStore(path).value("", "Zeta"), std::optional<QString>("1"));
}

void TestQtServices::storeReadsHandEditedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavrin.conf");
    // The byte order mark must be skipped for the first line to read as a comment. The lone byte
    // E9 isn't valid UTF-8, so the text has to be read as Windows-1252 to give "Café". Spaces
    // around names, values and section titles are dropped.
    writeAll(path,
             "\xEF\xBB\xBF; edited by hand\r\n"
             "[Settings]\r\n"
             "Style = 0\r\n"
             "Pack Name=Caf\xE9\r\n" // Windows-1252
             "no equals sign\r\n"
             "Bar Time Format=\"HH:mm\"\r\n"
             "[ Colours ]\r\n"
             "# a comment\r\n"
             "Back=255\r\n");
    QtSettingsStore store(path);
    QCOMPARE(store.value("Settings", "Style"), std::optional<QString>("0"));
    QCOMPARE(store.value("Settings", "Pack Name"), std::optional<QString>(QStringLiteral("Café")));
    QCOMPARE(store.value("Settings", "Bar Time Format"), std::optional<QString>("HH:mm"));
    QCOMPARE(store.value("Colours", "Back"), std::optional<QString>("255"));
    // A line without an equals sign is passed over, and the lines after it are still read.
    QCOMPARE(store.value("Settings", "no equals sign"), std::nullopt);
}

void TestQtServices::storeKeepsTheUsersFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavrin.conf");
    const QByteArray user = "; mine\r\n[Settings]\r\nBar Date Format=d Month - yyyy\r\n\r\n[Colours]\r\nBack=1\r\n";
    writeAll(path, user);
    struct stat before { };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    // The title's repair writes the fallback pattern again and again: a
    // value the key already holds touches no file.
    QtSettingsStore store(path);
    for (int i = 0; i < 3; ++i)
        store.setValue("Settings", "Bar Date Format", "d Month - yyyy");
    struct stat after { };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // Equal bytes alone wouldn't prove that nothing was written. Replacing the file would give it
    // a new inode, and writing it in place would change its time, so both are compared.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(readAll(path), user);

    // A change made to the file meanwhile is kept by the next write.
    writeAll(path, user + "Fore=2\r\n");
    store.setValue("Colours", "Back", "3");
    QCOMPARE(
        readAll(path),
        QByteArray("; mine\r\n[Settings]\r\nBar Date Format=d Month - yyyy\r\n\r\n[Colours]\r\nBack=3\r\nFore=2\r\n"));
}

void TestQtServices::storeLeavesOddFilesAlone_data()
{
    // The kind is what the test body compares with, not the row's name, and a kind it doesn't name
    // there is built as the huge file.
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to a fifo") << "link to fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("huge file") << "huge";
}

void TestQtServices::storeLeavesOddFilesAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavrin.conf");
    const QString fifo = dir.filePath("fifo");
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "link to fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("Tavrin.conf"));
    } else {
        QByteArray huge = "[Settings]\nStyle=0\n";
        // The file begins with a valid Style=0 and goes on for 5 MiB. As the store later reports
        // no Style, it must refuse the file as a whole and not read just its beginning.
        huge += QByteArray(5 * 1024 * 1024, ';');
        writeAll(path, huge);
    }
    struct stat before { };
    // lstat() looks at the link itself, where stat() would follow it to the FIFO. A link replaced
    // by a regular file would otherwise be harder to notice.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

    QtSettingsStore store(path); // a FIFO would hang here if it were read
    QCOMPARE(store.value("Settings", "Style"), std::nullopt);
    store.setValue("Settings", "Style", "1");
    QCOMPARE(store.value("Settings", "Style"), std::optional<QString>("1")); // kept for the run
    // sync() has to admit that the value never reached the disk, even though value() returns it.
    QVERIFY(!store.sync());

    struct stat after { };
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    // The mode holds the file type as well as the permissions, so this also shows that a FIFO,
    // link or folder is still one.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
}

void TestQtServices::storeAtUserConfigLocation()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // This store uses the default location, so without a separate XDG_CONFIG_HOME the test would
    // write to the settings of whoever runs it. It stops before the store is made.
    QVERIFY2(!config.isEmpty(), "the test runs with its own XDG_CONFIG_HOME");
    QtSettingsStore store;
    QCOMPARE(store.fileName(), QDir(config).filePath("Tavrin/Tavrin.conf"));
    store.setValue("Settings", "Settings Tab", "3");
    QVERIFY(QFile::exists(store.fileName()));
    QCOMPARE(QtSettingsStore().value("Settings", "Settings Tab"), std::optional<QString>("3"));
}

void TestQtServices::settingsSurviveRestart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavrin.conf");
    Core::AppState state;
    {
        Testing::MemorySettingsStore empty;
        // Loading from an empty store fills the state with its defaults, so the keys not set below
        // also have sensible values to compare.
        Core::Load_Settings(state, empty);
    }
    // The values are picked for their edges: a negative position, one above the 16-bit limit of
    // 32767, and a name with a comma.
    state.Manual_PosX = -2500;
    state.Manual_PosY = 40000;
    state.Bar_Time = true;
    state.Bar_Date_Format = "Weekday - d month - yyyy";
    state.Num_Colour = 255;
    state.Pack_Name = "Sea, Sand";
    {
        QtSettingsStore store(path);
        for (const Core::SettingKey &key : Core::settingKeys())
            Core::storeSetting(store, state, key.id);
    }
    QtSettingsStore store(path);
    Core::AppState reread;
    Core::Load_Settings(reread, store);
    // The loop goes over the key table, so a key added there is covered too. Comparing the stored
    // texts spares a separate comparison for each field's type.
    for (const Core::SettingKey &key : Core::settingKeys())
        QCOMPARE(Core::settingText(reread, key.id), Core::settingText(state, key.id));
}

void TestQtServices::secondCopyIsRefused()
{
    QTemporaryDir dir;
    // The pointer lets the test release the lock halfway through with reset(), while the second
    // object lives on.
    auto first = std::make_unique<SingleInstance>(dir.path());
    // Check_For_Multiple() takes the lock as it checks: false means that this copy is the first
    // and now holds it.
    QVERIFY(!Check_For_Multiple(*first));
    QVERIFY(first->isHeld());
    QVERIFY(first->acquire()); // taking it again is no conflict

    // A lock held for longer than Qt's default stale time still holds.
    QFile lock(first->lockPath());
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // The lock file is made two days old. If age alone decided, the second copy would take it for
    // stale and start.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    lock.close();

    SingleInstance second(dir.path());
    QVERIFY(Check_For_Multiple(second));
    QVERIFY(!second.isHeld());

    first.reset();
    // The same object that was refused can try again and succeeds once the first has let go, so a
    // refusal isn't final.
    QVERIFY(!Check_For_Multiple(second));
}

void TestQtServices::staleLockIsTakenOver()
{
    QTemporaryDir dir;
    QString lockPath;
    QByteArray content;
    {
        // The file a live copy writes, kept after it lets go.
        SingleInstance holder(dir.path());
        QVERIFY(holder.acquire());
        lockPath = holder.lockPath();
        // The content is read while the lock is still held, because the file goes away when the
        // holder does.
        content = readAll(lockPath);
    }
    QVERIFY(!content.isEmpty());

    QProcess finished;
    finished.start("true", {});
    QVERIFY(finished.waitForStarted());
    // The number must be read before waitForFinished(), as QProcess forgets it once the process
    // has ended. Waiting then makes sure that no process with this number is left running.
    const qint64 deadPid = finished.processId();
    QVERIFY(finished.waitForFinished());

    // The same file as left by a copy that died: its process is gone.
    const qsizetype lineEnd = content.indexOf('\n');
    // The first line of the lock file is the process number. Only that is exchanged; everything
    // from the line break on stays as the live copy wrote it, so the dead process is the one
    // difference.
    writeAll(lockPath, QByteArray::number(deadPid) + content.mid(lineEnd));

    SingleInstance next(dir.path());
    QVERIFY(!Check_For_Multiple(next));
    QVERIFY(next.isHeld());
}

void TestQtServices::badLockDoesNotStopTheFirstCopy_data()
{
    QTest::addColumn<QString>("kind");
    // The copy may start in all of these rows; "held" tells whether it could also get the lock. A
    // damaged file can be replaced, but a folder in its place or a folder that can't be written
    // leaves it without one.
    QTest::addColumn<bool>("held");
    QTest::newRow("empty lock file") << "empty" << true;
    QTest::newRow("garbage lock file") << "garbage" << true;
    QTest::newRow("lock that is a folder") << "folder" << false;
    QTest::newRow("read-only folder") << "read-only" << false;
    QTest::newRow("read-only folder, garbage lock") << "read-only garbage" << false;
}

void TestQtServices::badLockDoesNotStopTheFirstCopy()
{
    QFETCH(QString, kind);
    QFETCH(bool, held);
    QTemporaryDir dir;
    const QString folder = dir.filePath("runtime");
    QVERIFY(QDir().mkdir(folder));
    const QString lock = folder + "/tavrin.lock";
    if (kind == "empty")
        writeAll(lock, {});
    else if (kind.endsWith("garbage"))
        writeAll(lock, "\x01\x02 not a lock\n\n");
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(lock));
    // An immutable folder stops root as well, which permission bits would not. chattr runs only
    // for the read-only rows, and a failure to start it counts as non-zero, so the row is skipped
    // then too.
    if (kind.startsWith("read-only") && QProcess::execute("chattr", {"+i", folder}) != 0)
        QSKIP("the file system has no immutable folders");
    // The flag must be cleared even when a check below returns early. Being declared after dir,
    // the guard runs before QTemporaryDir tries to delete the folder, which would fail while the
    // flag is set.
    const auto unlock = qScopeGuard([&] {
        if (kind.startsWith("read-only"))
            QProcess::execute("chattr", {"-i", folder});
    });

    SingleInstance instance(folder);
    QVERIFY(!Check_For_Multiple(instance));
    QCOMPARE(instance.isHeld(), held);
}

void TestQtServices::programFolderOrder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("envSet");
    QTest::addColumn<QString>("expected"); // relative to the test's temporary folder

    // The "@" stands for the temporary folder, which isn't known yet when the rows are made. The
    // variable is set as well, so this row shows that the argument comes first.
    QTest::newRow("--home wins") << QStringList{"tavrin", "--home", "@/fromArgs"} << true << "fromArgs";
    // The slash at the end must not show up in the result; the value of TAVRIN_HOME ends in one
    // too.
    QTest::newRow("--home=") << QStringList{"tavrin", "--home=@/equals/"} << true << "equals";
    QTest::newRow("TAVRIN_HOME next") << QStringList{"tavrin"} << true << "fromEnv";
    // The option with nothing after it is ignored and the search goes on to the variable.
    QTest::newRow("--home without a folder") << QStringList{"tavrin", "--home"} << true << "fromEnv";
    QTest::newRow("data folder last") << QStringList{"tavrin"} << false << "data/Tavrin";
}

void TestQtServices::programFolderOrder()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, envSet);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    for (QString &argument : arguments)
        argument.replace("@", dir.path());
    // A null array makes ScopedEnv remove TAVRIN_HOME, so a value from the outer environment can't
    // decide the "data folder last" row.
    const ScopedEnv home("TAVRIN_HOME", envSet ? dir.filePath("fromEnv/").toUtf8() : QByteArray());
    const ScopedEnv data("XDG_DATA_HOME", dir.filePath("data").toUtf8());

    const QString folder = Core::resolveProgramFolder(arguments);
    QCOMPARE(folder, QDir(dir.path()).filePath(expected));
    // The test makes none of these folders, so resolveProgramFolder() has to create the one it
    // returns.
    QVERIFY(QFileInfo(folder).isDir());
}

void TestQtServices::fontSubstitutions()
{
    installFontSubstitutions();
    for (const char *family : {"Tahoma", "MS Sans Serif", "Microsoft Sans Serif"}) {
        // value() gives an empty string when the list is too short, so a missing substitute fails
        // the comparison and doesn't read past the end.
        const QStringList substitutes = QFont::substitutes(QString::fromLatin1(family));
        // Qt keeps the names in lower case.
        QCOMPARE(substitutes.value(0).toLower(), QStringLiteral("liberation sans"));
        QCOMPARE(substitutes.value(1).toLower(), QStringLiteral("dejavu sans"));
    }
    // The checks above look only at the table of names. The last one asks which font Qt really
    // picks, and that depends on the fonts installed.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QSKIP("Liberation Sans is not installed");
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"), 8)).family(), QStringLiteral("Liberation Sans"));
}

void TestQtServices::prompterShowsAndAnswers_data()
{
    QTest::addColumn<Core::MsgIcon>("icon");
    QTest::addColumn<Core::MsgButtons>("buttons");
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 to press Escape
    QTest::addColumn<Core::MsgResult>("result");
    QTest::addColumn<int>("qtIcon");

    QTest::newRow("information, OK") << Core::MsgIcon::Information << Core::MsgButtons::Ok << int(QMessageBox::Ok)
                                     << Core::MsgResult::Ok << int(QMessageBox::Information);
    QTest::newRow("question, No") << Core::MsgIcon::Question << Core::MsgButtons::YesNo << int(QMessageBox::No)
                                  << Core::MsgResult::No << int(QMessageBox::Question);
    QTest::newRow("exclamation, Yes") << Core::MsgIcon::Exclamation << Core::MsgButtons::YesNoCancel
                                      << int(QMessageBox::Yes) << Core::MsgResult::Yes << int(QMessageBox::Warning);
    // Escape is answered as Cancel, which this row can expect because the box has a Cancel button.
    QTest::newRow("critical, Escape") << Core::MsgIcon::Critical << Core::MsgButtons::YesNoCancel << 0
                                      << Core::MsgResult::Cancel << int(QMessageBox::Critical);
}

void TestQtServices::prompterShowsAndAnswers()
{
    QFETCH(Core::MsgIcon, icon);
    QFETCH(Core::MsgButtons, buttons);
    QFETCH(int, press);
    QFETCH(Core::MsgResult, result);
    QFETCH(int, qtIcon);

    QString seenTitle, seenText;
    int seenIcon = -1;
    int seenButtons = 0;
    bool timerStillRuns = false;
    QTimer other;
    other.setInterval(1);
    // No event loop runs before show(), so this flag can only be set while the box is open. It
    // proves that the box lets the program's other timers go on.
    connect(&other, &QTimer::timeout, this, [&timerStillRuns] { timerStillRuns = true; });
    other.start();

    // show() doesn't return until the box is answered, so the answer has to be scheduled
    // beforehand. The lambda runs inside show(), while the local variables it refers to are still
    // alive. It notes what the box displays before closing it.
    QTimer::singleShot(20, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = int(box->icon());
        seenButtons = int(box->standardButtons());
        // Zero is no button here but the sign to send the Escape key; other values name the
        // standard button to click.
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    QtPrompter prompter;
    QCOMPARE(prompter.show("The program is already running!", "Tavrin", icon, buttons), result);
    QCOMPARE(seenTitle, QStringLiteral("Tavrin"));
    QCOMPARE(seenText, QStringLiteral("The program is already running!"));
    QCOMPARE(seenIcon, qtIcon);
    // standardButtons() returns the buttons joined as flags, so the expected value is joined the
    // same way: YesNoCancel, for instance, must give exactly Yes, No and Cancel, and an extra
    // button would fail.
    const int expectedButtons = buttons == Core::MsgButtons::Ok ? int(QMessageBox::Ok)
        : buttons == Core::MsgButtons::YesNo                    ? int(QMessageBox::Yes | QMessageBox::No)
                                             : int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(seenButtons, expectedButtons);
    QVERIFY(timerStillRuns);
}

QTEST_MAIN(TestQtServices)
#include "tst_qt_services.moc"
