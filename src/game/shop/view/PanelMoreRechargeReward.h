#pragma once

#include "base/events/Subscriptions.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/shop/view/RechargeEventTip.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;

class PictureMarking;
class RichLabel;

/// Above the recharge page once the first award is taken: the way to the next cumulative award, and the button to the
/// benefit box.
class PanelMoreRechargeReward final : public Panel {
public:
    QF_RTTI(PanelMoreRechargeReward, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerRecharge::RECHARGE_AWARD_tag& award, int32_t total);

private:
    /// Makes room for the recharge event's tip while it runs.
    void onRandomEvent();
    RechargeEventTip m_eventTip;
    Button* m_BtnShowAward = nullptr;
    void onRechargeHintUpdate();

    RichLabel* m_LblMoreRechargeReward = nullptr;
    PictureMarking* m_PicShowAwardHint = nullptr;
    RichLabel* m_LblRandEventDesc = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
