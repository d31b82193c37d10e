// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QStringDecoder>

#include <algorithm>
#include <functional>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace Tavrin::Core {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes the code
// page leaves undefined map to the C1 control of the same value, as Windows
// itself decodes them.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t windows1252(unsigned char b)
{
    return b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b);
}

/// The length of the well-formed UTF-8 sequence at the start of bytes (no
/// overlong forms, surrogates or values past U+10FFFF), or 0.
qsizetype utf8SequenceLength(const unsigned char *p, qsizetype available)
{
    const unsigned char lead = p[0];
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (available < length || p[1] < low || p[1] > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

/// Decodes sequence by sequence: each well-formed UTF-8 sequence as UTF-8,
/// each byte that does not start one as Windows-1252.
QString decodeMixed(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text;
    text.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        // Runs of ASCII and of valid sequences go to the decoder in one piece.
        qsizetype end = i;
        while (end < size) {
            if (p[end] < 0x80) {
                ++end;
                continue;
            }
            const qsizetype length = utf8SequenceLength(p + end, size - end);
            if (length == 0)
                break;
            end += length;
        }
        if (end > i)
            text += utf8.decode(bytes.sliced(i, end - i));
        if (end < size)
            text += QChar(windows1252(p[end++]));
        i = end;
    }
    return text;
}

/// The file holds exactly the pieces, one after another. Read piece by
/// piece: a large file that differs early is not read to its end, nor held
/// whole beside the content.
bool holdsBytes(const QString &path, const QList<QByteArrayView> &pieces, qsizetype size)
{
    QFile current(path);
    if (current.size() != size || !current.open(QIODevice::ReadOnly))
        return false;
    constexpr qsizetype chunkSize = 256 * 1024;
    QByteArray chunk(std::min(chunkSize, size), Qt::Uninitialized);
    for (const QByteArrayView piece : pieces) {
        for (qsizetype done = 0; done < piece.size();) {
            const qint64 read = current.read(chunk.data(), std::min(chunkSize, piece.size() - done));
            if (read <= 0 || std::memcmp(chunk.constData(), piece.data() + done, std::size_t(read)) != 0)
                return false;
            done += read;
        }
    }
    // Grown since its size was taken: not the same.
    char more = 0;
    return current.read(&more, 1) == 0;
}

bool writePieces(QFileDevice &file, const QList<QByteArrayView> &pieces)
{
    for (const QByteArrayView piece : pieces) {
        if (file.write(piece.data(), piece.size()) != piece.size())
            return false;
    }
    return true;
}

/// Past this size, a file is written and let go of in the ways below.
constexpr qsizetype largeFile = 1024 * 1024;

/// Writes the pieces of a large file in stretches, starting the disk on
/// each stretch as soon as it is written: the sync before the rename then
/// waits for little more than the last one.
bool writePiecesAhead(QFileDevice &file, const QList<QByteArrayView> &pieces)
{
    constexpr qint64 stretch = 4 * 1024 * 1024;
    qint64 written = 0;
    qint64 started = 0;
    for (const QByteArrayView piece : pieces) {
        for (qsizetype done = 0; done < piece.size();) {
            const qsizetype length = qsizetype(std::min<qint64>(piece.size() - done, stretch - (written - started)));
            if (file.write(piece.data() + done, length) != length)
                return false;
            done += length;
            written += length;
            if (written - started < stretch)
                continue;
            if (!file.flush())
                return false;
#ifdef SYNC_FILE_RANGE_WRITE
            // Only a start: a failure of the disk shows in the sync itself.
            (void)::sync_file_range(file.handle(), started, written - started, SYNC_FILE_RANGE_WRITE);
#endif
            started = written;
        }
    }
    return true;
}

/// The file a rename replaces, held open over the rename. A large file's
/// removal, its blocks and cached pages freed, takes about as long as
/// writing it; held, it happens when the hold is let go, on a thread of its
/// own, instead of inside the rename.
class ReplacedFile {
public:
    explicit ReplacedFile(const QString &path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~ReplacedFile()
    {
        if (m_fd < 0)
            return;
        const int fd = m_fd;
        try {
            std::thread([fd] { ::close(fd); }).detach();
        } catch (const std::system_error &) {
            ::close(fd); // no thread to be had: here, then
        }
    }
    ReplacedFile(const ReplacedFile &) = delete;
    ReplacedFile &operator=(const ReplacedFile &) = delete;

private:
    int m_fd;
};

} // namespace

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

QString decodeText(const QByteArray &bytes)
{
    return decodeTextPart(withoutByteOrderMark(bytes));
}

QString decodeTextPart(QByteArrayView bytes)
{
    // Stateless with the BOM kept: a leading mark is the file's, already
    // gone, and one here belongs to the text.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeMixed(bytes);
}

QByteArray encodeText(const QString &text)
{
    return text.toUtf8();
}

bool File_Exists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxBytes, ReadFailure *failure)
{
    const auto fail = [failure](ReadFailure why) -> std::optional<QByteArray> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(ReadFailure::Missing);
    // isFile() follows links and holds only for a regular file: a FIFO would
    // block the read, a device never end it.
    if (!info.isFile())
        return fail(ReadFailure::NotRegular);
    if (info.size() > maxBytes)
        return fail(ReadFailure::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(ReadFailure::Unreadable);
    // As much as the file holds and one byte more, to see it grow; a file
    // that grows goes on being read up to one byte past the limit.
    QByteArray bytes(std::min(info.size(), maxBytes) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        const qint64 read = file.read(bytes.data() + size, bytes.size() - size);
        if (read < 0)
            return fail(ReadFailure::Unreadable);
        size += read;
        if (read == 0 || size > maxBytes)
            break;
        if (size == bytes.size())
            bytes.resize(std::min<qint64>(qint64(bytes.size()) * 2, maxBytes + 1));
    }
    if (size > maxBytes)
        return fail(ReadFailure::TooLarge);
    bytes.truncate(size);
    return bytes;
}

FileError readError(const QString &path, ReadFailure failure)
{
    const bool none = failure == ReadFailure::Missing || failure == ReadFailure::NotRegular;
    return FileError{none ? FileError::Code::NotFound : FileError::Code::ReadFailed, path};
}

std::optional<QString> readTextFile(const QString &path, std::optional<FileError> *error, qint64 maxBytes)
{
    ReadFailure failure = ReadFailure::Unreadable;
    const std::optional<QByteArray> bytes = readFileBytes(path, maxBytes, &failure);
    if (error)
        *error = bytes ? std::nullopt : std::optional(readError(path, failure));
    if (!bytes)
        return std::nullopt;
    return decodeText(*bytes);
}

namespace {

/// The path a write of that path may go to: the path itself when nothing is
/// there, a regular file, or (links Replace) a link of any kind; with links
/// Follow the regular file a link leads to. Nothing for anything else (a
/// device, a FIFO, a folder, with Follow a dangling link or one to those).
std::optional<QString> regularWriteTarget(const QString &path, LinkAtPath links)
{
    const QFileInfo info(path);
    if (info.isSymLink() && links == LinkAtPath::Replace)
        return path; // the link goes, whatever it leads to
    if (!info.isSymLink() && !info.exists())
        return path; // nothing there yet: the write creates it
    // isFile() follows links and holds only for a regular file, so a FIFO,
    // a device, a folder or a dangling link is refused here.
    if (!info.isFile())
        return std::nullopt;
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

/// What puts a file's content out, into the file being made.
using Put = std::function<bool(QFileDevice &)>;

/// Puts the content into a new file beside the link at path and renames it
/// over the link, which the rename replaces (QSaveFile would follow it).
/// The new file is the owner's alone, as a temporary file is made.
bool replaceLink(const QString &path, const Put &put)
{
    const QFileInfo link(path);
    QTemporaryFile file(link.absolutePath() + QStringLiteral("/.") + link.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    const bool written = put(file) && file.flush() && ::fsync(file.handle()) == 0;
    if (!written || ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

/// Makes target (the path regularWriteTarget gave) a file of what put puts
/// out, whole or not at all; large marks a file whose removal is let go of
/// on a thread of its own.
bool putAtomically(const QString &target, const Put &put, bool large)
{
    if (QFileInfo(target).isSymLink())
        return replaceLink(target, put);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        // A folder the user cannot write may still hold a file the user can:
        // no temporary file can be made beside it, so in that one case the
        // file is written in place, giving up the whole-or-nothing rename.
        QFile inPlace(target);
        return QFileInfo(target).isFile() && inPlace.open(QIODevice::WriteOnly | QIODevice::Truncate) && put(inPlace)
            && inPlace.flush();
    }
    // A full disk may show only when the buffer is flushed, so flush before
    // commit rather than trusting commit's own write.
    if (!put(file) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    const std::optional<ReplacedFile> replaced = large ? std::optional<ReplacedFile>(std::in_place, target)
                                                       : std::nullopt;
    return file.commit();
}

bool finished(bool ok, const QString &path, std::optional<FileError> *error)
{
    if (error)
        *error = ok ? std::nullopt : std::optional(FileError{FileError::Code::WriteFailed, path});
    return ok;
}

bool writeAtomically(const QString &path, const QList<QByteArrayView> &pieces, LinkAtPath links,
                     std::optional<FileError> *error)
{
    const std::optional<QString> target = regularWriteTarget(path, links);
    if (!target || target->isEmpty())
        return finished(false, path, error);

    qsizetype size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    // Read through a link: one that leads to a file of these bytes already
    // is left be. Nothing but a regular file is opened (a FIFO would hang).
    if (QFileInfo(*target).isFile() && holdsBytes(*target, pieces, size))
        return finished(true, path, error);
    const bool large = size >= largeFile;
    const Put put = [&pieces, large](QFileDevice &file) {
        return large ? writePiecesAhead(file, pieces) : writePieces(file, pieces);
    };
    return finished(putAtomically(*target, put, large), path, error);
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, std::optional<FileError> *error)
{
    return writeAtomically(path, QList<QByteArrayView>{bytes}, LinkAtPath::Replace, error);
}

bool writeFileAtomically(const QString &path, const QList<QByteArrayView> &pieces, std::optional<FileError> *error)
{
    return writeAtomically(path, pieces, LinkAtPath::Replace, error);
}

bool writeExportFile(const QString &path, const QByteArray &bytes, std::optional<FileError> *error)
{
    return writeAtomically(path, QList<QByteArrayView>{bytes}, LinkAtPath::Follow, error);
}

bool streamFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const std::optional<QString> target = regularWriteTarget(path, LinkAtPath::Replace);
    return target && !target->isEmpty() && putAtomically(*target, write, false);
}

} // namespace Tavrin::Core
