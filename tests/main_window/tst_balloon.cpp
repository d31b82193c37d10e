// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar_timers.h"

#include "main_window/balloon.h"
#include "main_window/main_frm.h"
#include "main_window/text_fitting.h"
#include "main_window/window_registry.h"
#include "support_lib/fake_clock.h"
#include "support_lib/memory_settings_store.h"
#include "support_lib/scripted_prompter.h"

#include "core/calendar_locale.h"
#include "support/app.h"
#include "support/platform/desktop_shell.h"
#include "support/twips.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <algorithm>

using namespace Tavrin;
using namespace Tavrin::MainWindow;

namespace {

// Checks the calendar's balloon: its colours, size, shape, icon and fonts, where it goes beside a
// day box, and what closes it. The window tests build an App on in-memory settings, a scripted
// prompter, a fake clock and a headless desktop, add a main window where placement or the compact
// timer needs one, and create the balloon through SetBalloon or Balloon_Tooltip. The App's state
// links the two windows, so the shown month and Balloon_Index are set before the balloon is made.
// Closing deletes a balloon late, so the closing tests hold it by QPointer and wait until that
// turns null.
struct Fixture {
    explicit Fixture(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedKingdom))
        : app(store, prompter, clock, Core::CalendarLocale(locale), desktop, qEnvironmentVariable("TAVRIN_HOME"))
    {
    }
    // The body runs before the members are destroyed, so the App is still whole while the balloons
    // go.
    ~Fixture()
    {
        // Balloons delete themselves later; none may outlive the App.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<frmBalloon *>(window))
                delete window;
    }

    // A position other than 0 is taken as given, so with the default 1500, 1500 no main window is
    // needed. A test that passes 0, 0 must have a MainWindowFixture and a Balloon_Index first, as
    // the balloon then works out its place from the box.
    frmBalloon *balloon(const QString &text = QStringLiteral("Dentist"), const QString &icon = QStringLiteral("i"),
                        qint32 posX = 1500, qint32 posY = 1500)
    {
        // The parent is the main window registered with the App at this moment; balloonTooltip
        // checks the same link for balloons opened by the program's own call.
        auto *b = new frmBalloon(app, MainWindow::windows(app).mainFrm.data());
        b->SetBalloon(QStringLiteral("05/03/2002"), text, posX, posY, icon, false, 0, 1620, 4680,
                      QStringLiteral("Tahoma, if exists"), 8);
        return b;
    }

    Testing::MemorySettingsStore store;
    Testing::ScriptedPrompter prompter;
    Testing::FakeClock clock;
    Support::HeadlessDesktopShell desktop;
    Support::App app;
};

// A main window showing March 2002 with square boxes, kept at a manual
// position in twips (the balloon's redraw positions the window again).
struct MainWindowFixture {
    explicit MainWindowFixture(Support::App &app, const QPoint &topLeftTwips = QPoint(0, 0))
        : window(app), labels(window.labels())
    {
        app.state.Shown_Month = 3;
        app.state.Shown_Year = 2002;
        app.state.Alignment = 7;
        app.state.Manual_PosX = topLeftTwips.x();
        app.state.Manual_PosY = topLeftTwips.y();
        app.state.Style = 1;
        // Comes last because style and position are taken from the state filled in above.
        window.applyStyleAndPosition();
    }
    /// A box carries March's last day number once the month is laid out.
    bool monthLaidOut() const
    {
        return std::any_of(labels.Box_Lbl.begin(), labels.Box_Lbl.end(),
                           [](const QLabel *box) { return box->text().trimmed() == QStringLiteral("31"); });
    }

    // Must stay declared before labels: members are built in this order, and labels is bound to
    // what this window returns.
    Main_Frm window;
    const CalendarLabels &labels;
};

// Long enough to wrap to three lines or more at the balloon's text width of 290 px, which size()
// checks. The placement rows use it for a balloon too tall for the room below a box.
const QString longText = QStringLiteral(
    "Dentist at ten, then the bank, then pick up the forms from the office and bring them back signed "
    "before Friday; call the garage about the car and ask whether the spare part has arrived yet.");

} // namespace

