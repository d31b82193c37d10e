// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/box_geometry.h"

namespace Tavrin::Core {

namespace {

// Fixed geometry of the top bar, the header row and the first box (twips).
constexpr int barTop = 90;
constexpr int barHeight = 285;
constexpr int arrowSize = 285;
constexpr int previousLeft = 90;
constexpr int titleLeft = 495;
constexpr int titleGap = 100;
constexpr int headerTop = 450;
constexpr int headerHeight = 285;
constexpr int firstBoxLeft = 90;
constexpr int firstBoxTop = 810;
// Right and bottom margin of the window beyond the last column and row.
constexpr int windowMargin = 135;

// Both tables below fill these fields by position, so a new or moved field must be matched in
// each. The gap separates columns and rows alike.
struct StyleMeasures {
    int boxWidth;
    int boxHeight;
    int gap;
    int captionWidth;
    int captionHeight;
    // Offset of the caption from its box's top left corner, not from the window's.
    int captionDx;
    int captionDy;
    Qt::Alignment captionAlignment;
    bool captionWordWrap;
};

// The caption is centred across the box: 45 + 735 leaves 45 of the 825 on the right.
constexpr StyleMeasures squareBoxes{825, 915, 75, 735, 600, 45, 270, Qt::AlignHCenter | Qt::AlignTop, true};
constexpr StyleMeasures thinBoxes{1275, 320, 150, 870, 220, 360, 55, Qt::AlignLeft | Qt::AlignTop, false};

BoxGeometry layOut(const StyleMeasures &m)
{
    BoxGeometry g;
    for (int i = 0; i < boxCount; ++i) {
        // Boxes run row by row: with seven days to a week, index 8 is row 1, column 1, which for
        // square boxes starts at 990, 1800.
        const int row = i / daysPerWeek;
        const int column = i % daysPerWeek;
        const QRect box(firstBoxLeft + column * (m.boxWidth + m.gap), firstBoxTop + row * (m.boxHeight + m.gap),
                        m.boxWidth, m.boxHeight);
        g.boxes[std::size_t(i)] = box;
        g.captions[std::size_t(i)] = QRect(box.left() + m.captionDx, box.top() + m.captionDy, m.captionWidth,
                                           m.captionHeight);
    }
    // Headers take their left edge from the first row of boxes, so the boxes must be placed first.
    for (int j = 0; j < daysPerWeek; ++j)
        g.headers[std::size_t(j)] = QRect(g.boxes[std::size_t(j)].left(), headerTop, m.boxWidth, headerHeight);
    g.previousArrow = QRect(previousLeft, barTop, arrowSize, arrowSize);
    const QRect &lastHeader = g.headers[daysPerWeek - 1];
    // Left plus width, because QRect::right() is one less for historical reasons. Square boxes end
    // at 5490 + 825 = 6315, which puts the arrow at 6030.
    g.nextArrow = QRect(lastHeader.left() + lastHeader.width() - arrowSize, barTop, arrowSize, arrowSize);
    g.title = QRect(titleLeft, barTop, g.nextArrow.left() - titleLeft - titleGap, barHeight);
    const QRect &lastBox = g.boxes[boxCount - 1];
    const QRect &lastColumn = g.boxes[daysPerWeek - 1];
    g.window = QSize(lastColumn.left() + lastColumn.width() + windowMargin,
                     lastBox.top() + lastBox.height() + windowMargin);
    g.captionAlignment = m.captionAlignment;
    g.captionWordWrap = m.captionWordWrap;
    return g;
}

} // namespace

const BoxGeometry &boxGeometry(int style)
{
    // Each layout is computed once, at the first call, and the returned reference stays valid
    // until the program exits.
    static const BoxGeometry thin = layOut(thinBoxes);
    static const BoxGeometry square = layOut(squareBoxes);
    return style == 0 ? thin : square;
}

} // namespace Tavrin::Core
