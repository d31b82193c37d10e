// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the calendar's editor changing calendar.dat at the
// same moment: neither loses the other's entry.
#include "day_box_fixture.h"

#include "core/field_reader.h"
#include "core/text_files.h"

#include <QHash>
#include <QProcess>
#include <QTest>

using namespace Tavrin;

// Races the built command line against the calendar's editor, run inside the test, on one data
// file, then reads the file back and compares it with what both sides wrote. Each save goes into
// the expected hash under its date, a later text replacing an earlier one. The hash is carried
// through all the rounds, so an entry lost in an early round still shows in a later one.
class TestConcurrentSaves : public QObject {
    Q_OBJECT
private slots:
    void addAndEditorSave();
};

void TestConcurrentSaves::addAndEditorSave()
{
    Testing::DayBoxFixture f;
    QVERIFY(f.load());
    QHash<QString, QString> expected;
    int saves = 0;
    for (int i = 0; i < 25; ++i) {
        QProcess cli;
        cli.start(TAVRIN_BINARY,
                  {"--home", f.folder.path(), "add", QStringLiteral("2003-01-%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("cli %1").arg(i)});
        QVERIFY(cli.waitForStarted());
        expected.insert(QStringLiteral("%1/1/2003").arg(i + 1), QStringLiteral("cli %1").arg(i));
        // Save in the editor, day after day, for as long as the command runs.
        do {
            // Days run from 1 to 28 and wrap: save 27 falls on day 28, save 28 on day 1 again,
            // where its text replaces the older one. The editor's dates lie in March 2002 and the
            // command's in January 2003, so the two never write the same entry.
            const int day = saves % 28 + 1;
            const QString text = QStringLiteral("editor %1").arg(saves++);
            MainWindow::Edit_Frm *editor = f.openEditor(day);
            QVERIFY(editor);
            Testing::DayBoxFixture::type(editor, text);
            editor->Ok_Btn_Click();
            expected.insert(QStringLiteral("%1/3/2002").arg(day), text);
            QTest::qWait(1);
        } while (cli.state() != QProcess::NotRunning && !cli.waitForFinished(0));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());

        const std::optional<QString> file = Core::readTextFile(f.dataPath());
        QVERIFY(file);
        QHash<QString, QString> found;
        Core::FieldReader reader(*file);
        while (const std::optional<QString> entry = reader.next())
            found.insert(entry->section(u'=', 0, 0), entry->section(u'=', 1));
        QCOMPARE(found, expected);
    }
    QVERIFY(f.prompter.messages().empty());
}

QTEST_MAIN(TestConcurrentSaves)
#include "tst_concurrent_saves.moc"
