// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/import_export_tab.h"

#include "core/event_file.h"
#include "core/text_files.h"
#include "exchange/config_file.h"
#include "exchange/csv_file.h"
#include "exchange/data_file_copy.h"
#include "exchange/event_merge.h"
#include "exchange/file_copy.h"
#include "exchange/ical_io.h"
#include "exchange/text_listing.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "settings_dialog/events_tab.h"
#include "settings_dialog/tab_controls.h"
#include "support/app.h"
#include "support/open_save_dialog.h"
#include "themes/theme_pack.h"

#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <new>

namespace Tavrin::SettingsDialog {

namespace {

// Moves events, settings and the whole data file in and out through files the user picks. A
// button's index selects one of nine operations, and each starts with chooseSaveFile or
// chooseOpenFile, which return true only when the chooser holds a usable FileName. The work itself
// is done by the Exchange and Core functions; this class asks, shows the outcome and tells the
// calendar window after events were imported. CSV and text exports take their records from
// rebuildOverview, and so share the events tab's list when there is one. CSV import also leaves
// its staged lines in that list.
const QString title = QStringLiteral("Tavrin");
const QString twoBreaks = QStringLiteral("\n\n");
// These constants are only marked for translation here and looked up by tr() where they are used,
// as tr() at this level would run before a translation is loaded. The part before the bar is what
// the user reads, the part after it the file pattern.
constexpr char csvFilter[] = QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::ImportExportTab",
                                               "Comma Separated Values File (*.csv)|*.csv");
constexpr char textFilter[] = QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::ImportExportTab", "Text File (*.txt)|*.txt");
constexpr char configFilter[] = QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::ImportExportTab",
                                                  "Configuration File (*.ini)|*.ini");
constexpr char dataFilter[] = QT_TRANSLATE_NOOP("Tavrin::SettingsDialog::ImportExportTab",
                                                "Data File (calendar.dat)|*.dat");

