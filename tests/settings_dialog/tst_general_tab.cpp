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
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using namespace Tavrin;
using Tavrin::SettingsDialog::GeneralTab;
using Tavrin::SettingsDialog::SettingsFrm;
using Tavrin::Testing::DialogFixture;

// Takes the addresses QDesktopServices is asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestGeneralTab : public QObject {
    Q_OBJECT

private slots:
    void titlePreview_data()
    {
        QTest::addColumn<QString>("barTime");
        QTest::addColumn<QString>("timePattern");
        QTest::addColumn<QString>("datePattern");
        QTest::addColumn<int>("shownMonth");
        QTest::addColumn<QString>("preview");
        QTest::newRow("clock and day") << "True" << "HH:mm:ss" << "dd/mm/yyyy" << 3 << "09:05:03 - 05/03/2002";
        QTest::newRow("month and year") << "False" << "H:mm" << "Month - yyyy" << 3 << "March - 2002";
        QTest::newRow("twelve hours") << "True" << "h:mm:ss AM/PM" << "d Month - yyyy" << 3
                                      << "9:05:03 AM - 5th March - 2002";
        QTest::newRow("another month") << "True" << "HH:mm:ss" << "dd/mm/yyyy" << 4 << "April - 2002";
        QTest::newRow("unknown date pattern")
            << "False" << "H:mm" << "dd-mm" << 3 << "Tuesday 5th March - 2002";
    }
    void titlePreview()
    {
        QFETCH(QString, barTime);
        QFETCH(QString, timePattern);
        QFETCH(QString, datePattern);
        QFETCH(int, shownMonth);
        QFETCH(QString, preview);
        DialogFixture f;
        f.clock.set({QDate(2002, 3, 5), QTime(9, 5, 3)});
        f.set(QStringLiteral("Bar Time"), barTime);
        f.set(QStringLiteral("Bar Time Format"), timePattern);
        f.set(QStringLiteral("Bar Date Format"), datePattern);
        QVERIFY(f.loadCalendar());
        f.app.state.Shown_Month = qint16(shownMonth);
        SettingsFrm *dialog = f.open();
        GeneralTab &tab = *dialog->generalTab;
        QCOMPARE(tab.Bar_Preview_Lbl->text(), preview);
        QCOMPARE(tab.Bar_Date_Cbo->currentIndex(), GeneralTab::datePatterns().indexOf(datePattern));
        // The dialog stores nothing while it opens, an unknown pattern neither.
        QVERIFY(f.settings.writes.isEmpty());

        // It never ticks; a change of a control takes the clock anew.
        f.clock.advanceSecs(61);
        QCoreApplication::processEvents();
        QCOMPARE(tab.Bar_Preview_Lbl->text(), preview);
        tab.Bar_Time_Chk->setChecked(false);
        tab.Bar_Date_Cbo->setCurrentIndex(1);
        QCOMPARE(tab.Bar_Preview_Lbl->text(), shownMonth == 3 ? QStringLiteral("05/03/2002")
                                                                : QStringLiteral("April - 2002"));
        tab.Bar_Time_Chk->setChecked(true);
        tab.Bar_Time_Cbo->setCurrentIndex(3);
        QCOMPARE(tab.Bar_Preview_Lbl->text(), shownMonth == 3 ? QStringLiteral("09:06:04 - 05/03/2002")
                                                                : QStringLiteral("April - 2002"));
    }

    void previewLooksLikeATitleBar()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        SettingsFrm *dialog = f.open();
        const QLabel *preview = dialog->generalTab->Bar_Preview_Lbl;
        QVERIFY(preview->font().bold() && preview->font().italic());
        QCOMPARE(preview->alignment(), Qt::AlignCenter);
        QCOMPARE(preview->palette().color(QPalette::Window), QColor(0, 0, 128));
        QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(GeneralTab::timePatterns(),
                 (QStringList{"H:mm", "HH:mm", "H:mm:ss", "HH:mm:ss", "h:mm AM/PM", "h:mm:ss AM/PM"}));
        QCOMPARE(GeneralTab::datePatterns(), (QStringList{"mm/yyyy", "dd/mm/yyyy", "Month - yyyy", "d Month - yyyy",
                                                          "Weekday - d month - yyyy"}));
        QCOMPARE(dialog->generalTab->Bar_Date_Cbo->count(), 5);
        QVERIFY(!dialog->generalTab->Bar_Date_Cbo->isEditable());
    }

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
        SettingsFrm *dialog = f.open();
        QCOMPARE(dialog->generalTab->Startup_Chk->isChecked(), entryBefore);
        dialog->generalTab->Startup_Chk->setChecked(check);
        dialog->Ok_Btn_Click();
        QCOMPARE(autostart.isEnabled(exe), entryAfter);
        QVERIFY(f.prompter.messages().empty());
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
    void runAtLogonKeepsTheProgramFolder()
    {
        QFETCH(bool, defaultFolder);
        DialogFixture f;
        // The default folder inside the test's own data folder; the logon
        // start has no TAVRIN_HOME.
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        const QByteArray homeBefore = qgetenv("TAVRIN_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(f.folder.filePath(QStringLiteral("data"))));
        qunsetenv("TAVRIN_HOME");
        const QString folder = defaultFolder ? Core::defaultProgramFolder()
                                             : f.folder.filePath(QStringLiteral("my \"calendar\" $HOME 100%"));
        QVERIFY(QDir().mkpath(folder));
        f.app.programFolder = folder;
        Support::Linux::XdgAutostartService autostart(f.folder.filePath(QStringLiteral("config")), {});
        f.app.logonStart = &autostart;
        QVERIFY(f.loadCalendar());
        SettingsFrm *dialog = f.open();
        dialog->generalTab->Startup_Chk->setChecked(true);
        dialog->Ok_Btn_Click();

        const auto entry = Support::Linux::readKeyFileGroup(autostart.userEntryPath(), QStringLiteral("Desktop Entry"));
        QVERIFY(entry);
        const auto args =
            Support::Linux::splitExecValue(Support::Linux::unescapeKeyFileValue(entry->value(QStringLiteral("Exec"))));
        QVERIFY(args);
        QStringList expected{GeneralTab::executablePath()};
        if (!defaultFolder)
            expected << QStringLiteral("--home") << folder;
        expected << QStringLiteral("--autostart");
        QCOMPARE(*args, expected);
        // As the logon start gives them, the arguments name the same folder.
        QCOMPARE(Core::resolveProgramFolder(args->mid(1)), folder);
        qputenv("XDG_DATA_HOME", dataHomeBefore);
        if (!homeBefore.isNull())
            qputenv("TAVRIN_HOME", homeBefore);
    }

    void aboutTab()
    {
        DialogFixture f;
        QVERIFY(f.loadCalendar());
        SettingsFrm *dialog = f.open();
        const SettingsDialog::AboutTab &about = *dialog->aboutTab;
        QCOMPARE(about.Label9->text(), QStringLiteral("Tavrin"));
        // The project's version, as the build gives it.
        QCOMPARE(about.Label10->text(), SettingsDialog::AboutTab::versionText());
        QVERIFY(QRegularExpression(QStringLiteral("^v\\d+\\.\\d+(\\.\\d+)?$")).match(about.Label10->text()).hasMatch());
        QVERIFY(about.Label1->text().startsWith(QLatin1String("Designed for ")));
        QCOMPARE(about.Link_Lbl->text(), QStringLiteral("WEBSITE"));
        QCOMPARE(about.Link_Lbl->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(about.Link_Lbl->font().underline());

        UrlRecorder recorder;
        const QUrl address(SettingsDialog::AboutTab::webAddress());
        QVERIFY(address.isValid());
        QDesktopServices::setUrlHandler(address.scheme(), &recorder, "open");
        dialog->TabStrip1->setCurrentIndex(7);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(about.Link_Lbl, Qt::LeftButton);
        about.Link_Lbl->setFocus();
        QTest::keyClick(about.Link_Lbl, Qt::Key_Space);
        QDesktopServices::unsetUrlHandler(address.scheme());
        QCOMPARE(recorder.opened, (QList<QUrl>{address, address}));
        QCOMPARE(int(dialog->Which_Tab()), 8);
        QVERIFY(f.settings.writes.isEmpty());
    }
};

QTEST_MAIN(TestGeneralTab)
#include "tst_general_tab.moc"
