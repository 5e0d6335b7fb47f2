#pragma once

#include "game/tutorial/model/ITutorialElement.h"

#include <string>

namespace qf {

class IWindow;

/// Shows or hides one window, and enables or disables it.
class TutorialElementCtrl final : public ITutorialElement {
public:
    QF_RTTI(TutorialElementCtrl, ITutorialElement);

    TutorialElementCtrl() = default;
    TutorialElementCtrl(const TutorialElementCtrl&) = default;

    std::unique_ptr<ITutorialElement> clone() const override;
    IWindow* getTargetWindow() const;

    std::string controlPath;
    bool visible = true;
    bool enabled = true;

private:
    bool internalPlay() override;
};

} // namespace qf
