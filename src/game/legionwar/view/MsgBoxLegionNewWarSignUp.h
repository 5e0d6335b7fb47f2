#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class RichLabel;

/// The stronghold war's sign-up: the condition, the three stages' dates with the current one lit, the guilds
/// signed up, and the button that signs the guild up.
class MsgBoxLegionNewWarSignUp final : public MsgBox<MsgBoxLegionNewWarSignUp> {
public:
    QF_RTTI(MsgBoxLegionNewWarSignUp, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_sign_up.ui";

    bool postAttachedFromXml() override;
    void setupUi();

private:
    void onShow() override;
    void onBtnConfirmClicked();

    RichLabel* m_LblSignUpTime = nullptr;
    RichLabel* m_LblFightTime = nullptr;
    RichLabel* m_LblRewardTime = nullptr;
    RichLabel* m_LblCondition = nullptr;
    RichLabel* m_LblCount = nullptr;
};

} // namespace qf
