#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class RichLabel;

/// Splits the player's cash into what was bought and what was free.
class MsgBoxCashInfo final : public MsgBox<MsgBoxCashInfo> {
public:
    QF_RTTI(MsgBoxCashInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/japan_intelligence.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override;

protected:
    void onShow() override;

private:
    void onChargeCash();

    RichLabel* m_RLPurchaseCash = nullptr;
    RichLabel* m_RLFreeCash = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
