// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app.h"
#include "support/open_save_dialog.h"
#include "support/platform/desktop_shell.h"
#include "support_lib/fake_clock.h"
#include "support_lib/memory_settings_store.h"
#include "support_lib/scripted_file_chooser.h"
#include "support_lib/scripted_prompter.h"

#include <QTest>

using namespace Tavrin;
using Support::OpenSaveDialog;

// Drives OpenSaveDialog with a scripted chooser in place of a real file window. A test queues an
// answer in m_chooser, calls ShowOpen() or ShowSave(), and then checks the returned result, the
// dialog's fields and, in some tests, the request the chooser recorded. One App serves all the
// tests, so init() clears the chooser and connects it again before they run. The last tests cover
// ParseMultiFileName(), which splits the chosen name into a folder and file names.
class TestOpenSaveDialog : public QObject {
    Q_OBJECT

public:
    TestOpenSaveDialog() : m_app(m_settings, m_prompter, m_clock, Core::CalendarLocale(), m_desktop, QString()) { }

private slots:
    void init();
    void showPassesTheProperties();
    void chosenFile();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void noChooserIsACancel();
    void nameLongerThanTheTitleBuffer();
    void severalFiles();
    void parseSinglePath_data();
    void parseSinglePath();

private:
    Testing::MemorySettingsStore m_settings;
    Testing::ScriptedPrompter m_prompter;
    Testing::FakeClock m_clock;
    Support::HeadlessDesktopShell m_desktop;
    Testing::ScriptedFileChooser m_chooser;
    // This must stay the last member: members are built in order of declaration and destroyed in
    // reverse, and the App is constructed from the ones above.
    Support::App m_app;
};

void TestOpenSaveDialog::init()
{
    m_chooser.clear();
    // noChooserIsACancel() sets this pointer to null, so it has to be restored for whatever runs
    // next.
    m_app.fileChooser = &m_chooser;
}

void TestOpenSaveDialog::showPassesTheProperties()
{
    OpenSaveDialog dialog(m_app);
    QCOMPARE(dialog.MaxFileSize, 260);
    dialog.DialogTitle = QStringLiteral("Export Data File");
    // Descriptions and patterns alternate between the bars: these four pieces become the two pairs
    // checked below.
    dialog.Filter = QStringLiteral("Data File (calendar.dat)|*.dat|All Files (*.*)|*");
    dialog.InitDir = QStringLiteral("/tmp");
    dialog.FileName = QStringLiteral("/tmp/not-offered.dat");
    m_chooser.cancel();
    QCOMPARE(dialog.ShowSave(), OpenSaveDialog::ShowResult::Cancelled);

    QCOMPARE(m_chooser.requests().size(), 1u);
    const Support::FileChoice &choice = m_chooser.requests().front();
    QCOMPARE(choice.mode, Support::FileChoice::Mode::Save);
    QCOMPARE(choice.title, QStringLiteral("Export Data File"));
    QCOMPARE(choice.filters,
             (QList<QPair<QString, QString>>{{"Data File (calendar.dat)", "*.dat"}, {"All Files (*.*)", "*"}}));
    // Index 0 is raised to the first pair before the show.
    QCOMPARE(choice.filterIndex, 1);
    QCOMPARE(dialog.FilterIndex, 1);
    QCOMPARE(choice.initDir, QStringLiteral("/tmp"));
    QVERIFY(!choice.multiple);
}

void TestOpenSaveDialog::chosenFile()
{
    OpenSaveDialog dialog(m_app);
    dialog.Filter = QStringLiteral("Text File (*.txt)|*.txt|CSV (*.csv)|*.csv");
    // The 2 is the filter picked in the chooser, counted from 1, so it means the CSV pair. It has
    // to come back in FilterIndex.
    m_chooser.answer(Support::ChosenFiles{{"/home/me/events list.csv"}, 2});
    QCOMPARE(dialog.ShowOpen(), OpenSaveDialog::ShowResult::Chosen);
    QCOMPARE(dialog.FileName, QStringLiteral("/home/me/events list.csv"));
    QCOMPARE(dialog.FileTitle, QStringLiteral("events list.csv"));
    QCOMPARE(dialog.FilterIndex, 2);
    QCOMPARE(m_chooser.requests().front().mode, Support::FileChoice::Mode::Open);
}

void TestOpenSaveDialog::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<OpenSaveDialog::ShowResult>("result");
    QTest::newRow("quiet") << false << OpenSaveDialog::ShowResult::Cancelled;
    QTest::newRow("CancelError") << true << OpenSaveDialog::ShowResult::CancelError;
}

