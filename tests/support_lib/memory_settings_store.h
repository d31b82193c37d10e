// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings_store.h"

#include <map>
#include <utility>

namespace Tavrin::Testing {

/// A settings store held in memory.
class MemorySettingsStore final : public Core::SettingsStore {
public:
    [[nodiscard]] std::optional<QString> value(const QString &section, const QString &key) const override;
    void setValue(const QString &section, const QString &key, const QString &text) override;

    /// How many writes the store has taken, so tests can tell a rewrite from none.
    [[nodiscard]] int writeCount() const { return m_writes; }
    void clear() { m_values.clear(); }

private:
    std::map<std::pair<QString, QString>, QString> m_values;
    int m_writes = 0;
};

} // namespace Tavrin::Testing
