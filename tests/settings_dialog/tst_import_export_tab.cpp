// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/config_file.h"
#include "exchange/event_merge.h"
#include "exchange/ical_io.h"
#include "settings_dialog/events_tab.h"
#include "settings_dialog/import_export_tab.h"
#include "support_lib/data_file_bytes.h"
#include "support_lib/scripted_file_chooser.h"
#include "support/twips.h"
#include "../main_window/window_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QListView>
#include <QTest>
#include <QToolButton>

using namespace Tavrin;
using namespace Tavrin::Testing;
using SettingsDialog::ImportExportTab;

namespace {

// The data file each test starts from: one event on a single day and one with the year 9999, which
// marks an event that returns every year. Tests compare the file's bytes with this value to show
// that it was left alone.
const QByteArray ownData = records({"5/3/2002=Dentist", "25/12/9999=Christmas"});

// A calendar of all-day events as mail and phone calendars write them.
QByteArray calendar(const QByteArray &events)
{
    // The parts are put together with bare "\n" and converted once at the end, because iCalendar
    // lines end in CRLF. Events passed in must therefore use "\n" too; a "\r\n" would come out as
    // "\r\r\n".
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Example Corp//Calendar 1.0//EN\n" + events
        + "END:VCALENDAR\n";
    return text.replace("\n", "\r\n");
}

// The start is written as yyyymmdd, such as 20020320, and the uid must differ between the events
// of one calendar. The extra lines each need their own "\n" at the end, or END:VEVENT would be
// glued to the last of them.
QByteArray allDay(const QByteArray &uid, const QByteArray &start, const QByteArray &lines)
{
    return "BEGIN:VEVENT\nUID:" + uid + "@example.com\nDTSTAMP:20020101T000000Z\nDTSTART;VALUE=DATE:" + start + "\n"
        + lines + "END:VEVENT\n";
}

} // namespace

// Drives the Import/Export tab on a bare frame, without the settings dialog around it. The file
// chooser and the prompter are scripted: a test queues the answers first, starts an action, then
// checks which questions were asked, which files changed and what was reported. init() and
// cleanup() run around every test function and every data row, so each starts with ownData as its
// data file and an empty second folder.
class TestImportExportTab : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttons();
    void cancelEndsQuietly_data();
    void cancelEndsQuietly();
    void exportCsv();
    void overwriteNoReopens();
    void importCsvFromAnotherProgram();
    void importCsvRefused_data();
    void importCsvRefused();
    void importCsvKeepsOtherChanges_data();
    void importCsvKeepsOtherChanges();
    void missingFileReopens();
    void exportText();
    void importIcal_data();
    void importIcal();
    void exportIcal_data();
    void exportIcal();
    void icalFromTheKeyboard();
    void configurationRoundTrip();
    void configurationLineWithoutEquals();
    void exportDataFile();
    void exportWithoutDataFile();
    void ownDataFileRefused_data();
    void ownDataFileRefused();
    void importDataFile_data();
    void importDataFile();
    void importNotADataFile();

private:
    QString dataPath() const { return Core::dataFilePath(m_f->folder.path()); }
    // A path in the folder for files to import from or export to. It is kept apart from the
    // program folder, so that what an export creates isn't mixed up with the data file or its
    // backup.
    QString path(const QString &name) const { return m_other.filePath(name); }
    ImportExportTab &tab();
    QStringList messageTexts() const;

    // Declared before m_frame on purpose: members are destroyed in reverse order, so the tabs,
    // which were given this fixture's app, go before it. cleanup() keeps the same order.
    std::unique_ptr<Testing::WindowFixture> m_f;
    Testing::ScriptedFileChooser m_chooser;
    QTemporaryDir m_other;
    std::unique_ptr<QFrame> m_frame;
    // This and m_tab stay null until tab() is first called in a test, and cleanup() sets them back
    // to null without deleting them itself.
    SettingsDialog::EventsTab *m_events = nullptr;
    ImportExportTab *m_tab = nullptr;
    // Counts how often the tab asked for the dialog to be closed.
    int m_closed = 0;
};

