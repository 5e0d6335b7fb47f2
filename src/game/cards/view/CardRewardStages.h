#pragma once

#include "game/common/model/RewardNotice.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class ButtonCardHeadPiece;
class ButtonHeroHeadPiece;
class IButtonCard;
class IButtonHero;
class Particle;
class PictureMask;
class RichLabel;
class Sprite;

/// The four panels of MsgBoxCardReward, and the entrance that each plays.
class CardRewardStages final : public IEventDispatcher {
public:
    void bind(IWindow& box);

    /// `kind` is a card, a hero, or pieces of either.
    void reveal(TipType kind, int defId, int count, std::string_view title);
    /// Whether the entrance has come far enough for a touch to end it.
    bool isRevealed() const { return m_isRevealed; }
    /// Puts everything back as the layout has it, the shaken screen too.
    void stopAnim();

private:
    /// What every panel has.
    struct Stage {
        IWindow* panel = nullptr;
        IWindow* backdrop = nullptr;
        std::array<IWindow*, 2> rays{};
        IWindow* button = nullptr;
        RichLabel* title = nullptr;
    };

    struct Shine {
        PictureMask* picture = nullptr;
        Vector3 offset;
    };

    Stage bindStage(IWindow& box, std::string_view family, std::string_view suffix);
    template <class T = IWindow>
    T* bindEffect(const Stage& stage, std::string_view id);
    Shine bindShine(const Stage& stage, std::string_view id);

    void showOnly(const Stage& stage, std::string_view title);
    ActionPtr playCardAnim();
    ActionPtr playHeroAnim();
    ActionPtr playCardPieceAnim();
    ActionPtr playHeroPieceAnim();
    static ActionPtr lightUp(const Stage& stage);
    ActionPtr shakeScreenWith(IAction* watched);
    /// The reward counts as revealed once this action has ended.
    ActionPtr asLast(ActionPtr action);

    Stage m_card;
    IButtonCard* m_BtnCard = nullptr;
    Particle* m_ParticleCard = nullptr;
    IWindow* m_PicCardBg = nullptr;
    IWindow* m_PicCardMask = nullptr;
    Shine m_cardLight;

    Stage m_hero;
    IButtonHero* m_BtnHero = nullptr;
    Particle* m_ParticleHero = nullptr;
    IWindow* m_PicHeroMask = nullptr;
    Shine m_heroLight;
    Sprite* m_SpriteLightEffect = nullptr;
    Sprite* m_SpriteLight = nullptr;
    Sprite* m_SpriteGlow = nullptr;

    Stage m_cardPiece;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    IWindow* m_cardPieceGlow = nullptr;

    Stage m_heroPiece;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    IWindow* m_heroPieceGlow = nullptr;

    WindowPropCache m_laidOut;
    ActionId m_actionId = ActionMgr::genId();
    Handle<IWindow> m_shakenScreen;
    bool m_isRevealed = true;
};

} // namespace qf
