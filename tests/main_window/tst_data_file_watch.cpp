// SPDX-License-Identifier: GPL-3.0-or-later
// A running calendar follows calendar.dat when something else changes it.
#include "day_box_fixture.h"

#include "core/data_file_lock.h"
#include "core/text_files.h"
#include "main_window/data_file_watch.h"
#include "main_window/day_events.h"

#include <QTest>

using namespace Tavrin;
using Testing::records;

namespace {

// Checks that a running calendar redraws when its data file is changed from outside, and stays
// quiet after its own saves. WatchedCalendar adds a DataFileWatch to the day box fixture; its
// callback counts the reload and tells the form that the events changed. The tests write the file,
// wait for the boxes to follow and then compare the count. The file has to be written before
// start(), which loads it and only then begins to watch.
struct WatchedCalendar : Testing::DayBoxFixture {
    int reloads = 0;
    std::unique_ptr<MainWindow::DataFileWatch> watch;

    bool start()
    {
        if (!load())
            return false;
        // The callback uses this and frm. As a member of the derived struct, watch is destroyed
        // before the base's frm, so it cannot call into a form that is gone.
        watch = std::make_unique<MainWindow::DataFileWatch>(dataPath(), [this] {
            ++reloads;
            frm->eventsChanged();
        });
        return true;
    }
    /// The day's box text, without the line breaks that fill its three lines.
    QString shown(int day) { return caption(day)->text().trimmed(); }
    int alerts() const
    {
        int count = 0;
        // Each comparison adds 0 or 1, so only messages beginning with "Today: " are counted.
        for (const auto &message : prompter.messages())
            count += message.text.startsWith(QStringLiteral("Today: "));
        return count;
    }
};

// Longer than the watch takes to settle and look.
constexpr int quiet = 1500;

} // namespace

class TestDataFileWatch : public QObject {
    Q_OBJECT
private slots:
    void outsideChangeRedraws_data();
    void outsideChangeRedraws();
    void ownSaveDoesNotReload();
    void noSecondAlert();
};

void TestDataFileWatch::outsideChangeRedraws_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("renamed over, as our own writes and sync tools do") << false;
    QTest::newRow("rewritten in place, as a text editor may") << true;
}

void TestDataFileWatch::outsideChangeRedraws()
{
    QFETCH(bool, inPlace);
    WatchedCalendar f;
    QVERIFY(f.writeData(records({"6/3/2002=Before"})));
    QVERIFY(f.start());
    QCOMPARE(f.shown(6), "Before");

    const QByteArray after = records({"6/3/2002=After", "9/3/2002=Added"});
    if (inPlace) {
        // The file object lives only in this block; leaving it flushes and closes the file before
        // the wait below begins.
        QFile file(f.dataPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(after);
    } else {
        QVERIFY(Core::writeFileAtomically(f.dataPath(), after));
    }
    QTRY_COMPARE_WITH_TIMEOUT(f.shown(6), "After", 1000);
    QCOMPARE(f.shown(9), "Added");
    QCOMPARE(f.caption(9)->toolTip(), "Added");

    // Removed outside: the boxes empty.
    QVERIFY(QFile::remove(f.dataPath()));
    QTRY_COMPARE_WITH_TIMEOUT(f.shown(6), "", 1000);
    // Waits out any late reload before counting. One change and one removal must give exactly 2,
    // even when truncating and writing touch the file twice.
    QTest::qWait(quiet);
    QCOMPARE(f.reloads, 2);
}

void TestDataFileWatch::ownSaveDoesNotReload()
{
    WatchedCalendar f;
    QVERIFY(f.writeData(records({"6/3/2002=Before"})));
    QVERIFY(f.start());
    MainWindow::Edit_Frm *editor = f.openEditor(7);
    QVERIFY(editor);
    WatchedCalendar::type(editor, "Typed");
    editor->Ok_Btn_Click();
    QCOMPARE(f.data(), records({"6/3/2002=Before", "7/3/2002=Typed"}));
    QTest::qWait(quiet);
    // A zero straight after the save would prove little, hence the quiet wait first.
    QCOMPARE(f.reloads, 0);

    // The next change from outside is still seen.
    QVERIFY(Core::writeFileAtomically(f.dataPath(), records({"7/3/2002=Outside"})));
    QTRY_COMPARE_WITH_TIMEOUT(f.shown(7), "Outside", 1000);
    QCOMPARE(f.shown(6), "");
    QCOMPARE(f.reloads, 1);
}

void TestDataFileWatch::noSecondAlert()
{
    WatchedCalendar f;
    // Alerts must be switched on before start(), because loading is what raises the first one.
    f.settings.setValue("Settings", "Show Alerts", "1");
    QVERIFY(f.writeData(records({"5/3/2002=Dentist"})));
    QVERIFY(f.start());
    QCOMPARE(f.alerts(), 1);
    QVERIFY(Core::writeFileAtomically(f.dataPath(), records({"5/3/2002=Dentist + Gym", "8/3/2002=Other"})));
    // Day 8 serves as the sign that the reload has happened. Only then does an unchanged alert
    // count mean anything, as the entry for day 5 changed as well.
    QTRY_COMPARE_WITH_TIMEOUT(f.shown(8), "Other", 1000);
    QCOMPARE(f.alerts(), 1);
}

QTEST_MAIN(TestDataFileWatch)
#include "tst_data_file_watch.moc"
