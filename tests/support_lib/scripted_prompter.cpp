// SPDX-License-Identifier: GPL-3.0-or-later
#include "support_lib/scripted_prompter.h"

namespace Tavrin::Testing {

// Records the message, runs the hook, then takes the next queued answer or a default for the
// buttons. The queue is read after the hook, so an answer queued while the message is open still
// applies to it.
Core::MsgResult ScriptedPrompter::show(const QString &text, const QString &title, Core::MsgIcon icon,
                                       Core::MsgButtons buttons)
{
    m_messages.push_back({text, title, icon, buttons});
    if (m_whileOpen)
        m_whileOpen();
    if (!m_answers.empty()) {
        // Copied before pop_front() destroys the element.
        const Core::MsgResult result = m_answers.front();
        m_answers.pop_front();
        return result;
    }
    switch (buttons) {
    case Core::MsgButtons::Ok: return Core::MsgResult::Ok;
    case Core::MsgButtons::YesNo: return Core::MsgResult::No;
    case Core::MsgButtons::YesNoCancel: return Core::MsgResult::Cancel;
    }
    return Core::MsgResult::Ok;
}

} // namespace Tavrin::Testing
