// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_box_fixture.h"

#include "main_window/balloon.h"
#include "main_window/box_menu.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace Tavrin;
using MainWindow::Edit_Frm;
using Testing::DayBoxFixture;
using Testing::records;

namespace {

// Right-clicks the day's box and picks the item with the given id, as the
// user does in the menu; returns what the menu held.
QStringList chooseFromMenu(DayBoxFixture &f, int day, int id)
{
    // Filled by the runner below while the click is being handled, so it is complete once the
    // release has been delivered.
    QStringList items;
    // The runner takes the place of showing the menu: it gets the built menu and its return value
    // counts as the chosen id. It has to be set before the click that opens the menu.
    f.frm->setMenuRunner([&](QMenu &menu) {
        for (const QAction *action : menu.actions())
            items.append(action->text());
        return id;
    });
    // The click goes to the caption, not to the box, so each test that uses this helper also
    // checks that a caption passes the click on to its day.
    QTest::mousePress(f.caption(day), Qt::RightButton);
    QTest::mouseRelease(f.caption(day), Qt::RightButton);
    return items;
}

// Counts the pixels that are not fully transparent; a faint one counts as much as a solid one. A
// 13 by 13 picture gives 0 to 169.
int opaquePixels(const QPixmap &picture)
{
    const QImage image = picture.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

class TestBoxMenu : public QObject {
    Q_OBJECT
private slots:
    void items();
    void pictures();
    void clear_data();
    void clear();
    void editOpensEditor();
    void settingsOpensDialog();
    void dismissedDoesNothing();
    void exitClosesEveryWindow();
};

void TestBoxMenu::items()
{
    QWidget owner;
    // The menu has two owners, the unique_ptr and the parent widget. Being declared after the
    // owner it is destroyed first and leaves the owner's children, so it is deleted once.
    const std::unique_ptr<QMenu> menu = MainWindow::buildBoxMenu(&owner);
    const QList<QAction *> actions = menu->actions();
    // A failed QCOMPARE returns from the test, so the indexing below never runs past the list.
    QCOMPARE(actions.size(), 4);
    const QStringList texts{"Clear", "Edit", "Settings", "Exit"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(actions[i]->text(), texts[i]);
        // Ids follow the menu's order from 1 for Clear to 4 for Exit. That leaves 0 free for a
        // menu closed without a choice, which dismissedDoesNothing relies on.
        QCOMPARE(MainWindow::menuItemId(actions[i]), i + 1);
        QVERIFY(!actions[i]->icon().isNull());
    }
    QCOMPARE(menu->parent(), &owner);
}

void TestBoxMenu::pictures()
{
    const QList<QPixmap> pictures{MainWindow::Clear_Pic(), MainWindow::File_Pic(), MainWindow::Settings_Pic(),
                                  MainWindow::Exit_Pic()};
    for (const QPixmap &picture : pictures) {
        QCOMPARE(picture.size(), QSize(13, 13));
        QVERIFY(picture.hasAlphaChannel());
        // A drawing, neither empty nor a filled square.
        const int drawn = opaquePixels(picture);
        QVERIFY2(drawn > 20 && drawn < 13 * 13, qPrintable(QString::number(drawn)));
    }
    for (int i = 0; i < pictures.size(); ++i) {
        // Starting at i + 1 compares each pair once, six pairs for the four pictures, and never a
        // picture with itself.
        for (int j = i + 1; j < pictures.size(); ++j)
            QVERIFY(pictures[i].toImage() != pictures[j].toImage());
    }
}

// Entries are written day/month/year=text, and the year 9999 marks one that returns every year.
// The day cleared is the 9th in every row; month and year say which month is shown.
void TestBoxMenu::clear_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("after");
    // What the day shows once cleared: the entry still in force for it.
    QTest::addColumn<QString>("shown");

    QTest::newRow("one-off, first match removed") << QStringList{"1/1/2002=X", "9/3/2002=A", "9/3/9999=B"} << 3 << 2002
                                                  << QStringList{"1/1/2002=X", "9/3/9999=B"} << "B";
    // The yearly entry stands first in the data, yet the one-off of 2002 is the one removed, so
    // the exact date wins over the order of the lines.
    QTest::newRow("one-off after the yearly entry")
        << QStringList{"9/3/9999=B", "9/3/2002=A"} << 3 << 2002 << QStringList{"9/3/9999=B"} << "B";
    // Clearing in 2007 removes the yearly entry itself, for all years, and leaves the 10th alone.
    QTest::newRow("yearly, seen from another year")
        << QStringList{"9/3/9999=B", "10/3/2002=C"} << 3 << 2007 << QStringList{"10/3/2002=C"} << QString();
    QTest::newRow("day without entry") << QStringList{"10/3/2002=C"} << 3 << 2002 << QStringList{"10/3/2002=C"}
                                       << QString();
}

void TestBoxMenu::clear()
{
    QFETCH(QStringList, entries);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QStringList, after);
    QFETCH(QString, shown);

