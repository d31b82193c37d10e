// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "support_lib/memory_settings_store.h"

#include <QTest>

using namespace Tavrin::Core;
using namespace Tavrin::Testing;

// QTest columns and QFETCH pass values through Qt's meta-type system, which has to know these
// types. The macro specialises a Qt template, so it stands at global scope and not in the
// namespace below.
Q_DECLARE_METATYPE(std::optional<qint16>)
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// Gives both sides of a comparison as text, so that a failing QCOMPARE can print them. An empty
// optional becomes a word that no number or Boolean prints as, so it cannot be mistaken for 0 or
// false.
template <typename T>
QString show(const std::optional<T> &value)
{
    if (!value)
        return QStringLiteral("nothing");
    // Without this branch a bool would be promoted to int and print as 1 or 0.
    if constexpr (std::is_same_v<T, bool>)
        return *value ? QStringLiteral("true") : QStringLiteral("false");
    else
        return QString::number(*value);
}

} // namespace

// Checks how settings travel between stored text and the typed fields of AppState. Load_Settings
// fills the fields from a store, while settingText and storeSetting turn a field back into text.
// The key table ties each key name to its section, id and default text, and several tests loop
// over it to cover all keys. The three text conversions are tested by themselves, and the loading
// tests then show that unusable text gives the default. The store is held in memory and counts its
// writes, which lets a test show that loading writes nothing.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void keyTableOrderAndSections();
    void emptyStoreGivesDefaults();
    void everyKeyReachesItsField();
    void int16Conversion_data();
    void int16Conversion();
    void int32Conversion_data();
    void int32Conversion();
    void boolConversion_data();
    void boolConversion();
    void junkReadsAsDefaultAndStoreIsLeftAlone();
    void storeSettingWritesTextForm_data();
    void storeSettingWritesTextForm();
};

void TestSettings::keyTableOrderAndSections()
{
    // The order is compared as well as the names, so a key added to the table must be added here
    // at the same place.
    const QStringList expected = {"Style",
                                  "Alignment",
                                  "Today",
                                  "Normal",
                                  "Fore",
                                  "Num",
                                  "Text",
                                  "Back",
                                  "Menu Colour Source",
                                  "Pack Name",
                                  "Use Themes",
                                  "Use Theme Pos",
                                  "Use Theme Style",
                                  "Show Alerts",
                                  "Allow Dragging",
                                  "Bar Time",
                                  "Bar Time Format",
                                  "Bar Date Format",
                                  "Manual_PosX",
                                  "Manual_PosY",
                                  "Use Other Display Mode",
                                  "Other Display Mode",
                                  "Auto Compact",
                                  "Tooltips",
                                  "Settings Tab",
                                  "Alert Style"};
    // Keys named here must be in the Colours section and every other key in Settings. Menu Colour
    // Source counts as a colour key although its value is a small number.
    const QStringList colourKeys = {"Today", "Normal", "Fore", "Num", "Text", "Back", "Menu Colour Source"};
    QStringList keys;
    // key has to be a reference: the checks below compare addresses, and a copy would have an
    // address of its own.
    for (const SettingKey &key : settingKeys()) {
        keys << key.key;
        QCOMPARE(key.section, colourKeys.contains(key.key) ? QStringLiteral("Colours") : QStringLiteral("Settings"));
        // Both look-ups, by name and by id, must lead to the table's own entry and not to an equal
        // copy.
        QCOMPARE(findSettingKey(key.key), &key);
        QCOMPARE(&settingKey(key.id), &key);
    }
    QCOMPARE(keys, expected);
    // Names are matched with their case: "Style" is in the table, "style" is not.
    QVERIFY(!findSettingKey(u"style"));
}

