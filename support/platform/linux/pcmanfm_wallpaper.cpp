// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform/linux/pcmanfm_wallpaper.h"

#include "support/platform/linux/key_file.h"
#include "support/platform/linux/xcb_helpers.h"

#include "core/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace Tavrin::Support::Linux {

namespace {

// pcmanfm hands the request to the running desktop and exits at once; one
// that hangs is ended after this.
constexpr int processTimeoutMs = 5000;

// Lists the candidates in order of preference, as readers and writeConfig() stop at the first that
// serves. The list has at least one entry, the one for the "default" profile.
QStringList defaultConfigFiles()
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG base directory rules have a relative value ignored, so it is treated like an unset
    // one.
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

// Looks for a top-level window that is both of pcmanfm's class and of the desktop type. Either
// test alone would mislead: pcmanfm's file windows share the class, and other programs' desktops
// share the type.
bool pcmanfmDesktopShown()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_screen_t *screen = nullptr;
    const XcbConnection connection = connectToDisplay(QString(), &screen);
    if (!connection)
        return false;
    xcb_connection_t *c = connection.get();
    const xcb_atom_t desktopType = internAtom(c, "_NET_WM_WINDOW_TYPE_DESKTOP", true);
    const xcb_atom_t windowType = internAtom(c, "_NET_WM_WINDOW_TYPE", true);
    // No window can carry a type whose atom does not exist, so the window search is skipped.
    if (desktopType == XCB_ATOM_NONE)
        return false;
    for (const xcb_window_t w : topLevelWindows(c, screen->root)) {
        if (!takeText(c, askProperty(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING)).toLower().contains("pcmanfm"))
            continue;
        const std::vector<xcb_atom_t> types = takeValues<xcb_atom_t>(c, askProperty(c, w, windowType, XCB_ATOM_ATOM));
        if (std::find(types.begin(), types.end(), desktopType) != types.end())
            return true;
    }
    return false;
}

QString pcmanfmWallpaperMode(WallpaperLayout layout)
{
    return QString::fromLatin1(layoutWord(&LayoutWords::pcmanfm, layout));
}

// "color" is the mode without a picture, so it gives nothing, whatever path the file still holds.
std::optional<WallpaperLayout> layoutFromPcmanfmWallpaperMode(const QString &mode)
{
    if (mode == QLatin1String("color"))
        return std::nullopt;
    // fit, crop and screen scale the picture too.
    return layoutOfWord(&LayoutWords::pcmanfm, mode).value_or(WallpaperLayout::Stretch);
}

PcmanfmWallpaperService::PcmanfmWallpaperService(QString program, QStringList configFiles,
                                                 std::function<bool()> desktopShown)
    : m_program(std::move(program)),
      m_configFiles(configFiles.isEmpty() ? defaultConfigFiles() : std::move(configFiles)),
      m_desktopShown(desktopShown ? std::move(desktopShown) : std::function<bool()>(pcmanfmDesktopShown))
{
}

PcmanfmWallpaperService::~PcmanfmWallpaperService()
{
    // A command still on its way is left to finish by itself.
    if (m_process) {
        // The process's signal handlers capture this service, so they are detached before it goes
        // away.
        m_process->disconnect();
        m_process.release()->deleteLater();
    }
}

bool PcmanfmWallpaperService::isSupported() const
{
    // An absolute program is checked as it is, while a bare name is searched for in PATH. run()
    // resolves it again in the same way at each start.
    return QFileInfo(m_program).isAbsolute() ? QFileInfo(m_program).isExecutable()
                                             : !QStandardPaths::findExecutable(m_program).isEmpty();
}

// Removing the picture only switches the mode to "color"; no path is passed. The path is otherwise
// made absolute because the desktop that receives the request need not share this process's
// working directory.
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
    m_lastError.clear();
    // Asked on each call, since the desktop may start or stop between two requests. The choice
    // decides whether the picture goes to the running desktop or into its file.
    if (!m_desktopShown())
        return writeConfig(path, path.isEmpty() ? QStringLiteral("color") : pcmanfmWallpaperMode(layout));
    return run(arguments(path, layout));
}

// Starts the command and returns without waiting for it. m_process holds the running command and
// is emptied by whichever handler sees its end. A failure after the return shows only in
// m_lastError and, for some cases, in the log.
bool PcmanfmWallpaperService::run(const QStringList &arguments)
{
    m_lastError.clear();
    const QString program = QFileInfo(m_program).isAbsolute() ? m_program : QStandardPaths::findExecutable(m_program);
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        m_lastError = QStringLiteral("%1 is not installed").arg(m_program);
        return false;
    }
    if (m_process) {
        // The newer picture wins.
        m_process->disconnect();
        m_process->kill();
        m_process.release()->deleteLater();
    }
    m_process = std::make_unique<QProcess>();
    QProcess *process = m_process.get();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    // With the process as context object, the timer's action is dropped once the process is
    // deleted, so a command that ended in time is not touched.
    QTimer::singleShot(processTimeoutMs, process, [this, process] {
        m_lastError = QStringLiteral("pcmanfm did not finish");
        qCWarning(Core::lcDesktop) << "pcmanfm did not finish setting the wallpaper; ended";
        process->kill();
    });
    QObject::connect(process, &QProcess::finished, process, [this](int code, QProcess::ExitStatus status) {
        // A command killed by the timeout ends as a crash exit, so it passes by this test and the
        // message set by the timer stays.
        if (status == QProcess::NormalExit && code != 0) {
            m_lastError = QStringLiteral("pcmanfm failed with status %1").arg(code);
            qCWarning(Core::lcDesktop) << m_lastError;
        }
        // The process is the sender of the signal being handled, so it is released from the
        // pointer and deleted later by the event loop, not inside its own signal.
        m_process.release()->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [this, process](QProcess::ProcessError error) {
        // Only a failed start comes without a finished signal. Other errors are left to the
        // finished handler; releasing here as well would leave it a null m_process.
        if (error != QProcess::FailedToStart)
            return;
        m_lastError = process->errorString();
        m_process.release()->deleteLater();
    });
    process->start(program, arguments);
    return true;
}