/// The busy pointer for as long as the object lives.
class BusyPointer {
public:
    // Override cursors form a stack, so this one lies on top of any already set and the destructor
    // takes off just one. Being tied to a scope, it is restored on an early exit or an exception
    // too.
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore the pointer a second time and upset that stack.
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

/// A page with a folded corner, its kind written on it and an arrow into
/// it (import) or out of it (export).
QIcon buttonPicture(const QString &kind, bool import)
{
    QPixmap picture(48, 48);
    // A new pixmap's contents are undefined, so it has to be filled before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page spans x 8 to 40 and y 4 to 44 with its top right corner cut from (30, 4) to (40,
    // 14). The polyline further down draws the flap inside that cut.
    QPainterPath page;
    page.moveTo(8, 4);
    page.lineTo(30, 4);
    page.lineTo(40, 14);
    page.lineTo(40, 44);
    page.lineTo(8, 44);
    page.closeSubpath();
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    painter.drawPolyline(QPolygonF({QPointF(30, 4), QPointF(30, 14), QPointF(40, 14)}));
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    // The box is exactly as wide as the page, so centring in it centres the text on the page. It
    // ends at y 30, above the arrow at y 38.
    painter.drawText(QRect(8, 16, 32, 14), Qt::AlignCenter, kind);
    const QColor arrow = import ? QColor(30, 140, 60) : QColor(30, 90, 180);
    painter.setPen(QPen(arrow, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Import: from the right into the page; export: out of it to the right.
    const qreal from = import ? 46 : 26;
    const qreal to = import ? 24 : 46;
    // Offset from the tip to the ends of the arrow head, against the arrow's direction. An import
    // arrow ends at 24 with its barbs at 29; an export arrow ends at 46 with its barbs at 41.
    const qreal back = import ? 5 : -5;
    painter.drawLine(QPointF(from, 38), QPointF(to, 38));
    painter.drawPolyline(QPolygonF({QPointF(to + back, 33), QPointF(to, 38), QPointF(to + back, 43)}));
    return QIcon(picture);
}

// The index becomes part of the object name and must match the slot the button is stored in, since
// the click handlers choose the operation by that slot. The top and size are those of a first-row
// button.
QToolButton *pictureButton(QWidget *parent, const char *name, int index, int left, const QString &caption,
                           const QString &kind, bool import)
{
    auto *button = makeControl<QToolButton>(parent, indexedName(name, index), {left, 270, 1140, 1140}, caption);
    button->setText(caption);
    button->setIcon(buttonPicture(kind, import));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Tool buttons take focus by Tab alone unless told otherwise; this lets a click focus them as
    // well.
    button->setFocusPolicy(Qt::StrongFocus);
    // Read with its frame's title, as a sighted user reads the two together.
    button->setAccessibleName(import ? ImportExportTab::tr("Import %1").arg(caption)
                                     : ImportExportTab::tr("Export %1").arg(caption));
    return button;
}

} // namespace

ImportExportTab::ImportExportTab(Support::App &app, QFrame *frame) : QObject(frame), m_app(app)
{
    Import_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Import_Fra"), {0, 0, 5145, 1605}, tr("Import"),
                                        tr("Import"));
    // Buttons are 1140 wide and start 1245 apart, leaving gaps of 105 twips. The fourth ends at
    // 3855 + 1140 = 4995, inside the frame's 5145.
    Import_Btn[0] = pictureButton(Import_Fra, "Import_Btn", 0, 120, tr("Data File"), "DAT", true);
    Import_Btn[1] = pictureButton(Import_Fra, "Import_Btn", 1, 1365, tr("Configuration"), "INI", true);
    Import_Btn[2] = pictureButton(Import_Fra, "Import_Btn", 2, 2610, tr("from CSV File"), "CSV", true);
    Import_Btn[3] = pictureButton(Import_Fra, "Import_Btn", 3, 3855, tr("from iCalendar"), "ICS", true);

    // The page has no room for a second row of full buttons: the Export
    // frame reaches down to the page's bottom and its second row is lower.
    Export_Fra = makeControl<QGroupBox>(frame, QStringLiteral("Export_Fra"), {0, 1725, 5145, 2115}, tr("Export"),
                                        tr("Export"));
    Export_Btn[0] = pictureButton(Export_Fra, "Export_Btn", 0, 120, tr("Data File"), "DAT", false);
    Export_Btn[1] = pictureButton(Export_Fra, "Export_Btn", 1, 1365, tr("Configuration"), "INI", false);
    Export_Btn[2] = pictureButton(Export_Fra, "Export_Btn", 2, 2610, tr("to Text File"), "TXT", false);
    Export_Btn[3] = pictureButton(Export_Fra, "Export_Btn", 3, 3855, tr("to CSV File"), "CSV", false);
    Export_Btn[4] = pictureButton(Export_Fra, "Export_Btn", 4, 120, tr("to iCalendar"), "ICS", false);
    // Moves the fifth button out of the first row, where it was built on top of button 0. That row
    // ends at 270 + 1140 = 1410 and this button runs from 1455 to 2055, within the frame's height
    // of 2115; the smaller icon leaves room for the caption.
    Support::setTwipsGeometry(Export_Btn[4], {120, 1455, 1140, 600});
    Export_Btn[4]->setIconSize(QSize(20, 20));

    // Each lambda holds its own copy of i; a reference would refer to a loop variable that is gone
    // by the time of the click.
    for (int i = 0; i < int(Import_Btn.size()); ++i)
        connect(Import_Btn[i], &QToolButton::clicked, this, [this, i] { Import_Btn_Click(i); });
    for (int i = 0; i < int(Export_Btn.size()); ++i)
        connect(Export_Btn[i], &QToolButton::clicked, this, [this, i] { Export_Btn_Click(i); });
}

// Defined here, where OpenSaveDialog is a complete type, as the unique_ptr m_ownDialog needs that
// to delete it.
ImportExportTab::~ImportExportTab() = default;

void ImportExportTab::Import_Btn_Click(int index)
{
    // The cases follow the order in which the constructor fills Import_Btn. An index outside them
    // does nothing.
    switch (index) {
    case 0: Import_Data_File(); break;
    case 1: Import_Config(); break;
    case 2: Import_CSV(); break;
    case 3: importIcal(); break;
    default: break;
    }
}

void ImportExportTab::Export_Btn_Click(int index)
{
    // Numbered like Export_Btn, which differs from the import side: index 2 is text here and CSV
    // there.
    switch (index) {
    case 0: Export_Data_File(); break;
    case 1: Export_Config(); break;
    case 2: Export_Text(); break;
    case 3: Export_CSV(); break;
    case 4: exportIcal(); break;
    default: break;
    }
}

// Dialog1, when it is set, takes precedence over the tab's own chooser, which is created on first
// use and then kept. Callers read FileName through this method after choosing, so Dialog1 must not
// change between the choice and that read.
Support::OpenSaveDialog &ImportExportTab::dialog()
{
    if (Dialog1)
        return *Dialog1;
    if (!m_ownDialog)
        m_ownDialog = std::make_unique<Support::OpenSaveDialog>(m_app, Import_Fra->window());
    return *m_ownDialog;
}

// True means that the extension still has to be added, as chooseSaveFile uses it. This looks at an
// existing chooser but does not create one; with none, an empty name is checked.
bool ImportExportTab::Check_Extension(const QString &extension) const
{
    const Support::OpenSaveDialog *chooser = Dialog1 ? Dialog1 : m_ownDialog.get();
    return Exchange::Check_Extension(chooser ? chooser->FileName : QString(), extension);
}

void ImportExportTab::inform(const QString &text)
{
    m_app.prompter.show(text, title, Core::MsgIcon::Information);
}

void ImportExportTab::warn(const QString &text)
{
    m_app.prompter.show(text, title, Core::MsgIcon::Exclamation);
}

void ImportExportTab::eventsChanged()
{
    // With no calendar window open there is nobody to tell, and the call does nothing.
    if (MainWindow::Main_Frm *mainFrm = MainWindow::windows(m_app).mainFrm)
        mainFrm->eventsChanged();
}

// Returns true with the final path in the chooser's FileName, or false when the user cancelled.
// Declining to overwrite opens the chooser again instead of ending the export.
bool ImportExportTab::chooseSaveFile(const QString &dialogTitle, const QString &filter, const QString &extension)
{
    Support::OpenSaveDialog &chooser = dialog();
    for (;;) {
        // An empty name after ShowSave is how cancelling is recognised, so a name left from an
        // earlier use must go first.
        chooser.FileName.clear();
        chooser.DialogTitle = dialogTitle;
        chooser.Filter = filter;
        chooser.ShowSave();
        if (chooser.FileName.isEmpty())
            return false;
        // Done before the existence test, so the question is about the file that will really be
        // written: "events" becomes "events.csv", and it is events.csv that is looked for.
        if (Check_Extension(extension))
            chooser.FileName += extension;
        if (!Core::File_Exists(chooser.FileName))
            return true;
        if (m_app.prompter.show(tr("Overwrite existing file?"), title, Core::MsgIcon::Question, Core::MsgButtons::YesNo)
            == Core::MsgResult::Yes)
            return true;
    }
}

// Returns true only for an existing file. A rejected choice gives a warning and opens the chooser
// again, so the one way out without a file is to cancel. refuseOwnDataFile is set by the data file
// import, where source and target would be the same file.
bool ImportExportTab::chooseOpenFile(const QString &dialogTitle, const QString &filter, bool refuseOwnDataFile)
{
    Support::OpenSaveDialog &chooser = dialog();
    for (;;) {
        chooser.FileName.clear();
        chooser.DialogTitle = dialogTitle;
        chooser.Filter = filter;
        chooser.ShowOpen();
        if (chooser.FileName.isEmpty())
            return false;
        if (!Core::File_Exists(chooser.FileName)) {
            warn(tr("File doesn't exist!"));
            continue;
        }
        if (refuseOwnDataFile && Exchange::isOwnDataFile(m_app.programFolder, chooser.FileName)) {
            warn(tr("You can't import the data file your currently using!"));
            continue;
        }
        return true;
    }
}

// An empty list and no value mean different things: the first is a missing data file, which
// exports as zero events, the second a file that could not be read, about which the user has
// already been told.
std::optional<QList<Core::OverviewRecord>> ImportExportTab::rebuildOverview()
{
    // A data file gone since the overview was built has no events to export.
    if (!Core::File_Exists(Core::dataFilePath(m_app.programFolder)))
        return QList<Core::OverviewRecord>();
    // With an events tab the export uses its list and its chosen order, and the visible lines are
    // rebuilt to match. Lines staged by an earlier CSV import are replaced by this.
    if (eventsTab) {
        const bool loaded = eventsTab->Loadin_Data();
        // Called before the result is looked at, so that the visible lines match Dates_Lst after a
        // failed read too.
        eventsTab->Sort_List();
        if (!loaded)
            return std::nullopt;
        return eventsTab->Dates_Lst.records();
    }
    // Without an events tab the records go into the tab's own list, in ascending date order.
    const std::optional<Core::FileError> error = m_ownDates.Loadin_Data(
        Core::dataFilePath(m_app.programFolder), Core::SortOrder::AscendingDate, m_app.clock.today());
    Core::showDataFileError(m_app.prompter, error);
    if (error)
        return std::nullopt;
    return m_ownDates.records();
}

void ImportExportTab::Export_CSV()
{
    if (!chooseSaveFile(tr("Export Events as CSV File"), tr(csvFilter), QStringLiteral(".csv")))
        return;
    // Copied because the chooser's FileName is shared by all the operations and is cleared at the
    // next choice.
    const QString path = dialog().FileName;
    const std::optional<QList<Core::OverviewRecord>> records = rebuildOverview();
    // Without records the writer is not called, so a data file that cannot be read leaves the
    // target untouched. The warning below then follows the data file's own message.
    if (!records || !Core::writeExportFile(path, Exchange::csvExportBytes(*records, m_app.locale))) {
        warn(tr("Error when exporting to CSV file."));
        return;
    }
    inform(tr("Successfully exported %n events to the CSV file...", nullptr, int(records->size())) + twoBreaks + path);
}

void ImportExportTab::Import_CSV()
{
    if (!chooseOpenFile(tr("Import Events from CSV File"), tr(csvFilter)))
        return;
    const QString path = dialog().FileName;
    // Empties the list before the import, so that old lines are not taken for the result if it
    // fails. It also marks the list as not holding records.
    if (eventsTab)
        eventsTab->setEventLines({});

    Exchange::CsvFileResult result;
    {
        // Limited to this block, so the normal pointer is back before a message box opens.
        const BusyPointer busy;
        try {
            result = Exchange::importCsvFile(m_app.programFolder, path, m_app.locale);
        } catch (const std::bad_alloc &) {
            // A file too big for the memory left: the write is atomic, so
            // nothing was written.
            result = {};
            result.message = tr("Error when importing from CSV file.");
        }
        // The staged events are listed whatever the status is. As they are not records, the reread
        // that follows an import leaves them in the list.
        if (eventsTab) {
            QStringList lines;
            lines.reserve(result.import.staged.size());
            for (const Exchange::ImportedEvent &event : result.import.staged)
                lines.append(Exchange::stagedLine(event.date, event.text, m_app.locale));
            eventsTab->setEventLines(lines);
        }
    }
    // Only Done changed the data file, so only Done notifies the calendar, and it does so before
    // the message, which stays open until the user answers.
    switch (result.status) {
    case Exchange::CsvFileResult::Done:
        eventsChanged();
        inform(result.message);
        break;
    case Exchange::CsvFileResult::Unchanged: inform(result.message); break;
    // Two messages: first what is wrong with the headings, then that the import failed.
    case Exchange::CsvFileResult::BadHeadings:
        m_app.prompter.show(result.message, title, Core::MsgIcon::Critical);
        warn(tr("Error when importing from CSV file."));
        break;
    case Exchange::CsvFileResult::Failed: warn(result.message); break;
    }
}

// The title and filter are defined in Exchange under the "ICalendar" translation context, which
// tr() of this class would not search. Unlike the CSV and text exports, this one is given the
// program folder and does not go through rebuildOverview, so the events tab's list stays as it is.
void ImportExportTab::exportIcal()
{
    if (!chooseSaveFile(QCoreApplication::translate("ICalendar", Exchange::icalExportTitle),
                        QCoreApplication::translate("ICalendar", Exchange::icalFilter), QStringLiteral(".ics")))
        return;
    const Exchange::IcalFileResult result = Exchange::exportIcalFile(m_app.programFolder, dialog().FileName,
                                                                     m_app.clock.today());
    if (result.status == Exchange::IcalFileResult::Done)
        inform(result.message);
    else
        warn(result.message);
}

// Works like the CSV import but stages no lines in the events tab.
void ImportExportTab::importIcal()
{
    if (!chooseOpenFile(QCoreApplication::translate("ICalendar", Exchange::icalImportTitle),
                        QCoreApplication::translate("ICalendar", Exchange::icalFilter)))
        return;
    Exchange::IcalFileResult result;
    {
        const BusyPointer busy;
        result = Exchange::importIcalFile(m_app.programFolder, dialog().FileName, m_app.clock.today());
    }
    switch (result.status) {
    case Exchange::IcalFileResult::Done:
        eventsChanged();
        inform(result.message);
        break;
    // Nothing new was stored, so the calendar is not asked to reread.
    case Exchange::IcalFileResult::Unchanged: inform(result.message); break;
    default: warn(result.message); break;
    }
}

void ImportExportTab::Export_Text()
{
    if (!chooseSaveFile(tr("Export Events to Text File"), tr(textFilter), QStringLiteral(".txt")))
        return;
    const QString path = dialog().FileName;
    const std::optional<QList<Core::OverviewRecord>> records = rebuildOverview();
    // As in the CSV export, a failed read skips the write, and zero events still produce a file.
    if (!records || !Core::writeExportFile(path, Exchange::textListingBytes(*records, m_app.locale))) {
        warn(tr("Error when exporting to text file."));
        return;
    }
    inform(tr("Successfully exported %n events to the text file...", nullptr, int(records->size())) + twoBreaks + path);
}

void ImportExportTab::Export_Config()
{
    if (!chooseSaveFile(tr("Export Configuration File"), tr(configFilter), QStringLiteral(".ini")))
        return;
    const QString path = dialog().FileName;
    // The callback, when set, supplies the values to export; otherwise they come from the
    // application's state.
    const QStringList values = configValues ? configValues() : Exchange::configValues(m_app.state);
    if (!Core::writeExportFile(path, Exchange::configFileBytes(values))) {
        warn(tr("Error when exporting configuration to file."));
        return;
    }
    inform(tr("Successfully exported current configuration to file...") + twoBreaks + path);
}

void ImportExportTab::Import_Config()
{
    if (!chooseOpenFile(tr("Import Configuration File"), tr(configFilter)))
        return;
    bool loaded = false;
    {
        const BusyPointer busy;
        const std::optional<QString> text = Core::readTextFile(dialog().FileName);
        // An unreadable file stops here before Import_Config is called, so state and settings are
        // not touched. isPackName is handed over as the test for theme names.
        loaded = text && Exchange::Import_Config(*text, m_app.state, m_app.settings, &Themes::isPackName);
        MainWindow::Main_Frm *mainFrm = MainWindow::windows(m_app).mainFrm;
        // The calendar takes over the new settings only after a successful import, still under the
        // busy pointer.
        if (loaded && mainFrm)
            mainFrm->applySettings();
    }
    if (!loaded) {
        warn(tr("Error when importing configuration from file."));
        return;
    }
    // Shown before closing, while the dialog is still there. This method does not load the new
    // settings into the dialog's controls; it closes the dialog, through the callback if there is
    // one and otherwise through the window itself.
    inform(tr("Loaded configuration file successfully."));
    if (closeDialog)
        closeDialog();
    else if (QWidget *window = Import_Fra->window())
        window->close();
}

void ImportExportTab::Export_Data_File()
{
    if (!chooseSaveFile(tr("Export Data File"), tr(dataFilter), QStringLiteral(".dat")))
        return;
    const QString path = dialog().FileName;
    // A missing data file has its own message, because having no events yet is an ordinary state
    // and not a failed copy.
    switch (Exchange::Export_Data_File(m_app.programFolder, path)) {
    case Exchange::CopyResult::Copied: inform(tr("Successfully exported data file to...") + twoBreaks + path); break;
    case Exchange::CopyResult::NoDataFile:
        warn(tr("Can't find data file! This could be because you havn't created any events yet?"));
        break;
    default: warn(tr("Error when exporting data file.")); break;
    }
}

// The chosen file replaces the current data file as a whole; unlike the CSV and iCalendar imports,
// nothing is merged. The checks therefore run from harmless to final: not the file in use, loads
// as a data file, user agrees, copy.
void ImportExportTab::Import_Data_File()
{
    if (!chooseOpenFile(tr("Import Data File"), tr(dataFilter), true))
        return;
    const QString path = dialog().FileName;
    // Tested before the question, so the user is not asked to give up the current events for a
    // file that cannot be loaded.
    if (!Exchange::loadsAsDataFile(path)) {
        warn(tr("Error when importing data file."));
        return;
    }
    const QString dataPath = Core::dataFilePath(m_app.programFolder);
    // With no data file yet there is nothing to lose, and the import goes ahead without asking.
    if (Core::File_Exists(dataPath)) {
        // The file title and date are filled in by a single arg() call, which replaces both
        // markers at once. With two chained calls, a file named "a%2.dat" would have the date put
        // into its name.
        const QString question =
            tr("You already have a working data file. Importing another one will completely overwrite "
               "the old one and you will lose all data. Are you absolutely sure you want to do this?")
            + twoBreaks
            + tr("Replace current file 'calendar.dat' modified on %1")
                  .arg(m_app.locale.dateTime(QFileInfo(dataPath).lastModified()))
            + twoBreaks
            + tr("with new file '%1' modified on %2")
                  .arg(dialog().FileTitle, m_app.locale.dateTime(QFileInfo(path).lastModified()));
        // No and Cancel both leave the current data file as it is.
        if (m_app.prompter.show(question, title, Core::MsgIcon::Exclamation, Core::MsgButtons::YesNoCancel)
            != Core::MsgResult::Yes)
            return;
    }
    if (Exchange::Import_Data_File(m_app.programFolder, path) != Exchange::CopyResult::Copied) {
        warn(tr("Error when importing data file."));
        return;
    }
    // Reached only after a complete copy; the calendar is told before the message opens, so it
    // need not wait for the user to close it.
    eventsChanged();
    inform(tr("Successfully imported data file from...") + twoBreaks + path);
}

} // namespace Tavrin::SettingsDialog
