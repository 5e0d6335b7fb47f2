#pragma once

#include "game/activity/model/CardEventRecords.h"
#include "game/common/model/AskedAbout.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonReward;
class MoneyButton;
class Picture;
class RichLabel;

/// One card pack for sale: its look from the pack table, the time left in the store, its gift, its purchase count
/// while its activity runs, and the ways to preview and to buy it.
class CardPackItem final : public Panel {
public:
    QF_RTTI(CardPackItem, Panel);

    /// A purchase must leave room for this many cards and heroes.
    static constexpr int kBagRoomNeeded = 5;

    bool postAttachedFromXml() override;

    void setupUi(const TS_CARDPACK_INFO_tag& pack);
    /// False, changing nothing, once the pack has left the store.
    bool updateStoreCD();
    void updateActivifyCD();
    int32_t getPackId() const { return m_pack.packId; }

private:
    void onPackPreView();
    void onDrawClicked();
    void sendBuy();

    TS_CARDPACK_INFO_tag m_pack;
    AskedAbout<TS_CARDPACK_INFO_tag> m_asked;
    RichLabel* m_LblPackName = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblTip1 = nullptr;
    RichLabel* m_LblTip2 = nullptr;
    Picture* m_PicBgStyle = nullptr;
    Picture* m_PicBg = nullptr;
    Panel* m_PanelRewardItem = nullptr;
    ButtonReward* m_PanelReward = nullptr;
    RichLabel* m_LblReward = nullptr;
    Panel* m_PanelTimes = nullptr;
    RichLabel* m_LblTimes = nullptr;
    MoneyButton* m_BtnDraw = nullptr;
};

} // namespace qf