// Order matters in one place: the fixture must exist before dataPath() can be asked, since the
// data file lies in its folder. The chooser outlives the single test, so its queued answers and
// noted requests are cleared here.
void TestImportExportTab::init()
{
    m_f = std::make_unique<Testing::WindowFixture>();
    m_f->app.fileChooser = &m_chooser;
    m_chooser.clear();
    // The folder object lives as long as the test class, so its contents are removed and the
    // folder made anew. Otherwise a file from an earlier row could bring up an overwrite question,
    // or make a check for an empty folder fail.
    QVERIFY(QDir(m_other.path()).removeRecursively() && QDir().mkpath(m_other.path()));
    QVERIFY(writeBytes(dataPath(), ownData));
    m_closed = 0;
}

// The widgets go first, as they work on the app inside m_f. The pointers are nulled so that tab()
// builds new tabs for the next test and doesn't hand out the old ones.
void TestImportExportTab::cleanup()
{
    m_frame.reset();
    m_tab = nullptr;
    m_events = nullptr;
    m_f.reset();
}

// Builds the tabs on the first call and returns the same one afterwards. Tests can thus prepare
// files, or load the main window, before the tabs exist. The Events tab is created as well because
// imports and exports rebuild its list. The frame is shown so that simulated clicks and keys reach
// the buttons.
ImportExportTab &TestImportExportTab::tab()
{
    if (!m_tab) {
        m_frame = std::make_unique<QFrame>();
        auto *eventsFrame = new QFrame(m_frame.get());
        m_events = new SettingsDialog::EventsTab(m_f->app, eventsFrame);
        m_tab = new ImportExportTab(m_f->app, new QFrame(m_frame.get()));
        m_tab->eventsTab = m_events;
        m_tab->closeDialog = [this] { ++m_closed; };
        m_frame->show();
    }
    return *m_tab;
}

// The texts of the messages shown so far, oldest first. Comparing the whole list also proves that
// no further message appeared.
QStringList TestImportExportTab::messageTexts() const
{
    QStringList texts;
    for (const auto &message : m_f->prompter.messages())
        texts.append(message.text);
    return texts;
}

// Checks captions, names and the layout carried over from twips, at 15 twips to a pixel: 1140 / 15
// = 76 for the size and 1245 / 15 = 83 for the step, which puts the fourth button at x = 8 + 83 *
// 3 = 257.
void TestImportExportTab::buttons()
{
    ImportExportTab &t = tab();
    QCOMPARE(t.Import_Fra->title(), QStringLiteral("Import"));
    QCOMPARE(t.Export_Fra->title(), QStringLiteral("Export"));
    const QStringList imports{"Data File", "Configuration", "from CSV File", "from iCalendar"};
    const QStringList exports{"Data File", "Configuration", "to Text File", "to CSV File", "to iCalendar"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(t.Import_Btn[i]->text(), imports[i]);
        // "Data File" and "Configuration" appear in both frames, so the caption alone wouldn't
        // tell a screen reader user which of the two has the focus.
        QCOMPARE(t.Import_Btn[i]->accessibleName(), "Import " + imports[i]);
        QCOMPARE(t.Import_Btn[i]->objectName(), QStringLiteral("Import_Btn(%1)").arg(i));
        QCOMPARE(t.Import_Btn[i]->size(), QSize(76, 76));         // 1140 twips
        QCOMPARE(t.Import_Btn[i]->pos(), QPoint(8 + 83 * i, 18)); // a row of four, 1245 twips apart
    }
    // The fifth export button goes in a lower second row under the first.
    QCOMPARE(t.Export_Btn[4]->geometry(), QRect(8, 97, 76, 40));
    // The fifth button ends at y = 97 + 40 = 137, so this fails if the frame is made lower without
    // moving the button.
    QVERIFY(t.Export_Fra->contentsRect().contains(t.Export_Btn[4]->geometry()));
    // The Export frame reaches the page's bottom (3840 twips) and no further.
    QCOMPARE(Support::twipsGeometry(t.Export_Fra), QRect(0, 1725, 5145, 2115));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(t.Export_Btn[i]->text(), exports[i]);
        QCOMPARE(t.Export_Btn[i]->accessibleName(), "Export " + exports[i]);
        QVERIFY(!t.Export_Btn[i]->icon().isNull());
    }
}

