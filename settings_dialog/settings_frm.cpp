// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/settings_frm.h"

#include "core/settings.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "settings_dialog/about_tab.h"
#include "settings_dialog/click_label.h"
#include "settings_dialog/colours_tab.h"
#include "settings_dialog/events_tab.h"
#include "settings_dialog/general_tab.h"
#include "settings_dialog/import_export_tab.h"
#include "settings_dialog/style_position_tab.h"
#include "settings_dialog/tab_controls.h"
#include "settings_dialog/tab_strip.h"
#include "settings_dialog/tooltips_tab.h"
#include "settings_dialog/wallpaper_tab.h"
#include "support/app.h"
#include "support/caption_fit.h"
#include "support/open_save_dialog.h"
#include "support/system_colours.h"
#include "support/twips.h"
#include "themes/wallpaper_themes.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace Tavrin::SettingsDialog {

namespace {

// Builds the settings dialog, fills its controls from the application state and writes the user's
// choices back. The constructor makes eight stacked frames and gives each to its tab object;
// Form_Load then copies the state into the controls and must run before the dialog is shown.
// Nothing is written back until Apply or OK runs the five Save_ steps, which set a state field,
// store its key and, where it matters, update the main window if there is one. OK, Cancel and
// Escape go through close(), so closeEvent decides whether the dialog may go and Form_Unload
// records the selected tab.
constexpr int manualPosition = 7;
// The frames' rectangle and the buttons' places, in twips.
constexpr QRect frameRect{225, 765, 5145, 3840};
// The frames end at 765 + 3840 = 4605 twips, so the buttons begin 75 twips below them.
constexpr int buttonTop = 4680;
// The buttons' left edges lie 1215 twips apart: this width plus a gap of 75. At 15 twips to the
// pixel a button is 76 x 22 pixels. A change here needs new left edges in the constructor as well.
constexpr int buttonWidth = 1140;
constexpr int buttonHeight = 330;

std::array<QString, Settings_Frm::tabCount> tabCaptions()
{
    // "&&" shows as one "&" on the tab.
    return {Settings_Frm::tr("Events"),         Settings_Frm::tr("Colours"),
            Settings_Frm::tr("Settings"),       Settings_Frm::tr("Style && Position"),
            Settings_Frm::tr("Tooltips"),       Settings_Frm::tr("Wallpaper"),
            Settings_Frm::tr("Import\\Export"), Settings_Frm::tr("About")};
}

// A flag is on only when it is 1; a check box shows it so.
Qt::CheckState checkOf(qint16 flag)
{
    // A stored flag of 2 therefore shows as unchecked. Where a save step compares with valueOf(),
    // it finds 0 against 2 and writes 0 at the next Apply, even if the user never touched the box.
    return flag == 1 ? Qt::Checked : Qt::Unchecked;
}

// Selects none of a group's options (Qt keeps one once one was chosen).
void clearOptions(std::initializer_list<QRadioButton *> options)
{
    for (QRadioButton *option : options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        // Exclusivity goes back on so that the user's next choice clears the other options again.
        option->setAutoExclusive(true);
    }
}

// The reverse of checkOf() for the values 0 and 1, in the number type that the state's flags use.
qint16 valueOf(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

// Only the key is passed, not the value: the setting is taken from app.state, so the field has to
// be assigned before this call.
void store(Support::App &app, Core::Keys::Key key)
{
    Core::storeSetting(app.settings, app.state, key);
}

// Tab and Shift+Tab into an option group land on its chosen option, as
// the group's one stop; Qt would take the option that had the focus last,
// or else the first, where Space changes the setting by accident.
class ChosenOptionFocus final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *option = qobject_cast<QRadioButton *>(watched);
        if (!option || option->isChecked() || !option->autoExclusive()
            || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
            return false;
        for (QRadioButton *other : option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
            if (other->isChecked() && other->autoExclusive() && other->isEnabled()
                && other->isVisibleTo(option->window())) {
                other->setFocus(reason);
                return true;
            }
        }
        return false;
    }
};

} // namespace

