#pragma once

#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

#include <array>
#include <vector>

namespace qf {

class Button;
class ButtonHero;
class FlashSprite;
class MoneyButton;
class Particle;
class PictureActivityFlag;
class RichLabel;
class Sprite;
struct PanelHeroViewEvent;

/// The altar where heroes are drawn, one or five at a time. A draw charges up and bursts; the heroes land and float,
/// and drawn duplicates may then be split into pieces or kept.
class PanelHeroBuyResult final : public ScreenPanel {
public:
    QF_RTTI(PanelHeroBuyResult, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/hero_chouka.ui";

    bool postAttachedFromXml() override;
    void reset() override { onPostExitScreen(); }
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    bool isDrawing() const { return !m_bCanBack; }

private:
    static constexpr size_t kHeroes = 5;

    void updateCount();
    void updateMoney();
    void playSprites(bool on);
    /// The altar at rest: the buy buttons, no heroes.
    void resetUi();
    /// The drawn heroes on their buttons.
    void updateUi();
    void draw(int count);
    void onDrawRefused();
    void onDrawn();
    void onDrawn5();
    void startAnim();
    void playAnimBlow();
    void playCardFly();
    void playCardFly5();
    /// The pack has opened: the heroes come out.
    void onDrawFiveSpriteCallback1();
    /// The last burst is over: the heroes float, and the draw ends.
    void onDrawFiveSpriteCallback2();
    void playCardFloat();
    void actionFinal();
    /// Offers to split the drawn duplicates that are not locked, or else the next draw.
    void updateSplitOffer();
    /// A touch during a draw plays the rest of it faster.
    void onSpeedUp();
    void stopQuickPlay();
    void stopListeningForQuickPlay();
    void setSpeed(float speed);
    void onBtnBreak();
    void onHeroClicked(size_t index);
    void onBtnHeroLock(const PanelHeroViewEvent& event);

    RichLabel* m_LblCash = nullptr;
    MoneyButton* m_BtnBuy = nullptr;
    MoneyButton* m_BtnBuy5 = nullptr;
    std::array<PictureActivityFlag*, 2> m_activity{};
    Button* m_BtnBreak = nullptr;
    Button* m_BtnReturn = nullptr;
    std::array<ButtonHero*, kHeroes> m_aHeroes{};
    std::array<Sprite*, kHeroes> m_aCardShowSprites{};
    std::array<ActionId, kHeroes> m_aHeroActionIds{};
    Sprite* m_SpriteBlowOut = nullptr;
    Sprite* m_SpriteAccumulate = nullptr;
    FlashSprite* m_FlashSprite = nullptr;
    std::array<Sprite*, 3> m_idleSprites{};
    IWindow* m_Panel = nullptr;
    IWindow* m_ContainerCard = nullptr;
    IWindow* m_PanelPiece = nullptr;
    IWindow* m_PanelBtnBuy = nullptr;
    IWindow* m_PanelMask = nullptr;
    Particle* m_Particle = nullptr;
    RichLabel* m_LblTip1 = nullptr;
    IWindow* m_MeshFive = nullptr;
    Sprite* m_SpriteMeshShow = nullptr;
    Sprite* m_SpriteFive0 = nullptr;
    Sprite* m_SpriteFive1 = nullptr;
    Sprite* m_Boom01 = nullptr;
    Sprite* m_Boom02 = nullptr;

    WindowPropCache m_layout;
    Vector3 m_vPanelPos;
    Vector3 m_vContainerSize;
    float m_fSpeed = 1;
    bool m_bCanBack = true;
    bool m_isQuickPlayListening = false;
    ActionId m_nMeshActionId = ActionMgr::genId();
    ActionId m_drawActionId = ActionMgr::genId();
    /// While a draw is asked for and played, only tutorials may open boxes.
    Guard m_queueClosed;
};

/// The hero recruit page.
class ScreenHeroBuyResult final : public PanelScreen<PanelHeroBuyResult, ScreenId::HeroBuyResult> {
public:
    QF_RTTI(ScreenHeroBuyResult, VykScreen);

protected:
    bool onKeyPressed(KEY_CODE key) override;
};

} // namespace qf
