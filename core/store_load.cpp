// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store_load.h"

#include <system_error>

namespace Tavrin::Core {

StoreLoad::~StoreLoad()
{
    if (m_load.valid())
        m_load.wait();
}

void StoreLoad::start(const QString &path)
{
    if (m_load.valid())
        return;
    const auto load = [path] {
        EventStore store;
        // A failure stays in the store (partial, and no file version), so
        // the next Load_File reads the file again and reports it.
        (void)store.Load_File(path);
        return store;
    };
    try {
        m_load = std::async(std::launch::async, load);
    } catch (const std::system_error &) {
        m_load = std::async(std::launch::deferred, load); // no thread: load when handed over
    }
}

void StoreLoad::finishInto(EventStore &store)
{
    if (!m_load.valid())
        return;
    store.adopt(m_load.get());
}

} // namespace Tavrin::Core
