// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/theme_pack.h"

#include "core/jpeg_data.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/theme_details.h"
#include "themes/wallpaper_themes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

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

std::optional<QString> readDetails(const QString &path, qint16 month)
{
    if (!Core::File_Exists(path) || QFileInfo(path).size() > kMaxDetailsFileBytes)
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

bool convertToBitmap(const QString &jpg, const QString &bmp)
{
    if (!Core::File_Exists(jpg))
        return false;
    QImageReader reader(jpg);
    // Pictures from cameras carry their orientation; show them upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    if (isCutShortJpeg(jpg))
        return false;
    // 32-bit RGB is written by Qt as an uncompressed 24-bit bitmap, which
    // every desktop reads; a grey or paletted JPEG would otherwise become
    // an 8-bit one.
    image = image.convertToFormat(QImage::Format_RGB32);
    QSaveFile file(bmp);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "BMP"))
        return false;
    return file.flush() && file.commit();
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

QString Get_Paper_Details(Support::App &app, qint16 month, const QString &pack)
{
    if (!isPackName(pack) || !Folder_Exists(packFolder(app, pack))) {
        critical(app, QStringLiteral("Missing Theme ") + pack + QStringLiteral(". Themes will now be disabled."));
        app.state.Use_Themes = 0;
        Core::storeSetting(app.settings, app.state, Core::Keys::Use_Themes);
        Set_Wallpaper(app, QString(), 0);
        return kLookupError;
    }

    const QString path = packFolder(app, pack) + QStringLiteral("/settings.ini");
    const std::optional<QString> details = readDetails(path, month);
    if (!details) {
        critical(app, QStringLiteral("Error loading in Settings file...") + kTwoBreaks + path);
        return kLookupError;
    }
    return *details;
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

QString Get_Paper_Path(Support::App &app, const QString &pack, qint16 month)
{
    const QString bmp = monthFile(app, pack, month, ".bmp");
    const QString jpg = monthFile(app, pack, month, ".jpg");
    if (isPackName(pack)) {
        if (Core::File_Exists(bmp))
            return bmp;
        Delete_Old_Bmps(app, pack);
        if (convertToBitmap(jpg, bmp))
            return bmp;
    }
    critical(app, QStringLiteral("Error loading in Picture file...") + kTwoBreaks + jpg);
    return kLookupError;
}

void Delete_Old_Bmps(const Support::App &app, const QString &pack)
{
    if (!isPackName(pack))
        return;
    // Ordinary files only, as a file list shows them: no hidden or special
    // files, in name order.
    const QDir folder(packFolder(app, pack));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    for (const QString &name : files) {
        if (!name.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive))
            continue;
        if (!QFile::remove(folder.filePath(name)))
            return;
    }
}

} // namespace Tavrin::Themes
