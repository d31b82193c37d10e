// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/tooltips_tab.h"

#include "main_window/balloon.h"
#include "main_window/calendar_labels.h"
#include "settings_dialog/tab_controls.h"
#include "support/app.h"
#include "support/time_out.h"
#include "support/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <cmath>

namespace Tavrin::SettingsDialog {

namespace {

// Builds the tab that explains the three tooltip styles and lets the user try them on two example
// labels. Choosing a radio button runs Tips_Opt_Click, which fills the trigger and notes texts
// from a table and gives or takes away the labels' ordinary tooltips. A press on either label goes
// to holdTest, which waits briefly and shows a balloon if the button is still down. Press and
// release handlers talk through Mouse_Released in the shared application state.
constexpr int leftButton = 1;
constexpr int balloonStyle = 2;
constexpr float holdInterval = 0.3f;

// A function and not a constant, so that the text is translated when it is asked for.
QString exampleText()
{
    return TooltipsTab::tr("This is an example.");
}

// One row for each entry of Tips_Opt, in the same order. The texts are kept untranslated and go
// through tr() when shown; the context named in the table has to match that of the class, or the
// lookup finds nothing.
struct TipsTexts {
    const char *trigger;
    // Whether the example labels carry an ordinary hover tooltip in this style.
    bool standardTip;
    const char *notes;
};

constexpr TipsTexts tipsTexts[] = {
    {"", false,
     QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::TooltipsTab", "Neither of the two Tooltip styles will be used.")},
    {QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::TooltipsTab", "Hover Over..."), true,
     QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::TooltipsTab",
                       "The standard Tooltips appear when you hover your mouse over it for a short length of time. The "
                       "problem with the standard Tooltips is that they are only one line high. This means if the "
                       "event is too long then it might get cut off.")},
    {QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::TooltipsTab", "Hold Left Mouse Button"), false,
     QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::TooltipsTab",
                       "These balloon Tooltips don't pop up when you hover over them like the standard tooltips do. "
                       "For these to appear you have to hold down the left mouse button for about half a second over "
                       "the the box.")},
};

MainWindow::CalendarLabel *exampleLabel(QWidget *parent, const char *name, const QRect &twips, const QString &caption)
{
    // The label starts with a tooltip because the standard style is the one checked at the start.
    auto *label = makeControl<MainWindow::CalendarLabel>(parent, QLatin1String(name), twips, caption);
    label->setText(caption);
    label->setToolTip(exampleText());
    return label;
}

} // namespace

TooltipsTab::TooltipsTab(Support::App &app, QFrame *frame) : QObject(frame), m_app(app), m_frame(frame)
{
    Options_Fra = makeGroup(frame, QStringLiteral("Options_Fra"), {0, 0, 2655, 1335}, tr("Options"));
    // In the order of the style codes: the position is both the button's index and the row in
    // tipsTexts.
    const QString captions[] = {tr("Don't use Tooltips"), tr("Use 'Standard' Tooltips"), tr("Use 'Balloon' Tooltips")};
    for (int i = 0; i < int(Tips_Opt.size()); ++i)
        Tips_Opt[i] = makeControl<QRadioButton>(Options_Fra, indexedName("Tips_Opt", i),
                                                {120, 270 + 330 * i, 2415, 255}, captions[i], captions[i]);

    Preview_Fra = makeGroup(frame, QStringLiteral("Preview_Fra"), {2760, 0, 2385, 1335}, tr("Preview"));
    TipsTrigger_Lbl = makeControl<QLabel>(Preview_Fra, QStringLiteral("TipsTrigger_Lbl"), {120, 270, 2145, 255},
                                          QString(), tr("Hover Over..."));
    // The typed pointers are kept in locals because the mouse signals belong to CalendarLabel,
    // while the members are plain QLabel pointers.
    auto *textExample = exampleLabel(Preview_Fra, "TipExample_Lbl", {120, 690, 1455, 255}, exampleText());
    auto *boxExample = exampleLabel(Preview_Fra, "TipBoxExample_Lbl", {1680, 570, 585, 600}, QStringLiteral(" 1"));
    showAsDayBox(boxExample);
    TipExample_Lbl = textExample;
    TipBoxExample_Lbl = boxExample;

    Notes_Fra = makeGroup(frame, QStringLiteral("Notes_Fra"), {0, 1440, 5145, 2400}, tr("Notes"));
    TipsNotes_Lbl = makeControl<QLabel>(Notes_Fra, QStringLiteral("TipsNotes_Lbl"), {120, 270, 4905, 2010}, QString(),
                                        tr("The standard Tooltips appear when you hover your mouse "
                                           "over it for a short length of time. The problem with the "
                                           "standard Tooltips is that they are only one line high. "
                                           "This means if the event is too long then it may get cut off."));
    TipsNotes_Lbl->setWordWrap(true);
    TipsNotes_Lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Checked before the handlers are connected, so Tips_Opt_Click does not run for it. The texts
    // and tooltips set above must therefore already be those of the standard style.
    Tips_Opt[1]->setChecked(true);

    // Handlers follow the signals that fire for changes from code as well.
    for (int i = 0; i < int(Tips_Opt.size()); ++i)
        connect(Tips_Opt[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled also fires for the button that loses its mark; that one is passed over.
            if (on)
                Tips_Opt_Click(i);
        });
    connect(textExample, &MainWindow::CalendarLabel::mouseDown, this, &TooltipsTab::TipExample_Lbl_MouseDown);
    connect(textExample, &MainWindow::CalendarLabel::mouseUp, this, &TooltipsTab::TipExample_Lbl_MouseUp);
    connect(boxExample, &MainWindow::CalendarLabel::mouseDown, this, &TooltipsTab::TipBoxExample_Lbl_MouseDown);
    connect(boxExample, &MainWindow::CalendarLabel::mouseUp, this, &TooltipsTab::TipBoxExample_Lbl_MouseUp);
}

