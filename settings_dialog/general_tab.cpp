// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/general_tab.h"

#include "core/colour_value.h"
#include "core/dates.h"
#include "core/program_folder.h"
#include "main_window/app_icon.h"
#include "settings_dialog/tab_controls.h"
#include "support/app.h"
#include "support/system_colours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace Tavrin::SettingsDialog {

namespace {

// Builds the page for the title bar's date and time format and the general switches, and keeps the
// preview in step with them. The three title bar controls lead to refreshPreview, which reads them
// all and formats the current time with Core::Get_Bar_Text. Apart from the logon-start entry,
// which Get_Startup_Value reads and writeStartupValue writes through m_app.logonStart, nothing
// here is stored: choices stay in the controls. The file-local helpers give the controls their
// common fonts and must run before any font that differs is set.
constexpr qint32 navyColour = 128 << 16;

template <class Control>
Control *control(QWidget *parent, const QString &name, const QRect &twips, const QString &caption = {})
{
    // No constructor text is passed on here, unlike in group(), so captions are set in the next
    // step. That step is chosen at compile time because a QComboBox has no setText and would not
    // compile.
    Control *c = makeControl<Control>(parent, name, twips, caption);
    if constexpr (std::is_base_of_v<QAbstractButton, Control> || std::is_base_of_v<QLabel, Control>)
        c->setText(caption);
    c->setFont(arial(9.75));
    return c;
}

QGroupBox *group(QWidget *parent, const QString &name, const QRect &twips, const QString &caption)
{
    auto *g = makeControl<QGroupBox>(parent, name, twips, caption, caption);
    g->setFont(arial(8.25, true));
    return g;
}

QComboBox *list(QWidget *parent, const QString &name, const QRect &twips, const QStringList &items)
{
    auto *box = control<QComboBox>(parent, name, twips);
    // Adding items to an empty combo box selects the first one, which would look like a stored
    // choice; the reset below undoes that.
    box->addItems(items);
    // Nothing is chosen until the dialog loads the setting.
    box->setCurrentIndex(-1);
    return box;
}

} // namespace

const QStringList &GeneralTab::timePatterns()
{
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid. The items are not passed through tr(), because the chosen text itself goes to
    // Get_Bar_Text as the pattern.
    static const QStringList items{QStringLiteral("H:mm"),       QStringLiteral("HH:mm"),
                                   QStringLiteral("H:mm:ss"),    QStringLiteral("HH:mm:ss"),
                                   QStringLiteral("h:mm AM/PM"), QStringLiteral("h:mm:ss AM/PM")};
    return items;
}

const QStringList &GeneralTab::datePatterns()
{
    static const QStringList items{QStringLiteral("mm/yyyy"), QStringLiteral("dd/mm/yyyy"),
                                   QStringLiteral("Month - yyyy"), QStringLiteral("d Month - yyyy"),
                                   QStringLiteral("Weekday - d month - yyyy")};
    return items;
}

