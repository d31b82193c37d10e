// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/main_frm.h"

#include "core/dates.h"
#include "core/logging.h"
#include "core/month_grid.h"
#include "core/program.h"
#include "core/settings.h"
#include "main_window/app_icon.h"
#include "main_window/box_layout.h"
#include "main_window/colours.h"
#include "main_window/edit_frm.h"
#include "main_window/splash_frm.h"
#include "main_window/window_registry.h"
#include "main_window/window_shape.h"
#include "support/app.h"
#include "support/first_frame.h"
#include "support/qt_services.h"
#include "support/system_colours.h"
#include "support/twips.h"
#include "themes/wallpaper_themes.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace Tavrin::MainWindow {

namespace {

constexpr int keyF1 = 112;
constexpr int keyF2 = 113;
constexpr int keyF3 = 114;
constexpr int keyF4 = 115;
constexpr int keyF5 = 116;
constexpr int keyF8 = 119;
constexpr int keyF9 = 120;
constexpr int keyF12 = 123;

QString stampOf(QDate date)
{
    return QStringLiteral("%1:%2:%3").arg(date.day()).arg(date.month()).arg(date.year());
}

// A label repaints whenever its text is set; the one-second tick sets the
// title every time, so only a text that differs is passed on.
void setCaption(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// The title and the headers: the bar's face, or one that draws the text's
// script.
void setBarCaption(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    // From Latin text to Latin text, as the clock goes every second, the face
    // stays the bar's own.
    if (!isLatinText(text) || !isLatinText(label->text())) {
        const QFont font = barFontFor(text);
        if (label->font() != font)
            label->setFont(font);
    }
    label->setText(text);
}

int keyCodeOf(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return keyF1 + (qtKey - Qt::Key_F1);
    return 0;
}

bool isOpen(const QWidget *window)
{
    return window && window->isVisible();
}

void useProgramIcon()
{
    QGuiApplication::setWindowIcon(tavrinIcon());
}

} // namespace

Main_Frm::Main_Frm(Support::App &app, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_app(app)
{
    setObjectName(QStringLiteral("Main_Frm"));
    setWindowTitle(Core::programTitle());
    // Keys reach the calendar once it is clicked.
    setFocusPolicy(Qt::ClickFocus);
    // A desktop window is rarely the active one; its tooltips show anyway.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The window's background until the first colouring.
    Support::setBackColour(this, Core::desktopGreyColour);

    m_labels = createCalendarLabels(this);
    setUpKeyboard();

    Dectect_Date_Timer.setObjectName(QStringLiteral("Dectect_Date_Timer"));
    Dectect_Date_Timer.setInterval(dateTimerInterval);
    Compact_Timer.setObjectName(QStringLiteral("Compact_Timer"));
    Compact_Timer.setInterval(compactTimerInterval);
    Compact_Timer.setSingleShot(true);

    connectHandlers();

    windows(m_app).mainFrm = this;
}

Main_Frm::~Main_Frm()
{
    // The handler holds this window; nobody may call it once it is gone.
    m_app.desktop.setLayerChangedHandler(nullptr);
    m_app.desktop.setMonitorsChangedHandler(nullptr);
}

void Main_Frm::connectHandlers()
{
    CalendarLabels &l = m_labels;
    connect(&Dectect_Date_Timer, &QTimer::timeout, this, &Main_Frm::Dectect_Date_Timer_Timer);
    connect(&Compact_Timer, &QTimer::timeout, this, &Main_Frm::Compact_Timer_Timer);

    connect(l.Which_Month_Lbl, &CalendarLabel::doubleClicked, this, &Main_Frm::Which_Month_Lbl_DblClick);
    connect(l.Which_Month_Lbl, &CalendarLabel::mouseDown, this, &Main_Frm::Which_Month_Lbl_MouseDown);
    connect(l.Which_Month_Lbl, &CalendarLabel::mouseMove, this, &Main_Frm::Which_Month_Lbl_MouseMove);
    connect(l.Which_Month_Lbl, &CalendarLabel::mouseUp, this, &Main_Frm::Which_Month_Lbl_MouseUp);
    connect(l.Prev_Month_Lbl, &CalendarLabel::mouseDown, this, &Main_Frm::Prev_Month_Lbl_MouseDown);
    connect(l.Prev_Month_Lbl, &CalendarLabel::mouseUp, this, &Main_Frm::Prev_Month_Lbl_MouseUp);
    connect(l.Prev_Month_Lbl, &CalendarLabel::mouseMove, this, &Main_Frm::Prev_Month_Lbl_MouseMove);
    connect(l.Next_Month_Lbl, &CalendarLabel::mouseDown, this, &Main_Frm::Next_Month_Lbl_MouseDown);
    connect(l.Next_Month_Lbl, &CalendarLabel::mouseUp, this, &Main_Frm::Next_Month_Lbl_MouseUp);
    connect(l.Next_Month_Lbl, &CalendarLabel::mouseMove, this, &Main_Frm::Next_Month_Lbl_MouseMove);
    for (int j = 0; j < dayCount; ++j) {
        connect(l.Day_Lbl[j], &CalendarLabel::mouseMove, this,
                [this, j](int button, int shift, int x, int y) { Day_Lbl_MouseMove(j, button, shift, x, y); });
    }
    for (int i = 0; i < boxCount; ++i) {
        connect(l.Box_Lbl[i], &CalendarLabel::mouseMove, this,
                [this, i](int button, int shift, int x, int y) { Box_Lbl_MouseMove(i, button, shift, x, y); });
        connect(l.Box_Caption_Lbl[i], &CalendarLabel::mouseMove, this,
                [this, i](int button, int shift, int x, int y) { Box_Caption_Lbl_MouseMove(i, button, shift, x, y); });
    }
    connectBoxHandlers();

    // The work area is checked every second; a screen's own report of a
    // change only brings the check forward.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, &Main_Frm::RePosition);
}

bool Main_Frm::Form_Load(Support::SingleInstance &instance)
{
    Core::AppState &state = m_app.state;
    if (Support::Check_For_Multiple(instance)) {
        useProgramIcon();
        m_app.prompter.show(tr("The program is already running!"), Core::programTitle(), Core::MsgIcon::Information,
                            Core::MsgButtons::Ok);
        return false;
    }
    Core::Load_Settings(state, m_app.settings);
    Themes::getWallpaperStuffAtStart(m_app, state.Pack_Name, this);
    Which_Style(m_labels, DDD_Style(state));
    const QDate today = m_app.clock.today();
    Setup_Boxes(today.month(), today.year());
    state.Shown_Year = qint16(today.year());
    state.Shown_Month = qint16(today.month());
    Set_Repos();
    updateTitle();
    Set_Day_Headers();
    setToday(today);
    No_ShowDesktop_and_IconColours();
    Set_Colours(m_labels, state);
    Mark_Today();
    // The window maps first and the events are fitted into their boxes
    // while it does: nothing is drawn before the event loop runs, so the
    // first frame has them all the same. Today's alert then opens over the
    // calendar, not before it.
    show();
    // The calendar lives on the desktop, where no taskbar shows its icon:
    // the program's icon, drawn in six sizes and sent with every window
    // made, waits for the first frame; windows opened later have it.
    Support::afterFirstFrame(this, useProgramIcon);
    m_app.desktop.sendRequests();
    Load_Dates(dayBoxes());
    Dectect_Date_Timer.start();
    if (state.Auto_Compact == 1)
        Compact_Timer.start();
    return true;
}

void Main_Frm::Reset_Boxes()
{
    for (int i = 0; i < boxCount; ++i) {
        CalendarLabel *box = m_labels.Box_Lbl[i];
        CalendarLabel *caption = m_labels.Box_Caption_Lbl[i];
        box->setVisible(true);
        caption->setVisible(true);
        Support::setBackColour(box, Core::whiteColour);
        setCaption(box, QString());
        setCaption(caption, QString());
        box->setAccessibleName(QString());
        box->setToday(false);
    }
}

void Main_Frm::Hide_Misc_Boxes()
{
    for (int i = 0; i < boxCount; ++i) {
        if (m_labels.Box_Lbl[i]->text().isEmpty()) {
            m_labels.Box_Lbl[i]->setVisible(false);
            m_labels.Box_Caption_Lbl[i]->setVisible(false);
        }
    }
}

void Main_Frm::Setup_Boxes(int month, int year)
{
    Reset_Boxes();
    const Core::MonthGrid grid = Core::layMonth(month, year, m_app.locale);
    for (int i = 0; i < boxCount; ++i) {
        if (grid.captions[i].isEmpty())
            continue;
        setCaption(m_labels.Box_Lbl[i], grid.captions[i]);
        m_labels.Box_Lbl[i]->setAccessibleName(
            dayBoxName(Core::boxDate(month, year, m_app.locale.firstDayOfWeek(), i)));
    }
    Hide_Misc_Boxes();
    placeWindow();
    TransparentForm(this, m_app.desktop);
}

void Main_Frm::Set_Day_Headers()
{
    const std::array<QString, 7> headers = Core::dayHeaders(m_app.locale);
    for (int j = 0; j < dayCount; ++j)
        setBarCaption(m_labels.Day_Lbl[j], headers[j]);
}

void Main_Frm::Mark_Today()
{
    const Core::AppState &state = m_app.state;
    const int index = Core::boxOfDate(state.Shown_Month, state.Shown_Year, m_app.locale.firstDayOfWeek(),
                                      m_app.clock.today());
    if (index >= 0)
        Support::setBackColour(m_labels.Box_Lbl[index], state.Today_Colour);
    for (int i = 0; i < boxCount; ++i)
        m_labels.Box_Lbl[i]->setToday(i == index);
}

void Main_Frm::placeWindow()
{
    Position_Form(m_labels, GetDesktopRect(m_app.desktop, true, size()), m_app.state.effectivePosition(), m_app.state);
}

void Main_Frm::applySettings()
{
    Core::AppState &state = m_app.state;
    Themes::Get_Wallpaper_Stuff(m_app, state.Pack_Name);
    Which_Style(m_labels, DDD_Style(state));
    updateTitle();
    if (state.Auto_Compact == 1)
        restartCompactTimer();
    else
        Compact_Timer.stop();
    if (state.Is_Compact) {
        // The grid stays hidden until the window expands, which lays it out.
        Set_Colours(m_labels, state);
        TransparentForm(this, m_app.desktop);
        placeWindow();
        return;
    }
    rebuildShownMonth();
}

void Main_Frm::eventsChanged()
{
    // The boxes are emptied first: a day whose entry went must lose its text.
    rebuildShownMonth();
    emit eventsReread();
}

void Main_Frm::beginPreview()
{
    Dectect_Date_Timer.stop();
    setEnabled(false);
}

void Main_Frm::showPreviewTitle(const QString &text)
{
    m_labels.Which_Month_Lbl->setText(text);
}

void Main_Frm::applyStyleAndPosition()
{
    Which_Style(m_labels, DDD_Style(m_app.state));
    TransparentForm(this, m_app.desktop);
    placeWindow();
}

void Main_Frm::endPreview()
{
    applyStyleAndPosition();
    setEnabled(true);
    Dectect_Date_Timer.start();
}

void Main_Frm::updateTitle()
{
    updateTitle(m_app.clock.now());
}

void Main_Frm::updateTitle(const QDateTime &now)
{
    setBarCaption(m_labels.Which_Month_Lbl, Core::Get_Bar_Text(m_app.state, m_app.settings, now, m_app.locale));
}

void Main_Frm::rebuildShownMonth()
{
    // The grid of a compact window is built when it is expanded.
    if (m_app.state.Is_Compact)
        return;
    Set_Day_Headers();
    Setup_Boxes(m_app.state.Shown_Month, m_app.state.Shown_Year);
    Set_Colours(m_labels, m_app.state);
    Mark_Today();
    // Last: the day's alert or a read error opens a modal message here, whose
    // event loop runs the timers and the user's clicks. The month is drawn in
    // full behind it, and nothing after it relies on what it may change.
    Load_Dates(dayBoxes());
}

void Main_Frm::redrawMonth()
{
    updateTitle();
    rebuildShownMonth();
}

void Main_Frm::Set_Repos()
{
    Last_Desk_Height = GetDesktopRect(m_app.desktop, true, size()).height();
}

void Main_Frm::RePosition()
{
    const QRect workArea = GetDesktopRect(m_app.desktop, true, size());
    if (workArea.height() == Last_Desk_Height)
        return;
    placeWindow();
    Last_Desk_Height = workArea.height();
}

void Main_Frm::No_ShowDesktop_and_IconColours()
{
    const Support::DesktopProbe probe = m_app.desktop.probe();
    if (!probe.desktopFound) {
        qCInfo(Core::lcDesktop).noquote()
            << m_app.desktop.backendName() << "desktop: no desktop layer, the calendar is an ordinary window";
        return;
    }
    auto *splash = new Splash_Frm(Support::twipsGeometry(this),
                                  Support::twipsGeometry(m_labels.Box_Lbl[boxCount - 1]).top());
    windows(m_app).splashFrm = splash;
    // Shown once the event loop runs, after the calendar itself: building a
    // second window first would hold back the calendar's own appearance.
    QTimer::singleShot(0, splash, &QWidget::show);
    if (probe.iconListFound)
        Store_Icon_Colours(m_app.state, 0, probe.iconBackColour, probe.iconTextColour);
    // The window goes onto the desktop layer wherever one exists: without it
    // the calendar would stand above the user's windows.
    m_app.desktop.attach(this);
    qCDebug(Core::lcDesktop).noquote() << m_app.desktop.backendName() << "desktop: attached to the desktop layer,"
                                       << (probe.iconListFound ? "an icons window found" : "no icons window");
    // A desktop that restarts takes the calendar along to another layer, in
    // the same coordinates: a new native window needs its shape again, but
    // the place stays, wherever the user may have dropped the window.
    m_app.desktop.setLayerChangedHandler([this] { TransparentForm(this, m_app.desktop); });
    // Monitors plugged, unplugged or made primary: the set place on the
    // primary monitor's work area again.
    m_app.desktop.setMonitorsChangedHandler([this] {
        placeWindow();
        Set_Repos();
    });
}

void Main_Frm::Popup_Months()
{
    Core::AppState &state = m_app.state;
    std::unique_ptr<QMenu> menu = buildMonthMenu(state.Shown_Month, state.Shown_Year, m_app.clock.today(), this);
    const int choice = m_menuRunner(*menu);
    menu.reset();
    if (choice < 1 || choice > 12)
        return;
    state.Shown_Month = qint16(choice);
    redrawMonth();
}

void Main_Frm::Popup_Years()
{
    Core::AppState &state = m_app.state;
    std::unique_ptr<QMenu> menu = buildYearMenu(state.Shown_Year, state.Is_Compact, m_app.locale, this);
    const int choice = m_menuRunner(*menu);
    menu.reset();
    switch (choice) {
    case expandItemId:
        // Only offered while compact.
        if (state.Is_Compact)
            Which_Month_Lbl_DblClick();
        return;
    case twoYearsBackItemId:
    case oneYearBackItemId:
    case oneYearOnItemId:
    case twoYearsOnItemId: {
        const auto to = Core::stepMonths({state.Shown_Month, state.Shown_Year}, 12 * (choice - currentMonthItemId));
        if (!to)
            return;
        state.Shown_Year = qint16(to->year);
        break;
    }
    case currentMonthItemId: {
        const QDate today = m_app.clock.today();
        state.Shown_Month = qint16(today.month());
        state.Shown_Year = qint16(today.year());
        break;
    }
    default: return;
    }
    redrawMonth();
}

void Main_Frm::stepMonth(int delta)
{
    Core::AppState &state = m_app.state;
    const auto to = Core::stepMonths({state.Shown_Month, state.Shown_Year}, delta);
    if (!to)
        return;
    state.Shown_Month = qint16(to->month);
    state.Shown_Year = qint16(to->year);
    redrawMonth();
}

void Main_Frm::Prev_Month_Lbl_MouseDown(int button, int, int, int)
{
    if (button == rightButton)
        Popup_Months();
}

void Main_Frm::Prev_Month_Lbl_MouseUp(int button, int, int, int)
{
    if (button == leftButton)
        stepMonth(-1);
}

void Main_Frm::Prev_Month_Lbl_MouseMove(int, int, int, int)
{
    restartCompactTimer();
}

void Main_Frm::Next_Month_Lbl_MouseDown(int button, int, int, int)
{
    if (button == rightButton)
        Popup_Months();
}

void Main_Frm::Next_Month_Lbl_MouseUp(int button, int, int, int)
{
    if (button == leftButton)
        stepMonth(1);
}

void Main_Frm::Next_Month_Lbl_MouseMove(int, int, int, int)
{
    restartCompactTimer();
}

void Main_Frm::Box_Lbl_MouseMove(int, int, int, int, int)
{
    restartCompactTimer();
}

void Main_Frm::Box_Caption_Lbl_MouseMove(int, int, int, int, int)
{
    restartCompactTimer();
}

void Main_Frm::Day_Lbl_MouseMove(int, int, int, int, int)
{
    restartCompactTimer();
}

void Main_Frm::Dectect_Date_Timer_Timer()
{
    m_app.desktop.recheck();
    RePosition();
    // One reading of the clock a tick: each one looks at the time zone again.
    const QDateTime now = m_app.clock.now();
    updateTitle(now);
    const QDate today = now.date();
    if (today == m_today)
        return;
    // Renewed at once, so that the next tick does not take the same change
    // for another one.
    setToday(today);
    // The change of day runs once this handler has returned: its messages
    // (the new day's alert, a missing theme, a read error) run modal loops,
    // and Qt fires no timer again while its own handler is running, which
    // would stop the clock and the date watch behind an open message.
    QMetaObject::invokeMethod(
        this, [this, today] { changeDay(today); }, Qt::QueuedConnection);
}

void Main_Frm::setToday(QDate today)
{
    m_today = today;
    m_todayStamp = stampOf(today);
}

void Main_Frm::changeDay(QDate today)
{
    Core::AppState &state = m_app.state;
    state.Alert_Shown = false;
    state.Shown_Month = qint16(today.month());
    state.Shown_Year = qint16(today.year());
    updateTitle();
    Set_Day_Headers();
    Themes::Get_Wallpaper_Stuff(m_app, state.Pack_Name);
    Which_Style(m_labels, DDD_Style(state));
    if (!state.Is_Compact) {
        rebuildShownMonth();
    } else {
        // Out and back in: the grid is built for the new month and the window
        // stays compact.
        Which_Month_Lbl_DblClick();
        Which_Month_Lbl_DblClick();
    }
}

bool Main_Frm::calendarInUse() const
{
    return isOpen(windows(m_app).settingsFrm) || isOpen(windows(m_app).editFrm) || windows(m_app).BalloonVisible;
}

void Main_Frm::Compact_Timer_Timer()
{
    Compact_Timer.stop();
    // A window already made compact by hand is left alone: switching now
    // would expand it.
    if (m_app.state.Is_Compact || calendarInUse())
        return;
    m_app.state.Auto_Compacted = true;
    Which_Month_Lbl_DblClick();
}

void Main_Frm::restartCompactTimer()
{
    if (m_app.state.Is_Compact || m_app.state.Auto_Compact != 1)
        return;
    Compact_Timer.stop();
    Compact_Timer.start();
}

void Main_Frm::comeForward()
{
    if (m_app.state.Is_Compact)
        Which_Month_Lbl_DblClick();
    restartCompactTimer();
    raise();
    activateWindow();
}

void Main_Frm::Which_Month_Lbl_DblClick()
{
    Core::AppState &state = m_app.state;
    if (!state.Is_Compact) {
        for (int i = 0; i < boxCount; ++i) {
            m_labels.Box_Lbl[i]->setVisible(false);
            m_labels.Box_Caption_Lbl[i]->setVisible(false);
        }
        for (CalendarLabel *day : m_labels.Day_Lbl)
            day->setVisible(false);
        m_labels.Prev_Month_Lbl->setVisible(false);
        m_labels.Next_Month_Lbl->setVisible(false);
        TransparentForm(this, m_app.desktop);
        state.Is_Compact = true;
        return;
    }
    for (CalendarLabel *day : m_labels.Day_Lbl)
        day->setVisible(true);
    m_labels.Prev_Month_Lbl->setVisible(true);
    m_labels.Next_Month_Lbl->setVisible(true);
    // Full before the rebuild, which builds no grid for a compact window.
    state.Is_Compact = false;
    rebuildShownMonth();
}

void Main_Frm::showToday()
{
    const QDate today = m_app.clock.today();
    m_app.state.Shown_Month = qint16(today.month());
    m_app.state.Shown_Year = qint16(today.year());
    redrawMonth();
}

void Main_Frm::switchBoxStyle()
{
    Core::AppState &state = m_app.state;
    if (state.Use_Themes == 1 && state.Use_Theme_Style == 1) {
        const Core::MsgResult answer = m_app.prompter.show(
            tr("You can't change the box style because Use Theme Style is selected. "
               "Do you want to turn off Use Theme Style?"),
            Core::programTitle(), Core::MsgIcon::Question, Core::MsgButtons::YesNoCancel);
        if (answer != Core::MsgResult::Yes)
            return;
        state.Use_Theme_Style = 0;
        // The style opposite to the one the pack showed.
        state.Style = state.Theme_Style == 0 ? 1 : 0;
        Core::storeSetting(m_app.settings, state, Core::Keys::Style);
        Core::storeSetting(m_app.settings, state, Core::Keys::Use_Theme_Style);
    } else {
        state.Style = state.Style == 0 ? 1 : 0;
        Core::storeSetting(m_app.settings, state, Core::Keys::Style);
    }
    Which_Style(m_labels, state.Style);
    TransparentForm(this, m_app.desktop);
    Load_Dates(dayBoxes());
    placeWindow();
}

void Main_Frm::Form_KeyUp(int keyCode, int)
{
    restartCompactTimer();
    switch (keyCode) {
    case keyF1: showTodaysEvent(m_app); break;
    case keyF2: Prev_Month_Lbl_MouseUp(leftButton, 0, 0, 0); break;
    case keyF3: showToday(); break;
    case keyF4: Next_Month_Lbl_MouseUp(leftButton, 0, 0, 0); break;
    case keyF5: redrawMonth(); break;
    case keyF8:
        if (m_app.showSettingsDialog)
            m_app.showSettingsDialog();
        break;
    case keyF9: switchBoxStyle(); break;
    case keyF12: Which_Month_Lbl_DblClick(); break;
    default: break;
    }
}

void Main_Frm::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its press and release; it counts once, when let go.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    Form_KeyUp(keyCodeOf(event->key()), shiftCode(event->modifiers()));
    event->accept();
}

void Main_Frm::closeEvent(QCloseEvent *event)
{
    Dectect_Date_Timer.stop();
    Compact_Timer.stop();
    event->accept();
    emit closed();
}

} // namespace Tavrin::MainWindow
