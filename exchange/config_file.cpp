// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/config_file.h"

#include "core/field_reader.h"
#include "core/settings.h"
#include "core/text_files.h"

#include <variant>

namespace Tavrin::Exchange {

namespace {

using Core::AppState;
namespace Keys = Core::Keys;
using Field = std::variant<qint16 AppState::*, qint32 AppState::*, bool AppState::*, QString AppState::*>;

// Converts the program's settings to and from the lines of a configuration file. One static table
// ties each file name to a settings key and a pointer to an AppState member, and both directions
// work from it. For export, configValues reads the state into a list that configFileBytes pairs by
// index with configNames, so the two lists must keep the same order. For import, Import_Config
// splits the text into fields and Load_Config_Line looks up the name, converts the value into the
// state and then passes its text to the settings store. Changes are made line by line, with no
// rollback after a failure.
struct ConfigName {
    QString name;
    Core::Keys::Key key;
    // Which member the line fills. The variant also carries the member's type, so std::visit picks
    // the matching conversion without a type tag in the table.
    Field field;
};

// In the order of the exported file.
const std::vector<ConfigName> &table()
{
    // Built on the first call and not changed afterwards, so the entry pointers that find returns
    // stay valid. The order of the rows fixes both the order of the exported lines and the indexes
    // shared by configNames, configValues and configFileBytes.
    static const std::vector<ConfigName> names = {
        {QStringLiteral("Style"), Keys::Style, &AppState::Style},
        {QStringLiteral("TaskPos"), Keys::Alignment, &AppState::Alignment},
        {QStringLiteral("Col_Today"), Keys::Today_Colour, &AppState::Today_Colour},
        {QStringLiteral("Col_Normal"), Keys::Normal_Colour, &AppState::Normal_Colour},
        {QStringLiteral("Col_Fore"), Keys::Fore_Colour, &AppState::Fore_Colour},
        {QStringLiteral("Col_Num"), Keys::Num_Colour, &AppState::Num_Colour},
        {QStringLiteral("Col_Text"), Keys::Text_Colour, &AppState::Text_Colour},
        {QStringLiteral("Col_Back"), Keys::Back_Colour, &AppState::Back_Colour},
        {QStringLiteral("Menu_Col_Sorce"), Keys::Menu_Colour_Source, &AppState::Menu_Colour_Source},
        {QStringLiteral("Show_Alerts"), Keys::Show_Alerts, &AppState::Show_Alerts},
        {QStringLiteral("Use_Themes"), Keys::Use_Themes, &AppState::Use_Themes},
        {QStringLiteral("Use_Theme_Pos"), Keys::Use_Theme_Pos, &AppState::Use_Theme_Pos},
        {QStringLiteral("Use_Theme_Style"), Keys::Use_Theme_Style, &AppState::Use_Theme_Style},
        {QStringLiteral("Allow_Dragging"), Keys::Allow_Dragging, &AppState::Allow_Dragging},
        {QStringLiteral("Bar_Time"), Keys::Bar_Time, &AppState::Bar_Time},
        {QStringLiteral("Bar_Time_Format"), Keys::Bar_Time_Format, &AppState::Bar_Time_Format},
        {QStringLiteral("Bar_Date_Format"), Keys::Bar_Date_Format, &AppState::Bar_Date_Format},
        {QStringLiteral("Manual_PosX"), Keys::Manual_PosX, &AppState::Manual_PosX},
        {QStringLiteral("Manual_PosY"), Keys::Manual_PosY, &AppState::Manual_PosY},
        {QStringLiteral("Use_Other_Display_Mode"), Keys::Use_Other_Display_Mode, &AppState::Use_Other_Display_Mode},
        {QStringLiteral("Other_Display_Mode"), Keys::Other_Display_Mode, &AppState::Other_Display_Mode},
        {QStringLiteral("Auto_Compact"), Keys::Auto_Compact, &AppState::Auto_Compact},
        {QStringLiteral("Pack_Name"), Keys::Pack_Name, &AppState::Pack_Name},
        {QStringLiteral("Tooltips"), Keys::Tooltips, &AppState::Tooltips},
    };
    return names;
}

// Exact, case-sensitive match over the whole name: "style" or " Style" finds nothing. Null means
// the name is not in the table, and callers test for it.
const ConfigName *find(QStringView name)
{
    for (const ConfigName &entry : table()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Sets the field from the value when it converts; false, changing nothing,
// when it does not.
bool setField(AppState &state, qint16 AppState::*member, QStringView value)
{
    // The range is that of the member: "40000" is above 32767, so it gives no number here, while
    // the 32-bit overload has room for it.
    const std::optional<qint16> number = Core::int16FromText(value);
    if (number)
        state.*member = *number;
    return number.has_value();
}

bool setField(AppState &state, qint32 AppState::*member, QStringView value)
{
    const std::optional<qint32> number = Core::int32FromText(value);
    if (number)
        state.*member = *number;
    return number.has_value();
}

bool setField(AppState &state, bool AppState::*member, QStringView value)
{
    const std::optional<bool> flag = Core::boolFromText(value);
    if (flag)
        state.*member = *flag;
    return flag.has_value();
}

// Text needs no conversion, so this overload cannot fail; a limit on a text value has to be tested
// before the call, as Load_Config_Line does for the pack name.
bool setField(AppState &state, QString AppState::*member, QStringView value)
{
    state.*member = value.toString();
    return true;
}

} // namespace

const QStringList &configNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const ConfigName &entry : table())
            list.append(entry.name);
        return list;
    }();
    return names;
}

