#pragma once

#include "game/common/view/PanelScreen.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class Button;
class ButtonCardHead;
class ButtonHero;
class ButtonReward;
class RichLabel;
struct MsgRichmanBossInfoRes;
struct PanelCommonDeckEditorEvent;

/// The room of the boss on the cell where the own token stands: the boss and its cards with their hit points, the
/// board gold and the kinds of reward. The player fights, edits the event deck first, or declines and leaves.
class PanelMonoPolyBoss final : public ScreenPanel {
public:
    QF_RTTI(PanelMonoPolyBoss, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/monopoly_head_room.ui";
    static constexpr size_t kCardSlots = 10;

    bool postAttachedFromXml() override;
    /// Fills the room from the server's answer.
    void setupUi(const MsgRichmanBossInfoRes* boss);

private:
    void onBtnFightClicked();
    void onBtnCloseClicked();
    void decline();
    void onBtnEditClicked();
    void onDeckEditResult(const PanelCommonDeckEditorEvent& result);
    void onBtnRefreshClicked();
    void refreshBoss();

    ButtonHero* m_BtnHero = nullptr;
    Button* m_BtnFight = nullptr;
    std::array<ButtonCardHead*, kCardSlots> m_heads{};
    RichLabel* m_LblGold = nullptr;
    RowList<ButtonReward> m_rewards;
    RichLabel* m_LbNum = nullptr;
};

struct ScreenMonoPolyBoss final : PanelScreen<PanelMonoPolyBoss, ScreenId::MonoPolyBoss, PanelLife::Start> {
    QF_RTTI(ScreenMonoPolyBoss, VykScreen);

    /// The room is left by its own button, which asks first.
    bool onKeyPressed(KEY_CODE /*key*/) override { return true; }
};

} // namespace qf
