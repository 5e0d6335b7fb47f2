/*
 * Shows the gem slots of one chosen card or hero and lets gems be placed there before the change
 * is requested. A SELECT_CARD event sets m_selection, fills the slots through the derived board's
 * update and plays the lock animation, whose events start further sprites and bring the slots
 * back. A ticked gem sits in a slot while its equipped flag is still false; that pairing is how
 * the board knows a pending gem, and equip gathers such gems into one request. The card and hero
 * boards share this flow and differ in slot counts, level tables, filtering and what they open.
 */
#include "game/role/view/PanelGemEquipBoard.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/GemConfig.h"
#include "game/gem/model/GemLevelling.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelGemSlot.h"
#include "gui/actions/ActionAnimate.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/BindingSource.h"

#include <algorithm>

namespace qf {
namespace {

using Kind = HandlerGemEvent::SelectCard::Kind;

/// Gems of this type are never set into a card or hero.
constexpr int kUnsettableType = 999;
constexpr int kCardSkillSlots = 4;
/// When the lower half of the lock has opened far enough for the page to move.
constexpr char kLockKey[] = "effect02";

HandlerGem& gems() {
    return *HandlerGem::getInstance();
}

int levelOf(const std::vector<int>& levels, size_t slot) {
    // A slot beyond the table gets 0: with {10, 20}, slot 1 gives 20 and slot 2 gives 0.
    return slot < levels.size() ? levels[slot] : 0;
}

/// Whether the list may offer the gem to a bearer of that kind with those slots.
/// Null `skillTypes` skips the test of skills.
bool offers(const Gem& gem, Kind kind, const std::vector<int>* skillTypes, const HandlerGem::Slots* slots) {
    const bool isHeroGem = gem.type && gem.type->m_bHeroGem;
    if (kind == Kind::Card ? isHeroGem : !isHeroGem)
        return false;
    // A gem that is already set stays on offer if this bearer holds it, so that the player can
    // untick it; one set elsewhere is left out. Null slots mean that this bearer holds none.
    const bool isSetHere = slots && std::ranges::count(*slots, gem.insId) > 0;
    return (!skillTypes || gem.chkSkills(*skillTypes)) && (!gem.equipped || isSetHere) &&
           gem.getType().m_iID != kUnsettableType;
}

} // namespace

PanelGemEquipBoard::PanelGemEquipBoard() = default;

PanelGemEquipBoard::~PanelGemEquipBoard() {
    // The action is a member and the manager was given its address, so it has to be withdrawn
    // before the member goes.
    ActionMgr::getInstance()->removeAction(&m_lock);
}

bool PanelGemEquipBoard::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    m_ListGemSlots = bind("m_ListGemSlots");
    // The order of the children becomes the slot number used throughout, up to the indexes that
    // equip sends, so moving a slot in the layout renumbers it.
    for (IWindow* child : m_ListGemSlots->getChildren()) {
        if (auto* slot = dynamic_cast<PanelGemSlot*>(child))
            m_slots.push_back(slot);
    }
    m_PicLockUp = bind<Picture>("m_PicLockUp");
    m_PicLockDown = bind<Picture>("m_PicLockDown");
    m_PicLockDown->bindButton("m_BtnEquip", [this] { equip(); });
    m_PicLockDown->bindButton("m_BtnReSelect", [this] { reselect(); });
    m_BtnDesc = bindButton("m_BtnDesc", [this] { desc(); });
    m_SptLockLeft = bind<Sprite>("m_PicLockLeft/m_SptLockLeft");
    m_SptLockRight = bind<Sprite>("m_PicLockRight/m_SptLockRight");
    m_opening = {bind<Sprite>("m_SptZjeffect01"), bind<Sprite>("m_SptZjeffect02"), bind<Sprite>("m_Sprite0"),
                 bind<Sprite>("m_Sprite1")};
    IWindow* sides = bind("m_PanelSideEffect");
    m_sides = {sides->bind<Sprite>("m_SptR1"), sides->bind<Sprite>("m_SptL1"), sides->bind<Sprite>("m_SptR2"),
               sides->bind<Sprite>("m_SptL2")};

