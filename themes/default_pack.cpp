// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/default_pack.h"

#include "core/logging.h"
#include "core/text_files.h"
#include "themes/jpeg_bands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>
#include <cmath>

namespace Tavrin::Themes {

namespace {

// Pines are stacks of three triangles, Round is a trunk with an oval crown. With None no trees are
// planted on the middle ridge.
enum class Trees { None, Pines, Round };
// What is scattered over a scene. Stars is the exception: it is painted right after the sky,
// behind the hills, and paintDrift() passes over it.
enum class Drift { None, Snow, Stars, Rain, Petals, Leaves, Fog, Flowers, Wheat };

struct Hill {
    QRgb colour;
    double base;      // height of the ridge as a share of the picture
    double amplitude; // swing of the ridge as a share of the picture
    double waves;     // ridges across the picture
};

// An aggregate that sceneOf() fills by position: moving or inserting a field shifts the values of
// every month. Fields left off at the end keep the defaults given here.
struct Scene {
    std::array<QRgb, 3> sky; // top, middle, horizon
    QRgb sun = 0;            // 0: no sun or moon
    QPointF sunAt;           // shares of width and height
    double sunRadius = 0.05; // share of the height
    // From far to near: paintHills() paints them in this order, so a later ridge covers an earlier
    // one.
    std::array<Hill, 3> hills;
    Trees trees = Trees::None;
    QRgb treeColour = 0;
    std::array<Drift, 2> drift{Drift::None, Drift::None};
    double water = 0; // horizon of a lake or the sea as a share of the height; 0: none
    QRgb waterColour = 0;
};

// One calm landscape per month: winter nights at the ends of the year,
// greens in spring, the sea and warm evenings in summer, autumn colours, fog.
Scene sceneOf(int month)
{
    // December is the default branch, so a number outside 1 to 12 gets its landscape too.
    switch (month) {
    case 1:
        return {{0x0b1a3a, 0x24406e, 0x4d6d9c},
                0xf2f0e2,
                {0.78, 0.18},
                0.045,
                {{{0xa9bcd9, 0.46, 0.06, 1.3}, {0xc8d5ea, 0.60, 0.05, 1.8}, {0xe4ebf6, 0.74, 0.04, 1.1}}},
                Trees::Pines,
                0x1d3346,
                {Drift::Stars, Drift::Snow}};
    case 2:
        // The water starts at 0.66, so the ridges at 0.50 and 0.58 lie behind it and the one at
        // 0.80 in front.
        return {{0x7f98c2, 0xc9bfd6, 0xf4d9d6},
                0xfff3e2,
                {0.30, 0.55},
                0.06,
                {{{0xb5c4da, 0.50, 0.05, 1.1}, {0xd2dcea, 0.58, 0.03, 1.6}, {0xeef2f8, 0.80, 0.03, 0.9}}},
                Trees::Pines,
                0x4b5d73,
                {Drift::Snow, Drift::None},
                0.66,
                0xc2d2e6};
    case 3:
        return {{0x8dbbe0, 0xbcd8ea, 0xe8f1e6},
                0xfff6d2,
                {0.70, 0.22},
                0.05,
                {{{0x8fae7c, 0.50, 0.07, 1.2}, {0x7ea565, 0.62, 0.05, 1.7}, {0x678f52, 0.76, 0.04, 1.0}}},
                Trees::Round,
                0x9cbf6a};
    case 4:
        // A sun colour of 0 makes paintSun() return at once, so the position and radius that
        // follow it are not used.
        return {{0x6f819a, 0x9eabbd, 0xcdd6de},
                0,
                {},
                0,
                {{{0x88a67a, 0.52, 0.06, 1.4}, {0x73995f, 0.64, 0.05, 1.9}, {0x5b7f4c, 0.78, 0.03, 1.2}}},
                Trees::Round,
                0xf2b8c8,
                {Drift::Rain, Drift::Petals}};
    case 5:
        return {{0x5aa6e2, 0x9ccff0, 0xdaf0fa},
                0xfffbe2,
                {0.20, 0.20},
                0.055,
                {{{0x9bcf6c, 0.54, 0.06, 1.1}, {0x7fbd4f, 0.66, 0.05, 1.5}, {0x5fa23c, 0.80, 0.03, 0.8}}},
                Trees::Round,
                0x4f8f34,
                {Drift::Flowers, Drift::None}};
    case 6:
        // The middle ridge, with its base at 2.0, is only a filler that is never painted. That
        // leaves one ridge behind the water at 0.62 and one in front of it.
        return {{0x2f84d2, 0x7fbde9, 0xc4e5f7},
                0xfffbe8,
                {0.50, 0.22},
                0.06,
                {{{0x6c9a7d, 0.58, 0.03, 0.6}, {0x000000, 2.0, 0.0, 1.0}, {0xe9d7a8, 0.90, 0.03, 0.7}}},
                Trees::None,
                0,
                {Drift::None, Drift::None},
                0.62,
                0x1f6fa6};
    case 7:
        // The list ends after the hills: no trees, no drift and no water.
        return {{0x4f2c6a, 0xe2725a, 0xffd684},
                0xfff1b4,
                {0.50, 0.58},
                0.09,
                {{{0xd9924f, 0.64, 0.05, 1.0}, {0xb8703a, 0.74, 0.05, 1.4}, {0x8f5230, 0.86, 0.04, 0.8}}}};
    case 8:
        return {{0x86bbe4, 0xc4dcea, 0xf6e5b2},
                0xfffadc,
                {0.80, 0.24},
                0.05,
                {{{0x9fae6a, 0.56, 0.04, 1.0}, {0xd9b650, 0.66, 0.04, 1.3}, {0xc59b3a, 0.80, 0.03, 0.9}}},
                Trees::Round,
                0x5e7a3a,
                {Drift::Wheat, Drift::None}};
    case 9:
        return {{0x3f4f82, 0xa9869c, 0xf1b57c},
                0xffd08c,
                {0.25, 0.55},
                0.07,
                {{{0x9a7440, 0.58, 0.05, 1.2}, {0x7b5a31, 0.68, 0.05, 1.6}, {0x583f26, 0.82, 0.03, 0.9}}},
                Trees::Round,
                0x3f3a22};
    case 10:
        return {{0x76a3c8, 0xb6c8d4, 0xf1dcc0},
                0xfff0d0,
                {0.72, 0.26},
                0.05,
                {{{0xc47a42, 0.52, 0.06, 1.3}, {0xa5552e, 0.64, 0.05, 1.7}, {0x7a3d24, 0.80, 0.03, 1.0}}},
                Trees::Round,
                0xe0782e,
                {Drift::Leaves, Drift::None}};
    case 11:
        return {{0x8c959e, 0xb7bdc3, 0xdadddf},
                0xf3f1ea,
                {0.62, 0.30},
                0.05,
                {{{0x7f8b88, 0.50, 0.06, 1.2}, {0x677470, 0.62, 0.05, 1.6}, {0x505c58, 0.78, 0.03, 1.0}}},
                Trees::Pines,
                0x55615d,
                {Drift::Fog, Drift::None}};
    default:
        return {{0x181c46, 0x3e3d73, 0x7a6a98},
                0xfdf6e0,
                {0.22, 0.20},
                0.04,
                {{{0xb4c2d8, 0.50, 0.05, 1.4}, {0xd0daea, 0.62, 0.05, 1.9}, {0xeaeff7, 0.78, 0.03, 1.2}}},
                Trees::Pines,
                0x1f3a3a,
                {Drift::Stars, Drift::Snow}};
    }
}

double ridge(const Hill &hill, double x, double phase)
{
    const double t = x * hill.waves * 2.0 * M_PI;
    return hill.base - hill.amplitude * (0.65 * std::sin(t + phase) + 0.35 * std::sin(2.7 * t + 1.9 * phase));
}

void paintSky(QPainter &p, const Scene &s, const QSizeF &size)
{
    // The gradient ends at 80 % of the height; below that the horizon colour simply continues.
    QLinearGradient sky(0, 0, 0, size.height() * 0.8);
    sky.setColorAt(0.0, QColor(s.sky[0]));
    sky.setColorAt(0.55, QColor(s.sky[1]));
    sky.setColorAt(1.0, QColor(s.sky[2]));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
}

void paintSun(QPainter &p, const Scene &s, const QSizeF &size)
{
    if (s.sun == 0)
        return;
    const QPointF centre(s.sunAt.x() * size.width(), s.sunAt.y() * size.height());
    const double r = s.sunRadius * size.height();
    QRadialGradient glow(centre, r * 4.0);
    QColor inner(s.sun);
    inner.setAlpha(110);
    // The same colour with no opacity, so that the glow fades out without turning darker on its
    // way.
    QColor outer(s.sun);
    outer.setAlpha(0);
    glow.setColorAt(0.0, inner);
    glow.setColorAt(1.0, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, r * 4.0, r * 4.0);
    p.setBrush(QColor(s.sun));
    p.drawEllipse(centre, r, r);
}

// Scatters the stars over the upper 45 % of the picture, with an opacity from 60 to 219 and a
// radius from 0.6 to 2 pixels.
void paintStars(QPainter &p, const QSizeF &size, QRandomGenerator &rng)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        QColor c(Qt::white);
        c.setAlpha(60 + rng.bounded(160));
        p.setBrush(c);
        const QPointF at(rng.bounded(size.width()), rng.bounded(size.height() * 0.45));
        const double r = 0.6 + rng.bounded(1.4);
        p.drawEllipse(at, r, r);
    }
}

