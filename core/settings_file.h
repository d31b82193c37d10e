// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <map>
#include <optional>
#include <utility>

namespace Tavrin::Core {

/// The settings file: "[Section]" headers and "key=value" lines, edited line
/// by line so that the user's file stays as it is (comments, blank lines,
/// line ends, order and the bytes of every other line) and only the line of
/// the key written changes.
///
/// Reading: lines end at LF (a CR before it is dropped); blank lines, lines
/// starting with ";" or "#" and lines without "=" hold nothing. Key and value
/// are trimmed, and one pair of outer double quotes around the value dropped;
/// "\n", "\r" and "\\" in a value stand for a line feed, a carriage return
/// and a backslash. A key that appears twice reads as its last line. Bytes
/// are decoded as text files are (UTF-8, stray bytes as Windows-1252).
class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(const QByteArray &bytes);

    /// The stored text, or nothing when the key is absent.
    [[nodiscard]] std::optional<QString> value(const QString &section, const QString &key) const;

    /// Sets the key's text: its line is rewritten, or a new line put at the
    /// end of its section (a new section at the end of the file). False when
    /// nothing changed: the key held that text already, or the section or key
    /// cannot be written as a line that reads back as itself (see isStorable).
    bool setValue(const QString &section, const QString &key, const QString &text);

    /// Every (section, key) the file holds, in name order.
    [[nodiscard]] QList<std::pair<QString, QString>> keys() const;

    /// The file's bytes.
    [[nodiscard]] QByteArray bytes() const;

    /// True when a section and key can be written: the key not empty, both
    /// without line breaks, outer spaces or a character that would end them
    /// ("]" in the section, "=" in the key), the key not starting with "[",
    /// ";" or "#".
    [[nodiscard]] static bool isStorable(const QString &section, const QString &key);

    /// The value as it is written after "=" (escaped, quoted when needed).
    [[nodiscard]] static QString valueText(const QString &text);

private:
    struct Line {
        QByteArray bytes; // as in the file, without its line end
        QByteArray end;   // "\r\n", "\n" or nothing (the last line)
    };
    void index();
    [[nodiscard]] QByteArray lineEnd() const;

    QList<Line> m_lines;
    // (section, key) -> the line holding its value, and the value.
    std::map<std::pair<QString, QString>, std::pair<qsizetype, QString>> m_values;
    // section -> the last line that belongs to it (its header or an entry).
    std::map<QString, qsizetype> m_sectionEnds;
};

} // namespace Tavrin::Core
