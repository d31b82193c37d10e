// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QFrame;
class QLabel;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::SettingsDialog {

class ClickLabel;

/// The "About" tab: the program's name and version, the platforms this
/// build is made for, and a link to the program's web page.
class AboutTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires the link.
    AboutTab(Support::App &app, QFrame *frame);

    /// The version text ("v" and the project's version) and the address
    /// the link opens, both fixed by the build.
    [[nodiscard]] static QString versionText();
    [[nodiscard]] static QString webAddress();

    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label8 = nullptr;
    ClickLabel *Link_Lbl = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;

    void Link_Lbl_Click();
    /// Opens the web page in the desktop's default browser; a page that
    /// cannot be opened does nothing.
    static void gotoweb();
};

} // namespace Tavrin::SettingsDialog