class TstBalloon : public QObject {
    Q_OBJECT

private slots:
    void looks();
    void inkStandsOutOnADarkPalette();
    void size_data();
    void size();
    void hugeTextLaidOutCut();
    void shapeFollowsSize();
    void icon_data();
    void icon();
    void font_data();
    void font();
    void substitutionIsNotTahoma();
    void placementRule_data();
    void placementRule();
    void placement_data();
    void placement();
    void placementOnAttachedWindow();
    void givenPosition_data();
    void givenPosition();
    void closesOnClick_data();
    void closesOnClick();
    void staysOpenWithoutAClick();
    void closesOnFocusLoss();
    void oneBalloonAtATime();
    void balloonTooltip_data();
    void balloonTooltip();
};

void TstBalloon::looks()
{
    Fixture f;
    // Nothing closes this balloon in the test; the fixture's destructor deletes it.
    QPointer<frmBalloon> b = f.balloon();
    QCOMPARE(b->objectName(), QStringLiteral("frmBalloon"));
    QVERIFY(b->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(b->isWindow());
    QVERIFY(MainWindow::windows(f.app).BalloonVisible);

    const QColor paper(255, 255, 238);
    const QColor ink = QApplication::palette().color(QPalette::ToolTipText);
    QCOMPARE(b->palette().color(QPalette::Window), paper);
    QCOMPARE(b->lblText->palette().color(QPalette::WindowText), ink);

    // The outline runs along the edges; the rounded corners leave the very
    // corner pixel unpainted by it.
    const QImage image = b->grab().toImage();
    // The middle of the top, bottom and left edges is sampled, where the rounding of the corners
    // cannot reach.
    QCOMPARE(image.pixelColor(image.width() / 2, 0), ink);
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1), ink);
    QCOMPARE(image.pixelColor(0, image.height() / 2), ink);
    QCOMPARE(image.pixelColor(0, 0), paper);
    // Two pixels in from the top the paper shows again, so the outline may be at most two pixels
    // thick.
    QCOMPARE(image.pixelColor(image.width() / 2, 2), paper);

    const QImage icon = informationIcon().toImage();
    QCOMPARE(icon.size(), QSize(16, 16));
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QVERIFY(icon.pixelColor(8, 9).blue() > icon.pixelColor(8, 9).red() + 60); // the dark blue i
    QVERIFY(icon.pixelColor(4, 8).lightness() > 180);                         // the pale badge
}

void TstBalloon::inkStandsOutOnADarkPalette()
{
    // A dark theme's tooltip text is light: on the balloon's pale paper it
    // gives way to black.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::ToolTipText, QColor(252, 252, 252));
    dark.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    QApplication::setPalette(dark);
    Fixture f;
    QPointer<frmBalloon> b = f.balloon();
    QCOMPARE(b->lblText->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The balloon goes first and the palette after it. The palette belongs to the whole
    // application, so the old one is put back for the balloons of later tests.
    delete b;
    QApplication::setPalette(before);
}

void TstBalloon::size_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("lHeight");
    QTest::addColumn<qint32>("lWidth");
    QTest::newRow("short") << "Dentist" << 1620 << 4680;
    // Asks for 300 by 90000 twips and expects the same result as the row above: the height and
    // width passed to SetBalloon do not decide the size.
    QTest::newRow("short, other sizes asked") << "Dentist" << 300 << 90000;
    QTest::newRow("long") << longText << 1620 << 4680;
    QTest::newRow("empty") << "" << 0 << 0;
}

