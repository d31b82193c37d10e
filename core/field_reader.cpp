// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field_reader.h"

namespace Tavrin::Core {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

void FieldReader::skipBlankLines()
{
    // Only at the start of a record: a comma has promised a field, blank or not.
    if (m_fieldPending)
        return;
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    while (pos < size) {
        const QChar c = m_text[pos];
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

bool FieldReader::atEnd()
{
    if (m_failed)
        return true;
    skipBlankLines();
    return !m_fieldPending && m_pos >= m_text.size();
}

std::optional<QString> FieldReader::next()
{
    const std::optional<QStringView> field = nextView();
    if (!field)
        return std::nullopt;
    return field->toString();
}

std::optional<QStringView> FieldReader::nextView()
{
    if (atEnd())
        return std::nullopt;
    const qsizetype size = m_text.size();
    const QChar *data = m_text.data();
    qsizetype pos = m_pos;
    while (pos < size && isBlank(data[pos]))
        ++pos;

    QStringView field;
    if (pos < size && data[pos] == u'"') {
        const qsizetype close = m_text.indexOf(u'"', pos + 1);
        if (close < 0) {
            m_failed = true;
            m_pos = size;
            return std::nullopt;
        }
        field = m_text.sliced(pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < size && data[pos] != u',' && !isLineBreak(data[pos]))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < size && data[pos] != u',' && !isLineBreak(data[pos]))
            ++pos;
        qsizetype end = pos;
        while (end > start && isBlank(data[end - 1]))
            --end;
        field = m_text.sliced(start, end - start);
    }

    m_fieldPending = false;
    m_endedLine = true;
    if (pos < size) {
        if (data[pos] == u',') {
            m_fieldPending = true;
            m_endedLine = false;
            ++pos;
        } else if (data[pos] == u'\r' && pos + 1 < size && data[pos + 1] == u'\n') {
            pos += 2;
        } else {
            ++pos;
        }
    }
    m_pos = pos;
    return field;
}

QList<QString> readFields(QStringView text, bool *ok)
{
    QList<QString> fields;
    FieldReader reader(text);
    while (std::optional<QString> field = reader.next())
        fields.append(std::move(*field));
    if (ok)
        *ok = !reader.failed();
    return fields;
}

} // namespace Tavrin::Core
