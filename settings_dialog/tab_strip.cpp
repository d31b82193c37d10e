// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_dialog/tab_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace Tavrin::SettingsDialog {

namespace {

// Wraps a set of tabs onto rows and keeps one current index as the record of the choice. Clicks,
// arrow keys, window shortcuts and a filter on the application's key events all lead to
// setCurrentIndex, which checks the tab, lays the rows out again and emits currentChanged. The
// strip holds the keyboard focus for its tabs, so a tab asks its parent for the focus when it
// paints. The accessible interfaces click a tab and so take the same path. The strip needs its
// object name before addTab, because the tabs' names are built from it.
QStyleOptionTab tabOption(const StripTab *tab)
{
    QStyleOptionTab option;
    option.initFrom(tab);
    option.shape = QTabBar::RoundedNorth;
    option.text = tab->text();
    option.position = QStyleOptionTab::Middle;
    // Focus is added back in StripTab::paintEvent from the strip's state; the size hint is
    // measured without it.
    option.state &= ~QStyle::State_HasFocus;
    if (tab->isChecked())
        option.state |= QStyle::State_Selected;
    return option;
}

// The strip and its tabs as the accessibility bus shows them: a page tab
// list of page tabs, the selected one marked, each pressed by its action.
class AccessibleStripTab : public QAccessibleWidget {
public:
    explicit AccessibleStripTab(StripTab *tab) : QAccessibleWidget(tab, QAccessible::PageTab) { }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = s.checked = static_cast<const StripTab *>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // A click goes through the button's clicked signal, so the strip moves its index and rows just
    // as for the mouse.
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<StripTab *>(widget())->click();
    }
};

// The class name is ignored in favour of a cast, which also accepts subclasses. Returning null
// leaves other objects to Qt's remaining factories.
QAccessibleInterface *stripAccessible(const QString &, QObject *object)
{
    if (auto *tab = qobject_cast<StripTab *>(object))
        return new AccessibleStripTab(tab);
    if (auto *strip = qobject_cast<TabStrip *>(object))
        return new QAccessibleWidget(strip, QAccessible::PageTabList);
    return nullptr;
}

void installStripAccessible()
{
    // The static's initialiser runs once per process, so a second strip does not register the
    // factory again.
    static const bool installed = (QAccessible::installFactory(stripAccessible), true);
    Q_UNUSED(installed);
}

} // namespace

StripTab::StripTab(const QString &caption, QWidget *parent) : QAbstractButton(parent)
{
    setText(caption);
    setCheckable(true);
    setAutoExclusive(true);
    // The strip takes the keyboard for all of its tabs.
    setFocusPolicy(Qt::NoFocus);
}

QSize StripTab::sizeHint() const
{
    const QStyleOptionTab option = tabOption(this);
    // Measured with mnemonics handled, so that "&&" counts as the single "&" that is drawn.
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, caption + QSize(8, 4), this);
}

void StripTab::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTab option = tabOption(this);
    if (parentWidget() && parentWidget()->hasFocus() && isChecked())
        option.state |= QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_TabBarTab, option);
}

// At least one tab per row, since rowCount and layoutTabs divide by this number.
TabStrip::TabStrip(int tabsPerRow, QWidget *parent) : QWidget(parent), m_tabsPerRow(qMax(1, tabsPerRow))
{
    installStripAccessible();
    setFocusPolicy(Qt::StrongFocus);
    for (const auto &[keys, delta] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, delta = delta] { step(delta); });
    }
    // Ctrl+Tab and Ctrl+Shift+Tab are no shortcuts: X reports the second as
    // Backtab, whose key lookup also offers Ctrl+Tab, and two matching
    // shortcuts are ambiguous, so neither would run. The keys are taken
    // before any control of the window sees them.
    qApp->installEventFilter(this);
}

void TabStrip::step(int delta)
{
    // Adding count() before the remainder keeps it from going negative: with 5 tabs, from 0 by -1
    // gives (0 - 1 + 5) % 5 = 4. Without tabs the division by zero is avoided.
    if (count() > 0)
        setCurrentIndex((qMax(0, m_current) + delta + count()) % count());
}