// The index counts within the Import or the Export buttons, as the first column says. Every button
// of both frames has a row, four and five of them.
void TestImportExportTab::cancelEndsQuietly_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    const QString csv = QStringLiteral("Comma Separated Values File (*.csv)");
    const QString ini = QStringLiteral("Configuration File (*.ini)");
    const QString dat = QStringLiteral("Data File (calendar.dat)");
    QTest::newRow("import data file") << true << 0 << "Import Data File" << dat;
    QTest::newRow("import configuration") << true << 1 << "Import Configuration File" << ini;
    QTest::newRow("import CSV") << true << 2 << "Import Events from CSV File" << csv;
    QTest::newRow("export data file") << false << 0 << "Export Data File" << dat;
    QTest::newRow("export configuration") << false << 1 << "Export Configuration File" << ini;
    QTest::newRow("export text") << false << 2 << "Export Events to Text File"
                                 << "Text File (*.txt)";
    QTest::newRow("export CSV") << false << 3 << "Export Events as CSV File" << csv;
    const QString ics = QStringLiteral("iCalendar File (*.ics)");
    QTest::newRow("import iCalendar") << true << 3 << "Import Events from iCalendar File" << ics;
    QTest::newRow("export iCalendar") << false << 4 << "Export Events as iCalendar File" << ics;
}

