// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

namespace Tavrin::SettingsDialog {

/// One tab of a TabStrip, drawn by the style as a tab.
class StripTab : public QAbstractButton {
    Q_OBJECT
public:
    explicit StripTab(const QString &caption, QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// A tab strip whose tabs wrap onto rows of equal width: the row holding
/// the selected tab lies next to the page, as on the classic multi-row tab
/// strip. Captions mark a literal "&" as "&&". The strip is one stop of the
/// Tab key; Left and Right, Home and End choose a tab, and Ctrl+Tab,
/// Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp do so anywhere in its window.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(int tabsPerRow, QWidget *parent = nullptr);

    void addTab(const QString &caption);
    [[nodiscard]] int count() const { return int(m_tabs.size()); }
    [[nodiscard]] QString tabText(int index) const { return m_captions.value(index); }
    [[nodiscard]] StripTab *tab(int index) const { return m_tabs.value(index); }
    /// The selected tab, -1 when none is.
    [[nodiscard]] int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    /// The page area below the tabs, in the strip's coordinates.
    [[nodiscard]] QRect pageRect() const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Selects the tab delta places on, round from the last to the first.
    void step(int delta);
    void layoutTabs();
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] int rowHeight() const;

    int m_tabsPerRow;
    int m_current = -1;
    QList<StripTab *> m_tabs;
    QStringList m_captions;
};

} // namespace Tavrin::SettingsDialog
