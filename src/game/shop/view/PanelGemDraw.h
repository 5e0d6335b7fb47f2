#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/gem/model/HandlerGem.h"
#include "gui/actions/CompositeActions.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class RichLabel;

class Button;
class MoneyButton;
class Picture;
class Sprite;
struct ActionEvent;

struct ScreenGemDrawEvent : Event<ScreenGemDrawEvent> {
    /// `value` is the money type to draw with.
    QF_EVENT(MONEYTYPE_CHANGED);

    int value = 0;
};

/// The gem draw: one gem, or up to ten, for honour or cash, from a row of figures. The server decides the gems and
/// the figure that gives each; the page turns that into a show of lights and reveals, lays the gems out, and at a
/// tap sends them flying into the bag.
class PanelGemDraw final : public ScreenPanel {
public:
    QF_RTTI(PanelGemDraw, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/fuwen_chouka.ui";

    /// One step of the show.
    struct SC_DRAWSHOW {
        int gemDefId = 0;
        int lightIndex = 0; ///< The figure lit after it, from 0.
        int cost = 0;
        int moneyLeft = 0;
    };

    static EShopMoney convertToShopMoney(money_type money);
    static int64_t getMoney(money_type money);
    /// From the draws, in their order, and the balance that is left after them all.
    static std::vector<SC_DRAWSHOW> prepareGemDrawInfo(const std::vector<HandlerGem::SC_GEMDRAW>& draws,
                                                       int64_t balance);

    ~PanelGemDraw() override;

    bool postAttachedFromXml() override;
    bool initialize() override;
    void terminate() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void onBtnReturnClicked();
    money_type getMoneyType() const { return m_moneyType; }
    int getDrawCount() const { return m_drawCount; }
    bool isShowing() const;

private:
    void updateAll();
    void updateCost();
    void updateMoneyType();
    void updateLight();
    void setCost(int price);
    void setMoneyType(int64_t amount);
    void setLightIndex(int index);
    void playEffectIdle(int index);
    void fade(IWindow& window, bool in, WindowPropCache& atRest, bool startsSprite);
    void onActFadeOutStoped(const ActionEvent& event);

    void buy(int count);
    void sendDraw(int count);
    void onGemDrawResult();
    void gemDrawResultError(int code);
    void playActGemDraw();
    void onActGemDrawKey(const ActionEvent& event);
    /// The figure lit, the price and the balance after that step.
    void showAfter(const SC_DRAWSHOW& step);
    void playActWiggle();
    void playGemDrawOne(int gemDefId);
    Vector3 centrePosition() const;
    void onActGemDrawStoped();
    void playActGemDrawResult(bool animate);
    void onActGemDrawResultStoped();
    void playActBtnGems();
    void onPanelClicked();
    void onBtnSkipClicked();
    void playActFlyToBackpack();
    void onActFlyToBackpackStoped();
    void resetUI();
    void stopAllEffect();
    void initEffect();
    static void skip(float speed);
    static void playStarSound(int star);

    money_type m_moneyType = money_type::None;
    int m_drawCount = 0;
    bool m_isRevealing = false;
    Handle<IAction> m_currentAction;
    std::vector<SC_DRAWSHOW> m_drawShows;
    ActionCombine m_wiggle{this};
    WindowPropCache m_panelAtRest;
    WindowPropCache m_resultsAtRest;
    std::vector<WindowPropCache> m_lightsAtRest;
    std::vector<WindowPropCache> m_idlesAtRest;
    Subscriptions m_beams{*this};

    Button* m_BtnSkip = nullptr;
    Button* m_BtnBackpack = nullptr;
    Button* m_BtnExchange = nullptr;
    RichLabel* m_LbAssets = nullptr;
    Picture* m_PicAssetsIcon = nullptr;
    IWindow* m_PanelBottom = nullptr;
    MoneyButton* m_BtnBuyOne = nullptr;
    MoneyButton* m_BtnBuyTen = nullptr;
    IWindow* m_PanelLightList = nullptr;
    IWindow* m_PanelEffectIdle = nullptr;
    IWindow* m_PanelEffectLight = nullptr;
    Sprite* m_SptDraw = nullptr;
    IWindow* m_PanelGemList = nullptr;
};

/// Entered with "GEM_DRAW_MONEYTYPE", the page draws in that money. The back key is the page's way back.
class ScreenGemDraw final : public PanelScreen<PanelGemDraw, ScreenId::GemDraw> {
public:
    QF_RTTI(ScreenGemDraw, VykScreen);

    bool onKeyPressed(KEY_CODE key) override;

protected:
    void onPreEnterScreen() override;
};

} // namespace qf
