// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt_services.h"

#include "core/text_files.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIODevice>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace Tavrin::Support {

namespace {

const QString appName = QStringLiteral("Tavrin");

// The store is written as plain "key=value" lines under "[Section]" headers.
// QSettings' own INI format percent-encodes keys with spaces ("Bar%20Time")
// and turns values with commas into lists; this format keeps both as the
// texts they are. Only a line break or a backslash is escaped ("\n", "\r",
// "\\"), and a value with outer spaces or outer quotes is written in quotes.

QString unescapeValue(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'\\')
            out += u'\\';
        else
            out += QStringView(text).sliced(i - 1, 2); // not ours: keep it as written
    }
    return out;
}

QString escapeValue(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    const bool quoted = out != out.trimmed() || (out.size() >= 2 && out.startsWith(u'"') && out.endsWith(u'"'));
    return quoted ? u'"' + out + u'"' : out;
}

bool readPlainIni(QIODevice &device, QSettings::SettingsMap &map)
{
    // UTF-8, or Windows-1252 for a file edited in an 8-bit code page.
    const QString text = Core::decodeText(device.readAll());
    QString section;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            section = trimmed.sliced(1, trimmed.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.first(equals).trimmed().toString();
        if (key.isEmpty())
            continue;
        QStringView value = line.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        map.insert(section.isEmpty() ? key : section + u'/' + key, unescapeValue(value));
    }
    return true;
}

bool writePlainIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    // Keys without a section must stand before the first header, wherever
    // the sorted map puts them.
    QString text;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.key().contains(u'/'))
            text += it.key() + u'=' + escapeValue(it.value().toString()) + u'\n';
    }
    QString currentSection;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(u'/');
        if (slash < 0)
            continue;
        const QString section = it.key().first(slash);
        if (section != currentSection || currentSection.isEmpty()) {
            if (!text.isEmpty())
                text += u'\n';
            text += u'[' + section + QStringLiteral("]\n");
            currentSection = section;
        }
        text += it.key().sliced(slash + 1) + u'=' + escapeValue(it.value().toString()) + u'\n';
    }
    return device.write(Core::encodeText(text)) >= 0;
}

QSettings::Format plainIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readPlainIni, writePlainIni, Qt::CaseSensitive);
    return format;
}

QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(plainIniFormat(), QSettings::UserScope, appName, appName))
{
}

QtSettingsStore::QtSettingsStore(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, plainIniFormat()))
{
}

QtSettingsStore::~QtSettingsStore() = default;

std::optional<QString> QtSettingsStore::value(const QString &section, const QString &key) const
{
    const QString path = section + u'/' + key;
    if (!m_settings->contains(path))
        return std::nullopt;
    return m_settings->value(path).toString();
}

void QtSettingsStore::setValue(const QString &section, const QString &key, const QString &text)
{
    m_settings->setValue(section + u'/' + key, text);
    // Each setting is written on its own and at once, so nothing waits in
    // memory for a later sync that a crash or a kill would skip.
    m_settings->sync();
}

QString QtSettingsStore::fileName() const { return m_settings->fileName(); }

bool QtSettingsStore::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

Core::MsgResult QtPrompter::show(const QString &text, const QString &title, Core::MsgIcon icon,
                                 Core::MsgButtons buttons)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Core::MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Core::MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case Core::MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Core::MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case Core::MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case Core::MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case Core::MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Core::MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    }
    box.setWindowModality(Qt::ApplicationModal);
    switch (box.exec()) {
    case QMessageBox::Yes: return Core::MsgResult::Yes;
    case QMessageBox::No: return Core::MsgResult::No;
    case QMessageBox::Cancel: return Core::MsgResult::Cancel;
    case QMessageBox::Ok: return Core::MsgResult::Ok;
    default: break;
    }
    // Closed without a button: the answer that does nothing.
    switch (buttons) {
    case Core::MsgButtons::Ok: return Core::MsgResult::Ok;
    case Core::MsgButtons::YesNo: return Core::MsgResult::No;
    case Core::MsgButtons::YesNoCancel: return Core::MsgResult::Cancel;
    }
    return Core::MsgResult::Ok;
}

QString resolveProgramFolder(const QStringList &arguments)
{
    QString folder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--home" && i + 1 < arguments.size()) {
            folder = arguments[++i];
        } else if (argument.startsWith(u"--home=")) {
            folder = argument.sliced(7);
        }
    }
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TAVRIN_HOME");
    if (folder.isEmpty()) {
        // The generic data folder plus our name gives ~/.local/share/Tavrin
        // whatever organisation name the application has set.
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + appName;
    }
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    QDir().mkpath(folder);
    return folder;
}

SingleInstance::SingleInstance() : SingleInstance(runtimeFolder()) {}

SingleInstance::SingleInstance(const QString &folder)
    : m_path(QDir(folder).filePath(QStringLiteral("tavrin.lock"))), m_lock(std::make_unique<QLockFile>(m_path))
{
    // Held for the whole run: it must never turn stale by age, only when the
    // copy that holds it is gone.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (m_lock->isLocked())
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return m_lock->tryLock(0);
}

bool SingleInstance::isHeld() const { return m_lock->isLocked(); }

bool Check_For_Multiple(SingleInstance &instance) { return !instance.acquire(); }

void installFontSubstitutions()
{
    const QStringList replacements = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const char *family : {"Tahoma", "MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(family), replacements);
}

} // namespace Tavrin::Support
