#pragma once

#include "base/events/Hook.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

#include <functional>

namespace qf {

class Button;
class ButtonReward;
class Picture;
class PictureNewWarBuff;
class RichLabel;
class Sprite;
struct HandlerLegionEvent;

/// One stronghold of the war's map: its owner, level and score, what it pays and adds, its protection and its
/// places. From here a member attacks it, backs a reinforcement up or calls one, sees its garrison, finds it on the
/// map or shares it in the chat; the officers of its guild protect it, raise its defence or give it up.
class MsgBoxLegionNewWarHoldDetail final : public MsgBox<MsgBoxLegionNewWarHoldDetail> {
public:
    QF_RTTI(MsgBoxLegionNewWarHoldDetail, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_stronghold.ui";

    struct Hooks {
        /// Centres the war's map, on the guild's screen, on the stronghold.
        Hook<void(int32_t holdId)> locateHold{"MsgBoxLegionNewWarHoldDetail.locateHold", [](int32_t) {}};
    };
    static Hooks hooks;

    bool postAttachedFromXml() override;
    /// A reinforcement id above 0: the box is opened to back that reinforcement up.
    void setupUi(int32_t holdId, int32_t gatherId);
    void updateUi();
    int32_t getHoldId() const { return m_holdId; }
    /// Opens the box on a stronghold, over whatever is shown.
    static void open(int32_t holdId, int32_t gatherId);

protected:
    void onShow() override;

private:
    void onNewWarUpdate(const HandlerLegionEvent& event);
    void onBtnGatherClicked();
    void onBtnAttackClicked();
    void onBtnLocationClicked();
    void onBtnShareClicked();

    int32_t m_holdId = 0;
    int32_t m_gatherId = 0;
    RowList<ButtonReward> m_rewards;
    RowList<PictureNewWarBuff> m_buffs;
    Sprite* m_Sprite = nullptr;
    Button* m_BtnGather = nullptr;
    Button* m_BtnAttack = nullptr;
    Button* m_BtnTeam = nullptr;
    RichLabel* m_LblTitle = nullptr;
    Picture* m_PicIcon = nullptr;
    RichLabel* m_LblName = nullptr;
    Button* m_BtnAddProtect = nullptr;
    RichLabel* m_LblProtectTime = nullptr;
    Button* m_BtnAband = nullptr;
    Button* m_BtnLocation = nullptr;
    Button* m_BtnShare = nullptr;
    std::array<RichLabel*, 3> m_attrs{};
    RichLabel* m_LblRewardDesc = nullptr;
    RichLabel* m_LblGatherDefense = nullptr;
    RichLabel* m_LblGatherAttack = nullptr;
    RichLabel* m_LblGroupDefense = nullptr;
    RichLabel* m_LblGroupAttack = nullptr;
    Button* m_BtnAddDefense = nullptr;
};

inline MsgBoxLegionNewWarHoldDetail::Hooks MsgBoxLegionNewWarHoldDetail::hooks;

} // namespace qf
