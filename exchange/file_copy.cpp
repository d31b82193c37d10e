// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/file_copy.h"

#include "core/text_files.h"

namespace Tavrin::Exchange {

// Copies files by reading the source whole before the target is touched, and tests file names for
// a missing extension.
bool copyFileAtomically(const QString &from, const QString &to, Core::LinkAtPath links)
{
    const std::optional<QByteArray> bytes = Core::readFileBytes(from);
    if (!bytes)
        return false;
    return links == Core::LinkAtPath::Follow ? Core::writeExportFile(to, *bytes)
                                             : Core::writeFileAtomically(to, *bytes);
}

bool Check_Extension(const QString &fileName, QStringView extension)
{
    // Only the suffix is compared, so a bare ".csv" counts as having the extension.
    return !fileName.endsWith(extension, Qt::CaseInsensitive);
}

} // namespace Tavrin::Exchange
