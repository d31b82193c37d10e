// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt_services.h"

#include <QLockFile>
#include <QSettings>

namespace Tavrin::Support {

QtSettingsStore::QtSettingsStore() = default;
QtSettingsStore::QtSettingsStore(const QString &) {}
QtSettingsStore::~QtSettingsStore() = default;
std::optional<QString> QtSettingsStore::value(const QString &, const QString &) const { return std::nullopt; }
void QtSettingsStore::setValue(const QString &, const QString &, const QString &) {}
QString QtSettingsStore::fileName() const { return {}; }
bool QtSettingsStore::sync() { return true; }

Core::MsgResult QtPrompter::show(const QString &, const QString &, Core::MsgIcon, Core::MsgButtons)
{
    return Core::MsgResult::Ok;
}

QString resolveProgramFolder(const QStringList &) { return {}; }

SingleInstance::SingleInstance() = default;
SingleInstance::SingleInstance(const QString &) {}
SingleInstance::~SingleInstance() = default;
bool SingleInstance::acquire() { return true; }
bool SingleInstance::isHeld() const { return true; }
bool Check_For_Multiple(SingleInstance &instance) { return !instance.acquire(); }

void installFontSubstitutions() {}

} // namespace Tavrin::Support