void TestSettings::emptyStoreGivesDefaults()
{
    MemorySettingsStore store;
    AppState state;
    Load_Settings(state, store);

    QCOMPARE(state.Style, 1);
    QCOMPARE(state.Alignment, 0);
    QCOMPARE(state.Today_Colour, 16761024);
    QCOMPARE(state.Normal_Colour, 16777215);
    QCOMPARE(state.Fore_Colour, 16777215);
    // With its top bit set, 0x80000012 is negative as a signed 32-bit number: -2147483648 + 18 =
    // -2147483630, the text form that the later rows use.
    QCOMPARE(state.Num_Colour, qint32(0x80000012)); // system colour 18
    QCOMPARE(state.Text_Colour, qint32(0x80000012));
    QCOMPARE(state.Back_Colour, 8390687);
    QCOMPARE(state.Menu_Colour_Source, 1);
    QCOMPARE(state.Pack_Name, QStringLiteral("Default"));
    QCOMPARE(state.Use_Themes, 0);
    QCOMPARE(state.Use_Theme_Pos, 1);
    QCOMPARE(state.Use_Theme_Style, 1);
    QCOMPARE(state.Show_Alerts, 1);
    QCOMPARE(state.Allow_Dragging, 1);
    // Bar_Time is a real Boolean, stored as True or False, whereas a switch such as Use_Themes is
    // a number.
    QCOMPARE(state.Bar_Time, false);
    QCOMPARE(state.Bar_Time_Format, QStringLiteral("H:mm"));
    QCOMPARE(state.Bar_Date_Format, QStringLiteral("d Month - yyyy"));
    QCOMPARE(state.Manual_PosX, 0);
    QCOMPARE(state.Manual_PosY, 0);
    QCOMPARE(state.Use_Other_Display_Mode, false);
    QCOMPARE(state.Other_Display_Mode, 0);
    QCOMPARE(state.Auto_Compact, 0);
    QCOMPARE(state.Tooltips, 1);
    QCOMPARE(state.Settings_Tab, 4);
    QCOMPARE(state.Alert_Style, 0);
    // Defaults are filled into the state only. Loading does not save them to the store.
    QCOMPARE(store.writeCount(), 0);

    // Every key's stored form of its default is the table's default text.
    for (const SettingKey &key : settingKeys())
        QCOMPARE(settingText(state, key.id), key.defaultText);
}

void TestSettings::everyKeyReachesItsField()
{
    // Distinct values in every key, so that two keys crossed over show.
    MemorySettingsStore store;
    // Takes the section from the key table, so a test line needs the key name alone. The name must
    // be in the table, as the entry found is used directly.
    const auto put = [&store](const char *key, const char *text) {
        store.setValue(findSettingKey(QString::fromLatin1(key))->section, QString::fromLatin1(key),
                       QString::fromLatin1(text));
    };
    // Every value below also differs from its key's default, so a key that is never read shows
    // too: Style is 0 here and 1 by default.
    put("Style", "0");
    put("Alignment", "7");
    put("Today", "101");
    put("Normal", "102");
    put("Fore", "103");
    put("Num", "104");
    put("Text", "105");
    put("Back", "106");
    put("Menu Colour Source", "0");
    // The comma is part of the name and must not split the value.
    put("Pack Name", "Autumn, Leaves");
    put("Use Themes", "1");
    put("Use Theme Pos", "0");
    // Switches stored as numbers keep values other than 0 and 1: the 2, 3 and 4 here must come
    // back unchanged.
    put("Use Theme Style", "2");
    put("Show Alerts", "3");
    put("Allow Dragging", "4");
    // Written with this capital because the stored texts are compared at the end. boolFromText
    // takes TRUE as well, but storeSetting writes True.
    put("Bar Time", "True");
    put("Bar Time Format", "h:mm:ss AM/PM");
    put("Bar Date Format", "dd/mm/yyyy");
    put("Manual_PosX", "-1234");
    put("Manual_PosY", "45000");
    put("Use Other Display Mode", "True");
    put("Other Display Mode", "2");
    put("Auto Compact", "5");
    put("Tooltips", "6");
    put("Settings Tab", "8");
    put("Alert Style", "1");

    AppState state;
    Load_Settings(state, store);
    QCOMPARE(state.Style, 0);
    QCOMPARE(state.Alignment, 7);
    QCOMPARE(state.Today_Colour, 101);
    QCOMPARE(state.Normal_Colour, 102);
    QCOMPARE(state.Fore_Colour, 103);
    QCOMPARE(state.Num_Colour, 104);
    QCOMPARE(state.Text_Colour, 105);
    QCOMPARE(state.Back_Colour, 106);
    QCOMPARE(state.Menu_Colour_Source, 0);
    QCOMPARE(state.Pack_Name, QStringLiteral("Autumn, Leaves"));
    QCOMPARE(state.Use_Themes, 1);
    QCOMPARE(state.Use_Theme_Pos, 0);
    QCOMPARE(state.Use_Theme_Style, 2);
    QCOMPARE(state.Show_Alerts, 3);
    QCOMPARE(state.Allow_Dragging, 4);
    QCOMPARE(state.Bar_Time, true);
    QCOMPARE(state.Bar_Time_Format, QStringLiteral("h:mm:ss AM/PM"));
    QCOMPARE(state.Bar_Date_Format, QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(state.Manual_PosX, -1234);
    QCOMPARE(state.Manual_PosY, 45000); // beyond 16 bits: the position is kept in 32
    QCOMPARE(state.Use_Other_Display_Mode, true);
    QCOMPARE(state.Other_Display_Mode, 2);
    QCOMPARE(state.Auto_Compact, 5);
    QCOMPARE(state.Tooltips, 6);
    QCOMPARE(state.Settings_Tab, 8);
    QCOMPARE(state.Alert_Style, 1);

    // Written back, each key gives the text it was read from.
    MemorySettingsStore copy;
    // Compares the texts and not the fields, so the written form is held too: -1234 keeps its
    // sign, and a Boolean comes back as True and not as a number.
    for (const SettingKey &key : settingKeys()) {
        storeSetting(copy, state, key.id);
        QCOMPARE(copy.read(key.section, key.key, {}), store.read(key.section, key.key, {}));
    }
}

// The rows fix the rules of the conversion: spaces around the number are allowed, the rest must be
// a number to its end, halves round to the even neighbour, and the range is checked on the rounded
// value.
void TestSettings::int16Conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint16>>("expected");
    const std::optional<qint16> none;
    QTest::newRow("plain") << "1" << std::optional<qint16>(1);
    QTest::newRow("negative") << "-7" << std::optional<qint16>(-7);
    QTest::newRow("plus sign") << "+3" << std::optional<qint16>(3);
    QTest::newRow("spaces around") << " 12 " << std::optional<qint16>(12);
    QTest::newRow("1.5 rounds to even 2") << "1.5" << std::optional<qint16>(2);
    // 2.5 lies midway between 2 and 3 and goes to the even 2. Rounding halves up would give 3,
    // which the 1.5 row alone could not tell apart.
    QTest::newRow("2.5 rounds to even 2") << "2.5" << std::optional<qint16>(2);
    QTest::newRow("-0.5 rounds to 0") << "-0.5" << std::optional<qint16>(0);
    QTest::newRow("-1.5 rounds to -2") << "-1.5" << std::optional<qint16>(-2);
    // Read as a double this text becomes exactly 2.5, which would round to 2. Getting 3 takes a
    // decision on the digits themselves.
    QTest::newRow("just over a half") << "2.5000000000000001" << std::optional<qint16>(3);
    // As a double this becomes exactly 0.5, so rounding halves away from zero would give 1.
    QTest::newRow("just under a half") << "0.4999999999999999999" << std::optional<qint16>(0);
    QTest::newRow("leading point") << ".6" << std::optional<qint16>(1);
    QTest::newRow("largest") << "32767" << std::optional<qint16>(32767);
    QTest::newRow("smallest") << "-32768" << std::optional<qint16>(-32768);
    // The tie between 32767 and 32768 goes to the even 32768, which no longer fits in 16 bits.
    // Checking the range before rounding would miss this.
    QTest::newRow("rounds past the top") << "32767.5" << none;
    QTest::newRow("70000") << "70000" << none;
    // Too long even for 64 bits, so the digits must not wrap round into a value that seems to fit.
    QTest::newRow("huge") << "99999999999999999999999" << none;
    QTest::newRow("letters") << "abc" << none;
    QTest::newRow("trailing letters") << "12abc" << none;
    // Empty text is not zero. The caller can tell a missing number from a stored 0.
    QTest::newRow("empty") << "" << none;
    QTest::newRow("sign only") << "-" << none;
    QTest::newRow("point only") << "." << none;
    QTest::newRow("two points") << "1.2.3" << none;
    QTest::newRow("inner space") << "1 2" << none;
}