QByteArray PcmanfmWallpaperService::withWallpaper(const QByteArray &text, const QString &path, WallpaperLayout layout)
{
    return withWallpaperMode(text, path, path.isEmpty() ? QStringLiteral("color") : pcmanfmWallpaperMode(layout));
}

// Edits the text line by line, so comments, unknown keys and other groups pass through in their
// order. An empty path or mode adds nothing to wanted, and the line for it stays as it was.
QByteArray PcmanfmWallpaperService::withWallpaperMode(const QByteArray &text, const QString &path, const QString &mode)
{
    QList<QByteArray> wanted;
    if (!path.isEmpty())
        wanted.append("wallpaper=" + escapeKeyFileValue(QFileInfo(path).absoluteFilePath()).toUtf8());
    if (!mode.isEmpty())
        wanted.append("wallpaper_mode=" + mode.toUtf8());
    auto keyOf = [](const QByteArray &line) {
        const qsizetype eq = line.indexOf('=');
        return (eq < 0 ? line : line.left(eq)).trimmed();
    };

    QList<QByteArray> lines = text.split('\n');
    // A text ending in a line break splits into one empty piece too many. It is dropped because
    // the join at the end adds the final line break again, and an empty text becomes no lines at
    // all.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    qsizetype groupStart = -1; // the line after "[*]"
    qsizetype groupEnd = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.startsWith('[')) {
            // The next header of any kind ends the group, so a key of the same name in a later
            // group is not touched.
            if (groupStart >= 0) {
                groupEnd = i;
                break;
            }
            if (line == "[*]")
                groupStart = i + 1;
        }
    }
    // Without the group, a new one goes at the end, after a blank line if needed. An empty text
    // with the path /p/a.png and the mode fit becomes the lines [*], wallpaper=/p/a.png and
    // wallpaper_mode=fit.
    if (groupStart < 0) {
        if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append("[*]");
        groupStart = groupEnd = lines.size();
    }
    for (const QByteArray &entry : std::as_const(wanted)) {
        const QByteArray key = keyOf(entry);
        bool replaced = false;
        for (qsizetype i = groupStart; i < groupEnd; ++i) {
            if (!lines.at(i).trimmed().startsWith('#') && keyOf(lines.at(i)) == key) {
                lines[i] = entry;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // After the group's last entry, before the blank lines ending it.
            qsizetype at = groupEnd;
            // For the lines [*], a=1, an empty one and [x], groupEnd is 3 and at steps back to 2,
            // so the entry lands right below a=1.
            while (at > groupStart && lines.at(at - 1).trimmed().isEmpty())
                --at;
            lines.insert(at, entry);
            // The group has grown by one line; the next entry's search and insertion point depend
            // on the new end.
            ++groupEnd;
        }
    }
    return lines.join('\n') + '\n';
}

bool PcmanfmWallpaperService::writeConfig(const QString &path, const QString &mode)
{
    // When none of the files exists, the preferred one is created.
    QString file = m_configFiles.constFirst();
    for (const QString &candidate : std::as_const(m_configFiles)) {
        if (QFileInfo::exists(candidate)) {
            file = candidate;
            break;
        }
    }
    QByteArray text;
    if (QFile in(file); in.exists()) {
        // A file that exists but cannot be read stops the change: going on with empty text would
        // replace the user's other desktop settings.
        if (!in.open(QIODevice::ReadOnly)) {
            m_lastError = in.errorString();
            return false;
        }
        text = in.readAll();
    }
    QDir().mkpath(QFileInfo(file).path());
    // QSaveFile writes to a temporary file and replaces the real one only at commit(), so a failed
    // write leaves the old settings in place.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(withWallpaperMode(text, path, mode)) < 0 || !out.commit()) {
        m_lastError = out.errorString();
        return false;
    }
    return true;
}

namespace {

struct PcmanfmSnapshot final : WallpaperSnapshot {
    QString path;
    // Kept as pcmanfm's own word, because a WallpaperLayout would turn fit, crop and screen alike
    // into Stretch.
    QString mode;
};

} // namespace

// Takes the first file that can be read, even if it lacks the group; path and mode are then empty,
// which restore() refuses.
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
                                   QStringLiteral("crop"),  QStringLiteral("center"),  QStringLiteral("tile"),
                                   QStringLiteral("screen")};
    // A mode pcmanfm would not know is left to it.
    const QString mode = modes.contains(kept->mode) ? kept->mode : QString();
    // With neither a picture nor a known mode there is nothing to ask for.
    if (kept->path.isEmpty() && mode.isEmpty())
        return false;
    m_lastError.clear();
    if (!m_desktopShown())
        return writeConfig(kept->path, mode);
    // Built here and not with arguments(), because that takes a layout and would lose the mode
    // word. Each part is passed only if the snapshot has it.
    QStringList args;
    if (!kept->path.isEmpty())
        args << QStringLiteral("--set-wallpaper=") + kept->path;
    if (!mode.isEmpty())
        args << QStringLiteral("--wallpaper-mode=") + mode;
    return run(args);
}

// The first readable file decides. Nothing is returned when no file can be read, and an empty
// state when the mode is "color" or no path is stored.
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
