// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_box_fixture.h"
#include "support_lib/scripted_prompter.h"

#include "core/data_file_lock.h"
#include "main_window/balloon.h"
#include "main_window/text_fitting.h"
#include "main_window/box_layout.h"
#include "main_window/box_menu.h"
#include "main_window/text_fitting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace Tavrin;
using Core::MsgIcon;
using MainWindow::boxCount;
using MainWindow::Edit_Frm;
using MainWindow::frmBalloon;
using Testing::DayBoxFixture;
using Testing::records;

namespace {

// Every box with a caption, as box index -> caption.
QMap<int, QString> shownTexts(DayBoxFixture &f)
{
    QMap<int, QString> texts;
    for (int i = 0; i < boxCount; ++i) {
        // QMap keeps its keys in ascending order, so keys() on the result can be compared directly
        // with a list of box indexes. Boxes without a caption are left out, which lets a test
        // state the full set of filled boxes.
        const QString text = f.labels().Box_Caption_Lbl[size_t(i)]->text();
        if (!text.isEmpty())
            texts.insert(i, text);
    }
    return texts;
}

// The expected caption is worked out with the program's own fitCaption(), from the real label's
// font and width and the style in force, so the comparison does not depend on the fonts of the
// machine. The cut of long texts is checked separately in boxesShowEvents().
QString fitted(DayBoxFixture &f, int day, const QString &text)
{
    QLabel *caption = f.caption(day);
    return MainWindow::fitCaption(QFontMetrics(caption->font()), text, caption->width(),
                                  MainWindow::DDD_Style(f.app.state));
}

QList<frmBalloon *> openBalloons()
{
    QList<frmBalloon *> balloons;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *balloon = qobject_cast<frmBalloon *>(window); balloon && balloon->isVisible())
            balloons.append(balloon);
    }
    return balloons;
}

void closeBalloons()
{
    for (frmBalloon *balloon : openBalloons())
        balloon->close();
    Testing::deleteClosedWindows();
}

// A failing QCOMPARE leaves only this helper: the failure is recorded, but the calling test goes
// on with its next line.
void expectLoadError(const Testing::ScriptedPrompter::Message &message)
{
    QCOMPARE(message.text, "Error loading in data file.");
    QCOMPARE(message.title, "ERROR");
    QCOMPARE(message.icon, MsgIcon::Critical);
    QCOMPARE(message.buttons, Core::MsgButtons::Ok);
}

} // namespace

// Qt Test runs each private slot as a test, after the slot of the same name with _data, if there
// is one, has filled its table. The values streamed into a row must follow the order of the
// addColumn() calls, and QFETCH finds them by column name and type.
class TestLoadDates : public QObject {
    Q_OBJECT
private slots:
    void boxesShowEvents_data();
    void boxesShowEvents();
    void tooltips_data();
    void tooltips();
    void tooltipWithoutClick();
    void alertOncePerDay();
    void alertOfAHugeText();
    void dateWatchRunsBehindTheAlert();
    void alertFollowsTheSetting_data();
    void alertFollowsTheSetting();
    void f1ShowsTodaysEvent_data();
    void f1ShowsTodaysEvent();
    void brokenFile_data();
    void brokenFile();
    void holdTest_data();
    void holdTest();
};

void TestLoadDates::boxesShowEvents_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");

    QTest::newRow("one-off") << QStringList{"9/3/2002=Dentist"} << "1" << 3 << 2002 << 9 << "Dentist";
    // Year 9999 in a key stands for every year: the entry of 9/3/9999 shows on 9 March 2010.
    QTest::newRow("yearly in another year") << QStringList{"9/3/9999=Birthday"} << "1" << 3 << 2010 << 9 << "Birthday";
    // Both keys match 9 March 2002; the box takes the one that stands last in the file.
    QTest::newRow("later entry wins") << QStringList{"9/3/2002=A", "9/3/9999=B"} << "1" << 3 << 2002 << 9 << "B";
    // Filling the boxes reads the key as three numbers, so 09/03 is the same day as 9/3. The F1
    // lookup differs, see f1ShowsTodaysEvent_data().
    QTest::newRow("padded key read as numbers")
        << QStringList{"09/03/2002=padded"} << "1" << 3 << 2002 << 9 << "padded";
    QTest::newRow("equals in the text") << QStringList{"1/1/2003=a=b"} << "1" << 1 << 2003 << 1 << "a=b";
    // Forty times five characters make 200, well over the 100 above which boxesShowEvents()
    // insists on a caption cut with dots.
    QTest::newRow("long text, square boxes") << QStringList{"9/3/2002=" + QString("word ").repeated(40)} << "1" << 3
                                             << 2002 << 9 << QString("word ").repeated(40);
    QTest::newRow("long text, thin boxes") << QStringList{"9/3/2002=" + QString("word ").repeated(40)} << "0" << 3
                                           << 2002 << 9 << QString("word ").repeated(40);
}

