// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_state.h"
#include "core/settings_store.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace Tavrin::Core {

namespace Keys {

/// The keys of the settings store, each named after the AppState field it
/// stores, in the order Load_Settings reads them.
enum Key : int {
    Style,
    Alignment,
    Today_Colour,
    Normal_Colour,
    Fore_Colour,
    Num_Colour,
    Text_Colour,
    Back_Colour,
    Menu_Colour_Source,
    Pack_Name,
    Use_Themes,
    Use_Theme_Pos,
    Use_Theme_Style,
    Show_Alerts,
    Allow_Dragging,
    Bar_Time,
    Bar_Time_Format,
    Bar_Date_Format,
    Manual_PosX,
    Manual_PosY,
    Use_Other_Display_Mode,
    Other_Display_Mode,
    Auto_Compact,
    Tooltips,
    Settings_Tab,
    Alert_Style,
};

} // namespace Keys

/// One key of the settings store: its constant, its section ("Settings" or
/// "Colours"), its exact key text and the text it reads as when absent.
struct SettingKey {
    Keys::Key id;
    QString section;
    QString key;
    QString defaultText;
};

/// The keys the program reads and writes, in the order of Keys::Key.
[[nodiscard]] const std::vector<SettingKey> &settingKeys();

/// The table entry of that key.
[[nodiscard]] const SettingKey &settingKey(Keys::Key key);

/// The entry of settingKeys() with that exact key text, or null.
[[nodiscard]] const SettingKey *findSettingKey(QStringView key);

/// Fills every persisted field of the state from the store, a missing key
/// taking its default. A stored text that does not convert to the field's type
/// reads as the key's default; the store itself is left untouched.
void Load_Settings(AppState &state, const SettingsStore &store);

/// The decimal number in the text as a 16-bit integer, a fraction rounded to
/// the nearest integer with ties to even; nothing when the text holds no
/// number or the value is out of range.
[[nodiscard]] std::optional<qint16> int16FromText(QStringView text);
/// As int16FromText, for 32 bits (the colours and the manual position).
[[nodiscard]] std::optional<qint32> int32FromText(QStringView text);
/// "True" or "False" in any letter case, or a number: 0 is false, any other true.
[[nodiscard]] std::optional<bool> boolFromText(QStringView text);
/// Plain decimal: a leading "-" for negative values, no other sign, padding or spaces.
[[nodiscard]] QString textFromInt(qint64 value);
/// "True" or "False".
[[nodiscard]] QString textFromBool(bool value);

/// The stored text form of the field belonging to that key.
[[nodiscard]] QString settingText(const AppState &state, Keys::Key key);

/// Writes the field of that key under its section in its stored text form.
/// Every writer of a setting goes through here.
void storeSetting(SettingsStore &store, const AppState &state, Keys::Key key);

/// Writes the text under that key's section and key, for the rare write of
/// a text other than the field's own.
void storeSettingText(SettingsStore &store, Keys::Key key, const QString &text);

} // namespace Tavrin::Core
