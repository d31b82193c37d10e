// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/file_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>

#include <functional>
#include <limits>
#include <optional>

namespace Tavrin::Core {

/// Decodes the bytes of a text file: each valid UTF-8 sequence as UTF-8 and
/// each other byte as Windows-1252 (text typed on Windows), so one stray
/// byte does not change how the rest of the file reads. A leading UTF-8 byte
/// order mark is dropped.
[[nodiscard]] QString decodeText(const QByteArray &bytes);
/// The same for a piece of a file cut at ASCII bytes (a field, a line): it
/// decodes as it does inside the whole file, so no byte order mark is dropped.
[[nodiscard]] QString decodeTextPart(QByteArrayView bytes);

/// Encodes text for a file: UTF-8, without a byte order mark.
[[nodiscard]] QByteArray encodeText(const QString &text);

/// The bytes after a leading UTF-8 byte order mark, or all of them.
[[nodiscard]] QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

/// Why readFileBytes gave nothing.
enum class ReadFailure {
    Missing,    ///< no such file
    NotRegular, ///< a folder, a device, a FIFO, a socket (links are followed)
    TooLarge,   ///< more bytes than allowed
    Unreadable, ///< it cannot be opened or read
};

/// No limit on what readFileBytes reads.
inline constexpr qint64 anyFileSize = std::numeric_limits<qint64>::max() - 1;

/// The whole content of a regular file, or nothing (failure, when given, says
/// why). With at most maxBytes read: a larger file is refused without being
/// read, and one that grows past it while it is read as well.
[[nodiscard]] std::optional<QByteArray> readFileBytes(const QString &path, qint64 maxBytes = anyFileSize,
                                                      ReadFailure *failure = nullptr);

/// The FileError of a read that failed: NotFound for no file (or no regular
/// one) there, ReadFailed otherwise.
[[nodiscard]] FileError readError(const QString &path, ReadFailure failure);

/// Reads and decodes a whole text file of at most maxBytes. On a failure
/// error (when given) is as readError tells; on success it is reset.
[[nodiscard]] std::optional<QString> readTextFile(const QString &path, std::optional<FileError> *error = nullptr,
                                                  qint64 maxBytes = anyFileSize);

/// How a write treats a symbolic link standing at its path.
enum class LinkAtPath {
    /// The program's own files: the link itself is replaced by a regular
    /// file, and what it leads to is never touched.
    Replace,
    /// A path the user chose (an export): the regular file the link leads
    /// to is written.
    Follow,
};

/// Replaces the file's content with bytes through a temporary file renamed
/// over it; on a failure the old file stays whole and error (when given) is
/// WriteFailed, on success it is reset.
/// Every file the program writes goes through here. Only regular files are
/// written: a symbolic link at the path is replaced by one, what it leads to
/// left alone; a file that already holds exactly these bytes is not touched.
[[nodiscard]] bool writeFileAtomically(const QString &path, const QByteArray &bytes,
                                       std::optional<FileError> *error = nullptr);
/// The same for content given in pieces, written one after another: a large
/// file made mostly of bytes held elsewhere is not put together first.
[[nodiscard]] bool writeFileAtomically(const QString &path, const QList<QByteArrayView> &pieces,
                                       std::optional<FileError> *error = nullptr);
/// The same for content a writer puts out as it makes it (a picture drawn
/// in bands): nothing is held whole, nor compared first. False when write
/// fails or the file cannot be made; the old file, if any, stays whole.
[[nodiscard]] bool streamFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &write);
/// writeFileAtomically for an export, where the user names the path: a link
/// there is followed to the regular file it leads to, which is written.
[[nodiscard]] bool writeExportFile(const QString &path, const QByteArray &bytes,
                                   std::optional<FileError> *error = nullptr);

/// True when a file (not a folder) of that path exists; any failure of the
/// test counts as not existing.
[[nodiscard]] bool File_Exists(const QString &path);

} // namespace Tavrin::Core
