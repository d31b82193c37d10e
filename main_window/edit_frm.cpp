// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/edit_frm.h"

#include "core/dates.h"
#include "core/event_file.h"
#include "core/program.h"
#include "main_window/main_frm.h"
#include "main_window/window_registry.h"
#include "support/app.h"
#include "support/caption_fit.h"
#include "support/first_frame.h"
#include "support/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace Tavrin::MainWindow {

namespace {

const QString title = Core::programTitle();

// The editor shows line breaks as the text box knows them; the file keeps
// them as CR LF, as every line of it ends.
QString toEditorText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

template <typename Widget>
Widget *place(Widget *widget, const char *name, const QRect &twips)
{
    widget->setObjectName(QLatin1String(name));
    Support::setTwipsGeometry(widget, twips);
    return widget;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &twips)
{
    return place(new QPushButton(text, parent), name, twips);
}

} // namespace

MessageTextEdit::MessageTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

void MessageTextEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    // Enter presses the dialog's default button.
    event->ignore();
}

QString quotationMarkWarning()
{
    return Edit_Frm::tr("Make sure you haven't used any quotation marks (\") in your entry.");
}

QString editorDateCaption(const Core::CalendarLocale &locale, QDate date)
{
    return locale.dayName(date.dayOfWeek()) + u' ' + locale.dayOrdinal(date.day()) + u' '
        + locale.monthNameWithDay(date.month()) + u' ' + locale.number(date.year());
}

