// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace Tavrin::Support {

/// A short name of a program folder, the same for every path that leads to
/// it: the single-instance lock and the bus name of the calendar running on
/// that folder carry it.
[[nodiscard]] QString programFolderKey(const QString &programFolder);

/// The running calendar's ear for a second start on its program folder: on
/// the session bus under "<application id>.Folder_<key>", a call of Raise
/// runs the given action (the calendar raises itself, out of compact mode).
class InstanceActivation : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.tavrin.Tavrin.Instance")
public:
    InstanceActivation(QString programFolder, std::function<void()> raise);

    /// Takes the name on the session bus; false without a bus or when the
    /// name is another's.
    bool listen();

    /// Asks the calendar running on the program folder to raise itself, and
    /// waits for nothing: a calendar that does not answer changes nothing.
    static void askToRaise(const QString &programFolder);

    [[nodiscard]] static QString busName(const QString &programFolder);
    static constexpr const char *objectPath = "/io/github/tavrin/Tavrin/Instance";

public slots:
    Q_SCRIPTABLE void Raise();

private:
    QString m_programFolder;
    std::function<void()> m_raise;
};

} // namespace Tavrin::Support
