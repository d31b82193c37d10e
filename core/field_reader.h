// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace Tavrin::Core {

/// Splits decoded text into the quoted fields of the program's files.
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
class FieldReader {
public:
    /// The text must outlive the reader (and any view it handed out).
    explicit FieldReader(QStringView text) : m_text(text) {}

    /// The next field; nothing at the end of the text or on a malformed field.
    [[nodiscard]] std::optional<QString> next();
    /// Like next(), as a view into the text: no copy for a field the caller
    /// only inspects.
    [[nodiscard]] std::optional<QStringView> nextView();

    /// No field is left (also true once a malformed field was met).
    [[nodiscard]] bool atEnd();
    /// A malformed field was met; nothing after it is read.
    [[nodiscard]] bool failed() const { return m_failed; }
    /// The last field read ended its line (a line break or the end of text
    /// followed it, not a comma).
    [[nodiscard]] bool endedLine() const { return m_endedLine; }

private:
    void skipBlankLines();

    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_fieldPending = false; // a comma was read: one more field follows
    bool m_failed = false;
    bool m_endedLine = true;
};

/// Every field of the text, in order. ok (when given) is false when the text
/// ends inside a quoted field; the fields before it are returned.
[[nodiscard]] QList<QString> readFields(QStringView text, bool *ok = nullptr);

} // namespace Tavrin::Core
