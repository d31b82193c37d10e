// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/prompter.h"

#include <deque>
#include <functional>
#include <vector>

namespace Tavrin::Testing {

/// Records every message and answers from a queue; with the queue empty it
/// answers OK to a plain message and Cancel (or No) to a question.
class ScriptedPrompter final : public Core::Prompter {
public:
    struct Message {
        QString text;
        QString title;
        Core::MsgIcon icon;
        Core::MsgButtons buttons;
    };

    Core::MsgResult show(const QString &text, const QString &title, Core::MsgIcon icon,
                         Core::MsgButtons buttons) override;

    void answer(Core::MsgResult result) { m_answers.push_back(result); }
    /// Runs while a message is open, after it is recorded and before it is
    /// answered, as the user's time in front of a modal box: a test may run
    /// a nested event loop here, as the real message box does.
    void whileOpen(std::function<void()> run) { m_whileOpen = std::move(run); }
    [[nodiscard]] const std::vector<Message> &messages() const { return m_messages; }
    void clear()
    {
        m_messages.clear();
        m_answers.clear();
    }

private:
    std::vector<Message> m_messages;
    std::deque<Core::MsgResult> m_answers;
    std::function<void()> m_whileOpen;
};

} // namespace Tavrin::Testing
