// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app_state.h"
#include "core/settings_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Tavrin::Exchange {

/// The names of a configuration file's lines, in the order the export
/// writes them ("Style", "TaskPos", "Col_Today", ... "Tooltips").
[[nodiscard]] const QStringList &configNames();

/// The settings key a configuration name loads into ("TaskPos" is
/// "Alignment"); empty for a name that is none.
[[nodiscard]] QString configSettingKey(QStringView name);

/// The values of the configuration lines, in configNames() order, as the
/// settings hold them (Booleans as 0 or 1).
[[nodiscard]] QStringList configValues(const Core::AppState &state);

/// The configuration file: one line per name, name "=" value between double
/// quotes, CR LF; UTF-8. values are in configNames() order.
[[nodiscard]] QByteArray configFileBytes(const QStringList &values);

/// What one configuration line did.
enum class ConfigLine {
    Applied,  ///< stored and set
    Ignored,  ///< a name that is none (names are compared with case)
    NoEquals, ///< a line without "=": the import fails
    BadValue, ///< a value that does not convert to its field: the import fails
};

/// Tells whether a pack name is one folder name; given by the caller, which
/// knows the packs.
using PackNameCheck = bool (*)(const QString &);

/// Applies one line: name before the first "=", value after it. A value that
/// converts to its field's type (as the settings store reads it) is stored
/// unchanged under the name's settings key and set in the state; a pack
/// name must be empty (no pack) or pass isPackName.
ConfigLine Load_Config_Line(QStringView line, Core::AppState &state, Core::SettingsStore &store,
                            PackNameCheck isPackName);

/// Applies every field of a configuration file (the data file's field rules)
/// in order, the last of a repeated name winning. False at the first line that
/// fails or at a quote never closed; the lines before it stay applied.
bool Import_Config(QStringView fileText, Core::AppState &state, Core::SettingsStore &store, PackNameCheck isPackName);

} // namespace Tavrin::Exchange