// Gives a null string for an unknown name, so callers can test the result with isEmpty().
QString configSettingKey(QStringView name)
{
    const ConfigName *entry = find(name);
    return entry ? Core::settingKey(entry->key).key : QString();
}

QStringList configValues(const AppState &state)
{
    QStringList values;
    for (const ConfigName &entry : table()) {
        // The lambda is instantiated once per member type. The if constexpr keeps the QString case
        // away from textFromInt, and decay_t strips the const reference from value, without which
        // the comparison with QString would never match. Booleans go through textFromInt as 0 or
        // 1.
        values.append(std::visit(
            [&state](auto member) -> QString {
                const auto &value = state.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, QString>)
                    return value;
                else
                    return Core::textFromInt(value);
            },
            entry.field));
    }
    return values;
}

// Walks the names, not the values: a list that is too short gives empty values for the remaining
// names, and surplus values are left out. With "1" as the first value the first line is "Style=1"
// in its quotes.
QByteArray configFileBytes(const QStringList &values)
{
    QString out;
    for (qsizetype i = 0; i < configNames().size(); ++i)
        out += u'"' + configNames()[i] + u'=' + values.value(i) + QStringLiteral("\"\r\n");
    return Core::encodeText(out);
}

// The tests run before any change: a line that returns NoEquals, Ignored or BadValue leaves both
// the state and the store as they were.
ConfigLine Load_Config_Line(QStringView line, AppState &state, Core::SettingsStore &store, PackNameCheck isPackName)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return ConfigLine::NoEquals;
    const ConfigName *entry = find(line.first(eq));
    if (!entry)
        return ConfigLine::Ignored;
    // Only the first "=" separates, so a value may contain more of them: "Bar_Date_Format=a=b"
    // gives the value "a=b".
    const QStringView value = line.sliced(eq + 1);
    // No pack chosen exports an empty name; any other must be one folder name.
    if (entry->field == Field(&AppState::Pack_Name) && isPackName && !value.isEmpty() && !isPackName(value.toString()))
        return ConfigLine::BadValue;
    // The type held by the variant selects the setField overload. This must come before the store
    // is written, so that a value that does not convert never reaches it.
    if (!std::visit([&](auto member) { return setField(state, member, value); }, entry->field))
        return ConfigLine::BadValue;
    // The store gets the text as it was read, not the converted number: for a 16-bit field, "1.6"
    // sets the member to 2 but is handed on as "1.6".
    Core::storeSettingText(store, entry->key, value.toString());
    return ConfigLine::Applied;
}

bool Import_Config(QStringView fileText, AppState &state, Core::SettingsStore &store, PackNameCheck isPackName)
{
    Core::FieldReader reader(fileText);
    while (const std::optional<QStringView> field = reader.nextView()) {
        const ConfigLine result = Load_Config_Line(*field, state, store, isPackName);
        // Ignored is left out on purpose: a line with an unknown name does not stop the import,
        // whatever its value.
        if (result == ConfigLine::NoEquals || result == ConfigLine::BadValue)
            return false;
    }
    // The reader yields nothing both at the end of the text and at an unclosed quote, so only
    // failed() tells a complete import from a broken one.
    return !reader.failed();
}

} // namespace Tavrin::Exchange