void paintWater(QPainter &p, const Scene &s, const QSizeF &size, QRandomGenerator &rng)
{
    if (s.water <= 0)
        return;
    const double top = s.water * size.height();
    QLinearGradient water(0, top, 0, size.height());
    water.setColorAt(0.0, QColor(s.waterColour).lighter(125));
    water.setColorAt(1.0, QColor(s.waterColour).darker(140));
    p.fillRect(QRectF(0, top, size.width(), size.height() - top), water);
    // Light on the water below the sun.
    const double x = s.sun ? s.sunAt.x() * size.width() : size.width() / 2;
    QPen streak(QColor(255, 255, 255, 70));
    for (int i = 0; i < 40; ++i) {
        const double y = top + 4 + rng.bounded(size.height() - top);
        // The streaks widen towards the viewer. The fraction is 0 at the horizon and 1 at the
        // bottom edge, so a random part of 30 gives 38 * 0.5 + 6 = 25 pixels to each side half-way
        // down.
        const double half = (8 + rng.bounded(60.0)) * (y - top) / (size.height() - top) + 6;
        streak.setWidthF(1.0 + rng.bounded(2.0));
        p.setPen(streak);
        p.drawLine(QPointF(x - half, y), QPointF(x + half, y));
    }
}

void paintTree(QPainter &p, Trees kind, QRgb colour, const QPointF &foot, double height, QRandomGenerator &rng)
{
    p.setPen(Qt::NoPen);
    if (kind == Trees::Pines) {
        p.setBrush(QColor(colour));
        // For a height of 100 the tiers are 42, 32 and 22 wide, stand 12, 37 and 62 above the foot
        // and have their tips at 57, 82 and 107: each overlaps the one below, and the tree ends
        // slightly above its nominal height.
        for (int tier = 0; tier < 3; ++tier) {
            const double w = height * (0.42 - tier * 0.1);
            const double base = foot.y() - height * (0.12 + tier * 0.25);
            QPolygonF tri;
            tri << QPointF(foot.x() - w / 2, base) << QPointF(foot.x() + w / 2, base)
                << QPointF(foot.x(), base - height * 0.45);
            p.drawPolygon(tri);
        }
        return;
    }
    p.setBrush(QColor(0x4a3624));
    // The trunk reaches 45 % up while the crown spans 36 % to 88 %, so the crown, painted later,
    // hides the trunk's upper end.
    p.drawRect(QRectF(foot.x() - height * 0.04, foot.y() - height * 0.45, height * 0.08, height * 0.45));
    QColor crown(colour);
    // A factor from 90 to 114: below 100 lighter() darkens, so the crowns vary both ways around
    // the given colour.
    crown = crown.lighter(90 + rng.bounded(25));
    p.setBrush(crown);
    p.drawEllipse(QPointF(foot.x(), foot.y() - height * 0.62), height * 0.3, height * 0.26);
}

