// SPDX-License-Identifier: GPL-3.0-or-later
// Reads arbitrary bytes as stored setting texts: the number and Boolean
// conversions, a whole store loaded from the lines, and day keys.
#include "core/dates.h"
#include "core/settings.h"
#include "support_lib/memory_settings_store.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace Tavrin::Core;
using namespace Tavrin::Testing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const std::optional<qint16> small = int16FromText(text);
    const std::optional<qint32> large = int32FromText(text);
    // Every 16-bit number is a 32-bit one of the same value, and a number
    // written back reads as itself.
    if (small && (!large || *large != *small))
        __builtin_trap();
    if (large && int32FromText(textFromInt(*large)) != large)
        __builtin_trap();
    const std::optional<bool> flag = boolFromText(text);
    if (large && !flag)
        __builtin_trap();
    if (flag && boolFromText(textFromBool(*flag)) != flag)
        __builtin_trap();

    // One line per key, in the table's order.
    MemorySettingsStore store;
    const QStringList lines = text.split(u'\n');
    const std::vector<SettingKey> &keys = settingKeys();
    for (std::size_t i = 0; i < keys.size() && i < std::size_t(lines.size()); ++i)
        store.setValue(keys[i].section, keys[i].key, lines[qsizetype(i)]);
    const int writes = store.writeCount();
    AppState state;
    Load_Settings(state, store);
    if (store.writeCount() != writes)
        __builtin_trap();
    MemorySettingsStore copy;
    for (const SettingKey &key : keys)
        storeSetting(copy, state, key.id);
    AppState again;
    Load_Settings(again, copy);
    for (const SettingKey &key : keys) {
        if (settingText(again, key.id) != settingText(state, key.id))
            __builtin_trap();
    }

    const QString yearly = yearlyKey(text);
    if (!yearly.endsWith(u"/9999"))
        __builtin_trap();
    return 0;
}
