// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/box_layout.h"
#include "main_window/calendar_labels.h"
#include "support/system_colours.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace Tavrin::MainWindow;

namespace {

constexpr qint32 windowColour = 0x3366CC; // a BGR colour: orange
// Reads the same in RGB and BGR order: a dark grey.
constexpr qint32 textColour = 0x202020;

// A window with one bar label in it, at the title's place.
struct Bar {
    // Owns the label as its child. The window sits on the heap, so the label pointer stays valid
    // when a Bar is moved or returned.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel *label = nullptr;

    // The same set-up runs for both classes, so a difference in pixels can come only from how the
    // class paints.
    template <class Label>
    static Bar of(const QString &text, Qt::Alignment alignment, bool enabled)
    {
        Bar bar;
        bar.window->resize(430, 40);
        Tavrin::Support::setBackColour(bar.window.get(), windowColour);
        auto *label = new Label(bar.window.get());
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAlignment(alignment);
        // The label fills no background of its own, so the window's colour has to show behind the
        // text.
        label->setAutoFillBackground(false);
        label->setFont(barFontFor(text));
        Tavrin::Support::setForeColour(label, textColour);
        // Inside the 1-pixel frame this leaves a contents rectangle of 360 by 17 at (1, 1), the
        // part the repaint checks look at.
        label->setGeometry(33, 6, 362, 19);
        label->setText(text);
        label->setEnabled(enabled);
        bar.label = label;
        return bar;
    }

    // The label over its window, as the window shows it.
    [[nodiscard]] QImage shown() const { return window->grab(label->geometry()).toImage(); }

    // What the label alone paints where `area` (label coordinates) asks,
    // over a colour that neither label nor window has.
    [[nodiscard]] QImage painted(const QRegion &area) const
    {
        QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
        // Pixels that nothing paints stay green. The render() call leaves out
        // DrawWindowBackground, so Qt does not fill the background in for the label and hide a
        // gap.
        image.fill(Qt::green);
        // The area's corner lands where it lies in the label.
        label->render(&image, area.boundingRect().topLeft(), area, QWidget::DrawChildren);
        return image;
    }
};

} // namespace

// Holds TitleLabel to the pixels of a plain QLabel with the same set-up, first freshly made and
// then while one title goes through a series of texts.
class TestTitleLabel : public QObject {
    Q_OBJECT
private slots:
    void looksLikeALabel_data();
    void looksLikeALabel();
    void tickingLooksLikeALabel_data();
    void tickingLooksLikeALabel();
};

void TestTitleLabel::looksLikeALabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("enabled");

    const Qt::Alignment centre = Qt::AlignCenter;
    QTest::newRow("clock") << "22:47:13 - Friday 18th December - 2026" << centre << true;
    QTest::newRow("shown month") << "March - 2002" << centre << true;
    QTest::newRow("kerned digits") << "1:11:11 - Friday 11th November - 2011" << centre << true;
    QTest::newRow("disabled") << "9:05 - Monday 1st March - 2002" << centre << false;
    QTest::newRow("right to left") << QString::fromUtf8("9:05 - מרץ - 2002") << centre << true;
    QTest::newRow("empty") << QString() << centre << true;
    // Painted by the label's own code.
    QTest::newRow("rich text") << "<b>9:05</b> - March" << centre << true;
    QTest::newRow("left aligned") << "March - 2002" << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) << true;
}

void TestTitleLabel::looksLikeALabel()
{
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, enabled);

    const Bar plain = Bar::of<QLabel>(text, alignment, enabled);
    const Bar title = Bar::of<TitleLabel>(text, alignment, enabled);
    QVERIFY(title.label->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(title.label->text(), text);

    // The window does not paint beneath the title: the title alone paints
    // all the window shows.
    const QImage expected = plain.shown().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An empty region makes render() paint the whole label, frame included. A pixel left out would
    // still be green and differ from the plain label.
    QCOMPARE(title.painted(QRegion()), expected);
    QCOMPARE(title.shown().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);

    // A new text repaints the inside: the same pixels there, and the frame
    // is left as it stands.
    const QRect inside = title.label->contentsRect();
    const QImage repainted = title.painted(inside);
    QCOMPARE(repainted.copy(inside), expected.copy(inside));
    // The corner belongs to the frame and lies outside the area asked for, so it must still be
    // green.
    QCOMPARE(repainted.pixelColor(0, 0), QColor(Qt::green));
}

