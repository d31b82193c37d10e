// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_tab_fixture.h"
#include "main_window/balloon.h"
#include "main_window/window_registry.h"
#include "settings_dialog/tooltips_tab.h"
#include "support/qt_services.h"
#include "support/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Tavrin;
using Tavrin::MainWindow::frmBalloon;
using Tavrin::SettingsDialog::TooltipsTab;

namespace {

// Checks the tooltip tab of the settings dialog: which texts each of its three options shows, when
// a press on an example label opens a balloon, and where that balloon lands. Each test builds its
// own Tab, which shows the dialog, and then drives the tab through its public controls. Balloons
// are found by searching the application's top-level widgets, not through the tab, so the fixture
// has to clear them away or one test's balloon would be counted in the next.
const QString example = QStringLiteral("This is an example.");

struct Tab : Testing::DialogTabFixture {
    Tab()
    {
        tab = new TooltipsTab(app, newFrame());
        dialog->show();
    }
    // This body runs before the base fixture is torn down, so the app still exists while the
    // balloons go. topLevelWidgets() returns a list of its own, which the deletions do not change.
    ~Tab()
    {
        // Balloons delete themselves later; none may outlive the App.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<frmBalloon *>(window))
                delete window;
    }
    // Counts visible balloons only, since a closed one can linger as a hidden widget until its
    // delayed deletion.
    static QList<frmBalloon *> balloons()
    {
        QList<frmBalloon *> open;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *balloon = qobject_cast<frmBalloon *>(window); balloon && balloon->isVisible())
                open.append(balloon);
        return open;
    }
    TooltipsTab *tab;
};

} // namespace

class TstTooltipsTab : public QObject {
    Q_OBJECT
private slots:
    void initialState();
    void options_data();
    void options();
    void examplePress_data();
    void examplePress();
    void balloonBeyondTheExample();
    void captionsFit();
};

void TstTooltipsTab::initialState()
{
    Tab f;
    // No option is set before this, so index 1, the standard tooltips, is what a new tab starts
    // with.
    QVERIFY(f.tab->Tips_Opt[1]->isChecked());
    QCOMPARE(f.tab->Tips_Opt[0]->objectName(), QStringLiteral("Tips_Opt(0)"));
    QCOMPARE(f.tab->Tips_Opt[2]->text(), QStringLiteral("Use 'Balloon' Tooltips"));
    QCOMPARE(f.tab->Options_Fra->title(), QStringLiteral("Options"));
    QCOMPARE(f.tab->TipsTrigger_Lbl->text(), QStringLiteral("Hover Over..."));
    QCOMPARE(f.tab->TipBoxExample_Lbl->text(), QStringLiteral(" 1"));
    QCOMPARE(f.tab->TipExample_Lbl->toolTip(), example);
    // The notes as created say "may"; choosing the option says "might".
    QVERIFY(f.tab->TipsNotes_Lbl->text().endsWith(QStringLiteral("then it may get cut off.")));
}

void TstTooltipsTab::options_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("notes");
    QTest::newRow("none") << 0 << ""
                          << ""
                          << "Neither of the two Tooltip styles will be used.";
    QTest::newRow("standard") << 1 << "Hover Over..." << example
                              << "The standard Tooltips appear when you hover your mouse over it for a short length "
                                 "of time. The problem with the standard Tooltips is that they are only one line "
                                 "high. This means if the event is too long then it might get cut off.";
    QTest::newRow("balloon") << 2 << "Hold Left Mouse Button"
                             << ""
                             << "These balloon Tooltips don't pop up when you hover over them like the standard "
                                "tooltips do. For these to appear you have to hold down the left mouse button for "
                                "about half a second over the the box.";
}

void TstTooltipsTab::options()
{
    QFETCH(int, index);
    QFETCH(QString, trigger);
    QFETCH(QString, tip);
    QFETCH(QString, notes);
    Tab f;
    // From another option, as a user's choice or the dialog's loading does.
    f.tab->Tips_Opt[(index + 1) % 3]->setChecked(true);
    // The detour matters most for the standard row: index 1 is already checked in a new tab, and
    // checking it again would signal no change. Going through (1 + 1) % 3 = 2 first makes it a
    // real switch.
    f.tab->Tips_Opt[index]->setChecked(true);
    QCOMPARE(f.tab->TipsTrigger_Lbl->text(), trigger);
    QCOMPARE(f.tab->TipsNotes_Lbl->text(), notes);
    QCOMPARE(f.tab->TipExample_Lbl->toolTip(), tip);
    QCOMPARE(f.tab->TipBoxExample_Lbl->toolTip(), tip);
}

