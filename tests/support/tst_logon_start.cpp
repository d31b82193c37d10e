// SPDX-License-Identifier: GPL-3.0-or-later
// GLib first: its headers use "signals" as a name.
#include <glib.h>

#include "core/program.h"
#include "support/platform/linux/key_file.h"
#include "support/platform/linux/xdg_autostart.h"
#include "support/platform/logon_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Support;
using Tavrin::Support::Linux::XdgAutostartService;

namespace {

// Checks the logon-start services on a throwaway folder tree: the XDG autostart service reads and
// writes desktop entries under a user folder and a list of system folders, and the headless one
// keeps its state in memory. init() rebuilds the tree and the paths in the m_ fields before a test
// function or data row runs. The tests then place entries by hand or through setEnabled() and
// clear(), and compare isEnabled() with the bytes on disk. Rows that need the program's path carry
// the mark @EXE@, which the test body fills in.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that can't be opened gives the same empty array as an empty file, so a contains() or
// startsWith() check on a missing entry fails instead of stopping the run.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLogonStart : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // emplace() destroys the former QTemporaryDir, which removes its tree, before it makes the
        // next one. No entry left by an earlier test or row can then change an answer.
        QVERIFY(m_dir.emplace().isValid());
        m_home = m_dir->filePath(QStringLiteral("home"));
        m_system = m_dir->filePath(QStringLiteral("etc-xdg"));
        // Only the path is made up here. Most tests never create the program, so the service has
        // to write and match entries for an executable that doesn't exist.
        m_exe = m_dir->filePath(QStringLiteral("bin/tavrin"));
    }

    void setClearRead()
    {
        XdgAutostartService service(m_home, {m_system});
        QVERIFY(!service.isEnabled(m_exe));

        QVERIFY(service.setEnabled(m_exe));
        QVERIFY(service.isEnabled(m_exe));
        // An entry counts only for the program it starts, so a second path in the same folder is
        // still reported as off.
        QVERIFY(!service.isEnabled(m_dir->filePath(QStringLiteral("bin/other"))));
        const QByteArray text = readFile(m_home + QStringLiteral("/autostart/io.github.tavrin.Tavrin.desktop"));
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        // The program is quoted even when its path is plain, and --autostart follows it. The line
        // break at the front of the searched text ties the match to the start of a line.
        QVERIFY(text.contains("\nExec=\"" + m_exe.toUtf8() + "\" --autostart\n"));
        QVERIFY(text.contains("\nIcon=" + Tavrin::Core::applicationId().toUtf8() + "\n"));

        // Without a system entry to mask, clearing removes the file.
        QVERIFY(service.clear());
        QVERIFY(!QFile::exists(service.userEntryPath()));
        QVERIFY(!service.isEnabled(m_exe));
        QVERIFY(service.clear()); // nothing to clear is no failure

        // An entry needs an absolute path. In the next two calls a line break would end the Exec
        // line and start a second Exec key, so it is refused in the program as well as in an
        // argument.
        QVERIFY(!service.setEnabled(QStringLiteral("relative/tavrin")));
        QVERIFY(!service.setEnabled(m_exe + QStringLiteral("\nExec=/bin/evil")));
        QVERIFY(!service.setEnabled(m_exe, {QStringLiteral("--home"), QStringLiteral("/tmp/a\nExec=/bin/evil")}));
        // clear() had removed the entry above, so a file found here could only have come from one
        // of the refused calls.
        QVERIFY(!QFile::exists(service.userEntryPath()));
    }

    void systemEntryIsMasked()
    {
        const QString systemEntry = m_system + QStringLiteral("/autostart/io.github.tavrin.Tavrin.desktop");
        // This Exec is neither quoted nor followed by --autostart, unlike the ones the service
        // writes, yet it has to count as starting the program.
        writeFile(systemEntry, "[Desktop Entry]\nType=Application\nName=Tavrin\nExec=" + m_exe.toUtf8() + "\n");
        // The first system folder doesn't exist. The search must pass over it and go on to the
        // next one in the list.
        XdgAutostartService service(m_home, {m_dir->filePath(QStringLiteral("empty")), m_system});
        QVERIFY(service.isEnabled(m_exe)); // the system entry is in force

        QVERIFY(service.setEnabled(m_exe));
        QVERIFY(service.clear());
        // clear() leaves the system entry in place, so removing the user's file would bring that
        // entry back in force. A user entry with Hidden=true overrides it instead.
        QVERIFY(readFile(service.userEntryPath()).contains("\nHidden=true\n"));
        QVERIFY(!service.isEnabled(m_exe));
        QVERIFY(QFile::exists(systemEntry));

        // Setting again replaces the mask.
        QVERIFY(service.setEnabled(m_exe));
        QVERIFY(service.isEnabled(m_exe));
    }

    // An entry under the name from before the application id moves to the
    // new name; beside one of the new name it goes, so that one entry
    // starts the program.
    void movesTheOldEntry_data()
    {
        // An empty array means that the file isn't written at all; "kept" is the text expected
        // under the new name afterwards.
        QTest::addColumn<QByteArray>("oldEntry");
        QTest::addColumn<QByteArray>("newEntry");
        QTest::addColumn<QByteArray>("kept");
        const QByteArray old = "[Desktop Entry]\nType=Application\nExec=@EXE@ --autostart\n";
        // The two texts differ in --autostart and in Hidden, so the surviving one can be told
        // apart both by its bytes and by what isEnabled() says.
        const QByteArray current = "[Desktop Entry]\nType=Application\nExec=@EXE@\nHidden=true\n";
        QTest::newRow("old only") << old << QByteArray() << old;
        QTest::newRow("both") << old << current << current;
        QTest::newRow("new only") << QByteArray() << current << current;
    }

    void movesTheOldEntry()
    {
        QFETCH(QByteArray, oldEntry);
        QFETCH(QByteArray, newEntry);
        QFETCH(QByteArray, kept);
        const QString oldPath = m_home + QStringLiteral("/autostart/tavrin.desktop");
        const QString newPath = m_home + QStringLiteral("/autostart/io.github.tavrin.Tavrin.desktop");
        // The pairs hold pointers because the list's own elements are copies: replace() must
        // change the fetched variables. Both files have to be on disk before the service is
        // constructed.
        for (auto [path, entry] : {std::pair{oldPath, &oldEntry}, std::pair{newPath, &newEntry}}) {
            entry->replace("@EXE@", m_exe.toUtf8());
            if (!entry->isEmpty())
                writeFile(path, *entry);
        }
        kept.replace("@EXE@", m_exe.toUtf8());
        XdgAutostartService service(m_home, {m_system});
        // Nothing has been called on the service yet, so the move must be done by its constructor.
        QVERIFY(!QFileInfo::exists(oldPath));
        QCOMPARE(service.userEntryPath(), newPath);
        QCOMPARE(readFile(newPath), kept);
        // "old only" keeps the old text, which has no Hidden line, so the result is on. The other
        // two rows keep the current text and are off.
        QCOMPARE(service.isEnabled(m_exe), !kept.contains("Hidden=true"));
    }

    void readsEntryInForce_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << QByteArray("[Desktop Entry]\nType=Application\nExec=@EXE@ --autostart\n") << true;
        // Both line endings and both forms of the program, bare and in quotes, must read alike. A
        // carriage return left on the type or the path would spoil the match.
        QTest::newRow("quoted, CR LF") << QByteArray("[Desktop Entry]\r\nType=Application\r\nExec=\"@EXE@\"\r\n")
                                       << true;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nType=Application\nHidden=true\nExec=@EXE@\n") << false;
        QTest::newRow("hidden false") << QByteArray("[Desktop Entry]\nType=Application\nHidden=false\nExec=@EXE@\n")
                                      << true;
        QTest::newRow("not an application") << QByteArray("[Desktop Entry]\nType=Link\nExec=@EXE@\n") << false;
        QTest::newRow("no type") << QByteArray("[Desktop Entry]\nExec=@EXE@\n") << false;
        // Only the first word of Exec is the program. Here that is /usr/bin/env, and our path as
        // its argument doesn't count.
        QTest::newRow("other program first")
            << QByteArray("[Desktop Entry]\nType=Application\nExec=/usr/bin/env @EXE@\n") << false;
        // The whole word is compared: a path ending in "tavrin-old" begins with our path but names
        // another file.
        QTest::newRow("our path as a prefix")
            << QByteArray("[Desktop Entry]\nType=Application\nExec=@EXE@-old\n") << false;
        QTest::newRow("open quote") << QByteArray("[Desktop Entry]\nType=Application\nExec=\"@EXE@\n") << false;
        // The Exec key belongs to the group above it, so the main group has a type but nothing to
        // run.
        QTest::newRow("exec in another group")
            << QByteArray("[Desktop Entry]\nType=Application\n[Desktop Action x]\nExec=@EXE@\n") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }

    void readsEntryInForce()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, enabled);
        // The path can't be put in by the data function, because that runs before init() makes the
        // folder for the row.
        entry.replace("@EXE@", m_exe.toUtf8());
        XdgAutostartService service(m_home, {m_system});
        // The entry is written after the service exists, so isEnabled() must read the disk when
        // asked, not rely on what the constructor saw.
        writeFile(service.userEntryPath(), entry);
        QCOMPARE(service.isEnabled(m_exe), enabled);
    }

    void quotesAwkwardPaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << QStringLiteral("My Programs/Tavrin Calendar/tavrin");
        // The quote, backtick, dollar and backslash are special inside a quoted Exec argument, and
        // a backslash is special once more in the key file itself, so two layers of escaping have
        // to agree.
        QTest::newRow("shell characters") << QStringLiteral("a\"b`c$d\\e/tav rin");
        // A percent sign starts a field code in Exec, so a literal one is written as "%%".
        QTest::newRow("percent") << QStringLiteral("100%/tavrin");
        QTest::newRow("non-ASCII") << QStringLiteral("Kalender–Ä/tavrin");
    }

    void quotesAwkwardPaths()
    {
        QFETCH(QString, name);
        const QString exe = m_dir->filePath(name);
        // The program folder is as awkward: it is the executable's own.
        const QString folder = QFileInfo(exe).absolutePath();
        // The caller's arguments stand between the program and --autostart, which comes last.
        const QStringList expected{exe, QStringLiteral("--home"), folder, QStringLiteral("--autostart")};
        XdgAutostartService service(m_home, {m_system});
        QVERIFY(service.setEnabled(exe, {QStringLiteral("--home"), folder}));
        QVERIFY(service.isEnabled(exe));

        // What a launcher would run: the unescaped Exec split into arguments.
        const auto group = Linux::readKeyFileGroup(service.userEntryPath(), QStringLiteral("Desktop Entry"));
        QVERIFY(group);
        // The order matters: key-file escapes are undone first, since the splitter expects the
        // backslashes that belong to the quoting and no others.
        const auto args = Linux::splitExecValue(Linux::unescapeKeyFileValue(group->value(QStringLiteral("Exec"))));
        QVERIFY(args);
        QCOMPARE(*args, expected);

        // And as GLib's launchers read it: key-file unescaping, "%%" as "%",
        // then shell-style splitting.
        GKeyFile *keyFile = g_key_file_new();
        QVERIFY(g_key_file_load_from_file(keyFile, QFile::encodeName(service.userEntryPath()).constData(),
                                          G_KEY_FILE_NONE, nullptr));
        gchar *execValue = g_key_file_get_string(keyFile, "Desktop Entry", "Exec", nullptr);
        g_key_file_free(keyFile);
        QVERIFY(execValue);
        // GLib's shell parser knows nothing of field codes, so "100%%/tavrin" has to become
        // "100%/tavrin" before the split. The QByteArray holds its own copy, so execValue can be
        // freed next.
        const QByteArray expanded = QByteArray(execValue).replace("%%", "%");
        g_free(execValue);
        gchar **argv = nullptr;
        QVERIFY(g_shell_parse_argv(expanded.constData(), nullptr, &argv, nullptr));
        QStringList glibArgs;
        // The vector ends with a null pointer. Its strings are copied into the list before
        // g_strfreev() frees them.
        for (gchar **a = argv; *a; ++a)
            glibArgs.append(QString::fromUtf8(*a));
        g_strfreev(argv);
        QCOMPARE(glibArgs, expected);
    }

    void sameFileByAnotherName()
    {
        // The program must exist here, because a link or a path with ".." can only be matched to
        // it through the file system.
        writeFile(m_exe, "#!/bin/sh\n");
        const QString link = m_dir->filePath(QStringLiteral("link-to-tavrin"));
        QVERIFY(QFile::link(m_exe, link));
        XdgAutostartService service(m_home, {m_system});
        QVERIFY(service.setEnabled(link));
        // The entry names the link while the question names its target, so comparing the two texts
        // alone would say no.
        QVERIFY(service.isEnabled(m_exe));
        QVERIFY(service.isEnabled(m_dir->filePath(QStringLiteral("bin/../bin/tavrin"))));
    }

    void unwritableFolderFails()
    {
        QDir().mkpath(m_home);
        // A plain file takes the name of the autostart folder, so the folder can't be made and
        // setEnabled() has to report the failure.
        writeFile(m_home + QStringLiteral("/autostart"), "a file where the folder should be");
        XdgAutostartService service(m_home, {m_system});
        QVERIFY(!service.setEnabled(m_exe));
        QVERIFY(!service.isEnabled(m_exe));
    }

    void headlessRecords()
    {
        HeadlessLogonStartService service;
        QVERIFY(!service.isEnabled(m_exe));
        QVERIFY(service.setEnabled(m_exe, {QStringLiteral("--home"), QStringLiteral("/calendars/mine")}));
        QVERIFY(service.isEnabled(m_exe));
        // The arguments come back just as given, without the --autostart that the XDG service
        // adds.
        QCOMPARE(service.entryArguments(), (QStringList{QStringLiteral("--home"), QStringLiteral("/calendars/mine")}));
        QVERIFY(service.clear());
        QVERIFY(!service.isEnabled(m_exe));
        QVERIFY(service.entryArguments().isEmpty());
        // One call to setEnabled() and one to clear() make two requests; the isEnabled() questions
        // in between are not recorded.
        QCOMPARE(service.requests().size(), 2);
        QCOMPARE(service.requests().at(0).first, HeadlessLogonStartService::Request::Set);
        QCOMPARE(service.requests().at(1).first, HeadlessLogonStartService::Request::Clear);
    }

    void offscreenFactoryIsHeadless()
    {
        QCOMPARE(createLogonStartService()->backendName(), QStringLiteral("headless"));
    }

private:
    // An optional lets init() replace the folder, as QTemporaryDir makes its folder when
    // constructed.
    std::optional<QTemporaryDir> m_dir;
    QString m_home;
    QString m_system;
    QString m_exe;
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestLogonStart)
#include "tst_logon_start.moc"
