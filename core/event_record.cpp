// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_record.h"

#include "core/dates.h"
#include "core/text_files.h"

#include <cstring>

namespace Tavrin::Core {

namespace {

// Splits the data file's records into key and text and builds them again. parseEntryView leaves
// the text a view, which parseEntry checks for range and copies; entryKeyEnd tests the same key
// shape on raw bytes. appendRecord on text and putRecord on bytes write the same record form.
void appendRecord(QString &text, QStringView entry)
{
    text += u'"';
    if (entry.contains(u'"'))
        text += entry.toString().replace(u'"', u'\'');
    else
        text += entry;
    text += u"\"\r\n";
}

} // namespace

QString eventKey(const QString &dayKey, bool yearly)
{
    return yearly ? yearlyKey(dayKey) : dayKey;
}

std::optional<ParsedEntryView> parseEntryView(QStringView entry)
{
    const std::optional<RecordKey> key = recordKey(entry);
    if (!key)
        return std::nullopt;
    return ParsedEntryView{key->day, key->month, key->year, entry.sliced(key->equals + 1)};
}

std::optional<ParsedEntry> parseEntry(QStringView entry)
{
    const std::optional<ParsedEntryView> view = parseEntryView(entry);
    // Each number is checked alone, so 31/2/2002 passes though no such day exists.
    if (!view || view->day < 1 || view->day > 31 || view->month < 1 || view->month > 12 || view->year < 100
        || view->year > yearlyYear)
        return std::nullopt;
    return ParsedEntry{view->day, view->month, view->year, view->text.toString()};
}

qsizetype entryKeyEnd(QByteArrayView entry)
{
    const qsizetype size = entry.size();
    qsizetype p = 0;
    for (int part = 0; part < 3; ++part) {
        const qsizetype start = p;
        while (p < size && entry[p] >= '0' && entry[p] <= '9')
            ++p;
        // Each part needs a digit and its own separator: "5/3/2002=x" leaves p at 9 and gives 8,
        // while "5//2002=x" gives -1.
        if (p == start || p == size || entry[p] != (part < 2 ? '/' : '='))
            return -1;
        ++p;
    }
    return p - 1;
}

// The caller provides room for recordSize(entry.size()) bytes; nothing is checked here.
char *putRecord(char *out, QByteArrayView entry)
{
    *out++ = '"';
    if (!entry.isEmpty())
        std::memcpy(out, entry.data(), std::size_t(entry.size()));
    char *const end = out + entry.size();
    for (char *quote = out; (quote = static_cast<char *>(std::memchr(quote, '"', std::size_t(end - quote))));)
        *quote++ = '\'';
    std::memcpy(end, "\"\r\n", 3);
    return end + 3;
}

QByteArray dataFileBytes(const QStringList &entries)
{
    // Replacing quotes keeps the length, so this sum is exact and the text is allocated once.
    qsizetype length = 0;
    for (const QString &entry : entries)
        length += recordSize(entry.size());
    QString text;
    text.reserve(length);
    for (const QString &entry : entries)
        appendRecord(text, entry);
    return encodeText(text);
}

} // namespace Tavrin::Core
