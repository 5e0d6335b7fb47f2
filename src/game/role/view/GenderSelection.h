#pragma once

#include "gui/core/Panel.h"
#include "protocol/records/PlayerProperty.h"

namespace qf {

/// The plain form of the choice, for any layout: two buttons, each of which sends its gender at once.
class GenderSelection final : public Panel {
public:
    QF_RTTI(GenderSelection, Panel);

    bool postAttachedFromXml() override;

private:
    void choose(GENDER gender);
    void onGenderChanged();
    void onChoiceShown();
    void enableButtons(bool enabled);

    IWindow* m_Button0 = nullptr;
    IWindow* m_Button1 = nullptr;
    GENDER m_gender = GENDER::None;
};

} // namespace qf
