#pragma once

#include "base/events/IEventDispatcher.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/FunctionLockConfig.h"

namespace qf {

class Button;
class Picture;
class RichLabel;
class Sprite;
struct MAP_AREA_tag;

/// The mission box's button that explores a passed area or, when the day's explorations are spent, buys more.
class ExploreButton final : public IEventDispatcher {
public:
    void bind(IWindow& box);

    void setStage(const CampaignStage& stage) { m_stage = stage; }
    /// Draws the eye to the button, until it is used.
    void attract(bool isOn) const;
    void onMapSearchUpdate() const;

private:
    /// Null unless it has been passed.
    const MAP_AREA_tag* findPassedArea() const;
    void onBtnSearchClicked();
    void explore() const;
    void offerMore(int32_t purchase);
    void onCommitBuyCount();
    /// The price of the day's n-th explore refill for this player.
    static int32_t priceOf(int32_t purchase);
    void buyMapSearchTimes() const;

    CampaignStage m_stage;
    Button* m_BtnSearch = nullptr;
    Sprite* m_Sprite = nullptr;
    Picture* m_PictureExplore = nullptr;
    RichLabel* m_LblExplore = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
