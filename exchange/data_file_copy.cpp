// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/data_file_copy.h"

#include "core/data_file_lock.h"
#include "core/event_file.h"
#include "core/event_record.h"
#include "core/field_reader.h"
#include "core/text_files.h"
#include "exchange/event_merge.h"
#include "exchange/file_copy.h"

#include <QFile>

#include <sys/stat.h>

namespace Tavrin::Exchange {

// Moves the whole calendar data file out to a chosen path and back in. Export only needs the file
// to exist. Import parses the chosen file first, then locks, backs up and replaces, so a refused
// file leaves both calendar.dat and data.bak untouched.
CopyResult Export_Data_File(const QString &programFolder, const QString &target)
{
    const QString dataPath = Core::dataFilePath(programFolder);
    if (!Core::File_Exists(dataPath))
        return CopyResult::NoDataFile;
    return copyFileAtomically(dataPath, target, Core::LinkAtPath::Follow) ? CopyResult::Copied : CopyResult::Failed;
}

bool isOwnDataFile(const QString &programFolder, const QString &path)
{
    struct stat own { };
    struct stat chosen { };
    // stat follows links, so a link is compared by the file it leads to. If either path cannot be
    // examined, the answer is false.
    if (::stat(QFile::encodeName(Core::dataFilePath(programFolder)).constData(), &own) != 0
        || ::stat(QFile::encodeName(path).constData(), &chosen) != 0)
        return false;
    return own.st_dev == chosen.st_dev && own.st_ino == chosen.st_ino;
}

bool loadsAsDataFile(const QString &path)
{
    const std::optional<QString> text = Core::readTextFile(path);
    if (!text)
        return false;
    Core::FieldReader reader(*text);
    while (const std::optional<QStringView> field = reader.nextView()) {
        if (!Core::parseEntryView(*field))
            return false;
    }
    // The loop ends both at the end of the text and on a read error; only failed() tells them
    // apart.
    return !reader.failed();
}

CopyResult Import_Data_File(const QString &programFolder, const QString &path)
{
    if (!loadsAsDataFile(path))
        return CopyResult::NotADataFile;
    const QString dataPath = Core::dataFilePath(programFolder);
    // Held until return, so the backup and the replacement happen under one lock.
    const Core::DataFileLock lock(dataPath);
    if (!lock.isLocked())
        return CopyResult::Failed;
    // Must come before the copy, which overwrites the only source for data.bak. Having no
    // calendar.dat yet counts as success.
    if (!Backup_Data(lock, programFolder))
        return CopyResult::Failed;
    return copyFileAtomically(path, dataPath) ? CopyResult::Copied : CopyResult::Failed;
}

} // namespace Tavrin::Exchange
