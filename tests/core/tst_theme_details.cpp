// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/theme_details.h"

#include <QTest>

using namespace Tavrin::Core;

// Checks how a theme's details are found and read in two steps. findMonthDetails picks the text
// for a month out of a list of number=details fields, and parseThemeDetails splits such a text at
// its dashes into three numbers. Both return an optional, and the tables draw the line between
// readable text without an answer and text that cannot be read. The metatype declarations are
// needed to carry those optionals in the data columns.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<ThemeDetails>)

class TestThemeDetails : public QObject {
    Q_OBJECT

private slots:
    void monthDetails_data();
    void monthDetails();
    void details_data();
    void details();
};

void TestThemeDetails::monthDetails_data()
{
    using Result = std::optional<QString>;
    // Stands for text that breaks the format. It differs from an empty string, which means the
    // text was readable but held no details for that month.
    const Result unreadable;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("month");
    QTest::addColumn<Result>("expected");

    QTest::newRow("later field wins") << "1=1-0-2\r\n1=0-5-1\r\n" << 1 << Result("0-5-1");
    QTest::newRow("no field for the month") << "1=1-0-2\r\n2=0-5-1\r\n" << 3 << Result("");
    QTest::newRow("empty file") << "" << 1 << Result("");
    QTest::newRow("no line break at the end") << "1=1-0-2\r\n12=0-6-1" << 12 << Result("0-6-1");
    QTest::newRow("LF and CR line ends") << "1=1-0-2\n2=0-1-1\r3=1-2-0" << 3 << Result("1-2-0");
    // A comma separates fields just as a line break does, so one line can hold several months.
    QTest::newRow("fields on one line") << "1=1-0-2,2=0-3-1" << 2 << Result("0-3-1");
    QTest::newRow("key with spaces") << "  1 =1-0-2\r\n" << 1 << Result("1-0-2");
    QTest::newRow("key with leading zero") << "01=1-0-2\r\n" << 1 << Result("1-0-2");
    // Quotes are removed before the key is read, and the space they protected is then trimmed from
    // the key.
    QTest::newRow("quoted field") << "\" 2=1-4-0\"\r\n" << 2 << Result("1-4-0");
    QTest::newRow("text after the first =") << "1=1-0-2=x\r\n" << 1 << Result("1-0-2=x");
    // A key only has to be a 16-bit number; 13 matches no month but does not spoil the file.
    QTest::newRow("key 13 is a number") << "13=1-0-2\r\n1=0-0-0\r\n" << 1 << Result("0-0-0");
    QTest::newRow("empty details") << "4=\r\n" << 4 << Result("");

    // A fault anywhere makes the whole text unreadable, even though month 1 was already found on
    // the line above it.
    QTest::newRow("blank line between fields") << "1=1-0-2\r\n\r\n2=0-5-1\r\n" << 1 << unreadable;
    QTest::newRow("line of spaces between fields") << "1=1-0-2\r\n   \r\n2=0-5-1\r\n" << 2 << unreadable;
    QTest::newRow("blank first line") << "\r\n1=1-0-2\r\n" << 1 << unreadable;
    QTest::newRow("blank last line") << "1=1-0-2\r\n\r\n" << 1 << unreadable;
    QTest::newRow("only a line break") << "\r\n" << 1 << unreadable;
    QTest::newRow("field without =") << "1=1-0-2\r\nhello\r\n" << 1 << unreadable;
    QTest::newRow("key of letters") << "abc=1-0-2\r\n" << 1 << unreadable;
    QTest::newRow("empty key") << "=1-0-2\r\n" << 1 << unreadable;
    QTest::newRow("key beyond 16 bits") << "99999=1-0-2\r\n" << 1 << unreadable;
    // The comma opens one more field, which is empty and so has no = sign.
    QTest::newRow("comma at the end") << "1=1-0-2,\r\n" << 1 << unreadable;
    QTest::newRow("quote never closed") << "1=1-0-2\r\n\"2=0-1-1\r\n" << 1 << unreadable;
    // The length is given because the data contains a zero byte, where fromLatin1 would otherwise
    // stop after three characters.
    QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff\x00\x10", 5) << 1 << unreadable;
}

void TestThemeDetails::monthDetails()
{
    QFETCH(QString, text);
    QFETCH(int, month);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(findMonthDetails(text, month), expected);
}

void TestThemeDetails::details_data()
{
    using Result = std::optional<ThemeDetails>;
    QTest::addColumn<QString>("details");
    QTest::addColumn<Result>("expected");
    QTest::newRow("0-3-1") << "0-3-1" << Result(ThemeDetails{0, 3, 1});
    QTest::newRow("1-8-0") << "1-8-0" << Result(ThemeDetails{1, 8, 0});
    QTest::newRow("spaces around the parts") << " 1 - 0 - 2 " << Result(ThemeDetails{1, 0, 2});
    // Ties go to the even number in each part: 1.5 gives 2, 2.5 gives 2 and 0.5 gives 0.
    QTest::newRow("fractions round to even") << "1.5-2.5-0.5" << Result(ThemeDetails{2, 2, 0});
    QTest::newRow("a fourth part is ignored") << "1-0-2-5" << Result(ThemeDetails{1, 0, 2});
    QTest::newRow("one dash") << "1-0" << Result();
    QTest::newRow("empty") << "" << Result();
    QTest::newRow("letters") << "a-b-c" << Result();
    // The second dash is a separator, not a minus sign, so the middle part is empty and the whole
    // text is refused.
    QTest::newRow("empty middle part") << "1--2" << Result();
    QTest::newRow("beyond 16 bits") << "1-0-99999" << Result();
}

// Besides the full parse, asks for part 0 alone when the text starts with a digit: "1-0" gives no
// ThemeDetails, yet its first part still has a value. The emptiness test guards front(), which
// needs at least one character.
void TestThemeDetails::details()
{
    QFETCH(QString, details);
    QFETCH(std::optional<ThemeDetails>, expected);
    QCOMPARE(parseThemeDetails(details), expected);
    // Each part stands on its own: a missing later part does not spoil an earlier one.
    if (!details.isEmpty() && details.front().isDigit())
        QVERIFY(themeDetailsPart(details, 0).has_value());
}

QTEST_GUILESS_MAIN(TestThemeDetails)
#include "tst_theme_details.moc"
