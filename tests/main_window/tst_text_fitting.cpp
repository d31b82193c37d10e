// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_layout.h"
#include "main_window/text_fitting.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>

using namespace Tavrin::MainWindow;

namespace {

// The reference the fitting must equal: remove one character (grapheme
// cluster) at a time from the end until the text is narrower than the label.
QString linearFit(const QFontMetrics &metrics, QString text, int width)
{
    // A text exactly as wide as the label is still cut, so only a strictly narrower one fits. An
    // empty text ends the loop unmeasured, which is what stops it at width 0.
    while (!text.isEmpty() && textWidth(metrics, text) >= width) {
        const QList<qsizetype> boundaries = graphemeBoundaries(text);
        // The boundaries run from 0 up to the text's size, so the last but one is where the last
        // character starts. For "abc" they are 0, 1, 2, 3 and the cut falls at 2, leaving "ab".
        text.truncate(boundaries[boundaries.size() - 2]);
    }
    return text;
}

QString withoutLastThree(const QString &text)
{
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    // "Dentist" has eight boundaries, 0 to 7, and is cut at entry 4, to "Dent". Three characters
    // or fewer leave nothing; the size check keeps the index from going below zero.
    return text.left(boundaries.size() > 4 ? boundaries[boundaries.size() - 4] : 0);
}

// The caption by the steps as written, with the linear cut.
QString linearCaption(const QFontMetrics &metrics, const QString &text, int width, qint16 style)
{
    auto fits = [&](const QString &s) { return linearFit(metrics, s, width) == s; };
    // Style 0 is the one-line caption; every other value, negative ones too, takes the three-line
    // path below. The dots replace three characters that had fitted, and their own width is not
    // measured.
    if (style == 0)
        return fits(text) ? text : withoutLastThree(linearFit(metrics, text, width)) + "...";
    QString l1, l2, l3;
    QString remaining = text;
    if (fits(remaining)) {
        l1 = remaining;
    } else {
        l1 = linearFit(metrics, remaining, width);
        // The next line starts right after the cut, with no spaces skipped and no search for a
        // word's end. When not one character fits, l1 is empty and the whole text moves on.
        remaining = remaining.mid(l1.size());
        if (fits(remaining)) {
            l2 = remaining;
        } else {
            l2 = linearFit(metrics, remaining, width);
            remaining = remaining.mid(l2.size());
            // Only the third line can get dots. With room for "abcd", "abcdabcdabcdab" leaves
            // "abcdab" here, which is cut to "abcd" and then to "a...".
            l3 = fits(remaining) ? remaining : withoutLastThree(linearFit(metrics, remaining, width)) + "...";
        }
    }
    return l1 + "\r\n" + l2 + "\r\n" + l3;
}

// A cut the user would see as splitting a character: inside a surrogate
// pair or CR LF, or before a mark, a joiner or an emoji modifier.
bool splitsCharacter(const QString &text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return false;
    const QChar before = text[position - 1];
    const QChar after = text[position];
    if ((before.isHighSurrogate() && after.isLowSurrogate()) || (before == u'\r' && after == u'\n'))
        return true;
    // The emoji modifiers lie above U+FFFF, so a single QChar holds just half of one. The pair is
    // joined before the checks; a high surrogate at the very end has no partner to read and is
    // taken as it is.
    const char32_t next = after.isHighSurrogate() && position + 1 < text.size()
        ? QChar::surrogateToUcs4(after, text[position + 1])
        : after.unicode();
    // The joiner U+200D counts on both sides of the cut: a family emoji is broken whether the cut
    // falls before the joiner or after it.
    return QChar::isMark(next) || next == 0x200D || (next >= 0x1F3FB && next <= 0x1F3FF) || before == QChar(0x200D);
}

qsizetype graphemeCount(const QString &text)
{
    // n characters have n + 1 boundaries, as both ends of the text are listed; empty text must
    // give the single boundary 0 for its count to be 0.
    return graphemeBoundaries(text).size() - 1;
}

// Texts where kerning, joining forms, ligatures, marks, emoji and line
// breaks make prefix widths uneven, some of them not growing with length.
const QStringList tricky = {
    QStringLiteral("AVAWAToTaVaWaYoLTFAPAwAVyTy"),
    QString::fromUtf8("مرحبا بكم في التقويم الجديد لعيد ميلاد سعيد"),
    QString::fromUtf8("لا لا لالالا علي عيد لا"),
    QString::fromUtf8("e\u0301te\u0301 cafe\u0301 na\u0308ive\u0308 a\u0332\u0332b\u0332"),
    QString::fromUtf8("👍🏽 party 🎉🇬🇧🇩🇪 👨‍👩‍👧 family 👍🏽👍🏽"),
    QString::fromUtf8("office ffi fl ffl waffle"),
    QString::fromUtf8("日本語のテキスト 한국어 नमस्ते दुनिया"),
    QString::fromUtf8("Dentist\r\nat ten\r\n\r\nbring the forms\u2028and money"),
    QString::fromUtf8("zero\u200bwidth\u200c\u200dmarks\u200b\u200b\u200btext"),
    QString::fromUtf8("שלום עולם mixed עברית and English"),
};

} // namespace

