// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <map>
#include <optional>
#include <utility>

namespace Tavrin::Core {

/// The per-user settings store of the application "Tavrin": text values under
/// (section, key), sections "Settings" and "Colours".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The stored text, or nothing when the key is absent.
    [[nodiscard]] virtual std::optional<QString> value(const QString &section, const QString &key) const = 0;
    virtual void setValue(const QString &section, const QString &key, const QString &text) = 0;

    /// The stored text, or defaultText when the key is absent.
    [[nodiscard]] QString read(const QString &section, const QString &key, const QString &defaultText) const
    {
        return value(section, key).value_or(defaultText);
    }
    void write(const QString &section, const QString &key, const QString &text) { setValue(section, key, text); }
};

/// A store held in memory, for tests and for tools that must not touch the
/// user's settings.
class MemorySettingsStore final : public SettingsStore {
public:
    [[nodiscard]] std::optional<QString> value(const QString &section, const QString &key) const override
    {
        auto it = m_values.find({section, key});
        if (it == m_values.end())
            return std::nullopt;
        return it->second;
    }
    void setValue(const QString &section, const QString &key, const QString &text) override
    {
        m_values[{section, key}] = text;
        ++m_writes;
    }
    /// How many writes the store has taken, so tests can tell a rewrite from none.
    [[nodiscard]] int writeCount() const { return m_writes; }
    void clear() { m_values.clear(); }

private:
    std::map<std::pair<QString, QString>, QString> m_values;
    int m_writes = 0;
};

} // namespace Tavrin::Core
