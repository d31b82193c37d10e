// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/style_position_tab.h"

#include "core/placement.h"
#include "settings_dialog/monitor_preview.h"
#include "settings_dialog/set_positions.h"
#include "settings_dialog/tab_controls.h"
#include "settings_dialog/wallpaper_tab.h"
#include "support/app.h"
#include "themes/theme_pack.h"
#include "themes/wallpaper_themes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace Tavrin::SettingsDialog {

namespace {

// The caption is the day number drawn in the box. The longer example text is a separate label laid
// over it, so this one must be created first to stay behind.
QLabel *examplePicture(QWidget *parent, const char *name, const QRect &twips, const QString &caption)
{
    auto *label = makeControl<QLabel>(parent, QLatin1String(name), twips, caption, caption);
    showAsDayBox(label);
    return label;
}

QLabel *exampleText(QWidget *parent, const char *name, const QRect &twips, const QString &caption,
                    Qt::Alignment alignment)
{
    auto *label = makeControl<QLabel>(parent, QLatin1String(name), twips, caption, caption);
    label->setAlignment(alignment);
    // Only centred text wraps: the square box's example breaks over several lines, while the
    // left-aligned one for the thin box stays on one.
    label->setWordWrap(alignment & Qt::AlignHCenter);
    QPalette palette = label->palette();
    // Setting the role without naming a colour group covers the disabled group too, so the text
    // stays black when Theme_Style_Chk_Click disables the label.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QLabel *previewPicture(QWidget *parent, const char *name, const QRect &twips)
{
    auto *label = makeControl<QLabel>(parent, QLatin1String(name), twips);
    // The pixmap stretches to the label, so Large_Preview and Small_Preview can resize the picture
    // by changing its geometry alone.
    label->setScaledContents(true);
    return label;
}

QSlider *positionSlider(QWidget *parent, const char *name, Qt::Orientation orientation, const QRect &twips)
{
    auto *slider = makeControl<QSlider>(parent, QLatin1String(name), twips, QString(), orientation);
    // Three stops on each of two sliders give nine combinations, which findSliderStops looks up as
    // a vertical and horizontal pair.
    slider->setRange(0, 2);
    slider->setPageStep(1);
    slider->setTickPosition(orientation == Qt::Vertical ? QSlider::TicksLeft : QSlider::TicksBelow);
    slider->setTickInterval(1);
    // Stop 0 is the top: a vertical slider counts downwards.
    slider->setInvertedAppearance(orientation == Qt::Vertical);
    // Keys and wheel must flip along with the appearance; otherwise Up would raise the value and
    // move the handle down.
    slider->setInvertedControls(orientation == Qt::Vertical);
    return slider;
}

} // namespace

// The frame is the parent of this object as well as of the group boxes, so all of them are
// destroyed with it. Initial states are set before any signal is connected, because the handlers
// use controls from both groups and would meet null pointers if they ran halfway through.
StylePositionTab::StylePositionTab(Support::App &app, QFrame *frame) : QObject(frame), m_app(app), m_frame(frame)
{
    Box_Style_Fra = makeGroup(frame, QStringLiteral("Box_Style_Fra"), {0, 0, 1935, 3840}, tr("Box Style"));
    Theme_Style_Chk = makeControl<QCheckBox>(Box_Style_Fra, QStringLiteral("Theme_Style_Chk"), {120, 270, 1740, 255},
                                             tr("Use Theme Style"), tr("Use Theme Style"));
    // Radio buttons exclude one another among siblings. Giving each pair its own group box as
    // parent keeps the style choice independent of the position choice.
    Style1_Opt = makeControl<QRadioButton>(Box_Style_Fra, QStringLiteral("Style1_Opt"), {120, 1140, 255, 255});
    Style2_Opt = makeControl<QRadioButton>(Box_Style_Fra, QStringLiteral("Style2_Opt"), {120, 2730, 255, 255});
    Style1_Opt->setAccessibleName(tr("Square boxes"));
    Style2_Opt->setAccessibleName(tr("Thin boxes"));
    // The examples: a square day box with its three-line text, and a thin
    // one with its one-line text beside the number.
    Example1_Lbl = examplePicture(Box_Style_Fra, "Example1_Lbl", {540, 720, 825, 915}, QStringLiteral(" 1"));
    Example2_Lbl = exampleText(Box_Style_Fra, "Example2_Lbl", {585, 990, 735, 600}, tr("This is an example."),
                               Qt::AlignHCenter | Qt::AlignTop);
    Example4_Lbl = examplePicture(Box_Style_Fra, "Example4_Lbl", {540, 2685, 1275, 330}, QStringLiteral(" 1"));
    Example3_Lbl = exampleText(Box_Style_Fra, "Example3_Lbl", {900, 2740, 870, 220}, tr("This is an..."),
                               Qt::AlignLeft | Qt::AlignVCenter);
    Style1_Opt->setChecked(true);

    Position_Fra = makeGroup(frame, QStringLiteral("Position_Fra"), {1980, 0, 3165, 3840}, tr("Position"));
    Theme_Pos_Chk = makeControl<QCheckBox>(Position_Fra, QStringLiteral("Theme_Pos_Chk"), {90, 270, 3030, 255},
                                           tr("Use Theme Postion when available"),
                                           tr("Use Theme Postion when available"));
    Pos_Manual_Opt = makeControl<QRadioButton>(Position_Fra, QStringLiteral("Pos_Manual_Opt"), {90, 540, 1650, 255},
                                               tr("Manual Position"), tr("Manual Position"));
    Pos_Set_Opt = makeControl<QRadioButton>(Position_Fra, QStringLiteral("Pos_Set_Opt"), {1800, 540, 1305, 255},
                                            tr("Set Position"), tr("Set Position"));
    // No handler runs here, so the layout this choice needs, small preview with visible sliders,
    // comes from the rectangles given below.
    Pos_Set_Opt->setChecked(true);
    Vertical_Sli = positionSlider(Position_Fra, "Vertical_Sli", Qt::Vertical, {360, 975, 405, 1170});
    Horizontal_Sli = positionSlider(Position_Fra, "Horizontal_Sli", Qt::Horizontal, {975, 2655, 1730, 405});
    Vertical_Sli->setAccessibleName(tr("Vertical position"));
    Horizontal_Sli->setAccessibleName(tr("Horizontal position"));
    // Siblings created later are drawn on top, so the creation order of these four labels puts the
    // monitor behind its screen and the screen behind the miniatures.
    Preview_Screen_Img = previewPicture(Position_Fra, "Preview_Screen_Img", {800, 800, 2100, 1790});
    Preview_Screen_Img->setPixmap(monitorPicture());
    Pos_Preview_Img = previewPicture(Position_Fra, "Pos_Preview_Img", {975, 975, 1730, 1170});
    Box0_Preview_Img = previewPicture(Position_Fra, "Box0_Preview_Img", {975, 975, 945, 360});
    Box0_Preview_Img->setPixmap(miniatureCalendar(0));
    // Matches the initial choice of Style1_Opt, for which Style_Preview shows only
    // Box1_Preview_Img.
    Box0_Preview_Img->hide();
    Box1_Preview_Img = previewPicture(Position_Fra, "Box1_Preview_Img", {975, 975, 585, 540});
    Box1_Preview_Img->setPixmap(miniatureCalendar(1));
    // The preview is a picture of the screen and its sliders the screen's
    // axes: they keep its left and right in a right-to-left language.
    for (QWidget *physical : std::initializer_list<QWidget *>{Vertical_Sli, Horizontal_Sli, Preview_Screen_Img,
                                                              Pos_Preview_Img, Box0_Preview_Img, Box1_Preview_Img})
        Support::keepLeftToRight(physical);

    // Handlers follow the signals that fire for changes from code as well.
    connect(Style1_Opt, &QRadioButton::toggled, this, [this](bool on) {
        // Choosing one button of a pair also toggles the other off. The test lets only the newly
        // checked button run its handler.
        if (on)
            Style1_Opt_Click();
    });
    connect(Style2_Opt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Style2_Opt_Click();
    });
    connect(Pos_Manual_Opt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Pos_Manual_Opt_Click();
    });
    connect(Pos_Set_Opt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Pos_Set_Opt_Click();
    });
    // Both check boxes connect without a test, since clearing one matters as much as setting it;
    // the handlers read the new state from the box itself.
    connect(Theme_Style_Chk, &QCheckBox::toggled, this, &StylePositionTab::Theme_Style_Chk_Click);
    connect(Theme_Pos_Chk, &QCheckBox::toggled, this, &StylePositionTab::Theme_Pos_Chk_Click);
    for (QSlider *slider : {Vertical_Sli, Horizontal_Sli}) {
        // Pressing the handle changes no value, so this connection brings up the tip before any
        // movement. The next one covers dragging, keys and setValue from code.
        connect(slider, &QSlider::sliderPressed, this, [this, slider] { Slider_Text(slider); });
        connect(slider, &QSlider::valueChanged, this, [this, slider] { Slider_Text(slider); });
    }
}