    DayBoxFixture f;
    QVERIFY(f.writeData(records(entries)));
    QVERIFY(f.load());
    f.showMonth(month, year);
    // An open editor with text on the same day is left as it is.
    Edit_Frm *editor = f.openEditor(9);
    QVERIFY(editor);
    DayBoxFixture::type(editor, "unsaved");
    // Drops whatever was recorded while the editor was opened and filled, so the check for no
    // messages covers the Clear alone.
    f.prompter.clear();

    const QStringList items = chooseFromMenu(f, 9, MainWindow::clearItemId);
    QCOMPARE(items, (QStringList{"Clear", "Edit", "Settings", "Exit"}));
    QCOMPARE(f.data(), records(after));
    QVERIFY(f.prompter.messages().empty());
    // Caption and box carry the same tooltip, since the mouse may rest on either.
    QCOMPARE(f.caption(9)->toolTip(), shown);
    QCOMPARE(f.box(9)->toolTip(), shown);
    // The caption as the month read afresh shows it.
    const QString caption = f.caption(9)->text();
    // Only emptiness is compared, because a caption may be broken into lines to fit its box.
    QCOMPARE(caption.isEmpty(), shown.isEmpty());
    f.frm->eventsChanged();
    QCOMPARE(f.caption(9)->text(), caption);
    // The key is built from the year shown, not from the entry removed: the yearly row gives
    // 9/3/2007, not 9/3/9999.
    QCOMPARE(f.app.state.Selected_Key, QStringLiteral("9/3/%1").arg(year));
    QCOMPARE(f.editor(), editor);
    QCOMPARE(editor->Message_Txt->toPlainText(), "unsaved");
}

void TestBoxMenu::editOpensEditor()
{
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"12/3/2002=twelve"})));
    QVERIFY(f.load());
    chooseFromMenu(f, 12, MainWindow::editItemId);
    Edit_Frm *editor = f.editor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    // The date label spells the day with its ordinal ending, and the text comes from the stored
    // entry.
    QCOMPARE(editor->Date_Lbl->text(), "Tuesday 12th March 2002");
    QCOMPARE(editor->Message_Txt->toPlainText(), "twelve");
}

void TestBoxMenu::settingsOpensDialog()
{
    DayBoxFixture f;
    QVERIFY(f.load());
    int opened = 0;
    // Replaces the hook that Settings calls with a counter, so no dialog opens and a second call
    // for the same click would show.
    f.app.showSettingsDialog = [&opened] { ++opened; };
    chooseFromMenu(f, 12, MainWindow::settingsItemId);
    QCOMPARE(opened, 1);
}

void TestBoxMenu::dismissedDoesNothing()
{
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"12/3/2002=twelve"})));
    QVERIFY(f.load());
    const QString caption = f.caption(12)->text();
    // No item has the id 0, so the runner answers as for a menu closed without a choice. Caption,
    // data and the editor pointer must then be as before.
    chooseFromMenu(f, 12, 0);
    QCOMPARE(f.caption(12)->text(), caption);
    QCOMPARE(f.data(), records({"12/3/2002=twelve"}));
    QVERIFY(MainWindow::windows(f.app).editFrm.isNull());
}

void TestBoxMenu::exitClosesEveryWindow()
{
    DayBoxFixture f;
    QVERIFY(f.writeData(records({"12/3/2002=twelve"})));
    QVERIFY(f.load());
    f.frm->show();
    QSignalSpy closed(f.frm.get(), &MainWindow::Main_Frm::closed);

    Edit_Frm *editor = f.openEditor(12);
    QVERIFY(editor);
    // Unsaved text gives the editor a reason to ask before closing; Exit must close it without a
    // message and without storing the text.
    DayBoxFixture::type(editor, "never asked about");
    QDialog settings;
    // A bare dialog is registered as the settings window, which is enough for Exit to find and
    // close it.
    MainWindow::windows(f.app).settingsFrm = &settings;
    settings.show();
    f.app.state.Balloon_Index = qint16(f.boxOf(12));
    // The QPointer turns null when the balloon is deleted, which the last check needs.
    QPointer<MainWindow::frmBalloon> balloon(MainWindow::Balloon_Tooltip(f.app, f.caption(12), "twelve"));
    QVERIFY(balloon && balloon->isVisible());
    f.prompter.clear();

    chooseFromMenu(f, 12, MainWindow::exitItemId);
    QVERIFY(f.prompter.messages().empty());
    QVERIFY(MainWindow::windows(f.app).editFrm.isNull());
    QVERIFY(!settings.isVisible());
    QVERIFY(!MainWindow::windows(f.app).BalloonVisible);
    QVERIFY(!f.frm->isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(f.data(), records({"12/3/2002=twelve"}));
    // Closing hides the balloon at once but its deletion is deferred, so the pending deletions are
    // carried out before the pointer is checked.
    Testing::deleteClosedWindows();
    QVERIFY(balloon.isNull());
}

QTEST_MAIN(TestBoxMenu)
#include "tst_box_menu.moc"
