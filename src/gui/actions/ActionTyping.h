#pragma once

#include "gui/actions/IAction.h"

#include <map>

namespace qf {

class RichLabel;

/// Reveals a label's characters one after another. Build it after the text is set: it hides them all at once.
class ActionTyping : public IAction {
public:
    QF_RTTI(ActionTyping, IAction);

    ActionTyping(RichLabel* label, float secondsPerCharacter, ActionId id = kNoAction);

    /// Extra seconds before the characters at those indexes. Call it before the action runs.
    void setPause(const std::map<int, float>& pauses);

    /// Once no character is left to reveal, as with a label that has no text, it waits to be stopped.
    bool isSteady() const override;

protected:
    void reset() override;
    void update(float dt) override;

private:
    Handle<RichLabel> m_label;
    /// For each character, the time after which it shows.
    std::vector<float> m_revealTimes;
    int m_shown = 0;
    float m_elapsed = 0;
};

} // namespace qf
