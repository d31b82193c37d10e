// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Tavrin::Support {

/// The entry that starts the program when the user logs on.
class LogonStartService {
public:
    virtual ~LogonStartService() = default;

    [[nodiscard]] virtual QString backendName() const = 0;
    /// Makes the executable (an absolute path) start at logon with these
    /// arguments before its own "--autostart". True when stored.
    virtual bool setEnabled(const QString &executable, const QStringList &arguments = {}) = 0;
    /// Removes the entry, so that nothing of ours starts at logon. True when
    /// no entry of ours is left in force.
    virtual bool clear() = 0;
    /// True when an entry in force starts this executable.
    [[nodiscard]] virtual bool isEnabled(const QString &executable) const = 0;
};

/// Keeps the entry in memory and records every request; used on the
/// offscreen platform and by tests.
class HeadlessLogonStartService final : public LogonStartService {
public:
    enum class Request { Set, Clear };

    [[nodiscard]] QString backendName() const override { return QStringLiteral("headless"); }
    bool setEnabled(const QString &executable, const QStringList &arguments = {}) override;
    bool clear() override;
    [[nodiscard]] bool isEnabled(const QString &executable) const override;

    /// The executable the entry starts, or nothing when cleared.
    [[nodiscard]] std::optional<QString> entry() const { return m_entry; }
    void setEntry(const std::optional<QString> &executable) { m_entry = executable; }
    /// The arguments the entry gives the executable.
    [[nodiscard]] QStringList entryArguments() const { return m_arguments; }
    /// Every request, oldest first (the executable is empty for Clear).
    [[nodiscard]] const QList<std::pair<Request, QString>> &requests() const { return m_requests; }

private:
    std::optional<QString> m_entry;
    QStringList m_arguments;
    QList<std::pair<Request, QString>> m_requests;
};

/// The backend for the running platform: XDG autostart on Linux, headless on
/// the offscreen platform.
[[nodiscard]] std::unique_ptr<LogonStartService> createLogonStartService();

} // namespace Tavrin::Support
