// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include <QTest>

using namespace Tavrin::Core;

// Checks a settings text that is edited line by line, entirely in memory. A SettingsFile is made
// from bytes, value finds the text of a key in a section, and setValue changes no more than the
// line it needs and tells whether it changed anything. The rest, such as comments, blank lines,
// spacing and bytes in another encoding, must come out of bytes() as it went in. A written value
// has to read back the same from a new SettingsFile, and names that could not do so are refused.
class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void writeChangesOnlyItsLine_data();
    void writeChangesOnlyItsLine();
    void valuesAndNamesReadBack_data();
    void valuesAndNamesReadBack();
    void namesThatCannotBeLinesAreRefused();
};

void TestSettingsFile::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // "<none>" for an absent key

    // One input serves the first six rows. It gathers what editing by hand can leave behind, down
    // to a last line with no line break.
    const QByteArray edited = "\xEF\xBB\xBF; edited by hand\r\n"
                              "[Settings]\r\n"
                              "Style = 0\r\n"
                              "Pack Name=Caf\xC3\xA9 \xE9t\xE9\r\n" // UTF-8 beside Windows-1252
                              "no equals sign\r\n"
                              "Bar Time Format=\"HH:mm\"\r\n"
                              "[ Colours ]\r\n"
                              "# a comment\r\n"
                              "Back=255\r\n"
                              "Back=256";
    QTest::newRow("spaces around =") << edited << "Settings"
                                     << "Style"
                                     << "0";
    // C3 A9 is é in UTF-8, while a lone E9 is not valid UTF-8 and is read as Windows-1252. Both
    // stand in one value, so the choice cannot be made once for the whole file or line.
    QTest::newRow("mixed bytes") << edited << "Settings"
                                 << "Pack Name" << QStringLiteral("Café été");
    QTest::newRow("outer quotes dropped") << edited << "Settings"
                                          << "Bar Time Format"
                                          << "HH:mm";
    // The header is written with spaces inside its brackets, and Back occurs twice: the later 256
    // counts.
    QTest::newRow("header trimmed, last line wins") << edited << "Colours"
                                                    << "Back"
                                                    << "256";
    QTest::newRow("line without =") << edited << "Settings"
                                    << "no equals sign"
                                    << "<none>";
    QTest::newRow("other section") << edited << "Colours"
                                   << "Style"
                                   << "<none>";
    // In the file the value is a\nb\\c\x. The first escape is a line break and the second a
    // backslash, while \x is no known escape and keeps both its characters.
    QTest::newRow("escapes") << QByteArray("[S]\nk=a\\nb\\\\c\\x\n") << "S"
                             << "k"
                             << "a\nb\\c\\x";
    QTest::newRow("key with slash") << QByteArray("[S]\na/b = 1\n") << "S"
                                    << "a/b"
                                    << "1";
}

void TestSettingsFile::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const std::optional<QString> value = SettingsFile(bytes).value(section, key);
    // The marker keeps an absent key apart from a key whose value is empty.
    QCOMPARE(value.value_or(QStringLiteral("<none>")), expected);
}

void TestSettingsFile::writeChangesOnlyItsLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after"); // empty: the file is not changed

    const QByteArray user = "; my settings\r\n"
                            "\r\n"
                            "[Settings]\r\n"
                            "Style = 1\r\n"
                            "Pack Name=Caf\xE9\r\n"
                            "\r\n"
                            "[Colours]\r\n"
                            "Back=255\r\n";
    QTest::newRow("same text writes nothing") << user << "Settings"
                                              << "Style"
                                              << "1" << QByteArray();
    // The spaces around the = of the edited line stay, and the E9 byte in Pack Name is not turned
    // into UTF-8.
    QTest::newRow("one line changes, the rest byte for byte")
        << user << "Settings"
        << "Style"
        << "0"
        << QByteArray(
               "; my settings\r\n\r\n[Settings]\r\nStyle = 0\r\nPack Name=Caf\xE9\r\n\r\n[Colours]\r\nBack=255\r\n");
    // The new line goes after the section's last entry and before the blank line, so the gap ahead
    // of the next header remains. It ends in CR LF like its neighbours.
    QTest::newRow("new key at the end of its section, CR LF kept")
        << user << "Settings"
        << "Tooltips"
        << "0"
        << QByteArray("; my settings\r\n\r\n[Settings]\r\nStyle = 1\r\nPack Name=Caf\xE9\r\nTooltips=0\r\n\r\n"
                      "[Colours]\r\nBack=255\r\n");
    // The last line had no line break and gets one first. Otherwise the new text would run on from
    // Back=255.
    QTest::newRow("new section at the end") << QByteArray("[Colours]\nBack=255") << "Settings"
                                            << "Style"
                                            << "0" << QByteArray("[Colours]\nBack=255\n\n[Settings]\nStyle=0\n");
    // Reading takes the last of the repeated lines, so that is the one to change: with k=1 changed
    // instead, the key would still read as 2.
    QTest::newRow("the last of a repeated key") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                                << "k"
                                                << "3" << QByteArray("[S]\nk=1\nk=3\n");
    QTest::newRow("same text as the repeated key's last") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                                          << "k"
                                                          << "2" << QByteArray();
    // The comparison is on the value as read, without its quotes, so the line is not rewritten in
    // another form.
    QTest::newRow("same text in another form") << QByteArray("[S]\nk=\"a\"\n") << "S"
                                               << "k"
                                               << "a" << QByteArray();
    QTest::newRow("empty file") << QByteArray() << "Settings"
                                << "Bar Date Format"
                                << "d Month - yyyy" << QByteArray("[Settings]\nBar Date Format=d Month - yyyy\n");
}

