/*
 * Lets the player pick a card, one of its skill slots and the cards to consume, then prices the
 * gained experience in gold and sends the request. m_card is a loaded copy of the card m_cardId:
 * updateSlots reloads it and draws the slots, and updateMaterials must come after, since it lays
 * the preview of the materials over the selected slot. The SKILL_UPGRADE event starts the effect,
 * playSecondStage carries it on, and onCardSpriteStop ends it and decides what the tab shows next.
 * In between m_busy makes takesInput false, which the pickers and the upgrade button check.
 */
#include "game/upgrade/view/PanelSkillUpgrade.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/CardFastList.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/view/GrowthPanelParts.h"
#include "game/upgrade/view/MsgBoxEvolveDisplay.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelSkillUpgradeItem.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr char kUpgradeSound[] = "sound/effect/upgrade.mp3";
// Delay from the server's result to playSecondStage, which leaves the slot and material effects of
// the first stage time to be seen.
constexpr float kSecondStageSeconds = 1;
constexpr int kSpriteOnce = 1;

} // namespace

bool PanelSkillUpgrade::postAttachedFromXml() {
    m_BtnCardUpgrade = bind<ButtonCard>("m_Panel2/m_BtnCardUpgrade");
    // The card is only a display here; choosing another goes through m_BtnSelectUpgradeCard.
    m_BtnCardUpgrade->setWindowState(WINDOW_STATE_NO_TOUCH, true);
    m_BtnUpgrade = bindButton<MoneyButton>("m_BtnUpgrade", &PanelSkillUpgrade::onBtnUpgradeClicked);
    m_BtnUpgrade->setFunctionText(tr("SKILL_UPGRADE_BUTTON"));
    // Until the result has played, the tab takes no press: the way to the skill score would leave it mid-effect.
    bindButton("m_BtnHelp", [this] {
        if (takesInput())
            MsgBoxHelp::show(ConfigHelp::HELP_MODE::SkillUpgrade);
    });
    bindButton("m_Panel1/m_BtnAddSkillScore", [this] {
        if (!takesInput())
            return;
        // The list is emptied before the sell screen opens, so no card offered for sale there is
        // still held here as a material.
        clearMaterials();
        ScreenMgr::getInstance()->pushScreen(ScreenId::SkillSell);
    });
    m_Particle2 = bind<Particle>("m_Panel2/m_Particle2");
    m_BtnSelectMatera = bind<ToggleButton>("m_Panel2/m_BtnSelectMatera");
    m_handlerEvents.listen(*m_BtnSelectMatera, ButtonEvent::BUTTON_CHECKED, &PanelSkillUpgrade::onSelectMaterials);
    m_BtnSelectUpgradeCard = bind<ToggleButton>("m_Panel2/m_BtnSelectUpgradeCard");
    m_handlerEvents.listen(*m_BtnSelectUpgradeCard, ButtonEvent::BUTTON_CHECKED, &PanelSkillUpgrade::onSelectCard);
    m_PanelMat = bind("m_Panel2/m_PanelMat");
    m_ListMateria = m_PanelMat->bind<CardFastList>("m_ListMateria");
    m_handlerEvents.listen(*m_ListMateria, FastListEvent::BUTTON_CLICKED, &PanelSkillUpgrade::onMaterialClicked);
    m_PanelMat->bindButton("m_BtnAddMatera", [this] { onSelectMaterials(); });
    m_SpriteCard = bind<Sprite>("m_Panel2/m_SpriteCard");
    m_handlerEvents.listen(*m_SpriteCard, SpriteEvent::STOP, &PanelSkillUpgrade::onCardSpriteStop);
    IWindow* slots = bind("m_Panel2/m_PanelSkill");
    // Slots count from 0 but the layout's names from 1: slot 0 binds m_Skill1 and m_Particle1,
    // slot 3 binds m_Skill4 and m_Particle4. Each item needs setData before the first updateSlots,
    // because it reads its skill through the owner.
    for (int slot = 0; slot < kSlots; ++slot) {
        m_slots[slot] = slots->bind<PanelSkillUpgradeItem>(formatText("m_Skill#0", slot + 1));
        m_slots[slot]->setData(*this, slot);
        m_slots[slot]->setParticle(slots->bind<Particle>(formatText("m_Particle#0", slot + 1)));
    }
    HandlerUpgrade& upgrade = *HandlerUpgrade::getInstance();
    m_handlerEvents.listen(upgrade, HandlerUpgradeEvent::SKILL_UPGRADE, &PanelSkillUpgrade::onSkillUpgrade);
    return true;
}