void TestLoadDates::boxesShowEvents()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, style);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, day);
    QFETCH(QString, text);

    DayBoxFixture f;
    // Entries of other months and years stay off the boxes.
    entries.prepend("9/4/2002=April");
    // This one stands after the row's own entries, so in the March 2002 rows a match that ignored
    // the year would let it win over the expected text.
    entries.append("9/3/2001=last year");
    QVERIFY(f.writeData(records(entries)));
    f.settings.setValue("Settings", "Style", style);
    QVERIFY(f.load());
    f.showMonth(month, year);

    const QMap<int, QString> shown = shownTexts(f);
    QCOMPARE(shown.keys(), QList<int>{f.boxOf(day)});
    QCOMPARE(shown.value(f.boxOf(day)), fitted(f, day, text));
    if (text.size() > 100)
        QVERIFY(shown.value(f.boxOf(day)).endsWith("..."));
    QCOMPARE(f.caption(day)->toolTip(), text);
    QVERIFY(f.prompter.messages().empty());
}

// Of the three values only 1 puts the text into the widgets' tooltips. With 2 the text comes in a
// balloon on a held press, which holdTest() covers.
void TestLoadDates::tooltips_data()
{
    QTest::addColumn<QString>("tooltips");
    QTest::newRow("standard") << "1";
    QTest::newRow("none") << "0";
    QTest::newRow("balloon") << "2";
}

void TestLoadDates::tooltips()
{
    QFETCH(QString, tooltips);

    DayBoxFixture f;
    QVERIFY(f.writeData(records({"9/3/2002=nine", "31/4/2002=no such day"})));
    f.settings.setValue("Settings", "Tooltips", tooltips);
    QVERIFY(f.load());
    const QString tip = tooltips == "1" ? "nine" : "";
    QCOMPARE(f.box(9)->toolTip(), tip);
    QCOMPARE(f.caption(9)->toolTip(), tip);
    // The captions are shown whatever the tooltips.
    QVERIFY(f.caption(9)->text().startsWith("nine"));

    // Another month clears the tooltips of the last one. The 31st of April
    // lands on a box that April does not show.
    f.showMonth(4, 2002);
    // With a Monday-first week April 2002 fills boxes 0 to 29, so its 31st falls on box 30, which
    // is hidden but still takes the entry.
    QVERIFY(!f.caption(31)->isVisibleTo(f.frm.get()));
    // Hidden boxes are checked too, since a tooltip left over from March could sit on one of them.
    // The conditional binds last: the text is expected where the index matches and the tooltips
    // are standard, otherwise an empty string.
    for (int i = 0; i < boxCount; ++i) {
        const QString expected = i == f.boxOf(31) && tooltips == "1" ? "no such day" : "";
        QCOMPARE(f.labels().Box_Lbl[size_t(i)]->toolTip(), expected);
        QCOMPARE(f.labels().Box_Caption_Lbl[size_t(i)]->toolTip(), expected);
    }
}

void TestLoadDates::tooltipWithoutClick()
{
    // The calendar is a desktop window that is rarely the active one: the
    // pointer resting on a box shows its tooltip all the same.
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"9/3/2002=nine"})));
    f.settings.setValue("Settings", "Tooltips", "1");
    QVERIFY(f.load());
    f.frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frm.get()));
    QWidget other;
    other.setGeometry(700, 500, 100, 100);
    other.show();
    other.activateWindow();
    // Activation is up to the window system and arrives later, so it is polled. Were the calendar
    // still the active window, the tooltip below would prove nothing about an inactive one.
    QTRY_VERIFY(other.isActiveWindow());
    QVERIFY(!f.frm->isActiveWindow());

    QWidget *box = f.box(9);
    QTest::mouseMove(box, QPoint(5, box->height() - 5));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("nine"));
    // QToolTip belongs to the whole application; left open it would still be visible to later
    // tests.
    QToolTip::hideText();
}

