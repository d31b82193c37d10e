// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QFrame;
class QLabel;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::SettingsDialog {

class ClickLabel;

/// The "About" tab: the program's name and version, the platforms this
/// build is made for, and a link to the program's web page, or to the
/// installed README or manual page where the build names no web page.
class AboutTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires the link.
    AboutTab(Support::App &app, QFrame *frame);

    /// The version text ("v" and the project's version), fixed by the build.
    [[nodiscard]] static QString versionText();
    /// The address the link opens: the web page the build names, else the
    /// installed README, else the installed manual page, as file: URLs
    /// (the desktop opens them with its viewer); empty when there is none.
    [[nodiscard]] static QUrl linkAddress();
    /// linkAddress() for a given web page and program folder (tests).
    [[nodiscard]] static QUrl linkAddress(const QString &webPage, const QString &programDir);

    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label8 = nullptr;
    ClickLabel *Link_Lbl = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;

    void Link_Lbl_Click();
    /// Opens the link's address with the desktop's default program; one
    /// that cannot be opened does nothing.
    static void gotoweb();
};

} // namespace Tavrin::SettingsDialog
