// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/wallpaper_tab.h"

#include "core/text_files.h"
#include "core/placement.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "settings_dialog/monitor_preview.h"
#include "settings_dialog/set_positions.h"
#include "settings_dialog/style_position_tab.h"
#include "settings_dialog/tab_controls.h"
#include "support/app.h"
#include "support/time_out.h"
#include "themes/theme_pack.h"
#include "themes/wallpaper_themes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSocketNotifier>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#endif

namespace Tavrin::SettingsDialog {

namespace {

// Lets the user choose a wallpaper theme pack, look at its months and try the whole year on the
// real desktop. Choosing a pack checks its files, sets the slider to the current month and
// refreshes the labels and picture; the slider then does the same for other months, with the
// month's details cached between the labels. The preview writes the dialog's choices into the
// shared application state, steps through twelve months and puts state, picture and calendar back.
// Events run during its waits, so it watches for requests to end the program and checks that the
// dialog still lives. Get_Papers has to run before Get_Themes.
constexpr float previewMonthSeconds = 3.0f;

#ifdef Q_OS_UNIX
// The position in this list pairs each signal with its slot in previousActions.
constexpr std::array<int, 3> endSignals{SIGTERM, SIGHUP, SIGINT};
std::array<struct sigaction, 3> previousActions{};
// A signal handler is given no object, so the pipe that carries the news to the event loop is
// global. Both ends are -1 while no watch holds a pipe.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int)
{
    // The write may change errno under code that was interrupted between a failed call and its
    // check, so the old value is put back.
    const int savedErrno = errno;
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}
#endif

// Notices, while it lives, that the program is asked to end: the
// application told to quit, the desktop session ending, or SIGTERM, SIGHUP
// or SIGINT. Those signals no longer kill the program at once: the preview
// puts things back and then quits (signalled() tells it to); the previous
// signal actions return with the watch. One watch at a time.
class EndRequestWatch final : public QObject {
public:
    EndRequestWatch()
    {
        if (QCoreApplication *application = QCoreApplication::instance()) {
            application->installEventFilter(this);
            // Covers an end of the event loop for which the filter sees no Quit event.
            connect(application, &QCoreApplication::aboutToQuit, this, &EndRequestWatch::request);
            if (auto *gui = qobject_cast<QGuiApplication *>(application))
                connect(gui, &QGuiApplication::commitDataRequest, this, &EndRequestWatch::request);
        }
#ifdef Q_OS_UNIX
        // Non-blocking on both ends: the handler must not hang on a full pipe, and the read loop
        // in signalArrived must stop once the pipe is empty. Close-on-exec keeps the ends out of
        // started programs. If the pipe cannot be made, the signals keep their previous actions
        // and just the application's own requests are noticed.
        if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            signalPipe[0] = signalPipe[1] = -1;
            return;
        }
        m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &EndRequestWatch::signalArrived);
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        // Many system calls interrupted by the signal are resumed instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        // Installed last, when pipe and notifier are ready, because a signal may arrive right
        // after this.
        for (std::size_t i = 0; i < endSignals.size(); ++i)
            ::sigaction(endSignals[i], &action, &previousActions[i]);
#endif
    }
    ~EndRequestWatch() override
    {
#ifdef Q_OS_UNIX
        // A valid pipe also means that the handlers were installed, so there are actions to
        // return.
        if (signalPipe[0] >= 0) {
            // The handlers go first: a signal arriving after the pipe is closed would write to a
            // descriptor that is no longer ours. The notifier goes before the descriptor it
            // watches.
            for (std::size_t i = 0; i < endSignals.size(); ++i)
                ::sigaction(endSignals[i], &previousActions[i], nullptr);
            delete m_notifier;
            ::close(signalPipe[0]);
            ::close(signalPipe[1]);
            signalPipe[0] = signalPipe[1] = -1;
        }
#endif
    }
    EndRequestWatch(const EndRequestWatch &) = delete;
    EndRequestWatch &operator=(const EndRequestWatch &) = delete;