void TstBalloon::size()
{
    QFETCH(QString, text);
    QFETCH(qint32, lHeight);
    QFETCH(qint32, lWidth);
    Fixture f;
    auto *b = new frmBalloon(f.app, nullptr);
    b->SetBalloon(QStringLiteral("Title"), text, 1500, 1500, QStringLiteral("i"), true, 5, lHeight, lWidth,
                  QStringLiteral("Arial"), 8);

    // Width from the stretched text label (294 px on the window as
    // created): 9 + 294 + 5; the resize rule then narrows the label to fit.
    QCOMPARE(b->width(), 308);
    // At 15 twips to the pixel, 308 px are 4620 twips.
    QCOMPARE(Support::twipsGeometry(b).width(), Support::pixelsToTwipsX(308));
    // 290 is the window's 308 less 9 px on either side. An empty text still takes the height of
    // one line, so the balloon does not collapse to its title.
    const int textHeight = text.isEmpty() ? QFontMetrics(b->lblText->font()).height() : b->lblText->heightForWidth(290);
    QCOMPARE(b->lblText->geometry(), QRect(9, 32, 290, textHeight));
    // The text starts 32 px down, below the title, and 8 px stay free under it: a text 13 px high
    // gives a balloon of 53 px.
    QCOMPARE(b->height(), 32 + b->lblText->height() + 8);
    // The title keeps the same margin on the right as on the left. With the icon shown it starts
    // at 32, which leaves 308 - 64 = 244 px.
    QCOMPARE(b->lblTitle->width(), 308 - 2 * b->lblTitle->x());

    const int oneLine = QFontMetrics(b->lblText->font()).lineSpacing();
    if (text == longText)
        QVERIFY(b->lblText->height() >= 3 * oneLine);
    else
        QVERIFY(b->lblText->height() < 2 * oneLine + 2);
}

void TstBalloon::hugeTextLaidOutCut()
{
    // A megabyte text would take seconds to lay out, for a window far
    // taller than any screen: only what an entry can hold is laid out.
    Fixture f;
    auto *b = new frmBalloon(f.app, nullptr);
    // 1 << 20 is 1,048,576 characters, without a space at which a line could wrap.
    const QString huge = QString(1 << 20, u'x');
    b->SetBalloon(QStringLiteral("Title"), huge, 1500, 1500, QStringLiteral("i"), false, 0, 1620, 4680,
                  QStringLiteral("Arial"), 8);
    // The dots come on top of the limit, so the label holds maxShownTextLength + 3 characters.
    QCOMPARE(b->lblText->text(), QString(maxShownTextLength, u'x') + "...");
    b->close();
}

void TstBalloon::shapeFollowsSize()
{
    Fixture f;
    frmBalloon *b = f.balloon(longText);
    // Compares the region last handed to the desktop shell with the balloon's present size, so it
    // has to run again after each resize. The region may be one pixel off: for a balloon 308 px
    // wide, 308 to 310 pass.
    auto checkShape = [&] {
        const QRegion shape = f.desktop.lastShape();
        const QRect bounds = shape.boundingRect();
        QVERIFY(qAbs(bounds.width() - (b->width() + 1)) <= 1);
        QVERIFY(qAbs(bounds.height() - (b->height() + 1)) <= 1);
        // The rounding shows in two points of the same row: 1 px from the left is cut away, 14 px
        // from the left is inside. The lower right corner is probed below in the same way.
        QVERIFY(!shape.contains(QPoint(1, 1)));
        QVERIFY(shape.contains(QPoint(14, 1)));
        QVERIFY(shape.contains(QPoint(b->width() / 2, b->height() / 2)));
        QVERIFY(!shape.contains(QPoint(b->width() - 2, b->height() - 2)));
        // The widget's own mask must be the very region that the desktop shell was given.
        QCOMPARE(b->mask(), shape);
    };
    checkShape();
    b->show();
    b->resize(240, 90);
    // The label is refitted when the resize is handled: 240 - 18 = 222 px, 9 on each side. Only
    // after that is the new shape there to be compared.
    QTRY_COMPARE(b->lblText->width(), 240 - 18);
    checkShape();
}

void TstBalloon::icon_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("shown");
    QTest::newRow("i") << "i" << true;
    QTest::newRow("I") << "I" << true;
    QTest::newRow("none") << "" << false;
    // The whole text has to be the letter i, in either case: this one merely starts with it and
    // shows no icon.
    QTest::newRow("other") << "info" << false;
}

void TstBalloon::icon()
{
    QFETCH(QString, icon);
    QFETCH(bool, shown);
    Fixture f;
    frmBalloon *b = f.balloon(QStringLiteral("Dentist"), icon);
    QVERIFY(b->imgIconXP_0->isHidden());
    QCOMPARE(b->imgDisplayIcon->isHidden(), !shown);
    QCOMPARE(b->imgDisplayIcon->geometry(), QRect(8, 8, 16, 16));
    // With the icon the title moves past it: 8 px margin, 16 px icon and 8 px gap make 32. Without
    // it the title takes the icon's place at 8, and the next check has its width follow.
    QCOMPARE(b->lblTitle->x(), shown ? 32 : 8);
    QCOMPARE(b->lblTitle->width(), b->width() - 2 * b->lblTitle->x());
    if (shown)
        QCOMPARE(b->imgDisplayIcon->pixmap().toImage(), informationIcon().toImage());
}

