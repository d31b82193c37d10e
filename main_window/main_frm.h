// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/event_file.h"
#include "main_window/calendar_labels.h"
#include "main_window/day_events.h"
#include "main_window/popup_menus.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace Tavrin::Support {
struct App;
class SingleInstance;
} // namespace Tavrin::Support

namespace Tavrin::MainWindow {

/// The calendar window: a frameless window holding the top bar, the weekday
/// headers and the 37 day boxes of one month. It is the program: it loads
/// first, and the program ends when it closes.
class Main_Frm : public QWidget {
    Q_OBJECT
public:
    static constexpr int dateTimerInterval = 1000;
    static constexpr int compactTimerInterval = 60000;

    explicit Main_Frm(Support::App &app, QWidget *parent = nullptr);
    ~Main_Frm() override;

    /// Start-up: refuses a second copy (the message, then false: the caller
    /// ends the program), loads the settings, lays today's month out, attaches
    /// to the desktop, colours everything, shows the window, enters the
    /// month's events (and raises today's alert) and starts the timers.
    [[nodiscard]] bool Form_Load(Support::SingleInstance &instance);

    [[nodiscard]] CalendarLabels &labels() { return m_labels; }
    [[nodiscard]] const CalendarLabels &labels() const { return m_labels; }
    /// Today as day ":" month ":" year, as last seen by the date watch.
    [[nodiscard]] QString todayStamp() const { return m_todayStamp; }
    /// How popup menus are run; tests choose an item without a menu loop.
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    // What the settings dialog, the importers and the command line call.
    /// Makes the settings in the App's state take effect: the theme pack of
    /// the current month and its wallpaper, the box style, the title, then
    /// the shown month rebuilt (headers, boxes, position and shape, event
    /// texts, colours, today). A compact window keeps its grid hidden and
    /// takes the colours, shape and position only.
    void applySettings();
    /// calendar.dat has changed (an editor's save, an import, the dialog's
    /// events): the shown month's boxes take the file's texts again. Every
    /// writer of the file calls this.
    void eventsChanged();

    // The month grid.
    void Reset_Boxes();
    void Hide_Misc_Boxes();
    /// Lays the month onto the boxes, then positions and shapes the window.
    void Setup_Boxes(int month, int year);
    void Set_Day_Headers();
    void Mark_Today();
    /// Fills the boxes of the shown month with their event texts; raises the
    /// day's alert.
    void Load_Dates();
    /// Chooses the theme pack Pack for the current month and applies its
    /// wallpaper.
    void Get_Wallpaper_Stuff(const QString &Pack);
    /// Lays the grid out for box style Style (0 thin, else square).
    void Which_Style(qint16 Style);
    /// Re-shapes the window to its visible labels.
    void TransparentForm();
    /// Moves the window to position code Pos in the work area.
    void Position_Form(qint16 Pos);

    // Colouring all labels: Set_Colours is the four below, in this order.
    void Set_Colours();
    void Colour_Boxes();
    void Colour_Nums();
    void Colour_Texts();
    void Colour_Menus();

    /// The redraw after a change of the shown month: the title, and unless
    /// compact, headers, boxes, events, colours and today.
    void redrawMonth();
    /// Headers, boxes, events, colours and today, without the title; nothing
    /// while compact. Every balloon asks for it when it opens.
    void rebuildShownMonth();

    // Desktop placement.
    /// The work area, in twips unless ReturnAsTwips is false (pixels).
    [[nodiscard]] QRect GetDesktopRect(bool ReturnAsTwips = true) const;
    /// Records the work-area height, so that RePosition can tell a change.
    void Set_Repos();
    /// Positions the window again when the work-area height has changed.
    void RePosition();
    /// Attaches the window to the desktop, shows the splash window and takes
    /// the desktop's icon label colours.
    void No_ShowDesktop_and_IconColours();

    // Menus.
    void Popup_Months();
    void Popup_Years();

    // Timers and keys.
    void Dectect_Date_Timer_Timer();
    void Compact_Timer_Timer();
    /// A new idle minute for the compact timer, while full and with
    /// automatic compact mode on. Compact_Timer itself is started and stopped
    /// directly (Compact_Timer.start(), Compact_Timer.stop()).
    void restartCompactTimer();
    /// F1 to F12 by their key codes (112 to 123).
    void Form_KeyUp(int keyCode, int shift);