    [[nodiscard]] bool requested() const
    {
        return m_requested;
    }
    /// One of the signals arrived: the program is to quit once put back.
    [[nodiscard]] bool signalled() const
    {
        return m_signalled;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is noted and passed on, so quitting takes its normal course.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            request();
        return QObject::eventFilter(watched, event);
    }

private:
    void request()
    {
        m_requested = true;
    }
    void signalArrived()
    {
#ifdef Q_OS_UNIX
        char bytes[16];
        // Emptied completely, since the notifier would fire again for any byte left behind.
        // Several signals may be read in one go; one flag stands for all of them.
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) { }
#endif
        m_signalled = true;
        request();
    }

    bool m_requested = false;
    bool m_signalled = false;
    QSocketNotifier *m_notifier = nullptr;
};

QString boxStyleName(qint16 style)
{
    return style == 0 ? WallpaperTab::tr("Thin Box") : style == 1 ? WallpaperTab::tr("Square Box") : QString();
}

// The codes equal the item positions in Display_Cbo. An unknown code gives an empty name, so the
// label shows its prefix alone.
QString displayModeName(qint16 mode)
{
    switch (mode) {
    case 0: return WallpaperTab::tr("Center");
    case 1: return WallpaperTab::tr("Tile");
    case 2: return WallpaperTab::tr("Stretch");
    default: return QString();
    }
}

} // namespace

// The preview's wait is a replaceable function, by default the one that keeps events running.
WallpaperTab::WallpaperTab(Support::App &app, QFrame *frame)
    : QObject(frame), m_app(app), m_frame(frame), m_previewWait(Support::TimeOut)
{
    Themes_Fra = makeGroup(frame, QStringLiteral("Themes_Fra"), {0, 0, 5145, 3840}, tr("Wallpaper Themes"));
    Theme_Use_Chk = makeControl<QCheckBox>(Themes_Fra, QStringLiteral("Theme_Use_Chk"), {120, 270, 3600, 255},
                                           tr("Use Tavrin Wallpaper themes...."),
                                           tr("Use Tavrin Wallpaper themes...."));
    Packs_Cbo = makeControl<QComboBox>(Themes_Fra, QStringLiteral("Packs_Cbo"), {120, 600, 2355, 315});
    Packs_Cbo->setEnabled(false);
    Packs_Cbo->setAccessibleName(tr("Theme pack"));
    Preview_Btn = makeControl<QPushButton>(Themes_Fra, QStringLiteral("Preview_Btn"), {2640, 600, 1260, 330},
                                           tr("Preview"), tr("Preview"));
    Preview_Btn->setEnabled(false);
    Theme_Preview_Img = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Preview_Img"), {120, 1020, 2355, 1635});
    Theme_Preview_Img->setScaledContents(true);
    Theme_Preview_Img->setAccessibleName(tr("Theme picture"));
    Theme_Preview_Img->setFrameShape(QFrame::Box);
    Loading_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Loading_Lbl"), {120, 1740, 2355, 255},
                                      tr("Loading..."), tr("Loading..."));
    Loading_Lbl->setAlignment(Qt::AlignCenter);
    Loading_Lbl->hide();
    Preview_Sli = makeControl<QSlider>(Themes_Fra, QStringLiteral("Preview_Sli"), {120, 2700, 2355, 405}, QString(),
                                       Qt::Horizontal);
    // The value is the month itself and also the number in the picture's file name.
    Preview_Sli->setRange(1, 12);
    Preview_Sli->setAccessibleName(tr("Month of the theme"));
    Preview_Sli->setPageStep(5);
    Preview_Sli->setTickPosition(QSlider::TicksBelow);
    Preview_Sli->setTickInterval(1);
    Theme_Style_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Style_Lbl"), {2640, 1080, 2385, 255},
                                          QString(), tr("Box Style:"));
    Theme_Pos_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Pos_Lbl"), {2640, 1440, 2385, 255}, QString(),
                                        tr("Position:"));
    Theme_Display_Lbl = makeControl<QLabel>(Themes_Fra, QStringLiteral("Theme_Display_Lbl"), {2640, 1800, 2385, 255},
                                            QString(), tr("Display:"));
    Other_Display_Chk = makeControl<QCheckBox>(Themes_Fra, QStringLiteral("Other_Display_Chk"), {120, 3240, 2760, 255},
                                               tr("Use Other Display Mode...."), tr("Use Other Display Mode...."));
    Display_Cbo = makeControl<QComboBox>(Themes_Fra, QStringLiteral("Display_Cbo"), {3000, 3195, 1440, 315});
    Display_Cbo->setAccessibleName(tr("Display mode"));
    // The order matters: the preview stores the item's index as Other_Display_Mode.
    Display_Cbo->addItems({tr("Center"), tr("Tile"), tr("Stretch")});
    Display_Cbo->setEnabled(false);

    // Handlers follow the signals that fire for changes from code as well.
    Preview_Sli->setTracking(false);
    Preview_Sli->installEventFilter(this);
    // With tracking off the value changes when the thumb is let go, so dragging moves the tip
    // alone and pictures are not loaded for each month passed.
    connect(Preview_Sli, &QSlider::sliderMoved, this, &WallpaperTab::Preview_Sli_Scroll);
    connect(Preview_Sli, &QSlider::valueChanged, this, &WallpaperTab::Preview_Sli_Change);
    // Clearing the choice reports -1, which is no pack to show.
    connect(Packs_Cbo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            Packs_Cbo_Click();
    });
    connect(Theme_Use_Chk, &QCheckBox::toggled, this, &WallpaperTab::Theme_Use_Chk_Click);
    connect(Other_Display_Chk, &QCheckBox::toggled, this, &WallpaperTab::Other_Display_Chk_Click);
    connect(Preview_Btn, &QPushButton::clicked, this, &WallpaperTab::Preview_Btn_Click);
}

