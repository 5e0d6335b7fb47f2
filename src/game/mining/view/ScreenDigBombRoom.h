#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/IAction.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/DigRooms.h"

#include <array>
#include <map>

namespace qf {

class Button;
class DigBombCompetitionItem;
class List;
class Picture;
class PictureLoading;
class RichLabel;
class Sprite;
class ToggleButton;
struct HandlerDigBombEvent;

/// A dig room: the layer's six boxes, the bidding and the opening with their countdowns, the room's players, and
/// the effects of the boxes opened. Only one effect plays at a time, and the queue of boxes waits while it does.
class PanelDigBombRoom final : public ScreenPanel {
public:
    QF_RTTI(PanelDigBombRoom, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/different_degree_adventure.ui";
    static constexpr int32_t kBoxes = 6;

    enum EFFECT_TYPE : int32_t { EFFECT_TRAP = 0, EFFECT_BROKEN = 1, EFFECT_OPEN = 2 };

    bool postAttachedFromXml() override;
    void terminate() override { reset(); }
    void reset() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    /// The way in, from the lobby and the waiting box.
    void setupUi(int tier);
    void updateValue();
    void onAwardUpdate();
    void onRankListUpdate();
    void updateScreen(const HandlerDigBombEvent& event);
    void onTimerCD();
    void showLoding(bool show);

    std::string getRoomName() const;
    std::string getBoxBgStyle() const;
    std::string getBoxSpriteSrc(EFFECT_TYPE type, int tier) const;
    /// False when the box is not there or another effect plays. True otherwise, also when this one could not start,
    /// such as for a sprite that cannot be read: the box has lost its picture then.
    bool playerEffect(EFFECT_TYPE type, int box);
    void playAnimation(int box);
    void stopAnimation();
    void playBoxAnimation(bool play);

    /// The queue of boxes waits until the room lets it go again, or stops being the screen on show. A room that is not
    /// on show holds nothing.
    void holdBoxQueue();
    /// Closes the question that this room asked, its bid's payment among them, and no other.
    void closeOwnQuestion();

protected:
    bool onKeyPressed(KEY_CODE key) override;

private:
    struct Box {
        Button* button = nullptr;
        Picture* icon = nullptr;
        Picture* trap = nullptr;
        std::array<Sprite*, 3> effects{};
    };

    void onBtnBackClick();
    void onDigBombRoomReturnCallback();
    void onBtnAuctionClick();
    void onCommitBuySeepUpCount();
    void checkBidMoney(const std::string& hint);
    void sendBid();
    void onBtnOpenBoxClick(int box);
    void onBtnSearchClick();
    void onBtnHostingClick();
    void onSpriteEnd(EFFECT_TYPE type, Sprite* sprite);
    void onSpriteTrap();
    void onSpriteBroken();
    void onSpriteOpen();
    std::string bidHint() const;
    void timedNotice(std::string_view key);

    std::array<Box, kBoxes> m_boxes{};
    RowList<DigBombCompetitionItem> m_players;
    Button* m_BtnAuction = nullptr;
    Button* m_BtnSearch = nullptr;
    Button* m_ButtonCover = nullptr;
    Button* m_ButtonHosting = nullptr;
    IWindow* m_PanelCallCost = nullptr;
    RichLabel* m_RLTrapCount = nullptr;
    RichLabel* m_RLProgress = nullptr;
    RichLabel* m_RLCardCount = nullptr;
    RichLabel* m_RLTrapSeeCount = nullptr;
    ToggleButton* m_SelectAll = nullptr;
    RichLabel* m_LblDigScore = nullptr;
    RichLabel* m_RLCostCash = nullptr;
    RichLabel* m_RLPrices = nullptr;
    RichLabel* m_RLOpenCD = nullptr;
    Picture* m_PicDigScore = nullptr;
    Picture* m_Picture4 = nullptr;
    RichLabel* m_RLCD = nullptr;
    IWindow* m_PanelLoading = nullptr;
    PictureLoading* m_PicLoading = nullptr;

    int32_t m_tier = 0;
    int32_t m_bidAmount = 0;
    ActionId m_actionIdBase = 0;
    int32_t m_selectedBox = -1;
    MsgBombRoomInfoRes m_room;
    bool m_boxAnimationStopped = false;
    bool m_waitingMask = false;
    int32_t m_lastLayer = 0;
    bool m_effectPlaying = false;
    Guard m_queueHold;
    /// Lets the queue go once another screen covers the room, or it is left.
    Guard m_queueHoldEnds;
    /// Whether the question box shows the trade's question about this room's bid.
    bool m_asksToPay = false;
    Guard m_ticker;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenDigBombRoom final : PanelScreen<PanelDigBombRoom, ScreenId::DigBombRoom> {
    QF_RTTI(ScreenDigBombRoom, VykScreen);

    /// The room's panel asks before the player leaves.
    bool onKeyPressed(KEY_CODE) override { return false; }
};

} // namespace qf