void TestSettings::int16Conversion()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint16>, expected);
    QCOMPARE(show(int16FromText(text)), show(expected));
}

void TestSettings::int32Conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("expected");
    QTest::newRow("system colour") << "-2147483630" << std::optional<qint32>(qint32(0x80000012));
    QTest::newRow("light blue") << "16761024" << std::optional<qint32>(16761024);
    // The same text gives nothing in the 16-bit test, so the limit belongs to the target type.
    QTest::newRow("70000 fits") << "70000" << std::optional<qint32>(70000);
    // Its size without the sign, 2147483648, is one more than the largest qint32, so the digits
    // cannot be gathered as a positive 32-bit number and negated afterwards.
    QTest::newRow("smallest") << "-2147483648" << std::optional<qint32>(std::numeric_limits<qint32>::min());
    QTest::newRow("one past the top") << "2147483648" << std::optional<qint32>();
    // A tie again: 16761024 is even, so the half is dropped.
    QTest::newRow("fraction") << "16761024.5" << std::optional<qint32>(16761024);
    QTest::newRow("letters") << "blue" << std::optional<qint32>();
}

void TestSettings::int32Conversion()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, expected);
    QCOMPARE(show(int32FromText(text)), show(expected));
}

// The words count in any mix of case. Other text must be a number, where zero is false and
// everything else is true.
void TestSettings::boolConversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<bool>>("expected");
    QTest::newRow("True") << "True" << std::optional<bool>(true);
    QTest::newRow("TRUE") << "TRUE" << std::optional<bool>(true);
    QTest::newRow("false") << "false" << std::optional<bool>(false);
    QTest::newRow("fAlSe") << "fAlSe" << std::optional<bool>(false);
    QTest::newRow("0") << "0" << std::optional<bool>(false);
    QTest::newRow("0.0") << "0.0" << std::optional<bool>(false);
    QTest::newRow("-1") << "-1" << std::optional<bool>(true);
    QTest::newRow("1") << "1" << std::optional<bool>(true);
    // Must not pass through an integer: 0.25 would round to 0 and read as false.
    QTest::newRow("0.25") << "0.25" << std::optional<bool>(true);
    QTest::newRow("yes") << "yes" << std::optional<bool>();
    QTest::newRow("empty") << "" << std::optional<bool>();
    // The whole text has to be the word, not just its beginning.
    QTest::newRow("Truer") << "Truer" << std::optional<bool>();
}

