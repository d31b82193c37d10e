// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar import over any bytes: no crash, no hang, bounded memory.
#include "exchange/ical_io.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Tavrin::Exchange;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // Small limits keep each run short; the limits themselves are what is
    // tested, not their size.
    IcalLimits limits;
    limits.stepsPerEvent = 2000;
    limits.stepsPerFile = 20000;
    limits.entriesPerFile = 5000;
    const IcalImport read = readIcal(bytes, QDate(2002, 3, 5), QTimeZone::utc(), limits);
    if (read.events.size() > limits.entriesPerFile)
        std::abort();
    for (const ImportedEvent &event : read.events) {
        if (!isStorableDate(event.date) || event.text.isEmpty() || event.text.contains(u'"'))
            std::abort();
    }
    return 0;
}
