#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/role/model/PlayerFormation.h"
#include "protocol/messages/Plunder.h"

#include <array>

namespace qf {

class Button;
class ButtonAction;
class ButtonCardHead;
class ButtonHero;
class List;
class RichLabel;
struct HandlerPvpEvent;

/// The player that the last search found: name, power, honour, hero, cards or artifacts, and what robbing them may
/// win. From here the rob is fought, or another target sought for the fee.
class PanelPvpRobTarget final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpRobTarget, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/pvp_rob_target.ui";
    static constexpr size_t kCardButtons = 10;
    enum ViewMode : int32_t { ViewCards = 2, ViewArtifacts = 3 };

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    void updateUi();

private:
    void showCards(const PlayerCombatDataEx4& record);
    void showArtifacts(const PlayerCombatDataEx4& record);
    void showRewards(const MsgPlunderTargetInfo::Summary& summary);
    void onBtnRefreshClicked();
    void searchAgain();
    void onRobSearchResult();
    void onRobTargetResult(const HandlerPvpEvent& event);

    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblHonor = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    std::array<ButtonCardHead*, kCardButtons> m_cards{};
    ButtonAction* m_BtnFight = nullptr;
    List* m_PanelRewardList = nullptr;
    Button* m_BtnReward = nullptr;
    Button* m_BtnCardPiece = nullptr;
    Button* m_BtnHeroPiece = nullptr;
    Button* m_BtnRefresh = nullptr;
    Button* m_BtnView = nullptr;
    ViewMode m_viewMode = ViewCards;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenPvpRobTarget final : PanelScreen<PanelPvpRobTarget, ScreenId::PvpRobTarget> {
    QF_RTTI(ScreenPvpRobTarget, VykScreen);
};

} // namespace qf
