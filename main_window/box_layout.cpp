// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_layout.h"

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

// Fixed geometry of the top bar and the header row (twips).
constexpr int barTop = 90;
constexpr int barHeight = 285;
constexpr int arrowSize = 285;
constexpr int prevLeft = 90;
constexpr int titleLeft = 495;
constexpr int titleGap = 100;
constexpr int headerTop = 450;
constexpr int headerHeight = 285;
constexpr int firstBoxLeft = 90;
constexpr int firstBoxTop = 810;
// Right and bottom margin of the window beyond the last column and row.
constexpr int windowMargin = 135;

struct StyleGeometry {
    int boxWidth;
    int boxHeight;
    int gap;
    int captionWidth;
    int captionHeight;
    int captionDx;
    int captionDy;
    Qt::Alignment captionAlignment;
    bool captionWordWrap;
};

constexpr StyleGeometry squareBoxes{825, 915, 75, 735, 600, 45, 270, Qt::AlignHCenter | Qt::AlignTop, true};
constexpr StyleGeometry thinBoxes{1275, 320, 150, 870, 220, 360, 55, Qt::AlignLeft | Qt::AlignTop, false};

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
    // Latin text is drawn by every face the bar asks for.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x250; }))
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

CalendarLabel *barLabel(QWidget *window, const QString &name, const QFont &font)
{
    auto *label = new CalendarLabel(window);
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

    labels.Prev_Month_Lbl = barLabel(window, QStringLiteral("Prev_Month_Lbl"), bar);
    labels.Prev_Month_Lbl->setText(QStringLiteral("<"));
    setTwipsGeometry(labels.Prev_Month_Lbl, QRect(prevLeft, barTop, arrowSize, arrowSize));

    labels.Which_Month_Lbl = barLabel(window, QStringLiteral("Which_Month_Lbl"), bar);
    setTwipsGeometry(labels.Which_Month_Lbl, QRect(titleLeft, barTop, arrowSize, barHeight));

    labels.Next_Month_Lbl = barLabel(window, QStringLiteral("Next_Month_Lbl"), bar);
    labels.Next_Month_Lbl->setText(QStringLiteral(">"));
    setTwipsGeometry(labels.Next_Month_Lbl, QRect(titleLeft, barTop, arrowSize, arrowSize));

    for (int j = 0; j < dayCount; ++j) {
        CalendarLabel *day = barLabel(window, QStringLiteral("Day_Lbl_%1").arg(j), bar);
        day->setProperty("index", j);
        setTwipsGeometry(day, QRect(firstBoxLeft, headerTop, arrowSize, headerHeight));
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
        Support::setBackColour(boxLabel, whiteColour);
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
    setTwipsGeometry(labels.Box_Lbl[0], QRect(firstBoxLeft, firstBoxTop, squareBoxes.boxWidth, squareBoxes.boxHeight));

    // Scratch space of the text fitting: measured with the captions' font,
    // never shown.
    labels.DotDotDot_Lbl = new QLabel(window);
    labels.DotDotDot_Lbl->setObjectName(QStringLiteral("DotDotDot_Lbl"));
    labels.DotDotDot_Lbl->setFont(caption);
    labels.DotDotDot_Lbl->hide();

    Support::setBackColour(window, desktopGreyColour);
    // A complete layout from the start; the window lays out its own style
    // again before it is first shown.
    Which_Style(labels, 1);
    return labels;
}

void Which_Style(CalendarLabels &labels, qint16 style)
{
    const StyleGeometry &g = style == 0 ? thinBoxes : squareBoxes;

    std::array<QRect, boxCount> boxes;
    boxes[0] = QRect(twipsGeometry(labels.Box_Lbl[0]).topLeft(), QSize(g.boxWidth, g.boxHeight));
    for (int i = 0; i < boxCount; ++i) {
        const int r = i / dayCount;
        const int c = i % dayCount;
        QRect &box = boxes[i];
        if (i > 0)
            box = QRect(boxes[0].topLeft(), QSize(g.boxWidth, g.boxHeight));
        // Each box refers only to boxes of lower index, already laid out.
        if (r >= 1)
            box.moveTop(boxes[dayCount * (r - 1)].top() + g.boxHeight + g.gap);
        if (c >= 1)
            box.moveLeft(boxes[c - 1].left() + g.boxWidth + g.gap);
        setTwipsGeometry(labels.Box_Lbl[i], box);

        CalendarLabel *caption = labels.Box_Caption_Lbl[i];
        setTwipsGeometry(caption, QRect(box.left() + g.captionDx, box.top() + g.captionDy,
                                        g.captionWidth, g.captionHeight));
        caption->setAlignment(g.captionAlignment);
        caption->setWordWrap(g.captionWordWrap);
    }

    for (int j = 0; j < dayCount; ++j) {
        QRect header = twipsGeometry(labels.Day_Lbl[j]);
        header.setLeft(boxes[j].left());
        header.setWidth(boxes[0].width());
        setTwipsGeometry(labels.Day_Lbl[j], header);
    }

    const QRect lastHeader = twipsGeometry(labels.Day_Lbl[dayCount - 1]);
    QRect next = twipsGeometry(labels.Next_Month_Lbl);
    next.moveLeft(lastHeader.left() + lastHeader.width() - next.width());
    setTwipsGeometry(labels.Next_Month_Lbl, next);

    QRect title = twipsGeometry(labels.Which_Month_Lbl);
    title.setWidth(next.left() - title.left() - titleGap);
    setTwipsGeometry(labels.Which_Month_Lbl, title);

    const QRect lastBox = boxes[boxCount - 1];
    const QRect lastColumn = boxes[dayCount - 1];
    const QRect window = twipsGeometry(labels.window);
    setTwipsGeometry(labels.window,
                     QRect(window.topLeft(), QSize(lastColumn.left() + lastColumn.width() + windowMargin,
                                                   lastBox.top() + lastBox.height() + windowMargin)));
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