void TstBalloon::font_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    // The text "Tahoma, if exists" is a rule and not a family name: it gives Tahoma where that is
    // installed and MS Sans Serif elsewhere. Other names are passed on unchanged.
    QTest::newRow("Tahoma if it exists") << "Tahoma, if exists" << 8.0
                                         << (TahomaInstalled() ? "Tahoma" : "MS Sans Serif");
    QTest::newRow("a name as given") << "Liberation Serif" << 11.0 << "Liberation Serif";
}

void TstBalloon::font()
{
    QFETCH(QString, font);
    QFETCH(double, points);
    QFETCH(QString, family);
    Fixture f;
    auto *b = new frmBalloon(f.app, nullptr);
    // The looks before SetBalloon. The call changes the family and size of the title but must
    // leave it bold, while the text stays plain.
    QCOMPARE(b->lblTitle->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(b->lblTitle->font().bold());
    b->SetBalloon(QStringLiteral("Title"), QStringLiteral("Text"), 1500, 1500, QString(), false, 0, 0, 0, font, points);
    // QFont::family() gives the family that was asked for, not the one found for drawing, so the
    // row holds on machines without that font.
    QCOMPARE(b->font().family(), family);
    QCOMPARE(b->lblText->font().family(), family);
    QCOMPARE(b->lblTitle->font().family(), family);
    QCOMPARE(b->lblText->font().pointSizeF(), points);
    QCOMPARE(b->lblTitle->font().pointSizeF(), points);
    QVERIFY(b->lblTitle->font().bold());
    QVERIFY(!b->lblText->font().bold());
}

void TstBalloon::substitutionIsNotTahoma()
{
    // With the real font present the answer would be true whatever the substitution does, and the
    // test would show nothing.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
        QSKIP("Tahoma is installed here");
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    // The answer is kept in a variable so that the substitution is removed before the check, which
    // leaves the function when it fails. Substitutions hold for the whole application.
    const bool installed = TahomaInstalled();
    QFont::removeSubstitutions(QStringLiteral("Tahoma"));
    QVERIFY(!installed);
}

void TstBalloon::placementRule_data()
{
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("captionStart");
    QTest::addColumn<int>("captionLength");
    QTest::addColumn<int>("balloon");
    QTest::addColumn<int>("workArea");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    // 1000 + 1080 + 600 + 1500 = 4180 against the work area.
    QTest::newRow("room below and right") << 1000 << 1080 << 600 << 1500 << 11070 << 2680 << 2680;
    // The sum of 4180 has to be below the work area, so 4181 is the smallest that still has room.
    // The balloon then starts where the caption ends: 1000 + 1080 + 600 = 2680.
    QTest::newRow("one twip to spare") << 1000 << 1080 << 600 << 1500 << 4181 << 2680 << 2680;
    // Reaching the edge exactly counts as no room. The balloon goes to the other side of the
    // caption: top 2080 - 1500 - 125 = 455, left 2080 - 1500 = 580.
    QTest::newRow("ends exactly at the edge") << 1000 << 1080 << 600 << 1500 << 4180 << 455 << 580;
    // 8000 + 5760 + 600 + 1500 = 15860 is far past 11070. The caption starts at 13760, so the top
    // is 13760 - 1500 - 125 = 12135 and the left 12260.
    QTest::newRow("no room") << 8000 << 5760 << 600 << 1500 << 11070 << 12135 << 12260;
}

// Both rules get the same figures, which stand for tops and heights in the one and for lefts and
// widths in the other. Only the result on the far side differs, by the gap.
void TstBalloon::placementRule()
{
    QFETCH(int, main);
    QFETCH(int, captionStart);
    QFETCH(int, captionLength);
    QFETCH(int, balloon);
    QFETCH(int, workArea);
    QFETCH(int, top);
    QFETCH(int, left);
    // Above: 125 twips of gap; left: touching the caption.
    QCOMPARE(balloonTopFor(main, captionStart, captionLength, balloon, workArea), top);
    QCOMPARE(balloonLeftFor(main, captionStart, captionLength, balloon, workArea), left);
}

void TstBalloon::placement_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QPoint>("mainTwips");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");
    // Work area 1024 x 738 pixels = 15360 x 11070 twips; the square window
    // is 6450 x 6810 twips.
    const QRect workArea(0, 0, 1024, 738);
    const QString shortText = QStringLiteral("Dentist");
    QTest::newRow("top left box, calendar top left") << 0 << QPoint(0, 0) << workArea << true << true << shortText;
    // Box 35 starts row 5. Its caption ends at 4260 + 6030 + 600 = 10890, which leaves 180 twips
    // or 12 px of the 11070, too little for any balloon.
    QTest::newRow("lowest row, calendar at the bottom")
        << 35 << QPoint(0, 4260) << workArea << false << true << shortText;
    // The caption of box 6 ends at 8910 + 5535 + 735 = 15180, only 180 twips before the right edge
    // at 15360.
    QTest::newRow("rightmost column, calendar at the right")
        << 6 << QPoint(8910, 0) << workArea << true << false << shortText;
    // Box 34 is the last of row 4. Its caption ends at 4260 + 5040 + 600 = 9900 and leaves 1170
    // twips, or 78 px: enough for 40 px of margins and one line. The next row has the same box
    // with a text that needs more.
    QTest::newRow("row 4 at the bottom, short text fits below")
        << 34 << QPoint(8910, 4260) << workArea << true << false << shortText;
    QTest::newRow("row 4 at the bottom, long text goes above")
        << 34 << QPoint(8910, 4260) << workArea << false << false << longText;
    QTest::newRow("work area offset, only its size counts")
        << 35 << QPoint(0, 4260) << QRect(300, 200, 1024, 738) << false << true << shortText;
}