bool TabStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // The filter sits on the application and sees the keys of every window, so the window is
    // compared before a key is taken.
    if (!tab || !(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        || static_cast<QWidget *>(watched)->window() != window())
        return QWidget::eventFilter(watched, event);
    step(key->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? -1 : 1);
    return true;
}

void TabStrip::addTab(const QString &caption)
{
    const int index = count();
    auto *tab = new StripTab(caption, this);
    tab->setObjectName(QStringLiteral("%1_Tab(%2)").arg(objectName()).arg(index + 1));
    // "&&" stands for one "&"; read out as shown.
    QString shown = caption;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    tab->setAccessibleName(shown);
    m_tabs.append(tab);
    m_captions.append(caption);
    // The captured index stays right because tabs are appended at the end and never removed or
    // reordered here.
    connect(tab, &StripTab::clicked, this, [this, index] { setCurrentIndex(index); });
    layoutTabs();
}

void TabStrip::setCurrentIndex(int index)
{
    // Choosing the current tab again ends here, with no new layout and no signal.
    if (index < -1 || index >= count() || index == m_current)
        return;
    // Set before layoutTabs, which reads it to find the selected row. The signal goes out last, so
    // its receivers find the new index and layout in place.
    m_current = index;
    if (index >= 0)
        m_tabs[index]->setChecked(true);
    layoutTabs();
    emit currentChanged(index);
}

int TabStrip::rowCount() const
{
    // Rounds up: 7 tabs at 3 per row give (7 + 2) / 3 = 3 rows, and no tabs give 0.
    return (count() + m_tabsPerRow - 1) / m_tabsPerRow;
}

int TabStrip::rowHeight() const
{
    int height = 0;
    for (const StripTab *tab : m_tabs)
        height = qMax(height, tab->sizeHint().height());
    return height;
}

QRect TabStrip::pageRect() const
{
    return rect().adjusted(0, rowCount() * rowHeight(), 0, 0);
}

void TabStrip::layoutTabs()
{
    const int rows = rowCount();
    const int height = rowHeight();
    // With no tab selected the last row counts as the selected one, which leaves the rows in their
    // natural order. With 3 rows and the selection in row 0, rows 0, 1, 2 go to places 2, 0, 1.
    const int selectedRow = m_current < 0 ? rows - 1 : m_current / m_tabsPerRow;
    for (int row = 0; row < rows; ++row) {
        // The selected tab's row moves down next to the page; the rows
        // below it move up one place each.
        int place = row;
        if (row == selectedRow)
            place = rows - 1;
        else if (row > selectedRow)
            place = row - 1;
        // A row fills the width, each tab in proportion to its caption.
        const int first = row * m_tabsPerRow;
        const int last = qMin(count(), first + m_tabsPerRow);
        int wanted = 0;
        for (int i = first; i < last; ++i)
            wanted += m_tabs[i]->sizeHint().width();
        int left = 0;
        int sum = 0;
        for (int i = first; i < last; ++i) {
            sum += m_tabs[i]->sizeHint().width();
            // The edge comes from the running sum, not from single rounded widths, so rounding
            // errors do not add up and tabs meet without gaps. Three equal tabs in 100 pixels end
            // at 33, 66 and 100; the last takes the exact width. The 64-bit product cannot
            // overflow.
            const int right = i + 1 == last ? width() : int(qint64(width()) * sum / qMax(1, wanted));
            m_tabs[i]->setGeometry(left, place * height, right - left, height);
            left = right;
        }
    }
    update();
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame covers just the page; the tabs above it paint themselves.
    frame.rect = pageRect();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabStrip::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Unlike step(), the arrows stop at the ends. With no tabs the computed indexes are turned
    // away by setCurrentIndex.
    case Qt::Key_Left: setCurrentIndex(qMax(0, m_current - 1)); break;
    case Qt::Key_Right: setCurrentIndex(qMin(count() - 1, m_current + 1)); break;
    case Qt::Key_Home: setCurrentIndex(0); break;
    case Qt::Key_End: setCurrentIndex(count() - 1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TabStrip::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The tabs never get focus events of their own, so they must be told to redraw their focus
    // mark.
    for (StripTab *tab : m_tabs)
        tab->update();
}

void TabStrip::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    for (StripTab *tab : m_tabs)
        tab->update();
}

} // namespace Tavrin::SettingsDialog