Settings_Frm::Settings_Frm(Support::App &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("Settings_Frm"));
    setWindowTitle(tr("Tavrin Settings"));
    setAccessibleName(windowTitle());
    setModal(false);
    setSizeGripEnabled(false);

    // The controls' own font where a tab gives none: the classic dialog
    // font, which the font substitutions map to Liberation Sans.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    // Eight captions do not fit one row of the strip's width: two rows of four.
    TabStrip1 = new TabStrip(4, this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setAccessibleName(tr("Settings pages"));
    Support::setTwipsGeometry(TabStrip1, {45, tabStripTop, 5505, tabStripHeight});
    TabStrip1->setFont(arial(8));
    for (const QString &caption : tabCaptions())
        TabStrip1->addTab(caption);
    for (int i = 0; i < tabCount; ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Settings_Fra(%1)").arg(i));
        frame->setAccessibleName(TabStrip1->tab(i)->accessibleName());
        Support::setTwipsGeometry(frame, frameRect);
        Settings_Fra[i] = frame;
    }
    eventsTab = new EventsTab(app, Settings_Fra[0]);
    coloursTab = new ColoursTab(app, Settings_Fra[1]);
    generalTab = new GeneralTab(app, Settings_Fra[2]);
    stylePositionTab = new StylePositionTab(app, Settings_Fra[3]);
    tooltipsTab = new TooltipsTab(app, Settings_Fra[4]);
    wallpaperTab = new WallpaperTab(app, Settings_Fra[5]);
    wallpaperTab->setStylePositionTab(stylePositionTab);
    importExportTab = new ImportExportTab(app, Settings_Fra[6]);
    aboutTab = new AboutTab(app, Settings_Fra[7]);
    Dialog1 = std::make_unique<Support::OpenSaveDialog>(app, this);
    importExportTab->Dialog1 = Dialog1.get();
    importExportTab->eventsTab = eventsTab;
    importExportTab->configValues = [this] { return configValues(); };
    // A configuration import leaves the controls behind the settings: the
    // dialog closes itself.
    importExportTab->closeDialog = [this] { close(); };

    const auto button = [this](const char *name, const QString &caption, int left) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(caption);
        b->setFont(arial(8));
        Support::setTwipsGeometry(b, {left, buttonTop, buttonWidth, buttonHeight});
        return b;
    };
    Ok_Btn = button("Ok_Btn", tr("OK"), 1755);
    Cancel_Btn = button("Cancel_Btn", tr("Cancel"), 2970);
    Apply_Btn = button("Apply_Btn", tr("Apply"), 4185);
    // Return is OK on every tab, wherever the focus is, unless the focused
    // control takes Return itself. Without a default of its own, Qt would
    // make the first push button that ever had the focus the default for good.
    Ok_Btn->setDefault(true);

    auto *chosenOption = new ChosenOptionFocus(this);
    for (QRadioButton *option : findChildren<QRadioButton *>())
        option->installEventFilter(chosenOption);

    connect(TabStrip1, &TabStrip::currentChanged, this, &Settings_Frm::TabStrip1_Click);
    connect(Ok_Btn, &QPushButton::clicked, this, &Settings_Frm::Ok_Btn_Click);
    connect(Cancel_Btn, &QPushButton::clicked, this, &Settings_Frm::Cancel_Btn_Click);
    connect(Apply_Btn, &QPushButton::clicked, this, &Settings_Frm::Apply_Btn_Click);
}

Settings_Frm::~Settings_Frm() = default;

MainWindow::Main_Frm *Settings_Frm::mainFrm() const
{
    return MainWindow::windows(m_app).mainFrm.data();
}

