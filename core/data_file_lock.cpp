// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data_file_lock.h"

#include <QFile>
#include <QHash>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>

namespace Tavrin::Core {

QString dataFileLockPath(const QString &dataPath)
{
    return dataPath + QStringLiteral(".lock");
}

namespace {

// Per data file, the stamps around this process's last change. Every writer
// takes the lock, wherever it lives (the calendar, an import, the dialog), so
// the lock is where the record is kept rather than in each of them.
struct OwnStamps {
    QMutex mutex;
    QHash<QString, OwnChange> changes;
};

OwnStamps &ownStamps()
{
    static OwnStamps stamps;
    return stamps;
}

} // namespace

DataFileLock::DataFileLock(const QString &dataPath, int waitMs)
    : m_dataPath(dataPath), m_lock(dataFileLockPath(dataPath))
{
    // A read-change-write lasts milliseconds; a lock this old belongs to a
    // holder that hung, and waiting on it would lose the user's change.
    m_lock.setStaleLockTime(30000);
    // QLockFile's own wait sleeps longer each time, up to seconds, and loses
    // to a holder that takes the lock again at once; a change takes about a
    // millisecond, so look often.
    QElapsedTimer waited;
    waited.start();
    int pause = 1;
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError || waited.elapsed() >= waitMs)
            return;
        QThread::msleep(ulong(pause));
        pause = std::min(pause * 2, 16);
    }
    m_before = fileStamp(dataPath);
}

DataFileLock::~DataFileLock()
{
    if (!m_lock.isLocked())
        return;
    const OwnChange change{m_before, fileStamp(m_dataPath)};
    OwnStamps &own = ownStamps();
    const QMutexLocker locker(&own.mutex);
    own.changes.insert(m_dataPath, change);
}

OwnChange lastOwnChange(const QString &dataPath)
{
    OwnStamps &own = ownStamps();
    const QMutexLocker locker(&own.mutex);
    return own.changes.value(dataPath);
}

FileStamp fileStamp(const QString &path)
{
    struct stat info { };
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