void PanelSkillUpgrade::setUpgradeCardId(int cardId) {
    if (cardId == m_cardId)
        return;
    m_cardId = cardId;
    // The slots go first: clearMaterials ends in updateMaterials, which draws on m_card and
    // m_selected and so needs both to belong to the new card.
    updateSlots(true);
    clearMaterials();
}

void PanelSkillUpgrade::reset() {
    // A stage still to come would play over the card that the panel now shows, or over none.
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelSkillUpgrade::playSecondStage);
    m_Particle2->stop();
    GrowthPanelParts::stopMaterialEffects(*m_ListMateria);
    m_busy.release();
    // With no card showSlot returns false for each slot, so updateSlots chooses none and
    // m_selected keeps its last value.
    m_cardId = kNoCard;
    updateSlots(true);
    clearMaterials();
}

void PanelSkillUpgrade::refresh() {
    // updateSlots draws the card's own experience over any preview, so updateMaterials has to
    // follow to put the preview back. The selected slot stays as it is.
    updateSlots(false);
    updateMaterials();
}

std::vector<int> PanelSkillUpgrade::materialIds() const {
    return GrowthPanelParts::materialIdsOf(*m_ListMateria);
}

// Reloads m_card and redraws the slots. With choosesSlot the first slot that can still rise
// becomes the selected one; if none can, the selection is left alone.
void PanelSkillUpgrade::updateSlots(bool choosesSlot) {
    const bool hasCard = m_card.initWithCardInsId(m_cardId);
    // A failed load falls back to an empty card, so that the skills of the card shown before do
    // not linger in m_card.
    if (!hasCard)
        m_card = CardData();
    if (hasCard)
        m_BtnCardUpgrade->setCardData(m_card, CARD_SIZE::Combat, kCardFlags);
    std::optional<int> firstUpgradable;
    for (int slot = 0; slot < kSlots; ++slot) {
        // showSlot stands first in the condition because it also draws the slot. The other way
        // round, the slots after the first upgradable one would not be redrawn.
        if (showSlot(slot) && !firstUpgradable)
            firstUpgradable = slot;
    }
    if (choosesSlot && firstUpgradable) {
        m_selected = *firstUpgradable;
        for (int slot = 0; slot < kSlots; ++slot)
            m_slots[slot]->setSelect(slot == m_selected);
    }
    m_BtnCardUpgrade->setVisible(hasCard);
    GrowthPanelParts::showPickerToggles(*m_BtnSelectMatera, *m_BtnSelectUpgradeCard, hasCard);
}

// Draws one slot from m_card and tells whether its skill can rise. A slot without a skill is
// emptied; one whose unlock level the card has not reached is drawn as locked.
bool PanelSkillUpgrade::showSlot(int slot) {
    PanelSkillUpgradeItem& item = *m_slots[slot];
    const int skillId = m_cardId == kNoCard ? CardData::kNoSkill : m_card.getSkillId(slot);
    if (skillId <= 0) {
        item.reset();
        return false;
    }
    const bool isUnlocked = m_card.m_iLvl >= CardConfig::GAIN_SKILL_LEVELS[static_cast<size_t>(slot)];
    return item.reset(skillId, m_card.getSkillExp(slot), isUnlocked);
}

