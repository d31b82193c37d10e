// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "exchange/config_file.h"
#include "support_lib/memory_settings_store.h"

#include <QTest>

using namespace Tavrin;
using namespace Tavrin::Exchange;

// Checks how settings travel to and from the text of a configuration file: the exact bytes
// written, the result of loading one line, and the state left by a whole import. The tests with a
// _data partner run once per row of it, and the declaration below lets ConfigLine be a column of
// such a table. Each case first runs Load_Settings on an in-memory store, so a setting missing
// from the store starts at its default. After a line or a file is loaded, both the AppState and
// the store are compared, since an accepted value has to reach the two alike.
Q_DECLARE_METATYPE(ConfigLine)

namespace {

// Stands in as the pack name check handed to the import. A name has to be one folder name, so
// "../../etc" fails on its slash. It refuses the empty name as well, yet the round trip expects an
// empty Pack_Name to import, so the import cannot leave that case to this check.
bool onePackFolder(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && name != u"." && name != u"..";
}

} // namespace

class TestConfigFile : public QObject {
    Q_OBJECT

private slots:
    void exportLines();
    void loadLine_data();
    void loadLine();
    void importKeepsLinesBeforeAFailure_data();
    void importKeepsLinesBeforeAFailure();
    void roundTrip();
};

// Three fields are changed from their defaults: a Boolean, a negative number and a text. The
// comparison is byte for byte, so the order of the lines, the quotes, the CR LF ends and a Boolean
// written as 1 or 0 are all fixed by it.
void TestConfigFile::exportLines()
{
    Core::AppState state;
    Testing::MemorySettingsStore empty;
    Core::Load_Settings(state, empty);
    state.Bar_Time = true;
    state.Manual_PosX = -120;
    state.Pack_Name = QStringLiteral("Alps");
    QCOMPARE(configFileBytes(configValues(state)),
             QByteArray("\"Style=1\"\r\n\"TaskPos=0\"\r\n\"Col_Today=16761024\"\r\n\"Col_Normal=16777215\"\r\n"
                        "\"Col_Fore=16777215\"\r\n\"Col_Num=-2147483630\"\r\n\"Col_Text=-2147483630\"\r\n"
                        "\"Col_Back=8390687\"\r\n\"Menu_Col_Sorce=1\"\r\n\"Show_Alerts=1\"\r\n\"Use_Themes=0\"\r\n"
                        "\"Use_Theme_Pos=1\"\r\n\"Use_Theme_Style=1\"\r\n\"Allow_Dragging=1\"\r\n\"Bar_Time=1\"\r\n"
                        "\"Bar_Time_Format=H:mm\"\r\n\"Bar_Date_Format=d Month - yyyy\"\r\n\"Manual_PosX=-120\"\r\n"
                        "\"Manual_PosY=0\"\r\n\"Use_Other_Display_Mode=0\"\r\n\"Other_Display_Mode=0\"\r\n"
                        "\"Auto_Compact=0\"\r\n\"Pack_Name=Alps\"\r\n\"Tooltips=1\"\r\n"));
}

void TestConfigFile::loadLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<ConfigLine>("result");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    QTest::newRow("style") << "Style=0" << ConfigLine::Applied << "Settings"
                           << "Style"
                           << "0";
    // The name in the file and the key in the store can differ: TaskPos is stored as Alignment.
    QTest::newRow("name of another key") << "TaskPos=3" << ConfigLine::Applied << "Settings"
                                         << "Alignment"
                                         << "3";
    QTest::newRow("colour") << "Col_Num=-2147483630" << ConfigLine::Applied << "Colours"
                            << "Num"
                            << "-2147483630";
    QTest::newRow("Boolean as 1") << "Bar_Time=1" << ConfigLine::Applied << "Settings"
                                  << "Bar Time"
                                  << "1";
    // Only the first equals sign divides name from value, so the value here is "H=mm".
    QTest::newRow("text with =") << "Bar_Time_Format=H=mm" << ConfigLine::Applied << "Settings"
                                 << "Bar Time Format"
                                 << "H=mm";
    QTest::newRow("other letter case") << "style=0" << ConfigLine::Ignored << "Settings"
                                       << "Style"
                                       << "";
    QTest::newRow("unknown name") << "Settings_Tab=3" << ConfigLine::Ignored << "Settings"
                                  << "Settings Tab"
                                  << "";
    QTest::newRow("no =") << "Style" << ConfigLine::NoEquals << "Settings"
                          << "Style"
                          << "";
    QTest::newRow("not a number") << "Style=square" << ConfigLine::BadValue << "Settings"
                                  << "Style"
                                  << "";
    // 40000 is past 32767, the largest signed 16-bit number; Tooltips is read as qint16 further
    // down.
    QTest::newRow("out of 16 bits") << "Tooltips=40000" << ConfigLine::BadValue << "Settings"
                                    << "Tooltips"
                                    << "";
    // 4294967295 would fit 32 bits unsigned, but the limit for signed ones is 2147483647.
    QTest::newRow("colour out of 32 bits") << "Col_Back=4294967295" << ConfigLine::BadValue << "Colours"
                                           << "Back"
                                           << "";
    QTest::newRow("not a Boolean") << "Bar_Time=yes" << ConfigLine::BadValue << "Settings"
                                   << "Bar Time"
                                   << "";
    QTest::newRow("pack outside the folder") << "Pack_Name=../../etc" << ConfigLine::BadValue << "Settings"
                                             << "Pack Name"
                                             << "";
    QTest::newRow("pack") << "Pack_Name=Alps" << ConfigLine::Applied << "Settings"
                          << "Pack Name"
                          << "Alps";
}

