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
struct HandlerPvpGodsEvent;

/// The opponent's ruins during a challenge: the three slots with the card piece each guards, the challenges left and
/// the challenge's time. Each slot's attack leads through its line-up into a fight; the challenge's end offers the
/// booty. From here the player goes back to the own ruins under the clouds, or pays for the next search.
class PanelPvpGodsMainEnemy final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpGodsMainEnemy, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gods_remains.ui";
    /// How long the clouds gather before the screen leaves.
    static constexpr float kLeaveSeconds = 1.0F;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void setupUi();
    void updateSetInfo();
    /// Pays for the next search, which the own ruins then play and send.
    void sendSearchInfo();
    /// Back to the own ruins under the clouds, once.
    void startBackScreen();
    /// "The challenge is over: search again (yes) or go back (no)?" Either way the challenge ends on the server.
    void askNextOrBack(std::string_view key);

    /// Ends the challenge and leaves, asking first while a fight of it is under way.
    void onBtnReturnClicked();
    /// The back key takes the return button's way: it ends the challenge, or asks first during one.
    bool onBackKey() override {
        onBtnReturnClicked();
        return true;
    }
    bool isLeaving() const { return m_isLeaving; }

private:
    struct Slot {
        Button* attack = nullptr;
        Picture* base = nullptr;
        Picture* done = nullptr;
        RuinsSlotCard piece;
        ButtonReward* booty = nullptr;
        /// The amount on offer, in the booty's own count: the reward tile shows none.
        RichLabel* bootyCount = nullptr;
    };

    void updateWindows();
    void reloadDataCD();
    void playAnimationCloud();
    void StopAnimationCloud();
    void playEndCloud();
    void onBackLastSeen();
    /// The boxes over these ruins that only they can answer.
    void closeOwnBoxes();
    void timeOut();
    void endChallenge();

    void onBtnStartChallageClicked(int slot);
    void onBtnSearchClicked();
    void onPvpGodsGetAllResource(const HandlerPvpGodsEvent& event);
    void onPvpGodsSennGetAward(const HandlerPvpGodsEvent& event);
    void onEnterPvpGodsSenn();
    void onRoleInfoUpdate();

    Button* m_BtnBack = nullptr;
    RuinsPurse m_purse;
    RichLabel* m_LblCosume = nullptr;
    RichLabel* m_RLCount = nullptr;
    RichLabel* m_RCDefEndTime = nullptr;
    RuinsClouds m_clouds;
    std::array<Slot, kGodRuinsSlots> m_slots;

    WindowPropCache m_props;
    const ActionId m_growActionId = ActionMgr::genId();
    const ActionId m_cloudActionId = ActionMgr::genId();
    bool m_isLeaving = false;
    bool m_isTimeOutHandled = false;
    PvpGodsValues m_config;
    HandlerPvpGods::TS_PLAYERINFO_PVPGODS_tag m_enemyData;
    Guard m_ticker;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

class ScreenPvpGodsMainEnemy final : public PanelScreen<PanelPvpGodsMainEnemy, ScreenId::PvpGodsMainEnemy> {
public:
    QF_RTTI(ScreenPvpGodsMainEnemy, VykScreen);

    PanelPvpGodsMainEnemy& getPanelPvpGodsMainEnemy() const { return panel(); }
    /// Null before the screens are built.
    static PanelPvpGodsMainEnemy* findPanel();

protected:
    void onPostEnterScreen() override;
};

} // namespace qf
