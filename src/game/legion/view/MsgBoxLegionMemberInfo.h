#pragma once

#include "game/common/view/MsgBox.h"
#include "game/legion/model/LegionRecords.h"

namespace qf {

class PictureCard;
class RichLabel;

/// One member of the guild: portrait, duty, name, level, power, win rate, rank and last login.
class MsgBoxLegionMemberInfo final : public MsgBox<MsgBoxLegionMemberInfo> {
public:
    QF_RTTI(MsgBoxLegionMemberInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_member_info.ui";
    static constexpr float kPercent = 100;

    bool postAttachedFromXml() override;
    void setupUi(const _ST_MEMBER_INFO& member);

private:
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblDuty = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblWonRate = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblLogin = nullptr;
};

} // namespace qf
