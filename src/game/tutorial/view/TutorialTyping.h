#pragma once

#include "base/events/Handle.h"
#include "gui/actions/IAction.h"

namespace qf {

class RichLabel;

/// Types the words of a tutorial's step out, a character at a time, into one label at a time.
class TutorialTyping {
public:
    static constexpr float kSecondsPerCharacter = 0.05f;

    TutorialTyping();
    ~TutorialTyping();
    TutorialTyping(const TutorialTyping&) = delete;
    TutorialTyping& operator=(const TutorialTyping&) = delete;

    /// Stops what is being typed, and types out what the label holds.
    void typeOut(RichLabel& label);
    /// Stops what is being typed, where it stands.
    void stop();
    /// Shows all that is being typed at once. False when nothing was being typed, or there was nothing to type.
    bool finish();

private:
    Handle<RichLabel> m_label;
    const ActionId m_actionId;
};

} // namespace qf
