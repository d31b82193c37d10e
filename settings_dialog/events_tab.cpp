// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/events_tab.h"

#include "core/data_file_lock.h"
#include "core/dates.h"
#include "core/event_file.h"
#include "core/event_store.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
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

// Runs the events page, which shows either yearly statistics or a list of events with a countdown
// and removal. Both views read the data file at the program folder's path: readStats fills m_stats
// and the labels, while readOverview fills Dates_Lst, which Sort_List then turns into list lines.
// m_linesAreRecords ties the two halves together: while it is set, a row can be traced back to a
// record, and when an import has staged its own lines it is clear and rereads leave the list
// alone. A reread arrives through the calendar window's eventsReread signal, which leads to
// followFile.
const QString title = QStringLiteral("Tavrin");

} // namespace

EventsTab::EventsTab(Support::App &app, QFrame *frame) : QObject(frame), m_app(app)
{
    Stats_Opt = makeControl<QRadioButton>(frame, QStringLiteral("Stats_Opt"), {120, 0, 2400, 255},
                                          tr("General Statstics"), tr("General Statstics"));
    Overview_Opt = makeControl<QRadioButton>(frame, QStringLiteral("Overview_Opt"), {2640, 0, 2400, 255},
                                             tr("Events Overview"), tr("Events Overview"));
    // Checked before the handlers are connected, so this does not run Stats_Opt_Click; the frames
    // are put in their starting state by hand instead.
    Stats_Opt->setChecked(true);

    Events_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Events_Fra"), {0, 360, 2520, 3480}, tr("Events"),
                                        tr("Events"));
    const auto statsLabel = [](QWidget *parent, const char *name, int top) {
        return makeControl<QLabel>(parent, QLatin1String(name), {120, top, 2280, 255}, QString());
    };
    Total_All_Lbl = statsLabel(Events_Fra, "Total_All_Lbl", 360);
    Total_Year_Lbl = statsLabel(Events_Fra, "Total_Year_Lbl", 720);
    Before_Lbl = statsLabel(Events_Fra, "Before_Lbl", 1080);
    After_Lbl = statsLabel(Events_Fra, "After_Lbl", 1440);

    Yearview_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Yearview_Fra"), {2625, 360, 2520, 3480},
                                          tr("Events this Year"), tr("Events this Year"));
    // Two columns of six: i / 6 picks the column and i % 6 the row. Index 7 lands at left 120 +
    // 1200 = 1320 and top 360 + 480 = 840.
    for (int i = 0; i < 12; ++i) {
        Month_Count_Lbl[i] = makeControl<QLabel>(Yearview_Fra, indexedName("Month_Count_Lbl", i),
                                                 {120 + 1200 * (i / 6), 360 + 480 * (i % 6), 1140, 255}, QString());
    }

    // Covers the same area as the two statistics frames together (2625 + 2520 = 5145), so one view
    // has to be hidden whenever the other shows.
    Overview_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Overview_Fra"), {0, 360, 5145, 3480}, tr("Overview"),
                                          tr("Overview"));
    Sort_Cbo = makeControl<QComboBox>(Overview_Fra, QStringLiteral("Sort_Cbo"), {120, 270, 2400, 315},
                                      tr("Sort order"));
    // Filling an empty combo box selects its first item. As the handler is connected further down,
    // this does not read the file. The item order must match the values of Core::SortOrder,
    // because order() casts the index.
    Sort_Cbo->addItems({tr("Ascending Date"), tr("Descending Date"), tr("Date Added")});
    Events_Lst = makeControl<QListView>(Overview_Fra, QStringLiteral("Events_Lst"), {120, 690, 4905, 2340},
                                        tr("Events"));
    Events_Lst->setAccessibleName(tr("Events"));
    m_lines = new QStringListModel(this);
    Events_Lst->setModel(m_lines);
    Events_Lst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Events_Lst->setUniformItemSizes(true);
    Countdown_Lbl = makeControl<QLabel>(Overview_Fra, QStringLiteral("Countdown_Lbl"), {120, 3120, 4905, 255},
                                        tr("Countdown"));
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
    // Must come after setModel, which gives the view a new selection model; a connection to the
    // earlier one would hear nothing.
    connect(Events_Lst->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    Events_Lst_Click(current.row());
            });
    connect(Events_Lst, &QListView::activated, this,
            [this](const QModelIndex &index) { Events_Lst_DblClick(index.row()); });

    // The titles come first because Write_Labels puts them in front of the month counts.
    Write_Month_Titles();
    Write_Labels();
    followMainWindow();
}