    m_lock.setId(ActionMgr::genId());
    m_lock.addAction(act::load(m_PicLockUp));
    ActionPtr lower = act::load(m_PicLockDown);
    // The key listener is attached before the action is handed over. If the cast fails, the lower
    // half is dropped after the log line, the upper one plays alone and LOCK_BOARD isn't sent.
    if (auto* keyed = dynamic_cast<ActionAnimate*>(lower.get())) {
        keyed->registerEvent(ActionEvent::ACTION_KEY, this, &PanelGemEquipBoard::onLockKey);
        m_lock.addAction(std::move(lower));
    } else {
        logError("SAFE_CAST Failed, %.*s[%d]", QF_SV(bindingSource()), __LINE__);
    }
    m_lock.registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelGemEquipBoard::onLockStop);
    m_lockAtRest.addWindow(m_PicLockUp);
    m_lockAtRest.addWindow(m_PicLockDown);

    stopAllSprite();
    for (Sprite* sprite : m_opening)
        hideWhenStopped(sprite);
    for (Sprite* sprite : m_sides)
        hideWhenStopped(sprite);
    // The two lock sprites get no hiding listener: their stop leads on to the next sprites, and
    // stopAllSprite is what hides them.
    for (Sprite* sprite : {m_SptLockLeft, m_SptLockRight})
        sprite->registerEvent(SpriteEvent::STOP, this, &PanelGemEquipBoard::onSptLockStop);
    // Held in m_life, not m_shown, because the choice is made on another page: onPostExitScreen
    // clears m_shown, and the board would then miss it.
    m_life.listen(gems(), HandlerGemEvent::SELECT_CARD, &PanelGemEquipBoard::onSelectCard);
    return true;
}

void PanelGemEquipBoard::cleanup() {
    m_selection = {};
    ActionMgr::getInstance()->removeAction(&m_lock);
    stopAllSprite();
}

void PanelGemEquipBoard::setEmpty() {
    m_selection = {};
    setVisible(false);
}

void PanelGemEquipBoard::showSlots(const std::vector<int>* slotGems, int open, const std::vector<int>& levels) {
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // number. The result is capped at the slots that the layout has.
    const size_t shown = std::min(static_cast<size_t>(std::max(open, 0)), m_slots.size());
    for (size_t index = 0; index < m_slots.size(); ++index) {
        PanelGemSlot& slot = *m_slots[index];
        // Stored slots go first, whatever the open count says, then open ones, then locked ones.
        // With five slots, two stored, three open and levels {1, 10, 20, 30, 40}, slots 0 and 1
        // follow the stored ids, 2 is empty, and 3 and 4 are locked at 30 and 40.
        if (slotGems && index < slotGems->size()) {
            if (const Gem* gem = gems().getGem((*slotGems)[index]))
                slot.setGem(*gem, true);
            else
                slot.setEmpty();
        } else if (index < shown) {
            slot.setEmpty();
        } else {
            slot.setLocked(levelOf(levels, index));
        }
    }
}

PanelGemEquipBoard::Counts PanelGemEquipBoard::countSlots(int open) const {
    Counts counts{.open = std::min(open, static_cast<int>(m_slots.size()))};
    for (const PanelGemSlot* slot : m_slots) {
        const Gem* gem = gems().getGem(slot->getGemInsId());
        if (!gem)
            continue;
        // Set and pending gems both count as filled. With three open slots, one set gem and gem 41
        // ticked, the result is open 3, filled 2, pending {41}.
        ++counts.filled;
        if (!gem->equipped)
            counts.pending.push_back(gem->insId);
    }
    return counts;
}

bool PanelGemEquipBoard::hasEquipSameType(const Gem& gem) const {
    return std::ranges::any_of(m_slots, [&gem](const PanelGemSlot* slot) {
        const Gem* set = gems().getGem(slot->getGemInsId());
        return set && set->equipped && isSameKind(*set, gem);
    });
}

void PanelGemEquipBoard::resetGemSlot(const Gem& gem) {
    for (PanelGemSlot* slot : m_slots) {
        // This empties set gems of that kind as well as pending ones, so the caller has to rule
        // out a set one first with hasEquipSameType.
        if (const Gem* placed = gems().getGem(slot->getGemInsId()); placed && isSameKind(*placed, gem))
            slot->setEmpty();
    }
}

void PanelGemEquipBoard::equip() {
    std::vector<int> gemIds;
    std::vector<int> indexes;
    for (size_t index = 0; index < m_slots.size(); ++index) {
        const Gem* gem = gems().getGem(m_slots[index]->getGemInsId());
        // The two vectors run in step. If slot 0 holds a set gem and slots 1 and 2 the pending
        // gems 41 and 57, the request carries {41, 57} and {1, 2}; with nothing pending none is
        // made.
        if (gem && !gem->equipped) {
            gemIds.push_back(gem->insId);
            indexes.push_back(static_cast<int>(index));
        }
    }
    if (!gemIds.empty())
        requestEquipGemsReq(gemIds, indexes);
}

bool PanelGemEquipBoard::requestEquipGemsReq(const std::vector<int>& gemIds,
                                             const std::vector<int>& slotIndexes) const {
    return gems().requestEquipGemsReq(m_selection, gemIds, slotIndexes);
}

