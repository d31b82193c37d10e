// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/popup_menus.h"

#include "core/month_grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QVariant>

#include <array>

namespace Tavrin::MainWindow {

namespace {

// The menu's own abbreviations, through the catalogue rather than the locale's.
constexpr std::array<const char *, 12> monthAbbreviations{
    QT_TRANSLATE_NOOP("MonthMenu", "Jan"), QT_TRANSLATE_NOOP("MonthMenu", "Feb"),
    QT_TRANSLATE_NOOP("MonthMenu", "Mar"), QT_TRANSLATE_NOOP("MonthMenu", "Apr"),
    QT_TRANSLATE_NOOP("MonthMenu", "May"), QT_TRANSLATE_NOOP("MonthMenu", "Jun"),
    QT_TRANSLATE_NOOP("MonthMenu", "Jul"), QT_TRANSLATE_NOOP("MonthMenu", "Aug"),
    QT_TRANSLATE_NOOP("MonthMenu", "Sep"), QT_TRANSLATE_NOOP("MonthMenu", "Oct"),
    QT_TRANSLATE_NOOP("MonthMenu", "Nov"), QT_TRANSLATE_NOOP("MonthMenu", "Dec")};

// The id travels in the action's data, which is where menuItemId reads it back after the menu
// closes.
QAction *addItem(QMenu &menu, const QString &text, int id)
{
    QAction *action = menu.addAction(text);
    action->setData(id);
    return action;
}

} // namespace

std::unique_ptr<QMenu> buildMonthMenu(int shownMonth, int shownYear, QDate today, QWidget *owner)
{
    // The menu has two owners, the returned pointer and the Qt parent. Deleting it through the
    // pointer first detaches it from owner, so the pointer must go before owner does, or the menu
    // is deleted twice.
    auto menu = std::make_unique<QMenu>(owner);
    menu->setObjectName(QStringLiteral("Month_Menu"));
    for (int month = 1; month <= 12; ++month) {
        QString text = QCoreApplication::translate("MonthMenu", monthAbbreviations[month - 1]);
        if (shownYear == today.year() && month == today.month())
            text.prepend(QLatin1String("- "));
        QAction *action = addItem(*menu, text, month);
        // A disabled item cannot be chosen, so picking a month from this menu always means a
        // change.
        action->setEnabled(month != shownMonth);
    }
    return menu;
}

std::unique_ptr<QMenu> buildYearMenu(int shownYear, bool compact, const Core::CalendarLocale &locale, QWidget *owner)
{
    auto menu = std::make_unique<QMenu>(owner);
    menu->setObjectName(QStringLiteral("Year_Menu"));
    if (compact) {
        addItem(*menu, QCoreApplication::translate("YearMenu", "Expand"), expandItemId);
        return menu;
    }
    const auto addYear = [&](int offset, int id) {
        const int year = shownYear + offset;
        QAction *action = addItem(*menu, locale.number(year), id);
        // With 9998 shown, one year on gives 9999 and stays enabled, while two years on gives
        // 10000 and is greyed.
        action->setEnabled(year >= Core::minYear && year <= Core::maxYear);
    };
    addYear(-2, twoYearsBackItemId);
    addYear(-1, oneYearBackItemId);
    addItem(*menu, QCoreApplication::translate("YearMenu", "Current Month\\Year"), currentMonthItemId);
    addYear(1, oneYearOnItemId);
    addYear(2, twoYearsOnItemId);
    return menu;
}

int menuItemId(const QAction *action)
{
    // No id in these menus is 0, so 0 can stand for a dismissed menu, for which exec returns null.
    return action ? action->data().toInt() : 0;
}

int runPopupMenu(QMenu &menu)
{
    const QVariant place = menu.property(menuPlaceProperty);
    QPoint at = place.isValid() ? place.toPoint() : QCursor::pos();
    // The menu has not been laid out yet, so its width comes from the size hint: a hint of 120 at
    // x 500 opens it at 440.
    at.rx() -= menu.sizeHint().width() / 2;
    return menuItemId(menu.exec(at));
}

} // namespace Tavrin::MainWindow
