// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/centred_line.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <optional>

namespace Tavrin::MainWindow {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

quint32 pairKey(QChar first, QChar second)
{
    return (quint32(first.unicode()) << 16) | second.unicode();
}

// A text drawText would lay out on more than one line, with tabs, as one of
// several variants (split by U+009C), or not wholly left to right.
bool hasBreaks(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
        // Right-to-left runs are drawn in an order of their own.
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDF:
        case QChar::DirPDI: return true;
        default: break;
        }
    }
    return false;
}

// The text on one line from x = 0, as drawText lays out a line it is to
// align itself: trailing spaces count, and the line has all the room it needs.
std::optional<QTextLine> layOutLine(QTextLayout &layout)
{
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::ManualWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = line.isValid() && !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine)
        return std::nullopt;
    return line;
}

} // namespace

bool CentredLine::draw(QPainter &painter, const QRect &rect, const QString &text)
{
    const QFont &font = painter.font();
    // The font is the painter's, sized for its device.
    const QPaintDevice *device = painter.device();
    const QSize dpi(device->logicalDpiX(), device->logicalDpiY());
    if (font != m_font || font.resolveMask() != m_font.resolveMask() || dpi != m_dpi
        || device->devicePixelRatio() != m_pixelRatio) {
        m_font = font;
        m_dpi = dpi;
        m_pixelRatio = device->devicePixelRatio();
        m_shapes.clear();
        m_learnt.clear();
        m_laidOut = false;
    }
    if (rect != m_rect)
        m_laidOut = false;
    // Lines drawText draws over or under the text are left to it.
    if (text.isEmpty() || hasBreaks(text) || font.underline() || font.overline() || font.strikeOut())
        return false;
    if (!(m_laidOut && swapDigits(text)) && !layOut(text, rect)) {
        m_laidOut = false;
        return false;
    }
    painter.drawGlyphRun(m_origin, m_run);
    return true;
}

bool CentredLine::layOut(const QString &text, const QRect &rect)
{
    QTextLayout layout(text, m_font);
    const std::optional<QTextLine> line = layOutLine(layout);
    // A text wider or taller than the rectangle is clipped to it by drawText.
    if (!line || line->naturalTextWidth() > rect.width() || line->height() > rect.height())
        return false;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != text.size())
        return false;
    m_run = runs.first();
    // Where drawText puts a line it centres.
    m_origin = QPointF(rect.x() + (rect.width() - line->horizontalAdvance()) / 2,
                       rect.y() + (rect.height() - line->height()) / 2);
    m_rect = rect;
    m_text = text;
    m_laidOut = true;
    return true;
}

void CentredLine::learnPairs(const QString &probe)
{
    QTextLayout layout(probe, m_font);
    const std::optional<QTextLine> line = layOutLine(layout);
    const QList<QGlyphRun> runs = line ? layout.glyphRuns() : QList<QGlyphRun>();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != probe.size()
        || runs.first().rawFont() != m_run.rawFont())
        return;
    const QList<quint32> glyphs = runs.first().glyphIndexes();
    const QList<QPointF> positions = runs.first().positions();
    for (qsizetype i = 0; i + 1 < probe.size(); ++i) {
        const Shape shape{true, glyphs[i], glyphs[i + 1], positions[i + 1].x() - positions[i].x()};
        const quint32 key = pairKey(probe[i], probe[i + 1]);
        const auto known = m_shapes.constFind(key);
        // A pair the font shapes differently in two places depends on more
        // than the pair: it is never swapped.
        if (known == m_shapes.constEnd())
            m_shapes.insert(key, shape);
        else if (known->first != shape.first || known->second != shape.second || known->advance != shape.advance)
            m_shapes.insert(key, Shape{});
    }
}

CentredLine::Shape CentredLine::pair(QChar first, QChar second)
{
    const quint32 key = pairKey(first, second);
    auto found = m_shapes.constFind(key);
    if (found != m_shapes.constEnd())
        return *found;
    // Learnt a set at a time, with one layout of a text that holds every
    // pair of the set: each digit beside each digit, or beside the one
    // character next to the digits.
    const QChar other = isDigit(first) ? second : first;
    const QChar set = isDigit(other) ? QChar(u'0') : other;
    if (!m_learnt.contains(set)) {
        m_learnt.insert(set);
        QString probe;
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            probe += isDigit(other) ? QChar(digit) : other;
            for (char16_t next = u'0'; next <= u'9' && isDigit(other); ++next)
                probe += QChar(next), probe += QChar(digit);
            if (!isDigit(other))
                probe += QChar(digit);
        }
        if (!isDigit(other))
            probe += other;
        learnPairs(probe);
        found = m_shapes.constFind(key);
        if (found != m_shapes.constEnd())
            return *found;
    }
    m_shapes.insert(key, Shape{});
    return {};
}

bool CentredLine::swapDigits(const QString &text)
{
    if (text == m_text)
        return true;
    const qsizetype size = text.size();
    if (size != m_text.size())
        return false;
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == m_text[i])
            continue;
        // The last character's advance sets the line's width, and with it
        // where the line starts: a change there is laid out anew.
        if (i + 1 == size || !isDigit(text[i]) || !isDigit(m_text[i]))
            return false;
        changed.append(i);
    }
    // The glyphs stay where they are when every changed digit meets its
    // neighbours as the digit it replaces did: the same advance, and the
    // glyphs the font gives each pair, the old pairs as laid out.
    const QList<quint32> &laidOut = m_run.glyphIndexes();
    QList<quint32> glyphs = laidOut;
    for (const qsizetype i : changed) {
        const Shape now = pair(text[i], text[i + 1]);
        const Shape before = pair(m_text[i], m_text[i + 1]);
        if (!now.valid || !before.valid || now.advance != before.advance || before.first != laidOut[i]
            || before.second != laidOut[i + 1])
            return false;
        glyphs[i] = now.first;
    }
    for (const qsizetype i : changed) {
        if (pair(text[i], text[i + 1]).second != glyphs[i + 1])
            return false;
        if (i == 0)
            continue;
        const Shape now = pair(text[i - 1], text[i]);
        const Shape before = pair(m_text[i - 1], m_text[i]);
        if (!now.valid || !before.valid || now.advance != before.advance || now.first != glyphs[i - 1]
            || now.second != glyphs[i] || before.first != laidOut[i - 1] || before.second != laidOut[i])
            return false;
    }
    m_run.setGlyphIndexes(glyphs);
    m_text = text;
    return true;
}

} // namespace Tavrin::MainWindow