// Cancelling the file chooser must leave no trace: one request, no message, an unchanged data
// file, no new file and a dialog that stays open. It also pins each button to its title, filter
// and open or save mode.
void TestImportExportTab::cancelEndsQuietly()
{
    QFETCH(bool, import);
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    ImportExportTab &t = tab();
    m_chooser.cancel();
    QTest::mouseClick(import ? t.Import_Btn[index] : t.Export_Btn[index], Qt::LeftButton);
    QCOMPARE(m_chooser.requests().size(), 1u);
    const Support::FileChoice &choice = m_chooser.requests().front();
    QCOMPARE(choice.mode, import ? Support::FileChoice::Mode::Open : Support::FileChoice::Mode::Save);
    QCOMPARE(choice.title, title);
    QCOMPARE(choice.filters.first().first, filter);
    // The index of the chosen filter counts from 1, so this is the first filter, the one compared
    // in the line above.
    QCOMPARE(choice.filterIndex, 1);
    QVERIFY(m_f->prompter.messages().empty());
    QCOMPARE(readBytes(dataPath()), ownData);
    QCOMPARE(QDir(m_other.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(m_closed, 0);
}

// The name is chosen without an extension and gets ".csv". Each event becomes an all-day one, from
// midnight to midnight of the next day, with its text under Description. The yearly event has no
// year of its own and is written for 2002.
void TestImportExportTab::exportCsv()
{
    ImportExportTab &t = tab();
    m_chooser.choose(path("events"));
    t.Export_CSV();
    QCOMPARE(readBytes(path("events.csv")),
             QByteArray("\"Subject\",\"Start Date\",\"Description\",\"Start Time\",\"End Date\",\"End Time\"\r\n"
                        "\"Tavrin\",\"05/03/2002\",\"Dentist\",\"12:00:00 AM\",\"06/03/2002\",\"12:00:00 AM\"\r\n"
                        "\"Tavrin\",\"25/12/2002\",\"Christmas\",\"12:00:00 AM\",\"26/12/2002\",\"12:00:00 AM\"\r\n"));
    QCOMPARE(messageTexts(), QStringList{"Successfully exported 2 events to the CSV file...\n\n" + path("events.csv")});
    QCOMPARE(m_f->prompter.messages().front().icon, Core::MsgIcon::Information);
    QCOMPARE(m_f->prompter.messages().front().title, QStringLiteral("Tavrin"));
    // The Events tab's list was rebuilt from the file.
    QCOMPARE(m_events->Events_Lst->model()->rowCount(), 2);
}

// "No" to the overwrite question leads back to the file chooser, not out of the export. The
// second, cancelled request ends it, and the file is untouched. The upper-case ".CSV" counts as
// the extension: no second one is added, or there would be no existing file to ask about.
void TestImportExportTab::overwriteNoReopens()
{
    ImportExportTab &t = tab();
    QVERIFY(writeBytes(path("old.CSV"), "keep me"));
    m_chooser.choose(path("old.CSV"));
    m_chooser.cancel();
    m_f->prompter.answer(Core::MsgResult::No);
    t.Export_CSV();
    QCOMPARE(m_chooser.requests().size(), 2u);
    QCOMPARE(messageTexts(), QStringList{"Overwrite existing file?"});
    QCOMPARE(m_f->prompter.messages().front().buttons, Core::MsgButtons::YesNo);
    QCOMPARE(m_f->prompter.messages().front().icon, Core::MsgIcon::Question);
    QCOMPARE(readBytes(path("old.CSV")), QByteArray("keep me"));

    m_f->prompter.clear();
    m_chooser.choose(path("old.CSV"));
    m_f->prompter.answer(Core::MsgResult::Yes);
    t.Export_CSV();
    QVERIFY(readBytes(path("old.CSV")).startsWith("\"Subject\""));
}

// A file as other programs write it: more columns than needed, two ways of writing dates, a quoted
// comma, a line break inside quotes and a line of empty fields. The empty line is passed over
// without an error. A subject and a description are joined with " - ", and an event on a taken day
// is added behind the old text with " + ".
void TestImportExportTab::importCsvFromAnotherProgram()
{
    QVERIFY(m_f->load());
    // Loading brings up the alert for Dentist. It has to be cleared, or it would be the first
    // entry in the list of messages compared below.
    m_f->prompter.clear(); // today's alert
    ImportExportTab &t = tab();
    QVERIFY(writeBytes(path("mail.csv"),
                       "Subject,Start Date,Start Time,End Date,All day event,Description,Location\r\n"
                       "Gym,05/03/2002,18:00,05/03/2002,False,,Hall\r\n"
                       "Dentist,2002-03-05,09:00,2002-03-05,False,,\r\n"
                       "\"Party, big\",2002-03-20,,,True,\"Bring\r\nfood\",\r\n"
                       ",,,,,,\r\n"));
    m_chooser.choose(path("mail.csv"));
    QTest::mouseClick(t.Import_Btn[2], Qt::LeftButton);

    QCOMPARE(readBytes(dataPath()),
             records({"5/3/2002=Dentist + Gym", "25/12/9999=Christmas", "20/3/2002=Party, big - Bring\r\nfood"}));
    // The backup holds the data file as it was before the merge.
    QCOMPARE(readBytes(Exchange::backupFilePath(m_f->folder.path())), ownData);
    // Three are counted although Dentist was in the calendar before and isn't added to its day a
    // second time: the number is that of events read, not of changes.
    QCOMPARE(messageTexts(), QStringList{"Successfully imported 3 events from the CSV file...\n\n" + path("mail.csv")});
    const QAbstractItemModel *lines = m_events->Events_Lst->model();
    QCOMPARE(lines->rowCount(), 3);
    // The list shows Gym by itself, while the data file holds the merged "Dentist + Gym" for that
    // day.
    QCOMPARE(lines->index(0, 0).data().toString(), QStringLiteral("05/03/2002  -  Gym"));
    // The calendar shows the new event at once (20 March: box 23).
    QVERIFY(m_f->labels().Box_Caption_Lbl[20 + 3]->text().startsWith("Party"));
}

// Files with missing headings get two messages, the particular one and then the general one; an
// empty file is treated the same way. A bad date or an unclosed quote gives just the general one.
void TestImportExportTab::importCsvRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("messages");
    const QString error = QStringLiteral("Error when importing from CSV file.");
    QTest::newRow("missing heading") << QByteArray("\"Subject\",\"Start Date\"\r\n\"A\",\"06/03/2002\"\r\n")
                                     << QStringList{"Invalid CSV file or missing required headings.", error};
    QTest::newRow("empty") << QByteArray() << QStringList{"Invalid CSV file or missing required headings.", error};
    QTest::newRow("31 February") << QByteArray("Subject,Start Date,Description\r\nA,06/03/2002,\r\nB,31/02/2002,\r\n")
                                 << QStringList{error};
    QTest::newRow("quote never closed") << QByteArray("Subject,Start Date,Description\r\nA,06/03/2002,\"open\r\n")
                                        << QStringList{error};
}

// An import is all or nothing: in "31 February" the good line A stands before the bad one, and
// still nothing of it reaches the data file.
void TestImportExportTab::importCsvRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, messages);
    ImportExportTab &t = tab();
    QVERIFY(writeBytes(path("bad.csv"), file));
    m_chooser.choose(path("bad.csv"));
    t.Import_CSV();
    QCOMPARE(messageTexts(), messages);
    QCOMPARE(m_f->prompter.messages().back().icon, Core::MsgIcon::Exclamation);
    if (messages.size() == 2)
        QCOMPARE(m_f->prompter.messages().front().icon, Core::MsgIcon::Critical);
    QCOMPARE(readBytes(dataPath()), ownData);
    // No backup either, so a refused file doesn't replace an earlier backup with a copy of
    // unchanged data.
    QVERIFY(!QFile::exists(Exchange::backupFilePath(m_f->folder.path())));
}

