// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/theme_pack.h"

#include "core/jpeg_data.h"
#include "core/logging.h"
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

// The real place of a path inside a folder, with links resolved.
bool resolvesInto(const QString &folder, const QString &path)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !root.isEmpty() && QFileInfo(path).canonicalFilePath().startsWith(root + u'/');
}

// A pack folder or pack file that a link leads out of the program folder
// and the system pack folders is not one of the packs.
bool resolvesInside(const Support::App &app, const QString &path)
{
    if (resolvesInto(app.programFolder, path))
        return true;
    const QStringList system = systemPackFolders();
    return std::any_of(system.begin(), system.end(), [&](const QString &root) { return resolvesInto(root, path); });
}

// Where the pack's bitmaps are written: its own folder in the program
// folder; a system pack's under the program folder, never in the system.
QString bitmapFolder(const Support::App &app, const QString &pack)
{
    const QString own = app.programFolder + u'/' + pack;
    return packFolder(app, pack) == own ? own : app.programFolder + QStringLiteral("/.bitmaps/") + pack;
}

// Makes the bitmap folder under the program folder a level at a time, and
// never through a link: one in its place would put the folder elsewhere.
bool makeBitmapFolder(const Support::App &app, const QString &folder)
{
    if (!folder.startsWith(app.programFolder + u'/'))
        return false;
    QString path = app.programFolder;
    for (const QString &part : folder.sliced(app.programFolder.size() + 1).split(u'/')) {
        path += u'/' + part;
        const QFileInfo info(path);
        if (info.isSymLink() || (!info.isDir() && !QDir().mkdir(path))) {
            qCWarning(Core::lcThemes) << "the bitmap folder cannot be made, a link or a file is in its way:" << path;
            return false;
        }
    }
    if (!resolvesInto(app.programFolder, folder)) {
        qCWarning(Core::lcThemes) << "the bitmap folder leads out of the program folder:" << folder;
        return false;
    }
    return true;
}

QString monthFile(const QString &folder, qint16 month, const char *suffix)
{
    return folder + u'/' + QString::number(month) + QLatin1String(suffix);
}

std::optional<QString> readDetails(const Support::App &app, const QString &path, qint16 month)
{
    if (!resolvesInside(app, path))
        return std::nullopt;
    const std::optional<QString> text = Core::readTextFile(path, nullptr, kMaxDetailsFileBytes);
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
    // The bitmap is written only as a file of the pack itself: a link in
    // its place is replaced, never written through.
    const char *refusal = nullptr;
    if (!resolvesInside(app, jpg))
        refusal = "the picture is no file of the pack folders:";
    else if (!Core::File_Exists(jpg))
        refusal = "the picture is missing:";
    else if (isCutShortJpeg(jpg))
        refusal = "the picture's data stop early:";
    if (refusal) {
        qCWarning(Core::lcThemes) << refusal << jpg;
        return false;
    }
    QImageReader probe(jpg);
    // Pictures from cameras carry their orientation; show them upright.
    probe.setAutoTransform(true);
    const QSize size = probe.size();
    bool decoded = true;
    const bool converted = Core::streamFileAtomically(bmp, [&](QIODevice &file) {
        // A picture to turn upright, or of a kind that is only read whole, is
        // decoded whole.
        if (size.isEmpty() || !probe.supportsOption(QImageIOHandler::ClipRect)
            || probe.transformation() != QImageIOHandler::TransformationNone) {
            const QImage image = probe.read().convertToFormat(QImage::Format_RGB32);
            decoded = !image.isNull();
            return decoded && writeBitmap(file, image, image.size());
        }
        const qint64 bands = std::clamp((qint64(size.width()) * 4 * size.height()) / kBandBytes + 1, qint64(1),
                                        kMostBands);
        const int bandRows = int((size.height() + bands - 1) / bands);
        // The bitmap holds its bottom row first: the bands go from the bottom up.
        for (int last = size.height(); last > 0; last -= bandRows) {
            const int first = std::max(0, last - bandRows);
            const QImage part = readRows(jpg, QRect(0, first, size.width(), last - first));
            decoded = !part.isNull();
            if (!decoded)
                return false;
            const bool written = last == size.height() ? writeBitmap(file, part, size)
                                                       : Support::writeBitmapRows(file, part);
            if (!written)
                return false;
        }
        return true;
    });
    if (!converted && !decoded)
        qCWarning(Core::lcThemes) << "the picture cannot be decoded:" << jpg;
    else if (!converted)
        qCWarning(Core::lcThemes) << "the bitmap cannot be written:" << bmp;
    return converted;
}

} // namespace

