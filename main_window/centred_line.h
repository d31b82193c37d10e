// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>

class QPainter;

namespace Tavrin::MainWindow {

/// One centred line of plain left-to-right text, drawn as
/// QPainter::drawText(rect, Qt::AlignCenter, text) draws it, from glyphs laid
/// out once. A text that differs from the last one laid out only in digits,
/// as a clock's does from one second to the next, keeps that layout with the
/// digits' glyphs swapped, where the font sets those digits alike: the same
/// advance, no kerning or ligature with their neighbours. Any other text is
/// laid out anew.
class CentredLine {
public:
    /// Draws `text` centred in `rect` with the painter's font and pen; false,
    /// drawing nothing, for a text this cannot draw as drawText would (more
    /// than one line, right to left, a glyph that is not one character's, a
    /// second font for some characters).
    bool draw(QPainter &painter, const QRect &rect, const QString &text);

private:
    // How the font shapes two characters side by side.
    struct Shape {
        bool valid = false;
        quint32 first = 0;
        quint32 second = 0;
        qreal advance = 0; // the first glyph's, up to the second
    };

    bool layOut(const QString &text, const QRect &rect);
    bool swapDigits(const QString &text);
    void learnPairs(const QString &probe);
    [[nodiscard]] Shape pair(QChar first, QChar second);

    QFont m_font;
    QSize m_dpi;
    qreal m_pixelRatio = 0;
    QRect m_rect;
    QString m_text;
    bool m_laidOut = false;
    QGlyphRun m_run;
    QPointF m_origin;
    QHash<quint32, Shape> m_shapes;
    QSet<QChar> m_learnt;
};

} // namespace Tavrin::MainWindow
