// The animations that bring cards onto the field, move them there and take them off.

#include "game/combat/model/CombatCard.h"
#include "game/combat/view/CombatStage.h"
#include "gui/actions/ActionAnimate.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {
namespace {

constexpr float kToHandSeconds = 0.43f;

// The difference between the two centres on the screen, so the windows may differ in parent and
// size.
Vector3 wayBetween(const IWindow* window, const IWindow* target) {
    return CoordinateUtil::getScreenPositionCenter(target) - CoordinateUtil::getScreenPositionCenter(window);
}

} // namespace

ActionPtr CombatStage::createScrollScreenAct(int32_t page, ActionId id) {
    return fx::withId(id, m_field.createScrollScreenAct(page));
}

ActionPtr CombatStage::createLeftPaddingAct(CombatSide side, const CombatPlayer& player, ActionId id) {
    return fx::withId(id, m_field.createSlideAct(side, player));
}

// The same slide as createLeftPaddingAct, with side and player in the other order.
ActionPtr CombatStage::createReOrderCardAct(const CombatPlayer& player, CombatSide side, ActionId id) {
    return createLeftPaddingAct(side, player, id);
}

// Onto the field

ActionPtr CombatStage::createCardFromCandidateToBattleAct(const CombatCard& card, CombatSide handSide,
                                                          int32_t handPosition, CombatSide fieldSide,
                                                          int32_t fieldPosition, ActionId id) {
    // Valid positions run from 0 to kHandSize - 1. The test comes before getPicAdore is asked for
    // the picture at that position.
    if (handPosition < 0 || handPosition >= PanelCombatCandidate::kHandSize)
        return nullptr;
    // The button starts at the picture in the hand. The sides of hand and field are separate
    // arguments, so a card may be played from one side's hand to a place on the other side.
    ButtonCard* button =
        m_field.checkOutCard(card, handSide, of(handSide).row->getPicAdore(handPosition), fieldPosition);
    if (!button)
        return nullptr;

    // It flies to above its place, and the animation slams it down.
    Vector3 way = wayBetween(button, m_field.getSlot(fieldSide, fieldPosition));
    // The way to the slot gives x and y alone; its depth is replaced by the field's flight depth.
    way.z = m_field.getFlightDepth();
    // The sound starts with the flight, and animation_play waits until the flight is over.
    return fx::withId(
        id, act::sequence(act::combine(act::moveBy(button, way, fx::kSlideSeconds), act::sound(fx::kPlayCardSound)),
                          act::load(button, "animation_play")));
}

// Shared by createCardFromDeadToBattleAct and createRemoveDeadCardAct: the button appears at the
// dead button of the side's row, at kRisenDepth. It is null when the field hands out no button,
// and both callers then return null too.
ButtonCard* CombatStage::checkOutRisenCard(const CombatCard& card, CombatSide side, int32_t position) {
    ButtonCard* button = m_field.checkOutCard(card, side, of(side).row->getDeadButton(), position);
    if (button)
        fx::setDepth(button, fx::kRisenDepth);
    return button;
}

ActionPtr CombatStage::createCardFromDeadToBattleAct(const CombatCard& card, CombatSide side, int32_t position,
                                                     ActionId id) {
    ButtonCard* button = checkOutRisenCard(card, side, position);
    if (!button)
        return nullptr;
    ActionPtr rise = act::load(button, "animation_resurrection");
    // From the "hit" key on, moveOnto carries the button to its slot while this animation may
    // still be running. The animation is therefore told to leave the position alone, or the two
    // would both set it.
    if (auto* animation = dynamic_cast<ActionAnimate*>(rise.get()))
        animation->setAnimateState(ActionAnimate::POSITION_OFF, true);
    return fx::withId(id,
                      act::combine(fx::atKey(std::move(rise), "hit",
                                             fx::moveOnto(button, m_field.getSlot(side, position), fx::kSlideSeconds)),
                                   fx::sprite(button, fx::kRevive, {.isUntinted = true})));
}