// Checks the fitting against captions written out by hand, against the slow linear reference over
// many widths, and for cuts that would split a character. The remaining tests run the functions
// that work on labels and tooltips.
class TstTextFitting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fitting_data();
    void fitting();
    void lineWidths();
    void searchMatchesLinear_data();
    void searchMatchesLinear();
    void randomTextsMatchLinear();
    void graphemesStayWhole_data();
    void graphemesStayWhole();
    void getLine();
    void clearTooltips();
    void boxTooltip_data();
    void boxTooltip();

private:
    QFont m_font;
};

void TstTextFitting::initTestCase()
{
    // Qt Test runs this before the first test function, with the application object already made,
    // which fonts need.
    m_font = captionFont();
}

void TstTextFitting::fitting_data()
{
    QTest::addColumn<qint16>("style");
    QTest::addColumn<QString>("text");
    // The label is as wide as this text measures, plus extra pixels.
    QTest::addColumn<QString>("measured");
    // With 1 extra pixel the measured text just fits; with 0 it is exactly as wide as the label
    // and is cut. No row has to name a pixel width of the font.
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("caption");

    QTest::newRow("thin, fits") << qint16(0) << "Party"
                                << "Party" << 1 << "Party";
    // "Party" loses its "y" because it is not narrower than the label, and then three more
    // characters make way for the dots: "P...".
    QTest::newRow("thin, exactly as wide") << qint16(0) << "Party"
                                           << "Party" << 0 << "P...";
    QTest::newRow("thin, long") << qint16(0) << "Dentist at ten"
                                << "Dentist" << 1 << "Dent...";
    QTest::newRow("thin, cut below three characters") << qint16(0) << "Wide"
                                                      << "W" << 1 << "...";
    QTest::newRow("thin, narrower than a character") << qint16(0) << "Wide"
                                                     << "" << 1 << "...";
    QTest::newRow("thin, zero width") << qint16(0) << "Wide"
                                      << "" << 0 << "...";
    QTest::newRow("thin, empty") << qint16(0) << ""
                                 << "x" << 1 << "";
    QTest::newRow("thin, lines measured apart") << qint16(0) << "abc\r\nab"
                                                << "abc" << 1 << "abc\r\nab";
    // Each of the 3000 spaces is a character of its own that takes up no width, so the text gets
    // no narrower until the cut has gone past them all and on to "abcd".
    QTest::newRow("thin, a run of zero-width spaces")
        << qint16(0) << "abcdefgh" + QString(3000, QChar(0x200B)) << "abcd" << 1 << "a...";
    QTest::newRow("square, a run of zero-width spaces")
        << qint16(1) << "abcdabcd" + QString(3000, QChar(0x200B)) << "abcd" << 1
        << "abcd\r\nabcd" + QString(3000, QChar(0x200B)) + "\r\n";
    QTest::newRow("thin, markup kept as typed") << qint16(0) << "<b>Hi</b>"
                                                << "<b>Hi</b>" << 1 << "<b>Hi</b>";
    QTest::newRow("square, fits one line") << qint16(1) << "Party"
                                           << "Party" << 1 << "Party\r\n\r\n";
    QTest::newRow("square, exactly as wide") << qint16(1) << "Party"
                                             << "Party" << 0 << "Part\r\ny\r\n";
    QTest::newRow("square, two lines") << qint16(1) << "abcdabcd"
                                       << "abcd" << 1 << "abcd\r\nabcd\r\n";
    QTest::newRow("square, three lines") << qint16(1) << "abcdabcdabcd"
                                         << "abcd" << 1 << "abcd\r\nabcd\r\nabcd";
    QTest::newRow("square, over three lines") << qint16(1) << "abcdabcdabcdab"
                                              << "abcd" << 1 << "abcd\r\nabcd\r\na...";
    // "abcd " fits with its space. The third line starts from "abcd abcd", is cut to the five
    // characters "abcd " and loses three, which leaves "ab".
    QTest::newRow("square, spaces kept between lines") << qint16(1) << "abcd abcd abcd abcd"
                                                       << "abcd " << 1 << "abcd \r\nabcd \r\nab...";
    QTest::newRow("square, narrower than a character") << qint16(1) << "Wide"
                                                       << "" << 1 << "\r\n\r\n...";
    QTest::newRow("square, empty") << qint16(1) << ""
                                   << "x" << 1 << "\r\n\r\n";
    QTest::newRow("square, any style but 0") << qint16(-1) << "Party"
                                             << "Party" << 0 << "Part\r\ny\r\n";
}

