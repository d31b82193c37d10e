// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar data the benchmarks run on, made from one seed: a calendar.dat
// of 100,000 entries is the same file in every benchmark.
#pragma once

#include "core/event_record.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace Tavrin::Bench {

/// The seed every generated file starts from.
constexpr quint32 dataSeed = 20020305;

/// A text of two to eight words, some with commas or an equals sign, one
/// break in twenty a line break.
inline QString someText(QRandomGenerator &random)
{
    static const QStringList words = {"Dentist", "9:30", "meeting", "with", "Anna,", "call", "Bob", "birthday",
                                      "pay",     "rent", "train",   "to",   "Leeds", "=",    "gym"};
    QString text;
    const int wordCount = random.bounded(2, 9);
    for (int w = 0; w < wordCount; ++w) {
        if (w > 0)
            text += random.bounded(20) == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
        text += words[random.bounded(qsizetype(words.size()))];
    }
    return text;
}

/// Entries that look like years of use: days 1 to 28 over forty years (1990
/// to 2029), a tenth of them yearly, texts from someText. The same count
/// gives the same entries.
inline QStringList generatedEntries(int entryCount)
{
    QRandomGenerator random(dataSeed);
    QStringList entries;
    entries.reserve(entryCount);
    for (int i = 0; i < entryCount; ++i) {
        const int day = random.bounded(1, 29);
        const int month = random.bounded(1, 13);
        const int year = random.bounded(10) == 0 ? 9999 : random.bounded(1990, 2030);
        entries.append(QStringLiteral("%1/%2/%3=%4").arg(day).arg(month).arg(year).arg(someText(random)));
    }
    return entries;
}

/// generatedEntries as the bytes of a calendar.dat.
inline QByteArray generatedDataFile(int entryCount)
{
    return Core::dataFileBytes(generatedEntries(entryCount));
}

} // namespace Tavrin::Bench
