// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstring>
#include <optional>
#include <type_traits>

namespace Tavrin::Core {

/// Splits text into the quoted fields of the program's files: decoded text
/// (FieldReader), or the file's bytes (ByteFieldReader) where only some
/// fields need decoding; the delimiters are ASCII, so both split alike.
///
/// A field that starts with a double quote runs to the next double quote:
/// commas and line breaks inside belong to it and the quotes are not part of
/// the value; anything between the closing quote and the next comma or line
/// break is dropped. A field that does not start with a double quote runs to
/// the next comma or line break, with surrounding spaces and tabs trimmed.
/// CR LF, LF and a lone CR end lines. Blank lines between records hold no
/// field; a comma always opens one more field, even at the end of a line.
///
/// A quote that is never closed (text cut off inside a quoted field) is a
/// malformed field: next() returns nothing and failed() is set.
template <typename View>
class BasicFieldReader {
public:
    using Owned = std::conditional_t<std::is_same_v<View, QStringView>, QString, QByteArray>;

    /// The text must outlive the reader (and any view it handed out).
    /// fieldPending carries on after a comma read by an earlier reader: one
    /// more field follows, blank or not.
    explicit BasicFieldReader(View text, bool fieldPending = false) : m_text(text), m_fieldPending(fieldPending) { }

    /// The next field; nothing at the end of the text or on a malformed field.
    [[nodiscard]] std::optional<Owned> next()
    {
        const std::optional<View> field = nextView();
        if (!field)
            return std::nullopt;
        if constexpr (std::is_same_v<View, QStringView>)
            return field->toString();
        else
            return field->toByteArray();
    }
    /// Like next(), as a view into the text: no copy for a field the caller
    /// only inspects.
    [[nodiscard]] std::optional<View> nextView();

    /// No field is left (also true once a malformed field was met).
    [[nodiscard]] bool atEnd()
    {
        if (m_failed)
            return true;
        skipBlankLines();
        return !m_fieldPending && m_pos >= m_text.size();
    }
    /// A malformed field was met; nothing after it is read.
    [[nodiscard]] bool failed() const { return m_failed; }
    /// The last field read ended its line (a line break or the end of text
    /// followed it, not a comma).
    [[nodiscard]] bool endedLine() const { return m_endedLine; }
    /// Where the reader stands in the text: after the last field read and
    /// the comma or line break that ended it.
    [[nodiscard]] qsizetype position() const { return m_pos; }

private:
    static char16_t unit(QChar c) { return c.unicode(); }
    static char16_t unit(char c) { return static_cast<unsigned char>(c); }
    static bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
    static bool isLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }
    [[nodiscard]] char16_t at(qsizetype pos) const { return unit(m_text.data()[pos]); }
    void skipBlankLines();
    // Quoted texts are most of a data file: searched for their end in one go.
    [[nodiscard]] qsizetype findQuote(qsizetype from) const
    {
        if constexpr (std::is_same_v<View, QStringView>) {
            return m_text.indexOf(u'"', from);
        } else {
            const void *hit = std::memchr(m_text.data() + from, '"', std::size_t(m_text.size() - from));
            return hit ? static_cast<const char *>(hit) - m_text.data() : -1;
        }
    }

    View m_text;
    qsizetype m_pos = 0;
    bool m_fieldPending = false; // a comma was read: one more field follows
    bool m_failed = false;
    bool m_endedLine = true;
};

using FieldReader = BasicFieldReader<QStringView>;
using ByteFieldReader = BasicFieldReader<QByteArrayView>;

template <typename View>
void BasicFieldReader<View>::skipBlankLines()
{
    // Only at the start of a record: a comma has promised a field, blank or not.
    if (m_fieldPending)
        return;
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    while (pos < size) {
        const char16_t c = at(pos);
        if (isBlank(c)) {
            ++pos;
        } else if (isLineBreak(c)) {
            ++pos;
            m_pos = pos;
        } else {
            return;
        }
    }
    m_pos = size;
}

template <typename View>
std::optional<View> BasicFieldReader<View>::nextView()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    while (pos < size && isBlank(at(pos)))
        ++pos;

    View field;
    if (pos < size && at(pos) == u'"') {
        const qsizetype close = findQuote(pos + 1);
        if (close < 0) {
            m_failed = true;
            m_pos = size;
            return std::nullopt;
        }
        field = m_text.sliced(pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < size && at(pos) != u',' && !isLineBreak(at(pos)))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < size && at(pos) != u',' && !isLineBreak(at(pos)))
            ++pos;
        qsizetype end = pos;
        while (end > start && isBlank(at(end - 1)))
            --end;
        field = m_text.sliced(start, end - start);
    }

    m_fieldPending = false;
    m_endedLine = true;
    if (pos < size) {
        if (at(pos) == u',') {
            m_fieldPending = true;
            m_endedLine = false;
            ++pos;
        } else if (at(pos) == u'\r' && pos + 1 < size && at(pos + 1) == u'\n') {
            pos += 2;
        } else {
            ++pos;
        }
    }
    m_pos = pos;
    return field;
}

/// Every field of the text, in order. ok (when given) is false when the text
/// ends inside a quoted field; the fields before it are returned.
[[nodiscard]] QList<QString> readFields(QStringView text, bool *ok = nullptr);

} // namespace Tavrin::Core
