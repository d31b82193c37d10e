// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/key_file.h"

#include "core/text_files.h"

namespace Tavrin::Support::Linux {

namespace {
// Key files we read are a few hundred bytes; anything far larger is not one.
constexpr qint64 maxKeyFileSize = 1 << 20;
} // namespace

// Adds file reading to parseKeyFileGroup(). The size limit of 1 << 20 is 1048576 bytes.
std::optional<QHash<QString, QString>> readKeyFileGroup(const QString &path, const QString &group)
{
    const std::optional<QByteArray> bytes = Core::readFileBytes(path, maxKeyFileSize);
    if (!bytes)
        return std::nullopt;
    return parseKeyFileGroup(*bytes, group);
}

// One pass over the lines, with inGroup telling whether the last header seen was the wanted one. A
// group that appears twice is merged, and the later value wins.
QHash<QString, QString> parseKeyFileGroup(const QByteArray &bytes, const QString &group)
{
    const QString text = QString::fromUtf8(bytes);

    QHash<QString, QString> values;
    bool inGroup = false;
    // The views point into text, so keys and values are copied with toString() before they go into
    // the table.
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[')) {
            // A header without its closing bracket matches no group, so the keys below it are
            // skipped and not credited to the group before it.
            inGroup = trimmed.endsWith(u']') && trimmed.sliced(1, trimmed.size() - 2) == group;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // Drops lines without '=' and lines with nothing before it. Only the first '=' splits:
        // "Exec = a=b" gives the key "Exec" and the value "a=b".
        if (eq <= 0)
            continue;
        values.insert(line.first(eq).trimmed().toString(), line.sliced(eq + 1).trimmed().toString());
    }
    return values;
}

// Reads left to right and consumes each escape as a pair, so an escaped backslash followed by "n"
// gives a backslash and an "n", not a line break. A lone backslash at the end is kept.
QString unescapeKeyFileValue(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default:
            // Not a key-file escape: leave it for the Exec rules to read.
            out += c;
            out += next;
        }
    }
    return out;
}

// unescapeKeyFileValue() turns the result back into the same text.
QString escapeKeyFileValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

std::optional<QStringList> splitExecValue(const QString &exec)
{
    QStringList args;
    QString current;
    // Kept apart from current being empty, so that a quoted empty argument still counts: a "" b
    // gives three arguments.
    bool inToken = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec.at(i + 1))) {
                current += exec.at(++i);
            } else if (c == u'%' && i + 1 < exec.size() && exec.at(i + 1) == u'%') {
                current += exec.at(++i);
            } else {
                // A backslash before any other character stays in the argument, as does a single
                // percent sign.
                current += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t') {
            if (inToken)
                args.append(current);
            current.clear();
            inToken = false;
            continue;
        }
        inToken = true;
        // A quote may open in the middle of an argument and does not end it: a"b c"d becomes the
        // one argument "ab cd".
        if (c == u'"')
            quoted = true;
        else if (c == u'%' && i + 1 < exec.size() && exec.at(i + 1) == u'%')
            current += exec.at(++i);
        else
            current += c;
    }
    if (quoted)
        return std::nullopt;
    if (inToken)
        args.append(current);
    return args;
}

// Always adds the quotes, so an empty argument survives as "" and spaces need no escape. For
// example, 5% $x becomes "5%% \$x", which splitExecValue() reads back as 5% $x.
QString quoteExecArgument(const QString &argument)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        else if (c == u'%')
            out += u'%'; // a literal percent is doubled, not escaped
        out += c;
    }
    out += u'"';
    return out;
}

} // namespace Tavrin::Support::Linux
