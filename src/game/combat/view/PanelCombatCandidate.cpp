/*
 * Shows one side's hand, bag and graveyard and follows the model's changes to them. m_CardHeads
 * ties each card id in the hand to a position and to a head lent by m_headPool, which gets the
 * head back when the card leaves. The bag, the graveyard and the raised artifact each have one
 * head of their own, attached while it is needed and detached afterwards. Closing up the hand
 * takes two steps: leftPadding reads the new positions from the model, and updateCardsPos then
 * moves the heads there.
 */
#include "game/combat/view/PanelCombatCandidate.h"

#include "base/math/UiMath.h"
#include "game/combat/model/CombatPlayer.h"
#include "game/combat/view/CombatDetails.h"
#include "gui/animation/PlayActions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

constexpr uint32_t kPileDisplay = CardDisplay::ColoredHp | CardDisplay::PlainAttack | CardDisplay::PlainHp;
// The list's length for each head: a full hand of 8 makes it 720 long.
constexpr float kHeadPitch = 90;
constexpr float kRaisedGap = 10;
constexpr float kHintPadding = 50;
constexpr float kHintSeconds = 3;

} // namespace

bool PanelCombatCandidate::postAttachedFromXml() {
    bindEach(m_cardBacks, "m_PicCardBg#0", 0);
    m_BtnCardDead = bindButton<ButtonCardHead>("m_BtnCardDead", &PanelCombatCandidate::onBtnCardHeadClicked);
    m_DeadCardHead = cloneOrSpare(*m_BtnCardDead);

    m_ListCardCandidate = bind<List>("m_ListCardCandidate");
    m_PanelCandidateCard = m_ListCardCandidate->bind("m_PanelCandidateCard");
    m_PanelContainer = m_PanelCandidateCard->bind("m_PanelContainer");
    m_ScrollBg = m_PanelCandidateCard->bind("m_ScrollBg");

    auto* sample = m_PanelContainer->bind<PanelCardCandidateItem>("m_BtnCardCandidateTemplate");
    m_headPool.bind(sample, [this](PanelCardCandidateItem& head) {
        head.getButton().registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelCombatCandidate::onBtnCardHeadClicked);
    });
    m_BagCardHead = cloneOrSpare(sample->getButton());
    m_TopCardItem = cloneOrSpare(*sample);
    // A tap on the raised artifact opens its details instead of reporting a click on the hand. The
    // card is read at the tap, because this one item serves each artifact in turn.
    m_TopCardItem->getButton().registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                             [this] { showCombatDetails(m_TopCardItem->getCard()); });

    m_SpriteLock = bind<Sprite>("m_SpriteLock");
    // The lock is raised above the piles' heads in present, so it must not take touches itself.
    m_SpriteLock->setTouchable(false);
    m_SpriteLock->setVisible(false);
    m_PanelArtifactTip = find("m_PanelArtifactTip");
    paddingToCard(kNoCard);
    return true;
}

void PanelCombatCandidate::reset(const CombatPlayer& player) {
    // The first entry is looked up anew on each pass, because removing a card erases its entry and
    // would invalidate a running iterator.
    while (!m_CardHeads.empty())
        removeCardCandidate(m_CardHeads.begin()->first);
    lowerArtifact();
    paddingToCard(kNoCard);
    lockDead(false);
    fx::detach(m_BagCardHead.get());

    setNumCardsInBag(player.getNumCards(CardContainer::Bag));
    updateDeadCard(player.getLastDeadCard());
    int32_t position = 0;
    // Positions count up from 0 in the model's order. A ninth card would ask for position 8 and
    // get no head.
    for (const int32_t id : player.getCardIds(CardContainer::Hand))
        addCardCandidate(player.getCardById(id)->getCardData(), position++);
}

// The hand

Picture* PanelCombatCandidate::getPicAdore(int32_t position) const {
    // A place is the child of that index in m_ScrollBg, so the order of the children in the layout
    // is the order of the hand. A child that is not a Picture gives null.
    return dynamic_cast<Picture*>(m_ScrollBg->getChildByIndex(position));
}

PanelCardCandidateItem* PanelCombatCandidate::findCardHead(int32_t cardId) const {
    const auto head = m_CardHeads.find(cardId);
    return head == m_CardHeads.end() ? nullptr : head->second.item;
}