// Paints the ridges that lie behind (front false) or in front of (front true)
// the scene's water; without water all of them count as behind.
void paintHills(QPainter &p, const Scene &s, const QSizeF &size, QRandomGenerator &rng, bool front)
{
    const double w = size.width();
    const double h = size.height();
    for (int layer = 0; layer < 3; ++layer) {
        const Hill &hill = s.hills[static_cast<size_t>(layer)];
        // Each visible ridge passes this test in exactly one of the two calls. Without water the
        // comparison is false for every ridge, so the call with front true paints nothing.
        if (hill.base >= 1.0 || (s.water > 0 && hill.base > s.water) != front)
            continue;
        // One phase for the whole ridge: the outline and the trees' feet below must use the same
        // one, or the trees would float above the hill or sink into it.
        const double phase = rng.bounded(2.0 * M_PI);
        QPainterPath path(QPointF(0, h));
        // 65 points from the left edge to the right; the path starts and ends at the bottom
        // corners, so the closed shape fills everything below the ridge.
        for (int i = 0; i <= 64; ++i) {
            const double x = i / 64.0;
            path.lineTo(x * w, ridge(hill, x, phase) * h);
        }
        path.lineTo(w, h);
        path.closeSubpath();
        QLinearGradient fill(0, (hill.base - hill.amplitude) * h, 0, h);
        fill.setColorAt(0.0, QColor(hill.colour).lighter(108));
        fill.setColorAt(1.0, QColor(hill.colour).darker(118));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(path);

        // Trees stand on the middle ridge, small with distance.
        if (layer == 1 && s.trees != Trees::None) {
            const int count = 9 + rng.bounded(6);
            for (int t = 0; t < count; ++t) {
                const double x = rng.bounded(1.0);
                // Six pixels below the ridge line, so that the foot starts inside the hill. The
                // nearest ridge is painted later and may cover it.
                const QPointF foot(x * w, ridge(hill, x, phase) * h + 6);
                paintTree(p, s.trees, s.treeColour, foot, h * (0.07 + rng.bounded(0.05)), rng);
            }
        }
    }
}