void TestOpenSaveDialog::cancelChangesNothing()
{
    QFETCH(bool, cancelError);
    QFETCH(OpenSaveDialog::ShowResult, result);
    OpenSaveDialog dialog(m_app);
    // CancelError only selects which result a cancel returns; the fields must stay untouched
    // either way.
    dialog.CancelError = cancelError;
    dialog.FileName = QStringLiteral("as the caller set it");
    dialog.FileTitle = QStringLiteral("title");
    m_chooser.cancel();
    QCOMPARE(dialog.ShowSave(), result);
    QCOMPARE(dialog.FileName, QStringLiteral("as the caller set it"));
    QCOMPARE(dialog.FileTitle, QStringLiteral("title"));
    // No filter is set here, and the index stays 0, unlike in showPassesTheProperties(), where it
    // becomes 1.
    QCOMPARE(dialog.FilterIndex, 0);
    QCOMPARE(OpenSaveDialog::cancelErrorNumber, 32755);
    QCOMPARE(OpenSaveDialog::cancelErrorDescription, QStringLiteral("Cancel was selected."));
}

void TestOpenSaveDialog::noChooserIsACancel()
{
    // Without a chooser the call returns at once as if the user had cancelled, so a caller needs
    // no separate case for it.
    m_app.fileChooser = nullptr;
    OpenSaveDialog dialog(m_app);
    QCOMPARE(dialog.ShowOpen(), OpenSaveDialog::ShowResult::Cancelled);
    QVERIFY(dialog.FileName.isEmpty());
}

void TestOpenSaveDialog::nameLongerThanTheTitleBuffer()
{
    OpenSaveDialog dialog(m_app);
    // The limit is held against the name without its folder. "long-name.csv" has 13 characters and
    // is turned into a cancel, while "a.csv" has 5 and passes, though its full path has 10 and is
    // over the limit too.
    dialog.MaxFileSize = 8;
    m_chooser.choose(QStringLiteral("/tmp/long-name.csv"));
    QCOMPARE(dialog.ShowOpen(), OpenSaveDialog::ShowResult::Cancelled);
    QVERIFY(dialog.FileName.isEmpty());
    m_chooser.choose(QStringLiteral("/tmp/a.csv"));
    QCOMPARE(dialog.ShowOpen(), OpenSaveDialog::ShowResult::Chosen);
}

void TestOpenSaveDialog::severalFiles()
{
    OpenSaveDialog dialog(m_app);
    dialog.Flags = OpenSaveDialog::allowMultiSelect;
    dialog.FileTitle = QStringLiteral("kept");
    m_chooser.chooseSeveral({"/data/a.csv", "/data/b.csv"});
    QCOMPARE(dialog.ShowOpen(), OpenSaveDialog::ShowResult::Chosen);
    QVERIFY(m_chooser.requests().front().multiple);
    // The folder comes first, then the names, with a null after each part and one more at the end:
    // 6 + 6 + 6 + 1 = 19 units. The length is given because fromUtf16() would otherwise stop at
    // the first null.
    QCOMPARE(dialog.FileName, QString::fromUtf16(u"/data\0a.csv\0b.csv\0\0", 19));
    QCOMPARE(dialog.FileTitle, QStringLiteral("kept"));

    QString path;
    // With several files the names are added to what the list already holds and the count goes up
    // by their number: 1 + 2 = 3.
    QStringList files{"earlier"};
    qint32 count = 1;
    dialog.ParseMultiFileName(path, files, count);
    QCOMPARE(path, QStringLiteral("/data"));
    QCOMPARE(files, (QStringList{"earlier", "a.csv", "b.csv"}));
    QCOMPARE(count, 3);
    // Parsing also changes the dialog: only the folder is left in FileName, so a second call would
    // no longer find the names.
    QCOMPARE(dialog.FileName, QStringLiteral("/data"));
}

void TestOpenSaveDialog::parseSinglePath_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::newRow("folder and name") << "/x/y.txt"
                                     << "/x"
                                     << "y.txt";
    // For a file in the root the path comes back empty and the name keeps its slash, so the name
    // alone still leads to the file.
    QTest::newRow("in the root") << "/y.txt"
                                 << ""
                                 << "/y.txt";
    QTest::newRow("name alone") << "y.txt"
                                << ""
                                << "y.txt";
}

void TestOpenSaveDialog::parseSinglePath()
{
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    QFETCH(QString, file);
    OpenSaveDialog dialog(m_app);
    dialog.FileName = fileName;
    QString parsedPath = QStringLiteral("before");
    // The old contents are there to show that a single name replaces the list and sets the count
    // to 1, where several names are added to it.
    QStringList files{"a", "b"};
    qint32 count = 5;
    dialog.ParseMultiFileName(parsedPath, files, count);
    QCOMPARE(parsedPath, path);
    QCOMPARE(files, QStringList{file});
    QCOMPARE(count, 1);
}

QTEST_MAIN(TestOpenSaveDialog)
#include "tst_open_save_dialog.moc"
