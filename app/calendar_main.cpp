// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar itself, built as a library of its own (tavrin-calendar.so)
// that the tavrin program loads when no subcommand is given; the settings
// dialog's module links it in turn.
#include "calendar_start.h"
#include "no_display.h"
#include "settings_opener.h"

#include "core/calendar_locale.h"
#include "core/catalogues.h"
#include "core/clock.h"
#include "core/data_file_lock.h"
#include "core/event_file.h"
#include "core/program.h"
#include "core/start_marks.h"
#include "main_window/data_file_watch.h"
#include "main_window/main_frm.h"
#include "support/app.h"
#include "support/first_frame.h"
#include "support/instance_activation.h"
#include "support/notifications/desktop_notifier.h"
#include "support/open_save_dialog.h"
#include "support/platform/desktop_shell.h"
#include "support/platform/font_loading.h"
#include "support/platform/logon_start.h"
#include "support/platform/wallpaper.h"
#include "support/qt_services.h"
#include "support/session_bus_ahead.h"
#include "themes/default_pack.h"
#include "themes/wallpaper_themes.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

extern "C" Q_DECL_EXPORT int tavrinCalendarMain(Tavrin::App::CalendarStart &start)
{
    using namespace Tavrin;

    // The desktop layer is X11's: XWayland in a Wayland session, whatever
    // platform the environment asks for.
    if (Support::chooseSessionPlatform() == Support::PlatformChoice::NoXWayland) {
        std::fputs("tavrin: this Wayland session has no X display; the calendar lives on the desktop through "
                   "XWayland, so start it in a desktop session with XWayland.\n",
                   stderr);
        return 1;
    }
    const QString &programFolder = start.programFolder;
    // The font configuration (10 ms and more) loads on a thread; the first
    // text measured or drawn waits for it below. With events, their texts
    // are measured as the window is built, and the load starts first thing;
    // without, the first texts are drawn in the first frame, and it starts
    // once the display is open rather than compete with its opening.
    const bool events = Core::fileStamp(Core::dataFilePath(programFolder)).size > 0;
    std::optional<Support::FontLoading> fontLoading;
    if (events)
        fontLoading.emplace();
    std::optional<App::DisplayOpening> opening(std::in_place);
    QApplication application(start.argc, start.argv);
    opening.reset();
    Core::startMark("qapplication");
    const Support::SessionBusAhead sessionBus;
    if (!fontLoading)
        fontLoading.emplace();
    // The user's language, and its direction: a right-to-left locale lays
    // every window out from the right (-reverse does so for any locale).
    const QLocale userLocale = QLocale::system();
    Core::installCatalogues(userLocale, Core::catalogueFolders(QCoreApplication::applicationDirPath()));
    if (userLocale.textDirection() == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QApplication::setApplicationName(QStringLiteral("Tavrin"));
    QApplication::setDesktopFileName(Core::applicationId());
    // The program ends with its main window, whatever else is open; the
    // window may live inside the desktop's own window, where Qt would not
    // count it as the last one.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A month calendar that lives on the desktop."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("home"),
                      QCoreApplication::translate("CommandLine", "Keep calendar.dat and the theme packs in <dir>."),
                      QCoreApplication::translate("CommandLine", "dir")});
    // Given by the logon-start entry; the start is the same.
    parser.addOption({QStringLiteral("autostart"), QCoreApplication::translate("CommandLine", "Started at logon.")});
    // Help and a wrong option end the program inside process(), while the
    // read and the font load may still run: they are waited for first.
    if (!parser.parse(QCoreApplication::arguments()) || parser.isSet(QStringLiteral("help"))
        || parser.isSet(QStringLiteral("help-all"))) {
        start.monthPrefetch->wait();
        fontLoading->wait();
        parser.process(application);
    }

    Support::installFontSubstitutions();

    Support::QtSettingsStore settings;
    Support::QtPrompter prompter;
    Core::SystemClock clock;
    std::unique_ptr<Support::DesktopShell> desktop = Support::createDesktopShell();
    std::unique_ptr<Support::WallpaperService> wallpaper = Support::createWallpaperService();
    std::unique_ptr<Support::LogonStartService> logonStart = Support::createLogonStartService();

    Support::App app(settings, prompter, clock, Core::CalendarLocale(), *desktop, programFolder);
    app.dataFile.setPrefetch(start.monthPrefetch);
    app.wallpaper = wallpaper.get();
    app.logonStart = logonStart.get();
    Support::QtFileChooser fileChooser;
    app.fileChooser = &fileChooser;

    // The dialog, the exchange code and libical load on the first use.
    app.showSettingsDialog = App::settingsDialogOpener(app);

    Support::DesktopNotifier notifier;
    app.notifier = &notifier;

    // One calendar per program folder; a second start raises the first.
    Support::SingleInstance instance(Support::SingleInstance::runtimeLockFolder(), programFolder);
    Core::startMark("services");
    // With events, the window measures their texts as it is built, to fit
    // them into their boxes before it shows; without, the window is built
    // and maps meanwhile.
    if (events)
        fontLoading->wait();
    else
        Support::beforeFirstPaint([&fontLoading] { fontLoading->wait(); });
    Core::startMark("fonts");
    MainWindow::Main_Frm mainFrm(app);
    Core::startMark("labels");
    if (!mainFrm.Form_Load(instance))
        return 0;
    Core::startMark("shown");
    Support::afterFirstFrame(&mainFrm, [] { Core::startMark("first-frame"); });
    Support::InstanceActivation activation(programFolder, [&mainFrm] { mainFrm.comeForward(); });
    // The alert's notification opens the editor on its day.
    notifier.setOpenDay([&mainFrm](QDate day) {
        mainFrm.comeForward();
        mainFrm.editDay(day);
    });
    QObject::connect(&mainFrm, &MainWindow::Main_Frm::closed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A desktop whose wallpaper service comes up after the calendar (Plasma
    // at logon) gets the month's picture then.
    wallpaper->setServiceAppearedHandler([&app] { Themes::Get_Wallpaper_Stuff(app, app.state.Pack_Name); });
    // calendar.dat changed by the command line, another copy or a sync tool.
    MainWindow::DataFileWatch dataFileWatch(Core::dataFilePath(app.programFolder),
                                            [&mainFrm] { mainFrm.eventsChanged(); });
    // The first run draws the Default theme pack; that waits until the
    // calendar is on the screen, and goes a picture at a time.
    // The bus is joined once the calendar is on the screen.
    Support::afterFirstFrame(&mainFrm, [&app, &mainFrm, &activation] {
        Themes::ensureDefaultPackInSteps(app.programFolder, &mainFrm);
        (void)activation.listen();
    });
    return application.exec();
}