// Paints one kind of drift over the finished landscape. Sizes are in pixels and places are spread
// over the whole picture, or over its lower edge for flowers and wheat.
void paintDrift(QPainter &p, Drift drift, const QSizeF &size, QRandomGenerator &rng)
{
    const double w = size.width();
    const double h = size.height();
    switch (drift) {
    case Drift::None:
    case Drift::Stars: return;
    case Drift::Snow:
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 260; ++i) {
            p.setBrush(QColor(255, 255, 255, 120 + rng.bounded(120)));
            const double r = 1.0 + rng.bounded(3.0);
            p.drawEllipse(QPointF(rng.bounded(w), rng.bounded(h)), r, r);
        }
        return;
    case Drift::Rain: {
        QPen pen(QColor(230, 236, 245, 70));
        pen.setWidthF(1.2);
        p.setPen(pen);
        for (int i = 0; i < 320; ++i) {
            const QPointF a(rng.bounded(w), rng.bounded(h));
            p.drawLine(a, a + QPointF(-6, 22));
        }
        return;
    }
    case Drift::Petals:
    case Drift::Leaves: {
        static constexpr QRgb petals[] = {0xf6c6d4, 0xf2b0c4, 0xfbe0e8};
        static constexpr QRgb leaves[] = {0xd9622b, 0xe8a33c, 0xb8432a, 0xf0c050};
        p.setPen(Qt::NoPen);
        const int count = drift == Drift::Petals ? 90 : 80;
        for (int i = 0; i < count; ++i) {
            const QRgb c = drift == Drift::Petals ? petals[rng.bounded(3)] : leaves[rng.bounded(4)];
            // Each petal or leaf is turned around its own centre. Without the restore below, the
            // shifts and turns would add up from one to the next, and the band's own shift would
            // be lost.
            p.save();
            p.translate(rng.bounded(w), rng.bounded(h));
            // Half a turn covers all directions, since an ellipse looks the same after 180
            // degrees.
            p.rotate(rng.bounded(180.0));
            p.setBrush(QColor(c));
            const double len = drift == Drift::Petals ? 4 + rng.bounded(3.0) : 6 + rng.bounded(5.0);
            p.drawEllipse(QPointF(0, 0), len, len * 0.45);
            p.restore();
        }
        return;
    }
    case Drift::Fog:
        p.setPen(Qt::NoPen);
        // Six soft bands, each 80 pixels high and clear at both edges, centred from 45 % to 85 %
        // of the height.
        for (int band = 0; band < 6; ++band) {
            const double y = h * (0.45 + band * 0.08);
            QLinearGradient fog(0, y - 40, 0, y + 40);
            fog.setColorAt(0.0, QColor(240, 242, 244, 0));
            fog.setColorAt(0.5, QColor(240, 242, 244, 90));
            fog.setColorAt(1.0, QColor(240, 242, 244, 0));
            p.setBrush(fog);
            p.drawRect(QRectF(0, y - 40, w, 80));
        }
        return;
    case Drift::Flowers: {
        static constexpr QRgb colours[] = {0xffffff, 0xf7e35a, 0xe86fa0, 0xb38be0};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 420; ++i) {
            // The flowers fill the lowest fifth and grow towards the viewer, from a radius of 1.5
            // at its top to 4.5 at the bottom edge.
            const double y = h * 0.8 + rng.bounded(h * 0.2);
            const double r = 1.5 + 3.0 * (y - h * 0.8) / (h * 0.2);
            p.setBrush(QColor(colours[rng.bounded(4)]));
            p.drawEllipse(QPointF(rng.bounded(w), y), r, r);
        }
        return;
    }
    case Drift::Wheat: {
        QPen pen(QColor(0xf1d27a));
        for (int i = 0; i < 700; ++i) {
            // y is the foot of the stalk. Its length grows from 8 to 30 pixels towards the bottom
            // edge, and its width with it from 1.4 to 2.5.
            const double y = h * 0.84 + rng.bounded(h * 0.16);
            const double len = 8 + 22 * (y - h * 0.84) / (h * 0.16);
            pen.setWidthF(1.0 + len / 20);
            pen.setColor(QColor(0xf1d27a).darker(95 + rng.bounded(30)));
            p.setPen(pen);
            const double x = rng.bounded(w);
            p.drawLine(QPointF(x, y), QPointF(x + rng.bounded(6.0) - 3, y - len));
        }
        return;
    }
    }
}