// Called from the constructor and again after a removal, since the calendar window may not exist
// yet when the tab is built. The comparison with m_followed keeps a second call from connecting
// the same window twice, which would reread the file twice for one signal.
void EventsTab::followMainWindow()
{
    MainWindow::Main_Frm *mainFrm = MainWindow::windows(m_app).mainFrm.data();
    if (!mainFrm || mainFrm == m_followed)
        return;
    m_followed = mainFrm;
    connect(mainFrm, &MainWindow::Main_Frm::eventsReread, this, &EventsTab::followFile);
}

Core::SortOrder EventsTab::order() const
{
    // A combo box with nothing chosen has index -1; the bound turns that into 0, the first order,
    // before the cast.
    return Core::SortOrder(qBound(0, Sort_Cbo->currentIndex(), 2));
}

std::optional<Core::FileError> EventsTab::readOverview()
{
    return Dates_Lst.Loadin_Data(Core::dataFilePath(m_app.programFolder), order(), m_app.clock.today());
}

// Callers here go on to Sort_List even on false, so the list shows what Dates_Lst holds after the
// failed read and not lines from an earlier one.
bool EventsTab::Loadin_Data()
{
    const std::optional<Core::FileError> error = readOverview();
    Core::showDataFileError(m_app.prompter, error);
    return !error;
}

