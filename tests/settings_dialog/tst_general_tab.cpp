// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"

#include "settings_dialog/about_tab.h"
#include "settings_dialog/click_label.h"
#include "settings_dialog/general_tab.h"
#include "settings_dialog/tab_strip.h"
#include "core/program_folder.h"
#include "support/platform/linux/key_file.h"
#include "support/platform/linux/xdg_autostart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Tavrin;
using Tavrin::SettingsDialog::GeneralTab;
using Tavrin::SettingsDialog::Settings_Frm;
using Tavrin::Testing::DialogFixture;

// Takes the addresses QDesktopServices is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were asked for, duplicates kept, so a test can count the
    // requests as well as compare them.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this handler by its name through the meta-object, so it has to stay a
    // slot with a single QUrl parameter. Nothing is really opened; the address is just noted.
    void open(const QUrl &url) { opened << url; }
};

// Drives the General and About tabs through a real settings dialog, with clock, settings store and
// prompter taken from DialogFixture. Tests that need a dialog build their own fixture, so stored
// settings don't carry over from one data row to the next. Environment variables and URL handlers
// belong to the whole process, so the tests that change them put them back at their end.
class TestGeneralTab : public QObject {
    Q_OBJECT

private slots:
    // The preview joins time and date with " - " when Bar Time is on and shows the date alone when
    // it is off. If the shown month isn't the current one, neither pattern counts: with the clock
    // in March and month 4 shown, the row "another month" expects just "April - 2002". The unknown
    // pattern "dd-mm" falls back to the long form with the weekday.
    void titlePreview_data()
    {
        QTest::addColumn<QString>("barTime");
        QTest::addColumn<QString>("timePattern");
        QTest::addColumn<QString>("datePattern");
        QTest::addColumn<int>("shownMonth");
        QTest::addColumn<QString>("preview");
        QTest::newRow("clock and day") << "True"
                                       << "HH:mm:ss"
                                       << "dd/mm/yyyy" << 3 << "09:05:03 - 05/03/2002";
        QTest::newRow("month and year") << "False"
                                        << "H:mm"
                                        << "Month - yyyy" << 3 << "March - 2002";
        QTest::newRow("twelve hours") << "True"
                                      << "h:mm:ss AM/PM"
                                      << "d Month - yyyy" << 3 << "9:05:03 AM - 5th March - 2002";
        QTest::newRow("another month") << "True"
                                       << "HH:mm:ss"
                                       << "dd/mm/yyyy" << 4 << "April - 2002";
        QTest::newRow("unknown date pattern") << "False"
                                              << "H:mm"
                                              << "dd-mm" << 3 << "Tuesday 5th March - 2002";
    }
    // Checks the preview twice: first as it opens from the stored settings, then after the
    // controls were changed with the clock moved on. The first part depends on each row's
    // patterns; the second sets the controls to the same state for all rows, so its result differs
    // just by the shown month.
    void titlePreview()
    {
        QFETCH(QString, barTime);
        QFETCH(QString, timePattern);
        QFETCH(QString, datePattern);
        QFETCH(int, shownMonth);
        QFETCH(QString, preview);
        DialogFixture f;
        // Single digits for hour, minute, second, day and month, so that a pattern with padding
        // ("09:05:03") can be told from one without ("9:05:03").
        f.clock.set({QDate(2002, 3, 5), QTime(9, 5, 3)});
        f.set(QStringLiteral("Bar Time"), barTime);
        f.set(QStringLiteral("Bar Time Format"), timePattern);
        f.set(QStringLiteral("Bar Date Format"), datePattern);
        QVERIFY(f.loadCalendar());
        // Set before open(), as the preview text is first compared straight after opening, before
        // a control was touched.
        f.app.state.Shown_Month = qint16(shownMonth);
        Settings_Frm *dialog = f.open();
        GeneralTab &tab = *dialog->generalTab;
        QCOMPARE(tab.Bar_Preview_Lbl->text(), preview);
        // For the unknown pattern indexOf() gives -1, which in a combo box means no selection. The
        // dialog therefore shows an empty choice and doesn't pick a known pattern for the user.
        QCOMPARE(tab.Bar_Date_Cbo->currentIndex(), GeneralTab::datePatterns().indexOf(datePattern));
        // The dialog stores nothing while it opens, an unknown pattern neither.
        QVERIFY(f.settings.writes.isEmpty());

        // It never ticks; a change of a control takes the clock anew.
        f.clock.advanceSecs(61);
        // Gives pending events a chance to run, so a preview that refreshed itself would show the
        // later time here and fail the next compare.
        QCoreApplication::processEvents();
        QCOMPARE(tab.Bar_Preview_Lbl->text(), preview);
        // Between them these two lines change at least one control in each row. With "dd/mm/yyyy"
        // stored, index 1 is selected already and clearing the box is the change; with the time
        // off, the box is clear already and the new index is the change.
        tab.Bar_Time_Chk->setChecked(false);
        tab.Bar_Date_Cbo->setCurrentIndex(1);
        QCOMPARE(tab.Bar_Preview_Lbl->text(),
                 shownMonth == 3 ? QStringLiteral("05/03/2002") : QStringLiteral("April - 2002"));
        // Index 3 is "HH:mm:ss". The clock began at 09:05:03 and moved on by 61 seconds, so the
        // refreshed preview must read 09:06:04.
        tab.Bar_Time_Chk->setChecked(true);
        tab.Bar_Time_Cbo->setCurrentIndex(3);
        QCOMPARE(tab.Bar_Preview_Lbl->text(),
                 shownMonth == 3 ? QStringLiteral("09:06:04 - 05/03/2002") : QStringLiteral("April - 2002"));
    }

