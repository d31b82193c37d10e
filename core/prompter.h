// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tavrin::Core {

enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgResult { Ok, Yes, No, Cancel };

/// Every message box and question of the program goes through a Prompter.
class Prompter {
public:
    virtual ~Prompter() = default;
    /// Shows a modal message and returns the button pressed.
    virtual MsgResult show(const QString &text, const QString &title, MsgIcon icon,
                           MsgButtons buttons = MsgButtons::Ok) = 0;
};

} // namespace Tavrin::Core