void TooltipsTab::Tips_Opt_Click(int index)
{
    if (index < 0 || index >= int(std::size(tipsTexts)))
        return;
    const TipsTexts &texts = tipsTexts[index];
    // An empty trigger clears the label without a translation lookup.
    TipsTrigger_Lbl->setText(*texts.trigger ? tr(texts.trigger) : QString());
    TipsNotes_Lbl->setText(tr(texts.notes));
    // An empty tooltip switches the hover tip off, so in the balloon style nothing but the held
    // button brings up the example.
    const QString tip = texts.standardTip ? exampleText() : QString();
    TipExample_Lbl->setToolTip(tip);
    TipBoxExample_Lbl->setToolTip(tip);
}

void TooltipsTab::TipExample_Lbl_MouseDown(int button, int, int, int)
{
    holdTest(button);
}

void TooltipsTab::TipBoxExample_Lbl_MouseDown(int button, int, int, int)
{
    holdTest(button);
}

void TooltipsTab::TipExample_Lbl_MouseUp(int, int, int, int)
{
    // Any button's release counts, since the button number is not looked at.
    m_app.state.Mouse_Released = true;
}

void TooltipsTab::TipBoxExample_Lbl_MouseUp(int, int, int, int)
{
    m_app.state.Mouse_Released = true;
}

void TooltipsTab::holdTest(int button)
{
    if (button != leftButton || !Tips_Opt[balloonStyle]->isChecked())
        return;
    // Cleared before the wait; a value left over from an earlier click would otherwise suppress
    // the balloon.
    m_app.state.Mouse_Released = false;
    QPointer<QFrame> frame(m_frame);
    // Events keep running through the wait: a release sets Mouse_Released.
    Support::TimeOut(holdInterval);
    // This object is a child of the frame and dies with it, so the frame is tested first: with the
    // frame gone, m_app may not be read any more.
    if (!frame || m_app.state.Mouse_Released)
        return;
    Example_Tooltip();
}

void TooltipsTab::Example_Tooltip()
{
    const QString title = m_app.locale.shortDate(m_app.clock.today());
    // Just beyond the example text's lower right corner, on the screen.
    const QPoint corner = TipExample_Lbl->mapToGlobal(QPoint(TipExample_Lbl->width(), TipExample_Lbl->height()));
    // The balloon takes its position in twips, while Qt gives pixels.
    const qint32 x = Support::pixelsToTwipsX(corner.x());
    const qint32 y = Support::pixelsToTwipsY(corner.y());
    auto *balloon = new MainWindow::frmBalloon(m_app, m_frame->window());
    // A position of 0 would place the balloon by a day box instead.
    balloon->SetBalloon(title, exampleText(), x == 0 ? 1 : x, y == 0 ? 1 : y, QStringLiteral("i"), false, 0, 1620, 4680,
                        QStringLiteral("Tahoma, if exists"), 8);
    balloon->show();
}

} // namespace Tavrin::SettingsDialog