    // Fixes the look of the preview and the wording and order of both pattern lists. The wording
    // matters because settings store the pattern itself, not its index: respelling an entry would
    // turn stored values into unknown patterns. The order matters to titlePreview(), which selects
    // by index.
    void previewLooksLikeATitleBar()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        const QLabel *preview = dialog->generalTab->Bar_Preview_Lbl;
        QVERIFY(preview->font().bold() && preview->font().italic());
        QCOMPARE(preview->alignment(), Qt::AlignCenter);
        QCOMPARE(preview->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(GeneralTab::timePatterns(),
                 (QStringList{"H:mm", "HH:mm", "H:mm:ss", "HH:mm:ss", "h:mm AM/PM", "h:mm:ss AM/PM"}));
        QCOMPARE(GeneralTab::datePatterns(),
                 (QStringList{"mm/yyyy", "dd/mm/yyyy", "Month - yyyy", "d Month - yyyy", "Weekday - d month - yyyy"}));
        QCOMPARE(dialog->generalTab->Bar_Date_Cbo->count(), 5);
        QVERIFY(!dialog->generalTab->Bar_Date_Cbo->isEditable());
    }

    // The box is loaded from the autostart entry that exists, and OK makes or removes that entry.
    // In "write refused" the box is checked but no entry can be made, so the state afterwards is
    // still false.
    void runAtLogon_data()
    {
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("entryAfter");
        QTest::newRow("fresh system, left clear") << false << false << false << false;
        QTest::newRow("checked") << false << true << false << true;
        QTest::newRow("kept") << true << true << false << true;
        QTest::newRow("cleared") << true << false << false << false;
        QTest::newRow("write refused") << false << true << true << false;
    }
    void runAtLogon()
    {
        QFETCH(bool, entryBefore);
        QFETCH(bool, check);
        QFETCH(bool, blocked);
        QFETCH(bool, entryAfter);
        DialogFixture f;
        const QString home = f.folder.filePath(QStringLiteral("config"));
        // Both the user's folder and the system-wide one lie inside the test's temporary folder,
        // so entries on the machine running the test neither influence the result nor get changed.
        Support::Linux::XdgAutostartService autostart(home, {f.folder.filePath(QStringLiteral("etc-xdg"))});
        f.app.logonStart = &autostart;
        const QString exe = GeneralTab::executablePath();
        if (entryBefore)
            QVERIFY(autostart.setEnabled(exe));
        if (blocked) {
            // A file where the autostart folder should be: no entry can be made.
            QDir().mkpath(home);
            QFile block(home + QStringLiteral("/autostart"));
            QVERIFY(block.open(QIODevice::WriteOnly));
        }
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        QCOMPARE(dialog->generalTab->Startup_Chk->isChecked(), entryBefore);
        dialog->generalTab->Startup_Chk->setChecked(check);
        dialog->Ok_Btn_Click();
        QCOMPARE(autostart.isEnabled(exe), entryAfter);
        // Holds for the refused write too: the dialog closes without a message, and the failure
        // shows itself when the box is clear at the next opening.
        QVERIFY(f.prompter.messages().empty());
        // Deferred deletions normally wait for the event loop, which this test doesn't return to.
        // Delivering them here gets rid of objects left over from the first dialog before the
        // second is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog = f.open();
        QCOMPARE(dialog->generalTab->Startup_Chk->isChecked(), entryAfter);
    }

