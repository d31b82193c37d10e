// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/file_copy.h"

#include "core/text_files.h"

#include <QFile>
#include <QFileInfo>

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
