// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_layout.h"

#include "core/box_geometry.h"

#include "main_window/colours.h"
#include "support/system_colours.h"
#include "support/twips.h"

#include <QFrame>
#include <QGlyphRun>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace Tavrin::MainWindow {

namespace {

using Support::setTwipsGeometry;
using Support::twipsGeometry;

QFont barFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// Every character of the text gets a glyph from the face or its fallbacks:
// laid out, a missing character shows as glyph 0.
bool drawsAll(const QFont &font, const QString &text)
{
    if (isLatinText(text))
        return true;
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::none_of(runs.begin(), runs.end(), [](const QGlyphRun &run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
    });
}

QFont boxFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

void setSingleBorder(QLabel *label)
{
    // Shape and shadow in one call: each change of the frame style measures
    // the frame and the label's layout margins again.
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
}

template <class Label = CalendarLabel>
Label *barLabel(QWidget *window, const QString &name, const QFont &font)
{
    auto *label = new Label(window);
    label->setObjectName(name);
    setSingleBorder(label);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(false);
    label->setFont(font);
    return label;
}

} // namespace

QFont captionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    return font;
}

CalendarLabels createCalendarLabels(QWidget *window)
{
    CalendarLabels labels;
    labels.window = window;
    const QFont bar = barFont();
    const QFont box = boxFont();
    const QFont caption = captionFont();

    // Right to left the grid is mirrored: the previous month's arrow sits on
    // the right, where that direction's reading begins, and points there.
    const bool rightToLeft = window->isRightToLeft();
    labels.Prev_Month_Lbl = barLabel(window, QStringLiteral("Prev_Month_Lbl"), bar);
    labels.Prev_Month_Lbl->setText(rightToLeft ? QStringLiteral(">") : QStringLiteral("<"));

    labels.Which_Month_Lbl = barLabel<TitleLabel>(window, QStringLiteral("Which_Month_Lbl"), bar);

    labels.Next_Month_Lbl = barLabel(window, QStringLiteral("Next_Month_Lbl"), bar);
    labels.Next_Month_Lbl->setText(rightToLeft ? QStringLiteral("<") : QStringLiteral(">"));

    for (int j = 0; j < dayCount; ++j) {
        CalendarLabel *day = barLabel(window, QStringLiteral("Day_Lbl_%1").arg(j), bar);
        day->setProperty("index", j);
        labels.Day_Lbl[j] = day;
    }

    for (int i = 0; i < boxCount; ++i) {
        auto *boxLabel = new CalendarLabel(window);
        boxLabel->setObjectName(QStringLiteral("Box_Lbl_%1").arg(i));
        boxLabel->setProperty("index", i);
        setSingleBorder(boxLabel);
        boxLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        boxLabel->setIndent(1);
        boxLabel->setFont(box);
        Support::setBackColour(boxLabel, Core::whiteColour);
        labels.Box_Lbl[i] = boxLabel;

        // Created right after its box, as a sibling: it lies in front of the
        // box, keeps window coordinates, and being inside the box it adds
        // nothing to the window's shape.
        auto *captionLabel = new CalendarLabel(window);
        captionLabel->setObjectName(QStringLiteral("Box_Caption_Lbl_%1").arg(i));
        captionLabel->setProperty("index", i);
        captionLabel->setFrameShape(QFrame::NoFrame);
        captionLabel->setAutoFillBackground(false);
        captionLabel->setFont(caption);
        labels.Box_Caption_Lbl[i] = captionLabel;
    }

    // Scratch space of the text fitting: measured with the captions' font,
    // never shown.
    labels.DotDotDot_Lbl = new QLabel(window);
    labels.DotDotDot_Lbl->setObjectName(QStringLiteral("DotDotDot_Lbl"));
    labels.DotDotDot_Lbl->setFont(caption);
    labels.DotDotDot_Lbl->hide();

    Support::setBackColour(window, Core::desktopGreyColour);
    // A complete layout from the start; the window lays out its own style
    // again before it is first shown.
    Which_Style(labels, 1);
    return labels;
}

void Which_Style(CalendarLabels &labels, qint16 style)
{
    const Core::BoxGeometry &g = Core::boxGeometry(style);
    for (int i = 0; i < boxCount; ++i) {
        setTwipsGeometry(labels.Box_Lbl[i], g.boxes[i]);
        CalendarLabel *caption = labels.Box_Caption_Lbl[i];
        setTwipsGeometry(caption, g.captions[i]);
        caption->setAlignment(g.captionAlignment);
        caption->setWordWrap(g.captionWordWrap);
    }
    for (int j = 0; j < dayCount; ++j)
        setTwipsGeometry(labels.Day_Lbl[j], g.headers[j]);
    setTwipsGeometry(labels.Prev_Month_Lbl, g.previousArrow);
    setTwipsGeometry(labels.Next_Month_Lbl, g.nextArrow);
    // Of a fixed size between layouts: a new title then asks the window for
    // no layout pass.
    TitleLabel *title = labels.Which_Month_Lbl;
    title->setMinimumSize(0, 0);
    title->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setTwipsGeometry(title, g.title);
    title->setFixedSize(title->size());
    setTwipsGeometry(labels.window, QRect(twipsGeometry(labels.window).topLeft(), g.window));
}

bool isLatinText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; });
}

QFont barFontFor(const QString &text)
{
    QFont font = barFont();
    if (drawsAll(font, text))
        return font;
    font.setItalic(false);
    if (drawsAll(font, text))
        return font;
    QFont any;
    any.setPointSizeF(font.pointSizeF());
    any.setBold(true);
    return any;
}

qint16 DDD_Style(const Core::AppState &state)
{
    return state.effectiveStyle();
}

} // namespace Tavrin::MainWindow