void TestTitleLabel::tickingLooksLikeALabel_data()
{
    // One title takes these in order, so each pair of neighbours is a change it has to repaint.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");

    // The steps include a change of one digit (13 to 14), of two (19 to 20) and, from 22:59:59 to
    // 23:00:00, of five.
    const QStringList seconds{"22:47:13 - Friday 18th December - 2026", "22:47:14 - Friday 18th December - 2026",
                              "22:47:19 - Friday 18th December - 2026", "22:47:20 - Friday 18th December - 2026",
                              "22:59:59 - Friday 18th December - 2026", "23:00:00 - Friday 18th December - 2026"};
    // "11" is a kerned pair in Arial's metrics.
    const QStringList ones{"1:10:59 - Friday 11th November - 2011", "1:11:00 - Friday 11th November - 2011",
                           "1:11:01 - Friday 11th November - 2011", "1:11:10 - Friday 11th November - 2011",
                           "1:11:11 - Friday 11th November - 2011", "1:11:12 - Friday 11th November - 2011",
                           "1:21:12 - Friday 11th November - 2011"};
    // From 9:59:59 to 10:00:00 the centred text grows and shifts; dropping the clock and bringing
    // it back changes the length far more.
    const QStringList longer{"9:59:59 - Monday 1st March - 2002", "10:00:00 - Tuesday 2nd March - 2002",
                             "10:00:01 - Tuesday 2nd March - 2002", "March - 2002",
                             "10:00:02 - Tuesday 2nd March - 2002"};
    // The third text needs right-to-left layout and its neighbours do not, so the title goes into
    // it and out again.
    const QStringList mixed{"12:00:00 AM - Monday 1st March - 2002", "12:00:01 AM - Monday 1st March - 2002",
                            QString::fromUtf8("12:00:02 - מרץ - 2002"), "12:00:03 AM - Monday 1st March - 2002"};
    const QStringList bidi{QString::fromUtf8("Monday 22:47:13 - \u05de\u05e8\u05e5 - 2002"),
                           QString::fromUtf8("Monday 22:47:14 - \u05de\u05e8\u05e5 - 2002")};
    QTest::newRow("seconds") << seconds << "Liberation Sans" << false;
    QTest::newRow("kerned ones") << ones << "Liberation Sans" << false;
    QTest::newRow("kerned ones, bold") << ones << "Liberation Sans" << true;
    QTest::newRow("other font") << seconds << "DejaVu Sans" << false;
    QTest::newRow("length changes") << longer << "Liberation Sans" << false;
    QTest::newRow("right to left between") << mixed << "Liberation Sans" << false;
    QTest::newRow("right to left inside") << bidi << "DejaVu Sans" << false;
}

void TestTitleLabel::tickingLooksLikeALabel()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, family);
    QFETCH(bool, bold);

    QFont font(family);
    font.setPointSize(8);
    font.setBold(bold);
    Bar title = Bar::of<TitleLabel>(texts.first(), Qt::AlignCenter, true);
    // Replaces the font Bar::of() picked; the plain label gets the same one, or the pixels could
    // not match.
    title.label->setFont(font);
    const QRect inside = title.label->contentsRect();
    for (const QString &text : texts) {
        // A new plain label for each text carries nothing over from the last one, while the title
        // keeps its state; what the title paints after a change is thus compared with a fresh
        // drawing.
        Bar plain = Bar::of<QLabel>(text, Qt::AlignCenter, true);
        plain.label->setFont(font);
        title.label->setText(text);
        const QImage expected = plain.shown().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(title.label->text(), text);
        // The whole inside is asked for, so a title that painted just the changed digits would
        // leave green behind. The failing text is named in the message.
        QVERIFY2(title.painted(inside).copy(inside) == expected.copy(inside), qPrintable(text));
        QVERIFY2(title.shown().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected, qPrintable(text));
    }
}

QTEST_MAIN(TestTitleLabel)
#include "tst_title_label.moc"
