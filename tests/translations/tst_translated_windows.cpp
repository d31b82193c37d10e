// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog in each language of the catalogues: the texts are
// translated, and no caption of any tab is cut by the fixed geometry.
#include "../settings_dialog/dialog_fixture.h"
#include "../settings_dialog/dialog_tab_fixture.h"

#include "core/catalogues.h"
#include "main_window/edit_frm.h"
#include "settings_dialog/general_tab.h"
#include "settings_dialog/tab_strip.h"
#include "support/qt_services.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Tavrin;

namespace {

// The controls of the open dialog whose caption is cut, by object name, with
// what they need and have.
QMap<QString, QString> cutControls(SettingsDialog::Settings_Frm &dialog)
{
    QStringList cut;
    SettingsDialog::TabStrip &strip = *dialog.TabStrip1;
    for (int i = 0; i < strip.count(); ++i) {
        // Gives a line such as "Events tab needs 80 of 64", both widths in pixels.
        if (strip.tab(i)->width() < strip.tab(i)->sizeHint().width())
            cut.append(QStringLiteral("%1 tab needs %2 of %3")
                           .arg(strip.tabText(i))
                           .arg(strip.tab(i)->sizeHint().width())
                           .arg(strip.tab(i)->width()));
        strip.setCurrentIndex(i);
        cut += Testing::DialogTabFixture::cutCaptions(dialog.Settings_Fra[i]);
        // A wrapped text must fit its height.
        for (QLabel *label : dialog.Settings_Fra[i]->findChildren<QLabel *>()) {
            // Only wrapped labels can be judged by height; an empty one has nothing to cut.
            if (!label->wordWrap() || label->text().isEmpty())
                continue;
            // The text is wrapped at the label's inner width and the result may grow taller than
            // the rectangle passed in. Three lines of 13 pixels need 39, so a label 26 high is
            // reported.
            const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap,
                                                                   label->text());
            if (needed.height() > label->contentsRect().height())
                cut.append(QStringLiteral("%1 needs %2 of %3 high")
                               .arg(label->objectName())
                               .arg(needed.height())
                               .arg(label->contentsRect().height()));
        }
    }
    // The text and the frame around it; the style's least width of a push
    // button is no caption's need.
    for (QPushButton *button : {dialog.Ok_Btn, dialog.Cancel_Btn, dialog.Apply_Btn})
        if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
            cut.append(button->objectName() + QStringLiteral(" needs more"));
    // The key is the line up to its first space, which is the object name for labels and buttons.
    // Two lines with the same key leave only the later one.
    QMap<QString, QString> byName;
    for (const QString &line : cut)
        byName.insert(line.section(u' ', 0, 0), line);
    return byName;
}

} // namespace

// The English run in initTestCase() sets the baseline; settingsDialog() then reports only what is
// cut in a language beyond it. Each test builds its own fixture, after the language is installed.
class TstTranslatedWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void settingsDialog_data();
    void settingsDialog();
    void editor_data();
    void editor();

private:
    // Cut in English already: the fixed geometry's own fault, not a translation's.
    QMap<QString, QString> m_cutInEnglish;
};

void TstTranslatedWindows::initTestCase()
{
    // Comes before any window is made, because all the widths and heights measured later depend on
    // the fonts in use.
    Support::installFontSubstitutions();
    Testing::DialogFixture f;
    QVERIFY(f.loadCalendar());
    SettingsDialog::Settings_Frm *dialog = f.open();
    QVERIFY(dialog);
    // Measured only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    m_cutInEnglish = cutControls(*dialog);
    // A caption cut in English is a warning, not a failure; its name only exempts the same control
    // in the other languages.
    if (!m_cutInEnglish.isEmpty())
        qWarning("Cut in English: %s", qPrintable(QStringList(m_cutInEnglish.values()).join(QStringLiteral("; "))));
}

// Runs after every row, a failed one included, so that one row's language does not reach the next
// test.
void TstTranslatedWindows::cleanup()
{
    Core::installCatalogues(QLocale::c(), {});
}

