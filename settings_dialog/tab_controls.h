// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/twips.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QSlider>
#include <QString>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace Tavrin::SettingsDialog {

/// A control of a tab: a child of `parent` with its fixed name as object
/// name, placed in twips. `caption` is the text it starts with (given again
/// among the constructor's arguments where the control takes one); it is
/// not copied into an accessible name, since a screen reader reads the live
/// text. A control without text is given a short human name by its tab,
/// never the fixed name.
template <class Control, class... Args>
Control *makeControl(QWidget *parent, const QString &name, const QRect &twips, const QString &caption = {},
                     Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    Support::setTwipsGeometry(control, twips);
    Q_UNUSED(caption)
    return control;
}

/// "Arial" at a point size; fontconfig gives its metric twin.
inline QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/// A captioned group frame of a tab, its caption and its controls in Arial
/// 8 pt, the font their twips geometry is made for.
inline QGroupBox *makeGroup(QWidget *frame, const QString &name, const QRect &twips, const QString &caption)
{
    auto *group = makeControl<QGroupBox>(frame, name, twips, caption, caption);
    group->setFont(arial(8));
    return group;
}

/// Shows a label as an example day box: black bold text at its top left on
/// white, in a frame.
inline void showAsDayBox(QLabel *label)
{
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    QFont bold; // only the weight; the rest comes from the frame
    bold.setBold(true);
    label->setFont(bold);
}

/// The name of an indexed control, "Tips_Opt(0)".
inline QString indexedName(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

/// Sets a slider's tip text and, while its thumb is held, shows the tip
/// beside the thumb.
inline void setSliderTip(QSlider *slider, const QString &text)
{
    slider->setToolTip(text);
    if (!slider->isSliderDown() || !slider->isVisible())
        return;
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    const int along = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), slider->sliderPosition(),
                                                      horizontal ? slider->width() : slider->height(),
                                                      slider->invertedAppearance());
    const QPoint thumb = horizontal ? QPoint(along, slider->height()) : QPoint(slider->width(), along);
    QToolTip::showText(slider->mapToGlobal(thumb), text, slider);
}

} // namespace Tavrin::SettingsDialog