void PanelGemEquipBoard::onBtnGemChecked(const FastListEvent& event) {
    auto* toggle = event.getItem<ToggleButton>();
    auto* button = event.findItemOwner<ButtonGem>();
    if (m_selection.kind == Kind::None || !toggle || !button)
        return;
    const Gem* gem = gems().getGem(button->getGemId());
    if (toggle->isChecked()) {
        if (!gem) {
            button->setEmpty();
            return;
        }
        const Counts counts = collectGemsNewEquiped();
        if (hasEquipSameType(*gem)) {
            dispatchEvent(PanelGemEquipBoardEvent::EQUIP_SAME);
        } else if (counts.filled >= counts.open && counts.pending.empty()) {
            // The board counts as full if no slot is free and no gem in it is pending. A pending
            // gem lets the tick through, because it may give up its slot: with two open slots, one
            // set and one pending of the ticked gem's kind, the new gem replaces the pending one.
            dispatchEvent(PanelGemEquipBoardEvent::EQUIP_FULL);
        } else {
            resetGemSlot(*gem);
            const auto empty = std::ranges::find_if(m_slots, &PanelGemSlot::isEmpty);
            if (empty != m_slots.end())
                (*empty)->setGem(*gem, false);
        }
        return;
    }
    if (gem && gem->equipped) {
        // The slot keeps the gem for now; onGemUnEquip empties it once the handler reports
        // GEM_UNEQUIP.
        dispatchEvent(PanelGemEquipBoardEvent::UNEQUIP, {.gemId = gem->insId});
        return;
    }
    // A pending gem hasn't been requested yet, so emptying its slot is enough. One that another
    // gem has replaced is in no slot, and nothing happens.
    const auto shown = std::ranges::find(m_slots, button->getGemId(), &PanelGemSlot::getGemInsId);
    if (shown != m_slots.end())
        (*shown)->setEmpty();
}

void PanelGemEquipBoard::onPreEnterScreen() {
    // Events sent while the page was away went unheard, so update reads the stored gems afresh. It
    // rewrites each slot from them, which also drops pending gems.
    m_shown.listen(gems(), HandlerGemEvent::GEM_UNEQUIP, &PanelGemEquipBoard::onGemUnEquip);
    m_shown.listen(gems(), HandlerGemEvent::GEM_EQUIP_GEMS_RESULT, &PanelGemEquipBoard::onGemEquipResult);
    update();
}

void PanelGemEquipBoard::onPostExitScreen() {
    m_shown.clear();
}

void PanelGemEquipBoard::onSelectCard(const HandlerGemEvent& event) {
    m_selection = event.card;
    m_BtnDesc->setVisible(false);
    // Shown before update, because update hides the board again and clears m_selection if the
    // choice is of the other kind. playLockBoard then finds Kind::None and plays nothing, so a
    // board that doesn't match takes itself out.
    setVisible(true);
    update();
    playLockBoard();
}

void PanelGemEquipBoard::onGemUnEquip(const HandlerGemEvent& event) {
    if (m_selection.kind == Kind::None)
        return;
    for (PanelGemSlot* slot : m_slots) {
        if (!slot->isLocked() && slot->getGemInsId() == event.value)
            slot->setEmpty();
    }
}

void PanelGemEquipBoard::startSprite(Sprite* sprite) {
    sprite->restart(Sprite::kLoopsOfFile);
    sprite->setVisible(true);
}

void PanelGemEquipBoard::hideWhenStopped(Sprite* sprite) {
    m_life.listen(*sprite, SpriteEvent::STOP, [sprite] { sprite->setVisible(false); });
}

void PanelGemEquipBoard::stopAllSprite() {
    for (Sprite* sprite : m_opening)
        sprite->stop();
    for (Sprite* sprite : m_sides)
        sprite->stop();
    for (Sprite* sprite : {m_SptLockLeft, m_SptLockRight})
        sprite->stop();
    for (IWindow* sprite : m_opening)
        sprite->setVisible(false);
    for (IWindow* sprite : m_sides)
        sprite->setVisible(false);
    m_SptLockLeft->setVisible(false);
    m_SptLockRight->setVisible(false);
}

void PanelGemEquipBoard::playLockBoard() {
    if (m_selection.kind == Kind::None)
        return;
    // The halves return to rest first, since a new choice may come halfway through a run.
    // stopAllSprite has to precede the side sprites, which it would otherwise stop and hide again.
    m_lockAtRest.restoreProps();
    ActionMgr::getInstance()->playFromStart(m_lock);
    stopAllSprite();
    for (Sprite* sprite : m_sides)
        startSprite(sprite);
    m_ListGemSlots->setVisible(false);
}

