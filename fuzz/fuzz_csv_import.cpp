// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a CSV file of events: the heading check, then every
// record. Whatever is staged must be a day the data file can hold.
#include "core/calendar_locale.h"
#include "core/text_files.h"
#include "exchange/csv_file.h"
#include "exchange/event_merge.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Tavrin;
    static const Core::CalendarLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = Core::decodeText(bytes);
    const Exchange::CsvImport import = Exchange::readCsvEvents(text, locale);
    for (const Exchange::ImportedEvent &event : import.staged) {
        if (!Exchange::isStorableDate(event.date) || event.text.isEmpty()
            || event.text.size() > Exchange::maxEntryTextLength)
            __builtin_trap();
    }
    return 0;
}