void Settings_Frm::Form_Load()
{
    const Core::AppState &state = m_app.state;
    eventsTab->Write_Month_Titles();
    Load_Settings();
    eventsTab->Get_Stats();
    // The outer size is fixed; the client takes it less the border and caption.
    const QSize client(Support::twipsToPixelsX(outerWidth - 2 * borderWidth),
                       Support::twipsToPixelsY(outerHeight - 2 * borderWidth - captionHeight));
    setFixedSize(client);
    Position_Frames();
    // A caption longer than its place (a translation) widens its control.
    for (QFrame *frame : Settings_Fra)
        Support::growToCaptions(frame);
    // A tab that is not one of the eight opens the first.
    selectTab(state.Settings_Tab >= 1 && state.Settings_Tab <= tabCount ? state.Settings_Tab : 1);
    std::array<QRadioButton *, 3> &tips = tooltipsTab->Tips_Opt;
    if (state.Tooltips >= 0 && state.Tooltips < int(tips.size()))
        tips[state.Tooltips]->setChecked(true);
    else
        clearOptions({tips[0], tips[1], tips[2]});
    generalTab->Alert_Chk->setCheckState(checkOf(state.Show_Alerts));
    generalTab->Alert_Notify_Chk->setCheckState(checkOf(state.Alert_Style));
    generalTab->Auto_Compact_Chk->setCheckState(checkOf(state.Auto_Compact));
    generalTab->Allow_Dragging_Chk->setCheckState(checkOf(state.Allow_Dragging));
    // An unknown pattern selects nothing.
    generalTab->Bar_Time_Cbo->setCurrentIndex(generalTab->Bar_Time_Cbo->findText(state.Bar_Time_Format));
    generalTab->Bar_Date_Cbo->setCurrentIndex(generalTab->Bar_Date_Cbo->findText(state.Bar_Date_Format));
    eventsTab->Sort_Cbo->setCurrentIndex(eventsTab->Sort_Cbo->findText(EventsTab::tr("Ascending Date")));
    generalTab->Bar_Time_Chk->setChecked(state.Bar_Time);
    wallpaperTab->Other_Display_Chk->setChecked(state.Use_Other_Display_Mode);
    const int mode = state.Other_Display_Mode;
    wallpaperTab->Display_Cbo->setCurrentIndex(mode >= 0 && mode < wallpaperTab->Display_Cbo->count() ? mode : -1);
    generalTab->Get_Startup_Value();
    wallpaperTab->Get_Papers();
    wallpaperTab->Get_Themes();
    stylePositionTab->Get_Wallpaper();
    stylePositionTab->Preview_Position();
}

void Settings_Frm::Load_Settings()
{
    const Core::AppState &state = m_app.state;
    StylePositionTab &style = *stylePositionTab;
    if (state.Style == 1)
        style.Style1_Opt->setChecked(true);
    else if (state.Style == 0)
        style.Style2_Opt->setChecked(true);
    else
        clearOptions({style.Style1_Opt, style.Style2_Opt});
    if (state.Alignment != manualPosition) {
        style.Pos_Set_Opt->setChecked(true);
        style.Setup_Set_Position(state.Alignment);
        style.Small_Preview();
    } else {
        style.Pos_Manual_Opt->setChecked(true);
        style.Large_Preview();
    }
    ColoursTab &colours = *coloursTab;
    Support::setBackColour(colours.Col_Today_Pic, state.Today_Colour);
    Support::setBackColour(colours.Col_Normal_Pic, state.Normal_Colour);
    Support::setBackColour(colours.Col_Text_Pic, state.Text_Colour);
    Support::setBackColour(colours.Col_Num_Pic, state.Num_Colour);
    Support::setBackColour(colours.Col_Back_Pic, state.Back_Colour);
    Support::setBackColour(colours.Col_Fore_Pic, state.Fore_Colour);
    Support::setBackColour(colours.Preview_Style0_Lbl, state.Normal_Colour);
    Support::setBackColour(colours.Preview_Style1_Lbl, state.Normal_Colour);
    Support::setBackColour(colours.Preview_Today_Lbl, state.Today_Colour);
    for (QLabel *caption :
         {colours.Preview_Caption0_Lbl, colours.Preview_Caption1_Lbl, colours.Preview_Caption_Today_Lbl})
        Support::setForeColour(caption, state.Text_Colour);
    // Choosing the option runs its handler, which colours the preview's top
    // bar; it is coloured here as well for an option already chosen.
    if (state.Menu_Colour_Source != 1) {
        colours.Col_Sys_Opt->setChecked(true);
        colours.Col_Sys_Opt_Click();
    } else {
        colours.Col_Other_Opt->setChecked(true);
        colours.Col_Other_Opt_Click();
    }
}

