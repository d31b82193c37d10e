// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/gio_library.h"

#include "core/logging.h"

#include <dlfcn.h>

#include <optional>

namespace Tavrin::Support::Linux {

namespace {

std::optional<GioLibrary> load()
{
    // Never closed: GIO registers types and may start threads, and cannot be
    // unloaded safely.
    void *handle = dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        qCInfo(Core::lcDesktop) << "no GSettings, libgio-2.0.so.0 cannot be loaded:" << dlerror();
        return std::nullopt;
    }
    GioLibrary library;
    bool complete = true;
    // dlsym on the handle also finds g_object_unref in GObject, which GIO
    // loads with itself.
#define TAVRIN_GIO_RESOLVE(name)                                                                                       \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                                     \
    complete = complete && library.name != nullptr;
    TAVRIN_GIO_FUNCTIONS(TAVRIN_GIO_RESOLVE)
#undef TAVRIN_GIO_RESOLVE
    if (!complete) {
        qCInfo(Core::lcDesktop) << "no GSettings, libgio-2.0.so.0 lacks a function it should have";
        return std::nullopt;
    }
    return library;
}

} // namespace

const GioLibrary *gioLibrary()
{
    static const std::optional<GioLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace Tavrin::Support::Linux
