/*
 * Keeps one record for each card on the field, keyed by card id, and finds the button, side and
 * place of a card through it. Buttons come from a pool, hang in the top layer while they fly and
 * in the scroll container while they rest. The place in a record is the view's own copy: slides
 * are built from its difference to the model, then the records take over the model's places, and
 * only then are buttons put there. Taking the places over first would leave nothing to slide.
 * Everything else relies on `bind` having run.
 */
#include "game/combat/view/BattleField.h"

#include "base/math/UiMath.h"
#include "game/combat/model/CombatPlayer.h"
#include "game/combat/model/ICombatView.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {
namespace {

constexpr uint32_t kCardDisplay = CardDisplay::ColoredHp | CardDisplay::PlainAttack | CardDisplay::PlainHp;
constexpr int kDefaultFlightDepth = 80;
constexpr float kPageMargin = 10;
constexpr float kPageTurnSeconds = 0.15f;

} // namespace

bool PictureCardSlot::postAttachedFromXml() {
    m_PicCracker = bind<Picture>("m_PicCracker");
    return true;
}

// The action goes first, so that a crack still running cannot show the picture again once it is
// hidden.
void PictureCardSlot::reset() {
    ActionMgr::getInstance()->removeActionById(m_CrackerActionId);
    m_PicCracker->setVisible(false);
    m_PicCracker->setColorScale(UiMath::VEC4_ONE);
}

// The call itself already stops a crack that is still running and hides its picture, before the
// returned action starts. All cracks of a slot share one id, which is how `reset` finds them.
ActionPtr PictureCardSlot::createCardCrackerAct() {
    reset();
    return fx::withId(m_CrackerActionId,
                      act::combine(act::show(m_PicCracker), act::load(m_PicCracker, "animation_callcard_crack")));
}

void BattleField::bind(IWindow& panel, const Callback<ButtonEvent&>& onCardClicked) {
    m_topLayer = &panel;
    m_ScrollBattle = panel.bind<ScrollContainer>("m_ScrollBattle");
    // `getSlot` reads this array as two halves: entries 0 to 14 are the own side, 15 to 29 the
    // enemy's.
    m_ScrollBattle->bindEach(m_slots, "m_PicCardSlot#0", 0);
    m_ScrollBattle->setVisible(true);
    // The pool prepares a copy once and reuses it, so the click handler is registered here and not
    // at each check-out, where handlers would pile up. The lambda holds the panel by reference, so
    // the panel must live as long as the pool may still make copies.
    m_buttons.bind(panel.bind<ButtonCard>("m_BattleCardTemplate"), [&panel, onCardClicked](ButtonCard& button) {
        button.registerEvent(ButtonEvent::BUTTON_CLICKED, &panel, onCardClicked);
    });
}

void BattleField::reset() {
    for (PictureCardSlot* slot : m_slots)
        slot->reset();
    // Each pass takes the first record out of the map. A range loop would be left standing on an
    // erased entry.
    while (!m_BattleCards.empty())
        removeCard(m_BattleCards.begin()->first);
    enableBattleCliping();
    enableBattleScrolling(false);
    scrollToStart();
}

// The index is checked before the side is added: own index 15 would otherwise land on entry 15,
// the enemy's first slot. Enemy index 2 gives 15 + 2 = 17.
PictureCardSlot* BattleField::getSlot(CombatSide side, int32_t index) const {
    if (index < 0 || index >= kPlacesPerSide)
        return nullptr;
    return m_slots[(side == CombatSide::Own ? 0 : kPlacesPerSide) + index];
}

// The layout's sample may set the depth as an attribute; without one it is 80.
float BattleField::getFlightDepth() const {
    return static_cast<float>(m_buttons.getSample().getAttributes().getInt(MOVING_OFFSET_Z_KEY, kDefaultFlightDepth));
}

// Cards

ButtonCard* BattleField::checkOutCard(const CombatCard& card, CombatSide side, const IWindow* anchor, int32_t index) {
    // The place is tested before the button, so a bad place gives null even for a card that
    // already has one.
    if (!getSlot(side, index))
        return nullptr;
    // A card keeps the button it has: a second one would stand on the screen with no card behind it.
    if (ButtonCard* first = findButton(card.id))
        return first;

    ButtonCard* button = m_buttons.checkOut(*m_topLayer);
    // The record must stand before `updateBattleCard` runs, which looks the button up by card id.
    m_BattleCards[card.id] = {.button = button, .player = side, .index = index};
    fx::showChoiceMark(button, 0);
    button->setPosition({});
    CoordinateUtil::centerToTarget(button, anchor);
    updateBattleCard(card);
    return button;
}

// A card that already has a button keeps its place and is only pinned to the field again.
void BattleField::addCard(CombatSide side, const CombatCard& card) {
    const int32_t index = getNextCardIndex(side);
    checkOutCard(card, side, getSlot(side, index), index);
    pinToBattle(card.id);
}

// Extracting takes the record out of the map but keeps it alive to the end of the block. Buffs and
// mark are cleared before the button goes back, because the pool may hand the same button to
// another card. An unknown id does nothing.
void BattleField::removeCard(int32_t cardId) {
    if (auto card = m_BattleCards.extract(cardId)) {
        card.mapped().buffs.clearAllBuff();
        fx::showChoiceMark(card.mapped().button, 0);
        m_buttons.checkIn(card.mapped().button);
    }
}

void BattleField::updateBattleCard(const CombatCard& card) {
    ButtonCard* button = findButton(card.id);
    if (!button)
        return;
    button->setCardData(card.getCardData(), GameDefine::CARD_SIZE::Combat, kCardDisplay);
    // A skip may have cut their pulse short.
    for (const char* id : {"m_LblHp", "m_PicHp", "m_LblAtk", "m_PicAtk"})
        fx::resetPulse(button->find(id));
}

