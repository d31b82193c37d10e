// SPDX-License-Identifier: GPL-3.0-or-later
// GIO first: its headers use "signals" as a name, which Qt defines away.
#include "support/platform/linux/gio_library.h"

#include "core/colour_value.h"
#include "support/platform/linux/desktop_icon_colours.h"

namespace Tavrin::Support::Linux {

// Reads one GSettings boolean through the GIO functions loaded at run time. Library, schema
// source, schema, key and key type are checked in turn, and the first check that fails leaves the
// result empty.
std::optional<IconColours> dingIconColours()
{
    const GioLibrary *gio = gioLibrary();
    GSettingsSchemaSource *source = gio ? gio->g_settings_schema_source_get_default() : nullptr;
    if (!source)
        return std::nullopt;
    // Looked up first: g_settings_new() aborts the program on a missing schema.
    GSettingsSchema *schema = gio->g_settings_schema_source_lookup(source, "org.gnome.shell.extensions.ding", TRUE);
    if (!schema)
        return std::nullopt;
    std::optional<IconColours> colours;
    // Asked for first, since g_settings_schema_get_key() also aborts on a name the schema lacks.
    GSettingsSchemaKey *key = gio->g_settings_schema_has_key(schema, "dark-text-in-labels")
        ? gio->g_settings_schema_get_key(schema, "dark-text-in-labels")
        : nullptr;
    // Compared while the key is still held, because the type belongs to it.
    const bool boolean = key
        && g_variant_type_equal(gio->g_settings_schema_key_get_value_type(key), G_VARIANT_TYPE_BOOLEAN);
    if (key)
        gio->g_settings_schema_key_unref(key);
    // An installed schema whose key is absent or not boolean gives nothing, not white text.
    if (boolean) {
        GSettings *settings = gio->g_settings_new_full(schema, nullptr, nullptr);
        const bool dark = gio->g_settings_get_boolean(settings, "dark-text-in-labels");
        gio->g_object_unref(settings);
        colours = IconColours{0, dark ? Core::colourValue(0, 0, 0) : Core::colourValue(255, 255, 255)};
    }
    gio->g_settings_schema_unref(schema);
    return colours;
}

} // namespace Tavrin::Support::Linux