void StylePositionTab::Style1_Opt_Click()
{
    Style_Preview();
}

void StylePositionTab::Style2_Opt_Click()
{
    Style_Preview();
}

// Disabling the radio buttons leaves their checked state alone, so Style_Preview can still fall
// back on the user's style when the theme gives none.
void StylePositionTab::Theme_Style_Chk_Click()
{
    Style_Preview();
    const bool enabled = !Theme_Style_Chk->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{Example1_Lbl, Example2_Lbl, Example3_Lbl, Example4_Lbl,
                                                             Style1_Opt, Style2_Opt})
        control->setEnabled(enabled);
}

void StylePositionTab::Pos_Manual_Opt_Click()
{
    // The layout comes first because Position_Boxes measures the screen label; placing the
    // miniatures earlier would use the old rectangle.
    Large_Preview();
    Style_Preview();
    Preview_Position();
}

void StylePositionTab::Pos_Set_Opt_Click()
{
    Small_Preview();
    Style_Preview();
    Preview_Position();
}

void StylePositionTab::Theme_Pos_Chk_Click()
{
    // The position options are disabled but keep their choice for when the box is cleared.
    // Meanwhile the miniatures follow Preview_Theme_Pos instead of the sliders, and Style_Preview
    // shows them even if the manual option is checked.
    if (Theme_Pos_Chk->isChecked()) {
        Pos_Set_Opt->setEnabled(false);
        Pos_Manual_Opt->setEnabled(false);
        Large_Preview();
        Style_Preview();
        Position_Boxes(Preview_Theme_Pos);
        return;
    }
    Pos_Set_Opt->setEnabled(true);
    Pos_Manual_Opt->setEnabled(true);
    if (Pos_Set_Opt->isChecked())
        Small_Preview();
    else if (Pos_Manual_Opt->isChecked())
        Large_Preview();
    Style_Preview();
    Preview_Position();
}