void Settings_Frm::Position_Frames()
{
    for (QFrame *frame : Settings_Fra)
        Support::moveTwips(frame, frameRect.topLeft());
}

void Settings_Frm::None_Vis()
{
    for (QFrame *frame : Settings_Fra)
        frame->setVisible(false);
}

qint16 Settings_Frm::Which_Tab() const
{
    const int index = TabStrip1->currentIndex();
    return index < 0 ? 0 : qint16(index + 1);
}

void Settings_Frm::TabStrip1_Click()
{
    None_Vis();
    const int tab = Which_Tab();
    if (tab >= 1)
        Settings_Fra[tab - 1]->setVisible(true);
}

void Settings_Frm::selectTab(int number)
{
    // Selecting the tab already selected shows its frame all the same.
    if (TabStrip1->currentIndex() == number - 1)
        TabStrip1_Click();
    else
        TabStrip1->setCurrentIndex(number - 1);
}

void Settings_Frm::Apply_Btn_Click()
{
    Save_Colours();
    Save_General_Settings();
    Save_Other_DM();
    Save_Theme();
    Save_Bar_Settings();
    // Once, for everything saved: the pack's picture is set a single time.
    if (MainWindow::Main_Frm *frm = mainFrm())
        frm->applySettings();
}

void Settings_Frm::Save_Colours()
{
    Core::AppState &state = m_app.state;
    const ColoursTab &colours = *coloursTab;
    struct Swatch {
        int target;
        qint32 Core::AppState::*field;
        Core::Keys::Key key;
    };
    static constexpr std::array<Swatch, ColoursTab::targetCount> order{{
        {ColoursTab::Normal, &Core::AppState::Normal_Colour, Core::Keys::Normal_Colour},
        {ColoursTab::Today, &Core::AppState::Today_Colour, Core::Keys::Today_Colour},
        {ColoursTab::Num, &Core::AppState::Num_Colour, Core::Keys::Num_Colour},
        {ColoursTab::Text, &Core::AppState::Text_Colour, Core::Keys::Text_Colour},
        {ColoursTab::Back, &Core::AppState::Back_Colour, Core::Keys::Back_Colour},
        {ColoursTab::Fore, &Core::AppState::Fore_Colour, Core::Keys::Fore_Colour},
    }};
    for (const Swatch &swatch : order) {
        const qint32 colour = colours.swatchColour(swatch.target);
        if (colour == state.*swatch.field)
            continue;
        state.*swatch.field = colour;
        store(m_app, swatch.key);
    }
    const qint16 source = colours.Col_Other_Opt->isChecked() ? 1 : 0;
    if (source == state.Menu_Colour_Source)
        return;
    state.Menu_Colour_Source = source;
    store(m_app, Core::Keys::Menu_Colour_Source);
    if (source == 1) {
        state.Back_Colour = colours.swatchColour(ColoursTab::Back);
        state.Fore_Colour = colours.swatchColour(ColoursTab::Fore);
        store(m_app, Core::Keys::Back_Colour);
        store(m_app, Core::Keys::Fore_Colour);
    }
}