// In both rows the event of 7 March, added from outside, must survive. The merged import puts 8
// March behind it; the refused one leaves the file exactly as the other writer left it.
void TestImportExportTab::importCsvKeepsOtherChanges_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("after");
    const QByteArray written = ownData + records({"7/3/2002=Added meanwhile"});
    QTest::newRow("refused") << QByteArray("Subject,Start Date,Description\r\nB,31/02/2002,\r\n") << written;
    QTest::newRow("merged") << QByteArray("Subject,Start Date,Description\r\nB,08/03/2002,\r\n")
                            << written + records({"8/3/2002=B"});
}

void TestImportExportTab::importCsvKeepsOtherChanges()
{
    // The command line adds an event while the file chooser is open: the
    // import merges into the file as it then is, and a failed one puts back
    // no copy from before.
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, after);
    ImportExportTab &t = tab();
    QVERIFY(writeBytes(path("in.csv"), file));
    // Runs while the chooser is open, which is after the import began and before the file is read.
    // A failing QVERIFY in here would leave the lambda and not the test, but the compare at the
    // end would then fail too.
    m_chooser.whileOpen = [this] { QVERIFY(writeBytes(dataPath(), ownData + records({"7/3/2002=Added meanwhile"}))); };
    m_chooser.choose(path("in.csv"));
    t.Import_CSV();
    QCOMPARE(readBytes(dataPath()), after);
}

// A path that can't be read as a file brings a message and the chooser again, as often as needed:
// missing file, folder, then cancel make three requests and two messages.
void TestImportExportTab::missingFileReopens()
{
    ImportExportTab &t = tab();
    m_chooser.choose(path("none.csv"));
    m_chooser.choose(m_other.path()); // a folder is no file either
    m_chooser.cancel();
    t.Import_CSV();
    QCOMPARE(m_chooser.requests().size(), 3u);
    QCOMPARE(messageTexts(), (QStringList{"File doesn't exist!", "File doesn't exist!"}));
    QCOMPARE(m_f->prompter.messages().front().icon, Core::MsgIcon::Exclamation);
    QCOMPARE(readBytes(dataPath()), ownData);
}

// Each entry is a long date and its text, followed by an empty line. The yearly event is given
// with its day in 2002 and the words "(every year)". The expected dates come from the app's own
// locale, so the test doesn't depend on the language it runs in.
void TestImportExportTab::exportText()
{
    ImportExportTab &t = tab();
    m_chooser.choose(path("list.txt"));
    t.Export_Text();
    const Core::CalendarLocale &locale = m_f->app.locale;
    QCOMPARE(readBytes(path("list.txt")),
             (locale.longDate(QDate(2002, 3, 5)) + "  -  Dentist\r\n\r\n" + locale.longDate(QDate(2002, 12, 25))
              + " (every year)  -  Christmas\r\n\r\n")
                 .toUtf8());
    QCOMPARE(messageTexts(), QStringList{"Successfully exported 2 events to the text file...\n\n" + path("list.txt")});
}

// An end date in iCalendar is exclusive, so the party from 20 to 21 March fills one day, the same
// as the gym without an end. A cancelled event is left out and counted separately. The last row
// brings in a text its day already has: the file stays byte for byte the same, yet one event is
// reported.
void TestImportExportTab::importIcal_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    QTest::newRow("new day and one merged")
        << calendar(allDay("party", "20020320", "DTEND;VALUE=DATE:20020321\nSUMMARY:Party\n")
                    + allDay("gym", "20020305", "SUMMARY:Gym\n"))
        << records({"5/3/2002=Dentist + Gym", "25/12/9999=Christmas", "20/3/2002=Party"})
        << "Successfully imported 2 events from the iCalendar file...";
    QTest::newRow("cancelled skipped")
        << calendar(allDay("party", "20020320", "SUMMARY:Party\n")
                    + allDay("gone", "20020321", "SUMMARY:Gone\nSTATUS:CANCELLED\n"))
        << records({"5/3/2002=Dentist", "25/12/9999=Christmas", "20/3/2002=Party"})
        << "Successfully imported 1 events from the iCalendar file...\n\nSkipped 1 events: 1 cancelled.";
    QTest::newRow("nothing new") << calendar(allDay("dentist", "20020305", "SUMMARY:Dentist\n")) << ownData
                                 << "Successfully imported 1 events from the iCalendar file...";
}