void WallpaperTab::setStylePositionTab(StylePositionTab *tab)
{
    // The link is made in both directions by this one call. The other tab may be missing, hence
    // the null checks where it is used.
    m_styleTab = tab;
    if (tab)
        tab->setWallpaperTab(this);
}

void WallpaperTab::Get_Papers()
{
    // A combo box selects its first item by itself when an empty list is filled; blocked, this
    // does not load a pack nobody chose.
    QSignalBlocker blocker(Packs_Cbo);
    Packs_Cbo->clear();
    Packs_Lst.clear();
    // Packs_Lst takes the subfolders of the program folder as paths, while the combo box takes
    // names from Themes::packNames, so an index in one need not fit the other.
    const QDir folder(m_app.programFolder);
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString &name : names)
        Packs_Lst.append(folder.filePath(name));
    // The user's packs, then the system's.
    Packs_Cbo->addItems(Themes::packNames(m_app));
    // Undoes the automatic choice, so that picking the saved pack below is a change and sends its
    // signal even when it is the first item.
    Packs_Cbo->setCurrentIndex(-1);
    blocker.unblock();
    // Selecting the saved pack shows it, as a choice in the list does.
    Packs_Cbo->setCurrentIndex(Packs_Cbo->findText(m_app.state.Pack_Name, Qt::MatchExactly));
    // Needed for a saved pack that is not in the list: the index stays at -1, no signal comes, and
    // the controls would keep their old state.
    updatePackControls();
}

void WallpaperTab::Get_Themes()
{
    // Ticking the box runs Theme_Use_Chk_Click, which with an empty pack list shows a message and
    // removes the tick again. The list must therefore be filled by then.
    Theme_Use_Chk->setChecked(m_app.state.Use_Themes == 1);
    if (m_styleTab) {
        m_styleTab->Theme_Pos_Chk->setChecked(m_app.state.Use_Theme_Pos == 1);
        m_styleTab->Theme_Style_Chk->setChecked(m_app.state.Use_Theme_Style == 1);
        m_styleTab->Style_Preview();
    }
}

// A pack is complete with settings.ini and the pictures 1.jpg to 12.jpg; the search stops at the
// first one missing. On failure the user is told and the list goes back to the saved pack, so the
// current index can differ afterwards and must be read again.
bool WallpaperTab::Check_Vaild()
{
    const QString pack = Packs_Cbo->currentText();
    // The name becomes part of a folder path, so it is tested before any file is looked for.
    if (Themes::isPackName(pack)) {
        const QString folder = Themes::packFolder(m_app, pack);
        bool complete = Core::File_Exists(folder + QStringLiteral("/settings.ini"));
        for (int month = 1; complete && month <= 12; ++month)
            complete = Core::File_Exists(folder + u'/' + QString::number(month) + QStringLiteral(".jpg"));
        if (complete)
            return true;
    }
    m_app.prompter.show(tr("Error Loading Theme."), QStringLiteral("Tavrin"), Core::MsgIcon::Critical,
                        Core::MsgButtons::Ok);
    // Back to the saved pack, without checking it once more: a saved pack
    // that is itself incomplete would be rejected again and again. Without
    // the saved pack in the list, no pack is chosen.
    QSignalBlocker blocker(Packs_Cbo);
    Packs_Cbo->setCurrentIndex(Packs_Cbo->findText(m_app.state.Pack_Name, Qt::MatchExactly));
    return false;
}