// Recomputes all that depends on the material list: the experience, its gold price, the preview
// and which controls show. It must run after each change of the list, the card or the slot,
// because the upgrade button relies on the price and on m_reduced as left here.
void PanelSkillUpgrade::updateMaterials() {
    m_reduced = false;
    int total = 0;
    int gold = 0;
    const std::vector<int> materials = materialIds();
    if (m_cardId != kNoCard && !materials.empty()) {
        for (const int material : materials) {
            const SkillExpGain gain = HandlerUpgrade::getSkillUpgradeExp(selectedSkillId(), material);
            total += gain.exp;
            // One material with reduced experience is enough to set the flag, and
            // onBtnUpgradeClicked then asks before sending.
            m_reduced = m_reduced || gain.reduced;
        }
        const std::vector<int>& factors = DefineConfig::getInstance()->CardSkillExpFactors;
        const auto star = static_cast<size_t>(m_card.m_iStar);
        // The factor table starts at one star, hence the index star - 1. A three-star card uses
        // factors[2]; if that were 5, materials worth 200 experience would cost 1000 gold. A star
        // outside the table leaves the price at 0, and a negative one turns into a huge size_t and
        // fails the upper bound.
        if (HandlerRole::getInstance()->getCardInfoByInsId(m_cardId) && star >= 1 && star <= factors.size())
            gold = total * factors[star - 1];
    }
    // With no materials the total is 0, which takes an earlier preview back to the card's own
    // experience.
    if (m_cardId != kNoCard)
        m_slots[m_selected]->onMaterialChg(total);
    m_BtnUpgrade->setNum(gold, EShopMoney::Gold, {.forceVisible = true});
    // The list and the toggle that opens the picker trade places: the list shows once it holds a
    // material, the toggle while it is empty.
    m_PanelMat->setVisible(!materials.empty());
    m_BtnSelectMatera->setVisible(materials.empty());
}

void PanelSkillUpgrade::clearMaterials() {
    m_ListMateria->removeAllChild();
    updateMaterials();
}

// Moves the selection to another slot and drops the materials, which were picked for the old
// slot's skill. The current slot and numbers outside 0 to 3 change nothing, so pressing the
// selected tab again keeps the materials.
void PanelSkillUpgrade::setSelectSkillIdx(int slot) {
    if (slot == m_selected || slot < 0 || slot >= kSlots)
        return;
    m_slots[m_selected]->setSelect(false);
    // Redraws the old slot from the card, which wipes its preview. clearMaterials below cannot do
    // that, as by then m_selected names the new slot.
    showSlot(m_selected);
    m_selected = slot;
    m_slots[slot]->setSelect(true);
    clearMaterials();
}

// Choosing

void PanelSkillUpgrade::onSelectCard() {
    // Runs ahead of the input check, so that a press ignored during the effect also leaves the
    // toggles matching whether a card is set.
    GrowthPanelParts::showPickerToggles(*m_BtnSelectMatera, *m_BtnSelectUpgradeCard, m_cardId != kNoCard);
    if (!takesInput())
        return;
    GrowthPanelParts::pickCard({.type = PanelCardSelect::SHOW_TYPE_SKILL_CARD,
                                .ids = PanelCardSelect::toIds(HandlerRole::getInstance()->getEnableUpgradeSkillCard()),
                                .mainId = m_cardId,
                                .title = tr("SKILL_UPGRADE_SELECT_CARD"),
                                .onSelect = {this, &PanelSkillUpgrade::onCardSelected}},
                               m_cardId != kNoCard);
}

void PanelSkillUpgrade::onCardSelected(const PanelCardSelectEvent& event) {
    // An empty choice takes the card off the tab; choosing the card already shown keeps its
    // materials.
    setUpgradeCardId(event.ids.empty() ? kNoCard : static_cast<int>(event.ids.front()));
}

void PanelSkillUpgrade::onSelectMaterials() {
    GrowthPanelParts::showPickerToggles(*m_BtnSelectMatera, *m_BtnSelectUpgradeCard, m_cardId != kNoCard);
    if (!takesInput())
        return;
    if (m_cardId == kNoCard) {
        notice("SKILL_UPGRADE_CHOOSE_CARD");
        return;
    }
    PanelCardSelect& picker = *PanelCardSelect::getInstance();
    // The picker is a shared instance, so it is told the skill and experience of the selected slot
    // each time before it opens.
    picker.setSkillInfo(selectedSkillId(), m_card.getSkillExp(m_selected));
    GrowthPanelParts::pickMaterials(
        {.type = PanelCardSelect::SHOW_TYPE_SKILL_MATERIA,
         .ids = PanelCardSelect::toIds(HandlerRole::getInstance()->getSkillCard(selectedSkillId(), m_card.m_iStar)),
         .mainId = m_cardId,
         .onSelect = {this, &PanelSkillUpgrade::onMaterialsSelected}},
        *m_ListMateria);
}

void PanelSkillUpgrade::onMaterialsSelected(const PanelCardSelectEvent& event) {
    if (m_cardId != kNoCard)
        m_ListMateria->addChildList(event.ids, {.flags = kCardFlags});
    updateMaterials();
}