    void runAtLogonKeepsTheProgramFolder_data()
    {
        QTest::addColumn<bool>("defaultFolder");
        QTest::newRow("the default folder") << true;
        QTest::newRow("a folder of its own") << false;
    }
    // Checks the command line in the autostart entry from both ends: the arguments as written, and
    // the folder the program would resolve from them. The default folder needs no argument, while
    // another one is passed on with --home.
    void runAtLogonKeepsTheProgramFolder()
    {
        QFETCH(bool, defaultFolder);
        DialogFixture f;
        // The default folder inside the test's own data folder; the logon
        // start has no TAVRIN_HOME.
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        const QByteArray homeBefore = qgetenv("TAVRIN_HOME");
        // Both variables are changed before defaultProgramFolder() is asked below, so that the
        // default folder falls inside the temporary one.
        qputenv("XDG_DATA_HOME", QFile::encodeName(f.folder.filePath(QStringLiteral("data"))));
        qunsetenv("TAVRIN_HOME");
        // The name holds a space, double quotes, a dollar sign and a percent sign, which all have
        // a special meaning in an Exec line. If one were written unescaped, splitting the line
        // would give other arguments than the expected ones.
        const QString folder = defaultFolder ? Core::defaultProgramFolder()
                                             : f.folder.filePath(QStringLiteral("my \"calendar\" $HOME 100%"));
        QVERIFY(QDir().mkpath(folder));
        f.app.programFolder = folder;
        Support::Linux::XdgAutostartService autostart(f.folder.filePath(QStringLiteral("config")), {});
        f.app.logonStart = &autostart;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        dialog->generalTab->Startup_Chk->setChecked(true);
        dialog->Ok_Btn_Click();

        const auto entry = Support::Linux::readKeyFileGroup(autostart.userEntryPath(), QStringLiteral("Desktop Entry"));
        QVERIFY(entry);
        // Two layers of escaping are undone in the reverse order of writing: first that of key
        // file values, then the quoting of Exec arguments. The other way round, backslashes of the
        // outer layer would be taken for part of the quoting.
        const auto args = Support::Linux::splitExecValue(
            Support::Linux::unescapeKeyFileValue(entry->value(QStringLiteral("Exec"))));
        QVERIFY(args);
        QStringList expected{GeneralTab::executablePath()};
        if (!defaultFolder)
            expected << QStringLiteral("--home") << folder;
        expected << QStringLiteral("--autostart");
        QCOMPARE(*args, expected);
        // As the logon start gives them, the arguments name the same folder.
        QCOMPARE(Core::resolveProgramFolder(args->mid(1)), folder);
        // Restored after resolveProgramFolder() was checked, since the default row resolves
        // through this variable.
        qputenv("XDG_DATA_HOME", dataHomeBefore);
        if (!homeBefore.isNull())
            qputenv("TAVRIN_HOME", homeBefore);
    }

    // The notification check box: loaded from Alert Style, usable only with
    // alerts on, stored as 0 or 1 by Apply.
    void alertsAsNotifications_data()
    {
        QTest::addColumn<qint16>("stored");
        QTest::addColumn<bool>("alerts");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("turned on") << qint16(0) << true << true << QStringList{"Settings/Alert Style=1"};
        QTest::newRow("turned off") << qint16(1) << true << false << QStringList{"Settings/Alert Style=0"};
        QTest::newRow("left as it is") << qint16(1) << true << true << QStringList{};
        QTest::newRow("alerts off") << qint16(0) << false << false << QStringList{"Settings/Show Alerts=0"};
    }
    // Starts with alerts on and the row's Alert Style, changes the boxes and presses Apply. The
    // expected writes name changed values alone: style 1 left checked gives no write, while
    // clearing it gives "Alert Style=0".
    void alertsAsNotifications()
    {
        QFETCH(qint16, stored);
        QFETCH(bool, alerts);
        QFETCH(bool, check);
        QFETCH(QStringList, writes);
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        f.app.state.Alert_Style = stored;
        f.app.state.Show_Alerts = 1;
        Settings_Frm *dialog = f.open();
        GeneralTab &general = *dialog->generalTab;
        QCOMPARE(general.Alert_Notify_Chk->text(), QStringLiteral("Show alerts as notifications"));
        QCOMPARE(general.Alert_Notify_Chk->isChecked(), stored == 1);
        QVERIFY(general.Alert_Notify_Chk->isEnabled());
        general.Alert_Chk->setChecked(alerts);
        QCOMPARE(general.Alert_Notify_Chk->isEnabled(), alerts);
        // With alerts off the box is disabled and its check mark left alone, so turning alerts off
        // writes Show Alerts and keeps the stored style.
        if (general.Alert_Notify_Chk->isEnabled())
            general.Alert_Notify_Chk->setChecked(check);
        // Below the alert's own box, above the next, inside the frame.
        const QRect box = general.Alert_Notify_Chk->geometry();
        QVERIFY(box.top() >= general.Alert_Chk->geometry().bottom());
        QVERIFY(box.bottom() < general.Auto_Compact_Chk->geometry().top());
        QVERIFY(general.Frame5->contentsRect().contains(box));
        f.settings.writes.clear();
        dialog->Apply_Btn_Click();
        QStringList storedWrites = f.settings.writes;
        // Apply may store other settings as well; just the two keys this test is about are
        // compared, in the order they were written.
        storedWrites.removeIf([](const QString &w) {
            return !w.startsWith("Settings/Alert Style=") && !w.startsWith("Settings/Show Alerts=");
        });
        QCOMPARE(storedWrites, writes);
        QCOMPARE(f.app.state.Alert_Style, qint16(check ? 1 : (alerts ? 0 : stored)));
    }