void StylePositionTab::Slider_Text(QSlider *slider)
{
    Preview_Position();
    const SetPosition *position = findSliderStops(Vertical_Sli->value(), Horizontal_Sli->value());
    // The table holds untranslated names, translated here under the "SetPositions" context. The
    // name depends on both sliders, though only the one that moved gets the tip; an unmatched pair
    // gives an empty tip.
    const QString name = position ? QCoreApplication::translate("SetPositions", position->name) : QString();
    setSliderTip(slider, name);
}

void StylePositionTab::Preview_Position()
{
    Position_Boxes(Get_Set_Position());
}

void StylePositionTab::Position_Boxes(qint16 code)
{
    // Without this check an unknown code would match no branch below and land at the top left.
    if (!findSetPosition(code))
        return;
    const QRect screen = Support::twipsGeometry(Pos_Preview_Img);
    // The hidden miniature is moved too, so Style_Preview can swap the two without placing them
    // again.
    for (QLabel *miniature : {Box0_Preview_Img, Box1_Preview_Img}) {
        const QRect box = Support::twipsGeometry(miniature);
        // Top and left are the defaults, and the branches handle only the other edges and the
        // middle. Top plus height is used because QRect::bottom() is one less. For a screen of
        // {975, 975, 1730, 1170} and a box of 585 by 540, code 0 gives top 975 + 1170 - 540 = 1605
        // and left 975 + 1730 - 585 = 2120; code 3 gives 1290 and 1547.
        int top = screen.top();
        if (code == 0 || code == 1 || code == 2)
            top = screen.top() + screen.height() - box.height();
        else if (code == 3 || code == 8 || code == 9)
            top = screen.top() + (screen.height() - box.height()) / 2;
        int left = screen.left();
        if (code == 0 || code == 4 || code == 8)
            left = screen.left() + screen.width() - box.width();
        else if (code == 1 || code == 3 || code == 5)
            left = screen.left() + (screen.width() - box.width()) / 2;
        Support::moveTwips(miniature, {left, top});
    }
}