int32_t PanelCombatCandidate::getCardHeadIndex(int32_t cardId) const {
    const auto head = m_CardHeads.find(cardId);
    return head == m_CardHeads.end() ? kNoPlace : head->second.index;
}

PanelCardCandidateItem* PanelCombatCandidate::findCardHeadByIndex(int32_t position) const {
    const auto head = std::ranges::find(m_CardHeads, position, [](const auto& entry) { return entry.second.index; });
    return head == m_CardHeads.end() ? nullptr : head->second.item;
}

// The loop stops as soon as the position is free. With 0, 1 and 3 taken, asking for 1 passes over
// 0 and 1 and settles on 2; asking for 4 changes nothing. If all places are taken, the position
// stays as it was.
void PanelCombatCandidate::checkCandidateIndex(int32_t& position) const {
    for (int32_t other = 0; other < kHandSize && findCardHeadByIndex(position); ++other) {
        if (!findCardHeadByIndex(other))
            position = other;
    }
}

PanelCardCandidateItem* PanelCombatCandidate::checkOutCardHead(const CardData& card, int32_t& position,
                                                               const IWindow* anchor, Facing facing) {
    if (position < 0 || position >= kHandSize)
        return nullptr;
    const auto cardId = static_cast<int32_t>(card.m_llInsId);
    // A card that already has a head is not moved or turned: the anchor and the facing are
    // ignored, and the caller gets the head's actual position back.
    if (PanelCardCandidateItem* first = findCardHead(cardId)) {
        position = getCardHeadIndex(cardId);
        return first;
    }

    checkCandidateIndex(position);
    PanelCardCandidateItem* head = m_headPool.checkOut(*m_PanelContainer);
    // Entered before fitHand, so that the list's new length counts this head too.
    m_CardHeads[cardId] = {position, head};
    fitHand(m_CardHeads.size());
    // A head from the pool may still be turned from its last use, so the rotation is set for both
    // facings. For the same reason setCard below has to clear the old marks.
    head->setRotation(0, facing == Facing::Down ? UiMath::PI : 0, 0);
    CoordinateUtil::centerToTarget(head, anchor ? anchor : getPicAdore(position));
    head->setTouchable(true);
    head->setCard(card);
    return head;
}

bool PanelCombatCandidate::addCardCandidate(const CardData& card, int32_t position) {
    return checkOutCardHead(card, position) != nullptr;
}

bool PanelCombatCandidate::removeCardCandidate(int32_t cardId) {
    // Extracting takes the entry out of the map but keeps it alive here, so the head can still be
    // reached. An unknown id yields an empty node and false.
    const auto head = m_CardHeads.extract(cardId);
    if (!head)
        return false;
    // Stopped before the head goes back, or the glow would keep running in the pool.
    head.mapped().item->showActiveEffect(false);
    m_headPool.checkIn(head.mapped().item);
    fitHand(m_CardHeads.size());
    return true;
}

// Five heads need 450: in a window 500 wide the list scrolls back to its start, in one 400 wide it
// keeps its scroll position.
void PanelCombatCandidate::fitHand(size_t count) {
    const float width = kHeadPitch * static_cast<float>(count);
    m_PanelCandidateCard->setSize(width, m_PanelCandidateCard->getHeight(), 0);
    m_ListCardCandidate->requestLayout();
    if (width <= m_ListCardCandidate->getWidth())
        m_ListCardCandidate->setScrollPosition({});
}

// Lifts a head out of the scrolled list into the row's parent, or into the row itself if it has
// none. The head takes no touches there until pinToCandidate returns it to the hand.
void PanelCombatCandidate::pinToTopPanel(PanelCardCandidateItem* head) {
    fx::raiseInto(head, getParent() ? getParent() : this);
    head->setTouchable(false);
}

bool PanelCombatCandidate::pinToCandidate(int32_t cardId) {
    PanelCardCandidateItem* head = findCardHead(cardId);
    if (!head)
        return false;
    // A drawn head ends turned as its animation leaves it.
    fx::raiseInto(head, m_PanelContainer);
    head->setTouchable(true);
    return true;
}