void TestLoadDates::alertOfAHugeText()
{
    // Written by another program: the alert lays out what an entry holds.
    DayBoxFixture f;
    // 1 << 20 makes 1,048,576 characters. The alert is expected to keep the first
    // maxShownTextLength of them and add three dots; the date line above them does not count
    // towards that limit.
    QVERIFY(f.writeData(records({"5/3/2002=" + QString(1 << 20, u'y')})));
    QVERIFY(f.load());
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    QCOMPARE(f.prompter.messages().front().text,
             "Today: 05/03/2002\n\n" + QString(MainWindow::maxShownTextLength, u'y') + "...");
}

void TestLoadDates::alertOncePerDay()
{
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"5/3/2002=First", "5/3/9999=Second", "6/3/9999=Tomorrow"})));
    QVERIFY(f.load());

    QCOMPARE(f.prompter.messages().size(), size_t(1));
    const auto &alert = f.prompter.messages().front();
    QCOMPARE(alert.text, "Today: 05/03/2002\n\nFirst");
    QCOMPARE(alert.title, "Tavrin");
    QCOMPARE(alert.icon, MsgIcon::Information);
    QCOMPARE(alert.buttons, Core::MsgButtons::Ok);
    QVERIFY(f.app.state.Alert_Shown);

    // Redraws of the same day raise nothing more.
    QTest::keyClick(f.frm.get(), Qt::Key_F5);
    QTest::keyClick(f.frm.get(), Qt::Key_F4);
    QTest::keyClick(f.frm.get(), Qt::Key_F3);
    QCOMPARE(f.prompter.messages().size(), size_t(1));

    // The next day has its own alert.
    f.clock.set({QDate(2002, 3, 6), QTime(0, 0, 1)});
    f.tick();
    QCOMPARE(f.prompter.messages().size(), size_t(2));
    QCOMPARE(f.prompter.messages().back().text, "Today: 06/03/2002\n\nTomorrow");
    f.tick();
    QCOMPARE(f.prompter.messages().size(), size_t(2));
}

void TestLoadDates::dateWatchRunsBehindTheAlert()
{
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"6/3/2002=Dentist"})));
    // There is no entry for the 5th, so loading raises no alert and the first message is the one
    // after midnight.
    f.clock.set({QDate(2002, 3, 5), QTime(23, 59, 59)});
    QVERIFY(f.load());
    // The real timer is used here rather than f.tick(), since it must fire from the event loop
    // that runs inside the alert. Five milliseconds instead of the usual second keep the wait
    // short.
    f.dateTimer()->setInterval(5);
    // The user leaves the midnight alert open while the next day begins:
    // the title behind it must follow the clock.
    QString titleBehindAlert;
    f.prompter.whileOpen([&] {
        // Only the first message moves the clock on. A later one would otherwise overwrite the
        // title recorded behind the first.
        if (f.prompter.messages().size() != 1)
            return;
        f.clock.set({QDate(2002, 3, 7), QTime(0, 0, 1)});
        // qWaitFor() processes events while the callback holds the alert open, so the date timer
        // fires again inside the handling of the first change of day.
        const bool moved = QTest::qWaitFor([&] { return f.labels().Which_Month_Lbl->text().startsWith(u"7th"); }, 2000);
        Q_UNUSED(moved) // the title is compared below
        titleBehindAlert = f.labels().Which_Month_Lbl->text();
    });
    f.clock.set({QDate(2002, 3, 6), QTime(0, 0, 1)});
    // A default QString is null and stays so until the callback has stored a title. The polling
    // also runs the event loop in which the timer sees the 6th.
    QTRY_VERIFY(!titleBehindAlert.isNull());
    QCOMPARE(f.prompter.messages().front().text, "Today: 06/03/2002\n\nDentist");
    QCOMPARE(titleBehindAlert, "7th March - 2002");
    // The second change of day happened behind the alert too.
    QTRY_COMPARE(f.frm->todayStamp(), "7:3:2002");
    QCOMPARE(f.caption(6)->text().trimmed(), "Dentist");
}

