// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/data_file_watch.h"

#include <QFileInfo>

namespace Tavrin::MainWindow {

DataFileWatch::DataFileWatch(QString dataPath, std::function<void()> changed, QObject *parent)
    : QObject(parent), m_dataPath(std::move(dataPath)), m_changed(std::move(changed)),
      m_seen(Core::fileStamp(m_dataPath))
{
    // A rewrite is a burst of events (the lock file, the temporary file, the
    // rename): one look after it settles.
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleInterval);
    connect(&m_settle, &QTimer::timeout, this, &DataFileWatch::check);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DataFileWatch::changeReported);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DataFileWatch::changeReported);
    m_poll.setInterval(pollInterval);
    connect(&m_poll, &QTimer::timeout, this, &DataFileWatch::check);
    m_poll.start();
    watchPaths();
}

void DataFileWatch::watchPaths()
{
    const QString folder = QFileInfo(m_dataPath).absolutePath();
    if (!m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
    // A watch on the file follows the file it was set on; after a rename over
    // it, the new file needs one of its own.
    if (!m_watcher.files().contains(m_dataPath) && QFileInfo::exists(m_dataPath))
        m_watcher.addPath(m_dataPath);
}

void DataFileWatch::changeReported()
{
    if (!m_settle.isActive())
        m_settle.start();
}

void DataFileWatch::check()
{
    watchPaths();
    const Core::FileStamp now = Core::fileStamp(m_dataPath);
    if (now == m_seen)
        return;
    const Core::OwnChange own = Core::lastOwnChange(m_dataPath);
    const bool ours = own.before == m_seen && own.after == now;
    m_seen = now;
    if (!ours && m_changed)
        m_changed();
}

} // namespace Tavrin::MainWindow
