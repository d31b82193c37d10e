// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/text_fitting.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace Tavrin::MainWindow {

namespace {

const QString lineBreak = QStringLiteral("\r\n");
const QString ellipsis = QStringLiteral("...");

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

int lineAdvance(const QFontMetrics &metrics, QStringView line)
{
    return line.isEmpty() ? 0 : metrics.horizontalAdvance(line.toString());
}

char32_t codePointAt(QStringView text, qsizetype p)
{
    const QChar c = text[p];
    if (c.isHighSurrogate() && p + 1 < text.size() && text[p + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[p + 1]);
    return c.unicode();
}

/// The code point that ends at p, and where it starts.
char32_t codePointBefore(QStringView text, qsizetype p, qsizetype *start = nullptr)
{
    qsizetype q = p - 1;
    if (q > 0 && text[q].isLowSurrogate() && text[q - 1].isHighSurrogate())
        --q;
    if (start)
        *start = q;
    return codePointAt(text, q);
}

bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool isControl(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

/// Characters that never start a cluster: marks, the joiner, emoji
/// modifiers and tags.
bool extendsCluster(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing
        || category == QChar::Mark_SpacingCombining || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF)
        || (c >= 0xE0020 && c <= 0xE007F);
}

bool isPictographic(char32_t c)
{
    return QChar::category(c) == QChar::Symbol_Other || (c >= 0x1F000 && c <= 0x1FAFF);
}

/// False for a break that splits what is plainly one character. Qt's
/// segmentation tailors clusters for Indic, Thai and Khmer text, and its
/// tailoring takes in the emoji, marks, CR LF and flags next to such text,
/// putting a break between every UTF-16 unit of them (even inside a
/// surrogate pair). Its other breaks already keep these rules, so the check
/// only ever takes such stray breaks away.
bool breakAllowed(QStringView text, qsizetype p)
{
    if (p <= 0 || p >= text.size())
        return true;
    if (text[p - 1].isHighSurrogate() && text[p].isLowSurrogate())
        return false;
    if (text[p - 1] == u'\r' && text[p] == u'\n')
        return false;
    qsizetype beforeStart = 0;
    const char32_t before = codePointBefore(text, p, &beforeStart);
    const char32_t after = codePointAt(text, p);
    if (isControl(before) || isControl(after))
        return true;
    if (extendsCluster(after))
        return false;
    if (before == 0x200D && isPictographic(after)) {
        qsizetype q = beforeStart;
        while (q > 0) {
            qsizetype start = 0;
            const char32_t c = codePointBefore(text, q, &start);
            if (isPictographic(c))
                return false;
            if (!extendsCluster(c))
                break;
            q = start;
        }
    }
    if (isRegionalIndicator(before) && isRegionalIndicator(after)) {
        int run = 0;
        for (qsizetype q = p; q > 0;) {
            qsizetype start = 0;
            if (!isRegionalIndicator(codePointBefore(text, q, &start)))
                break;
            ++run;
            q = start;
        }
        return run % 2 == 0;
    }
    return true;
}

/// The grapheme cluster boundaries of a text, found as far as they are asked
/// for: a fitting looks at the first few dozen characters of a text that may
/// be thousands long. Boundary 0 is the start of the text.
class Graphemes {
public:
    explicit Graphemes(QStringView text) : m_text(text)
    {
        m_bounds.push_back(0);
        m_complete = text.isEmpty();
    }

    /// Whether boundary k exists (k <= number of graphemes).
    bool has(qsizetype k)
    {
        while (qsizetype(m_bounds.size()) <= k && !m_complete)
            extend();
        return qsizetype(m_bounds.size()) > k;
    }
    qsizetype at(qsizetype k) const { return m_bounds[size_t(k)]; }
    qsizetype count()
    {
        while (!m_complete)
            extend();
        return qsizetype(m_bounds.size()) - 1;
    }

private:
    // Segments a window that starts at the last boundary found. Grapheme
    // rules look only backwards from a break and never across a boundary, so
    // the text from a boundary segments as it does within the whole text. A
    // window that stops short of the end only vouches for boundaries with a
    // whole code point after them (a cut surrogate pair would look like a
    // control character).
    void extend()
    {
        const qsizetype start = m_bounds.back();
        const qsizetype rest = m_text.size() - start;
        for (;;) {
            const qsizetype length = std::min(rest, m_window);
            const bool toEnd = length == rest;
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_text.data() + start, length);
            bool added = false;
            for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) {
                if (!toEnd && p + 2 > length)
                    break;
                if (!breakAllowed(m_text, start + p))
                    continue;
                m_bounds.push_back(start + p);
                added = true;
            }
            if (toEnd) {
                m_complete = true;
                return;
            }
            m_window *= 2;
            if (added)
                return;
        }
    }

    QStringView m_text;
    std::vector<qsizetype> m_bounds;
    qsizetype m_window = 64;
    bool m_complete = false;
};

