// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/events_tab.h"
#include "../main_window/window_fixture.h"
#include "support_lib/data_file_bytes.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QTest>

using namespace Tavrin;
using namespace Tavrin::Testing;
using SettingsDialog::EventsTab;

// Tests the Events tab against a real data file in a temporary folder: its statistics, its sorted
// list, the countdown and the removal of an event. A test that needs entries writes them first,
// may load the calendar, and then calls tab(), which builds the tab in a shown frame. Results are
// read from the labels, the list's model, the scripted message boxes and the bytes of the file.
// Entries have the form day/month/year=text, where the year 9999 makes an event yearly, and the
// expected numbers count from 5 March 2002 as today.
Q_DECLARE_METATYPE(Tavrin::Core::MsgResult)

namespace {

// Replaces the data file with one quoted record per entry, each ended by CR LF. Opening without
// QIODevice::Text keeps those line ends as they are on every platform, and the QFile closes on
// return, so the bytes are written out before the tab reads them.
void writeEntries(const QString &folder, const QStringList &entries)
{
    QFile file(Core::dataFilePath(folder));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &entry : entries)
        file.write('"' + entry.toUtf8() + "\"\r\n");
}

// Puts the four totals first and the months after them, so that one QCOMPARE covers all the
// statistics and a failure gives the index of the label that differs.
QStringList labelTexts(const EventsTab &tab)
{
    QStringList texts{tab.Total_All_Lbl->text(), tab.Total_Year_Lbl->text(), tab.Before_Lbl->text(),
                      tab.After_Lbl->text()};
    for (QLabel *label : tab.Month_Count_Lbl)
        texts.append(label->text());
    return texts;
}

// Reads the model and not the painted rows, so lines scrolled out of view are included, in the
// order the tab has given them.
QStringList shownLines(const EventsTab &tab)
{
    QStringList lines;
    const QAbstractItemModel *model = tab.Events_Lst->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->index(row, 0).data().toString());
    return lines;
}

// visualRect answers in viewport coordinates, so the point is meant for events sent to
// Events_Lst->viewport(). The overview must be open first, since a row has a useful rectangle only
// in a list that is laid out.
QPoint rowCentre(const EventsTab &tab, int row)
{
    return tab.Events_Lst->visualRect(tab.Events_Lst->model()->index(row, 0)).center();
}

} // namespace

// Qt calls init and cleanup around each test and each of its data rows, so every row starts with a
// new fixture, a new folder and no tab. The three members are declared in the order in which they
// depend on one another.
class TestEventsTab : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statisticsShowFirst();
    void statisticsOfTheFile();
    void orders_data();
    void orders();
    void yearlyRowAndCountdown();
    void removeYearlyEvent();
    void answerOtherThanYesKeepsTheEvent_data();
    void answerOtherThanYesKeepsTheEvent();
    void loadFailureShowsTheMessage();
    void followsEventsChanged();
    void removesTheEntryOfTheLine_data();
    void removesTheEntryOfTheLine();
    void staleLineRemovesNothing_data();
    void staleLineRemovesNothing();

private:
    EventsTab &tab();

    std::unique_ptr<Testing::WindowFixture> m_f;
    std::unique_ptr<QFrame> m_frame;
    std::unique_ptr<EventsTab> m_tab;
};

// m_tab is still null after this, which lets a test write its data file and load the calendar
// before the tab exists.
void TestEventsTab::init()
{
    m_f = std::make_unique<Testing::WindowFixture>();
    m_frame = std::make_unique<QFrame>();
}

// Runs against the order of creation: the tab was built on the frame and on the fixture's app, so
// both have to outlive it.
void TestEventsTab::cleanup()
{
    m_tab.reset();
    m_frame.reset();
    m_f.reset();
}

