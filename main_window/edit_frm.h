// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calendar_locale.h"
#include "main_window/day_events.h"

#include <QDate>
#include <QDialog>
#include <QPlainTextEdit>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Tavrin::MainWindow {

/// The editor's text box: Enter is left to the dialog, which presses its
/// default button; Ctrl+Enter breaks the line.
class MessageTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MessageTextEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

/// The event editor: a fixed-size window, not modal, that edits the text of
/// one day and whether it recurs every year. One exists at a time
/// (Windows::editFrm); it is deleted when it closes.
class Edit_Frm : public QDialog {
    Q_OBJECT
public:
    /// Client size in twips.
    static constexpr int clientWidthTwips = 4935;
    static constexpr int clientHeightTwips = 2865;

    /// A new editor, its window owned by owner (the calendar window).
    Edit_Frm(const DayBoxes &boxes, QWidget *owner);
    ~Edit_Frm() override;

    /// Apply is enabled and a day is on show: closing would drop a change.
    [[nodiscard]] bool hasPendingChanges() const;
    /// Loads the day: the text its box shows (selected), Every year ticked
    /// when that entry is the yearly one, Apply disabled, and the date as
    /// the caption.
    void openDay(int index, QDate date);
    /// The text as it is saved: line breaks as CR LF.
    [[nodiscard]] QString messageText() const;
    /// The day being edited, as its key.
    [[nodiscard]] QString dayKey() const { return m_dayKey; }

    void Message_Txt_Change();
    void Ok_Btn_Click();
    /// Refuses a text with a double quote; otherwise saves, shows the text on
    /// the day's box and closes. A save that failed keeps the editor open
    /// with the text.
    void Apply_Btn_Click();
    void Cancel_Btn_Click();

    QLabel *Date_Lbl = nullptr;
    MessageTextEdit *Message_Txt = nullptr;
    QCheckBox *Every_Year_Chk = nullptr;
    QPushButton *Ok_Btn = nullptr;
    QPushButton *Cancel_Btn = nullptr;
    QPushButton *Apply_Btn = nullptr;

public slots:
    /// Escape: as Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void showOnBox();

    DayBoxes m_boxes;
    QString m_dayKey;
    QDate m_date;
    int m_index = 0;
    bool m_unloaded = false;
};

/// The text of the quotation-mark refusal.
[[nodiscard]] QString quotationMarkWarning();

/// The date caption of the editor: full weekday, day with its suffix, full
/// month and year (Tuesday 5th March 2002).
[[nodiscard]] QString editorDateCaption(const Core::CalendarLocale &locale, QDate date);

/// Opens the editor on the day of box index of the shown month. Unsaved
/// changes of another day are asked about first (Yes saves them, No drops
/// them, Cancel keeps that day in the editor). Returns the editor, or null
/// when it stays on its day or the box holds no day.
Edit_Frm *Edit_Box(const DayBoxes &boxes, QWidget *owner, int index);

} // namespace Tavrin::MainWindow
