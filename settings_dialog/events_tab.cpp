// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/events_tab.h"

#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "main_window/main_frm.h"
#include "settings_dialog/tab_controls.h"
#include "support/app.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QStringListModel>

namespace Tavrin::SettingsDialog {

namespace {

const QString title = QStringLiteral("Tavrin");

} // namespace

EventsTab::EventsTab(Support::App &app, QFrame *frame) : QObject(frame), m_app(app)
{
    Stats_Opt = makeControl<QRadioButton>(frame, QStringLiteral("Stats_Opt"), {120, 0, 2400, 255},
                                          QStringLiteral("General Statstics"), QStringLiteral("General Statstics"));
    Overview_Opt = makeControl<QRadioButton>(frame, QStringLiteral("Overview_Opt"), {2640, 0, 2400, 255},
                                             QStringLiteral("Events Overview"), QStringLiteral("Events Overview"));
    Stats_Opt->setChecked(true);

    Events_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Events_Fra"), {0, 360, 2520, 3480},
                                        QStringLiteral("Events"), QStringLiteral("Events"));
    const auto statsLabel = [](QWidget *parent, const char *name, int top) {
        return makeControl<QLabel>(parent, QLatin1String(name), {120, top, 2280, 255}, QString());
    };
    Total_All_Lbl = statsLabel(Events_Fra, "Total_All_Lbl", 360);
    Total_Year_Lbl = statsLabel(Events_Fra, "Total_Year_Lbl", 720);
    Before_Lbl = statsLabel(Events_Fra, "Before_Lbl", 1080);
    After_Lbl = statsLabel(Events_Fra, "After_Lbl", 1440);

    Yearview_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Yearview_Fra"), {2625, 360, 2520, 3480},
                                          QStringLiteral("Events this Year"), QStringLiteral("Events this Year"));
    for (int i = 0; i < 12; ++i) {
        Month_Count_Lbl[i] = makeControl<QLabel>(Yearview_Fra, indexedName("Month_Count_Lbl", i),
                                                 {120 + 1200 * (i / 6), 360 + 480 * (i % 6), 1140, 255}, QString());
    }

    Overview_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Overview_Fra"), {0, 360, 5145, 3480},
                                          QStringLiteral("Overview"), QStringLiteral("Overview"));
    Sort_Cbo = makeControl<QComboBox>(Overview_Fra, QStringLiteral("Sort_Cbo"), {120, 270, 2400, 315},
                                      QStringLiteral("Sort order"));
    Sort_Cbo->addItems({QStringLiteral("Ascending Date"), QStringLiteral("Descending Date"),
                        QStringLiteral("Date Added")});
    Events_Lst = makeControl<QListView>(Overview_Fra, QStringLiteral("Events_Lst"), {120, 690, 4905, 2340},
                                        QStringLiteral("Events"));
    Events_Lst->setAccessibleName(tr("Events"));
    m_lines = new QStringListModel(this);
    Events_Lst->setModel(m_lines);
    Events_Lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Events_Lst->setUniformItemSizes(true);
    Countdown_Lbl = makeControl<QLabel>(Overview_Fra, QStringLiteral("Countdown_Lbl"), {120, 3120, 4905, 255},
                                        QStringLiteral("Countdown"));
    Overview_Fra->hide();

    // toggled and currentIndexChanged fire for changes made from code too,
    // as the dialog's load sequence expects.
    connect(Overview_Opt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Overview_Opt_Click();
    });
    connect(Stats_Opt, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Stats_Opt_Click();
    });
    connect(Sort_Cbo, &QComboBox::currentIndexChanged, this, &EventsTab::Sort_Cbo_Click);
    connect(Events_Lst->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    Events_Lst_Click(current.row());
            });
    connect(Events_Lst, &QListView::activated, this,
            [this](const QModelIndex &index) { Events_Lst_DblClick(index.row()); });

    Write_Month_Titles();
    Write_Labels();
}