void TstTextFitting::fitting()
{
    QFETCH(qint16, style);
    QFETCH(QString, text);
    QFETCH(QString, measured);
    QFETCH(int, extra);
    QFETCH(QString, caption);

    QWidget window;
    QLabel output(&window);
    QLabel scratch(&window);
    output.setFont(m_font);
    output.resize(textWidth(QFontMetrics(m_font), measured) + extra, 40);
    // Text from an earlier use must not leak into the result: the call has to replace it with the
    // full, uncut text, which is checked last.
    scratch.setText(QStringLiteral("left over"));

    DotDotDot(text, &output, &scratch, style);
    QCOMPARE(output.text(), caption);
    // Plain text keeps QLabel from guessing the format, so typed markup shows its tags instead of
    // bold letters.
    QCOMPARE(output.textFormat(), Qt::PlainText);
    QCOMPARE(scratch.text(), text);
}

void TstTextFitting::lineWidths()
{
    const QFontMetrics metrics(m_font);
    const int wide = metrics.horizontalAdvance(QStringLiteral("a wide line"));
    for (const QString &text : {QStringLiteral("ab\r\na wide line"), QStringLiteral("a wide line\nab"),
                                QStringLiteral("ab\ra wide line\r"), QStringLiteral("a wide line\u2029ab")})
        QCOMPARE(textWidth(metrics, text), wide);
    QCOMPARE(textWidth(metrics, QString()), 0);
    QCOMPARE(textWidth(metrics, QStringLiteral("\r\n\r\n")), 0);
}

void TstTextFitting::searchMatchesLinear_data()
{
    QTest::addColumn<QString>("text");
    for (const QString &text : tricky)
        QTest::newRow(qPrintable(text.left(12))) << text;
    QString longText;
    for (int i = 0; i < 12; ++i)
        longText += QStringLiteral("To AVA Wa ");
    QTest::newRow("long kerned text") << longText;
}

void TstTextFitting::searchMatchesLinear()
{
    QFETCH(QString, text);
    const QFontMetrics metrics(m_font);
    const int full = textWidth(metrics, text);
    // Every width from nothing to past the whole text, in steps that still
    // hit each pixel for short texts.
    const int step = std::max(1, full / 150);
    // A text 90 pixels wide is tried at every pixel, one of 600 at every fourth. Short texts also
    // reach full + 1, the first width at which nothing is cut.
    for (int width = 0; width <= full + 2; width += step) {
        const QString expected = linearFit(metrics, text, width);
        QCOMPARE(text.left(fittingPrefixLength(metrics, text, width)), expected);
        for (qint16 style : {qint16(0), qint16(1)})
            QCOMPARE(fitCaption(metrics, text, width, style), linearCaption(metrics, text, width, style));
    }
}

