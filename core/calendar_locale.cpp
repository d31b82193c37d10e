// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar_locale.h"