ActionPtr CombatStage::createSummonCardAct(const CombatCard& card, CombatSide side, int32_t position, int32_t partnerId,
                                           ActionId id) {
    PictureCardSlot* slot = m_field.getSlot(side, position);
    // The button is checked out right at its slot: a summoned card appears in place and does not
    // travel there.
    ButtonCard* button = m_field.checkOutCard(card, side, slot, position);
    if (!button)
        return nullptr;
    // The partner is optional. If partnerId names no button on the field, only the partner's
    // sprite is left out.
    ButtonCard* partner = m_field.findButton(partnerId);
    auto appear =
        act::combine(act::load(button, "animation_callcard"), fx::sprite(button, fx::kSummon, {.isUntinted = true}),
                     partner ? fx::sprite(partner, fx::kSummon) : nullptr, fx::skillSound(fx::kSummon));
    // Built now but played after `appear`: the crack in the slot, the landing sprite, the shake
    // and the sound start together once the card has appeared.
    auto land =
        act::combine(slot->createCardCrackerAct(), fx::sprite(button, fx::kLanding),
                     createShakeAct("animation_zhenping"), act::sound("sound/effect/ingame_summon_landing.mp3"));
    return fx::withId(id, act::sequence(std::move(appear), std::move(land)));
}

// Binding an artifact looks exactly like a summoning, partner included.
ActionPtr CombatStage::createArtifactBindCardAct(const CombatCard& card, CombatSide side, int32_t position,
                                                 int32_t partnerId, ActionId id) {
    return createSummonCardAct(card, side, position, partnerId, id);
}

// Off the field

ActionPtr CombatStage::createCardFromBattleToBagAct(int32_t cardId, CombatSide side, ActionId id) {
    ButtonCard* button = m_field.findButton(cardId);
    if (!button)
        return nullptr;
    // The animation depends on the side and runs together with the move to the top of that side's
    // bag. The action moves the button but does not take the card off m_field.
    return fx::withId(id,
                      act::combine(act::load(button, side == CombatSide::Own ? "animation_jinka" : "animation_jinka2"),
                                   fx::moveOnto(button, of(side).row->getBagTop(), fx::kToBagSeconds)));
}

ActionPtr CombatStage::createCardFromBattleToCandidateAct(int32_t cardId, CombatSide side, int32_t handPosition,
                                                          ActionId id) {
    // Pinning comes first, and its failure ends the method. The button is then looked up without a
    // further check, which relies on pinToTop succeeding only for a card that has a button on the
    // field.
    if (!m_field.pinToTop(cardId))
        return nullptr;
    ButtonCard* button = m_field.findButton(cardId);
    return fx::withId(id, act::combine(act::load(button, "animation_yuhunshu"),
                                       fx::moveOnto(button, of(side).row->getPicAdore(handPosition), kToHandSeconds)));
}

ActionPtr CombatStage::createCardFromBattleToDeadAct(const CombatCard& card, CombatSide side, bool showDead,
                                                     ActionId id) {
    ButtonCard* button = m_field.findButton(card.id);
    if (!button)
        return nullptr;
    PanelCombatCandidate& row = *of(side).row;
    // The destination is fixed while the action is built: the button's present position plus its
    // way on the screen. A button at x = 100 whose centre is at 400 on the screen, with the dead
    // button's centre at 650, goes to 100 + 250 = 350.
    const Vector3 grave = button->getPosition() + wayBetween(button, row.getDeadButton());
    // The move to the grave starts at the "dead" key of the death animation. If showDead is set,
    // the row's showing of the dead card follows when all of that is over, and it is given the
    // same id.
    return fx::withId(id,
                      act::sequence(fx::atKey(act::load(button, "animation_death"), "dead",
                                              std::make_unique<ActionMoveCurrToDest>(button, grave, fx::kBurySeconds)),
                                    showDead ? row.createDeadShowingAct(card, id) : nullptr));
}

ActionPtr CombatStage::createRemoveBattleCardAct(int32_t cardId, ActionId id) {
    const auto* card = m_field.findCardInfoInBattle(cardId);
    if (!card)
        return nullptr;
    // The blaze is put on the slot and not on the button, because the button is hidden at the
    // blaze's "hit" key while the sprite still has its rest to play.
    ActionPtr blaze = fx::sprite(m_field.getSlot(card->player, card->index), fx::kBanish, {.isOnTop = true});
    return fx::withId(id, act::combine(fx::atKey(std::move(blaze), "hit", act::show(card->button, false)),
                                       fx::skillSound(fx::kBanish)));
}

ActionPtr CombatStage::createRemoveDeadCardAct(const CombatCard& card, CombatSide side, ActionId id) {
    // The card lies among the dead, so a button is checked out for it at the dead button. It is
    // given the side's next card index as its position, but no move to that slot follows: the card
    // burns where it rises.
    ButtonCard* button = checkOutRisenCard(card, side, m_field.getNextCardIndex(side));
    if (!button)
        return nullptr;
    return fx::withId(id, act::combine(fx::sprite(button, fx::kBanish, {.isUntinted = true}),
                                       fx::skillSound(fx::kBanish), act::load(button, "animation_chuwai")));
}

} // namespace qf
