// SPDX-License-Identifier: GPL-3.0-or-later
// The data file reader over arbitrary bytes: decoding, field splitting, the
// entry parser and a month's events must neither crash nor hang, and what the
// writer makes of the fields must read back as the same fields.
#include "core/event_record.h"
#include "core/month_scan.h"
#include "core/field_reader.h"
#include "core/text_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace Tavrin::Core;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeText(bytes);

    // Every call either yields a field or ends the walk, so the number of
    // fields is bounded by the text: a reader that stops advancing fails here.
    FieldReader reader(text);
    QStringList fields;
    bool allParse = true;
    while (const std::optional<QStringView> field = reader.nextView()) {
        check(fields.size() <= text.size());
        fields.append(field->toString());
        const std::optional<ParsedEntry> entry = parseEntry(*field);
        if (entry) {
            check(entry->day >= 1 && entry->day <= 31 && entry->month >= 1 && entry->month <= 12);
            check(entry->year >= 100 && entry->year <= 9999);
            check(field->endsWith(entry->text));
        }
        // Out-of-range numbers are still an entry for the month walk.
        const std::optional<ParsedEntryView> numbers = parseEntryView(*field);
        check(!entry || (numbers && numbers->day == entry->day && numbers->year == entry->year));
        allParse = allParse && numbers.has_value();
    }
    bool ok = false;
    check(readFields(text, &ok) == fields);
    check(ok == !reader.failed());

    // The month walk fails exactly when some field is not an entry (a key
    // whose numbers are out of range still is one) or the text was cut
    // inside quotes.
    const int month = size > 0 ? data[0] % 12 + 1 : 3;
    const MonthEventsQuery query{month, 2002, Qt::DayOfWeek(size % 7 + 1), QDate(2002, month, 5), false, 1};
    const MonthEvents events = monthEvents(text, query);
    check(events.error.has_value() != (allParse && ok));
    // Walking the bytes and decoding only what shows gives the same month.
    const MonthEvents fromBytes = monthEventsOfBytes(bytes, query);
    check(fromBytes.texts == events.texts && fromBytes.alertText == events.alertText
          && fromBytes.error == events.error);
    // So does reading the bytes in pieces, wherever the pieces cut them.
    QBuffer device;
    device.setData(bytes);
    check(device.open(QIODevice::ReadOnly));
    const MonthEvents inPieces = monthEventsOf(
        scanMonthDays(device, query.shownMonth, query.shownYear, query.today, size % 13 + 1), query);
    check(inPieces.texts == events.texts && inPieces.alertText == events.alertText && inPieces.error == events.error);

    // Writing the fields and reading them back gives them again; a double
    // quote, which a record cannot hold, comes back as an apostrophe.
    QStringList expected = fields;
    for (QString &entry : expected)
        entry.replace(u'"', u'\'');
    bool reread = false;
    check(readFields(decodeText(dataFileBytes(fields)), &reread) == expected);
    check(reread);
    return 0;
}
