// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/platform/logon_start.h"

#include <QStringList>

namespace Tavrin::Support::Linux {

/// Starting at logon through an XDG autostart entry named by the application
/// id ("<id>.desktop") in the user's autostart folder; one there under the
/// old name "tavrin.desktop" is moved to it when the service is made. A
/// system entry of the same name (in the autostart folders of the config
/// dirs) is masked with Hidden=true when cleared; without one, clearing
/// deletes the user's file.
class XdgAutostartService final : public LogonStartService {
public:
    /// Folders from XDG_CONFIG_HOME and XDG_CONFIG_DIRS, with their defaults.
    XdgAutostartService();
    /// Explicit folders: the user's config folder and the system ones, most
    /// important first.
    XdgAutostartService(QString configHome, QStringList configDirs);

    [[nodiscard]] QString backendName() const override { return QStringLiteral("xdg-autostart"); }
    bool setEnabled(const QString &executable, const QStringList &arguments = {}) override;
    bool clear() override;
    [[nodiscard]] bool isEnabled(const QString &executable) const override;

    /// The user's entry file, whether it exists or not.
    [[nodiscard]] QString userEntryPath() const;

private:
    [[nodiscard]] QString systemEntryPath() const;
    [[nodiscard]] QString entryInForce() const;

    QString m_configHome;
    QStringList m_configDirs;
};

} // namespace Tavrin::Support::Linux
