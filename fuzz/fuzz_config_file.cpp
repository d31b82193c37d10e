// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as a configuration file and applies it to settings
// held in memory. Every stored value must read back as the field it set.
#include "core/settings.h"
#include "core/text_files.h"
#include "exchange/config_file.h"
#include "support_lib/memory_settings_store.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

bool onePackFolder(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Tavrin;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = Core::decodeText(bytes);
    Core::AppState state;
    Testing::MemorySettingsStore store;
    Core::Load_Settings(state, store);
    (void)Exchange::Import_Config(text, state, store, onePackFolder);

    Core::AppState reread;
    Core::Load_Settings(reread, store);
    for (const Core::SettingKey &key : Core::settingKeys()) {
        if (Core::settingText(reread, key.id) != Core::settingText(state, key.id))
            __builtin_trap();
    }
    if (!state.Pack_Name.isEmpty() && !onePackFolder(state.Pack_Name) && state.Pack_Name != u"Default")
        __builtin_trap();
    return 0;
}