void PanelGemEquipBoard::onLockKey(const ActionEvent& event) {
    // Heard at the next update, as the stop is: the lock may have begun again for another bearer.
    if (event.key != kLockKey || !ActionMgr::getInstance()->isLatest(event))
        return;
    startSprite(m_opening[0]);
    startSprite(m_opening[1]);
    dispatchEvent(PanelGemEquipBoardEvent::LOCK_BOARD);
}

void PanelGemEquipBoard::onLockStop(const ActionEvent& event) {
    // The stop is heard at the next update: by then another bearer may have locked the board again.
    if (!ActionMgr::getInstance()->isLatest(event))
        return;
    startSprite(m_SptLockLeft);
    startSprite(m_SptLockRight);
    m_ListGemSlots->setVisible(true);
    m_BtnDesc->setVisible(true);
}

void PanelGemEquipBoard::onSptLockStop() {
    startSprite(m_opening[2]);
    startSprite(m_opening[3]);
}

// The card's board

PanelGemEquipBoard::Counts PanelGemEquipCard::collectGemsNewEquiped() const {
    return countSlots(HandlerGem::getCardGemSlotsNum(m_selection.id));
}

void PanelGemEquipCard::filterCanEquiped(const std::vector<int>& gemIds, std::vector<int>& shown) const {
    CardData card;
    if (!card.initWithCardInsId(m_selection.id))
        return;
    std::vector<int> skillTypes;
    // Positions 0 to 3 are asked, and one without a skill definition adds nothing. The list is
    // passed on even when empty, so the skill test still runs.
    for (int slot = 0; slot < kCardSkillSlots; ++slot) {
        if (const auto* skill = SkillConfig::getInstance()->getSkillDef(card.getSkillId(slot)))
            skillTypes.push_back(skill->typeId);
    }
    const HandlerGem::Slots* slotGems = gems().getCardGems(m_selection.id);
    // The result is emptied before the ids are read, so the two arguments must be different
    // vectors.
    shown.clear();
    for (const int id : gemIds) {
        if (const Gem* gem = gems().getGem(id); gem && offers(*gem, m_selection.kind, &skillTypes, slotGems))
            shown.push_back(id);
    }
}

void PanelGemEquipCard::reselect() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemCardSelect, true,
                                         DynamicAttribute().setInt(HandlerGemEvent::CARD, m_selection.id));
}

void PanelGemEquipCard::desc() {
    CardData card;
    if (card.initWithCardInsId(m_selection.id))
        MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate});
}

void PanelGemEquipCard::update() {
    CardData card;
    if (m_selection.kind != Kind::Card) {
        setEmpty();
        return;
    }
    // The name is escaped so that the label doesn't read markup in it. If the card can't be loaded
    // the name is empty, but the slots are still filled below.
    m_LblName->setText(card.initWithCardInsId(m_selection.id) ? escapeMarkup(card.m_sDisplayName) : "");
    showSlots(gems().getCardGems(m_selection.id), HandlerGem::getCardGemSlotsNum(m_selection.id),
              GemConfig::getInstance()->cardSlotLevels);
}

// The hero's board

namespace {

int playerLevel() {
    return HandlerRole::getInstance()->getLevel();
}

} // namespace

PanelGemEquipBoard::Counts PanelGemEquipHero::collectGemsNewEquiped() const {
    return countSlots(HandlerGem::getHeroGemSlotsNum(m_selection.id, playerLevel()));
}

void PanelGemEquipHero::filterCanEquiped(const std::vector<int>& gemIds, std::vector<int>& shown) const {
    const HandlerGem::Slots* slotGems = gems().getHeroGems(m_selection.id);
    shown.clear();
    for (const int id : gemIds) {
        // Null in place of the skill types skips that test, so hero gems are offered without
        // regard to the hero's skills.
        if (const Gem* gem = gems().getGem(id); gem && offers(*gem, m_selection.kind, nullptr, slotGems))
            shown.push_back(id);
    }
}

void PanelGemEquipHero::reselect() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::GemCardSelect, true,
                                         DynamicAttribute().setInt(HandlerGemEvent::HERO, m_selection.id));
}

void PanelGemEquipHero::desc() {
    HeroData hero;
    if (hero.initWithHeroInstId(m_selection.id, playerLevel()))
        MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_VIEW});
}

void PanelGemEquipHero::update() {
    HeroData hero;
    if (m_selection.kind != Kind::Hero) {
        setEmpty();
        return;
    }
    m_LblName->setText(hero.initWithHeroInstId(m_selection.id, playerLevel()) ? escapeMarkup(hero.m_sName) : "");
    showSlots(gems().getHeroGems(m_selection.id), HandlerGem::getHeroGemSlotsNum(m_selection.id, playerLevel()),
              GemConfig::getInstance()->heroSlotLevels);
}

} // namespace qf
