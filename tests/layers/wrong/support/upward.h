// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/main_frm.h"
