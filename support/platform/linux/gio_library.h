// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Include this before any Qt header: GIO's headers use "signals" as a name,
// which Qt defines away.
#include <gio/gio.h>

namespace Tavrin::Support::Linux {

// The GSettings functions the desktop backends call. GIO is loaded on first
// use instead of being linked: most sessions never need it, and loading it
// with its dependencies costs every start of the program a few milliseconds.
// GLib itself (GVariant, g_free, file name URIs) comes with Qt and is linked.
#define TAVRIN_GIO_FUNCTIONS(F)                                                                                        \
    F(g_object_unref)                                                                                                  \
    F(g_settings_apply)                                                                                                \
    F(g_settings_delay)                                                                                                \
    F(g_settings_get_boolean)                                                                                          \
    F(g_settings_get_string)                                                                                           \
    F(g_settings_new_full)                                                                                             \
    F(g_settings_revert)                                                                                               \
    F(g_settings_schema_get_key)                                                                                       \
    F(g_settings_schema_has_key)                                                                                       \
    F(g_settings_schema_key_get_value_type)                                                                            \
    F(g_settings_schema_key_range_check)                                                                               \
    F(g_settings_schema_key_unref)                                                                                     \
    F(g_settings_schema_source_get_default)                                                                            \
    F(g_settings_schema_source_lookup)                                                                                 \
    F(g_settings_schema_source_new_from_directory)                                                                     \
    F(g_settings_schema_source_ref)                                                                                    \
    F(g_settings_schema_source_unref)                                                                                  \
    F(g_settings_schema_unref)                                                                                         \
    F(g_settings_set_string)                                                                                           \
    F(g_settings_sync)

/// GIO's functions by their own names, each with its own signature.
struct GioLibrary {
#define TAVRIN_GIO_MEMBER(name) decltype(&::name) name = nullptr;
    TAVRIN_GIO_FUNCTIONS(TAVRIN_GIO_MEMBER)
#undef TAVRIN_GIO_MEMBER
};

/// GIO, loaded on the first call; null when libgio-2.0 or one of the
/// functions is missing. It stays loaded for the rest of the run.
[[nodiscard]] const GioLibrary *gioLibrary();

} // namespace Tavrin::Support::Linux
