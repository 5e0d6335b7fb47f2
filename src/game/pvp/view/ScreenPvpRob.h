#pragma once

#include "base/events/AwaitOnce.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class Button;
class ButtonAction;
class Picture;
class RichLabel;

/// Robbing: the searches left, the player's own protection and the search fee; a search plays its animation, asks the
/// server and opens the target it found. Extra searches and protection are bought here, and the rob log opened.
class PanelPvpRob final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpRob, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/pvp_rob.ui";
    /// How long the search animation plays before the request goes.
    static constexpr float kSearchSeconds = 3.0F;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;
    /// A restart takes the search under way along: its answer is not coming.
    void reset() override { giveUpSearch(); }

    void updateUi();
    void updateProtectTime();

private:
    void onBtnSearchClicked();
    void checkGold();
    void startSearch();
    void onRequestSearch();
    void onRobSearchResult();
    void giveUpSearch();
    void playAnimation();
    void stopAnimation();

    RichLabel* m_LblRemain = nullptr;
    RichLabel* m_LblProtectTime = nullptr;
    Picture* m_PicSearchDesc = nullptr;
    ButtonAction* m_BtnSearch = nullptr;
    RichLabel* m_LblCosume = nullptr;
    IWindow* m_PanelSearch = nullptr;
    IWindow* m_PanelCCW = nullptr;
    IWindow* m_PanelCW = nullptr;
    Picture* m_PicSearch = nullptr;
    Picture* m_PicMask = nullptr;
    WindowPropCache m_props;
    const ActionId m_searchActionId = ActionMgr::genId();
    Guard m_ticker;
    AwaitOnce<PanelPvpRob> m_search{*this};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenPvpRob final : PanelScreen<PanelPvpRob, ScreenId::PvpRob> {
    QF_RTTI(ScreenPvpRob, VykScreen);
};

} // namespace qf
