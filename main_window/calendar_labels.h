// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/month_grid.h"
#include "main_window/centred_line.h"

#include <QLabel>

#include <array>

namespace Tavrin::MainWindow {

/// The mouse buttons as the handlers take them, added up while several are
/// held.
inline constexpr int leftButton = 1;
inline constexpr int rightButton = 2;
inline constexpr int middleButton = 4;

/// A label that reports its mouse events as the calendar's handlers take
/// them: button (leftButton, rightButton, middleButton), Shift/Ctrl/Alt state, and X, Y in twips
/// relative to the label.
class CalendarLabel : public QLabel {
    Q_OBJECT
public:
    /// What the label is to a screen reader: a text, a day box of the month
    /// (named by its date, described by its event) or a button.
    enum class Kind { Text, Day, Button };

    explicit CalendarLabel(QWidget *parent = nullptr);

    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    /// The label is read as part of `owner`, as an event caption is read with
    /// its day box: it is no element of its own.
    void setPartOf(CalendarLabel *owner);
    [[nodiscard]] CalendarLabel *partOf() const { return m_owner; }
    /// The label read as part of this one, if any.
    [[nodiscard]] CalendarLabel *part() const { return m_part; }
    /// The text shown, as it was before fitting cut it and broke its lines.
    void setWholeText(const QString &text) { m_wholeText = text; }
    [[nodiscard]] QString wholeText() const;
    /// A day box that holds today.
    void setToday(bool today);
    [[nodiscard]] bool isToday() const { return m_today; }
    /// The label has the focus from the keyboard, and shows a ring for it.
    [[nodiscard]] bool focusRingShown() const { return m_ringShown && hasFocus(); }
    /// The label is one of the window's focus stops (its window moves the
    /// focus; a click on a day box, or on its caption, focuses the box). No
    /// focus policy is set for it: with one, QLabel lays out and draws every
    /// text through a text document of its own, which costs the calendar's
    /// start and every new month milliseconds.
    void setFocusStop(bool stop) { m_focusStop = stop; }
    [[nodiscard]] bool isFocusStop() const { return m_focusStop; }

signals:
    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);
    void clicked();
    void doubleClicked();
    /// A screen reader's press, or Return or Space on a day box.
    void pressed();
    /// A screen reader asked for the label's menu.
    void menuRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Kind m_kind = Kind::Text;
    CalendarLabel *m_owner = nullptr;
    CalendarLabel *m_part = nullptr;
    QString m_wholeText;
    bool m_today = false;
    bool m_ringShown = false;
    bool m_focusStop = false;
};

/// The title of the top bar, which the clock may relabel every second. It
/// paints the window's background beneath itself, so that a new text repaints
/// the label alone and not the window behind it, and a centred line of plain
/// text with a single painter, its frame only where a repaint reaches it. It
/// looks the same as a transparent label over the window. A clock's next
/// text is drawn from the glyphs of the last one where only digits changed.
class TitleLabel : public CalendarLabel {
    Q_OBJECT
public:
    explicit TitleLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CentredLine m_line;
};

/// The Shift/Ctrl/Alt state as the handlers take it: 1, 2 and 4 added up.
[[nodiscard]] int shiftCode(Qt::KeyboardModifiers modifiers);

using Core::boxCount;
inline constexpr int dayCount = Core::daysPerWeek;

/// The labels of the calendar window, by their fixed names. The window owns
/// them; layout, colouring and shaping work through this record.
struct CalendarLabels {
    QWidget *window = nullptr;
    TitleLabel *Which_Month_Lbl = nullptr;
    CalendarLabel *Prev_Month_Lbl = nullptr;
    CalendarLabel *Next_Month_Lbl = nullptr;
    std::array<CalendarLabel *, dayCount> Day_Lbl{};
    std::array<CalendarLabel *, boxCount> Box_Lbl{};
    std::array<CalendarLabel *, boxCount> Box_Caption_Lbl{};
    QLabel *DotDotDot_Lbl = nullptr;
};

} // namespace Tavrin::MainWindow
