// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace Tavrin::Support {
struct App;
}

namespace Tavrin::SettingsDialog {

/// The "Tooltips" tab: none, the standard one-line tooltip or the balloon,
/// with notes on each and two example labels to try the chosen style on.
class TooltipsTab : public QObject {
    Q_OBJECT
public:
    /// Builds the controls as children of `frame` and wires their handlers.
    TooltipsTab(Support::App &app, QFrame *frame);

    QGroupBox *Options_Fra = nullptr;
    QGroupBox *Notes_Fra = nullptr;
    QGroupBox *Preview_Fra = nullptr;
    /// 0 none, 1 standard, 2 balloon: the Tooltips setting.
    std::array<QRadioButton *, 3> Tips_Opt{};
    QLabel *TipsNotes_Lbl = nullptr;
    QLabel *TipsTrigger_Lbl = nullptr;
    QLabel *TipExample_Lbl = nullptr;
    QLabel *TipBoxExample_Lbl = nullptr;

    /// Shows the trigger text, notes and example tooltips of a style.
    void Tips_Opt_Click(int index);
    /// The held-button test on the example labels (button 1 is the left).
    void TipExample_Lbl_MouseDown(int button, int shift, int x, int y);
    void TipBoxExample_Lbl_MouseDown(int button, int shift, int x, int y);
    void TipExample_Lbl_MouseUp(int button, int shift, int x, int y);
    void TipBoxExample_Lbl_MouseUp(int button, int shift, int x, int y);
    /// Shows the example balloon just beyond TipExample_Lbl's lower right
    /// corner, owned by the dialog.
    void Example_Tooltip();

private:
    void holdTest(int button);

    Support::App &m_app;
    QFrame *m_frame;
};

} // namespace Tavrin::SettingsDialog
