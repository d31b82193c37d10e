// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bitmap_rows.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace Tavrin::Support;

namespace {

// Every pixel different; an odd width, so that rows carry padding.
QImage testPicture(int width = 5, int height = 4)
{
    // The colour formulas stay within a byte up to 7 × 5 pixels: at x = 6, y = 4 they give 243,
    // 207 and 110. An eighth column would need red 283, a sixth row green 257.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x + 3, 50 * y + 7, 11 * (x + y)));
    }
    return image;
}

// Builds a whole file in memory, header first. With 5 rows half is 2, so rows 2 to 4 are written
// first and rows 0 and 1 after them; a failed write gives an empty array.
QByteArray bitmapBytes(const QImage &picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    buffer.write(bitmapHeader(picture.size()));
    // From the bottom up, in two parts.
    const int half = picture.height() / 2;
    if (!writeBitmapRows(buffer, picture.copy(0, half, picture.width(), picture.height() - half))
        || !writeBitmapRows(buffer, picture.copy(0, 0, picture.width(), half)))
        return {};
    return buffer.data();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Overwrites four bytes in place and doesn't grow the array, so at + 4 must lie within it. The
// non-const data() detaches, which leaves the array it was copied from unchanged.
void put32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

// Checks the bitmap writer against Qt's own BMP reader first, then uses its output as input for
// BitmapRowReader, both intact and with single header fields spoiled.
class TestBitmapRows : public QObject {
    Q_OBJECT

private slots:
    void writtenBitmapReadsBack()
    {
        const QImage picture = testPicture();
        const QByteArray bytes = bitmapBytes(picture);
        // 54 header bytes and four rows of 5 × 3 bytes padded to 16.
        QCOMPARE(bytes.size(), 54 + 4 * 16);
        // The header stores the file's total size at offset 2, here 118.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(bytes.size()));
        // The first stored row has 15 colour bytes, 0 to 14, so byte 15 is its one padding byte.
        QCOMPARE(bytes.mid(54 + 15, 1), QByteArray(1, '\0'));
        QImage read;
        QVERIFY(read.loadFromData(bytes, "BMP"));
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    }

    void readsRowsOfEitherOrder_data()
    {
        QTest::addColumn<bool>("topDown");
        QTest::newRow("bottom row first") << false;
        QTest::newRow("top row first") << true;
    }

    void readsRowsOfEitherOrder()
    {
        QFETCH(bool, topDown);
        const QImage picture = testPicture(7, 5);
        QByteArray bytes = bitmapBytes(picture);
        if (topDown) {
            // The same picture with a negative height and its rows turned.
            const int stride = 24;
            // Seven pixels take 21 bytes, padded to 24. The file holds the bottom row first, so y
            // = 0 fetches stored row 4, the top of the picture.
            QByteArray rows;
            for (int y = 0; y < 5; ++y)
                rows.append(bytes.mid(54 + (4 - y) * stride, stride));
            bytes = bytes.left(54) + rows;
            // Offset 22 is the height; a negative one marks the top row as stored first.
            put32(bytes, 22, quint32(-5));
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QVERIFY(writeFile(path, bytes));

        BitmapRowReader reader;
        QVERIFY(reader.open(path));
        QCOMPARE(reader.size(), QSize(7, 5));
        // The whole picture, a piece from the middle and the last row alone. Row numbers count
        // from the top in both storage orders.
        for (const auto &[first, count] : {std::pair{0, 5}, {1, 2}, {4, 1}}) {
            const QImage rows = reader.rows(first, count);
            QCOMPARE(rows.convertToFormat(QImage::Format_RGB32), picture.copy(0, first, 7, count));
        }
        // Rows 4 and 5 are asked for, but 4 is the last; a range that runs over gives a null image
        // and isn't cut to fit.
        QVERIFY(reader.rows(4, 2).isNull());
        QVERIFY(reader.rows(-1, 1).isNull());
    }

    // Each header case changes one field of a good 5 × 4 bitmap: bits per pixel at 28, compression
    // at 30, width at 18, height at 22, start of the pixels at 10.
    void otherFilesDoNotOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = bitmapBytes(testPicture());
        QByteArray bits32 = good;
        bits32[28] = 32;
        QByteArray compressed = good;
        compressed[30] = 1;
        QByteArray noWidth = good;
        put32(noWidth, 18, 0);
        QByteArray huge = good;
        // Six rows would need 54 + 6 × 16 = 150 bytes, and the file has 118.
        put32(huge, 22, 6);
        QByteArray pixelsBeforeHeader = good;
        put32(pixelsBeforeHeader, 10, 20);
        QTest::newRow("32 bits a pixel") << bits32;
        QTest::newRow("compressed") << compressed;
        QTest::newRow("no width") << noWidth;
        QTest::newRow("more rows than the file holds") << huge;
        QTest::newRow("pixels inside the header") << pixelsBeforeHeader;
        QTest::newRow("cut short") << good.left(good.size() - 1);
        QTest::newRow("header only") << good.left(54);
        // At 56 bytes this is longer than the 54 of a header, so its length alone is no reason to
        // refuse it.
        QTest::newRow("not a bitmap") << QByteArray(
            "\x89PNG\r\n\x1a\n and more than enough bytes for a header, surely");
        QTest::newRow("empty") << QByteArray();
    }

    void otherFilesDoNotOpen()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QVERIFY(writeFile(path, bytes));
        BitmapRowReader reader;
        QVERIFY(!reader.open(path));
        // A reader whose open() failed gives null rows, and can be asked to open another path.
        QVERIFY(reader.rows(0, 1).isNull());
        QVERIFY(!reader.open(dir.filePath(QStringLiteral("missing.bmp"))));
    }
};

QTEST_GUILESS_MAIN(TestBitmapRows)
#include "tst_bitmap_rows.moc"
