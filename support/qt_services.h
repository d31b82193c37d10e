// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/prompter.h"
#include "core/settings_file.h"
#include "core/settings_store.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;
class QWidget;

namespace Tavrin::Support {

/// The settings store in the INI file ~/.config/Tavrin/Tavrin.conf
/// (XDG_CONFIG_HOME respected), sections "Settings" and "Colours". Values are
/// kept as exactly the texts given; a write changes only its key's line, and
/// a write of the text a key already holds touches no file. A file that is
/// not a regular file of a sane size is never read or written: the store
/// then holds the run's values in memory only.
class QtSettingsStore final : public Core::SettingsStore {
public:
    /// The per-user store of organisation and application "Tavrin".
    QtSettingsStore();
    /// A store in the given INI file.
    explicit QtSettingsStore(const QString &filePath);
    ~QtSettingsStore() override;

    [[nodiscard]] std::optional<QString> value(const QString &section, const QString &key) const override;
    void setValue(const QString &section, const QString &key, const QString &text) override;

    /// The file behind the store.
    [[nodiscard]] QString fileName() const;
    /// Every write so far reached the file; false when the last one failed or
    /// the file is left alone.
    bool sync();

private:
    /// Reads the file again; false when it is not to be used.
    bool reload();

    QString m_path;
    Core::SettingsFile m_file;
    bool m_usable = true;
    bool m_written = true;
};

/// Message boxes as modal QMessageBox; the nested event loop keeps timers running.
class QtPrompter final : public Core::Prompter {
public:
    explicit QtPrompter(QWidget *parent = nullptr) : m_parent(parent) { }
    Core::MsgResult show(const QString &text, const QString &title, Core::MsgIcon icon,
                         Core::MsgButtons buttons = Core::MsgButtons::Ok) override;
    void setParent(QWidget *parent) { m_parent = parent; }

private:
    QWidget *m_parent = nullptr;
};

/// One running copy per program folder: a lock file "tavrin-<folder key>.lock"
/// in the runtime folder ("tavrin.lock" without a program folder), held for
/// the object's life. Only a lock naming a live copy blocks: one left by a
/// crashed copy, an empty or garbage file or a folder in its place does not,
/// and when no lock can be made at all the program runs without one.
class SingleInstance {
public:
    SingleInstance();
    /// A lock in the given folder instead of the runtime folder (tests).
    explicit SingleInstance(const QString &folder);
    /// The lock of the copy that runs on the program folder, in the given
    /// folder (the runtime folder, runtimeLockFolder()).
    SingleInstance(const QString &folder, const QString &programFolder);
    [[nodiscard]] static QString runtimeLockFolder();
    /// The program folder the lock is for; empty for one per user.
    [[nodiscard]] QString programFolder() const { return m_programFolder; }
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    /// Takes the lock; false only when another live copy holds it. True
    /// again once held.
    [[nodiscard]] bool acquire();
    [[nodiscard]] bool isHeld() const;
    [[nodiscard]] QString lockPath() const { return m_path; }

private:
    [[nodiscard]] bool namesLiveCopy() const;

    QString m_programFolder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

/// True when another copy of the program is already running, i.e. the lock
/// could not be taken; that copy is then asked to raise itself. The start-up
/// check of the main window.
[[nodiscard]] bool Check_For_Multiple(SingleInstance &instance);

/// Maps the fonts the layouts name ("Tahoma", "MS Sans Serif", "Microsoft Sans
/// Serif") to Liberation Sans, then DejaVu Sans. Call once after QApplication.
void installFontSubstitutions();

} // namespace Tavrin::Support