void TstBalloon::placement()
{
    QFETCH(int, box);
    QFETCH(QPoint, mainTwips);
    QFETCH(QRect, workArea);
    QFETCH(bool, below);
    QFETCH(bool, right);
    QFETCH(QString, text);
    Fixture f;
    // The work area, the main window and the index must all be in place before the balloon is
    // made, as its position is fixed during SetBalloon.
    f.desktop.setWorkArea(workArea);
    MainWindowFixture main(f.app, mainTwips);
    f.app.state.Balloon_Index = qint16(box);
    frmBalloon *b = f.balloon(text, QStringLiteral("i"), 0, 0);

    const QRect caption = Support::twipsGeometry(main.labels.Box_Caption_Lbl[size_t(box)]);
    const QRect placed = Support::twipsGeometry(b);
    const int mainTop = Support::twipsGeometry(&main.window).top();
    const int mainLeft = Support::twipsGeometry(&main.window).left();
    // Makes sure that the window really stands where the row wants it, as the expected values
    // below are built on its geometry.
    QCOMPARE(mainTop, mainTwips.y());
    QCOMPARE(placed.top(),
             below ? mainTop + caption.top() + caption.height() : mainTop + caption.top() - placed.height() - 125);
    QCOMPARE(placed.left(),
             right ? mainLeft + caption.left() + caption.width() : mainLeft + caption.left() - placed.width());
    // Asking again after the balloon is placed must give the same answer: the result depends on
    // the box and the balloon's size, not on where the balloon is now.
    QCOMPARE(b->GetBalloonTop(qint16(box)), placed.top());
    QCOMPARE(b->GetBalloonLeft(qint16(box)), placed.left());
}

void TstBalloon::placementOnAttachedWindow()
{
    // The desktop's icons window of a primary monitor right of another one:
    // the calendar sits inside it at its own coordinates, the balloon goes
    // next to the box on the screen.
    Fixture f;
    QWidget icons;
    icons.setGeometry(1280, 100, 1024, 738);
    icons.show();
    MainWindowFixture main(f.app, QPoint(1500, 750));
    // Forces the native window to be created; until then windowHandle() is null and could not be
    // given a parent.
    main.window.winId();
    main.window.windowHandle()->setParent(icons.windowHandle());
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    f.app.state.Balloon_Index = 9;
    frmBalloon *b = f.balloon(QStringLiteral("Dentist"), QStringLiteral("i"), 0, 0);

    const QRect caption = Support::twipsGeometry(main.labels.Box_Caption_Lbl[9]);
    const QRect placed = Support::twipsGeometry(b);
    // The icons window's corner is in pixels, hence the factor 15; the calendar's offset inside it
    // is in twips already. The caption of box 9 ends at 2670 both ways, so the top is 1500 + 750 +
    // 2670 = 4920 and the left 19200 + 1500 + 2670 = 23370.
    QCOMPARE(placed.top(), 100 * 15 + 750 + caption.bottom() + 1);
    QCOMPARE(placed.left(), 1280 * 15 + 1500 + caption.right() + 1);
}

