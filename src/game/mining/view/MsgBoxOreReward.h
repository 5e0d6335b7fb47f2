#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonReward;
class RichLabel;

/// The rewards of the mine's last dig, to be sold for ore score or kept. Any close forgets them.
class MsgBoxOreReward final : public MsgBox<MsgBoxOreReward> {
public:
    QF_RTTI(MsgBoxOreReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/ore_reward.ui";

    bool postAttachedFromXml() override;
    void setupUi();

protected:
    void onShow() override;
    void onClose() override;

private:
    void onUpdateSellOk();

    RichLabel* m_LblAwardTip = nullptr;
    RowList<ButtonReward> m_rewards;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