// Any direct subfolder with a "settings.ini" counts, whatever its name: a user's own pack is
// enough to keep the Default pack from being made.
bool hasPack(const QDir &folder)
{
    const QStringList subfolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : subfolders) {
        if (Core::File_Exists(folder.filePath(name) + QStringLiteral("/settings.ini")))
            return true;
    }
    return false;
}

// True means that the file is there, not that it was written now. An existing file is left alone
// and write is not called, which lets an interrupted run go on where it stopped.
bool writeNew(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    if (QFileInfo::exists(path))
        return true;
    // A dangling link there is replaced, never followed.
    if (!Core::streamFileAtomically(path, write)) {
        qCWarning(Core::lcThemes) << "a file of the Default pack cannot be written:" << path;
        return false;
    }
    return true;
}

// mkpath() also succeeds when the folder exists already, so this can be repeated on every run.
bool makePackFolder(const QString &pack)
{
    if (!QDir().mkpath(pack)) {
        qCWarning(Core::lcThemes) << "the Default pack's folder cannot be made:" << pack;
        return false;
    }
    return true;
}

// A hidden file in a "Default" pack whose pictures are not all drawn yet;
// hidden files are no part of a pack.
const QString kBeingDrawnMark = QStringLiteral(".being-drawn");

// Looks for the mark that beginDefaultPack() sets and drawDefaultPackFrom() removes after the last
// picture.
bool isBeingDrawn(const QString &programFolder)
{
    return QFileInfo::exists(QDir(programFolder).filePath(kDefaultPackName) + u'/' + kBeingDrawnMark);
}

// Writes "3.jpg" for month 3. The painting happens inside the callback, so a picture that exists
// already costs no more than the look for its file.
bool writePicture(const QString &pack, int month)
{
    return writeNew(pack + u'/' + QString::number(month) + QStringLiteral(".jpg"), [month](QIODevice &file) {
        // Painted and written a band at a time: the whole
        // picture is never held.
        return writeJpegInBands(file, QSize(kDefaultPictureWidth, kDefaultPictureHeight), 88,
                                [month](int top, int count) { return drawDefaultPictureRows(month, top, count); });
    });
}