void TstTextFitting::randomTextsMatchLinear()
{
    const QStringList pieces = {
        "A",        "V",       "W",
        "T",        "o",       "a",
        "y",        ".",       " ",
        "  ",       "f",       "i",
        "l",        "ffi",     "0",
        "Ä",        "e\u0301", "a\u0308\u0323",
        "ل",        "ا",       "ع",
        "ي",        "د",       "م",
        "ب",        "ה",       "ש",
        "日",       "本",      "👍",
        "👍🏽", "🇬🇧",      "👨‍👩‍👧",
        "\r\n",     "\n",      "\u200b",
        "\u200d",   "\u200c",  "न",
        "म",        "स्ते",
    };
    // A fixed seed gives the same texts and widths on each run, so a failure can be repeated.
    QRandomGenerator random(20020305);
    const QFontMetrics metrics(m_font);
    for (int round = 0; round < 300; ++round) {
        QString text;
        // The upper bound is exclusive: 1 to 39 pieces, some of them several characters long.
        // Joined at random they can also form characters across pieces, such as a joiner between
        // two emoji.
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i)
            text += pieces[random.bounded(int(pieces.size()))];
        const int full = textWidth(metrics, text);
        for (int probe = 0; probe < 6; ++probe) {
            // Widths run from 0 to full + 3, so both the empty cut and the whole text can come up.
            // The added 4 keeps the bound above zero when the text is nothing but line breaks and
            // has no width.
            const int width = random.bounded(full + 4);
            const QString expected = linearFit(metrics, text, width);
            const QString found = text.left(fittingPrefixLength(metrics, text, width));
            if (found != expected)
                QFAIL(qPrintable(QStringLiteral("text \"%1\" width %2: \"%3\" instead of \"%4\"")
                                     .arg(text)
                                     .arg(width)
                                     .arg(found, expected)));
            const qint16 style = qint16(probe % 2);
            QCOMPARE(fitCaption(metrics, text, width, style), linearCaption(metrics, text, width, style));
        }
    }
}

void TstTextFitting::graphemesStayWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("combining marks") << QString::fromUtf8("e\u0301e\u0301e\u0301a\u0308\u0323o\u0302\u0300u\u0308");
    QTest::newRow("emoji with modifiers") << QString::fromUtf8("👍🏽👍🏿👍🏻👍🏽👍🏽");
    QTest::newRow("flags") << QString::fromUtf8("🇬🇧🇩🇪🇫🇷🇮🇹");
    QTest::newRow("zwj sequences") << QString::fromUtf8("👨‍👩‍👧👩‍❤️‍👨👨‍👩‍👧");
    QTest::newRow("hangul jamo") << QString::fromUtf8("\u1112\u1161\u11AB\u1100\u116E\u11A8\u110B\u1165");
    QTest::newRow("devanagari") << QString::fromUtf8("नमस्ते दुनिया");
    QTest::newRow("line breaks") << QString::fromUtf8("ab\r\ncd\r\nef\r\ngh");
    // Script tailoring next to Indic and Thai text must not break these up.
    QTest::newRow("emoji before devanagari") << QString::fromUtf8("👍👨‍👩‍👧मA👍🏽म");
    QTest::newRow("emoji after devanagari") << QString::fromUtf8("नम👍🏽🇬🇧🇩🇪नम");
    QTest::newRow("line break after devanagari") << QString::fromUtf8("नम\r\nनम\r\nab");
    QTest::newRow("emoji after thai") << QString::fromUtf8("ไทย👍🏽ไทย👍");
    QTest::newRow("marks after devanagari") << QString::fromUtf8("नमe\u0301\u0302ab😀ि");
}

