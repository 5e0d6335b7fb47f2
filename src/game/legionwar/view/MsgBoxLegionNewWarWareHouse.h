#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/records/Common.h"

namespace qf {

class Button;
class ButtonReward;
class RichLabel;

/// A reward waiting in the war's warehouse.
class PanelLegionNewWarWareHouseItem final : public Panel {
public:
    QF_RTTI(PanelLegionNewWarWareHouseItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const RewardItem& reward);

private:
    RichLabel* m_LblName = nullptr;
    ButtonReward* m_BtnReward = nullptr;
};

/// The guild's war points and the rewards that its stronghold war won, claimed all at once in the reward stage.
class MsgBoxLegionNewWarWareHouse final : public MsgBox<MsgBoxLegionNewWarWareHouse> {
public:
    QF_RTTI(MsgBoxLegionNewWarWareHouse, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_warehouse.ui";

    bool postAttachedFromXml() override;
    void setupUi();
    void updateUi();

private:
    void onShow() override;

    RichLabel* m_LblTime = nullptr;
    Button* m_BtnGetAll = nullptr;
    RichLabel* m_LblCount = nullptr;
    IWindow* m_PanelTip = nullptr;
    RowList<PanelLegionNewWarWareHouseItem> m_rows;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
