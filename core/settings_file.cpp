// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include "core/text_files.h"

namespace Tavrin::Core {

namespace {

// Undoes the escaping of valueText in one pass, taking a backslash and the character after it
// together. So the three characters \\n give a backslash and an n, where replacing each escape in
// turn could make a line feed of them.
QString unescapeValue(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has no partner and stays as it is; the size test also
        // keeps the read of the next character in range.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'\\')
            out += u'\\';
        else
            out += text.sliced(i - 1, 2); // not ours: keep it as written
    }
    return out;
}

// "[ A ]" gives "A". "[]" gives an empty name, the same section that index() uses for keys above
// the first header.
std::optional<QString> headerName(QStringView trimmed)
{
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.sliced(1, trimmed.size() - 2).trimmed().toString();
    return std::nullopt;
}

bool hasBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

SettingsFile::SettingsFile(const QByteArray &bytes)
{
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', from);
        if (lf < 0) {
            m_lines.append({bytes.sliced(from), {}});
            break;
        }
        // Without lf > from, an LF at the very start of the file would look at index -1.
        const bool crlf = lf > from && bytes[lf - 1] == '\r';
        m_lines.append({bytes.sliced(from, lf - from - (crlf ? 1 : 0)), crlf ? QByteArray("\r\n") : QByteArray("\n")});
        from = lf + 1;
    }
    index();
}

// Rebuilds both maps from m_lines. They hold line numbers, which an insertion shifts, so each
// change to m_lines must be followed by this call.
void SettingsFile::index()
{
    m_values.clear();
    m_sectionEnds.clear();
    QString section;
    m_sectionEnds[section] = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString line = decodeText(m_lines[i].bytes);
        const QStringView trimmed = QStringView(line).trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (const std::optional<QString> name = headerName(trimmed)) {
            section = *name;
            // A header that appears again continues its section, so new keys go into the later
            // block.
            m_sectionEnds[section] = i;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        QString key = QStringView(line).first(equals).trimmed().toString();
        if (key.isEmpty())
            continue;
        QStringView value = QStringView(line).sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        m_values[{section, std::move(key)}] = {i, unescapeValue(value)};
        // Blank lines and comments do not move the end: a new key lands right after the last
        // entry, before any blank lines that set off the next section.
        m_sectionEnds[section] = i;
    }
}

std::optional<QString> SettingsFile::value(const QString &section, const QString &key) const
{
    const auto it = m_values.find({section, key});
    if (it == m_values.end())
        return std::nullopt;
    return it->second.second;
}

QList<std::pair<QString, QString>> SettingsFile::keys() const
{
    QList<std::pair<QString, QString>> list;
    for (const auto &entry : m_values)
        list.append(entry.first);
    return list;
}

QByteArray SettingsFile::lineEnd() const
{
    for (const Line &line : m_lines) {
        if (!line.end.isEmpty())
            return line.end;
    }
    return QByteArrayLiteral("\n");
}

// A leading U+FEFF is refused because index() decodes each line on its own, and decodeText would
// drop it as a byte order mark.
bool SettingsFile::isStorable(const QString &section, const QString &key)
{
    return !key.isEmpty() && key == key.trimmed() && section == section.trimmed() && !hasBreak(key)
        && !hasBreak(section) && !key.contains(u'=') && !section.contains(u']') && !key.startsWith(u'[')
        && !key.startsWith(u';') && !key.startsWith(u'#') && !key.startsWith(QChar(0xFEFF));
}

// Inner quotes need no escape, as the reader drops only the outer pair: "x" with its quotes is
// written ""x"" and reads back whole.
QString SettingsFile::valueText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    // The reader trims and drops one pair of outer quotes: quote what would
    // lose either.
    const bool quoted = out != out.trimmed() || (out.size() >= 2 && out.startsWith(u'"') && out.endsWith(u'"'));
    return quoted ? u'"' + out + u'"' : out;
}

bool SettingsFile::setValue(const QString &section, const QString &key, const QString &text)
{
    if (!isStorable(section, key))
        return false;
    const QByteArray value = encodeText(valueText(text));
    if (const auto it = m_values.find({section, key}); it != m_values.end()) {
        if (it->second.second == text)
            return false;
        // The key's own line keeps everything up to the value: its key as
        // written, the spaces around "=".
        QByteArray &bytes = m_lines[it->second.first].bytes;
        // An indexed line has an "=", and that byte is never part of a longer UTF-8 sequence, so
        // this finds the same one as index().
        qsizetype valueStart = bytes.indexOf('=') + 1;
        while (valueStart < bytes.size() && (bytes[valueStart] == ' ' || bytes[valueStart] == '\t'))
            ++valueStart;
        bytes = bytes.first(valueStart) + value;
        index();
        return true;
    }

    const QByteArray end = lineEnd();
    const QByteArray entry = encodeText(key) + '=' + value;
    if (const auto it = m_sectionEnds.find(section); it != m_sectionEnds.end()) {
        const qsizetype after = it->second;
        // A last line without a line end would otherwise run together with the new entry.
        if (after >= 0 && m_lines[after].end.isEmpty())
            m_lines[after].end = end;
        m_lines.insert(after + 1, {entry, end});
    } else {
        if (!m_lines.isEmpty()) {
            if (m_lines.last().end.isEmpty())
                m_lines.last().end = end;
            m_lines.append({{}, end});
        }
        m_lines.append({'[' + encodeText(section) + ']', end});
        m_lines.append({entry, end});
    }
    index();
    return true;
}

// The constructor splits off nothing but line ends and keeps them, so an unedited file comes out
// byte for byte.
QByteArray SettingsFile::bytes() const
{
    QByteArray out;
    for (const Line &line : m_lines)
        out += line.bytes + line.end;
    return out;
}

} // namespace Tavrin::Core