Edit_Frm::Edit_Frm(const DayBoxes &boxes, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_boxes(boxes)
{
    setObjectName(QStringLiteral("Edit_Frm"));
    setWindowTitle(title);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The layout's twips were made for this face and size.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Date_Lbl = place(new QLabel(this), "Date_Lbl", QRect(45, 90, 4830, 285));
    Date_Lbl->setTextFormat(Qt::PlainText);
    Message_Txt = place(new MessageTextEdit(this), "Message_Txt", QRect(45, 450, 4830, 1950));
    Message_Txt->setAccessibleName(tr("Event text"));
    Every_Year_Chk = place(new QCheckBox(tr("Every year"), this), "Every_Year_Chk", QRect(90, 2555, 1140, 210));
    Ok_Btn = makeButton(this, "Ok_Btn", tr("OK"), QRect(1305, 2475, 1140, 330));
    Cancel_Btn = makeButton(this, "Cancel_Btn", tr("Cancel"), QRect(2520, 2475, 1140, 330));
    Apply_Btn = makeButton(this, "Apply_Btn", tr("Apply"), QRect(3735, 2475, 1140, 330));
    Ok_Btn->setDefault(true);

    // Centred on the work area of the calendar's screen.
    const QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize size(Support::twipsToPixelsX(clientWidthTwips), Support::twipsToPixelsY(clientHeightTwips));
    QPoint topLeft;
    if (screen)
        topLeft = screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    Support::setTwipsGeometry(this,
                              QRect(Support::pixelsToTwipsX(topLeft.x()), Support::pixelsToTwipsY(topLeft.y()),
                                    clientWidthTwips, clientHeightTwips));
    setFixedSize(size);
    // A caption longer than its place (a translation) widens its control.
    Support::growToCaptions(this);

    connect(Message_Txt, &QPlainTextEdit::textChanged, this, &Edit_Frm::Message_Txt_Change);
    connect(Ok_Btn, &QPushButton::clicked, this, &Edit_Frm::Ok_Btn_Click);
    connect(Cancel_Btn, &QPushButton::clicked, this, &Edit_Frm::Cancel_Btn_Click);
    connect(Apply_Btn, &QPushButton::clicked, this, &Edit_Frm::Apply_Btn_Click);

    windows(m_boxes.app).editFrm = this;
    Form_Load();
}

Edit_Frm::~Edit_Frm()
{
    if (windows(m_boxes.app).editFrm == this)
        windows(m_boxes.app).editFrm = nullptr;
}

void Edit_Frm::Form_Load()
{
    Apply_Btn->setEnabled(false);
}

bool Edit_Frm::hasPendingChanges() const
{
    return Apply_Btn->isEnabled() && !Date_Lbl->text().isEmpty();
}

void Edit_Frm::openDay(int index, QDate date)
{
    Core::AppState &state = m_boxes.app.state;
    m_index = index;
    m_date = date;
    m_dayKey = Core::DateKey(date);
    state.Edit_Index = qint16(index);
    state.Selected_Key = m_dayKey;

    Message_Txt->clear();
    Every_Year_Chk->setChecked(false);
    bool yearly = false;
    Message_Txt->setPlainText(toEditorText(Get_Message(m_boxes.app, &yearly)));
    Every_Year_Chk->setChecked(yearly);
    // After the text: setting it counts as a change.
    Apply_Btn->setEnabled(false);
    Date_Lbl->setText(editorDateCaption(m_boxes.app.locale, date));
}

QString Edit_Frm::messageText() const
{
    QString text = Message_Txt->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void Edit_Frm::Message_Txt_Change()
{
    Apply_Btn->setEnabled(true);
}

void Edit_Frm::Ok_Btn_Click()
{
    Apply_Btn_Click();
}

void Edit_Frm::Apply_Btn_Click()
{
    Support::App &app = m_boxes.app;
    const QString text = messageText();
    if (text.contains(u'"')) {
        app.prompter.show(quotationMarkWarning(), title, Core::MsgIcon::Exclamation, Core::MsgButtons::Ok);
        return;
    }
    // The editor saves its own day: F1, a balloon or "Clear" may have moved
    // Selected_Key while it was open.
    app.state.Edit_Index = qint16(m_index);
    if (!saveDayText(m_boxes.app, m_dayKey, text, Every_Year_Chk->isChecked())) {
        // Closing now would lose the text the user typed.
        Message_Txt->setFocus();
        return;
    }
    Apply_Btn->setEnabled(false);
    app.state.Alert_Shown = true;
    showOnBox();
    close();
}

void Edit_Frm::showOnBox()
{
    const Core::AppState &state = m_boxes.app.state;
    // The grid of a compact window is laid out anew when it expands.
    if (state.Is_Compact || state.Shown_Month != m_date.month())
        return;
    if (state.Shown_Year == m_date.year()) {
        // The text saved, unless the day holds an entry of the other kind
        // after it, which the box then goes on showing. The store holds the
        // file just written, so this reads nothing.
        Enter_Date(m_boxes, m_index, Get_Message(m_boxes.app));
        return;
    }
    // The same month of another year is on show (the calendar was moved
    // while the editor was open): its box of this day shows yearly entries
    // only, which the file now tells.
    Load_Dates(m_boxes);
}

void Edit_Frm::Cancel_Btn_Click()
{
    close();
}

void Edit_Frm::reject()
{
    Cancel_Btn_Click();
}

void Edit_Frm::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (windows(m_boxes.app).editFrm == this)
        windows(m_boxes.app).editFrm = nullptr;
    if (Main_Frm *mainFrm = windows(m_boxes.app).mainFrm)
        mainFrm->restartCompactTimer();
}

void Edit_Frm::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

Edit_Frm *Edit_Box(const DayBoxes &boxes, QWidget *owner, int index)
{
    Support::App &app = boxes.app;
    const QDate date = boxDate(app, index);
    if (!date.isValid())
        return nullptr;

    Edit_Frm *editor = windows(app).editFrm.data();
    if (editor && editor->hasPendingChanges()) {
        const Core::MsgResult answer = app.prompter.show(
            Edit_Frm::tr("Save changes for the %1?").arg(editor->Date_Lbl->text()), title, Core::MsgIcon::Question,
            Core::MsgButtons::YesNoCancel);
        if (answer == Core::MsgResult::Yes) {
            editor->Apply_Btn_Click();
            // A refused or failed save keeps its day in the editor, as Cancel.
            if (windows(app).editFrm == editor && editor->hasPendingChanges()) {
                editor->Message_Txt->setFocus();
                return nullptr;
            }
        } else if (answer != Core::MsgResult::No) {
            editor->Message_Txt->setFocus();
            return nullptr;
        }
    }
    // A saved editor has closed and is on its way out.
    editor = windows(app).editFrm.data();
    if (!editor)
        editor = new Edit_Frm(boxes, owner);

    editor->openDay(index, date);
    // A save needs the store: it loads while the user types, once the
    // editor is on the screen.
    Support::afterFirstFrame(editor, [&app = boxes.app] { app.dataFile.loadAside(); });
    editor->show();
    editor->raise();
    editor->activateWindow();
    editor->Message_Txt->setFocus();
    editor->Message_Txt->selectAll();
    return editor;
}

} // namespace Tavrin::MainWindow
