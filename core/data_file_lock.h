// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <QtGlobal>

namespace Tavrin::Core {

/// The lock file kept beside a data file while it is read, changed and
/// written: the data file's path followed by ".lock".
[[nodiscard]] QString dataFileLockPath(const QString &dataPath);

/// What tells one version of a file from another without reading it: its
/// identity (device and inode: a rename over it gives a new one), size and
/// change times to the nanosecond. A missing file has exists false.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

[[nodiscard]] FileStamp fileStamp(const QString &path);

/// Holds the lock file beside the data file for the object's life, so that
/// the calendar, an import and the command line never lose each other's
/// change. Take it before the Load_File of a read-change-write and keep it
/// until the write is done. A lock left by a process that has died does not
/// block.
class DataFileLock {
public:
    /// Waits up to waitMs for another holder to finish.
    explicit DataFileLock(const QString &dataPath, int waitMs = 5000);
    /// Notes the file as this process leaves it (lastOwnChange), then unlocks.
    ~DataFileLock();
    DataFileLock(const DataFileLock &) = delete;
    DataFileLock &operator=(const DataFileLock &) = delete;

    [[nodiscard]] bool isLocked() const { return m_lock.isLocked(); }

private:
    QString m_dataPath;
    QLockFile m_lock;
    FileStamp m_before;
};

/// The data file before and after this process's last change of it, both
/// taken while the lock was held: a watcher that last saw `before` and now
/// finds `after` knows the change was its own, and nobody else's came between.
struct OwnChange {
    FileStamp before;
    FileStamp after;
};

[[nodiscard]] OwnChange lastOwnChange(const QString &dataPath);

} // namespace Tavrin::Core
