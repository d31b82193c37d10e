// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging the calendar by its title: the move, the pointer, the position
// stored on release and the question about manual positioning.
#include "window_fixture.h"

#include "main_window/main_frm.h"
#include "support/twips.h"

#include <QMenu>
#include <QTest>

using namespace Tavrin;
using Core::MsgButtons;
using Core::MsgIcon;
using Core::MsgResult;
using Testing::WindowFixture;

namespace {

// drag() compares the recorded message with this text as a whole, so a changed word or a lost
// space where two pieces join fails the rows that expect the question.
const QString manualQuestion = QStringLiteral(
    "Manual Positioning is not selected. This means that next time the program is started or the month is changed "
    "the program will revert back to the set position. Do you want to change the positioning mode to manual "
    "positioning?");

// Looks in the settings store, not in the running state. The optional tells a key that was not
// written from one that was: after the answer No, drag() expects nullopt for Alignment, so writing
// the old value back would fail too.
std::optional<QString> stored(const WindowFixture &f, const char *key)
{
    return f.settings.value(QStringLiteral("Settings"), QString::fromLatin1(key));
}

} // namespace

// Each test builds its own WindowFixture, so no state carries over between rows. The mouse events
// go to the title label and their points are local to it: once the window has moved, the same
// local point is another place on the screen.
class TestMainFrmDrag : public QObject {
    Q_OBJECT

private slots:
    void drag_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("allowDragging");
        QTest::addColumn<int>("useThemes");
        QTest::addColumn<int>("useThemePos");
        QTest::addColumn<QPoint>("movePixels");
        // The answer matters only where asked is true; the other rows carry No as a filler.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<int>("alignmentAfter");
        QTest::addColumn<int>("useThemePosAfter");

