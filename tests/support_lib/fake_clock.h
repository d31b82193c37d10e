// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/clock.h"

#include <QDateTime>

namespace Tavrin::Testing {

/// A clock that stands still until told to move.
class FakeClock final : public Core::Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2002, 3, 5), QTime(9, 41))) : m_now(std::move(start)) { }
    [[nodiscard]] QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advanceSecs(qint64 secs) { m_now = m_now.addSecs(secs); }

private:
    QDateTime m_now;
};

} // namespace Tavrin::Testing
