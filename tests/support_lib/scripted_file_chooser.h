// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/open_save_dialog.h"

#include <deque>
#include <functional>
#include <vector>

namespace Tavrin::Testing {

/// A file chooser that records every request and answers from a queue: a
/// path (full), several paths, or a cancel. An empty queue cancels.
class ScriptedFileChooser final : public Support::FileChooser {
public:
    std::optional<Support::ChosenFiles> choose(const Support::FileChoice &choice) override
    {
        m_requests.push_back(choice);
        if (whileOpen)
            whileOpen();
        if (m_answers.empty())
            return std::nullopt;
        Answer answer = m_answers.front();
        m_answers.pop_front();
        if (answer.cancel)
            return std::nullopt;
        if (answer.chosen.filterIndex == 0)
            answer.chosen.filterIndex = choice.filterIndex;
        return answer.chosen;
    }

    void choose(const QString &path) { m_answers.push_back({false, {{path}, 0}}); }
    void chooseSeveral(const QStringList &paths) { m_answers.push_back({false, {paths, 0}}); }
    void cancel() { m_answers.push_back({true, {}}); }
    void answer(const Support::ChosenFiles &chosen) { m_answers.push_back({false, chosen}); }

    [[nodiscard]] const std::vector<Support::FileChoice> &requests() const { return m_requests; }
    void clear()
    {
        m_requests.clear();
        m_answers.clear();
        whileOpen = nullptr;
    }

    /// Runs while the chooser is open, as another program would meanwhile.
    std::function<void()> whileOpen;

private:
    struct Answer {
        bool cancel = false;
        Support::ChosenFiles chosen;
    };
    std::vector<Support::FileChoice> m_requests;
    std::deque<Answer> m_answers;
};

} // namespace Tavrin::Testing