void TstBalloon::givenPosition_data()
{
    QTest::addColumn<qint32>("posX");
    QTest::addColumn<qint32>("posY");
    QTest::newRow("both given") << 3000 << 4500;
    // Zero means "not given" for each direction by itself, so one coordinate can be fixed while
    // the other follows the box.
    QTest::newRow("top given, left next to the box") << 0 << 4500;
    QTest::newRow("left given, top next to the box") << 3000 << 0;
}

void TstBalloon::givenPosition()
{
    QFETCH(qint32, posX);
    QFETCH(qint32, posY);
    Fixture f;
    MainWindowFixture main(f.app, QPoint(1500, 750));
    f.app.state.Balloon_Index = 9;
    frmBalloon *b = f.balloon(QStringLiteral("Dentist"), QStringLiteral("i"), posX, posY);
    const QRect placed = Support::twipsGeometry(b);
    QCOMPARE(placed.top(), posY != 0 ? posY : b->GetBalloonTop(9));
    QCOMPARE(placed.left(), posX != 0 ? posX : b->GetBalloonLeft(9));
    // Next to box 9 on a calendar at 1500, 750: right of and below its caption.
    const QRect caption = Support::twipsGeometry(main.labels.Box_Caption_Lbl[9]);
    // QRect::bottom() is top + height - 1, hence the + 1. The caption of box 9 ends at 2670, so
    // the values are 750 + 2670 = 3420 and 1500 + 2670 = 4170.
    QCOMPARE(b->GetBalloonTop(9), 750 + caption.bottom() + 1);
    QCOMPARE(b->GetBalloonLeft(9), 1500 + caption.right() + 1);
}

void TstBalloon::closesOnClick_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint16>("autoCompact");
    QTest::addColumn<bool>("compact");
    // Closing starts the compact timer only if Auto_Compact is 1 and the calendar is not compact
    // yet; the last two rows each take away one of the two.
    QTest::addColumn<bool>("restarts");
    QTest::newRow("window, auto compact") << "frmBalloon" << qint16(1) << false << true;
    QTest::newRow("title") << "lblTitle" << qint16(1) << false << true;
    QTest::newRow("text, already compact") << "lblText" << qint16(1) << true << false;
    QTest::newRow("icon, no auto compact") << "imgDisplayIcon" << qint16(0) << false << false;
}

void TstBalloon::closesOnClick()
{
    QFETCH(QString, target);
    QFETCH(qint16, autoCompact);
    QFETCH(bool, compact);
    QFETCH(bool, restarts);
    Fixture f;
    MainWindowFixture main(f.app);
    f.app.state.Auto_Compact = autoCompact;
    f.app.state.Is_Compact = compact;
    QPointer<frmBalloon> b = f.balloon();
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(b));

    // findChild looks only below the widget it is called on, so the balloon itself has to be
    // picked by its name.
    QWidget *widget = target == b->objectName() ? b.data() : b->findChild<QWidget *>(target);
    QVERIFY(widget);
    // The window's own area: a point inside the shape, clear of the labels.
    const QPoint at = widget == b ? QPoint(b->width() / 2, b->height() - 4) : widget->rect().center();
    // On the window itself the click lands 4 px above the lower edge, and the text label ends 8 px
    // above it.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTRY_VERIFY(b.isNull());
    QVERIFY(!MainWindow::windows(f.app).BalloonVisible);
    QCOMPARE(Testing::compactTimer(main.window)->isActive(), restarts);
}

