// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/events_overview.h"

#include <QByteArray>
#include <QList>

namespace Tavrin::Exchange {

/// The readable listing of the overview's records, in their order: per event
/// its date in the locale's long form, "  -  " (" (every year)  -  " for a
/// yearly one) and its text, then two CR LF; UTF-8.
[[nodiscard]] QByteArray textListingBytes(const QList<Core::OverviewRecord> &records,
                                          const Core::CalendarLocale &locale);

} // namespace Tavrin::Exchange