void TstTranslatedWindows::settingsDialog_data()
{
    // The column names and types must match the QFETCH lines of both tests that use this table.
    // The expected texts repeat the catalogues' wording, so a changed translation has to be
    // changed here too.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("eventsTab");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("runAtStartup");
    QTest::newRow("German") << "de_DE"
                            << "Termine"
                            << "Abbrechen"
                            << "Beim Start ausführen";
    QTest::newRow("French") << "fr_FR"
                            << "Événements"
                            << "Annuler"
                            << "Lancer au démarrage";
    QTest::newRow("Spanish") << "es_ES"
                             << "Eventos"
                             << "Cancelar"
                             << "Iniciar al arrancar";
    QTest::newRow("Japanese") << "ja_JP"
                              << "予定"
                              << "キャンセル"
                              << "ログオン時に起動";
    QTest::newRow("Arabic") << "ar_EG"
                            << "الأحداث"
                            << "إلغاء"
                            << "التشغيل عند البدء";
}

void TstTranslatedWindows::settingsDialog()
{
    QFETCH(QString, locale);
    QFETCH(QString, eventsTab);
    QFETCH(QString, cancel);
    QFETCH(QString, runAtStartup);
    // Installed before the fixture is made, so that the calendar and the dialog take their texts
    // from the catalogue when they are built.
    QVERIFY(Core::installCatalogues(QLocale(locale), {QStringLiteral(TAVRIN_QM_DIR)}));

    Testing::DialogFixture f;
    QVERIFY(f.loadCalendar());
    SettingsDialog::Settings_Frm *dialog = f.open();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->TabStrip1->tabText(0), eventsTab);
    QCOMPARE(dialog->Cancel_Btn->text(), cancel);
    QCOMPARE(dialog->generalTab->Startup_Chk->text(), runAtStartup);

    QStringList cut;
    const QMap<QString, QString> found = cutControls(*dialog);
    // Compared by key and not by the whole line, since the pixel numbers in the line differ from
    // language to language.
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        if (!m_cutInEnglish.contains(it.key()))
            cut.append(it.value());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TstTranslatedWindows::editor_data()
{
    // The same rows serve here, though editor() reads only the locale and the Cancel text from
    // them.
    settingsDialog_data();
}

// The day's editor: its date, its check box and its buttons show whole.
void TstTranslatedWindows::editor()
{
    QFETCH(QString, locale);
    QFETCH(QString, cancel);
    QVERIFY(Core::installCatalogues(QLocale(locale), {QStringLiteral(TAVRIN_QM_DIR)}));
    Testing::DialogFixture f;
    QVERIFY(f.loadCalendar());
    // 9 March 2002: box 12 of a Monday-first week.
    emit f.frm->labels().Box_Lbl[12]->doubleClicked();
    // The boxes count from 0. 1 March 2002 is a Friday, box 4 of a Monday-first week, so the 9th
    // is box 4 + 8 = 12. The editor must already exist when the signal returns, or the check below
    // fails.
    MainWindow::Edit_Frm *editor = MainWindow::windows(f.app).editFrm.data();
    QVERIFY(editor);
    QCOMPARE(editor->Cancel_Btn->text(), cancel);
    QStringList cut;
    // A check box is judged by its size hint, which includes the indicator; the date label below
    // by its text alone.
    if (editor->Every_Year_Chk->sizeHint().width() > editor->Every_Year_Chk->width())
        cut.append(QStringLiteral("Every_Year_Chk needs %1 of %2")
                       .arg(editor->Every_Year_Chk->sizeHint().width())
                       .arg(editor->Every_Year_Chk->width()));
    if (editor->Date_Lbl->fontMetrics().horizontalAdvance(editor->Date_Lbl->text()) > editor->Date_Lbl->width())
        cut.append(QStringLiteral("Date_Lbl"));
    // Eight pixels are added for the frame around the text: a caption 70 wide needs a button of at
    // least 78.
    for (QPushButton *button : {editor->Ok_Btn, editor->Cancel_Btn, editor->Apply_Btn})
        if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width())
            cut.append(button->objectName());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // Deleted while the fixture f still lives; f itself goes at the end of the function.
    delete editor;
}

// The widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TstTranslatedWindows)
#include "tst_translated_windows.moc"
