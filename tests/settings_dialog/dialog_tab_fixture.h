// SPDX-License-Identifier: GPL-3.0-or-later
// The pack fixture's App (temporary program folder, settings in memory,
// scripted message boxes, 5 March 2002, the recording wallpaper service)
// around a stand-in dialog window holding one frame per tab, at the dialog's
// frame rectangle.
#pragma once

#include "../themes/pack_fixture.h"
#include "support/twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QFrame>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace Tavrin::Testing {

struct DialogTabFixture : PackFixture {
    DialogTabFixture()
    {
        dialog->setObjectName(QStringLiteral("Settings_Frm"));
        Support::setTwipsGeometry(dialog.get(), {600, 600, 5730, 5565});
        app.state.Use_Themes = 0;
        app.state.Use_Theme_Style = 0;
        app.state.Use_Theme_Pos = 0;
    }

    /// A frame of the dialog, as the dialog places each of its eight.
    QFrame *newFrame()
    {
        auto *frame = new QFrame(dialog.get());
        Support::setTwipsGeometry(frame, {225, 765, 5145, 3840});
        return frame;
    }

    /// A complete pack: the details text and all twelve pictures.
    bool makeFullPack(const QString &pack, const QByteArray &details)
    {
        return makePack(pack, details, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    }

    /// The controls of a frame that carry a fixed name ("Style1_Opt",
    /// "Tips_Opt(2)"), whose accessible name must be their caption or that name.
    static QList<QWidget *> namedControls(QWidget *frame)
    {
        static const QRegularExpression fixedName(
            QStringLiteral("^[A-Z][A-Za-z0-9]*(_[A-Za-z0-9]+)*_[A-Z][a-z]+(\\(\\d\\))?$"));
        QList<QWidget *> controls;
        for (QWidget *child : frame->findChildren<QWidget *>())
            if (fixedName.match(child->objectName()).hasMatch())
                controls.append(child);
        return controls;
    }

    /// The named controls of a frame whose caption is cut: a button, check
    /// box or option wider or taller than its place, a one-line label wider
    /// or taller than itself, a wrapped label whose lines need more height,
    /// a group frame title wider than the frame.
    static QStringList cutCaptions(QWidget *frame)
    {
        QStringList cut;
        for (QWidget *control : namedControls(frame)) {
            QSize needed;
            if (auto *button = qobject_cast<QAbstractButton *>(control); button && !button->text().isEmpty()) {
                // The caption's lines, and for a check box or an option its
                // indicator; a push button's bevel takes two pixels each side.
                const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
                const int lines = button->fontMetrics().height();
                // A tool button's caption stands alone under its picture.
                const bool tool = qobject_cast<QToolButton *>(button);
                needed = {
                    tool ? button->fontMetrics().horizontalAdvance(button->text()) + 4 : button->sizeHint().width(),
                    indicator
                        ? std::max(lines, button->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, button))
                        : lines + 4};
            } else if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty()) {
                const int frameWidth = 2 * label->frameWidth();
                if (label->wordWrap())
                    needed = {0, label->heightForWidth(label->width())};
                else
                    needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text())
                        + QSize(frameWidth, frameWidth);
            } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
                needed = {group->fontMetrics().horizontalAdvance(group->title()) + 16, 0};
            }
            if (needed.width() > control->width() || needed.height() > control->height())
                cut.append(QStringLiteral("%1 needs %2 x %3 of %4 x %5")
                               .arg(control->objectName())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(control->width())
                               .arg(control->height()));
        }
        return cut;
    }

    static QString accessibleName(QWidget *widget)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }

    // Children go with the window, before the App they use.
    std::unique_ptr<QWidget> dialog = std::make_unique<QWidget>();
};

} // namespace Tavrin::Testing