/// Widths of prefixes of one text as a label draws them: each line measured
/// on its own, the widest counting. Whole lines are measured once.
class PrefixWidths {
public:
    PrefixWidths(const QFontMetrics &metrics, QStringView text) : m_metrics(metrics), m_text(text) { }

    int width(qsizetype end)
    {
        scanTo(end);
        const auto line = std::upper_bound(m_lineStart.begin(), m_lineStart.end(), end) - 1;
        const size_t i = size_t(line - m_lineStart.begin());
        qsizetype partEnd = end;
        while (partEnd > *line && isLineBreak(m_text[partEnd - 1]))
            --partEnd;
        return std::max(m_widestBefore[i], lineAdvance(m_metrics, m_text.sliced(*line, partEnd - *line)));
    }

private:
    void scanTo(qsizetype end)
    {
        while (m_scanned < end) {
            const QChar c = m_text[m_scanned];
            if (!isLineBreak(c)) {
                ++m_scanned;
                continue;
            }
            qsizetype next = m_scanned + 1;
            if (c == u'\r' && next < m_text.size() && m_text[next] == u'\n')
                ++next;
            const qsizetype start = m_lineStart.back();
            const int w = lineAdvance(m_metrics, m_text.sliced(start, m_scanned - start));
            m_widestBefore.push_back(std::max(m_widestBefore.back(), w));
            m_lineStart.push_back(next);
            m_scanned = next;
        }
    }

    const QFontMetrics &m_metrics;
    QStringView m_text;
    std::vector<qsizetype> m_lineStart{0};
    std::vector<int> m_widestBefore{0};
    qsizetype m_scanned = 0;
};

/// The text without its last count grapheme clusters (empty when it has
/// fewer).
QStringView withoutLastGraphemes(QStringView text, int count)
{
    Graphemes graphemes(text);
    const qsizetype all = graphemes.count();
    return text.first(all > count ? graphemes.at(all - count) : 0);
}

} // namespace

QList<qsizetype> graphemeBoundaries(QStringView text)
{
    Graphemes graphemes(text);
    const qsizetype all = graphemes.count();
    QList<qsizetype> boundaries;
    boundaries.reserve(all + 1);
    for (qsizetype k = 0; k <= all; ++k)
        boundaries.append(graphemes.at(k));
    return boundaries;
}

int textWidth(const QFontMetrics &metrics, QStringView text)
{
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i]))
            continue;
        widest = std::max(widest, lineAdvance(metrics, text.sliced(start, i - start)));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return std::max(widest, lineAdvance(metrics, text.sliced(start)));
}

qsizetype fittingPrefixLength(const QFontMetrics &metrics, QStringView text, int width)
{
    if (text.isEmpty())
        return 0;

    // Advance widths are not strictly monotonic in the prefix: a kerning
    // pair, a contextual (Arabic) form or a ligature can make a longer prefix
    // a little narrower than a shorter one. Appending text only reshapes the
    // end of what is already there, by less than the widest glyph, so once a
    // prefix is wider than the label by two widest glyphs no longer prefix
    // can fit again. The search below looks for the first prefix that is
    // that clearly too wide and then walks back one grapheme at a time to the
    // first that fits, which is what cutting one character at a time from the
    // end finds.
    const qint64 slack = 2 * qint64(std::max({metrics.maxWidth(), metrics.height(), 1}));
    const qint64 over = qint64(width) + slack;

    Graphemes graphemes(text);
    PrefixWidths widths(metrics, text);
    QHash<qsizetype, int> measured;
    auto widthOf = [&](qsizetype k) {
        const auto found = measured.constFind(k);
        if (found != measured.constEnd())
            return *found;
        const int w = widths.width(graphemes.at(k));
        measured.insert(k, w);
        return w;
    };

    // below: not clearly too wide; above: clearly too wide, or -1 for none;
    // with their widths. Each measurement shapes a whole prefix, so the
    // search guesses: prefix widths grow about evenly with the number of
    // characters, and the first guess comes from the font's average
    // character, the next ones from what has been measured. Guesses never
    // more than double a range, and one that does not halve the range is
    // followed by a halving, so that uneven texts (a run of characters that
    // draw nothing, a few very wide ones) take no more steps than a plain
    // bisection would.
    qsizetype below = 0;
    qint64 belowWidth = 0;
    qsizetype above = -1;
    qint64 aboveWidth = 0;
    auto take = [&](qsizetype k) {
        const qint64 w = widthOf(k);
        if (w >= over) {
            above = k;
            aboveWidth = w;
        } else {
            below = k;
            belowWidth = w;
        }
    };
    const qint64 average = std::max(metrics.averageCharWidth(), 1);
    qsizetype next = qsizetype(std::max<qint64>(1, over / average));
    for (;;) {
        if (!graphemes.has(next)) {
            const qsizetype all = graphemes.count();
            if (all > below)
                take(all);
            break;
        }
        take(next);
        if (above != -1)
            break;
        // A little past where the growth so far reaches the limit, so that
        // the guess lands clearly too wide.
        const qint64 guess = belowWidth > 0 ? below * over / belowWidth + 1 : 2 * qint64(below);
        next = qsizetype(std::clamp<qint64>(guess, below + 1, 2 * qint64(below)));
    }
    bool halveNext = false;
    while (above != -1 && above - below > 1) {
        const qsizetype range = above - below;
        qsizetype middle = below + range / 2;
        if (!halveNext) {
            // aboveWidth >= over > belowWidth: the range of widths is not empty.
            const qint64 guess = below + (over - belowWidth) * range / (aboveWidth - belowWidth);
            middle = qsizetype(std::clamp<qint64>(guess, below + 1, above - 1));
        }
        take(middle);
        halveNext = !halveNext && 2 * (above - below) > range;
    }
    // Within two glyphs' width there are a handful of graphemes in any
    // real text. Only a run of characters that draw nothing (thousands of
    // zero-width spaces or direction marks) can hold the walk back longer;
    // past the budget the rest is bisected, so that such a text cannot
    // freeze the window for seconds.
    constexpr qsizetype walkBudget = 64;
    qsizetype k = below;
    for (qsizetype steps = 0; k > 0 && steps < walkBudget; --k, ++steps) {
        if (widthOf(k) < width)
            return graphemes.at(k);
    }
    qsizetype fits = 0;
    qsizetype tooWide = k + 1;
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (widthOf(middle) < width)
            fits = middle;
        else
            tooWide = middle;
    }
    return graphemes.at(fits);
}

