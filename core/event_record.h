// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Tavrin::Core {

/// The year of a key that stands for every year.
inline constexpr int yearlyYear = 9999;

/// The key a save writes for the day: its yearly key when yearly, else the
/// day key itself.
[[nodiscard]] QString eventKey(const QString &dayKey, bool yearly);

/// One entry of the data file, read for a day box: key day/month/year and text.
struct ParsedEntry {
    int day = 0;
    int month = 0;
    int year = 0;
    QString text;
};

/// The same as ParsedEntry with the text as a view into the entry.
struct ParsedEntryView {
    int day = 0;
    int month = 0;
    int year = 0;
    QStringView text;
};

/// Splits an entry at its first "=", and the key at its first two "/" into
/// day, month and year, read as decimal numbers (05 is 5). Nothing when the
/// entry is not one: no "=", fewer than two "/", a part that is not a number,
/// a day outside 1-31, a month outside 1-12 or a year outside 100-9999 (9999
/// being the yearly entries).
[[nodiscard]] std::optional<ParsedEntry> parseEntry(QStringView entry);
/// The same without the ranges: any numbers (a number past 99999 reads as
/// 100000), as the day boxes read keys. Nothing only for the failures of
/// the format: no "=", fewer than two "/", a part that is not a number.
[[nodiscard]] std::optional<ParsedEntryView> parseEntryView(QStringView entry);

/// The numbers of an entry's key and where its "=" is, as parseEntryView
/// reads them.
struct RecordKey {
    int day = 0;
    int month = 0;
    int year = 0;
    qsizetype equals = 0;
    /// The key is written as DateKey writes the key of those numbers.
    bool plain = false;
};

// Inline: the month scan runs these for every entry of the file on every
// redraw.
namespace RecordDetail {

inline char16_t unit(QChar c)
{
    return c.unicode();
}
inline char16_t unit(char c)
{
    return static_cast<unsigned char>(c);
}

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
std::optional<RecordKey> recordKeyOf(View entry)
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

} // namespace RecordDetail

/// The key of a field of the data file, decoded or as the file's bytes:
/// one pass finds the "=" and the first two "/". Nothing for a field that
/// is no entry.
[[nodiscard]] inline std::optional<RecordKey> recordKey(QStringView entry)
{
    return RecordDetail::recordKeyOf(entry);
}
[[nodiscard]] inline std::optional<RecordKey> recordKey(QByteArrayView entry)
{
    return RecordDetail::recordKeyOf(entry);
}

/// Digits of a key part written as DateKey writes a number: no leading
/// zero, and few enough that they read whole.
[[nodiscard]] inline bool isPlainNumber(QByteArrayView digits)
{
    return RecordDetail::plainNumber(digits);
}

/// Where the "=" after the entry's key is, the key being day "/" month "/"
/// year in digits (the entries recordKey reads); -1 for a record that is
/// no entry. One pass, as a load makes it for every record of the file.
[[nodiscard]] qsizetype entryKeyEnd(QByteArrayView entry);

/// The size of one record of the entry: the entry and four bytes.
[[nodiscard]] constexpr qsizetype recordSize(qsizetype entrySize)
{
    return entrySize + 4;
}

/// Writes one record, '"' entry '"' CR LF, with the entry's double quotes
/// as apostrophes (the format has no escape for them); returns the end of
/// what it wrote, recordSize(entry.size()) bytes on.
char *putRecord(char *out, QByteArrayView entry);

/// The file content for entries: one record each, in UTF-8.
[[nodiscard]] QByteArray dataFileBytes(const QStringList &entries);

} // namespace Tavrin::Core