// Builds the tab on the first call in a test and returns the same one after that. Because that
// first call fixes when the tab is created, it belongs after the setup the test wants the tab to
// find.
EventsTab &TestEventsTab::tab()
{
    if (!m_tab) {
        m_tab = std::make_unique<EventsTab>(m_f->app, m_frame.get());
        // The frame needs a size and has to be shown: isVisible is false for anything inside a
        // hidden frame, and clicks need rows with a real place.
        m_frame->resize(400, 320);
        m_frame->show();
    }
    return *m_tab;
}

// Opens with the statistics and swaps to the overview on a click. A data file that doesn't exist
// counts as an empty one: zeros, no lines and no error message.
void TestEventsTab::statisticsShowFirst()
{
    // No data file: the initial texts, and an empty overview.
    EventsTab &t = tab();
    QVERIFY(t.Stats_Opt->isChecked());
    QVERIFY(t.Events_Fra->isVisible());
    QVERIFY(t.Yearview_Fra->isVisible());
    QVERIFY(!t.Overview_Fra->isVisible());
    QCOMPARE(t.Yearview_Fra->title(), QStringLiteral("Events this Year"));
    t.Get_Stats();
    QCOMPARE(labelTexts(t),
             (QStringList{"Total Events: 0", "Events This Year: 0", "No. Before Today: 0", "No. After Today: 0",
                          "Jan: 0", "Feb: 0", "Mar: 0", "Apr: 0", "May: 0", "Jun: 0", "July: 0", "Aug: 0", "Sep: 0",
                          "Oct: 0", "Nov: 0", "Dec: 0"}));
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    QVERIFY(t.Overview_Fra->isVisible());
    QVERIFY(!t.Events_Fra->isVisible());
    QCOMPARE(t.Sort_Cbo->currentText(), QStringLiteral("Ascending Date"));
    QVERIFY(shownLines(t).isEmpty());
    QVERIFY(m_f->prompter.messages().empty());
}

// Of the five events, those of 2002 are Today, Summer and the yearly one, which counts as 1
// January 2002. Before today lie the yearly one and Past, after it Future and Summer; the event of
// today itself is in neither, so 2 + 2 + 1 = 5. Past and Future also fall in March, but the months
// count this year only, so Mar stays at 1.
void TestEventsTab::statisticsOfTheFile()
{
    writeEntries(m_f->folder.path(),
                 {"5/3/2002=Today", "1/1/9999=New year", "4/3/1999=Past", "6/3/2150=Future", "10/7/2002=Summer"});
    EventsTab &t = tab();
    t.Get_Stats();
    QCOMPARE(labelTexts(t),
             (QStringList{"Total Events: 5", "Events This Year: 3", "No. Before Today: 2", "No. After Today: 2",
                          "Jan: 1", "Feb: 0", "Mar: 1", "Apr: 0", "May: 0", "Jun: 0", "July: 1", "Aug: 0", "Sep: 0",
                          "Oct: 0", "Nov: 0", "Dec: 0"}));
}

// Builds the expected lines for the three sort orders, numbered by their place in Sort_Cbo: 0
// ascending, 1 descending, 2 as added to the file.
void TestEventsTab::orders_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("lines");
    // Twelve events of 2002 added with their months running backwards, then
    // one far ahead and one in 1999.
    QStringList added;
    // Event i falls in month 12 - i on day (i * 5) % 12 + 10, so E0 is 10/12, E1 is 15/11 and E3
    // is 13/09. The days jump about between 10 and 21 while the months fall steadily, so sorting
    // the lines as text would give a wrong order.
    for (int i = 0; i < 12; ++i)
        added.append(
            QStringLiteral("%1/%2/2002  -  E%3").arg((i * 5) % 12 + 10).arg(12 - i, 2, 10, QChar(u'0')).arg(i));
    QTest::newRow("date added") << 2 << (added + QStringList{"01/06/2150  -  Far", "31/12/1999  -  Old"});
    QStringList ascending = {"31/12/1999  -  Old"};
    // The months run backwards as i grows, so counting i down from 11, which is January, gives the
    // dates in rising order.
    for (int i = 11; i >= 0; --i)
        ascending.append(added[i]);
    ascending.append("01/06/2150  -  Far");
    QTest::newRow("ascending") << 0 << ascending;
    // A plain reversal is enough because no two of these events share a date, so there are no ties
    // to settle.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QTest::newRow("descending") << 1 << descending;
}

