// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/file_copy.h"

#include "core/text_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Tavrin::Exchange {

std::optional<QByteArray> readFileBytes(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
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

bool copyFileAtomically(const QString &from, const QString &to, Core::LinkAtPath links)
{
    const std::optional<QByteArray> bytes = readFileBytes(from);
    if (!bytes)
        return false;
    return links == Core::LinkAtPath::Follow ? Core::writeExportFile(to, *bytes) : Core::writeFileAtomically(to, *bytes);
}

bool Check_Extension(const QString &fileName, QStringView extension)
{
    return !fileName.endsWith(extension, Qt::CaseInsensitive);
}

} // namespace Tavrin::Exchange
