#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "game/gods/view/GodRuinsLayout.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class Button;
class ButtonReward;
class Picture;
class RichLabel;
class Sprite;
struct PanelCommonThreeDeckEditorEvent;

/// The player's own ruins: the three slots with the card that grows in each and its yield, the guard of each slot,
/// the growth's and the protection's time left, the challenges left and the search's price. From here the player
/// sets resource cards, collects the crop, searches for an opponent, buys speed-ups, protection and challenges, and
/// opens the fight records.
class PanelPvpGodsMain final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpGodsMain, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gods_remains.ui";
    /// How long the search animation plays before the request goes.
    static constexpr float kSearchSeconds = 3.0F;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void setupUi();
    /// Pays for a search, plays its animation and asks the server three seconds later.
    void startSearch();
    /// While the search animation plays the player may not leave.
    bool isBackAllowed() const { return m_backAllowed; }
    /// How many slots are guarded; 1 once the player has switched the reminder off.
    int getDefenCount() const;

private:
    struct Slot {
        Button* guard = nullptr;
        Sprite* guardEffect = nullptr;
        RuinsSlotCard piece;
        Picture* empty = nullptr;
        ButtonReward* yield = nullptr;
        /// The amount grown, in the yield's own count: the reward tile shows none.
        RichLabel* yieldCount = nullptr;
    };

    void setWindState(int32_t state);
    void setBtnState(int32_t state);
    void setWindowsVisible(bool shown);
    void updateSetInfo();
    void showSpeedUps(int32_t count);
    void showChallenges();
    void showYield(Slot& slot, int32_t amount);
    void reloadDataCD();
    void playAnimationSeacrh();
    void StopAnimationSeacrh();
    void playEndSearch();

    void onBtnReturnClicked();
    void leave();
    void onBtnSearchClicked();
    void onRequestSearch();
    void onStartSearchResult(const HandlerPvpGodsEvent& event);
    void onBtnReceiveClicked();
    void onBtnProduceClicked();
    void onBtnSetCardClicked(int slot);
    void onDeckEditResult(const PanelCommonThreeDeckEditorEvent& event);
    void sendDefence();
    void onPvpGodsRefreshInfo();
    void onRoleInfoUpdate();

    // Purchases
    void onBtnBuyChallengeCountClicked();
    void onBtnSpeedUpClicked();
    void onBtnProtectTimesClicked();

    Button* m_BtnBack = nullptr;
    RuinsPurse m_purse;
    RuinsClouds m_clouds;
    Button* m_Btnproduce = nullptr;
    Picture* m_PicSearch = nullptr;
    Button* m_BtnReceive = nullptr;
    RichLabel* m_LblCosume = nullptr;
    RichLabel* m_RLTime = nullptr;
    RichLabel* m_RLSpeedDes = nullptr;
    Button* m_BtnBuyTime = nullptr;
    RichLabel* m_RCDefTime = nullptr;
    RichLabel* m_RLCount = nullptr;
    std::array<Slot, kGodRuinsSlots> m_slots;

    WindowPropCache m_props;
    const ActionId m_growActionId = ActionMgr::genId();
    const ActionId m_searchActionId = ActionMgr::genId();
    bool m_backAllowed = true;
    PvpGodsValues m_config;
    HandlerPvpGods::TS_PLAYERINFO_PVPGODS_tag m_myData;
    HandlerPvpGods::GroupMap m_defence;
    Guard m_ticker;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

class ScreenPvpGodsMain final : public PanelScreen<PanelPvpGodsMain, ScreenId::PvpGodsMain> {
public:
    QF_RTTI(ScreenPvpGodsMain, VykScreen);

protected:
    void onPostEnterScreen() override;
    bool onKeyPressed(KEY_CODE key) override;
};

} // namespace qf