GeneralTab::GeneralTab(Support::App &app, QFrame *frame) : QObject(frame), m_app(app)
{
    Frame11 = group(frame, QStringLiteral("Frame11"), {0, 0, 5145, 1230}, tr("Title Bar"));
    Bar_Preview_Lbl = control<QLabel>(Frame11, QStringLiteral("Bar_Preview_Lbl"), {90, 315, 4965, 285},
                                      tr("13:56:21 - 11th May - 2002"));
    // Replaces the plain 9.75 point font that control() has just set, so it has to follow that
    // call.
    QFont previewFont = arial(9.75, true);
    previewFont.setItalic(true);
    Bar_Preview_Lbl->setFont(previewFont);
    Bar_Preview_Lbl->setAlignment(Qt::AlignCenter);
    Support::setBackColour(Bar_Preview_Lbl, navyColour);
    Support::setForeColour(Bar_Preview_Lbl, Core::whiteColour);
    // Read out as the text it shows, which follows the choices.
    Bar_Preview_Lbl->setAccessibleName(QString());
    // Room for "Time:" beside its box: the list starts a little later and
    // reaches up to "Date:".
    Bar_Time_Chk = control<QCheckBox>(Frame11, QStringLiteral("Bar_Time_Chk"), {90, 810, 870, 255}, tr("Time:"));
    // The check box ends at 90 + 870 = 960, which leaves 15 twips before this list. A longer
    // caption needs both rectangles changed.
    Bar_Time_Cbo = list(Frame11, QStringLiteral("Bar_Time_Cbo"), {975, 765, 1260, 330}, timePatterns());
    Label2 = control<QLabel>(Frame11, QStringLiteral("Label2"), {2250, 825, 420, 195}, tr("Date:"));
    Bar_Date_Cbo = list(Frame11, QStringLiteral("Bar_Date_Cbo"), {2655, 765, 2400, 330}, datePatterns());
    Label2->setBuddy(Bar_Date_Cbo);

    Frame5 = group(frame, QStringLiteral("Frame5"), {0, 1305, 5145, 2535}, tr("General Settings"));
    Startup_Chk = control<QCheckBox>(Frame5, QStringLiteral("Startup_Chk"), {135, 435, 1680, 255},
                                     tr("Run at Startup"));
    Alert_Chk = control<QCheckBox>(Frame5, QStringLiteral("Alert_Chk"), {135, 975, 3420, 255},
                                   tr("Alert me when a date Comes up"));
    // In the gap below the alert's own box, indented as its dependant.
    Alert_Notify_Chk = control<QCheckBox>(Frame5, QStringLiteral("Alert_Notify_Chk"), {375, 1245, 3180, 240},
                                          tr("Show alerts as notifications"));
    // Set by hand because toggled fires only on a change: if alerts load as off, the box never
    // toggles and this one would stay enabled. Disabling it does not clear its check mark, so the
    // choice survives switching alerts off and on.
    Alert_Notify_Chk->setEnabled(false);
    connect(Alert_Chk, &QCheckBox::toggled, Alert_Notify_Chk, &QWidget::setEnabled);
    Auto_Compact_Chk = control<QCheckBox>(Frame5, QStringLiteral("Auto_Compact_Chk"), {135, 1515, 4920, 255},
                                          tr("Switch into Compact Mode when not in use"));
    Allow_Dragging_Chk = control<QCheckBox>(Frame5, QStringLiteral("Allow_Dragging_Chk"), {135, 2055, 4950, 255},
                                            tr("Allow dragging when Manual Position is not selected"));
    Image5 = control<QLabel>(Frame5, QStringLiteral("Image5"), {3600, 180, 1335, 1380});
    // The icon is square, so its side is the smaller of the label's two dimensions, here the width
    // (1335 against 1380 twips). The label must already have its geometry at this point.
    Image5->setPixmap(MainWindow::tavrinIconPixmap(qMin(Image5->width(), Image5->height())));
    Image5->setAlignment(Qt::AlignCenter);
    // The picture sits behind the check boxes' long captions.
    Image5->lower();

    // Connected last, when the lists have already been reset to no choice, so building the page
    // does not touch the preview. It keeps its sample text until one of these controls first
    // changes.
    connect(Bar_Time_Chk, &QCheckBox::toggled, this, &GeneralTab::Bar_Time_Chk_Click);
    connect(Bar_Time_Cbo, &QComboBox::currentIndexChanged, this, &GeneralTab::Bar_Time_Cbo_Click);
    connect(Bar_Date_Cbo, &QComboBox::currentIndexChanged, this, &GeneralTab::Bar_Date_Cbo_Click);
}

void GeneralTab::Bar_Time_Chk_Click()
{
    refreshPreview();
}
void GeneralTab::Bar_Time_Cbo_Click()
{
    refreshPreview();
}
void GeneralTab::Bar_Date_Cbo_Click()
{
    refreshPreview();
}

// Reads the three controls afresh, so it does not matter which one changed or in what order the
// dialog loads them. A list with nothing chosen passes an empty pattern. The month and year shown
// come from the application's state, the time from its clock.
void GeneralTab::refreshPreview()
{
    // The preview shows the text an unknown pattern gives but leaves the
    // stored pattern alone: the dialog stores nothing before Apply.
    const Core::BarText bar = Core::Get_Bar_Text(Bar_Time_Chk->isChecked(), Bar_Time_Cbo->currentText(),
                                                 Bar_Date_Cbo->currentText(), m_app.state.Shown_Year,
                                                 m_app.state.Shown_Month, m_app.clock.now(), m_app.locale);
    Bar_Preview_Lbl->setText(bar.text);
}

// Reading and writing the logon-start entry both use this path, so an entry written by this
// executable is recognised when the dialog opens again.
QString GeneralTab::executablePath()
{
    return QCoreApplication::applicationFilePath();
}

void GeneralTab::Get_Startup_Value()
{
    // Without logon-start support the pointer is null and the box is simply unchecked.
    Startup_Chk->setChecked(m_app.logonStart && m_app.logonStart->isEnabled(executablePath()));
}

void GeneralTab::writeStartupValue()
{
    // Nothing can be stored without logon-start support, so the box's state is ignored.
    if (!m_app.logonStart)
        return;
    // A checked box writes the entry again even if one exists, which brings its path and arguments
    // up to date when the executable or the program folder has changed.
    if (Startup_Chk->isChecked()) {
        // The logon start has neither our arguments nor our environment: a
        // program folder other than the default goes on its command line.
        QStringList arguments;
        // cleanPath removes trailing slashes and dot segments, so "/a/b/../c/" compares as "/a/c"
        // and a different spelling of the default folder adds no arguments. The option and the
        // folder are separate list items, which keeps a folder with spaces in one piece.
        if (QDir::cleanPath(m_app.programFolder) != Core::defaultProgramFolder())
            arguments << QStringLiteral("--home") << m_app.programFolder;
        m_app.logonStart->setEnabled(executablePath(), arguments);
    } else
        m_app.logonStart->clear();
}

} // namespace Tavrin::SettingsDialog
