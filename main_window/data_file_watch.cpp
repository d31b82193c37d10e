// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/data_file_watch.h"

#include <QFileInfo>

namespace Tavrin::MainWindow {

DataFileWatch::DataFileWatch(QString dataPath, std::function<void()> changed, QObject *parent)
    : QObject(parent), m_dataPath(std::move(dataPath)), m_folder(QFileInfo(m_dataPath).absolutePath()),
      m_changed(std::move(changed)), m_seen(Core::fileStamp(m_dataPath))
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
    watchPaths(m_seen.exists);
}

void DataFileWatch::watchPaths(bool fileExists)
{
    if (!m_watcher.directories().contains(m_folder))
        m_watcher.addPath(m_folder);
    // A watch on the file follows the file it was set on; after a rename over
    // it, the new file needs one of its own.
    if (fileExists && !m_watcher.files().contains(m_dataPath))
        m_watcher.addPath(m_dataPath);
}

void DataFileWatch::changeReported()
{
    if (!m_settle.isActive())
        m_settle.start();
}

void DataFileWatch::check()
{
    // One look at the file a second: its stamp also tells whether it needs a
    // watch. A change between the two is caught by the next look.
    const Core::FileStamp now = Core::fileStamp(m_dataPath);
    watchPaths(now.exists);
    if (now == m_seen)
        return;
    const Core::OwnChange own = Core::lastOwnChange(m_dataPath);
    const bool ours = own.before == m_seen && own.after == now;
    m_seen = now;
    if (!ours && m_changed)
        m_changed();
}

} // namespace Tavrin::MainWindow