// Goes through the button with the main window loaded, so that the data file, the report and the
// calendar's own boxes can be checked after one click.
void TestImportExportTab::importIcal()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QVERIFY(m_f->load());
    m_f->prompter.clear(); // today's alert
    ImportExportTab &t = tab();
    QVERIFY(writeBytes(path("phone.ics"), file));
    m_chooser.choose(path("phone.ics"));
    QTest::mouseClick(t.Import_Btn[3], Qt::LeftButton);

    QCOMPARE(readBytes(dataPath()), data);
    QCOMPARE(messageTexts(), QStringList{message + "\n\n" + path("phone.ics")});
    QCOMPARE(m_f->prompter.messages().front().icon, Core::MsgIcon::Information);
    // A wait cursor set for the import must be taken off again, since override cursors are stacked
    // and one left behind would cover the whole program.
    QVERIFY(!QGuiApplication::overrideCursor());
    // The calendar shows what came in at once (20 March: box 23).
    QCOMPARE(m_f->labels().Box_Caption_Lbl[20 + 3]->text().startsWith("Party"), data != ownData);
}

void TestImportExportTab::exportIcal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("extension added") << "events" << false;
    QTest::newRow("existing file, No reopens") << "old.ics" << true;
}

// Exports by the button and reads the result back with the program's own reader, so the two sides
// are checked against each other and not against fixed bytes. The data file itself must not
// change.
void TestImportExportTab::exportIcal()
{
    QFETCH(QString, name);
    QFETCH(bool, overwrite);
    // The name the file should really have: "events" becomes "events.ics", while "old.ics" stays
    // as it is.
    const QString written = path(name.endsWith(".ics") ? name : name + ".ics");
    // The answers are used in the order they are queued. The first choice meets "No" and reopens
    // the chooser, the second choice of the same file, queued below for both rows, meets "Yes".
    // That makes two requests, and two questions before the success message.
    if (overwrite) {
        QVERIFY(writeBytes(written, "keep me"));
        m_chooser.choose(path(name));
        m_f->prompter.answer(Core::MsgResult::No);
        m_f->prompter.answer(Core::MsgResult::Yes);
    }
    m_chooser.choose(path(name));
    ImportExportTab &t = tab();
    QTest::mouseClick(t.Export_Btn[4], Qt::LeftButton);

    QCOMPARE(m_chooser.requests().size(), overwrite ? 2u : 1u);
    QStringList expected{"Successfully exported 2 events to the iCalendar file...\n\n" + written};
    if (overwrite)
        expected = QStringList{"Overwrite existing file?", "Overwrite existing file?"} + expected;
    QCOMPARE(messageTexts(), expected);
    // What was written reads back as the same two entries.
    const Exchange::IcalImport back = Exchange::readIcal(readBytes(written), QDate(2002, 3, 5));
    QCOMPARE(back.events.size(), 2);
    QCOMPARE(back.events[0].date, QDate(2002, 3, 5));
    QCOMPARE(back.events[0].text, QStringLiteral("Dentist"));
    QVERIFY(!back.events[0].yearly);
    QCOMPARE(back.events[1].text, QStringLiteral("Christmas"));
    // The yearly mark has to survive the round trip; without it Christmas would come back as an
    // event of one year.
    QVERIFY(back.events[1].yearly);
    QCOMPARE(back.skipped(), 0);
    QCOMPARE(readBytes(dataPath()), ownData);
}