// Writes the same events as orders_data, but with months unpadded, as in 15/9, where the list must
// show two digits. Order 0 is already selected at opening, so its row checks the list as it first
// appears.
void TestEventsTab::orders()
{
    QFETCH(int, order);
    QFETCH(QStringList, lines);
    QStringList entries;
    for (int i = 0; i < 12; ++i)
        entries.append(QStringLiteral("%1/%2/2002=E%3").arg((i * 5) % 12 + 10).arg(12 - i).arg(i));
    entries += QStringList{"1/6/2150=Far", "31/12/1999=Old"};
    writeEntries(m_f->folder.path(), entries);
    EventsTab &t = tab();
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    t.Sort_Cbo->setCurrentIndex(order);
    QCOMPARE(shownLines(t), lines);
}

// A yearly event is listed on its date in the current year, even when that has passed, and sorts
// by that date.
void TestEventsTab::yearlyRowAndCountdown()
{
    writeEntries(m_f->folder.path(), {"20/3/2002=Soon", "1/1/9999=New year"});
    EventsTab &t = tab();
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    QCOMPARE(shownLines(t), (QStringList{"01/01/2002 (every year)  -  New year", "20/03/2002  -  Soon"}));
    // The stored line differs from the shown one: it starts with the date as a day number, 37257
    // for 1 January 2002 counted from 30 December 1899, followed by a mark for a yearly event.
    QCOMPARE(t.Dates_Lst.text(0, m_f->app.locale), QStringLiteral("37257(evr|yar)=New year"));
    QTest::mouseClick(t.Events_Lst->viewport(), Qt::LeftButton, {}, rowCentre(t, 0));
    // From 5 March back to 1 January is 4 + 28 + 31 = 63 days, negative because the date is past.
    // The yearly event isn't counted on to its next occurrence.
    QCOMPARE(t.Countdown_Lbl->text(), QStringLiteral("-63 days"));
    // From the keyboard as well.
    t.Events_Lst->setFocus();
    QTest::keyClick(t.Events_Lst, Qt::Key_Down);
    QCOMPARE(t.Countdown_Lbl->text(), QStringLiteral("15 days"));
}

// Removes a yearly event by double click and follows the result through the question, the file,
// the list and the calendar. In the calendar's captions, day d of this March has index d + 3, so
// the 8th is box 11.
void TestEventsTab::removeYearlyEvent()
{
    writeEntries(m_f->folder.path(), {"1/1/2002=A", "8/3/9999=Birthday", "9/3/2002=B"});
    QVERIFY(m_f->load());
    QVERIFY(m_f->labels().Box_Caption_Lbl[8 + 3]->text().startsWith("Birthday"));
    EventsTab &t = tab();
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    // Loading the calendar may have opened messages of its own. Clearing them makes the count
    // below stand for the removal question alone, and the answer has to be queued before the
    // double click asks for it.
    m_f->prompter.clear();
    m_f->prompter.answer(Core::MsgResult::Yes);
    // A double click: the press and release of the first click, then the second.
    QTest::mouseClick(t.Events_Lst->viewport(), Qt::LeftButton, {}, rowCentre(t, 1));
    QTest::mouseDClick(t.Events_Lst->viewport(), Qt::LeftButton, {}, rowCentre(t, 1));

    QCOMPARE(m_f->prompter.messages().size(), 1u);
    const auto &question = m_f->prompter.messages().front();
    QCOMPARE(question.text,
             QStringLiteral("Do you really want to remove the event..\n\n08/03/2002 (every year)  -  Birthday"));
    QCOMPARE(question.title, QStringLiteral("Tavrin"));
    QCOMPARE(question.icon, Core::MsgIcon::Question);
    QCOMPARE(question.buttons, Core::MsgButtons::YesNoCancel);
    // The records that remain keep their bytes and their order; 1/1/2002 isn't rewritten with the
    // two-digit form that the list shows.
    QCOMPARE(readBytes(Core::dataFilePath(m_f->folder.path())), QByteArray("\"1/1/2002=A\"\r\n\"9/3/2002=B\"\r\n"));
    QCOMPARE(shownLines(t), (QStringList{"01/01/2002  -  A", "09/03/2002  -  B"}));
    // The calendar behind the tab must have been redrawn too: the 8th has lost its text and the
    // 9th still has its own.
    QVERIFY(!m_f->labels().Box_Caption_Lbl[8 + 3]->text().contains("Birthday"));
    QVERIFY(m_f->labels().Box_Caption_Lbl[9 + 3]->text().startsWith("B"));
}