void PanelSkillUpgrade::onMaterialClicked(const FastListEvent& event) {
    // The input check comes first, so a click during the effect removes nothing from the list.
    if (!takesInput() || !GrowthPanelParts::removeClickedMaterial(*m_ListMateria, event))
        return;
    updateMaterials();
}

// Upgrading

void PanelSkillUpgrade::onBtnUpgradeClicked() {
    if (!takesInput())
        return;
    // The first reason that applies is the one shown: no card, then no materials, then too little
    // gold for the price that updateMaterials put on the button.
    const char* refusal = nullptr;
    if (m_cardId == kNoCard)
        refusal = "SKILL_UPGRADE_CHOOSE_CARD";
    else if (m_ListMateria->getChildNum() == 0)
        refusal = "SKILL_UPGRADE_CHOOSE_MATERIAL";
    else if (HandlerRole::getInstance()->getMoney(EShopMoney::Gold) < m_BtnUpgrade->getPrice())
        refusal = "SKILL_UPGRADE_NOT_ENOUGH_MONEY";
    if (refusal) {
        notice(refusal);
        return;
    }
    if (m_reduced)
        confirm(tr("SKILL_UPGRADE_EXP_WRECKED"), {this, &PanelSkillUpgrade::sendRequest}, {.title = " "});
    else
        sendRequest();
}

// Also runs as the answer to the confirm box, when the card or the effect may have changed since
// the press, so both are checked again.
void PanelSkillUpgrade::sendRequest() {
    if (!takesInput() || m_cardId == kNoCard)
        return;
    // Kept because onSkillUpgrade reloads m_card; afterwards this is the only trace of the old
    // skill, and onCardSpriteStop compares against it.
    m_skillBeforeRequest = selectedSkillId();
    HandlerRole::requestCardSkillUpgrade(m_cardId, m_selected, materialIds());
}

// Starts the first stage of the effect. The slots are not redrawn here, so the selected one goes
// on showing the preview until the effect ends.
void PanelSkillUpgrade::onSkillUpgrade() {
    if (m_cardId == kNoCard)
        return;
    m_card.initWithCardInsId(m_cardId);
    m_BtnCardUpgrade->setCardData(m_card, CARD_SIZE::Combat, kCardFlags);
    // Holding the guard is what blocks input; onCardSpriteStop and reset release it.
    m_busy = Guard([this] { m_SpriteCard->stop(); });
    m_slots[m_selected]->startParticle();
    UiSystem::getInstance()->scheduleUpdate(kSecondStageSeconds, this, &PanelSkillUpgrade::playSecondStage, 1);
    GrowthPanelParts::playMaterialEffects(*m_ListMateria);
    SoundMgr::getInstance()->playEffect(kUpgradeSound);
}

void PanelSkillUpgrade::playSecondStage() {
    m_Particle2->start();
    m_SpriteCard->setVisible(true);
    // The end of this single run sends the STOP event that leads to onCardSpriteStop; without it
    // the tab would stay busy.
    m_SpriteCard->start(kSpriteOnce);
    m_slots[m_selected]->runProgressAction();
}

void PanelSkillUpgrade::onCardSpriteStop() {
    m_busy.release();
    GrowthPanelParts::stopMaterialEffects(*m_ListMateria);
    clearMaterials();
    // A changed id means that the skill rose, not just gained experience. The check must come
    // before reset below, which empties m_card and with it the id.
    if (const int skillId = selectedSkillId(); skillId != m_skillBeforeRequest) {
        MsgBoxEvolveDisplay& display = *MsgBoxEvolveDisplay::getInstance();
        display.setupUi(MsgBoxEvolveDisplay::TYPE_DISPLAY::SkillUpgrade, skillId);
        act::run(display.getInheritAction());
    }
    // A card with no skill left to raise leaves the tab altogether.
    if (!m_card.canSkillUpgrade()) {
        reset();
        return;
    }
    // When only the selected slot is done, the selection moves to the first that can still rise.
    // If slot 0 has reached its top and slots 1 and 3 can go on, slot 1 is chosen.
    if (!m_card.canSkillUpgrade(m_selected, true)) {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (m_card.canSkillUpgrade(slot, true)) {
                setSelectSkillIdx(slot);
                break;
            }
        }
    }
    refresh();
}

} // namespace qf
