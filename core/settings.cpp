// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include <limits>
#include <variant>

namespace Tavrin::Core {

namespace {

using Field = std::variant<qint16 AppState::*, qint32 AppState::*, bool AppState::*, QString AppState::*>;

// Ties a key to the AppState member it fills. The alternative held by the variant carries the
// member's type, which picks both how stored text is converted in loadField and how it is written
// back in settingText.
struct KeyField {
    SettingKey key;
    Field field;
};

// The entries must stand in the order of Keys::Key, because keyField and settingKey use the enum
// value as an index. A new key goes at the same place in both.
const std::vector<KeyField> &keyFields()
{
    const QString settingsSection = QStringLiteral("Settings");
    const QString coloursSection = QStringLiteral("Colours");
    // Built on the first call and never changed after, so references to its entries stay valid.
    static const std::vector<KeyField> table = {
        {{Keys::Style, settingsSection, QStringLiteral("Style"), QStringLiteral("1")}, &AppState::Style},
        {{Keys::Alignment, settingsSection, QStringLiteral("Alignment"), QStringLiteral("0")}, &AppState::Alignment},
        {{Keys::Today_Colour, coloursSection, QStringLiteral("Today"), QStringLiteral("16761024")},
         &AppState::Today_Colour},
        {{Keys::Normal_Colour, coloursSection, QStringLiteral("Normal"), QStringLiteral("16777215")},
         &AppState::Normal_Colour},
        {{Keys::Fore_Colour, coloursSection, QStringLiteral("Fore"), QStringLiteral("16777215")},
         &AppState::Fore_Colour},
        {{Keys::Num_Colour, coloursSection, QStringLiteral("Num"), QStringLiteral("-2147483630")},
         &AppState::Num_Colour},
        {{Keys::Text_Colour, coloursSection, QStringLiteral("Text"), QStringLiteral("-2147483630")},
         &AppState::Text_Colour},
        {{Keys::Back_Colour, coloursSection, QStringLiteral("Back"), QStringLiteral("8390687")},
         &AppState::Back_Colour},
        {{Keys::Menu_Colour_Source, coloursSection, QStringLiteral("Menu Colour Source"), QStringLiteral("1")},
         &AppState::Menu_Colour_Source},
        {{Keys::Pack_Name, settingsSection, QStringLiteral("Pack Name"), QStringLiteral("Default")},
         &AppState::Pack_Name},
        {{Keys::Use_Themes, settingsSection, QStringLiteral("Use Themes"), QStringLiteral("0")}, &AppState::Use_Themes},
        {{Keys::Use_Theme_Pos, settingsSection, QStringLiteral("Use Theme Pos"), QStringLiteral("1")},
         &AppState::Use_Theme_Pos},
        {{Keys::Use_Theme_Style, settingsSection, QStringLiteral("Use Theme Style"), QStringLiteral("1")},
         &AppState::Use_Theme_Style},
        {{Keys::Show_Alerts, settingsSection, QStringLiteral("Show Alerts"), QStringLiteral("1")},
         &AppState::Show_Alerts},
        {{Keys::Allow_Dragging, settingsSection, QStringLiteral("Allow Dragging"), QStringLiteral("1")},
         &AppState::Allow_Dragging},
        {{Keys::Bar_Time, settingsSection, QStringLiteral("Bar Time"), QStringLiteral("False")}, &AppState::Bar_Time},
        {{Keys::Bar_Time_Format, settingsSection, QStringLiteral("Bar Time Format"), QStringLiteral("H:mm")},
         &AppState::Bar_Time_Format},
        {{Keys::Bar_Date_Format, settingsSection, QStringLiteral("Bar Date Format"), QStringLiteral("d Month - yyyy")},
         &AppState::Bar_Date_Format},
        // The manual position is kept in 32 bits so that positions beyond
        // 32767 twips (about 2184 pixels) survive a restart.
        {{Keys::Manual_PosX, settingsSection, QStringLiteral("Manual_PosX"), QStringLiteral("0")},
         &AppState::Manual_PosX},
        {{Keys::Manual_PosY, settingsSection, QStringLiteral("Manual_PosY"), QStringLiteral("0")},
         &AppState::Manual_PosY},
        {{Keys::Use_Other_Display_Mode, settingsSection, QStringLiteral("Use Other Display Mode"),
          QStringLiteral("False")},
         &AppState::Use_Other_Display_Mode},
        {{Keys::Other_Display_Mode, settingsSection, QStringLiteral("Other Display Mode"), QStringLiteral("0")},
         &AppState::Other_Display_Mode},
        {{Keys::Auto_Compact, settingsSection, QStringLiteral("Auto Compact"), QStringLiteral("0")},
         &AppState::Auto_Compact},
        {{Keys::Tooltips, settingsSection, QStringLiteral("Tooltips"), QStringLiteral("1")}, &AppState::Tooltips},
        {{Keys::Settings_Tab, settingsSection, QStringLiteral("Settings Tab"), QStringLiteral("4")},
         &AppState::Settings_Tab},
        // 0 the alert in a message box, 1 as a desktop notification.
        {{Keys::Alert_Style, settingsSection, QStringLiteral("Alert Style"), QStringLiteral("0")},
         &AppState::Alert_Style},
    };
    return table;
}

// Finds the entry by position, not by search; the assertion catches a table out of step with the
// enum in debug builds.
const KeyField &keyField(Keys::Key key)
{
    const KeyField &entry = keyFields()[std::size_t(key)];
    Q_ASSERT(entry.key.id == key);
    return entry;
}

/// A decimal number split into its parts, digits as written.
struct Decimal {
    // The sign is kept apart from the digits, so rounding works on the magnitude alone. The two
    // views point into the parsed text and are valid only as long as it is.
    bool negative = false;
    QStringView whole;
    QStringView fraction;
};

/// Reads [spaces] [+|-] digits [. digits] [spaces]; at least one digit.
std::optional<Decimal> parseDecimal(QStringView text)
{
    text = text.trimmed();
    Decimal number;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        number.negative = text[pos] == u'-';
        ++pos;
    }
    // Gives the index just past the run of digits starting at from, or from itself when there is
    // none. Only ASCII digits count, which lets roundedInteger get a digit's value by subtracting
    // '0'.
    const auto digitsFrom = [&text](qsizetype from) {
        qsizetype end = from;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        return end;
    };
    const qsizetype wholeEnd = digitsFrom(pos);
    number.whole = text.sliced(pos, wholeEnd - pos);
    pos = wholeEnd;
    if (pos < text.size() && text[pos] == u'.') {
        const qsizetype fractionEnd = digitsFrom(pos + 1);
        number.fraction = text.sliced(pos + 1, fractionEnd - pos - 1);
        pos = fractionEnd;
    }
    // The whole text must be used up, so "12abc", "1e5" and "1.2.3" are refused. "5." and ".5"
    // pass, since one side of the point may be empty, but "-", "." and empty text do not.
    if (pos != text.size() || (number.whole.isEmpty() && number.fraction.isEmpty()))
        return std::nullopt;
    return number;
}

/// The number rounded to an integer, ties to even, worked on the digits so
/// that no binary fraction gets in the way ("2.5000000000000001" rounds up).
std::optional<qint64> roundedInteger(QStringView text, qint64 min, qint64 max)
{
    const std::optional<Decimal> number = parseDecimal(text);
    if (!number)
        return std::nullopt;
    // Past this the value is out of every range we read, whatever follows.
    constexpr qint64 ceiling = qint64(1) << 40;
    qint64 magnitude = 0;
    // The ceiling is checked after each digit, so the product stays far below the 64-bit limit
    // however long the text is. Leading zeros do no harm.
    for (QChar digit : number->whole) {
        magnitude = magnitude * 10 + (digit.unicode() - u'0');
        if (magnitude > ceiling)
            return std::nullopt;
    }
    // Only the first fraction digit and whether anything nonzero follows it matter. "2.5" is a tie
    // on an even number and stays 2, "3.5" is a tie on an odd one and becomes 4, and "2.51" is
    // past the tie and becomes 3.
    if (!number->fraction.isEmpty()) {
        const char16_t first = number->fraction[0].unicode();
        bool restNonZero = false;
        for (QChar digit : number->fraction.sliced(1))
            restNonZero = restNonZero || digit != u'0';
        if (first > u'5' || (first == u'5' && (restNonZero || magnitude % 2 == 1)))
            ++magnitude;
    }
    // The sign comes back after rounding, so negative numbers mirror positive ones: "-2.5" gives
    // -2 and "-3.5" gives -4.
    const qint64 value = number->negative ? -magnitude : magnitude;
    // The range is tested on the rounded value. For 16 bits "32767.4" is accepted as 32767, while
    // "32767.5" rounds to 32768 and is refused.
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

// Declared without a general body: each type in Field has its own specialization below, and a type
// added to Field needs one too.
template <typename T>
void loadField(AppState &state, T AppState::*member, const QString &stored, const QString &defaultText);

// Tries the stored text, then the key's default, then 0, so the field is set whatever the store
// holds.
template <>
void loadField(AppState &state, qint16 AppState::*member, const QString &stored, const QString &defaultText)
{
    state.*member = int16FromText(stored).value_or(int16FromText(defaultText).value_or(0));
}

template <>
void loadField(AppState &state, qint32 AppState::*member, const QString &stored, const QString &defaultText)
{
    state.*member = int32FromText(stored).value_or(int32FromText(defaultText).value_or(0));
}

template <>
void loadField(AppState &state, bool AppState::*member, const QString &stored, const QString &defaultText)
{
    state.*member = boolFromText(stored).value_or(boolFromText(defaultText).value_or(false));
}

// Any text is valid here, an empty one included, so there is no conversion that could fail and the
// default goes unused. For an absent key it was already handed to the store's read.
template <>
void loadField(AppState &state, QString AppState::*member, const QString &stored, const QString &)
{
    state.*member = stored;
}

} // namespace

// Copies the key part of each table entry once, in the same order, so that callers see the keys
// without the member pointers. The list is never altered, which keeps references and pointers into
// it valid.
const std::vector<SettingKey> &settingKeys()
{
    static const std::vector<SettingKey> keys = [] {
        std::vector<SettingKey> list;
        for (const KeyField &entry : keyFields())
            list.push_back(entry.key);
        return list;
    }();
    return keys;
}

const SettingKey &settingKey(Keys::Key key)
{
    const SettingKey &entry = settingKeys()[std::size_t(key)];
    Q_ASSERT(entry.id == key);
    return entry;
}

// Compares the key text alone, case-sensitively and without its section, so key texts must be
// unique across both sections. The pointer refers to the shared list and is not the caller's to
// delete.
const SettingKey *findSettingKey(QStringView key)
{
    for (const SettingKey &entry : settingKeys()) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

void Load_Settings(AppState &state, const SettingsStore &store)
{
    for (const KeyField &entry : keyFields()) {
        const QString stored = store.read(entry.key.section, entry.key.key, entry.key.defaultText);
        // The lambda is instantiated for each member pointer type in Field, and the type of member
        // selects the matching loadField.
        std::visit([&](auto member) { loadField(state, member, stored, entry.key.defaultText); }, entry.field);
    }
}

// The limits are passed to roundedInteger, so the narrowing cast below cannot change the value.
std::optional<qint16> int16FromText(QStringView text)
{
    const auto value = roundedInteger(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    return value ? std::optional<qint16>(qint16(*value)) : std::nullopt;
}

std::optional<qint32> int32FromText(QStringView text)
{
    const auto value = roundedInteger(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    return value ? std::optional<qint32>(qint32(*value)) : std::nullopt;
}

// The words are tried before the number. Numbers are not rounded first: "0.4" is true, while
// "0.00" and "-0" are false.
std::optional<bool> boolFromText(QStringView text)
{
    const QStringView word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<Decimal> number = parseDecimal(word);
    if (!number)
        return std::nullopt;
    // Looks at the digits instead of converting them, so a number of any length is judged without
    // overflow.
    const auto nonZero = [](QStringView digits) {
        for (QChar digit : digits) {
            if (digit != u'0')
                return true;
        }
        return false;
    };
    return nonZero(number->whole) || nonZero(number->fraction);
}

QString textFromInt(qint64 value)
{
    return QString::number(value);
}

QString textFromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The reverse of loadField: the member pointer of the key's entry gives the field, and its type
// decides the text form.
QString settingText(const AppState &state, Keys::Key key)
{
    return std::visit(
        [&state](auto member) -> QString {
            // The value is a const reference, so decay_t is needed to strip that before the type
            // comparisons below can match.
            const auto &value = state.*member;
            using T = std::decay_t<decltype(value)>;
            // bool needs its own branch, as it would otherwise convert to an integer and be
            // written as "1" or "0". Both integer widths share the last branch.
            if constexpr (std::is_same_v<T, QString>)
                return value;
            else if constexpr (std::is_same_v<T, bool>)
                return textFromBool(value);
            else
                return textFromInt(value);
        },
        keyField(key).field);
}

void storeSetting(SettingsStore &store, const AppState &state, Keys::Key key)
{
    storeSettingText(store, key, settingText(state, key));
}

// The text is written as given, without a check that it converts to the field's type. The state is
// not touched, so a field in memory can differ from what is stored until the settings are loaded
// again.
void storeSettingText(SettingsStore &store, Keys::Key key, const QString &text)
{
    const SettingKey &entry = settingKey(key);
    store.write(entry.section, entry.key, text);
}

} // namespace Tavrin::Core
