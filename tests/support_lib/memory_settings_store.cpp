// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_lib/memory_settings_store.h"

namespace Tavrin::Testing {

// Keeps settings in a map keyed by section and key together; a missing entry gives nullopt, while
// a stored empty text is still a value.
std::optional<QString> MemorySettingsStore::value(const QString &section, const QString &key) const
{
    const auto it = m_values.find({section, key});
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void MemorySettingsStore::setValue(const QString &section, const QString &key, const QString &text)
{
    m_values[{section, key}] = text;
    // Counts unchanged text too.
    ++m_writes;
}

} // namespace Tavrin::Testing