void StylePositionTab::Style_Preview()
{
    // A manual position has no slider equivalent to preview, so neither miniature is shown unless
    // the theme position takes over.
    if (Pos_Manual_Opt->isChecked() && !Theme_Pos_Chk->isChecked()) {
        Box0_Preview_Img->hide();
        Box1_Preview_Img->hide();
        return;
    }
    // Style 1 is the square box and 0 the thin one; -1 means neither is checked, and then the
    // visibility below stays as it was unless a theme supplies a style.
    int style = Style1_Opt->isChecked() ? 1 : Style2_Opt->isChecked() ? 0 : -1;
    // The theme's style counts only when this tab allows it, themes are switched on and a pack is
    // selected. The pointer test is needed because the Wallpaper tab is attached after
    // construction.
    if (Theme_Style_Chk->isChecked() && m_wallpaperTab && m_wallpaperTab->Theme_Use_Chk->isChecked()
        && m_wallpaperTab->Packs_Cbo->currentIndex() >= 0) {
        const std::optional<QString> details = m_wallpaperTab->monthDetails();
        // A month without a theme of its own shows the user's style.
        if (details)
            if (const std::optional<qint16> packStyle = Themes::Get_Paper_BoxStyle(*details))
                style = *packStyle;
    }
    if (style == 0) {
        Box0_Preview_Img->show();
        Box1_Preview_Img->hide();
    } else if (style == 1) {
        Box1_Preview_Img->show();
        Box0_Preview_Img->hide();
    }
}

void StylePositionTab::Large_Preview()
{
    // The miniatures keep their old places here, so callers must position them afterwards.
    Support::setTwipsGeometry(Preview_Screen_Img, {450, 900, 2415, 2100});
    Support::setTwipsGeometry(Pos_Preview_Img, {650, 1100, 2010, 1405});
    Vertical_Sli->hide();
    Horizontal_Sli->hide();
}

void StylePositionTab::Small_Preview()
{
    // These rectangles repeat the ones in the constructor, which starts in this layout; change
    // both together.
    Support::setTwipsGeometry(Preview_Screen_Img, {800, 800, 2100, 1790});
    Support::setTwipsGeometry(Pos_Preview_Img, {975, 975, 1730, 1170});
    Vertical_Sli->show();
    Horizontal_Sli->show();
}

qint16 StylePositionTab::Get_Set_Position() const
{
    const SetPosition *position = findSliderStops(Vertical_Sli->value(), Horizontal_Sli->value());
    return position ? position->code : qint16(Core::manualPositionCode);
}

void StylePositionTab::Setup_Set_Position(qint16 code)
{
    const SetPosition *position = findSetPosition(code);
    if (!position)
        return;
    // Each setValue that changes a slider runs Slider_Text at once, so the preview may briefly
    // combine the new vertical stop with the old horizontal one. If neither value changes, no
    // handler runs and nothing is refreshed.
    Vertical_Sli->setValue(position->vertical);
    Horizontal_Sli->setValue(position->horizontal);
}

void StylePositionTab::Get_Wallpaper()
{
    const QString path = Themes::currentWallpaperPath(m_app, QString());
    if (path.isEmpty()) {
        // Clearing removes the picture but keeps the label's geometry, which Position_Boxes still
        // needs.
        Pos_Preview_Img->clear();
        return;
    }
    showPicture(Pos_Preview_Img, path);
}

} // namespace Tavrin::SettingsDialog