QString fitCaption(const QFontMetrics &metrics, const QString &text, int width, qint16 style)
{
    auto cutWithEllipsis = [](QStringView piece) { return withoutLastGraphemes(piece, 3).toString() + ellipsis; };

    QStringView remaining(text);
    qsizetype cut = fittingPrefixLength(metrics, remaining, width);
    if (style == 0)
        return cut == remaining.size() ? text : cutWithEllipsis(remaining.first(cut));

    QString lines[3];
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            cut = fittingPrefixLength(metrics, remaining, width);
        if (cut == remaining.size()) {
            lines[i] = remaining.toString();
            break;
        }
        if (i == 2) {
            lines[i] = cutWithEllipsis(remaining.first(cut));
            break;
        }
        lines[i] = remaining.first(cut).toString();
        remaining = remaining.sliced(cut);
    }
    return lines[0] + lineBreak + lines[1] + lineBreak + lines[2];
}

void DotDotDot(const QString &Str, QLabel *Output_Lbl, QLabel *DotDotDot_Lbl, qint16 dddStyle)
{
    if (!Output_Lbl)
        return;
    // Event texts are shown as typed: a text that happens to look like
    // markup must not be rendered as rich text.
    Output_Lbl->setTextFormat(Qt::PlainText);
    Output_Lbl->setText(fitCaption(QFontMetrics(Output_Lbl->font()), Str, Output_Lbl->width(), dddStyle));
    if (DotDotDot_Lbl) {
        DotDotDot_Lbl->setTextFormat(Qt::PlainText);
        DotDotDot_Lbl->setText(Str);
    }
}

void Get_Line(QLabel *Output_Lbl, QLabel *DotDotDot_Lbl)
{
    if (!Output_Lbl || !DotDotDot_Lbl)
        return;
    const QString scratch = DotDotDot_Lbl->text();
    const qsizetype cut = fittingPrefixLength(QFontMetrics(Output_Lbl->font()), scratch, Output_Lbl->width());
    DotDotDot_Lbl->setText(scratch.left(cut));
}

void Clear_Tooltips(CalendarLabels &labels)
{
    for (int i = 0; i < boxCount; ++i) {
        if (labels.Box_Caption_Lbl[size_t(i)])
            labels.Box_Caption_Lbl[size_t(i)]->setToolTip(QString());
        if (labels.Box_Lbl[size_t(i)])
            labels.Box_Lbl[size_t(i)]->setToolTip(QString());
    }
}

QString shownText(const QString &text)
{
    if (text.size() <= maxShownTextLength)
        return text;
    qsizetype cut = maxShownTextLength;
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return text.first(cut) + QStringLiteral("...");
}

void Set_Box_Tooltip(CalendarLabels &labels, int index, const QString &text)
{
    if (index < 0 || index >= boxCount)
        return;
    // Qt renders a tooltip that looks like markup as rich text; such a text
    // is escaped so that it shows as typed.
    QString tip = shownText(text);
    if (Qt::mightBeRichText(tip)) {
        tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        tip = Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal);
    }
    if (labels.Box_Lbl[size_t(index)])
        labels.Box_Lbl[size_t(index)]->setToolTip(tip);
    if (labels.Box_Caption_Lbl[size_t(index)])
        labels.Box_Caption_Lbl[size_t(index)]->setToolTip(tip);
}

} // namespace Tavrin::MainWindow
