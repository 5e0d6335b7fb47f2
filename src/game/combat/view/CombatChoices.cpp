/*
 * Collects the player's plays for a round as pairs of a card and its target, and keeps the model,
 * the field and the hand in step with them. A tap on a hand card plays it, selects it as an
 * artifact or takes it back; a tap on the field or a hero aims the selected artifact or else shows
 * details. A plain card moves to the field at once, while an artifact stays in the hand with its
 * pair. The selected card id links the two taps of an artifact. Sending hands over a filtered copy
 * of the pairs.
 */
#include "game/combat/view/CombatChoices.h"

#include "base/math/UiMath.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatDetails.h"
#include "game/combat/view/CombatStage.h"
#include "game/common/model/SoundMgr.h"
#include "game/hero/model/HeroData.h"
#include "gui/controls/ScrollContainer.h"

#include <algorithm>

namespace qf {
namespace {

using enum CardContainer;

/// Choosing in the player's stead takes each possible target unless a roll of 0 to 99 is above this.
constexpr int kRolls = 100;
constexpr int kHighestTakingRoll = 90;

CombatData* getBattle() {
    return HandlerCombat::getInstance()->getCombatData();
}

} // namespace

void CombatChoices::reset() {
    m_TargetList.clear();
    m_HandOrder.clear();
    deselect();
}

// The list is swapped out before the walk, so it is already empty while the cards go back. Without
// a battle there is no model to move them in, and the list stays as it is.
void CombatChoices::cleanTargetList() {
    if (!getBattle())
        return;
    // The hand keeps the order in which the cards come back, and the round's first order stays for a later take-back.
    for (const KEY_VAL& play : std::exchange(m_TargetList, {})) {
        getOwnPlayer().moveCard(play.key, Field, Hand);
        m_stage.removeCard(play.key);
    }
    deselect();
    closeFieldGaps();
    m_stage.getRowView(CombatSide::Own).paddingToCard(kNoCard);
    m_stage.getField().scrollToStart();
}

// What may be chosen

// Choices already sent stand as they were sent until the answer comes, and none are made once the battle has ended.
bool CombatChoices::mayChoose() {
    return getBattle() && !getBattle()->checkCombatState(CombatData::Busy | CombatData::EndReceived) &&
           !HandlerCombat::getInstance()->checkCombatState(HandlerCombat::AwaitsAnswer);
}

CombatPlayer& CombatChoices::getOwnPlayer() {
    return getBattle()->getPlayer(CombatSide::Own);
}

// Heroes are told apart by id before any card is looked up. An artifact on the field counts as no
// target, which is why `insertTarget` refuses it.
CombatChoices::TargetKind CombatChoices::getKindOf(int32_t targetId) {
    const CombatSide side = getBattle()->getPlayerIndexByCardId(targetId);
    if (isHeroId(targetId))
        return side == CombatSide::Own ? TargetKind::OwnHero : TargetKind::EnemyHero;
    const CombatCard* card = getBattle()->getPlayer(side).getCardById(targetId, Field);
    if (!card || card->isArtifact)
        return TargetKind::None;
    return side == CombatSide::Own ? TargetKind::OwnCard : TargetKind::EnemyCard;
}

// Playing a plain card selects it too, so a selection alone does not mean that a target is sought.
// This test keeps the next tap from aiming a plain card.
bool CombatChoices::isArtifactModel() const {
    const PanelCardCandidateItem* head = m_stage.getRowView(CombatSide::Own).findCardHead(m_SelectedCardId);
    return getBattle() && head && head->getCard().isArtifact();
}

CombatChoices::TargetKind CombatChoices::getWantedKind() const {
    return isArtifactModel() ? getTargetKindOf(m_SelectedCardId) : TargetKind::None;
}

// The number in the card data is cast straight to the enum, so the enum's values must stay equal
// to those in the data.
CombatChoices::TargetKind CombatChoices::getTargetKindOf(int32_t cardId) {
    const CombatCard* card = getBattle() ? getOwnPlayer().getCardById(cardId) : nullptr;
    return card && card->isArtifact ? static_cast<TargetKind>(card->getCardData().m_iTarget) : TargetKind::None;
}

// Unlike `getKindOf`, this counts artifacts. Kinds that name no card side fail before the battle
// is read, which matters because the wanted kind is None when there is no battle.
bool CombatChoices::liesOnNamedSide(int32_t cardId, TargetKind kind) {
    const CombatSide side = kind == TargetKind::OwnCard ? CombatSide::Own : CombatSide::Enemy;
    return (kind == TargetKind::OwnCard || kind == TargetKind::EnemyCard) &&
           getBattle()->getPlayer(side).getCardById(cardId, Field);
}

// `mayChoose` comes first because it also proves that there is a battle for `getOwnPlayer` to
// read. The last test rules out artifacts that are already chosen, since those are still in the
// hand.
bool CombatChoices::isReady(int32_t cardId) const {
    const CombatCard* card = mayChoose() ? getOwnPlayer().getCardById(cardId, Hand) : nullptr;
    return card && card->cd == 0 && !isInFront(cardId);
}

bool CombatChoices::isInFront(int32_t cardId) const {
    return std::ranges::count(m_TargetList, cardId, &KEY_VAL::key) > 0;
}

bool CombatChoices::isInTarget(int32_t id) const {
    return std::ranges::count(m_TargetList, id, &KEY_VAL::value) > 0;
}

// Taps

void CombatChoices::onHandCardClicked(const CardData& card) {
    const auto id = static_cast<int32_t>(card.m_llInsId);
    // A card that is still cooling down, or one tapped while the choices may not change, falls
    // through to its details.
    if (isReady(id)) {
        platformLog(LoginLogId::HandCardChosen);
        if (card.isArtifact())
            return selectArtifact(id);
        // The card is played before the count is logged, so the count includes it.
        playCard(id);
        platformLog(LoginLogId::HandCardPlaced);
        PlatformLogUtil::getInstance()->logBattleCardUp(HandlerCombat::getInstance()->getLogBattle(),
                                                        static_cast<int32_t>(m_TargetList.size()));
    } else if (mayChoose() && isInFront(id)) {
        takeBack(id);
    } else if (getBattle()) {
        showAtFullStrength(card);
    }
}

void CombatChoices::onFieldCardClicked(const CardData& card) {
    if (!isArtifactModel() || !insertTarget(static_cast<int32_t>(card.m_llInsId)))
        showAtFullStrength(card);
}

// The card is taken by value, so the reset changes a copy and not the card that was tapped.
void CombatChoices::showAtFullStrength(CardData card) {
    card.resetHpAtkCd();
    showCombatDetails(card);
}

void CombatChoices::onHeroClicked(const HeroData& hero) {
    if (!isArtifactModel() || !insertTarget(hero.m_nInstId))
        showCombatDetails(hero);
}

// Choosing

void CombatChoices::rememberHandOrder() {
    // Only the first choice of a round saves the order, while the hand is still whole. With 5, 6
    // and 7 in hand, playing 5 and 6 and taking 5 back sorts the hand to 5, 7.
    if (m_HandOrder.empty())
        m_HandOrder = getOwnPlayer().copyCardList(Hand);
}

// The hand's order is saved before the card leaves it, and the model moves the card before the
// gaps are closed, because the places are read from the model.
void CombatChoices::playCard(int32_t cardId) {
    rememberHandOrder();
    m_TargetList.push_back({cardId, kNoCard});
    m_SelectedCardId = cardId;
    getOwnPlayer().moveCard(cardId, Hand, Field);
    // The view picks the place after its highest one here; `closeFieldGaps` then replaces it with
    // the model's.
    m_stage.getField().addCard(CombatSide::Own, *getOwnPlayer().getCardById(cardId));
    SoundMgr::getInstance()->playEffect(fx::kPlayCardSound);
    closeFieldGaps();
    m_stage.updateUi();
    m_stage.getField().scrollToCard(cardId);
}

// The pair starts without a target. If another card is chosen before this one is aimed, the pair
// stays in the list as it is and is left out when the plays are sent.
void CombatChoices::selectArtifact(int32_t cardId) {
    rememberHandOrder();
    m_TargetList.push_back({cardId, kNoCard});
    m_SelectedCardId = cardId;
    closeFieldGaps();

    // Any card on the named side will do here, though an artifact among them refuses to be the target.
    const TargetKind wanted = getWantedKind();
    // A hero needs no search, but a card target must be on the field now.
    const bool hasTarget = wanted == TargetKind::OwnHero || wanted == TargetKind::EnemyHero ||
                           std::ranges::any_of(m_stage.getField().getCards(),
                                               [&](const auto& card) { return liesOnNamedSide(card.first, wanted); });
    m_stage.getRowView(CombatSide::Own).paddingToCard(hasTarget ? kNoCard : cardId);
    m_stage.updateUi();
}

// False means that nothing has changed, so a tap can show details instead and `aimAtRandom` can
// try the next candidate.
bool CombatChoices::insertTarget(int32_t targetId) {
    const TargetKind wanted = getTargetKindOf(m_SelectedCardId);
    if (wanted == TargetKind::None || getKindOf(targetId) != wanted)
        return false;
    // An artifact that was tapped already has a pair without a target, which gives way to the
    // aimed one. One picked by `chooseAny` has no pair yet, and nothing is erased. The selection
    // is cleared only afterwards, since both steps read it.
    std::erase_if(m_TargetList, [this](const KEY_VAL& play) { return play.key == m_SelectedCardId; });
    m_TargetList.push_back({m_SelectedCardId, targetId});
    deselect();
    m_stage.updateUi();
    return true;
}

void CombatChoices::takeBack(int32_t cardId) {
    // Scrolling comes first, while the card still has its record on the field. An artifact has
    // none there, so for it the page stays.
    m_stage.getField().scrollToCard(cardId);
    // Only a card that really came back from the field upsets the hand's order.
    if (getOwnPlayer().moveCard(cardId, Field, Hand))
        getOwnPlayer().sortCards(Hand, m_HandOrder);
    m_stage.removeCard(cardId);
    closeFieldGaps();
    SoundMgr::getInstance()->playEffect(fx::kAddToHandSound);
    // An artifact that was aimed at the card is free again too: the card is back in the hand, where nothing may aim
    // at it.
    std::erase_if(m_TargetList, [=](const KEY_VAL& play) { return play.key == cardId || play.value == cardId; });
    if (m_SelectedCardId == cardId)
        deselect();
    m_stage.updateUi();
    m_stage.getRowView(CombatSide::Own).paddingToCard(kNoCard);
}

void CombatChoices::closeFieldGaps() {
    m_stage.leftPaddingBattle(CombatSide::Own, getOwnPlayer());
    m_stage.updateBattleCardsPos(CombatSide::Own);
}

// Makes at most one choice for each call: the first ready plain card in hand order, and artifacts
// only when there is none. It walks a copy, because playing a card changes the hand. False can
// also mean that every roll for a target failed.
bool CombatChoices::chooseAny() {
    const std::vector<int32_t> hand = getOwnPlayer().copyCardList(Hand);
    for (const int32_t id : hand) {
        if (isReady(id) && !getOwnPlayer().getCardById(id)->isArtifact) {
            playCard(id);
            return true;
        }
    }
    for (const int32_t id : hand) {
        // The artifact is selected before it is aimed, because `insertTarget` reads the selection.
        // If none finds a target, the selection is cleared after the loop.
        m_SelectedCardId = id;
        if (isReady(id) && aimAtRandom())
            return true;
    }
    deselect();
    return false;
}

bool CombatChoices::aimAtRandom() {
    const auto tryTarget = [this](int32_t id) {
        // The roll is made first, so each candidate costs one even if it could not be taken.
        // `insertTarget` stands last because it changes the plays, and must run only when the
        // other tests have passed. A target that another artifact already has is passed over.
        return UiMath::random(0, kRolls) <= kHighestTakingRoll && id != kNoCard && !isInTarget(id) && insertTarget(id);
    };
    // The field is tried as its layer holds it, a roll for each window, card or not.
    const BattleField& field = m_stage.getField();
    // Turns a window of the layer back into the card whose button it is. Other windows give
    // `kNoCard`, which `tryTarget` refuses.
    const auto cardIdOf = [&field](const IWindow* window) {
        const auto card = std::ranges::find(field.getCards(), window,
                                            [](const auto& entry) -> const IWindow* { return entry.second.button; });
        return card == field.getCards().end() ? kNoCard : card->first;
    };
    // The search stops at the first target taken, so heroes are tried only when no card on the
    // field was.
    return std::ranges::any_of(field.getLayer().getChildren(), tryTarget, cardIdOf) ||
           std::ranges::any_of(kCombatSides, tryTarget, heroIdOf);
}

// Sending

bool CombatChoices::onContinueCombat(bool isAuto) {
    // The filter works on a copy, so a refused request leaves the player's choices untouched.
    std::vector<KEY_VAL> plays = m_TargetList;
    // No target is normal for a plain card but means an unfinished choice for an artifact. Of
    // plain card 5 without a target, artifact 8 without one and artifact 9 aimed at 3, the plays
    // of 5 and 9 are sent.
    std::erase_if(plays, [](const KEY_VAL& play) {
        return play.value == kNoCard && getOwnPlayer().getCardById(play.key)->isArtifact;
    });
    if (!HandlerCombat::getInstance()->requestContinueCombat({plays}, isAuto))
        return false;

    PanelCombatCandidate& hand = m_stage.getRowView(CombatSide::Own);
    hand.paddingToCard(kNoCard);
    if (!getBattle()->checkCombatState(CombatData::Busy)) {
        hand.leftPadding(getOwnPlayer());
        hand.updateCardsPos();
    }
    // The arena's next script plays the cards from the hand again, so there they are taken back when it comes.
    if (!getBattle()->isArena())
        m_TargetList.clear();
    // Emptied so that the first choice of the next round saves the hand's order anew.
    m_HandOrder.clear();
    deselect();
    m_stage.enableBattleScrolling(false);
    m_stage.getField().scrollToStart();
    return true;
}

// Marks

void CombatChoices::updateUi() {
    // The marks are worked out again from the list and the selection on each call, so both must be
    // changed before this runs.
    std::vector<int32_t> chosen;
    for (const KEY_VAL& play : m_TargetList)
        chosen.push_back(play.key);
    PanelCombatCandidate& hand = m_stage.getRowView(CombatSide::Own);
    hand.enableCardCandidates(kNoCard);
    // The playable cards glow whenever no steps play, also while the choices wait for their answer.
    hand.showActiveEffects(getBattle() && !getBattle()->checkCombatState(CombatData::Busy));
    hand.grayCardCandidates(chosen, m_SelectedCardId);
    updateBattleCheck();
}

void CombatChoices::updateBattleCheck() {
    const TargetKind wanted = getWantedKind();
    for (const CombatSide side : kCombatSides) {
        const int32_t hero = heroIdOf(side);
        // Without a battle the wanted kind is None, and that test keeps `getKindOf` from reading
        // one.
        m_stage.getHeroView(side).setBattleHeroFlag(
            choiceMarkOf(isInTarget(hero), wanted != TargetKind::None && getKindOf(hero) == wanted));
    }
    // A card on the named side is offered even when it is an artifact, which the tap then shows instead of taking.
    for (const auto& [id, card] : m_stage.getField().getCards()) {
        fx::showChoiceMark(card.button, isInTarget(id) ? choiceMarkOf(true, wanted == TargetKind::OwnCard)
                                                       : choiceMarkOf(false, liesOnNamedSide(id, wanted)));
    }
}

} // namespace qf