void TstTooltipsTab::examplePress_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("boxExample");
    QTest::addColumn<int>("button");
    // Milliseconds until the button is released; -1 means the test releases it itself after the
    // press call has returned.
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<bool>("balloon");
    // Runs the same five cases on both example labels, giving ten rows.
    for (bool box : {false, true}) {
        const char *label = box ? "box" : "text";
        // A hold released only once the press is over: no load can make it short.
        QTest::addRow("%s: balloon, long press", label) << 2 << box << int(Qt::LeftButton) << -1 << true;
        QTest::addRow("%s: balloon, short press", label) << 2 << box << int(Qt::LeftButton) << 20 << false;
        QTest::addRow("%s: balloon, right button", label) << 2 << box << int(Qt::RightButton) << 450 << false;
        QTest::addRow("%s: standard, long press", label) << 1 << box << int(Qt::LeftButton) << 450 << false;
        QTest::addRow("%s: none, long press", label) << 0 << box << int(Qt::LeftButton) << 450 << false;
    }
}

void TstTooltipsTab::examplePress()
{
    QFETCH(int, option);
    QFETCH(bool, boxExample);
    QFETCH(int, button);
    QFETCH(int, holdMs);
    QFETCH(bool, balloon);
    Tab f;
    f.tab->Tips_Opt[option]->setChecked(true);
    QLabel *label = boxExample ? f.tab->TipBoxExample_Lbl : f.tab->TipExample_Lbl;
    const auto mouseButton = Qt::MouseButton(button);
    // A release within the hold comes while the press waits for it to end.
    if (holdMs >= 0)
        QTimer::singleShot(holdMs, label, [label, mouseButton] { QTest::mouseRelease(label, mouseButton); });
    // With the balloon option on, this call can stay inside the label's press handling until the
    // hold is decided. The release timer must therefore be armed beforehand, or a short press
    // could never end early.
    QTest::mousePress(label, mouseButton);
    // Where the press returns at once, the timed release is still pending and must arrive before
    // the count: a hold of 450 waits 500 ms, and -1 waits just the 50.
    QTest::qWait(std::max(holdMs, 0) + 50);
    if (holdMs < 0)
        QTest::mouseRelease(label, mouseButton);
    // Taken after the release in every row, so a balloon has to stay open once the button is up.
    const QList<frmBalloon *> open = Tab::balloons();
    // A mismatch returns from the test here, so first() below is reached only when there is a
    // balloon.
    QCOMPARE(open.size(), balloon ? 1 : 0);
    if (balloon) {
        QCOMPARE(open.first()->lblTitle->text(), QStringLiteral("05/03/2002"));
        QCOMPARE(open.first()->lblText->text(), example);
        QCOMPARE(open.first()->parentWidget(), f.dialog.get());
    }
}

void TstTooltipsTab::balloonBeyondTheExample()
{
    Tab f;
    // Called directly, without a press and with the standard option still checked, so only the
    // placing is tested.
    f.tab->Example_Tooltip();
    const QList<frmBalloon *> open = Tab::balloons();
    QCOMPARE(open.size(), 1);
    // Just beyond the example text's lower right corner, on the screen.
    const QPoint corner = f.tab->TipExample_Lbl->mapToGlobal(
        QPoint(f.tab->TipExample_Lbl->width(), f.tab->TipExample_Lbl->height()));
    // The balloon's geometry is read in twips, so the expected corner is converted from pixels
    // before the two are compared.
    const QRect placed = Support::twipsGeometry(open.first());
    QCOMPARE(placed.topLeft(), QPoint(Support::pixelsToTwipsX(corner.x()), Support::pixelsToTwipsY(corner.y())));
    QVERIFY(MainWindow::windows(f.app).BalloonVisible);
}

void TstTooltipsTab::captionsFit()
{
    // Must come before the tab is built, so that its captions are measured in the substituted
    // fonts.
    Support::installFontSubstitutions();
    Tab f;
    const QStringList cut = Testing::DialogTabFixture::cutCaptions(f.tab->Options_Fra->parentWidget());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

QTEST_MAIN(TstTooltipsTab)
#include "tst_tooltips_tab.moc"
