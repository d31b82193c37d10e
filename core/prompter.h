// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <deque>
#include <vector>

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

/// Records every message and answers from a queue; with the queue empty it
/// answers OK to a plain message and Cancel (or No) to a question.
class ScriptedPrompter final : public Prompter {
public:
    struct Message {
        QString text;
        QString title;
        MsgIcon icon;
        MsgButtons buttons;
    };

    MsgResult show(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons) override
    {
        m_messages.push_back({text, title, icon, buttons});
        if (!m_answers.empty()) {
            MsgResult answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        switch (buttons) {
        case MsgButtons::Ok: return MsgResult::Ok;
        case MsgButtons::YesNo: return MsgResult::No;
        case MsgButtons::YesNoCancel: return MsgResult::Cancel;
        }
        return MsgResult::Ok;
    }

    void answer(MsgResult result) { m_answers.push_back(result); }
    [[nodiscard]] const std::vector<Message> &messages() const { return m_messages; }
    void clear() { m_messages.clear(); m_answers.clear(); }

private:
    std::vector<Message> m_messages;
    std::deque<MsgResult> m_answers;
};

} // namespace Tavrin::Core