void WallpaperTab::Packs_Cbo_Click()
{
    // A pack chosen (again) is read afresh.
    m_details.reset();
    Theme_Preview_Img->clear();
    Theme_Style_Lbl->setText(tr("Box Style:"));
    Theme_Pos_Lbl->setText(tr("Position:"));
    Theme_Display_Lbl->setText(tr("Display:"));
    Check_Vaild();
    // The rejected pack was replaced with signals blocked, so the controls are brought up to date
    // here.
    updatePackControls();
    // The check may have left no pack chosen.
    if (Packs_Cbo->currentIndex() < 0)
        return;
    const int month = m_app.clock.today().month();
    {
        // The signal would come just when the month differs from the slider's. It is blocked and
        // the change handler called by hand, so the pack is shown exactly once either way.
        QSignalBlocker blocker(Preview_Sli);
        Preview_Sli->setValue(month);
    }
    // No month is 0, so the comparison in Preview_Sli_Change cannot stop the refresh.
    Old_Preview_Month = 0;
    Preview_Sli_Change();
    if (m_styleTab) {
        // Comes after Preview_Sli_Change, which through Get_Theme_Pos has set Preview_Theme_Pos
        // for the new pack.
        m_styleTab->Style_Preview();
        m_styleTab->Position_Boxes(m_styleTab->Preview_Theme_Pos);
        showPicture(m_styleTab->Pos_Preview_Img, monthPicture(month));
    }
}

std::optional<QString> WallpaperTab::monthDetails()
{
    const QString pack = Packs_Cbo->currentText();
    const int month = Preview_Sli->value();
    // The three label methods ask one after another for the same month; the first call reads and
    // the others use its result. A read that gave nothing is kept too, until the pack or month
    // changes or Packs_Cbo_Click drops it.
    if (!m_details || m_details->pack != pack || m_details->month != month)
        m_details = MonthDetails{pack, month, Themes::Get_Paper_Details(m_app, qint16(month), pack)};
    return m_details->text;
}

QString WallpaperTab::monthPicture(int month) const
{
    // The month is written without a leading zero: March is 3.jpg.
    return Themes::packFolder(m_app, Packs_Cbo->currentText()) + u'/' + QString::number(month) + QStringLiteral(".jpg");
}

void WallpaperTab::Get_Theme_Pos()
{
    const std::optional<QString> details = monthDetails();
    // Without details the label keeps its text and the other tab its position.
    if (!details)
        return;
    const std::optional<qint16> code = Themes::Get_Paper_Pos(*details);
    // Details without a usable code leave the bare prefix, so the last month's value does not stay
    // on show.
    Theme_Pos_Lbl->setText(tr("Position: ") + (code ? positionName(*code) : QString()));
    // Handed to the other tab, which places its boxes by it.
    if (code && m_styleTab)
        m_styleTab->Preview_Theme_Pos = *code;
}

void WallpaperTab::Get_Theme_Style()
{
    const std::optional<QString> details = monthDetails();
    if (!details)
        return;
    const std::optional<qint16> style = Themes::Get_Paper_BoxStyle(*details);
    Theme_Style_Lbl->setText(tr("Box Style: ") + (style ? boxStyleName(*style) : QString()));
}

void WallpaperTab::Get_Theme_Display()
{
    const std::optional<QString> details = monthDetails();
    if (!details)
        return;
    const std::optional<qint16> mode = Themes::Get_Paper_DisplayMode(*details);
    Theme_Display_Lbl->setText(tr("Display: ") + (mode ? displayModeName(*mode) : QString()));
}