void TestLoadDates::alertFollowsTheSetting_data()
{
    QTest::addColumn<QString>("showAlerts");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("on, en_GB") << "1"
                               << "en_GB"
                               << "Today: 05/03/2002\n\nDentist";
    QTest::newRow("on, de_DE") << "1"
                               << "de_DE"
                               << "Today: 05.03.2002\n\nDentist";
    QTest::newRow("off") << "0"
                         << "en_GB"
                         << "";
    // Only the value 1 is on.
    QTest::newRow("other value") << "2"
                                 << "en_GB"
                                 << "";
}

void TestLoadDates::alertFollowsTheSetting()
{
    QFETCH(QString, showAlerts);
    QFETCH(QString, locale);
    QFETCH(QString, text);

    DayBoxFixture f(locale);
    QVERIFY(f.writeData(records({"5/3/2002=Dentist"})));
    f.settings.setValue("Settings", "Show Alerts", showAlerts);
    QVERIFY(f.load());
    if (text.isEmpty()) {
        QVERIFY(f.prompter.messages().empty());
        QVERIFY(!f.app.state.Alert_Shown);
    } else {
        QCOMPARE(f.prompter.messages().size(), size_t(1));
        QCOMPARE(f.prompter.messages().front().text, text);
    }
}

void TestLoadDates::f1ShowsTodaysEvent_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");

    QTest::newRow("one entry") << QStringList{"5/3/2002=Dentist"} << "Today: 05/03/2002\n\nDentist";
    // F1 reads as lookups do: the last match; the alert took the first.
    QTest::newRow("last match") << QStringList{"5/3/2002=First", "5/3/9999=Second"} << "Today: 05/03/2002\n\nSecond";
    // The lookup goes by the key as written, 5/3/2002, so a padded key is missed although a box
    // would show its text.
    QTest::newRow("padded key not found") << QStringList{"05/03/2002=padded"} << "";
}

void TestLoadDates::f1ShowsTodaysEvent()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);

    DayBoxFixture f;
    QVERIFY(f.writeData(records(entries)));
    QVERIFY(f.load());
    // F1 asks for today's entry, not for the month on show, so a far month must make no
    // difference.
    f.showMonth(7, 2003);
    f.prompter.clear();
    // Whatever the alert did, and as often as asked.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(f.frm.get(), Qt::Key_F1);
        QCOMPARE(f.prompter.messages().size(), size_t(text.isEmpty() ? 0 : press + 1));
    }
    if (!text.isEmpty()) {
        QCOMPARE(f.prompter.messages().back().text, text);
        QCOMPARE(f.prompter.messages().back().title, "Tavrin");
        QCOMPARE(f.prompter.messages().back().icon, MsgIcon::Information);
    }
}

void TestLoadDates::brokenFile_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Raw bytes, one quoted record to a line. In the first three rows the faulty record stands
    // between two good ones, so the test can tell what was read before the fault from what was
    // skipped after it.
    const QByteArray before = "\"1/3/2002=before\"\r\n";
    const QByteArray after = "\"3/3/2002=after\"\r\n";
    QTest::newRow("entry without equals") << before + "\"junk\"\r\n" + after;
    QTest::newRow("key with one slash") << before + "\"2/2002=x\"\r\n" + after;
    QTest::newRow("letters in the key") << before + "\"2/March/2002=x\"\r\n" + after;
    QTest::newRow("cut off inside quotes") << before + "\"3/3/2002=after, and then";
}

