#pragma once

#include "base/events/Callback.h"
#include "base/math/Vector4.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

#include <array>
#include <cstddef>

namespace qf {

class ButtonCard;
class Card5StarParticle;
class IWindow;
class Particle;
class Picture;
class Sprite;

/// How the draw result page reveals its cards: one rises in the centre; five rise, spin as a ring, burst out face
/// down and turn over one by one. Five-star cards and the tower's glow as they come into view, and turned cards
/// float until the next draw. A tap plays the rest five times as fast.
class CardReveal {
public:
    static constexpr size_t kCards = 5;
    /// The centre card, which a single draw uses.
    static constexpr size_t kCentre = 4;
    /// The card whose actions end each stage of five.
    static constexpr size_t kLeader = 2;

    enum class CARD_ANIM_STATE { CARD_ANIM_RISE, CARD_ANIM_SPIN, CARD_ANIM_BURST };

    struct Card {
        ButtonCard* button = nullptr;
        Card5StarParticle* starEffect = nullptr;
        Card5StarParticle* towerEffect = nullptr;
        Picture* starPicture = nullptr;
        /// Each of its actions carries this id.
        ActionId actionId = ActionMgr::genId();
    };

    /// Binds the cards and effects under the page and remembers how they are laid out.
    void bind(IWindow& page, Callback<> onEnd);

    /// Reveals the first `count` cards, 1 or 5, which already hold their records.
    void start(size_t count);
    /// Removes the cards' actions and sets the speed back; nothing while a reveal runs.
    void removeAllAnims();
    /// Back to the normal speed, and a tap no longer speeds the reveal up.
    void stopQuickPlay();
    /// Leaves the reveal wherever it is, without its end.
    void abort();
    void hideCards();
    bool isRunning() const { return m_isRunning; }
    CARD_ANIM_STATE getState() const { return m_state; }
    float getSpeed() const { return m_speed; }

    size_t count() const { return m_count; }
    Card& card(size_t index) { return m_cards[index]; }
    /// The cards that a reveal shows: the centre one alone, or all five.
    bool isShown(size_t index) const { return m_count == 1 ? index == kCentre : index < m_count; }

    static constexpr float kQuickSpeed = 5;
    static constexpr float kNormalSpeed = 1;

private:
    void playCardAnim1();
    void playCardAnim5(CARD_ANIM_STATE state);
    void onStageEnd();
    /// Turns the card face up, then floats it; the leader ends the reveal a moment later.
    ActionPtr flip(size_t index);
    void startFloat(size_t index);
    /// Back to its laid-out place, turned and scaled as laid out.
    void restoreCard(size_t index);
    void setEffects(size_t index);
    void playEffSprite(size_t effect);
    void onEffectEnd(size_t effect);
    void speedUp(bool on);
    void onQuickPlay();
    void finish();
    void fadeMask();

    std::array<Card, kCards> m_cards{};
    std::array<Sprite*, 4> m_effects{};
    /// Which of the effects the page's layout holds; a spare stands in for the others.
    std::array<bool, 4> m_isEffectLaidOut{};
    Particle* m_Particle1 = nullptr;
    Particle* m_Particle2 = nullptr;
    IWindow* m_Panel = nullptr;
    IWindow* m_PanelMask = nullptr;
    WindowPropCache m_layout;
    Callback<> m_onEnd;
    size_t m_count = 0;
    CARD_ANIM_STATE m_state = CARD_ANIM_STATE::CARD_ANIM_RISE;
    bool m_isRunning = false;
    bool m_isQuickPlayListening = false;
    float m_speed = kNormalSpeed;
    ActionId m_maskActionId = ActionMgr::genId();
    /// The effects' chains and the wait before the end, which run beside the cards and end with them.
    std::array<ActionId, 4> m_effectActionIds{ActionMgr::genId(), ActionMgr::genId(), ActionMgr::genId(),
                                              ActionMgr::genId()};
    ActionId m_endActionId = ActionMgr::genId();
    IEventDispatcher m_receiver;
};

} // namespace qf