void WallpaperTab::Get_Theme_Picture()
{
    Theme_Preview_Img->clear();
    Loading_Lbl->show();
    Loading_Lbl->raise();
    // Painted at once, since show() alone would wait for the event loop, which gets no turn before
    // the picture has been dealt with.
    Loading_Lbl->repaint();
    showPicture(Theme_Preview_Img, monthPicture(Preview_Sli->value()));
    Loading_Lbl->hide();
}

void WallpaperTab::Preview_Sli_KeyDown()
{
    // The event filter calls this before the slider handles the key, so this is the month from
    // before the change.
    Old_Preview_Month = qint16(Preview_Sli->value());
}

void WallpaperTab::Preview_Sli_MouseDown()
{
    Old_Preview_Month = qint16(Preview_Sli->value());
}

void WallpaperTab::Preview_Sli_Scroll()
{
    // The thumb's position, not the value: with tracking off the value stays at the old month
    // during a drag.
    setSliderTip(Preview_Sli, m_app.locale.monthName(Preview_Sli->sliderPosition()));
}

void WallpaperTab::Preview_Sli_Change()
{
    // A thumb let go on the month it was pressed at needs no refresh, and without a pack there is
    // nothing to read.
    if (Preview_Sli->value() == Old_Preview_Month || Packs_Cbo->currentIndex() < 0)
        return;
    // The details come first and the picture last, so the labels' texts are set before the file is
    // loaded.
    Get_Theme_Pos();
    Get_Theme_Style();
    Get_Theme_Display();
    Get_Theme_Picture();
}

void WallpaperTab::Theme_Use_Chk_Click()
{
    if (Theme_Use_Chk->isChecked() && Packs_Cbo->count() == 0) {
        m_app.prompter.show(tr("No Themes Available!"), QStringLiteral("Tavrin"), Core::MsgIcon::Exclamation,
                            Core::MsgButtons::Ok);
        // Removing the tick calls this handler again through the signal; that inner call updates
        // the controls, so the outer one just leaves.
        Theme_Use_Chk->setChecked(false);
        return;
    }
    // With packs but none chosen, the first is taken. This runs Packs_Cbo_Click, whose check may
    // reject it and leave none chosen again.
    if (Packs_Cbo->count() > 0 && Packs_Cbo->currentIndex() < 0)
        Packs_Cbo->setCurrentIndex(0);
    updatePackControls();
    if (Theme_Use_Chk->isChecked())
        Preview_Sli_Change();
}

void WallpaperTab::updatePackControls()
{
    // The pack controls are locked while a preview runs, whatever the tick says.
    const bool on = Theme_Use_Chk->isChecked() && !m_previewRunning;
    // Without a chosen pack there is no month to show and none to preview.
    const bool pack = on && Packs_Cbo->currentIndex() >= 0;
    Packs_Cbo->setEnabled(on);
    Preview_Sli->setEnabled(pack);
    Preview_Btn->setEnabled(pack);
}

void WallpaperTab::Other_Display_Chk_Click()
{
    const bool other = Other_Display_Chk->isChecked();
    // The theme's own display mode is greyed out while another one replaces it.
    Theme_Display_Lbl->setEnabled(!other);
    Display_Cbo->setEnabled(other);
}

bool WallpaperTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Preview_Sli) {
        // The month is noted before the slider acts on the event, which is then passed on to it
        // unchanged.
        if (event->type() == QEvent::KeyPress)
            Preview_Sli_KeyDown();
        else if (event->type() == QEvent::MouseButtonPress)
            Preview_Sli_MouseDown();
    }
    return QObject::eventFilter(watched, event);
}