Core::SortOrder EventsTab::order() const
{
    return Core::SortOrder(qBound(0, Sort_Cbo->currentIndex(), 2));
}

bool EventsTab::Loadin_Data()
{
    const std::optional<Core::FileError> error =
        Dates_Lst.Loadin_Data(Core::dataFilePath(m_app.programFolder), order(), m_app.clock.today());
    Core::showDataFileError(m_app.prompter, error);
    return !error;
}

void EventsTab::Sort_List()
{
    setEventLines(Dates_Lst.Sort_List(m_app.locale));
}

void EventsTab::Write_Month_Titles()
{
    m_monthTitles = Core::monthTitles();
}

void EventsTab::Get_Stats()
{
    Reset_Vars();
    Load_Dates();
}

void EventsTab::Reset_Vars()
{
    m_stats.reset();
}

void EventsTab::Load_Dates()
{
    const Core::StatsResult result = Core::Load_Stats(Core::dataFilePath(m_app.programFolder), m_app.clock.today());
    m_stats = result.stats;
    if (result.error.has_value()) {
        Core::showDataFileError(m_app.prompter, result.error);
        return;
    }
    if (result.found)
        Write_Labels();
}

void EventsTab::Write_Labels()
{
    const QStringList texts = Core::statsLabelTexts(m_stats);
    Total_All_Lbl->setText(texts[0]);
    Total_Year_Lbl->setText(texts[1]);
    Before_Lbl->setText(texts[2]);
    After_Lbl->setText(texts[3]);
    for (int i = 0; i < 12; ++i)
        Month_Count_Lbl[i]->setText(m_monthTitles[i] + QString::number(m_stats.months[i]));
}

QStringList EventsTab::eventLines() const
{
    return m_lines->stringList();
}

void EventsTab::setEventLines(const QStringList &lines)
{
    m_lines->setStringList(lines);
    Countdown_Lbl->clear();
}

void EventsTab::Overview_Opt_Click()
{
    Overview_Fra->show();
    Yearview_Fra->hide();
    Events_Fra->hide();
    Loadin_Data();
    Sort_List();
}

void EventsTab::Stats_Opt_Click()
{
    Overview_Fra->hide();
    Yearview_Fra->show();
    Events_Fra->show();
}

void EventsTab::Sort_Cbo_Click()
{
    Loadin_Data();
    Sort_List();
}

void EventsTab::Events_Lst_Click(int row)
{
    const QDate date = Core::overviewLineDate(m_lines->stringList().value(row), m_app.locale);
    if (date.isValid())
        Countdown_Lbl->setText(Core::countdownText(m_app.clock.today(), date));
}

void EventsTab::Events_Lst_DblClick(int row)
{
    if (row < 0 || row >= m_lines->rowCount())
        return;
    const QString line = m_lines->stringList().at(row);
    const Core::MsgResult answer =
        m_app.prompter.show(QStringLiteral("Do you really want to remove the event..\n\n") + line, title,
                            Core::MsgIcon::Question, Core::MsgButtons::YesNoCancel);
    if (answer != Core::MsgResult::Yes)
        return;
    const QDate date = Core::overviewLineDate(line, m_app.locale);
    if (!date.isValid())
        return;
    m_app.state.Selected_Key = Core::DateKey(date);
    const QString path = Core::dataFilePath(m_app.programFolder);
    {
        const Core::DataFileLock lock(path);
        Core::EventStore store;
        const std::optional<Core::FileError> loaded = store.Load_File(path);
        if (loaded) {
            Core::showDataFileError(m_app.prompter, loaded);
            return;
        }
        const std::optional<Core::FileError> saved =
            store.Check_For_Pre(path, m_app.state.Selected_Key, QString(), false);
        if (saved) {
            Core::showDataFileError(m_app.prompter, saved);
            return;
        }
    }
    m_lines->removeRows(row, 1);
    if (m_app.mainFrm)
        m_app.mainFrm->eventsChanged();
}

} // namespace Tavrin::SettingsDialog