void TstBalloon::staysOpenWithoutAClick()
{
    Fixture f;
    QPointer<frmBalloon> b = f.balloon();
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(b));
    // The release of the button held on a day box to open the balloon.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 20));
    QTest::mouseRelease(b->lblText, Qt::LeftButton, {}, QPoint(4, 4));
    // A press that is dragged off the balloon before the release.
    QTest::mousePress(b->lblText, Qt::LeftButton, {}, QPoint(4, 4));
    // The label starts at 9, 32 in the balloon, so -50, -50 from there is -41, -18: outside the
    // whole window and not just outside the label. A click needs both its press and its release on
    // the balloon.
    QTest::mouseRelease(b->lblText, Qt::LeftButton, {}, QPoint(-50, -50));
    // Closing would delete the balloon only once events run, so they get 20 ms before the checks;
    // otherwise a wrong close could go unseen.
    QTest::qWait(20);
    QVERIFY(!b.isNull());
    QVERIFY(b->isVisible());
    QVERIFY(MainWindow::windows(f.app).BalloonVisible);
}

void TstBalloon::closesOnFocusLoss()
{
    Fixture f;
    MainWindowFixture main(f.app);
    f.app.state.Auto_Compact = 1;
    QWidget other;
    other.resize(100, 100);
    other.show();
    QPointer<frmBalloon> b = f.balloon();
    b->show();
    b->activateWindow();
    // The balloon must have the focus first, or there would be none to lose when the other window
    // is activated.
    QVERIFY(QTest::qWaitForWindowActive(b));
    QVERIFY(!b.isNull());

    other.activateWindow();
    QTRY_VERIFY(b.isNull());
    QVERIFY(!MainWindow::windows(f.app).BalloonVisible);
    QVERIFY(Testing::compactTimer(main.window)->isActive());
}

void TstBalloon::oneBalloonAtATime()
{
    Fixture f;
    QPointer<frmBalloon> first = f.balloon();
    first->show();
    // The test never closes the first balloon itself; the arrival of the second has to do it.
    QPointer<frmBalloon> second = f.balloon(QStringLiteral("Bank"));
    second->show();
    QTRY_VERIFY(first.isNull());
    // The first one's closing does not clear the flag the second one holds.
    QVERIFY(MainWindow::windows(f.app).BalloonVisible);
    closeBalloons(f.app);
    QTRY_VERIFY(second.isNull());
    QVERIFY(!MainWindow::windows(f.app).BalloonVisible);
}

void TstBalloon::balloonTooltip_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("title");
    // 1 March 2002 is a Friday: box 4 with Monday first, 5 with Sunday first.
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << 8 << "05/03/2002";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << 9 << "3/5/2002";
    QTest::newRow("de_DE, last day") << QLocale(QLocale::German, QLocale::Germany) << 34 << "31.03.2002";
}

void TstBalloon::balloonTooltip()
{
    QFETCH(QLocale, locale);
    QFETCH(int, box);
    QFETCH(QString, title);
    Fixture f(locale);
    MainWindowFixture main(f.app, QPoint(1500, 750));
    f.app.state.Balloon_Index = qint16(box);

    QPointer<frmBalloon> b = Balloon_Tooltip(f.app, main.labels.Box_Caption_Lbl[size_t(box)],
                                             QStringLiteral("Dentist"));
    QVERIFY(b);
    // No date is passed in: the title comes from Balloon_Index and the shown month, written in the
    // locale's short form.
    QCOMPARE(b->lblTitle->text(), title);
    QCOMPARE(b->lblText->text(), QStringLiteral("Dentist"));
    QCOMPARE(b->parentWidget(), &main.window);
    QVERIFY(b->isVisible());
    QVERIFY(!b->imgDisplayIcon->isHidden());
    QCOMPARE(b->lblText->font().pointSizeF(), 8.0);
    // Balloon_Tooltip leaves the position open, so the balloon must stand where the box rule puts
    // it.
    QCOMPARE(Support::twipsGeometry(b).topLeft(),
             QPoint(b->GetBalloonLeft(qint16(box)), b->GetBalloonTop(qint16(box))));
    QVERIFY(main.monthLaidOut());
    QVERIFY(MainWindow::windows(f.app).BalloonVisible);
}

QTEST_MAIN(TstBalloon)
#include "tst_balloon.moc"