void TestLoadDates::brokenFile()
{
    QFETCH(QByteArray, bytes);

    DayBoxFixture f;
    QVERIFY(f.writeData(bytes));
    QVERIFY(f.load());

    // One message; what came before the fault is shown, nothing after it.
    QCOMPARE(f.prompter.messages().size(), size_t(1));
    expectLoadError(f.prompter.messages().front());
    QCOMPARE(shownTexts(f).keys(), QList<int>{f.boxOf(1)});
    QVERIFY(f.caption(1)->text().startsWith("before"));

    // A later save never writes a file that lacks what could not be read,
    // nor one holding a record the boxes reject: it may be no calendar.
    f.prompter.clear();
    Edit_Frm *editor = f.openEditor(9);
    QVERIFY(editor);
    // Messages raised while the editor opened are dropped; the counts below are about the save
    // alone.
    f.prompter.clear();
    DayBoxFixture::type(editor, "nine");
    // The messages open with the data file's lock let go: the command line
    // is not kept waiting on the user.
    QList<bool> lockHeld;
    // Notes at each message whether the lock file exists. Two messages must give two entries, both
    // false.
    f.prompter.whileOpen([&] { lockHeld.append(QFile::exists(Core::dataFileLockPath(f.dataPath()))); });
    QTest::mouseClick(editor->Ok_Btn, Qt::LeftButton);
    f.prompter.whileOpen({});
    QCOMPARE(lockHeld, (QList<bool>{false, false}));
    QCOMPARE(f.data(), bytes);
    QCOMPARE(f.prompter.messages().size(), size_t(2));
    // The save reports the fault met in reading first and its own failure second.
    expectLoadError(f.prompter.messages().front());
    QCOMPARE(f.prompter.messages().back().text, "Error saving data file.");
    QCOMPARE(f.prompter.messages().back().title, "ERROR");
    QCOMPARE(f.prompter.messages().back().icon, MsgIcon::Critical);
    // The editor stays open after the failed save, so the typed text is not lost.
    QCOMPARE(f.editor(), editor);
    QCOMPARE(f.caption(9)->text(), QString());

    // Nor does "Clear": the day keeps its entry and its box.
    f.prompter.clear();
    f.frm->setMenuRunner([](QMenu &) { return MainWindow::clearItemId; });
    QTest::mousePress(f.caption(1), Qt::RightButton);
    QCOMPARE(f.data(), bytes);
    QVERIFY(f.caption(1)->text().startsWith("before"));
    QCOMPARE(f.prompter.messages().size(), size_t(2));
}

void TestLoadDates::holdTest_data()
{
    QTest::addColumn<QString>("tooltips");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("releaseAfterMs");
    QTest::addColumn<bool>("balloon");

    // The limit in holdTest() is 300 ms, so 50 counts as a short press and 1000 as a held one.
    QTest::newRow("short press") << "2" << 9 << 50 << false;
    QTest::newRow("held") << "2" << 9 << 1000 << true;
    QTest::newRow("held on a day without text") << "2" << 10 << 1000 << false;
    QTest::newRow("held with standard tooltips") << "1" << 9 << 1000 << false;
}

void TestLoadDates::holdTest()
{
    QFETCH(QString, tooltips);
    QFETCH(int, day);
    QFETCH(int, releaseAfterMs);
    QFETCH(bool, balloon);

    DayBoxFixture f;
    QVERIFY(f.writeData(records({"9/3/2002=nine, held"})));
    f.settings.setValue("Settings", "Tooltips", tooltips);
    QVERIFY(f.load());
    f.frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.frm.get()));
    // Balloons left over from an earlier row would be counted below.
    closeBalloons();

    QPointer<QWidget> target = f.caption(day);
    // The release comes while the press handler waits.
    QTimer::singleShot(releaseAfterMs, target, [target] { QTest::mouseRelease(target, Qt::LeftButton); });
    // mousePress() returns only after the press handler has finished its wait. A release at 50 ms
    // therefore falls inside this call, while one at 1000 ms comes after it and has to be polled
    // for.
    QTest::mousePress(target, Qt::LeftButton);
    if (releaseAfterMs > 300) {
        // Held past the wait: what shows is decided before the release.
        QCOMPARE(openBalloons().size(), balloon ? 1 : 0);
        QTRY_VERIFY(f.app.state.Mouse_Released);
    } else {
        QVERIFY(f.app.state.Mouse_Released);
        QVERIFY(openBalloons().isEmpty());
    }
    if (balloon) {
        frmBalloon *shown = openBalloons().value(0);
        QVERIFY(shown);
        QCOMPARE(shown->lblText->text(), "nine, held");
        QCOMPARE(shown->lblTitle->text(), "09/03/2002");
        QCOMPARE(int(f.app.state.Balloon_Index), f.boxOf(9));
        QCOMPARE(f.app.state.Selected_Key, "9/3/2002");
    }
    closeBalloons();
}

// Creates the QApplication and runs the slots. The .moc include below is needed because the
// Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestLoadDates)
#include "tst_load_dates.moc"
