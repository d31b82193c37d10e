// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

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

} // namespace Tavrin::Core
