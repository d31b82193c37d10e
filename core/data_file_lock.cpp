// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data_file_lock.h"

#include <QFile>

#include <sys/stat.h>

namespace Tavrin::Core {

QString dataFileLockPath(const QString &dataPath)
{
    return dataPath + QStringLiteral(".lock");
}

DataFileLock::DataFileLock(const QString &dataPath, int waitMs) : m_lock(dataFileLockPath(dataPath))
{
    // A read-change-write lasts milliseconds; a lock this old belongs to a
    // holder that hung, and waiting on it would lose the user's change.
    m_lock.setStaleLockTime(30000);
    m_lock.tryLock(waitMs);
}

FileStamp fileStamp(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

} // namespace Tavrin::Core