// The iCalendar button must be reachable without a mouse: Tab leads to it from the CSV button, and
// the space key presses it.
void TestImportExportTab::icalFromTheKeyboard()
{
    ImportExportTab &t = tab();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
    m_frame->activateWindow();
    // Qt moves and reports the keyboard focus within the active window, so the test waits for that
    // before it sends Tab.
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    t.Export_Btn[3]->setFocus();
    QTest::keyClick(t.Export_Btn[3], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), t.Export_Btn[4]);
    m_chooser.cancel();
    QTest::keyClick(t.Export_Btn[4], Qt::Key_Space);
    QCOMPARE(m_chooser.requests().size(), 1u);
    QCOMPARE(m_chooser.requests().front().title, QStringLiteral("Export Events as iCalendar File"));
}

// Exports a configuration, changes the state and imports the file again. The import must set the
// state, store the value in the settings and then close the dialog once.
void TestImportExportTab::configurationRoundTrip()
{
    ImportExportTab &t = tab();
    m_f->app.state.Style = 0;
    m_f->app.state.Tooltips = 2;
    // Takes the place of the dialog, which supplies the values to export. The list is addressed by
    // position, 0 for Style and 23 for Tooltips, so these numbers have to follow if the order in
    // Exchange::configValues() changes.
    t.configValues = [] {
        QStringList values = Exchange::configValues(Core::AppState());
        values[0] = QStringLiteral("0");  // Style
        values[23] = QStringLiteral("2"); // Tooltips
        return values;
    };
    m_chooser.choose(path("settings"));
    t.Export_Config();
    QVERIFY(readBytes(path("settings.ini")).startsWith("\"Style=0\"\r\n\"TaskPos=0\"\r\n"));
    QCOMPARE(messageTexts(),
             QStringList{"Successfully exported current configuration to file...\n\n" + path("settings.ini")});

    m_f->prompter.clear();
    // Moved away from the exported 0, so that the compare below can hold just because the import
    // brought the value back.
    m_f->app.state.Style = 1;
    m_chooser.choose(path("settings.ini"));
    t.Import_Config();
    QCOMPARE(m_f->app.state.Style, 0);
    QCOMPARE(m_f->app.state.Tooltips, 2);
    QCOMPARE(m_f->settings.value("Settings", "Style").value_or(QString()), QStringLiteral("0"));
    QCOMPARE(messageTexts(), QStringList{"Loaded configuration file successfully."});
    QCOMPARE(m_closed, 1);
}

// Lines are applied one after the other until one has no equals sign. Style, before the bad line,
// is already changed; Auto_Compact, after it, is never reached and stays 0. The dialog stays open.
// Unlike the import of events or of a data file, this one is not all or nothing.
void TestImportExportTab::configurationLineWithoutEquals()
{
    ImportExportTab &t = tab();
    QVERIFY(writeBytes(path("bad.ini"), "\"Style=0\"\r\n\"Tooltips\"\r\n\"Auto_Compact=1\"\r\n"));
    m_f->app.state.Style = 1;
    m_chooser.choose(path("bad.ini"));
    t.Import_Config();
    QCOMPARE(messageTexts(), QStringList{"Error when importing configuration from file."});
    QCOMPARE(m_f->app.state.Style, 0);
    QCOMPARE(m_f->app.state.Auto_Compact, 0);
    QCOMPARE(m_closed, 0);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// The data file is copied byte for byte, with ".dat" added to the chosen name.
void TestImportExportTab::exportDataFile()
{
    ImportExportTab &t = tab();
    m_chooser.choose(path("copy"));
    t.Export_Data_File();
    QCOMPARE(readBytes(path("copy.dat")), ownData);
    QCOMPARE(messageTexts(), QStringList{"Successfully exported data file to...\n\n" + path("copy.dat")});
}

// A calendar without events yet has no data file. That is reported with its own message, and no
// empty file is made at the target.
void TestImportExportTab::exportWithoutDataFile()
{
    QVERIFY(QFile::remove(dataPath()));
    ImportExportTab &t = tab();
    m_chooser.choose(path("copy.dat"));
    t.Export_Data_File();
    QCOMPARE(messageTexts(),
             QStringList{"Can't find data file! This could be because you havn't created any events yet?"});
    QCOMPARE(m_f->prompter.messages().front().icon, Core::MsgIcon::Exclamation);
    QVERIFY(!QFile::exists(path("copy.dat")));
}

// Three spellings of the same file. Comparing path texts would catch the first alone; the others
// need the links to be resolved.
void TestImportExportTab::ownDataFileRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("as spelled") << "calendar.dat";
    QTest::newRow("other letter case, a link") << "CALENDAR.DAT";
    QTest::newRow("through a linked folder") << "linked/calendar.dat";
}