// Changes positions only; the remaining heads stay where they are on screen. Cards that the model
// no longer has in the hand lose their heads.
void PanelCombatCandidate::leftPadding(const CombatPlayer& player) {
    // Collected first and removed afterwards, because removeCardCandidate erases from the map that
    // the loop is walking.
    std::vector<int32_t> gone;
    for (auto& [id, head] : m_CardHeads) {
        head.index = player.getCardIndex(CardContainer::Hand, id);
        if (head.index < 0)
            gone.push_back(id);
    }
    for (const int32_t id : gone)
        removeCardCandidate(id);
    fitHand(m_CardHeads.size());
}

void PanelCombatCandidate::updateCardsPos() {
    for (const auto& [id, head] : m_CardHeads)
        CoordinateUtil::centerToTarget(head.item, getPicAdore(head.index));
}

void PanelCombatCandidate::updateCardsCd(const CombatPlayer& player) {
    for (const auto& [id, head] : m_CardHeads) {
        // Looked up in the hand only, so a head whose card has already left it keeps its last
        // figure.
        if (const CombatCard* card = player.getCardById(id, CardContainer::Hand))
            head.item->getButton().setCD(card->cd);
    }
}

void PanelCombatCandidate::updateCardCd(int32_t position, int32_t cd) {
    if (const PanelCardCandidateItem* head = findCardHeadByIndex(position))
        head->getButton().setCD(cd);
}

// The player's choices

void PanelCombatCandidate::showActiveEffects(bool show) {
    // A cooldown of 0 or less counts as ready. It is read from the card data on the head, not from
    // the model. Passing false stops the glow on all heads.
    for (const auto& [id, head] : m_CardHeads)
        head.item->showActiveEffect(show && head.item->getCard().m_iCoolDown < 1);
}

void PanelCombatCandidate::enableCardCandidates(int32_t cardId) {
    // This switches the whole item, while grayCardCandidates switches the button inside it, so
    // neither call undoes the other.
    for (const auto& [id, head] : m_CardHeads)
        head.item->setTouchable(cardId == kNoCard || id == cardId);
}

void PanelCombatCandidate::grayCardCandidates(const std::vector<int32_t>& cardIds, int32_t focusId) {
    // A focus id without a head gives null, which counts as no artifact and lowers one that is
    // still raised.
    const PanelCardCandidateItem* focus = findCardHead(focusId);
    const bool showsArtifact = focus && focus->getCard().isArtifact();
    showsArtifact ? raiseArtifact(*focus) : lowerArtifact();

    for (const auto& [id, head] : m_CardHeads) {
        head.item->getButton().setTouchable(!showsArtifact || id == focusId);
        head.item->showChosen(std::ranges::count(cardIds, id) > 0);
    }
}

void PanelCombatCandidate::raiseArtifact(const PanelCardCandidateItem& head) {
    m_TopCardItem->setCard(head.getCard());
    pinToTopPanel(m_TopCardItem.get());
    // pinToTopPanel has just turned touches off, but this copy must take the tap that opens its
    // details.
    m_TopCardItem->setTouchable(true);
    const Vector3 rise{0, kRaisedGap + m_TopCardItem->getHeight(), 0};
    // Subtracting from y moves the copy up: with a height of 120 it sits 130 above the head it
    // copies.
    CoordinateUtil::setScreenPosition(m_TopCardItem.get(), CoordinateUtil::getScreenPosition(&head) - rise);
    // Dragging would slide the head away from under its raised copy, which is no longer part of
    // the list. lowerArtifact allows it again.
    m_ListCardCandidate->setDragEnabled(false);
}

void PanelCombatCandidate::lowerArtifact() {
    fx::detach(m_TopCardItem.get());
    m_ListCardCandidate->setDragEnabled(true);
}

