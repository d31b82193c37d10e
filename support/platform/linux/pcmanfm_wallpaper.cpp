// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/pcmanfm_wallpaper.h"

#include "support/platform/linux/key_file.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Tavrin::Support::Linux {

namespace {

// pcmanfm hands the request to the running desktop and exits at once; one
// that hangs must not freeze the calendar.
constexpr int processTimeoutMs = 5000;

QStringList defaultConfigFiles()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || !QDir::isAbsolutePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    QStringList profiles{QStringLiteral("default")};
    // lxsession runs pcmanfm with the LXDE profile.
    if (qEnvironmentVariableIsSet("_LXSESSION_PID")
        || qEnvironmentVariable("DESKTOP_SESSION").compare(QLatin1String("LXDE"), Qt::CaseInsensitive) == 0)
        profiles.prepend(QStringLiteral("LXDE"));
    QStringList files;
    for (const QString &profile : std::as_const(profiles))
        files.append(QStringLiteral("%1/pcmanfm/%2/desktop-items-0.conf").arg(configHome, profile));
    return files;
}

} // namespace

QString pcmanfmWallpaperMode(WallpaperLayout layout)
{
    switch (layout) {
    case WallpaperLayout::Centre:
        return QStringLiteral("center");
    case WallpaperLayout::Tile:
        return QStringLiteral("tile");
    case WallpaperLayout::Stretch:
        break;
    }
    return QStringLiteral("stretch");
}

std::optional<WallpaperLayout> layoutFromPcmanfmWallpaperMode(const QString &mode)
{
    if (mode == QLatin1String("color"))
        return std::nullopt;
    if (mode == QLatin1String("center"))
        return WallpaperLayout::Centre;
    if (mode == QLatin1String("tile"))
        return WallpaperLayout::Tile;
    return WallpaperLayout::Stretch; // stretch, fit, crop, screen
}

PcmanfmWallpaperService::PcmanfmWallpaperService(QString program, QStringList configFiles)
    : m_program(std::move(program)), m_configFiles(configFiles.isEmpty() ? defaultConfigFiles() : std::move(configFiles))
{
}

bool PcmanfmWallpaperService::isSupported() const
{
    return QFileInfo(m_program).isAbsolute() ? QFileInfo(m_program).isExecutable()
                                             : !QStandardPaths::findExecutable(m_program).isEmpty();
}

QStringList PcmanfmWallpaperService::arguments(const QString &path, WallpaperLayout layout)
{
    if (path.isEmpty())
        return {QStringLiteral("--wallpaper-mode=color")};
    // One argument each, "--option=value": a path starting with "-" stays
    // a value.
    return {QStringLiteral("--set-wallpaper=") + QFileInfo(path).absoluteFilePath(),
            QStringLiteral("--wallpaper-mode=") + pcmanfmWallpaperMode(layout)};
}

bool PcmanfmWallpaperService::setWallpaper(const QString &path, WallpaperLayout layout)
{
    return run(arguments(path, layout));
}

bool PcmanfmWallpaperService::run(const QStringList &arguments)
{
    m_lastError.clear();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(m_program, arguments);
    if (!process.waitForStarted(processTimeoutMs)) {
        m_lastError = process.errorString();
        return false;
    }
    if (!process.waitForFinished(processTimeoutMs)) {
        m_lastError = QStringLiteral("pcmanfm did not finish");
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_lastError = QStringLiteral("pcmanfm failed with status %1").arg(process.exitCode());
        return false;
    }
    return true;
}

namespace {

struct PcmanfmSnapshot final : WallpaperSnapshot {
    QString path;
    QString mode;
};

} // namespace

std::unique_ptr<WallpaperSnapshot> PcmanfmWallpaperService::snapshot()
{
    for (const QString &file : std::as_const(m_configFiles)) {
        const auto group = readKeyFileGroup(file, QStringLiteral("*"));
        if (!group)
            continue;
        auto kept = std::make_unique<PcmanfmSnapshot>();
        kept->path = unescapeKeyFileValue(group->value(QStringLiteral("wallpaper")));
        kept->mode = unescapeKeyFileValue(group->value(QStringLiteral("wallpaper_mode")));
        return kept;
    }
    return nullptr;
}

bool PcmanfmWallpaperService::restore(std::unique_ptr<WallpaperSnapshot> snapshot)
{
    const auto *kept = dynamic_cast<const PcmanfmSnapshot *>(snapshot.get());
    if (!kept)
        return false;
    static const QStringList modes{QStringLiteral("color"), QStringLiteral("stretch"), QStringLiteral("fit"),
                                   QStringLiteral("crop"), QStringLiteral("center"), QStringLiteral("tile"),
                                   QStringLiteral("screen")};
    QStringList args;
    if (!kept->path.isEmpty())
        args << QStringLiteral("--set-wallpaper=") + kept->path;
    // A mode pcmanfm would not know is left to it.
    if (modes.contains(kept->mode))
        args << QStringLiteral("--wallpaper-mode=") + kept->mode;
    return !args.isEmpty() && run(args);
}

std::optional<WallpaperState> PcmanfmWallpaperService::current() const
{
    for (const QString &file : m_configFiles) {
        const auto group = readKeyFileGroup(file, QStringLiteral("*"));
        if (!group)
            continue;
        const auto layout = layoutFromPcmanfmWallpaperMode(group->value(QStringLiteral("wallpaper_mode")));
        const QString path = unescapeKeyFileValue(group->value(QStringLiteral("wallpaper")));
        if (!layout || path.isEmpty())
            return WallpaperState{};
        return WallpaperState{path, *layout};
    }
    return std::nullopt;
}

} // namespace Tavrin::Support::Linux