bool isPackName(const QString &pack)
{
    return !pack.isEmpty() && pack != QLatin1String(".") && pack != QLatin1String("..") && !pack.contains(u'/')
        && !pack.contains(u'\\') && !pack.contains(QChar(0)) && !QDir::isAbsolutePath(pack);
}

QStringList systemPackFolders()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders;
    for (const QString &dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        const QString folder = QDir::cleanPath(dir + QStringLiteral("/tavrin/packs"));
        if (!QDir::isAbsolutePath(dir) || folders.contains(folder))
            continue;
        const QFileInfo info(folder);
        if (info.isDir() && info.isReadable() && info.isExecutable())
            folders.append(folder);
        else if (info.exists())
            qCDebug(Core::lcThemes) << "system pack folder skipped, not a readable folder:" << folder;
    }
    return folders;
}

QString packFolder(const Support::App &app, const QString &pack)
{
    const QString own = app.programFolder + u'/' + pack;
    if (!isPackName(pack) || Folder_Exists(own))
        return own;
    for (const QString &root : systemPackFolders()) {
        const QString folder = root + u'/' + pack;
        if (Folder_Exists(folder))
            return folder;
    }
    return own;
}

QStringList packNames(const Support::App &app)
{
    const auto packsIn = [](const QString &root) {
        QStringList packs;
        const QDir folder(root);
        for (const QString &name :
             folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware)) {
            // A folder whose name could not be given back as one pack name
            // is left out, as the settings store's pack name would be.
            if (isPackName(name) && Core::File_Exists(folder.filePath(name) + QStringLiteral("/settings.ini")))
                packs.append(name);
        }
        return packs;
    };
    const QStringList own = packsIn(app.programFolder);
    QStringList system;
    for (const QString &root : systemPackFolders()) {
        for (const QString &name : packsIn(root)) {
            // The user's own folder of that name, pack or not, is the one
            // the name opens.
            if (!system.contains(name) && !own.contains(name) && !Folder_Exists(app.programFolder + u'/' + name))
                system.append(name);
        }
    }
    std::sort(system.begin(), system.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded()) < 0;
    });
    return own + system;
}

bool Folder_Exists(const QString &path)
{
    return !path.isEmpty() && !path.contains(QChar(0)) && QFileInfo::exists(path);
}

std::optional<QString> Get_Paper_Details(Support::App &app, qint16 month, const QString &pack)
{
    if (!isPackName(pack) || !Folder_Exists(packFolder(app, pack)) || !resolvesInside(app, packFolder(app, pack))) {
        critical(app,
                 QCoreApplication::translate("ThemePack", "Missing Theme %1. Themes will now be disabled.").arg(pack));
        app.state.Use_Themes = 0;
        Core::storeSetting(app.settings, app.state, Core::Keys::Use_Themes);
        Set_Wallpaper(app, QString(), 0);
        return std::nullopt;
    }

    const QString path = packFolder(app, pack) + QStringLiteral("/settings.ini");
    const std::optional<QString> details = readDetails(app, path, month);
    if (!details)
        critical(app,
                 QCoreApplication::translate("ThemePack", "Error loading in Settings file...") + kTwoBreaks + path);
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
    const QString bitmaps = bitmapFolder(app, pack);
    const QString bmp = monthFile(bitmaps, month, ".bmp");
    const QString jpg = monthFile(packFolder(app, pack), month, ".jpg");
    if (isPackName(pack) && resolvesInside(app, packFolder(app, pack)) && makeBitmapFolder(app, bitmaps)) {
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
    // Only ever in the program folder: a system pack's bitmaps are not in
    // its own folder.
    const QString bitmaps = bitmapFolder(app, pack);
    if (!isPackName(pack) || !resolvesInside(app, packFolder(app, pack)) || !resolvesInto(app.programFolder, bitmaps))
        return;
    // Ordinary files only, as a file list shows them: no hidden or special
    // files and no links, in name order.
    const QDir folder(bitmaps);
    const QStringList files = folder.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : files) {
        if (!name.endsWith(QLatin1String(".bmp"), Qt::CaseSensitive))
            continue;
        if (!QFile::remove(folder.filePath(name))) {
            qCWarning(Core::lcThemes) << "an old bitmap cannot be removed:" << folder.filePath(name);
            return;
        }
    }
}

} // namespace Tavrin::Themes
