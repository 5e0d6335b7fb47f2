#pragma once

#include "game/tutorial/model/ITutorialElement.h"

#include <string>

namespace qf {

/// Names an action on a window. It is kept in the script, and plays as nothing.
class TutorialElementAction final : public ITutorialElement {
public:
    QF_RTTI(TutorialElementAction, ITutorialElement);

    TutorialElementAction() = default;
    TutorialElementAction(const TutorialElementAction&) = default;

    std::unique_ptr<ITutorialElement> clone() const override { return std::make_unique<TutorialElementAction>(*this); }

    std::string actId;
    std::string controlPath;

private:
    bool internalPlay() override { return false; }
};

} // namespace qf
