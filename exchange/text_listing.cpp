// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/text_listing.h"

#include "core/calendar_locale.h"
#include "core/text_files.h"

namespace Tavrin::Exchange {

// Collects every record in one string and encodes it once at the end; an event text that itself
// holds line breaks goes in unchanged and spans several lines.
QByteArray textListingBytes(const QList<Core::OverviewRecord> &records, const Core::CalendarLocale &locale)
{
    QString out;
    for (const Core::OverviewRecord &record : records) {
        out += locale.longDate(record.date);
        out += record.yearly ? u" (every year)  -  " : u"  -  ";
        out += record.text;
        out += u"\r\n\r\n";
    }
    return Core::encodeText(out);
}

} // namespace Tavrin::Exchange
