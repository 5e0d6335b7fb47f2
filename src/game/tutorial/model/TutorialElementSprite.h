#pragma once

#include "game/tutorial/model/ITutorialElement.h"

#include <string>

namespace qf {

/// Names an effect on a window. It is kept in the script, and plays as nothing.
class TutorialElementSprite final : public ITutorialElement {
public:
    QF_RTTI(TutorialElementSprite, ITutorialElement);

    TutorialElementSprite() = default;
    TutorialElementSprite(const TutorialElementSprite&) = default;

    std::unique_ptr<ITutorialElement> clone() const override { return std::make_unique<TutorialElementSprite>(*this); }

    std::string effectId;
    std::string controlPath;

private:
    bool internalPlay() override { return false; }
};

} // namespace qf