void PanelCombatCandidate::paddingToCard(int32_t cardId) {
    if (!m_PanelArtifactTip)
        return;
    // The previous hint's timer has to go first, or it would hide the new hint before its three
    // seconds are up.
    ActionMgr::getInstance()->removeActionById(m_TipActionId);
    const IWindow* head = findCardHead(cardId);
    m_PanelArtifactTip->setVisible(head != nullptr);
    if (!head)
        return;

    auto* bubble = m_PanelArtifactTip->bind<Picture>("m_PicDown");
    auto* text = m_PanelArtifactTip->bind<RichLabel>("m_LblContent");
    // The bubble grows with its text: a text 70 high makes it 120 high. This comes before the
    // placing below, which uses the bubble's size.
    bubble->setSize(bubble->getWidth(), text->getTextSize().y + kHintPadding, 0);
    m_PanelArtifactTip->setSize(bubble->getSize());

    Vector3 position = CoordinateUtil::getScreenPosition(head);
    const bool opensLeft = position.x + head->getWidth() / 2 > UiSystem::getInstance()->getDesignSize().x;
    position -= Vector3{opensLeft ? bubble->getWidth() : 0, bubble->getHeight() + head->getHeight(), 0};
    bubble->setRotation(0, opensLeft ? UiMath::PI : 0, 0);
    CoordinateUtil::setScreenPosition(m_PanelArtifactTip, position);
    act::run(act::sequence(act::delay(kHintSeconds), act::show(m_PanelArtifactTip, false)), m_TipActionId);
}

void PanelCombatCandidate::onBtnCardHeadClicked(const ButtonEvent& event) {
    if (const auto* head = event.getSender<ButtonCardHead>())
        dispatchEvent(PanelCombatCandidateEvent::CARD_HEAD_CLICKED, {.card = head->getCardData()});
}

// The piles

void PanelCombatCandidate::setNumCardsInBag(int32_t count) {
    m_BagTopIndex = 0;
    // A count of 2 shows the backs 0 and 1 with 1 on top, and a count of 5 shows all three with 2
    // on top. For an empty bag the top stays at 0, a hidden back, so getBagTop still has a picture
    // to return.
    for (size_t index = 0; index < m_cardBacks.size(); ++index) {
        m_cardBacks[index]->setVisible(std::cmp_less(index, count));
        if (m_cardBacks[index]->isVisible())
            m_BagTopIndex = index;
    }
}

void PanelCombatCandidate::updateDeadCard(const CombatCard* card) {
    // The moving copy is taken away so that the pile's own button alone shows the card. Null means
    // an empty graveyard and hides that button.
    fx::detach(m_DeadCardHead.get());
    m_BtnCardDead->setVisible(card != nullptr);
    if (card)
        m_BtnCardDead->setCardData(card->getCardData(), GameDefine::CARD_SIZE::Small, kPileDisplay);
}

void PanelCombatCandidate::present(ButtonCardHead& head, const CombatCard& card, const IWindow* pile) {
    fx::raiseInto(&head, this);
    // Raised after the head so that the lock stays above it.
    fx::raiseInto(m_SpriteLock, this);
    // The pose comes from the graveyard's button whichever pile is meant; the head is then centred
    // on the pile asked for.
    fx::copyPose(&head, *m_BtnCardDead);
    CoordinateUtil::centerToTarget(&head, pile);
    head.setVisible(true);
    head.setCardData(card.getCardData(), GameDefine::CARD_SIZE::Small, kPileDisplay);
}

bool PanelCombatCandidate::withdraw(ButtonCardHead& head, int32_t cardId) {
    // One head serves all cards of its pile, so the id is compared: a late removal of an earlier
    // card must not take away the head when it already shows another.
    const bool isShown = head.getParent() && head.getCardData().m_llInsId == cardId;
    if (isShown)
        fx::detach(&head);
    return isShown;
}

void PanelCombatCandidate::lockDead(bool isLocked) {
    // The lock is its animation: a lock whose animation has ended is no longer held, and its last frame stays.
    ActionMgr& actions = *ActionMgr::getInstance();
    // Locking twice therefore neither restarts the chains nor repeats their sound.
    if (actions.isActionRunning(m_LockActionId) == isLocked)
        return;
    m_SpriteLock->setVisible(isLocked);
    if (isLocked) {
        auto chains = std::make_unique<ActionPlaySpriteFromInstance>(m_SpriteLock, Sprite::kLoopsOfFile);
        act::run(act::combine(std::move(chains), fx::skillSound(fx::kGraveLock)), m_LockActionId);
    } else {
        actions.removeActionById(m_LockActionId);
        m_SpriteLock->stop();
    }
}

} // namespace qf