    // The web page the build names; without one the installed README, then
    // the installed manual page, as file: URLs.
    void aboutLink_data()
    {
        QTest::addColumn<QString>("webPage");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("wanted");
        const QStringList both{"share/doc/Tavrin/README.md", "share/man/man1/tavrin.1"};
        QTest::newRow("web page") << "https://calendar.test/" << both << "https://calendar.test/";
        QTest::newRow("README") << "" << both << "file://@/share/doc/Tavrin/README.md";
        QTest::newRow("manual") << "" << QStringList{"share/man/man1/tavrin.1"} << "file://@/share/man/man1/tavrin.1";
    }

    // Builds a small installation under a temporary prefix and asks for the link as a program in
    // its bin folder would. The files stay empty, as their presence is what decides. With both
    // installed the README wins over the manual page, and a web page wins over both.
    void aboutLink()
    {
        QFETCH(QString, webPage);
        QFETCH(QStringList, installed);
        QFETCH(QString, wanted);
        QTemporaryDir prefix;
        QVERIFY(QDir().mkpath(prefix.filePath("bin")));
        for (const QString &file : installed) {
            QVERIFY(QDir().mkpath(QFileInfo(prefix.filePath(file)).absolutePath()));
            QFile created(prefix.filePath(file));
            QVERIFY(created.open(QIODevice::WriteOnly));
        }
        const QString root = QFileInfo(prefix.path()).canonicalFilePath();
        QCOMPARE(SettingsDialog::AboutTab::linkAddress(webPage, prefix.filePath("bin")).toString(),
                 QString(wanted).replace(u'@', root));
    }

    // Checks the texts of the About tab and that its link opens by mouse and by keyboard, without
    // starting a browser or viewer.
    void aboutTab()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        Settings_Frm *dialog = f.open();
        const SettingsDialog::AboutTab &about = *dialog->aboutTab;
        QCOMPARE(about.Label9->text(), QStringLiteral("Tavrin"));
        // The project's version, as the build gives it.
        QCOMPARE(about.Label10->text(), SettingsDialog::AboutTab::versionText());
        // Accepts two or three numbers after the "v", such as v1.2 or v1.2.3, and nothing behind
        // them. A missing version or a suffix would fail here, although the compare above would
        // still hold.
        QVERIFY(QRegularExpression(QStringLiteral("^v\\d+\\.\\d+(\\.\\d+)?$")).match(about.Label10->text()).hasMatch());
        QVERIFY(about.Label1->text().startsWith(QLatin1String("Designed for ")));
        const QUrl address = SettingsDialog::AboutTab::linkAddress();
        // This build names no web page: the README.
        QCOMPARE(address.scheme(), QStringLiteral("file"));
        QVERIFY(QFileInfo(address.toLocalFile()).isFile());
        QCOMPARE(about.Link_Lbl->text(), QStringLiteral("README"));
        QCOMPARE(about.Link_Lbl->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(about.Link_Lbl->font().underline());

        UrlRecorder recorder;
        // The handler is set for the link's own scheme and takes the requests that would otherwise
        // go to the desktop.
        QDesktopServices::setUrlHandler(address.scheme(), &recorder, "open");
        // The link can take clicks and focus once its page is in front, so the tab is selected
        // before the events are sent. The strip counts from 0 and Which_Tab() from 1, hence 7 here
        // and 8 below.
        dialog->TabStrip1->setCurrentIndex(7);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(about.Link_Lbl, Qt::LeftButton);
        about.Link_Lbl->setFocus();
        QTest::keyClick(about.Link_Lbl, Qt::Key_Space);
        QDesktopServices::unsetUrlHandler(address.scheme());
        // Two equal entries: one from the click, one from the space key. A key press that opened
        // nothing, or a click that opened twice, would change the count.
        QCOMPARE(recorder.opened, (QList<QUrl>{address, address}));
        QCOMPARE(int(dialog->Which_Tab()), 8);
        QVERIFY(f.settings.writes.isEmpty());
    }
};

QTEST_MAIN(TestGeneralTab)
#include "tst_general_tab.moc"