void Settings_Frm::Save_General_Settings()
{
    Core::AppState &state = m_app.state;
    GeneralTab &general = *generalTab;
    if (valueOf(general.Alert_Chk) != state.Show_Alerts) {
        state.Show_Alerts = valueOf(general.Alert_Chk);
        store(m_app, Core::Keys::Show_Alerts);
    }
    if (valueOf(general.Alert_Notify_Chk) != state.Alert_Style) {
        state.Alert_Style = valueOf(general.Alert_Notify_Chk);
        store(m_app, Core::Keys::Alert_Style);
    }
    if (valueOf(general.Allow_Dragging_Chk) != state.Allow_Dragging) {
        state.Allow_Dragging = valueOf(general.Allow_Dragging_Chk);
        store(m_app, Core::Keys::Allow_Dragging);
    }
    if (valueOf(general.Auto_Compact_Chk) != state.Auto_Compact) {
        state.Auto_Compact = valueOf(general.Auto_Compact_Chk);
        store(m_app, Core::Keys::Auto_Compact);
    }
    // With a stored style that no option shows, none is selected until the
    // user chooses one.
    for (int i = 0; i < int(tooltipsTab->Tips_Opt.size()); ++i) {
        if (tooltipsTab->Tips_Opt[i]->isChecked() && i != state.Tooltips) {
            state.Tooltips = qint16(i);
            store(m_app, Core::Keys::Tooltips);
        }
    }
    general.writeStartupValue();
}

void Settings_Frm::Save_Other_DM()
{
    Core::AppState &state = m_app.state;
    state.Use_Other_Display_Mode = wallpaperTab->Other_Display_Chk->isChecked();
    // A stored mode that is not in the list stays as it is.
    if (wallpaperTab->Display_Cbo->currentIndex() >= 0)
        state.Other_Display_Mode = qint16(wallpaperTab->Display_Cbo->currentIndex());
    store(m_app, Core::Keys::Use_Other_Display_Mode);
    store(m_app, Core::Keys::Other_Display_Mode);
}

void Settings_Frm::Save_Theme()
{
    Core::AppState &state = m_app.state;
    const qint16 useThemes = valueOf(wallpaperTab->Theme_Use_Chk);
    const qint16 themePos = valueOf(stylePositionTab->Theme_Pos_Chk);
    const qint16 themeStyle = valueOf(stylePositionTab->Theme_Style_Chk);
    const QString pack = wallpaperTab->Packs_Cbo->currentText();
    const bool style1 = stylePositionTab->Style1_Opt->isChecked();
    const bool style2 = stylePositionTab->Style2_Opt->isChecked();
    const bool manual = stylePositionTab->Pos_Manual_Opt->isChecked();
    const bool set = stylePositionTab->Pos_Set_Opt->isChecked();
    if (useThemes != state.Use_Themes) {
        // Themes that were on leave no wallpaper of theirs behind.
        if (useThemes == 0 && state.Use_Themes == 1)
            Themes::Set_Wallpaper(m_app, QString(), 0);
        state.Use_Themes = useThemes;
        store(m_app, Core::Keys::Use_Themes);
    }
    if (themePos != state.Use_Theme_Pos) {
        state.Use_Theme_Pos = themePos;
        store(m_app, Core::Keys::Use_Theme_Pos);
    }
    if (themeStyle != state.Use_Theme_Style) {
        state.Use_Theme_Style = themeStyle;
        store(m_app, Core::Keys::Use_Theme_Style);
    }
    if (pack != state.Pack_Name && !pack.isEmpty()) {
        state.Pack_Name = pack;
        store(m_app, Core::Keys::Pack_Name);
    }
    // A stored style that neither option shows stays as it is.
    if (style1)
        state.Style = 1;
    else if (style2)
        state.Style = 0;
    store(m_app, Core::Keys::Style);

    // The position comes from the pack: nothing is stored.
    if (themePos == 1 && state.Use_Themes == 1)
        return;
    if (manual)
        state.Alignment = manualPosition;
    else if (set)
        state.Alignment = stylePositionTab->Get_Set_Position();
    store(m_app, Core::Keys::Alignment);
}

void Settings_Frm::Save_Bar_Settings()
{
    Core::AppState &state = m_app.state;
    const GeneralTab &general = *generalTab;
    state.Bar_Time = general.Bar_Time_Chk->isChecked();
    store(m_app, Core::Keys::Bar_Time);
    // A stored pattern that is not in the list stays as it is.
    if (general.Bar_Time_Cbo->currentIndex() >= 0)
        state.Bar_Time_Format = general.Bar_Time_Cbo->currentText();
    store(m_app, Core::Keys::Bar_Time_Format);
    if (general.Bar_Date_Cbo->currentIndex() >= 0)
        state.Bar_Date_Format = general.Bar_Date_Cbo->currentText();
    store(m_app, Core::Keys::Bar_Date_Format);
}

