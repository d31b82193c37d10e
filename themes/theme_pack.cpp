// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/theme_pack.h"

#include "core/jpeg_data.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/theme_details.h"
#include "support/bitmap_rows.h"
#include "themes/wallpaper_themes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>

namespace Tavrin::Themes {

namespace {

const QString kTitle = QStringLiteral("Tavrin");
const QString kTwoBreaks = QStringLiteral("\r\n\r\n");

// A details file holds twelve short lines; anything far larger is not one,
// and reading it whole would only tie up the desktop.
constexpr qint64 kMaxDetailsFileBytes = 4 * 1024 * 1024;

void critical(Support::App &app, const QString &text)
{
    app.prompter.show(text, kTitle, Core::MsgIcon::Critical, Core::MsgButtons::Ok);
}

QString monthFile(const Support::App &app, const QString &pack, qint16 month, const char *suffix)
{
    return packFolder(app, pack) + u'/' + QString::number(month) + QLatin1String(suffix);
}

// The real place of a path inside the program folder, with links resolved:
// a pack folder or pack file that a link leads out of the program folder is
// not one of its packs.
bool resolvesInside(const Support::App &app, const QString &path)
{
    const QString folder = QFileInfo(app.programFolder).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    return !folder.isEmpty() && real.startsWith(folder + u'/');
}

std::optional<QString> readDetails(const Support::App &app, const QString &path, qint16 month)
{
    if (!resolvesInside(app, path) || !Core::File_Exists(path) || QFileInfo(path).size() > kMaxDetailsFileBytes)
        return std::nullopt;
    const std::optional<QString> text = Core::readTextFile(path);
    if (!text)
        return std::nullopt;
    return Core::findMonthDetails(*text, month);
}

// A JPEG whose data stop early is decoded with its missing part in grey and
// only a warning; as a wallpaper, and kept as the month's bitmap, that would
// be a broken picture shown as if it were whole. Pictures in other formats
// (Qt reads them whatever the name says) are left to their decoders.
bool isCutShortJpeg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 2)
        return false;
    const uchar *bytes = file.map(0, file.size());
    if (!bytes)
        return false;
    const QByteArrayView data(bytes, file.size());
    return data.startsWith("\xff\xd8") && !Core::isWholeJpeg(data);
}

// A JPEG is decoded a band of rows at a time, and each band goes straight
// to the bitmap: the decoder starts again from the top for every band, so
// the bands are few, and a screen-sized picture is never held whole.
constexpr qint64 kBandBytes = 512 * 1024;
constexpr qint64 kMostBands = 8;

QImage readRows(const QString &jpg, const QRect &rows)
{
    QImageReader reader(jpg);
    reader.setClipRect(rows);
    QImage part = reader.read();
    if (part.size() != rows.size())
        return {};
    // 32-bit RGB, as a whole picture is written: a grey or paletted JPEG
    // becomes a 24-bit bitmap like any other, which every desktop reads.
    return part.convertToFormat(QImage::Format_RGB32);
}

bool writeBitmap(QIODevice &file, const QImage &bottomPart, QSize size)
{
    const QByteArray header = Support::bitmapHeader(size, bottomPart.dotsPerMeterX(), bottomPart.dotsPerMeterY());
    return file.write(header) == header.size() && Support::writeBitmapRows(file, bottomPart);
}