void TestEventsTab::answerOtherThanYesKeepsTheEvent_data()
{
    // A column of this enum type works because Q_DECLARE_METATYPE makes it known to Qt's type
    // system. Together with Yes, the two rows make up the buttons of the question.
    QTest::addColumn<Core::MsgResult>("answer");
    QTest::newRow("No") << Core::MsgResult::No;
    QTest::newRow("Cancel") << Core::MsgResult::Cancel;
}

// Asks through the Return key, which acts on the list's current row, so that row is set first.
// Whatever the answer, the question must appear once; after No or Cancel the file has to be the
// same byte for byte.
void TestEventsTab::answerOtherThanYesKeepsTheEvent()
{
    QFETCH(Core::MsgResult, answer);
    writeEntries(m_f->folder.path(), {"8/3/2002=A"});
    const QByteArray before = readBytes(Core::dataFilePath(m_f->folder.path()));
    EventsTab &t = tab();
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    m_f->prompter.answer(answer);
    t.Events_Lst->setFocus();
    t.Events_Lst->setCurrentIndex(t.Events_Lst->model()->index(0, 0));
    QTest::keyClick(t.Events_Lst, Qt::Key_Return);
    QCOMPARE(m_f->prompter.messages().size(), 1u);
    QCOMPARE(readBytes(Core::dataFilePath(m_f->folder.path())), before);
    QCOMPARE(shownLines(t), QStringList{"08/03/2002  -  A"});
}

// The second entry has month 13, which no date can have. The statistics then stay at 0 and don't
// count the good entry, while the list keeps the lines read before the bad one.
void TestEventsTab::loadFailureShowsTheMessage()
{
    writeEntries(m_f->folder.path(), {"5/3/2002=A", "5/13/2002=Month 13"});
    EventsTab &t = tab();
    t.Get_Stats();
    QCOMPARE(t.Total_All_Lbl->text(), QStringLiteral("Total Events: 0"));
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    QCOMPARE(shownLines(t), QStringList{"05/03/2002  -  A"});
    // One message comes from Get_Stats and one from opening the overview, as each of them reads
    // the file for itself.
    QCOMPARE(m_f->prompter.messages().size(), 2u);
    for (const auto &message : m_f->prompter.messages()) {
        QCOMPARE(message.text, QStringLiteral("Error loading in data file."));
        QCOMPARE(message.title, QStringLiteral("ERROR"));
        QCOMPARE(message.icon, Core::MsgIcon::Critical);
    }
}