void WallpaperTab::Preview_Btn_Click()
{
    // Events run during the preview, so a second start is possible in principle. It would take the
    // previewed state for the saved one and set up a second signal watch.
    if (m_previewRunning || !m_styleTab || Packs_Cbo->currentIndex() < 0)
        return;
    // The dialog may close while the preview waits (the program ending):
    // from then on only what outlives it is used.
    Support::App &app = m_app;
    Core::AppState &state = app.state;
    QPointer<WallpaperTab> self(this);
    // Copied out, because the member disappears with the tab while the loop still needs it.
    const std::function<void(float)> wait = m_previewWait;
    QPointer<QWidget> dialog(m_frame->window());
    QPointer<MainWindow::Main_Frm> main = MainWindow::windows(app).mainFrm;
    const QString pack = Packs_Cbo->currentText();
    // Ending the program while the preview runs still puts everything back.
    EndRequestWatch endRequest;

    // Set before updatePackControls, which reads it to lock the controls.
    m_previewRunning = true;
    if (main)
        main->beginPreview();
    updatePackControls();
    dialog->showMinimized();
    // Keeps the user from changing choices or closing the dialog by hand while the months run.
    dialog->setEnabled(false);

    // A full copy, taken before the first change below; whatever the preview does to the record is
    // undone from it.
    const Core::AppState kept = state;
    // Whoever set the desktop's picture, it comes back as it was: with its
    // own style, and for the root pixmap from a copy kept meanwhile.
    std::unique_ptr<Support::WallpaperSnapshot> keptWallpaper = app.wallpaper ? app.wallpaper->snapshot() : nullptr;

    // The dialog's choices go into the shared record unsaved, because the theme and calendar code
    // work from there. If neither style button is checked, the record's own style stays.
    state.Use_Themes = Theme_Use_Chk->isChecked() ? 1 : 0;
    state.Use_Theme_Style = m_styleTab->Theme_Style_Chk->isChecked() ? 1 : 0;
    state.Use_Theme_Pos = m_styleTab->Theme_Pos_Chk->isChecked() ? 1 : 0;
    if (m_styleTab->Style1_Opt->isChecked())
        state.Style = 1;
    else if (m_styleTab->Style2_Opt->isChecked())
        state.Style = 0;
    if (m_styleTab->Pos_Manual_Opt->isChecked())
        state.Alignment = Core::manualPositionCode;
    else if (m_styleTab->Pos_Set_Opt->isChecked())
        state.Alignment = m_styleTab->Get_Set_Position();
    state.Use_Other_Display_Mode = Other_Display_Chk->isChecked();
    // A combo box without a choice reports -1, which becomes 0, Center.
    state.Other_Display_Mode = qint16(std::max(Display_Cbo->currentIndex(), 0));

    // Twelve waits of 3 seconds, about 36 seconds in all. A request to end is looked at between
    // months, so the loop stops after the current wait.
    for (qint16 month = 1; month <= 12 && !endRequest.requested(); ++month) {
        if (main)
            main->showPreviewTitle(tr("Preview Mode - ") + app.locale.monthName(month));
        // The picture and theme values come before the calendar, which is then styled and placed
        // for that month.
        Themes::Preview_Wallpaper_Stuff(app, pack, month);
        if (main)
            main->applyStyleAndPosition();
        wait(previewMonthSeconds);
    }

    // Everything the preview changed goes back: the record, the desktop's
    // picture exactly as it was, the saved theme's picture, the calendar's
    // style and place.
    state = kept;
    if (app.wallpaper) {
        if (keptWallpaper)
            app.wallpaper->restore(std::move(keptWallpaper));
        else // a desktop whose picture could not be read keeps none of the preview's
            Themes::Set_Wallpaper(app, QString(), 0);
    }
    // The record is the saved one again, so this asks whether themes were in use before the
    // preview, not what the dialog has ticked.
    if (state.Use_Themes == 1) {
        Themes::Preview_Wallpaper_Stuff(app, state.Pack_Name, qint16(app.clock.today().month()));
        // Applying the saved pack again takes its theme values once more;
        // the record keeps the ones it had.
        state.Theme_Style = kept.Theme_Style;
        state.Theme_Pos = kept.Theme_Pos;
    }
    if (main)
        main->endPreview();
    // From here the tab and the dialog may each be gone; they are tested separately. The flag
    // falls first, or updatePackControls would leave the controls locked.
    if (self) {
        m_previewRunning = false;
        updatePackControls();
        Preview_Sli_Change();
    }
    if (dialog) {
        dialog->setEnabled(true);
        dialog->showNormal();
    }
    // Comes last, when everything is back. The signal was held off for the preview, so the program
    // has to be told to quit now; the other kinds of request are already ending it.
    if (endRequest.signalled())
        QCoreApplication::quit();
}

} // namespace Tavrin::SettingsDialog
