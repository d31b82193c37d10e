// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <unordered_map>

namespace Tavrin::Support {

/// A record of type T kept beside each object it was asked for, dropped
/// when the object is destroyed. Quicker to reach than a dynamic property,
/// which is looked up by name among the class's own properties first: the
/// calendar's labels are placed and coloured a few hundred times as the
/// window is built. For objects of the GUI thread; keep one instance per
/// kind of record, for the program's lifetime (a function's static).
template <class T>
class ObjectRecords {
public:
    /// The object's record; nothing when none was made.
    [[nodiscard]] const T *find(const QObject *object) const
    {
        const auto it = m_records.find(object);
        return it == m_records.end() ? nullptr : &it->second;
    }

    /// The object's record, made when it has none. The reference holds
    /// while other records are made (the map's nodes stay where they are).
    T &get(QObject *object)
    {
        auto it = m_records.find(object);
        if (it == m_records.end()) {
            it = m_records.emplace(object, T{}).first;
            QObject::connect(object, &QObject::destroyed, [this, object] { m_records.erase(object); });
        }
        return it->second;
    }

private:
    std::unordered_map<const QObject *, T> m_records;
};

} // namespace Tavrin::Support
