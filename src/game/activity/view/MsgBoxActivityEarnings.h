#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Common.h"

#include <memory>

namespace qf {

class ButtonReward;
class List;
class RichLabel;

/// A card that the fund paid out, with its name and count.
class ActivityEarningsItem final : public Panel {
public:
    QF_RTTI(ActivityEarningsItem, Panel);

    bool postAttachedFromXml() override;
    /// A card that no table knows leaves the row blank.
    void setData(const RewardItem& reward);

private:
    ButtonReward* m_PanelReward = nullptr;
    RichLabel* m_RLName = nullptr;
};

/// What the fund paid out on its own: the gems, and a row a card.
class MsgBoxActivityEarnings final : public MsgBox<MsgBoxActivityEarnings> {
public:
    QF_RTTI(MsgBoxActivityEarnings, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/activities_earnings.ui";

    MsgBoxActivityEarnings();
    ~MsgBoxActivityEarnings() override;

    /// Shows the fund's last payout once, if it paid gems.
    static void showPayout();

    bool postAttachedFromXml() override;
    void setupUi(int32_t cash, const std::vector<RewardItem>& rewards);

private:
    /// Shows the payout in the lobby at once; elsewhere it waits until the lobby is entered.
    void onPayout();

    List* m_List = nullptr;
    RichLabel* m_RLCash = nullptr;
    /// The gems' row while it is out of the list.
    std::unique_ptr<IWindow> m_cashRow;
    IWindow* m_PanelCash = nullptr;
    RowList<ActivityEarningsItem> m_cards;
    /// While a payout waits: until the screen on top gives way.
    Guard m_untilLobby;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