// A small file written whole under its name by a rename, like writeNew but
// without waiting for the disk: the start-up waits for this one, and a
// flush to disk can take longer than the whole start. A program that ends
// half-way leaves no file of that name. Whatever stands at the part's name
// (a link included) goes first: the part is always a new regular file.
bool writeNewUnsynced(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo::exists(path))
        return true;
    const QString part = path + QStringLiteral(".part");
    (void)QFile::remove(part);
    QFile file(part);
    // NewOnly refuses a file that is still there in spite of the removal. A short write counts as
    // a failure; for the empty mark, 0 bytes written equals size 0 and passes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size()) {
        qCWarning(Core::lcThemes) << "a file of the Default pack cannot be written:" << part << file.errorString();
        file.remove();
        return false;
    }
    file.close();
    // close() flushes the buffer, so a full disk may show only now, and the error is checked
    // before the rename. QFile::rename() does not overwrite: if a file of that name has appeared
    // meanwhile, it fails and the part is removed.
    if (file.error() != QFileDevice::NoError || !QFile::rename(part, path)) {
        qCWarning(Core::lcThemes) << "a file of the Default pack cannot be written:" << path;
        QFile::remove(part);
        return false;
    }
    return true;
}

// Every month of the Default pack: square boxes, bottom right, stretched.
QByteArray detailsText()
{
    // Twelve lines, from "1=1-0-2" to "12=1-0-2", each ended by a carriage return and a line feed.
    QString details;
    for (int month = 1; month <= 12; ++month)
        details += QString::number(month) + QStringLiteral("=1-0-2\r\n");
    return Core::encodeText(details);
}

QString detailsPath(const QString &pack)
{
    return pack + QStringLiteral("/settings.ini");
}

} // namespace

QImage drawDefaultPicture(int month)
{
    return drawDefaultPictureRows(month, 0, kDefaultPictureHeight);
}

// Returns count rows of the month's picture, the first of them being row top of the whole. For top
// 64, the scene is shifted up by 64 pixels, so its row 64 lands in row 0 of the image.
QImage drawDefaultPictureRows(int month, int top, int count)
{
    const Scene scene = sceneOf(month);
    QImage image(kDefaultPictureWidth, count, QImage::Format_RGB32);
    // The size of the whole picture, not of the band: every shape is placed by it, and the band's
    // height here would squeeze the scene into each band.
    const QSizeF size(kDefaultPictureWidth, kDefaultPictureHeight);
    // The whole scene is painted every time, so that every band draws the
    // same shapes; what lies outside the band costs little.
    QRandomGenerator rng(static_cast<quint32>(0x7a5 + month * 7919));
    // The generator's seed depends on the month alone (1957 + 7919 = 9876 for January). The
    // painters below must therefore never draw random numbers depending on top or count, or the
    // bands would no longer fit together.
    QPainter p(&image);
    p.translate(0, -top);
    p.setRenderHint(QPainter::Antialiasing);
    // The sky comes first because it fills the whole band: the new image holds undefined pixels
    // until then.
    paintSky(p, scene, size);
    // Only the first place is looked at, so a scene with stars has to name them there.
    if (scene.drift[0] == Drift::Stars)
        paintStars(p, size, rng);
    paintSun(p, scene, size);
    // The far ridges, then the water over their feet, then the near ridges over the water.
    paintHills(p, scene, size, rng, false);
    paintWater(p, scene, size, rng);
    paintHills(p, scene, size, rng, true);
    for (Drift drift : scene.drift)
        paintDrift(p, drift, size, rng);
    // Ends the painting before the image is handed over, since p itself is destroyed only after
    // the return value is made.
    p.end();
    return image;
}