// A tab that is already open must follow a change made to the file from outside. After
// eventsChanged on the main window both the list and the statistics are new, although the test
// calls neither Get_Stats nor the sort box again.
void TestEventsTab::followsEventsChanged()
{
    const QString data = Core::dataFilePath(m_f->folder.path());
    writeEntries(m_f->folder.path(), {"5/3/2002=Dentist 9:30", "7/3/2002=Gym"});
    QVERIFY(m_f->load());
    m_f->prompter.clear(); // today's alert
    EventsTab &t = tab();
    t.Get_Stats();
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    QCOMPARE(shownLines(t), (QStringList{"05/03/2002  -  Dentist 9:30", "07/03/2002  -  Gym"}));
    // Changed by the command line; the calendar's watch calls eventsChanged.
    QVERIFY(writeBytes(data, records({"5/3/2002=Changed by CLI", "1/1/9999=New year", "8/3/2002=Other"})));
    m_f->frm->eventsChanged();
    QCOMPARE(
        shownLines(t),
        (QStringList{"01/01/2002 (every year)  -  New year", "05/03/2002  -  Changed by CLI", "08/03/2002  -  Other"}));
    QCOMPARE(t.Total_All_Lbl->text(), QStringLiteral("Total Events: 3"));
    QCOMPARE(t.Month_Count_Lbl[0]->text(), QStringLiteral("Jan: 1"));
    // The refresh must be silent: the earlier alert was cleared, so a message here would have come
    // from eventsChanged.
    QVERIFY(m_f->prompter.messages().empty());
}

// Both events fall on 5 March 2002, so the date alone can't tell which one a line means. The row
// numbers follow from the order: ascending gives Birthday, Dentist, x, and descending the reverse,
// so Dentist is row 1 in both and Birthday moves from 0 to 2.
void TestEventsTab::removesTheEntryOfTheLine_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("left");

    // A one-off and a yearly entry on one day, the yearly one first in the file.
    const QString yearly = "05/03/2002 (every year)  -  Birthday";
    const QString oneOff = "05/03/2002  -  Dentist";
    QTest::newRow("ascending, one-off") << 0 << 1 << oneOff << QStringList{"5/3/9999=Birthday", "6/3/2002=x"};
    QTest::newRow("ascending, yearly") << 0 << 0 << yearly << QStringList{"5/3/2002=Dentist", "6/3/2002=x"};
    QTest::newRow("descending, one-off") << 1 << 1 << oneOff << QStringList{"5/3/9999=Birthday", "6/3/2002=x"};
    QTest::newRow("descending, yearly") << 1 << 2 << yearly << QStringList{"5/3/2002=Dentist", "6/3/2002=x"};
    // In the order of the file the yearly entry comes first, so the one-off is row 1 here as well.
    QTest::newRow("date added, one-off") << 2 << 1 << oneOff << QStringList{"5/3/9999=Birthday", "6/3/2002=x"};
}

// Removes the event at a given row under a given sort order. The question must quote the line, and
// the file must lose exactly that entry, so a mix-up between a list row and a place in the file
// shows up at once.
void TestEventsTab::removesTheEntryOfTheLine()
{
    QFETCH(int, order);
    QFETCH(int, row);
    QFETCH(QString, line);
    QFETCH(QStringList, left);
    const QString data = Core::dataFilePath(m_f->folder.path());
    writeEntries(m_f->folder.path(), {"5/3/9999=Birthday", "5/3/2002=Dentist", "6/3/2002=x"});
    QVERIFY(m_f->load());
    EventsTab &t = tab();
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    t.Sort_Cbo->setCurrentIndex(order);
    m_f->prompter.clear();
    m_f->prompter.answer(Core::MsgResult::Yes);
    t.Events_Lst->setFocus();
    t.Events_Lst->setCurrentIndex(t.Events_Lst->model()->index(row, 0));
    QTest::keyClick(t.Events_Lst, Qt::Key_Return);
    QCOMPARE(m_f->prompter.messages().size(), 1u);
    QCOMPARE(m_f->prompter.messages().front().text,
             QStringLiteral("Do you really want to remove the event..\n\n") + line);
    QCOMPARE(readBytes(data), records(left));
    // With one of three entries gone, two lines must remain. The calendar check that follows takes
    // the text after the equals sign of the first entry left, which is the other event of the 5th.
    QVERIFY(!shownLines(t).contains(line));
    QCOMPARE(shownLines(t).size(), 2);
    // The calendar shows what is left on that day.
    QVERIFY(m_f->labels().Box_Caption_Lbl[5 + 3]->text().startsWith(left.front().section(u'=', 1)));
}

