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

/// The key of a field of the data file, decoded or as the file's bytes:
/// one pass finds the "=" and the first two "/", as this runs for every
/// entry of the file on every redraw. Nothing for a field that is no entry.
[[nodiscard]] std::optional<RecordKey> recordKey(QStringView entry);
[[nodiscard]] std::optional<RecordKey> recordKey(QByteArrayView entry);

/// Digits of a key part written as DateKey writes a number: no leading
/// zero, and few enough that they read whole.
[[nodiscard]] bool isPlainNumber(QByteArrayView digits);

/// Where the "=" after the entry's key is, the key being day "/" month "/"
/// year in digits (the entries recordKey reads); -1 for a record that is
/// no entry. One pass, as a load makes it for every record of the file.
[[nodiscard]] qsizetype entryKeyEnd(QByteArrayView entry);

/// The size of one record of the entry: the entry and four bytes.
[[nodiscard]] constexpr qsizetype recordSize(qsizetype entrySize) { return entrySize + 4; }

/// Writes one record, '"' entry '"' CR LF, with the entry's double quotes
/// as apostrophes (the format has no escape for them); returns the end of
/// what it wrote, recordSize(entry.size()) bytes on.
char *putRecord(char *out, QByteArrayView entry);

/// The file content for entries: one record each, in UTF-8.
[[nodiscard]] QByteArray dataFileBytes(const QStringList &entries);

} // namespace Tavrin::Core