void EventsTab::Sort_List()
{
    showLines(Dates_Lst.Sort_List(m_app.locale), true);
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

// Returns the failure without showing it, so that Load_Dates can report it and followFile can stay
// quiet. The labels are rewritten only when the file was found and read without error.
std::optional<Core::FileError> EventsTab::readStats()
{
    const Core::StatsResult result = Core::loadStats(Core::dataFilePath(m_app.programFolder), m_app.clock.today());
    m_stats = result.stats;
    if (!result.error && result.found)
        Write_Labels();
    return result.error;
}

void EventsTab::Load_Dates()
{
    Core::showDataFileError(m_app.prompter, readStats());
}

// The statistics are reread in either view. The overview is reread only while it is chosen and
// holds records, as lines staged by an import would otherwise be lost.
void EventsTab::followFile()
{
    Reset_Vars();
    (void)readStats();
    if (!Overview_Opt->isChecked() || !m_linesAreRecords)
        return;
    // Remembered now because replacing the lines resets the model, and the view then has no
    // current row.
    const int row = Events_Lst->currentIndex().row();
    (void)readOverview();
    Sort_List();
    // Keeps the place in the list, or the new last row if the list got shorter: with row 4 of five
    // lines current and one removed, min(4, 3) selects row 3. Selecting it also brings the
    // countdown back.
    if (row >= 0 && m_lines->rowCount() > 0)
        Events_Lst->setCurrentIndex(m_lines->index(std::min(row, m_lines->rowCount() - 1)));
}

void EventsTab::Write_Labels()
{
    // The first four texts are taken by position, so statsLabelTexts must give at least four, in
    // the order of the labels below.
    const QStringList texts = Core::statsLabelTexts(m_stats, m_app.locale);
    Total_All_Lbl->setText(texts[0]);
    Total_Year_Lbl->setText(texts[1]);
    Before_Lbl->setText(texts[2]);
    After_Lbl->setText(texts[3]);
    for (int i = 0; i < 12; ++i)
        Month_Count_Lbl[i]->setText(m_monthTitles[i] + m_app.locale.number(m_stats.months[i]));
}

QStringList EventsTab::eventLines() const
{
    return m_lines->stringList();
}

void EventsTab::setEventLines(const QStringList &lines)
{
    showLines(lines, false);
}

// The one place that replaces the lines, so the flag changes together with them. The countdown is
// cleared by hand because a model reset drops the current row without a currentChanged signal.
void EventsTab::showLines(const QStringList &lines, bool ofRecords)
{
    m_lines->setStringList(lines);
    m_linesAreRecords = ofRecords;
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

// Rereads the file in the new order. Lines staged by an import are replaced by records here.
void EventsTab::Sort_Cbo_Click()
{
    Loadin_Data();
    Sort_List();
}

void EventsTab::Events_Lst_Click(int row)
{
    const QDate date = Core::overviewLineDate(m_lines->stringList().value(row), m_app.locale);
    if (date.isValid())
        Countdown_Lbl->setText(Core::countdownText(m_app.clock.today(), date, m_app.locale));
}

void EventsTab::Events_Lst_DblClick(int row)
{
    // The row may be -1 or past the end when the method is called directly, and at() below
    // requires a valid one.
    if (row < 0 || row >= m_lines->rowCount())
        return;
    const QString line = m_lines->stringList().at(row);
    // What the line stands for, taken before the question: while it is open
    // the file may change, and the list with it.
    qsizetype position = -1;
    std::optional<QString> entry;
    const QList<Core::OverviewRecord> &records = Dates_Lst.records();
    // A descending list is the records read backwards: with five records, row 0 stands for record
    // 5 - 1 - 0 = 4. The size check keeps that index within the records.
    if (m_linesAreRecords && records.size() == m_lines->rowCount()) {
        const Core::OverviewRecord &record = records.at(
            Dates_Lst.order() == Core::SortOrder::DescendingDate ? records.size() - 1 - row : row);
        position = record.position;
        entry = record.entry.toString();
    } else {
        // A staged line has no record behind it, so the entry is worked out from the line's text
        // and position stays -1.
        entry = Core::overviewLineEntry(line, m_app.locale);
    }
    const Core::MsgResult answer = m_app.prompter.show(tr("Do you really want to remove the event..\n\n") + line, title,
                                                       Core::MsgIcon::Question, Core::MsgButtons::YesNoCancel);
    // Cancel and No both end here, as does a line from which no entry could be made.
    if (answer != Core::MsgResult::Yes || !entry)
        return;
    if (const QDate date = Core::overviewLineDate(line, m_app.locale); date.isValid())
        m_app.state.Selected_Key = Core::DateKey(date);
    const QString path = Core::dataFilePath(m_app.programFolder);
    std::optional<Core::FileError> error;
    bool found = false;
    {
        // Let go before any message opens.
        const Core::DataFileLock lock(path);
        Core::EventStore store;
        // The file is loaded afresh under the lock and the entry removed from that copy, so
        // changes made while the question was open are kept. A lock that is not obtained becomes
        // an ordinary Busy error, reported below once the scope has ended.
        if (!lock.isLocked())
            error = Core::FileError{Core::FileError::Code::Busy, path};
        else if (!(error = store.Load_File(path)))
            error = store.removeEntry(path, position, *entry, &found);
    }
    if (error) {
        Core::showDataFileError(m_app.prompter, error);
        return;
    }
    if (!found) {
        m_app.prompter.show(tr("This event is no longer in the data file, so nothing was removed."), title,
                            Core::MsgIcon::Exclamation, Core::MsgButtons::Ok);
        followFile();
        return;
    }
    // The calendar may have opened since the tab was built. If there is one, it is told of the
    // change; without one, the tab rereads the file itself.
    followMainWindow();
    if (m_followed)
        m_followed->eventsChanged();
    else
        followFile();
}

} // namespace Tavrin::SettingsDialog