        const QPoint both(30, 20);
        // Yes turns Alignment from 0 into 7, the manual mode, and clears Use_Theme_Pos. No, in the
        // next row, leaves both as they were.
        QTest::newRow("set position, answered Yes") << 0 << 1 << 0 << 1 << both << true << MsgResult::Yes << 7 << 0;
        QTest::newRow("set position, answered No") << 0 << 1 << 0 << 1 << both << true << MsgResult::No << 0 << 1;
        // Allow_Dragging is 0 and the drag must work all the same: Alignment 7 permits it alone,
        // unlike the two zeros in notPermitted(). Use_Theme_Pos is 1 but has no say while
        // Use_Themes is 0, so nothing is asked.
        QTest::newRow("manual, themes off") << 7 << 0 << 0 << 1 << both << false << MsgResult::No << 7 << 1;
        // With Use_Themes and Use_Theme_Pos both 1, Alignment 7 is not enough to count as manual,
        // so the question comes. Yes then has only Use_Theme_Pos to change, from 1 to 0.
        QTest::newRow("manual, but the pack's position in force")
            << 7 << 1 << 1 << 1 << both << true << MsgResult::Yes << 7 << 0;
        // The question needs a move on both axes. This row and the next two move along one axis or
        // none, yet drag() still expects the position to be stored for them.
        QTest::newRow("only across") << 0 << 1 << 0 << 1 << QPoint(30, 0) << false << MsgResult::No << 0 << 1;
        QTest::newRow("only down") << 0 << 1 << 0 << 1 << QPoint(0, 20) << false << MsgResult::No << 0 << 1;
        QTest::newRow("pressed and released in place")
            << 0 << 1 << 0 << 1 << QPoint(0, 0) << false << MsgResult::No << 0 << 1;
        QTest::newRow("up and left") << 3 << 1 << 0 << 0 << QPoint(-40, -25) << true << MsgResult::Yes << 7 << 0;
    }

    void drag()
    {
        QFETCH(int, alignment);
        QFETCH(int, allowDragging);
        QFETCH(int, useThemes);
        QFETCH(int, useThemePos);
        QFETCH(QPoint, movePixels);
        QFETCH(bool, asked);
        QFETCH(MsgResult, answer);
        QFETCH(int, alignmentAfter);
        QFETCH(int, useThemePosAfter);

        WindowFixture f;
        QVERIFY(f.load());
        Core::AppState &state = f.app.state;
        state.Alignment = qint16(alignment);
        state.Allow_Dragging = qint16(allowDragging);
        state.Use_Themes = qint16(useThemes);
        state.Use_Theme_Pos = qint16(useThemePos);
        // A start on whole pixels keeps the twips sums below exact. It also leaves room for the
        // row that goes up and left, which ends at 160, 125.
        f.frm->move(200, 150);
        // Drops whatever loading may have asked, so that the count below covers the drag alone.
        // The answer must be set before the mouse events, since the question comes up while they
        // are handled.
        f.prompter.clear();
        f.prompter.answer(answer);
        const QRect before = Support::twipsGeometry(f.frm.get());
        QWidget *title = f.labels().Which_Month_Lbl;
        const QPoint grab(20, 5);

        QTest::mousePress(title, Qt::LeftButton, {}, grab);
        // The press alone, before any movement, must change the pointer; the release must put the
        // arrow back.
        QCOMPARE(f.frm->cursor().shape(), Qt::SizeAllCursor);
        QTest::mouseMove(title, grab + movePixels);
        // The window followed: the grab point is under the pointer again.
        QTest::mouseMove(title, grab);
        QTest::mouseRelease(title, Qt::LeftButton, {}, grab);

        // At 15 twips to the pixel, a start at x = 200 is 3000 twips, and a move of 30 pixels adds
        // 450, so Manual_PosX must become 3450. The second mouse move and the release, both at the
        // grab point, must add nothing.
        const QPoint expected = before.topLeft()
            + QPoint(Support::pixelsToTwipsX(movePixels.x()), Support::pixelsToTwipsY(movePixels.y()));
        QCOMPARE(Support::twipsGeometry(f.frm.get()).topLeft(), expected);
        QCOMPARE(Support::twipsGeometry(f.frm.get()).size(), before.size());
        QCOMPARE(f.frm->cursor().shape(), Qt::ArrowCursor);
        // The position is checked in the state and in the settings for every row, so it must be
        // kept whether the answer was Yes, No or not needed.
        QCOMPARE(state.Manual_PosX, expected.x());
        QCOMPARE(state.Manual_PosY, expected.y());
        QCOMPARE(stored(f, "Manual_PosX"), std::optional(QString::number(expected.x())));
        QCOMPARE(stored(f, "Manual_PosY"), std::optional(QString::number(expected.y())));

        if (asked) {
            QCOMPARE(f.prompter.messages().size(), std::size_t(1));
            const auto &m = f.prompter.messages().front();
            QCOMPARE(m.text, manualQuestion);
            QCOMPARE(m.title, QStringLiteral("Tavrin"));
            QCOMPARE(m.icon, MsgIcon::Question);
            QCOMPARE(m.buttons, MsgButtons::YesNo);
        } else {
            QVERIFY(f.prompter.messages().empty());
        }
        QCOMPARE(int(state.Alignment), alignmentAfter);
        QCOMPARE(int(state.Use_Theme_Pos), useThemePosAfter);
        // Only a Yes to a question really asked may write these two keys. In every other row they
        // must still be absent from the settings, not merely unchanged.
        const bool switched = asked && answer == MsgResult::Yes;
        QCOMPARE(stored(f, "Alignment"), switched ? std::optional(QStringLiteral("7")) : std::nullopt);
        QCOMPARE(stored(f, "Use Theme Pos"), switched ? std::optional(QStringLiteral("0")) : std::nullopt);
    }

    // Placed by a set position, the window's edges may lie between pixels;
    // a drag that leaves one of them where it was still asks nothing.
    void alongOneAxis_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QPoint>("movePixels");
        const QRect plain(0, 0, 1024, 738);
        const QRect odd(7, 3, 1021, 731);
        // Two styles, two work areas and three moves give twelve rows. The odd area starts at 7, 3
        // and has odd sides, so that edges worked out from it are less likely to fall on round
        // values.
        for (int style : {0, 1}) {
            const char *name = style == 0 ? "thin" : "square";
            for (const QRect &area : {plain, odd}) {
                const char *where = area == plain ? "1024x738" : "odd work area";
                QTest::addRow("%s, %s, across", name, where) << style << area << QPoint(-30, 0);
                QTest::addRow("%s, %s, down", name, where) << style << area << QPoint(0, -20);
                QTest::addRow("%s, %s, a one-pixel wobble", name, where) << style << area << QPoint(1, 0);
            }
        }
    }

    void alongOneAxis()
    {
        QFETCH(int, style);
        QFETCH(QRect, workArea);
        QFETCH(QPoint, movePixels);
        WindowFixture f;
        f.desktop.setWorkArea(workArea);
        // Style and Alignment go into the settings before load(), because the window is sized and
        // placed while loading. Set on the state afterwards, they would not give the starting
        // position this test is about.
        f.settings.setValue(QStringLiteral("Settings"), QStringLiteral("Style"), QString::number(style));
        f.settings.setValue(QStringLiteral("Settings"), QStringLiteral("Alignment"), QStringLiteral("0"));
        QVERIFY(f.load()); // placed bottom right
        f.app.state.Allow_Dragging = 1;
        QWidget *title = f.labels().Which_Month_Lbl;
        const QPoint grab(20, 5);

        QTest::mousePress(title, Qt::LeftButton, {}, grab);
        QTest::mouseMove(title, grab + movePixels);
        QTest::mouseRelease(title, Qt::LeftButton, {}, grab + movePixels);

        // An edge at 100 twips, say, lies at 6.67 pixels; on the nearest pixel it would read 105.
        // A comparison that took those 5 twips for movement would see both axes change in a drag
        // along one, and would ask.
        QVERIFY(f.prompter.messages().empty());
        QCOMPARE(f.app.state.Alignment, qint16(0));
    }

    void notPermitted()
    {
        WindowFixture f;
        QVERIFY(f.load());
        f.app.state.Alignment = 0;
        f.app.state.Allow_Dragging = 0;
        f.frm->move(200, 150);
        const QPoint before = f.frm->pos();
        // Loading may write settings of its own, so the later checks compare with this count
        // instead of zero.
        const int writes = f.settings.writeCount();
        QStringList menus;
        // Takes the place of showing the menu: it notes the name and returns 0, which is not the
        // id of an entry in the month or year menu, so nothing is chosen.
        f.frm->setMenuRunner([&](QMenu &menu) {
            menus.append(menu.objectName());
            return 0;
        });
        QWidget *title = f.labels().Which_Month_Lbl;

        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(20, 5));
        // An arrow here shows that the press did not begin a drag. The move that follows covers 40
        // by 35 pixels, both axes, so a drag let through by mistake would also bring up the
        // question.
        QCOMPARE(f.frm->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(title, QPoint(60, 40));
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(60, 40));
        QCOMPARE(f.frm->pos(), before);
        QCOMPARE(f.settings.writeCount(), writes);
        QVERIFY(f.prompter.messages().empty());

        // The year menu does not depend on dragging.
        QTest::mousePress(title, Qt::RightButton);
        QTest::mouseRelease(title, Qt::RightButton);
        // The list has been collecting since before the left press, so one entry means that the
        // right click opened a single menu and the refused drag opened none.
        QCOMPARE(menus.size(), 1);
        QCOMPARE(f.settings.writeCount(), writes);
    }

    void farBeyondSixteenBits()
    {
        // A manual position past 32767 twips (2184 pixels), as on wide screens.
        WindowFixture f;
        QVERIFY(f.load());
        f.app.state.Alignment = 7;
        // 40005 twips are exactly 2667 pixels, so the window starts on a whole pixel and the sum
        // below needs no rounding.
        Support::moveTwips(f.frm.get(), QPoint(40005, 150));
        QWidget *title = f.labels().Which_Month_Lbl;
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(20, 5));
        QTest::mouseMove(title, QPoint(50, 5));
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(50, 5));
        // The 30 pixels add 450 twips, giving 40455. Squeezed into a signed 16-bit number that
        // would turn into -25081, so the state and the stored text must both hold the wider value.
        // The release is given 30 pixels right of the grab point in the moved window and must not
        // add a second 450.
        QCOMPARE(f.app.state.Manual_PosX, 40005 + 450);
        QCOMPARE(stored(f, "Manual_PosX"), std::optional(QStringLiteral("40455")));
    }
};

QTEST_MAIN(TestMainFrmDrag)
#include "tst_main_frm_drag.moc"