bool convertToBitmap(const Support::App &app, const QString &jpg, const QString &bmp)
{
    // The bitmap is written only as a file of the pack itself, never through
    // a link (a dangling one would create a file wherever it points).
    if (!resolvesInside(app, jpg) || !Core::File_Exists(jpg) || QFileInfo(bmp).isSymLink() || isCutShortJpeg(jpg))
        return false;
    QImageReader probe(jpg);
    // Pictures from cameras carry their orientation; show them upright.
    probe.setAutoTransform(true);
    const QSize size = probe.size();
    QSaveFile file(bmp);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A picture to turn upright, or of a kind that is only read whole, is
    // decoded whole.
    if (size.isEmpty() || !probe.supportsOption(QImageIOHandler::ClipRect)
        || probe.transformation() != QImageIOHandler::TransformationNone) {
        const QImage image = probe.read().convertToFormat(QImage::Format_RGB32);
        return !image.isNull() && writeBitmap(file, image, image.size()) && file.commit();
    }
    const qint64 bands = std::clamp((qint64(size.width()) * 4 * size.height()) / kBandBytes + 1, qint64(1), kMostBands);
    const int bandRows = int((size.height() + bands - 1) / bands);
    // The bitmap holds its bottom row first: the bands go from the bottom up.
    for (int last = size.height(); last > 0; last -= bandRows) {
        const int first = std::max(0, last - bandRows);
        const QImage part = readRows(jpg, QRect(0, first, size.width(), last - first));
        if (part.isNull())
            return false;
        const bool written = last == size.height() ? writeBitmap(file, part, size) : Support::writeBitmapRows(file, part);
        if (!written)
            return false;
    }
    return file.commit();
}

} // namespace

bool isPackName(const QString &pack)
{
    return !pack.isEmpty() && pack != QLatin1String(".") && pack != QLatin1String("..") && !pack.contains(u'/')
        && !pack.contains(u'\\') && !pack.contains(QChar(0)) && !QDir::isAbsolutePath(pack);
}

QString packFolder(const Support::App &app, const QString &pack)
{
    return app.programFolder + u'/' + pack;
}

bool Folder_Exists(const QString &path)
{
    return !path.isEmpty() && !path.contains(QChar(0)) && QFileInfo::exists(path);
}

std::optional<QString> Get_Paper_Details(Support::App &app, qint16 month, const QString &pack)
{
    if (!isPackName(pack) || !Folder_Exists(packFolder(app, pack)) || !resolvesInside(app, packFolder(app, pack))) {
        critical(app, QCoreApplication::translate("ThemePack", "Missing Theme %1. Themes will now be disabled.").arg(pack));
        app.state.Use_Themes = 0;
        Core::storeSetting(app.settings, app.state, Core::Keys::Use_Themes);
        Set_Wallpaper(app, QString(), 0);
        return std::nullopt;
    }

    const QString path = packFolder(app, pack) + QStringLiteral("/settings.ini");
    const std::optional<QString> details = readDetails(app, path, month);
    if (!details)
        critical(app, QCoreApplication::translate("ThemePack", "Error loading in Settings file...") + kTwoBreaks + path);
    return details;
}

std::optional<qint16> Get_Paper_BoxStyle(const QString &details)
{
    return Core::themeDetailsPart(details, 0);
}

std::optional<qint16> Get_Paper_Pos(const QString &details)
{
    return Core::themeDetailsPart(details, 1);
}

std::optional<qint16> Get_Paper_DisplayMode(const QString &details)
{
    return Core::themeDetailsPart(details, 2);
}

std::optional<QString> Get_Paper_Path(Support::App &app, const QString &pack, qint16 month)
{
    const QString bmp = monthFile(app, pack, month, ".bmp");
    const QString jpg = monthFile(app, pack, month, ".jpg");
    if (isPackName(pack) && resolvesInside(app, packFolder(app, pack))) {
        if (Core::File_Exists(bmp) && !QFileInfo(bmp).isSymLink())
            return bmp;
        Delete_Old_Bmps(app, pack);
        if (convertToBitmap(app, jpg, bmp))
            return bmp;
    }
    critical(app, QCoreApplication::translate("ThemePack", "Error loading in Picture file...") + kTwoBreaks + jpg);
    return std::nullopt;
}

void Delete_Old_Bmps(const Support::App &app, const QString &pack)
{
    if (!isPackName(pack) || !resolvesInside(app, packFolder(app, pack)))
        return;
    // Ordinary files only, as a file list shows them: no hidden or special
    // files and no links, in name order.
    const QDir folder(packFolder(app, pack));
    const QStringList files = folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : files) {
        if (!name.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive))
            continue;
        if (!QFile::remove(folder.filePath(name)))
            return;
    }
}

} // namespace Tavrin::Themes
