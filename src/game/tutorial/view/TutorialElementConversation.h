#pragma once

#include "game/tutorial/model/ITutorialElement.h"
#include "game/tutorial/model/TutorialElements.h"

namespace qf {

struct PanelTutorialEvent;

/// A line of dialog, shown by the tutorial's dialog panel until the player goes on.
class TutorialElementConversation final : public ITutorialElement, public TutorialConversationData {
public:
    QF_RTTI(TutorialElementConversation, ITutorialElement);

    TutorialElementConversation() = default;
    explicit TutorialElementConversation(const TutorialConversationData& data) : TutorialConversationData(data) {}
    TutorialElementConversation(const TutorialElementConversation&) = default;

    std::unique_ptr<ITutorialElement> clone() const override;
    /// The panel has ended the step.
    void onPanelTutorialClicked(PanelTutorialEvent& event);

private:
    bool internalPlay() override;
};

} // namespace qf
