// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data_file_lock.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace Tavrin::MainWindow {

/// Follows changes of calendar.dat made outside the running calendar (the
/// command line, another copy's import, a sync tool, an editor) and calls
/// changed once per change, on the calendar's thread. The folder is watched
/// (a rewrite renames a new file over the old one) as well as the file (an
/// editor may write in place), and a one-second look catches what a file
/// system does not report. The calendar's own writes, which hold the data
/// file's lock, are told apart and call nothing.
class DataFileWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int settleInterval = 50;
    static constexpr int pollInterval = 1000;

    DataFileWatch(QString dataPath, std::function<void()> changed, QObject *parent = nullptr);

    /// Looks at the file now: calls changed when it is not as last seen and
    /// the difference is not this process's own change.
    void check();

private:
    void watchPaths(bool fileExists);
    void changeReported();

    QString m_dataPath;
    QString m_folder;
    std::function<void()> m_changed;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    Core::FileStamp m_seen;
};

} // namespace Tavrin::MainWindow
