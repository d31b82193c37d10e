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

    /// The labels, to be read: the balloon places itself by a day's caption.
    [[nodiscard]] const CalendarLabels &labels() const { return m_labels; }
    /// Today as day ":" month ":" year, as last seen by the date watch.
    [[nodiscard]] QString todayStamp() const { return m_todayStamp; }
    /// How popup menus are run; tests choose an item without a menu loop.
    void setMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

    // What the other windows, the importers and the program call.
    /// Makes the settings in the App's state take effect: the theme pack of
    /// the current month and its wallpaper, the box style, the title, then
    /// the shown month rebuilt (headers, boxes, position and shape, event
    /// texts, colours, today); the compact timer runs with automatic compact
    /// mode on and is stopped with it off. A compact window keeps its grid
    /// hidden and takes the colours, shape and position only.
    void applySettings();
    /// calendar.dat has changed (an editor's save, an import, the dialog's
    /// events): the shown month's boxes take the file's texts again. Every
    /// writer of the file calls this.
    void eventsChanged();
    /// The twelve-month wallpaper preview begins: the date watch stops and
    /// the window takes no input until endPreview().
    void beginPreview();
    /// The preview's title in place of the month's; the clock's next tick
    /// after endPreview() puts the month's back.
    void showPreviewTitle(const QString &text);
    /// The box style and the position in force (the theme pack's where the
    /// settings take them from it): the boxes laid out, the window re-shaped
    /// and moved.
    void applyStyleAndPosition();
    /// The preview has ended and the state is as before it: the window takes
    /// the style and position in force, takes input again and the date watch
    /// runs.
    void endPreview();
    /// Headers, boxes, events, colours and today, without the title; nothing
    /// while compact. Every balloon asks for it when it opens.
    void rebuildShownMonth();
    /// A new idle minute for the compact timer, while full and with
    /// automatic compact mode on: the user did something in a window of the
    /// calendar's.
    void restartCompactTimer();
    /// Another start of the program or the alert's notification asks for the
    /// calendar: it leaves compact mode and comes forward.
    void comeForward();
    /// Shows the month of day and opens the event editor on it.
    void editDay(QDate day);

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
    // The month grid.
    void Reset_Boxes();
    void Hide_Misc_Boxes();
    /// Lays the month onto the boxes, then positions and shapes the window.
    void Setup_Boxes(int month, int year);
    void Set_Day_Headers();
    void Mark_Today();
    /// Moves the window to the position in force in the work area.
    void placeWindow();

    /// The redraw after a change of the shown month: the title, and unless
    /// compact, headers, boxes, events, colours and today.
    void redrawMonth();

    // Desktop placement.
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
    /// The box menu at the cursor: Clear, Edit, Settings, Exit.
    void Popup_Menu(int index);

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
    void switchBoxStyle();
    /// The event editor, the settings dialog or a balloon is open.
    [[nodiscard]] bool calendarInUse() const;
    [[nodiscard]] bool draggingPermitted() const;

    Support::App &m_app;
    /// Children of the window under their own names, where tests find them.
    QTimer Dectect_Date_Timer{this};
    QTimer Compact_Timer{this};

    /// The work-area height (twips) at the last check.
    int Last_Desk_Height = 0;
    /// Where the left button went down on the title (twips, in the label),
    /// and the window's left and top edge at that moment.
    int Drag_X = 0;
    int Drag_Y = 0;
    int Drag_Left = 0;
    int Drag_Top = 0;

    CalendarLabels m_labels;
    QDate m_today;
    QString m_todayStamp;
    MenuRunner m_menuRunner = runPopupMenu;
    /// The day the keyboard last went to.
    QDate m_keyboardDay;
};

} // namespace Tavrin::MainWindow
