#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/DefineConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/shop/view/RechargeEventTip.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class PictureMarking;
class RichLabel;
struct RichLabelEvent;

/// Above the recharge page until the first award is taken: what the first purchase brings, and the button that
/// takes it once the player has paid.
class PanelFirstRechargeReward final : public Panel {
public:
    QF_RTTI(PanelFirstRechargeReward, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const DefineConfig::GIFT_INFO_tag& gift);
    void showRewardButton(bool show);

private:
    /// Makes room for the recharge event's tip while it runs.
    void onRandomEvent();
    RechargeEventTip m_eventTip;
    /// What the label's link shows.
    enum class Shown { Card = 2, Hero = 11, Nothing = 50 };

    void onBtnGetAwardClicked();
    void onRewardItemClicked(const RichLabelEvent& click);

    RichLabel* m_LblFirstRechargeReward = nullptr;
    Button* m_BtnGetAward = nullptr;
    PictureMarking* m_PicGetAwardHint = nullptr;
    RichLabel* m_LblRandEventDesc = nullptr;
    Vector3 m_labelSize;
    Vector3 m_panelSize;
    Shown m_shown = Shown::Nothing;
    CardData m_card;
    HeroData m_hero;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
