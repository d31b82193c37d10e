// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/event_store.h"

#include <QString>

#include <future>

namespace Tavrin::Core {

/// Loads the data file into an event store of its own on a thread of its
/// own, so that a large file is read while the user does something else.
/// Its store is handed over on the thread that started the load; no store
/// is ever used from two threads.
class StoreLoad {
public:
    StoreLoad() = default;
    /// Waits for the load: its thread never outlives the object.
    ~StoreLoad();
    StoreLoad(const StoreLoad &) = delete;
    StoreLoad &operator=(const StoreLoad &) = delete;

    /// Starts loading the file at path, unless a load is under way.
    void start(const QString &path);
    /// A load was started and its store not yet handed over.
    [[nodiscard]] bool isPending() const { return m_load.valid(); }
    /// Waits for the load and hands its store over to store
    /// (EventStore::adopt), which then holds the file as the load found it,
    /// its failure included; nothing when no load is pending.
    void finishInto(EventStore &store);

private:
    std::future<EventStore> m_load;
};

} // namespace Tavrin::Core
