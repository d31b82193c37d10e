// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main_window/calendar_labels.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

class QFontMetrics;
class QLabel;

namespace Tavrin::MainWindow {

/// The grapheme cluster boundaries (UTF-16 offsets, from 0 to the length)
/// at which a text is cut: characters as the user sees them, never a
/// surrogate pair, a combining sequence, an emoji sequence or CR LF split.
[[nodiscard]] QList<qsizetype> graphemeBoundaries(QStringView text);

/// The width of a text as a label draws it: the widest of its lines, each
/// line (split at CR LF, LF, CR and the Unicode line and paragraph
/// separators) measured on its own.
[[nodiscard]] int textWidth(const QFontMetrics &metrics, QStringView text);

/// The length (in UTF-16 units) of the longest prefix of text, cut at a
/// grapheme cluster boundary, that is narrower than width: the prefix that
/// removing one character at a time from the end until the text fits gives.
/// An empty text always fits.
[[nodiscard]] qsizetype fittingPrefixLength(const QFontMetrics &metrics, QStringView text, int width);

/// The caption shown for text in a label width pixels wide. Square boxes
/// (style other than 0): three lines joined by CR LF, the unused ones empty,
/// the third ending in "..." when the text does not fit in three. Thin boxes
/// (style 0): one line, ending in "..." when cut. The "..." replaces the last
/// three characters of the longest fitting piece.
[[nodiscard]] QString fitCaption(const QFontMetrics &metrics, const QString &text, int width, qint16 style);

/// Sets the caption of Output_Lbl to Str cut to fit, measured with the
/// label's own font against its width. DotDotDot_Lbl is the scratch label:
/// it holds Str afterwards. dddStyle is the effective box style (DDD_Style).
void DotDotDot(const QString &Str, QLabel *Output_Lbl, QLabel *DotDotDot_Lbl, qint16 dddStyle);

/// Shortens the scratch text in DotDotDot_Lbl by whole characters from the
/// end until it fits one line of Output_Lbl.
void Get_Line(QLabel *Output_Lbl, QLabel *DotDotDot_Lbl);

/// Empties the tooltips of all 37 day boxes and their captions, hidden ones
/// included.
void Clear_Tooltips(CalendarLabels &labels);

/// The standard tooltip of a day: the text on both Box_Lbl(index) and
/// Box_Caption_Lbl(index), so it shows wherever the pointer rests on the
/// box; an empty text removes it.
void Set_Box_Tooltip(CalendarLabels &labels, int index, const QString &text);

/// The most of an event text the alert, the balloon and the tooltips lay
/// out: what an import or the command line files at most. A longer text
/// (written into calendar.dat by another program) would be laid out whole
/// on every showing, a megabyte for seconds, for far more than a screen.
inline constexpr qsizetype maxShownTextLength = 4000;

/// The text cut to maxShownTextLength, "..." after the cut; a text that fits
/// as it is.
[[nodiscard]] QString shownText(const QString &text);

} // namespace Tavrin::MainWindow
