// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/jpeg_bands.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace Tavrin::Themes;

namespace {

// Smooth, so that JPEG keeps it closely.
QImage testPicture(QSize size)
{
    // Red rises with x and green with y, while blue stays at 128. In a 64 by 48 picture the pixel
    // (32, 24) gets 32 * 255 / 64 = 127 red and 127 green.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    }
    return image;
}

// A device that takes only so many bytes.
class ShortDevice final : public QIODevice {
public:
    explicit ShortDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Takes a write whole or not at all: with 1000 bytes of room a write of 600 leaves 400, and a
    // second one of 600 fails with -1.
    qint64 writeData(const char *, qint64 length) override
    {
        if (length > m_room)
            return -1;
        m_room -= length;
        return length;
    }

private:
    qint64 m_room;
};

} // namespace

class TestJpegBands : public QObject {
    Q_OBJECT

private slots:
    void writesThePictureBandByBand_data()
    {
        QTest::addColumn<QSize>("size");
        // A row takes 64 * 4 = 256 bytes, so all 48 rows fit far below the half megabyte.
        QTest::newRow("one band") << QSize(64, 48);
        // 65 rows a band; the last one shorter.
        QTest::newRow("wide, several bands") << QSize(2000, 301);
        QTest::newRow("one column") << QSize(1, 9);
    }

    void writesThePictureBandByBand()
    {
        QFETCH(QSize, size);
        const QImage picture = testPicture(size);
        // Keeps the top and row count of every band the writer asks for, in the order asked.
        QList<QPair<int, int>> asked;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeJpegInBands(buffer, size, 90, [&](int top, int count) {
            asked.append({top, count});
            return picture.copy(0, top, size.width(), count);
        }));
        // From the top down, each band once, none larger than half a megabyte.
        int next = 0;
        // Each band has to start where the one before it ended, which rules out gaps, repeats and
        // a wrong order; the check after the loop rules out missing rows at the bottom.
        for (const auto &[top, count] : std::as_const(asked)) {
            QCOMPARE(top, next);
            // At 2000 pixels a row takes 8000 bytes: 65 rows make 520000, within 524288, while 66
            // would make 528000. A single row is let through however wide it is.
            QVERIFY(qint64(count) * size.width() * 4 <= 512 * 1024 || count == 1);
            next = top + count;
        }
        QCOMPARE(next, size.height());

        QImageReader reader(&buffer);
        // Reopening puts the position back to the start and allows reading; the reader first
        // touches the buffer after that, in format().
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(read.size(), size);
        // Green follows the row, so a band in the wrong place shows: in 301 rows, a shift by 65
        // changes green by about 55, far over the 8 allowed for JPEG's loss.
        int largest = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                largest = std::max(largest, qAbs(qGreen(read.pixel(x, y)) - qGreen(picture.pixel(x, y))));
        }
        QVERIFY2(largest <= 8, qPrintable(QString::number(largest)));
    }

    void failures()
    {
        // A row takes 1200 bytes, so a band within half a megabyte holds at most 436 rows. The
        // picture needs several, and the refusal past row 500 comes after good ones.
        const QSize size(300, 2000);
        const QImage picture = testPicture(size);
        const PictureBand bands = [&](int top, int count) { return picture.copy(0, top, size.width(), count); };
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // A band that cannot be had, or comes in the wrong size.
        QVERIFY(!writeJpegInBands(buffer, size, 90,
                                  [&](int top, int count) { return top > 500 ? QImage() : bands(top, count); }));
        QVERIFY(!writeJpegInBands(buffer, size, 90,
                                  [&](int top, int count) { return bands(top, count).copy(0, 0, 10, 10); }));
        // A device that fills up.
        ShortDevice full(1000);
        QVERIFY(!writeJpegInBands(full, size, 90, bands));
        // A default QSize is invalid, with -1 for both sides, and has to be refused as well.
        QVERIFY(!writeJpegInBands(buffer, QSize(), 90, bands));
    }
};

QTEST_GUILESS_MAIN(TestJpegBands)
#include "tst_jpeg_bands.moc"