QStringList Settings_Frm::configValues() const
{
    const Core::AppState &state = m_app.state;
    const StylePositionTab &style = *stylePositionTab;
    const ColoursTab &colours = *coloursTab;
    const GeneralTab &general = *generalTab;
    const WallpaperTab &wallpaper = *wallpaperTab;
    const auto number = [](qint64 value) { return Core::textFromInt(value); };
    const auto flag = [&number](const QCheckBox *box) { return number(valueOf(box)); };
    // An option group showing none of its choices exports the setting as it is.
    qint16 boxStyle = state.Style;
    if (style.Style1_Opt->isChecked())
        boxStyle = 1;
    else if (style.Style2_Opt->isChecked())
        boxStyle = 0;
    qint16 position = state.Alignment;
    if (style.Pos_Manual_Opt->isChecked())
        position = manualPosition;
    else if (style.Pos_Set_Opt->isChecked())
        position = style.Get_Set_Position();
    qint16 tooltips = state.Tooltips;
    for (int i = 0; i < int(tooltipsTab->Tips_Opt.size()); ++i) {
        if (tooltipsTab->Tips_Opt[i]->isChecked())
            tooltips = qint16(i);
    }
    return {number(boxStyle), number(position), number(colours.swatchColour(ColoursTab::Today)),
            number(colours.swatchColour(ColoursTab::Normal)), number(colours.swatchColour(ColoursTab::Fore)),
            number(colours.swatchColour(ColoursTab::Num)), number(colours.swatchColour(ColoursTab::Text)),
            number(colours.swatchColour(ColoursTab::Back)), number(colours.Col_Other_Opt->isChecked() ? 1 : 0),
            flag(general.Alert_Chk), flag(wallpaper.Theme_Use_Chk), flag(style.Theme_Pos_Chk),
            flag(style.Theme_Style_Chk), flag(general.Allow_Dragging_Chk), flag(general.Bar_Time_Chk),
            general.Bar_Time_Cbo->currentText(), general.Bar_Date_Cbo->currentText(), number(state.Manual_PosX),
            number(state.Manual_PosY), flag(wallpaper.Other_Display_Chk), number(wallpaper.Display_Cbo->currentIndex()),
            flag(general.Auto_Compact_Chk),
            // With no pack in the list, the pack in force: an empty name would
            // make the file fail to import.
            wallpaper.Packs_Cbo->currentText().isEmpty() ? state.Pack_Name : wallpaper.Packs_Cbo->currentText(),
            number(tooltips)};
}

void Settings_Frm::Ok_Btn_Click()
{
    Apply_Btn_Click();
    close();
}

void Settings_Frm::Cancel_Btn_Click()
{
    close();
}

void Settings_Frm::reject()
{
    close();
}

void Settings_Frm::keyPressEvent(QKeyEvent *event)
{
    // A list acts on Return itself (the Events list removes its line) and
    // then lets the key go on: it must not press OK as well.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QAbstractItemView *>(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Settings_Frm::closeEvent(QCloseEvent *event)
{
    // The twelve-month preview puts the desktop back when it ends; until
    // then the dialog stays.
    if (wallpaperTab->previewRunning()) {
        event->ignore();
        return;
    }
    // QDialog's own handling would call reject() again.
    Form_Unload();
    event->accept();
}

void Settings_Frm::Form_Unload()
{
    Core::AppState &state = m_app.state;
    state.Settings_Tab = Which_Tab();
    store(m_app, Core::Keys::Settings_Tab);
    if (MainWindow::Main_Frm *frm = mainFrm())
        frm->restartCompactTimer();
}

void showSettingsDialog(Support::App &app)
{
    if (QWidget *open = MainWindow::windows(app).settingsFrm.data()) {
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *dialog = new Settings_Frm(app);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    MainWindow::windows(app).settingsFrm = dialog;
    dialog->Form_Load();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    dialog->activateWindow();
}

} // namespace Tavrin::SettingsDialog