    // Handlers of the labels.
    /// Switches between the full calendar and compact mode (the title only).
    void Which_Month_Lbl_DblClick();
    void Which_Month_Lbl_MouseDown(int button, int shift, int x, int y);
    void Which_Month_Lbl_MouseMove(int button, int shift, int x, int y);
    void Which_Month_Lbl_MouseUp(int button, int shift, int x, int y);
    void Prev_Month_Lbl_MouseDown(int button, int shift, int x, int y);
    void Prev_Month_Lbl_MouseUp(int button, int shift, int x, int y);
    void Prev_Month_Lbl_MouseMove(int button, int shift, int x, int y);
    void Next_Month_Lbl_MouseDown(int button, int shift, int x, int y);
    void Next_Month_Lbl_MouseUp(int button, int shift, int x, int y);
    void Next_Month_Lbl_MouseMove(int button, int shift, int x, int y);
    void Box_Lbl_MouseMove(int index, int button, int shift, int x, int y);
    void Box_Caption_Lbl_MouseMove(int index, int button, int shift, int x, int y);
    void Day_Lbl_MouseMove(int index, int button, int shift, int x, int y);

    // The day boxes: the editor, the box menu and the balloon hold test.
    void Box_Lbl_DblClick(int index);
    void Box_Caption_Lbl_DblClick(int index);
    void Box_Lbl_MouseDown(int index, int button, int shift, int x, int y);
    void Box_Caption_Lbl_MouseDown(int index, int button, int shift, int x, int y);
    void Box_Lbl_MouseUp(int index, int button, int shift, int x, int y);
    void Box_Caption_Lbl_MouseUp(int index, int button, int shift, int x, int y);
    /// Opens the event editor on the day of box Index.
    void Edit_Box(int Index);
    /// The box menu at the cursor: Clear, Edit, Settings, Exit.
    void Popup_Menu(int Index);

    QTimer Dectect_Date_Timer;
    QTimer Compact_Timer;

    /// The work-area height (twips) at the last check.
    int Last_Desk_Height = 0;
    /// Where the left button went down on the title (twips, in the label),
    /// and the window's left and top edge at that moment.
    int Drag_X = 0;
    int Drag_Y = 0;
    int Drag_Left = 0;
    int Drag_Top = 0;

signals:
    /// The window has closed: the program ends.
    void closed();
    /// eventsChanged() has run: whatever shows the file's events reads it again.
    void eventsReread();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectHandlers();
    /// The arrows as buttons, the day boxes as days that take the focus.
    void setUpKeyboard();
    /// The Tab stops of the top bar, in their order.
    [[nodiscard]] std::array<QWidget *, 3> topBar() const;
    /// What a day box is read by: "Tuesday 5 March 2002".
    [[nodiscard]] QString dayBoxName(QDate date) const;
    /// The box that has the focus, -1 for none.
    [[nodiscard]] int focusedBox() const;
    /// Where the focus enters the grid: the day the keyboard last went to in
    /// the shown month, else today in today's month, else the month's first
    /// day.
    [[nodiscard]] QDate startDay() const;
    /// Shows the month of a day (the arrows' steps) and focuses its box.
    void focusDay(QDate day);
    /// The keys of the days: arrows, Home/End, Page Up/Down, Return and
    /// Space, the Menu key and Shift+F10. True when the key was one of them.
    bool dayKey(QKeyEvent *event);
    /// The box menu of box index, at the cursor or, from the keyboard, at the
    /// box.
    void popupBoxMenu(int index, bool atBox);
    void connectBoxHandlers();
    [[nodiscard]] DayBoxes dayBoxes();
    /// With balloon tooltips: the day's balloon when the left button is held
    /// on a box with a text for 0.3 s.
    void balloonHoldTest(int index);
    void updateTitle();
    void updateTitle(const QDateTime &now);
    /// The day the date watch last saw, and its stamp.
    void setToday(QDate today);
    /// The calendar moves on to a new day: the month of today, its theme,
    /// style, boxes and alert.
    void changeDay(QDate today);
    void stepMonth(int delta);
    void showToday();
    void showTodaysEvent();
    void switchBoxStyle();
    /// The event editor, the settings dialog or a balloon is open.
    [[nodiscard]] bool calendarInUse() const;
    [[nodiscard]] bool draggingPermitted() const;

    Support::App &m_app;
    CalendarLabels m_labels;
    QDate m_today;
    QString m_todayStamp;
    MenuRunner m_menuRunner = runPopupMenu;
    /// The day the keyboard last went to.
    QDate m_keyboardDay;
};

} // namespace Tavrin::MainWindow