// The quick first stage: it makes the folder, the mark and "settings.ini", but no picture. The
// chain stops at the first failure, so without the mark no "settings.ini" is written and the next
// run starts again.
bool beginDefaultPack(const QString &programFolder)
{
    const QDir folder(programFolder);
    if (hasPack(folder))
        return true;
    const QString pack = folder.filePath(kDefaultPackName);
    // The mark goes first: once "settings.ini" exists the folder is a pack,
    // and a pack without its mark would never get its missing pictures.
    return makePackFolder(pack) && writeNewUnsynced(pack + u'/' + kBeingDrawnMark, QByteArray())
        && writeNewUnsynced(detailsPath(pack), detailsText());
}

// Draws a single picture ahead of its turn; the regular run then finds the file and skips it.
// Other packs and months out of range are ignored, and so is a finished pack, where a missing
// picture is not drawn again.
void drawDefaultPackPicture(const QString &programFolder, const QString &pack, int month)
{
    if (pack == kDefaultPackName && month >= 1 && month <= 12 && isBeingDrawn(programFolder))
        (void)writePicture(QDir(programFolder).filePath(kDefaultPackName), month);
}

namespace {

// Writes the pictures from month on, then completes the pack. step, when
// given, runs each next picture; without it they are all written at once.
bool drawDefaultPackFrom(const QString &pack, bool begun, int month,
                         const std::function<void(std::function<void()>)> &step = {})
{
    for (; month <= 12; ++month) {
        if (!writePicture(pack, month))
            return false;
        // With step, one call writes one picture, queues the next and returns; true then says only
        // that this picture is there. December is not followed by a step, so its call goes on to
        // complete the pack.
        if (step && month < 12) {
            // Everything is captured by value, because this call has returned by the time the next
            // picture is drawn.
            step([pack, begun, month, step] { (void)drawDefaultPackFrom(pack, begun, month + 1, step); });
            return true;
        }
    }
    // Here "settings.ini" was written at the start, so taking the mark away is what completes the
    // pack. A picture that fails returns earlier and leaves the mark for the next run.
    if (begun) {
        const QString mark = pack + u'/' + kBeingDrawnMark;
        if (!QFile::remove(mark)) {
            qCWarning(Core::lcThemes) << "the Default pack stays marked as being drawn:" << mark;
            return false;
        }
        return true;
    }
    // Written last: until it exists the folder is no pack, and an interrupted
    // first run is completed on the next.
    const QByteArray details = detailsText();
    return writeNew(detailsPath(pack), [&details](QIODevice &file) { return file.write(details) == details.size(); });
}

// The Default pack's folder when it is still to be drawn or completed.
std::optional<QString> packToDraw(const QString &programFolder, bool &begun)
{
    // Three cases: with the mark, the pack is drawn on although it counts as a pack already;
    // without it, any existing pack means nothing to do; with neither, the pack is made from the
    // start and begun is false.
    const QDir folder(programFolder);
    begun = isBeingDrawn(programFolder);
    if (!begun && hasPack(folder))
        return std::nullopt;
    return folder.filePath(kDefaultPackName);
}

} // namespace

// Draws whatever is missing before it returns, so the caller waits for up to twelve pictures. True
// also when there was nothing to do.
bool ensureDefaultPack(const QString &programFolder)
{
    bool begun = false;
    const std::optional<QString> pack = packToDraw(programFolder, begun);
    if (!pack)
        return true;
    return makePackFolder(*pack) && drawDefaultPackFrom(*pack, begun, 1);
}

// The same work spread over the event loop, one picture to a turn. It reports nothing to the
// caller, and it needs a running event loop to get anywhere.
void ensureDefaultPackInSteps(const QString &programFolder, QObject *context)
{
    bool begun = false;
    const std::optional<QString> pack = packToDraw(programFolder, begun);
    if (!pack || !makePackFolder(*pack))
        return;
    // The chain ends with context: step queues nothing once it is gone, and a timer already
    // waiting is dropped with it. The pack then stays incomplete and a later run finishes it.
    const QPointer<QObject> guard(context);
    const auto step = [guard](std::function<void()> next) {
        if (guard)
            QTimer::singleShot(0, guard.data(), std::move(next));
    };
    // Even the first picture is queued, so the caller gets control back before any drawing. The
    // path is copied out of the optional, which ends with this function.
    step([pack = *pack, begun, step] { (void)drawDefaultPackFrom(pack, begun, 1, step); });
}

} // namespace Tavrin::Themes
