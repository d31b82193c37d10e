// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Tavrin::Support {

/// Waits pInterval seconds while window events (mouse, timers, paint) keep
/// being handled. The wait is measured on a monotonic clock, so a change of
/// the system time (or midnight) does not shorten or stretch it. Returns at
/// once for an interval that is not positive, and early when the application
/// is quitting.
void TimeOut(float pInterval);

} // namespace Tavrin::Support
