#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class RichLabel;

/// The crusade's rules, with the player's best crusade power.
class MsgBoxCrusadeIntrodution final : public MsgBox<MsgBoxCrusadeIntrodution> {
public:
    QF_RTTI(MsgBoxCrusadeIntrodution, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/crusade_introduction.ui";

    struct Data {
        int32_t bestPower = 0;
    };

    /// Without its layout there are no rules to show, which is no reason to stop loading: a spare that never shows
    /// stands in.
    static bool initialize() {
        MsgBox::initialize();
        return true;
    }

    bool postAttachedFromXml() override;
    void setupUi(const Data& data);

private:
    RichLabel* m_LblPower = nullptr;
};

} // namespace qf
