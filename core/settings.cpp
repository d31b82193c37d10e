// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

namespace Tavrin::Core {

const std::vector<SettingKey> &settingKeys()
{
    static const std::vector<SettingKey> keys;
    return keys;
}
const SettingKey *findSettingKey(QStringView) { return nullptr; }
void Load_Settings(AppState &, const SettingsStore &) {}
std::optional<qint16> int16FromText(QStringView) { return std::nullopt; }
std::optional<qint32> int32FromText(QStringView) { return std::nullopt; }
std::optional<bool> boolFromText(QStringView) { return std::nullopt; }
QString textFromInt(qint64 value) { return QString::number(value); }
QString textFromBool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString settingText(const AppState &, QStringView) { return {}; }
void storeSetting(SettingsStore &, const AppState &, QStringView) {}

} // namespace Tavrin::Core