// The key of every row, even of one that stores nothing, must be known to findSettingKey, because
// its result is dereferenced unchecked below.
void TestConfigFile::loadLine()
{
    QFETCH(QString, line);
    QFETCH(ConfigLine, result);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    Core::AppState state;
    Testing::MemorySettingsStore store;
    Core::Load_Settings(state, store);
    const Core::AppState before = state;
    QCOMPARE(Load_Config_Line(line, state, store, onePackFolder), result);
    QCOMPARE(store.value(section, key).value_or(QString()), stored);
    // An applied line costs exactly one write and a refused or ignored one costs none. This also
    // holds Load_Settings to writing nothing, as it ran on the same store.
    QCOMPARE(store.writeCount(), stored.isEmpty() ? 0 : 1);
    if (stored.isEmpty())
        QCOMPARE(Core::settingText(state, Core::findSettingKey(key)->id),
                 Core::settingText(before, Core::findSettingKey(key)->id));
    else
        QCOMPARE(Core::settingText(state, Core::findSettingKey(key)->id),
                 Core::settingText(
                     [&] {
                         // The expected state is loaded afresh from the store just written, so the
                         // value in memory must equal what the next start would read.
                         Core::AppState expected;
                         Core::Load_Settings(expected, store);
                         return expected;
                     }(),
                     Core::findSettingKey(key)->id));
}

void TestConfigFile::importKeepsLinesBeforeAFailure_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint16>("style");
    QTest::addColumn<qint16>("tooltips");
    QTest::newRow("last one wins") << "\"Style=0\"\r\n\"Tooltips=2\"\r\n\"Style=1\"\r\n"
                                   << true << qint16(1) << qint16(2);
    QTest::newRow("written by hand, unquoted") << "Style=0\nTooltips=0\n" << true << qint16(0) << qint16(0);
    // The import stops at the faulty line but keeps what came before: Style=0 stays, Style=1 is
    // never reached and Tooltips keeps its default 1.
    QTest::newRow("line without =") << "\"Style=0\"\r\n\"Tooltips\"\r\n\"Style=1\"\r\n"
                                    << false << qint16(0) << qint16(1);
    QTest::newRow("bad value") << "\"Tooltips=0\"\r\n\"Style=x\"\r\n" << false << qint16(1) << qint16(0);
    // The line whose quote is left open is not applied, so Tooltips stays 1 and not 2.
    QTest::newRow("quote left open") << "\"Style=0\"\r\n\"Tooltips=2\r\n" << false << qint16(0) << qint16(1);
    QTest::newRow("empty") << "" << true << qint16(1) << qint16(1);
}

void TestConfigFile::importKeepsLinesBeforeAFailure()
{
    QFETCH(QString, file);
    QFETCH(bool, ok);
    QFETCH(qint16, style);
    QFETCH(qint16, tooltips);
    Core::AppState state;
    Testing::MemorySettingsStore store;
    Core::Load_Settings(state, store);
    QCOMPARE(Import_Config(file, state, store, onePackFolder), ok);
    QCOMPARE(state.Style, style);
    QCOMPARE(state.Tooltips, tooltips);
}

void TestConfigFile::roundTrip()
{
    Core::AppState state;
    Testing::MemorySettingsStore store;
    // The store is filled before Load_Settings, which reads it into the state that is exported.
    store.write("Settings", "Style", "0");
    store.write("Settings", "Bar Time", "True");
    store.write("Settings", "Use Other Display Mode", "True");
    store.write("Colours", "Back", "-2147483633");
    store.write("Settings", "Manual_PosX", "40000");
    // No pack chosen: the empty name travels too.
    store.write("Settings", "Pack Name", "");
    Core::Load_Settings(state, store);

    Core::AppState imported;
    Testing::MemorySettingsStore importedStore;
    Core::Load_Settings(imported, importedStore);
    QVERIFY(
        Import_Config(QString::fromUtf8(configFileBytes(configValues(state))), imported, importedStore, onePackFolder));
    // Expected texts come from the loaded state, not from the strings written above, so whatever
    // loading makes of 40000 is what has to arrive.
    for (const Core::SettingKey &key : Core::settingKeys()) {
        // Not among the configuration file's fields.
        if (key.key == u"Settings Tab" || key.key == u"Alert Style")
            continue;
        // The file writes a true Boolean as 1 and the import stores that text, so "True" in the
        // first store becomes "1" in the second.
        const QString expected = key.key == u"Bar Time" || key.key == u"Use Other Display Mode"
            ? QStringLiteral("1")
            : Core::settingText(state, key.id);
        // The fallback "<absent>" tells a key that was never stored from one stored as empty text,
        // which matters for Pack Name.
        QCOMPARE(importedStore.value(key.section, key.key).value_or("<absent>"), expected);
        QCOMPARE(Core::settingText(imported, key.id), Core::settingText(state, key.id));
    }
}

// No display is needed, as this main runs without a GUI application. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestConfigFile)
#include "tst_config_file.moc"