void TestSettingsFile::writeChangesOnlyItsLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);
    SettingsFile file(before);
    // setValue returns true only if the bytes changed, so a row with an empty after expects false.
    QCOMPARE(file.setValue(section, key, text), !after.isEmpty());
    QCOMPARE(file.bytes(), after.isEmpty() ? before : after);
    // Holds for the unchanged rows too, where the file already gave this text.
    QCOMPARE(file.value(section, key), std::optional<QString>(text));
}

void TestSettingsFile::valuesAndNamesReadBack_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("commas") << "Settings"
                            << "Pack Name"
                            << "Sea, Sand, Sun";
    // Spaces at the ends of a value are dropped when a plain line is read, so the written form has
    // to protect them.
    QTest::newRow("outer spaces") << "Settings"
                                  << "Pack Name"
                                  << "  Autumn ";
    // Reading drops an outer pair of quotes, so quotes that belong to the text must be written in
    // a way that survives this.
    QTest::newRow("outer quotes") << "Settings"
                                  << "Pack Name"
                                  << "\"Winter\"";
    // Ends in a real line break followed by a backslash and the letter n. The two must not be
    // confused when the value is read back.
    QTest::newRow("line breaks and backslashes") << "Settings"
                                                 << "Pack Name"
                                                 << "one\ntwo\r\n\\n";
    // Only the first = of a line ends the key, and marks that open a comment or a header at the
    // start of a line are plain text within a value.
    QTest::newRow("comment marks") << "Settings"
                                   << "Pack Name"
                                   << "=a=;b#[c]";
    QTest::newRow("key with slashes") << "Settings"
                                      << "a/b/c"
                                      << "1";
    QTest::newRow("key with inner spaces") << "Settings"
                                           << "Menu  Colour\tSource"
                                           << "0";
    // Lines after a header belong to its section, so a key without a section has to go above
    // [Settings].
    QTest::newRow("no section") << ""
                                << "Zeta"
                                << "1";
    QTest::newRow("section with slash") << "A/B"
                                        << "k"
                                        << "v";
}

void TestSettingsFile::valuesAndNamesReadBack()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, text);
    SettingsFile file(QByteArray("[Settings]\r\nStyle=1\r\n"));
    // None of these keys is in the starting text, so each row must report a change.
    QVERIFY(file.setValue(section, key, text));
    // Reads from the bytes and not from file, so a value merely remembered by the object would not
    // pass.
    const SettingsFile reread(file.bytes());
    QCOMPARE(reread.value(section, key), std::optional<QString>(text));
    QCOMPARE(reread.value("Settings", "Style"), std::optional<QString>("1"));
}

void TestSettingsFile::namesThatCannotBeLinesAreRefused()
{
    SettingsFile file(QByteArray("[S]\nk=1\n"));
    // Each name would be read back as something else: outer spaces are trimmed, = ends the key, [
    // opens a header, ; and # start a comment, and a line break splits the line.
    for (const QString &key : {QString(), QStringLiteral(" k"), QStringLiteral("a=b"), QStringLiteral("[x"),
                               QStringLiteral(";x"), QStringLiteral("#x"), QStringLiteral("a\nb")})
        QVERIFY2(!file.setValue("S", key, "2"), qPrintable(key));
    // A ] would end the header early and a line break would cut it in two.
    QVERIFY(!file.setValue("a]b", "k", "2"));
    QVERIFY(!file.setValue("a\nb", "k", "2"));
    // A refused call leaves the bytes as they were. The returned false alone does not show that,
    // as it also stands for an unchanged value.
    QCOMPARE(file.bytes(), QByteArray("[S]\nk=1\n"));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settings_file.moc"