void TestSettings::boolConversion()
{
    QFETCH(QString, text);
    QFETCH(std::optional<bool>, expected);
    QCOMPARE(show(boolFromText(text)), show(expected));
}

void TestSettings::junkReadsAsDefaultAndStoreIsLeftAlone()
{
    MemorySettingsStore store;
    store.setValue("Settings", "Style", "abc");
    // A proper number, but beyond the 16 bits of this field. The 9999999999 below is likewise
    // beyond the 32 bits of a position.
    store.setValue("Settings", "Alignment", "70000");
    store.setValue("Colours", "Num", "red");
    store.setValue("Settings", "Bar Time", "maybe");
    store.setValue("Settings", "Manual_PosX", "9999999999");
    store.setValue("Settings", "Tooltips", "2");
    // Counted after the set-up, so that the later comparison covers the loading alone.
    const int writes = store.writeCount();

    AppState state;
    Load_Settings(state, store);
    QCOMPARE(state.Style, 1);
    QCOMPARE(state.Alignment, 0);
    QCOMPARE(state.Num_Colour, qint32(0x80000012));
    QCOMPARE(state.Bar_Time, false);
    QCOMPARE(state.Manual_PosX, 0);
    QCOMPARE(state.Tooltips, 2); // a good value next to the junk still reads

    QCOMPARE(store.writeCount(), writes);
    // The unusable text itself stays in the store: the default replaces it in the state only.
    QCOMPARE(store.value("Settings", "Style"), std::optional<QString>("abc"));
    QCOMPARE(store.value("Colours", "Num"), std::optional<QString>("red"));
}

void TestSettings::storeSettingWritesTextForm_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("expected");

    QTest::newRow("negative position") << "Manual_PosX"
                                       << "Settings"
                                       << "-1234";
    QTest::newRow("position past 16 bits") << "Manual_PosY"
                                           << "Settings"
                                           << "40000";
    QTest::newRow("system colour") << "Num"
                                   << "Colours"
                                   << "-2147483630";
    QTest::newRow("flag in Colours") << "Menu Colour Source"
                                     << "Colours"
                                     << "0";
    QTest::newRow("Boolean") << "Bar Time"
                             << "Settings"
                             << "True";
    QTest::newRow("Boolean off") << "Use Other Display Mode"
                                 << "Settings"
                                 << "False";
    // Differs from the default "d Month - yyyy", so writing the default instead of the field would
    // show.
    QTest::newRow("text") << "Bar Date Format"
                          << "Settings"
                          << "Month - yyyy";
}

void TestSettings::storeSettingWritesTextForm()
{
    QFETCH(QString, key);
    QFETCH(QString, section);
    QFETCH(QString, expected);

    AppState state;
    // These fields match the expected texts of the rows. A row for another key needs its field set
    // here as well.
    state.Manual_PosX = -1234;
    state.Manual_PosY = 40000;
    state.Num_Colour = qint32(0x80000012);
    state.Menu_Colour_Source = 0;
    state.Bar_Time = true;
    state.Use_Other_Display_Mode = false;
    state.Bar_Date_Format = "Month - yyyy";

    const SettingKey *entry = findSettingKey(key);
    QVERIFY(entry);
    MemorySettingsStore store;
    storeSetting(store, state, entry->id);
    // Several fields are set, yet only the key asked for may be written.
    QCOMPARE(store.writeCount(), 1);
    QCOMPARE(store.value(section, key), std::optional<QString>(expected));

    // The store holds this one key, so the second state gets it from the text just written and
    // every other field from its default.
    AppState reread;
    Load_Settings(reread, store);
    QCOMPARE(settingText(reread, entry->id), expected);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