// Each row is what another program leaves in the file: the same date with other words, the same
// words made yearly, or something that isn't a calendar. After the last one the list keeps its old
// line, because there is nothing to load in its place.
void TestEventsTab::staleLineRemovesNothing_data()
{
    QTest::addColumn<QByteArray>("changed");
    QTest::addColumn<QStringList>("linesAfter");
    QTest::newRow("text changed") << records({"5/3/2002=Changed by CLI"})
                                  << QStringList{"05/03/2002  -  Changed by CLI"};
    QTest::newRow("made yearly") << records({"5/3/9999=Dentist 9:30"})
                                 << QStringList{"05/03/2002 (every year)  -  Dentist 9:30"};
    QTest::newRow("not a calendar") << QByteArray("plain words\r\n") << QStringList{"05/03/2002  -  Dentist 9:30"};
}

// The entry has to be looked up again after the answer, since the file may have changed while the
// question was open. If it is gone, the file stays as the other program left it and a second
// message says why.
void TestEventsTab::staleLineRemovesNothing()
{
    QFETCH(QByteArray, changed);
    QFETCH(QStringList, linesAfter);
    const QString data = Core::dataFilePath(m_f->folder.path());
    writeEntries(m_f->folder.path(), {"5/3/2002=Dentist 9:30"});
    EventsTab &t = tab();
    QTest::mouseClick(t.Overview_Opt, Qt::LeftButton);
    // Another program changes the file while the question is open; every
    // message that follows opens with the data file's lock let go.
    bool asked = false;
    QList<bool> lockHeld;
    // The callback runs for each message, but writes to the file only during the first, the
    // question. It notes each time whether the lock file exists, so lockHeld gets one value per
    // message.
    m_f->prompter.whileOpen([&] {
        if (!asked)
            QVERIFY(writeBytes(data, changed));
        asked = true;
        lockHeld.append(QFile::exists(Core::dataFileLockPath(data)));
    });
    m_f->prompter.answer(Core::MsgResult::Yes);
    t.Events_Lst->setFocus();
    t.Events_Lst->setCurrentIndex(t.Events_Lst->model()->index(0, 0));
    QTest::keyClick(t.Events_Lst, Qt::Key_Return);

    // The comparison is with the bytes of the other program, so neither a removal nor a rewrite of
    // the old contents may have taken place.
    QCOMPARE(readBytes(data), changed);
    QCOMPARE(m_f->prompter.messages().size(), 2u);
    const auto &said = m_f->prompter.messages().back();
    // A file that can't be read gives the loading error. In the other rows the file loads well but
    // the event isn't in it, which has a message of its own, and the list then shows the new
    // contents.
    if (changed.startsWith("plain")) {
        QCOMPARE(said.text, QStringLiteral("Error loading in data file."));
        QCOMPARE(shownLines(t), linesAfter);
    } else {
        QCOMPARE(said.text, QStringLiteral("This event is no longer in the data file, so nothing was removed."));
        QCOMPARE(said.icon, Core::MsgIcon::Exclamation);
        QCOMPARE(shownLines(t), linesAfter);
    }
    // Two values prove that the callback ran for both messages. Both are false because a lock kept
    // during a message would shut other programs out for as long as the user leaves it open.
    QCOMPARE(lockHeld, (QList<bool>{false, false}));
}

// Makes a main with a QApplication, as the tab's widgets and the list's events require.
QTEST_MAIN(TestEventsTab)
#include "tst_events_tab.moc"