void TestImportExportTab::ownDataFileRefused()
{
    QFETCH(QString, name);
    // One link points to the data file itself, the other to the program folder, so
    // "linked/calendar.dat" leads back to the file in use. Importing it would mean replacing the
    // file with itself. The refusal reopens the chooser, hence the queued cancel.
    QVERIFY(QFile::link(dataPath(), m_f->folder.filePath("CALENDAR.DAT")));
    QVERIFY(QFile::link(m_f->folder.path(), m_f->folder.filePath("linked")));
    ImportExportTab &t = tab();
    m_chooser.choose(m_f->folder.filePath(name));
    m_chooser.cancel();
    t.Import_Data_File();
    QCOMPARE(m_chooser.requests().size(), 2u);
    QCOMPARE(messageTexts(), QStringList{"You can't import the data file your currently using!"});
    QCOMPARE(readBytes(dataPath()), ownData);
}

void TestImportExportTab::importDataFile_data()
{
    QTest::addColumn<Core::MsgResult>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << Core::MsgResult::Yes << true;
    QTest::newRow("No") << Core::MsgResult::No << false;
    QTest::newRow("Cancel") << Core::MsgResult::Cancel << false;
}

// An existing data file is replaced only after "Yes"; "No" and "Cancel" both leave it as it is and
// end without a second message. After "Yes" the old contents are in the backup.
void TestImportExportTab::importDataFile()
{
    QFETCH(Core::MsgResult, answer);
    QFETCH(bool, replaced);
    const QByteArray other = records({"1/1/2003=New"});
    QVERIFY(writeBytes(path("other.dat"), other));
    ImportExportTab &t = tab();
    m_chooser.choose(path("other.dat"));
    m_f->prompter.answer(answer);
    // Noted before the import, because replacing the file gives it another modification time,
    // while the question names the old one.
    const QDateTime dataModified = QFileInfo(dataPath()).lastModified();
    t.Import_Data_File();

    const Core::CalendarLocale &locale = m_f->app.locale;
    QCOMPARE(m_f->prompter.messages().front().text,
             "You already have a working data file. Importing another one will completely overwrite the old one "
             "and you will lose all data. Are you absolutely sure you want to do this?\n\nReplace current file "
             "'calendar.dat' modified on "
                 + locale.dateTime(dataModified) + "\n\nwith new file 'other.dat' modified on "
                 + locale.dateTime(QFileInfo(path("other.dat")).lastModified()));
    QCOMPARE(m_f->prompter.messages().front().buttons, Core::MsgButtons::YesNoCancel);
    QCOMPARE(m_f->prompter.messages().front().icon, Core::MsgIcon::Exclamation);
    if (replaced) {
        QCOMPARE(readBytes(dataPath()), other);
        QCOMPARE(readBytes(Exchange::backupFilePath(m_f->folder.path())), ownData);
        QCOMPARE(messageTexts().last(), "Successfully imported data file from...\n\n" + path("other.dat"));
    } else {
        QCOMPARE(readBytes(dataPath()), ownData);
        QCOMPARE(m_f->prompter.messages().size(), 1u);
    }
}

// A single line without an equals sign refuses the whole file, although the line before it is
// good. The error is the one message shown, so the file is checked before the question about
// overwriting is asked, and no backup is made.
void TestImportExportTab::importNotADataFile()
{
    QVERIFY(writeBytes(path("other.dat"), "\"1/1/2003=New\"\r\n\"no equals\"\r\n"));
    ImportExportTab &t = tab();
    m_chooser.choose(path("other.dat"));
    t.Import_Data_File();
    QCOMPARE(messageTexts(), QStringList{"Error when importing data file."});
    QCOMPARE(readBytes(dataPath()), ownData);
    QVERIFY(!QFile::exists(Exchange::backupFilePath(m_f->folder.path())));
}

// Supplies main() with a QApplication, which the widgets here need, and runs the private slots in
// the order of their declaration.
QTEST_MAIN(TestImportExportTab)
#include "tst_import_export_tab.moc"
