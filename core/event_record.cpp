// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/event_record.h"

#include "core/dates.h"
#include "core/text_files.h"

#include <cstring>

namespace Tavrin::Core {

namespace {

char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return static_cast<unsigned char>(c); }

// A decimal number of ASCII digits only; -1 for anything else. Values are
// capped well above every valid day, month and year so that a long run of
// digits cannot overflow.
template <typename View>
int parseNumber(View text)
{
    if (text.isEmpty())
        return -1;
    int value = 0;
    for (const auto c : text) {
        const char16_t u = unit(c);
        if (u < u'0' || u > u'9')
            return -1;
        value = value * 10 + (u - u'0');
        if (value > 99999)
            return 100000;
    }
    return value;
}

template <typename View>
bool plainNumber(View digits)
{
    return !digits.isEmpty() && digits.size() <= 5 && (digits.size() == 1 || unit(digits[0]) != u'0');
}

template <typename View>
std::optional<RecordKey> keyOf(View entry)
{
    const auto *data = entry.data();
    const qsizetype size = entry.size();
    qsizetype slash1 = -1;
    qsizetype slash2 = -1;
    qsizetype eq = 0;
    for (; eq < size; ++eq) {
        const char16_t c = unit(data[eq]);
        if (c == u'=')
            break;
        if (c == u'/') {
            if (slash1 < 0)
                slash1 = eq;
            else if (slash2 < 0)
                slash2 = eq;
        }
    }
    if (eq == size || slash2 < 0)
        return std::nullopt;
    RecordKey key;
    key.day = parseNumber(entry.first(slash1));
    key.month = parseNumber(entry.sliced(slash1 + 1, slash2 - slash1 - 1));
    key.year = parseNumber(entry.sliced(slash2 + 1, eq - slash2 - 1));
    key.equals = eq;
    if (key.day < 0 || key.month < 0 || key.year < 0)
        return std::nullopt;
    key.plain = plainNumber(entry.first(slash1)) && plainNumber(entry.sliced(slash1 + 1, slash2 - slash1 - 1))
        && plainNumber(entry.sliced(slash2 + 1, eq - slash2 - 1));
    return key;
}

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

std::optional<RecordKey> recordKey(QStringView entry)
{
    return keyOf(entry);
}

std::optional<RecordKey> recordKey(QByteArrayView entry)
{
    return keyOf(entry);
}

bool isPlainNumber(QByteArrayView digits)
{
    return plainNumber(digits);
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
        if (p == start || p == size || entry[p] != (part < 2 ? '/' : '='))
            return -1;
        ++p;
    }
    return p - 1;
}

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