bool BattleField::pinToBattle(int32_t cardId) {
    return pinTo(cardId, m_ScrollBattle);
}

bool BattleField::pinToTop(int32_t cardId) {
    return pinTo(cardId, m_topLayer);
}

bool BattleField::pinTo(int32_t cardId, IWindow* layer) {
    ButtonCard* button = findButton(cardId);
    if (button)
        fx::raiseInto(button, layer);
    return button != nullptr;
}

BattleField::BUTTON_CARD_INFO_tag* BattleField::findCardInfoInBattle(int32_t cardId) {
    const auto card = m_BattleCards.find(cardId);
    return card == m_BattleCards.end() ? nullptr : &card->second;
}

ButtonCard* BattleField::findButton(int32_t cardId) const {
    const auto card = m_BattleCards.find(cardId);
    return card == m_BattleCards.end() ? nullptr : card->second.button;
}

int32_t BattleField::getBattleCardIndex(int32_t cardId) const {
    const auto card = m_BattleCards.find(cardId);
    return card == m_BattleCards.end() ? kNoPlace : card->second.index;
}

// One past the highest place in use, not the first gap: cards on 0, 1 and 4 give 5, and an empty
// side gives 0.
int32_t BattleField::getNextCardIndex(CombatSide side) const {
    int32_t next = 0;
    for (const auto& [id, card] : m_BattleCards) {
        if (card.player == side)
            next = std::max(next, card.index + 1);
    }
    // With a card on place 14 the next would be 15, which has no slot. The newcomer then shares
    // the last place until the places are taken from the model.
    return std::min(next, kPlacesPerSide - 1);
}

// Closing gaps and changing the order

ActionPtr BattleField::createSlideAct(CombatSide side, const CombatPlayer& player) const {
    // Only builds the slides and leaves the records alone. Say own cards stand on 0, 1 and 2 and
    // the middle one is gone from model and view: the last has place 1 in the model but 2 in its
    // record, so it alone slides.
    auto slides = act::combine();
    for (const auto& [id, card] : m_BattleCards) {
        const int32_t place = player.getCardIndex(CardContainer::Field, id);
        if (card.player == side && place != card.index)
            slides->addAction(fx::moveOnto(card.button, getSlot(side, place), fx::kSlideSeconds));
    }
    return slides;
}

// Walks the view's cards and moves no button, so each card of the side takes the model's answer,
// even one that has left the model's field.
void BattleField::leftPaddingBattle(CombatSide side, const CombatPlayer& player) {
    for (auto& [id, card] : m_BattleCards) {
        if (card.player == side)
            card.index = player.getCardIndex(CardContainer::Field, id);
    }
}

// Walks the model's field instead, and counts cards that have no button yet. With ids 7, 9 and 4,
// where 9 has no button, 7 gets place 0 and 4 gets place 2, which keeps place 1 open.
void BattleField::updateBattleCardsIndex(const CombatPlayer& player, CombatSide side) {
    const std::vector<int32_t> field = player.getCardIds(CardContainer::Field);
    for (int32_t place = 0; place < static_cast<int32_t>(field.size()); ++place) {
        if (BUTTON_CARD_INFO_tag* card = findCardInfoInBattle(field[place]); card && card->player == side)
            card->index = place;
    }
}

void BattleField::updateBattleCardsPos(CombatSide side) {
    for (const auto& [id, card] : m_BattleCards) {
        if (card.player == side)
            CoordinateUtil::centerToTarget(card.button, getSlot(side, card.index));
    }
}

// Pages

const IWindow* BattleField::getFirstSlot(int32_t page) const {
    // The own side's slots stand for the pages of both sides. A page past the last slot gives
    // null.
    return getSlot(CombatSide::Own, page * ICombatView::kCardsPerPage);
}

int32_t BattleField::getScreenIndex() const {
    // The first slot of the second page tells how wide a page is. Adding a half rounds to the
    // nearest page: at a width of 600, a scroll of 290 is page 0 and one of 310 is page 1. A width
    // of zero gives page 0 instead of a division by zero.
    const float pageWidth = getFirstSlot(1)->getPosition().x;
    return pageWidth > 0 ? static_cast<int32_t>(m_ScrollBattle->getScrollPosition().x / pageWidth + 0.5f) : 0;
}

void BattleField::scrollToCard(int32_t cardId) {
    const int32_t index = getBattleCardIndex(cardId);
    // The sign is tested before the division, since integer division rounds towards zero and would
    // turn -1 into the first page.
    if (const IWindow* slot = index < 0 ? nullptr : getFirstSlot(index / ICombatView::kCardsPerPage))
        m_ScrollBattle->setScrollPosition(slot->getPosition().x - kPageMargin, 0, 0);
}

void BattleField::scrollToStart() {
    m_ScrollBattle->setScrollPosition({});
}

void BattleField::enableBattleScrolling(bool isEnabled) {
    m_ScrollBattle->setDragEnabled(isEnabled);
}

void BattleField::enableBattleCliping() {
    m_ScrollBattle->setScrollState(SCROLL_STATE_NO_CLIP, false);
    for (const auto& [id, card] : m_BattleCards)
        card.button->setVisible(true);
}

// Clipping is switched on and the cards are shown at the call, not when the returned action runs.
// A page that does not exist gives null and changes nothing.
ActionPtr BattleField::createScrollScreenAct(int32_t page) {
    const IWindow* slot = getFirstSlot(page);
    if (!slot)
        return nullptr;
    enableBattleCliping();
    return std::make_unique<ActionScrollTo>(m_ScrollBattle, Vector3{slot->getPosition().x, 0, 0}, kPageTurnSeconds);
}

} // namespace qf