void TstTextFitting::graphemesStayWhole()
{
    QFETCH(QString, text);
    // The boundaries are checked by themselves first, so a failure here lies in finding them and
    // not in the search that picks one.
    for (qsizetype boundary : graphemeBoundaries(text))
        QVERIFY2(!splitsCharacter(text, boundary), qPrintable(QStringLiteral("boundary %1").arg(boundary)));

    const QFontMetrics metrics(m_font);
    const int full = textWidth(metrics, text);
    for (int width = 0; width <= full + 1; ++width) {
        const qsizetype cut = fittingPrefixLength(metrics, text, width);
        QVERIFY2(!splitsCharacter(text, cut), qPrintable(QStringLiteral("cut at %1").arg(cut)));

        const QString thin = fitCaption(metrics, text, width, 0);
        if (thin == text)
            continue;
        QVERIFY(thin.endsWith(QStringLiteral("...")));
        const QString shown = thin.chopped(3);
        QVERIFY(text.startsWith(shown));
        QVERIFY(!splitsCharacter(text, shown.size()));
        const qsizetype fitted = graphemeCount(text.left(cut));
        // Whole characters are counted, not QChars: when five flags fit, two stay before the dots,
        // and when three or fewer fit, none does.
        QCOMPARE(graphemeCount(shown), std::max<qsizetype>(0, fitted - 3));
    }
}

void TstTextFitting::getLine()
{
    QWidget window;
    QLabel output(&window);
    QLabel scratch(&window);
    output.setFont(m_font);
    output.resize(textWidth(QFontMetrics(m_font), QStringLiteral("Dentist")) + 1, 20);
    scratch.setText(QStringLiteral("Dentist at ten"));
    Get_Line(&output, &scratch);
    QCOMPARE(scratch.text(), QStringLiteral("Dentist"));
    Get_Line(&output, &scratch);
    QCOMPARE(scratch.text(), QStringLiteral("Dentist"));
}

void TstTextFitting::clearTooltips()
{
    QWidget window;
    CalendarLabels labels = createCalendarLabels(&window);
    for (int i = 0; i < boxCount; ++i)
        Set_Box_Tooltip(labels, i, QStringLiteral("event %1").arg(i));
    // Boxes 30 to 36 are hidden to show that clearing does not stop at the visible ones.
    for (int i = 30; i < boxCount; ++i) {
        labels.Box_Lbl[size_t(i)]->hide();
        labels.Box_Caption_Lbl[size_t(i)]->hide();
    }
    // Hiding alone leaves a tooltip in place, so its absence later is the work of
    // Clear_Tooltips().
    QCOMPARE(labels.Box_Lbl[36]->toolTip(), QStringLiteral("event 36"));

    Clear_Tooltips(labels);
    for (int i = 0; i < boxCount; ++i) {
        QVERIFY(labels.Box_Lbl[size_t(i)]->toolTip().isEmpty());
        QVERIFY(labels.Box_Caption_Lbl[size_t(i)]->toolTip().isEmpty());
    }
}

void TstTextFitting::boxTooltip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("asTyped");
    QTest::newRow("plain") << "Dentist at ten" << true;
    QTest::newRow("several lines") << "Dentist\r\nat ten" << true;
    QTest::newRow("empty removes it") << "" << true;
    QTest::newRow("markup escaped") << "<b>bold</b> & more" << false;
}

void TstTextFitting::boxTooltip()
{
    QFETCH(QString, text);
    QFETCH(bool, asTyped);
    QWidget window;
    CalendarLabels labels = createCalendarLabels(&window);
    // Every row starts over an older tooltip, so the empty row has something to remove.
    Set_Box_Tooltip(labels, 12, QStringLiteral("old"));
    Set_Box_Tooltip(labels, 12, text);

    const QString tip = labels.Box_Lbl[12]->toolTip();
    QCOMPARE(labels.Box_Caption_Lbl[12]->toolTip(), tip);
    QVERIFY(labels.Box_Lbl[11]->toolTip().isEmpty());
    if (asTyped) {
        QCOMPARE(tip, text);
    } else {
        QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; more")));
        // Qt picks a tooltip's format by this same test. If it said no, the reader would see the
        // entities themselves instead of the characters typed.
        QVERIFY(Qt::mightBeRichText(tip));
    }
    // Outside the 37 boxes nothing happens.
    Set_Box_Tooltip(labels, 37, text);
    Set_Box_Tooltip(labels, -1, text);
}

QTEST_MAIN(TstTextFitting)
#include "tst_text_fitting.moc"
