/*
 * Runs the forge screen for one equipment definition: choosing materia and an optional base item,
 * showing the chances, sending the order and playing the result. setEquipDef clears all choices
 * through updateUi; each choice then fills a slot and calls checkForge, which enables the confirm
 * button and works out the rates once the required slots are filled. Confirming opens a message
 * box whose event runs forge, and the handler's success event starts the animation that ends in
 * the prompt. The slots' value fields are the shared state, with 0 meaning empty.
 */
#include "game/equip/view/PanelEquipForge.h"

#include "base/StringBuilder.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/MsgBoxEquipForgeMsg.h"
#include "game/equip/view/MsgBoxEquipPrompt.h"
#include "game/equip/view/PanelEquipMatSel.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <charconv>

namespace qf {
namespace {

using Quality = E_EQUIPMENT_QUALITY_TYPE;

// Limits the gem box to four characters, so at most 9999 can be typed.
constexpr int kGemDigits = 4;
constexpr float kGlowSeconds = 0.3F;
constexpr float kHintSeconds = 1.0F;
/// Gems raise the chance of a skill from this quality on.
constexpr Quality kFirstSkillQuality = Quality::Blue;
constexpr auto kHelp = ConfigHelp::HELP_MODE::Equipment;
// Stands on a quality button until rates are known, and afterwards on qualities the forge cannot
// give.
constexpr std::string_view kNoRate = "0.00%";
/// The materia whose count the forge shows as its gems.
constexpr int kShownGemDefId = 1;

/// The steps of the forge's animation, as the effects end.
enum ForgeStep : int { FirstMateriaStep = 0, EquipStep = 4, CentreStep = 5, TargetStep = 6 };

HandlerEquip& equipment() {
    return *HandlerEquip::getInstance();
}

HandlerEquipMateria& materiaBag() {
    return *HandlerEquipMateria::getInstance();
}

/// The number the text begins with (a digits box may hold "2a", which counts as 2); 0 when none leads.
int parseNumber(std::string_view text) {
    // Digits too large for an int also give 0, because from_chars then reports an error. It
    // accepts a leading minus, so the result can be negative.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

/// An end of a range: only an attribute that the table calls an amount is a plain number, any other is a rate.
std::string rangeText(int attrId, int value) {
    return EquipConfig::getInstance()->getAttrValType(attrId) == EquipValueType::Amount ? std::to_string(value)
                                                                                        : rateText(value);
}

} // namespace

void PanelEquipForge::ForgeSprites::bind(IWindow& holder) {
    forge = holder.bind<Sprite>("m_SpriteForge");
    loop = holder.bind<Sprite>("m_SpriteForgeLoop");
    glow = holder.bind<Sprite>("m_Sprite");
}

void PanelEquipForge::ForgeSlot::bind(Button& slot) {
    button = &slot;
    // Looked up with find because a slot may have no lock; updateUi tests the pointer before using
    // it.
    lock = slot.find<Picture>("m_PicLock");
    add = slot.bind<Picture>("m_PicAdd");
    face.bind(slot);
    sprites.bind(slot);
}

// Here value becomes a materia definition id, while showItem stores an item id in the same field.
// The materia must have its def set.
void PanelEquipForge::ForgeSlot::showMateria(const EquipMateria& materia) {
    face.show(materia);
    face.icon->setVisible(true);
    // Undoes the grey that updateUi gives to an empty slot's icon.
    face.icon->setEnabled(true);
    // The hint animation may have stopped anywhere between 0 and 1, so a filled slot needs its
    // full alpha back.
    face.icon->setAlpha(1);
    add->setVisible(false);
    value = materia.def->id;
}

void PanelEquipForge::ForgeSlot::showItem(const Equip& item) {
    add->setVisible(false);
    face.icon->setVisible(true);
    face.icon->setAlpha(1);
    face.show(*item.def);
    value = item.id;
}

bool PanelEquipForge::postAttachedFromXml() {
    // Separate ids let the hints be restarted without touching a forge animation, and the other
    // way round.
    m_forgeActionId = ActionMgr::genId();
    m_addMatActionId = ActionMgr::genId();
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_RLEquipName = bind<RichLabel>("m_Panel2/m_RLEquipName");
    IWindow* target = bind("m_Panel2/m_BtnEquipForge");
    m_targetFace.bind(*target);
    m_targetSprites.bind(*target);
    for (size_t index = 0; ForgeSlot & slot : m_slots) {
        slot.bind(*bindButton(formatText("m_Panel2/m_BtnMat#0", index), [this, index] { onBtnMat(index); }));
        ++index;
    }
    m_equipSlot.bind(*bindButton("m_Panel2/m_BtnEquipMat", &PanelEquipForge::onBtnEquipMat));
    m_BtnAutoMat = bindButton("m_Panel2/m_BtnAutoMat", &PanelEquipForge::onBtnAutoMat);
    m_BtnConfirm = bindButton("m_Panel2/m_BtnConfirm", &PanelEquipForge::onBtnConfirm);
    m_PicForgeAniCCW = bind<Picture>("m_Panel2/m_PicForgeAniCCW");
    m_PicForgeAniCW = bind<Picture>("m_Panel2/m_PicForgeAniCW");
    m_SpriteForge = bind<Sprite>("m_Panel2/m_SpriteForge");
    m_SpriteForgeLoop = bind<Sprite>("m_Panel2/m_SpriteForgeLoop");

    m_RLBasicProp = bind<RichLabel>("m_Panel/m_RLBasicProp");
    for (size_t index = 0; Button * &button : m_qualityButtons) {
        button = bindButton(formatText("m_Panel/m_BtnQuality#0", index), [this, index] { onBtnQuality(index); });
        ++index;
    }
    m_RLBasePropDesc = bind<RichLabel>("m_Panel/m_RLBasePropDesc");

    m_RLSkillProb = bind<RichLabel>("m_Panel1/m_RLSkillProb");
    m_RLGemNum = bind<RichLabel>("m_Panel1/m_RLGemNum");
    m_BtnGem = bind<Button>("m_Panel1/m_BtnGem");
    m_RLGemDesc = bind<RichLabel>("m_Panel1/m_RLGemDesc");
    m_BtnMinus = bindButton("m_Panel1/m_Panel/m_BtnMinus", &PanelEquipForge::onBtnMinus);
    m_BtnAdd = bindButton("m_Panel1/m_Panel/m_BtnAdd", &PanelEquipForge::onBtnAdd);
    m_EBGem = bind<EditBox>("m_Panel1/m_Panel/m_EBGem");
    m_EBGem->setEditBoxState(EditBox::DigitsOnly, true);
    m_EBGem->setMaxChars(kGemDigits);
    m_handlerEvents.listen(*m_EBGem, EditBoxEvent::EDITBOX_TEXT_CHANGE, &PanelEquipForge::onEBTextChg);
    m_LblMax = bind<RichLabel>("m_Panel1/m_Panel/m_LblMax");
    bind<RichLabel>("m_PictureMirror/m_RLTitle");
    bindButton("m_BtnHelp", &PanelEquipForge::onBtnHelp);
    m_PanelSelect = bind<PanelEquipMatSel>("m_PanelSelect");

    m_handlerEvents.listen(equipment(), HandlerEquipEvent::FORGE_SUCCEED, &PanelEquipForge::onForgeSucceed);
    // The confirm button just opens this box; its event is what runs forge.
    m_handlerEvents.listen(*MsgBoxEquipForgeMsg::getInstance(), MsgBoxEquipForgeMsgEvt::FORGE_CONFIRM,
                           &PanelEquipForge::forge);
    return true;
}

// The chosen definition

const EquipType* PanelEquipForge::getType() const {
    return m_def ? EquipConfig::getInstance()->getType(m_def->typeId) : nullptr;
}

// Returns a reference to a lasting empty list when the type is unknown, so callers can take the
// size or loop without a test.
const std::vector<int>& PanelEquipForge::getMateriaTypes() const {
    static const std::vector<int> kNone;
    const EquipType* type = getType();
    return type ? type->getMateriaTypes(m_def->advance) : kNone;
}

// An index below this is valid both in the type's list and in m_slots. A type with more materia
// than there are slots uses the first ones only.
size_t PanelEquipForge::getSlotCount() const {
    return std::min(getMateriaTypes().size(), m_slots.size());
}

// Null keeps the definition shown before. Any other value starts over, even the same definition,
// since updateUi empties the slots.
void PanelEquipForge::setEquipDef(const EquipDef* def) {
    if (!def)
        return;
    m_def = def;
    updateUi();
}

// Puts the screen back to nothing chosen. When the type is not in the table, only the name and the
// target's face are changed.
void PanelEquipForge::updateUi() {
    if (!m_def)
        return;
    m_RLEquipName->setText(m_def->name);
    m_targetFace.show(*m_def);
    const EquipType* type = getType();
    if (!type)
        return;

    const std::vector<int>& materiaTypes = getMateriaTypes();
    const EquipMateriaConfig& materiaTable = *EquipMateriaConfig::getInstance();
    for (size_t index = 0; index < m_slots.size(); ++index) {
        ForgeSlot& slot = m_slots[index];
        const bool exists = index < materiaTypes.size();
        slot.face.icon->setVisible(exists);
        slot.face.advance->setVisible(exists);
        slot.face.quality->setPieceInfo(EquipConfig::getQualityPieceId(Quality::None));
        if (slot.lock)
            slot.lock->setVisible(!exists);
        if (!exists) {
            slot.button->setEnabled(false);
            slot.add->setVisible(false);
        } else if (const auto* materiaType = materiaTable.getEquipMateriaType(materiaTypes[index])) {
            // An empty slot shows the icon of the materia type it wants, greyed; showMateria later
            // replaces it and lifts the grey.
            slot.face.icon->setPieceInfo(materiaType->icon);
            slot.face.icon->setEnabled(false);
            slot.face.advance->setPieceInfo(EquipConfig::getAdvancePieceId(false, Quality::None));
            slot.button->setEnabled(true);
            slot.add->setVisible(true);
        }
        // Zero marks the slot as empty for checkForge, onBtnConfirm, forge and both animations.
        slot.value = 0;
    }
    m_equipSlot.face.icon->setVisible(false);
    m_equipSlot.add->setVisible(true);
    m_equipSlot.face.clear();
    m_equipSlot.value = 0;

    // Serves as the fallback for the Orange range set further down: setBaseProp changes nothing
    // when that definition is missing or has no main attribute.
    setBaseProp(m_def);
    for (Button* button : m_qualityButtons)
        button->setText(kNoRate);
    setGemRate(0);
    m_RLGemNum->setText(trMarkup("EQUIP_FORGE_GEM_NUM_#0", materiaBag().getEquipMateriaCountByDefId(kShownGemDefId)));
    m_EBGem->setText("");
    // This label also holds the limit that getGemMax reads, so no gems can be added until
    // checkForge sets a new one.
    m_LblMax->setInt(0);
    m_RLBasePropDesc->setText(tr("EQUIP_FORGE_BASIC_PROP_BEST_DESC"));
    setBaseProp(EquipConfig::getInstance()->getDef(m_def->typeId, m_def->advance, Quality::Orange));

    m_PanelSelect->setVisible(false);
    m_BtnConfirm->setEnabled(false);
    setGemControls(false);
    m_RLGemDesc->setText(tr("EQUIP_FORGE_GEM_DESC_BLUE"));
    m_RLGemDesc->setTip(tr("EQUIP_FORGE_GEM_DESC_BLUE"));
    m_BtnAutoMat->setEnabled(hasMat());
    // Ends a forge animation still running for the previous definition, whose later steps would
    // otherwise play over the emptied slots.
    resetForgeAni();
    // The old hints must go before new ones run, or two loops would drive the alpha of the same
    // pictures.
    ActionMgr::getInstance()->removeActionById(m_addMatActionId);
    playAddMatAni();
}

// Shows the first main attribute alone. Its id is part of the text key: attribute 3 looks up
// EQUIP_FORGE_BASIC_PROP_DESC3_#0_#1, which receives the lowest and the highest value.
void PanelEquipForge::setBaseProp(const EquipDef* def) const {
    if (!def || def->mainAttrs.empty())
        return;
    const EquipDef::AttrRange& range = def->mainAttrs.front();
    const std::string key = "EQUIP_FORGE_BASIC_PROP_DESC" + std::to_string(range.attrId) + "_#0_#1";
    const std::string text =
        trMarkup(key, rangeText(range.attrId, range.lowest), rangeText(range.attrId, range.highest));
    m_RLBasicProp->setText(text);
    m_RLBasicProp->setTip(text);
    m_RLBasicProp->setTextColorStyle(EquipConfig::getQualityColor(def->quality));
}

// One fitting materia or one base item is enough, since onBtnAutoMat fills what it can and skips
// the rest.
bool PanelEquipForge::hasMat() const {
    const std::vector<int>& materiaTypes = getMateriaTypes();
    if (!getType())
        return false;
    for (size_t index = 0; index < getSlotCount(); ++index) {
        if (materiaBag().getBestMatDef(materiaTypes[index]))
            return true;
    }
    return equipment().getBestEquip(m_def) != nullptr;
}

int PanelEquipForge::getGemAmount() const {
    return parseNumber(m_EBGem->getContentText());
}

// Choosing

void PanelEquipForge::onBtnMat(size_t slot) {
    // onMatSelect receives only a definition id, so the pressed slot is remembered here.
    m_selectedSlot = slot;
    if (!getType() || slot >= getSlotCount())
        return;
    m_PanelSelect->updateUi(m_def, getMateriaTypes()[slot]);
    m_PanelSelect->setVisible(true);
}

void PanelEquipForge::onBtnEquipMat() {
    if (!m_def)
        return;
    m_PanelSelect->updateUi(m_def);
    m_PanelSelect->setVisible(true);
}

void PanelEquipForge::onMatSelect(int materiaDefId) {
    if (m_selectedSlot >= m_slots.size())
        return;
    if (EquipMateria materia; materia.initWithEquipMateriaDefId(materiaDefId)) {
        m_slots[m_selectedSlot].showMateria(materia);
        // Restarted after the slot is filled, because playAddMatAni passes over filled slots; the
        // old loop would keep fading the icon just put in.
        ActionMgr::getInstance()->removeActionById(m_addMatActionId);
        playAddMatAni();
    }
    checkForge();
}

void PanelEquipForge::onMatSelect(const Equip* item) {
    if (!item)
        return;
    // The item is taken off when it goes into the slot, not when the forge is confirmed.
    equipment().unequip(item->id);
    m_equipSlot.showItem(*item);
    notice("EQUIP_FORGE_ATTACH_EQUIP_TIP");
    checkForge();
}

void PanelEquipForge::onBtnAutoMat() {
    if (!getType())
        return;
    // Turns false as soon as one slot receives something else than it held. It also stays true
    // when nothing fitting is found, so the notice appears then too.
    bool unchanged = true;
    const std::vector<int>& materiaTypes = getMateriaTypes();
    for (size_t index = 0; index < getSlotCount(); ++index) {
        const auto* best = materiaBag().getBestMatDef(materiaTypes[index]);
        EquipMateria materia;
        if (!best || !materia.initWithEquipMateriaDefId(best->id))
            continue;
        ForgeSlot& slot = m_slots[index];
        // Compared before showMateria overwrites the slot's value; afterwards the two would match
        // every time.
        unchanged = unchanged && slot.value == best->id;
        slot.showMateria(materia);
        ActionMgr::getInstance()->removeActionById(m_addMatActionId);
        playAddMatAni();
    }
    if (const Equip* best = equipment().getBestEquip(m_def)) {
        unchanged = unchanged && m_equipSlot.value == best->id;
        m_equipSlot.showItem(*best);
        notice("EQUIP_FORGE_ATTACH_EQUIP_TIP");
    }
    if (unchanged)
        notice("EQUIP_FORGE_ALREADY_BEST");
    checkForge();
}

// The chances

void PanelEquipForge::checkForge() {
    // Runs after each choice and stops at the first thing still lacking, leaving the displayed
    // figures as they were.
    if (!getType())
        return;
    ForgeOrder order{.typeId = m_def->typeId, .advance = m_def->advance, .gems = getGemAmount()};
    for (size_t index = 0; index < getSlotCount(); ++index) {
        if (m_slots[index].value == 0)
            return;
        // The field is wide enough for item ids, but in these slots it holds an int definition id,
        // so the cast loses nothing.
        order.materiaDefIds.push_back(static_cast<int>(m_slots[index].value));
    }
    // Only an advanced definition demands a base item; a plain one can be forged from materia
    // alone.
    if (m_def->advance && m_equipSlot.value == 0)
        return;
    // Enabled as soon as the slots are complete, whether or not rates can be worked out below.
    m_BtnConfirm->setEnabled(true);

    order.base = equipment().getEquip(m_equipSlot.value);
    const ForgeRates rates = HandlerEquip::calEquipmentRate(order);
    if (!rates.lower || !rates.higher)
        return;
    // Kept for onEBTextChg, which reworks the skill chance from it as the player types, without a
    // new rate calculation.
    m_rateDef = rates.higher;
    // Relies on the qualities being declared in rising order, so that Blue and what follows it
    // pass.
    const bool gemsCount = rates.higher->quality >= kFirstSkillQuality;
    setGemControls(gemsCount);
    const std::string hint = tr(gemsCount ? "EQUIP_FORGE_GEM_DESC" : "EQUIP_FORGE_GEM_DESC_BLUE");
    m_RLGemDesc->setText(hint);
    m_RLGemDesc->setTip(hint);
    // Writes back the gem count the calculation returned, which need not be the one that was
    // typed.
    m_EBGem->setText(std::to_string(rates.gems));
    m_RLBasePropDesc->setText(tr("EQUIP_FORGE_BASIC_PROP_CURRENT_DESC"));
    setBaseProp(rates.higher);
    for (size_t index = 0; index < m_qualityButtons.size(); ++index) {
        // Buttons count from 0 and the qualities shown from 1. If the lower result has quality 2
        // and the higher 3, buttons 1 and 2 show the rates and the others keep 0.00%.
        const Quality quality{static_cast<int>(index) + 1};
        std::string text(kNoRate);
        // Tested first, so the lower rate is shown when both results have the same quality.
        if (quality == rates.lower->quality)
            text = rateText(rates.lowerRate);
        else if (quality == rates.higher->quality)
            text = rateText(rates.higherRate);
        m_qualityButtons[index]->setText(text);
    }
    setGemRate(rates.skillRate);
    const auto* gem = EquipMateriaConfig::getInstance()->getGemMateria();
    if (gem && gem->score > 0) {
        // Rounds up to whole gems: a skill score of 100 with gems worth 30 gives 129 / 30 = 4, as
        // three would reach only 90. The limit is then cut to the gems in the bag.
        const int needed = (rates.higher->skillScore + gem->score - 1) / gem->score;
        m_LblMax->setInt(std::min(needed, materiaBag().getForgeGemAmount()));
    }
}

void PanelEquipForge::setGemControls(bool enabled) const {
    for (IWindow* control : {static_cast<IWindow*>(m_BtnGem), static_cast<IWindow*>(m_BtnAdd),
                             static_cast<IWindow*>(m_BtnMinus), static_cast<IWindow*>(m_EBGem)})
        control->setEnabled(enabled);
}

void PanelEquipForge::setGemRate(int rate) const {
    const std::string text = trMarkup("EQUIP_FORGE_SKILL_PROB_#0", rateText(rate));
    m_RLSkillProb->setText(text);
    m_RLSkillProb->setTip(text);
}

// The limit lives in the label's text, so that text must begin with the number.
int PanelEquipForge::getGemMax() const {
    return parseNumber(m_LblMax->getText());
}

void PanelEquipForge::setGemAmount(int amount) const {
    m_EBGem->setText(std::to_string(amount));
}

void PanelEquipForge::onBtnMinus() {
    // Stops at 0, so the box does not go negative; onBtnAdd stops at the limit in the same way.
    if (const int gems = getGemAmount(); gems >= 1)
        setGemAmount(gems - 1);
}

void PanelEquipForge::onBtnAdd() {
    if (const int gems = getGemAmount(); gems < getGemMax())
        setGemAmount(gems + 1);
}

void PanelEquipForge::onEBTextChg() {
    int gems = getGemAmount();
    const int most = getGemMax();
    // A zero is shown as an empty box. Testing for text first avoids rewriting a box that is empty
    // already.
    if (gems == 0 && !m_EBGem->getContentText().empty())
        m_EBGem->setText("");
    if (gems < 0 || gems > most) {
        // std::clamp needs its upper bound to be no less than the lower, hence the inner max. With
        // a limit of 12, a typed 50 becomes 12.
        gems = std::clamp(gems, 0, std::max(most, 0));
        setGemAmount(gems);
    }
    const auto* gem = EquipMateriaConfig::getInstance()->getGemMateria();
    // The chance is the share of the skill score that the gems cover: 3 gems worth 30 against a
    // score of 120 give 90 / 120, three quarters of kCertain. Widening to 64 bits before
    // multiplying avoids overflow, and the tests above rule out a division by zero.
    if (gem && gem->score > 0 && m_rateDef && m_rateDef->quality >= kFirstSkillQuality && m_rateDef->skillScore > 0)
        setGemRate(static_cast<int>(int64_t{gems} * gem->score * ForgeRates::kCertain / m_rateDef->skillScore));
}

// Lets the player look at the range of another quality; the slots, the rates and the order are not
// touched.
void PanelEquipForge::onBtnQuality(size_t index) {
    if (!m_def)
        return;
    m_RLBasePropDesc->setText(tr("EQUIP_FORGE_BASIC_PROP_DESC"));
    const auto defs = EquipConfig::getInstance()->getDef(m_def->typeId, m_def->advance);
    if (const auto found = defs.find(Quality{static_cast<int>(index) + 1}); found != defs.end())
        setBaseProp(found->second);
}

void PanelEquipForge::onBtnHelp() {
    MsgBoxHelp::show(kHelp);
}

// Forging

void PanelEquipForge::onBtnConfirm() {
    // A full bag is refused before the box opens, since the forged item needs a place.
    if (equipment().isBagFull()) {
        notice("EQUIP_FORGE_BAG_LIMIT");
        return;
    }
    std::vector<int> ids;
    for (const ForgeSlot& slot : m_slots) {
        // Empty slots are left out, so the list can be shorter than the row of slots and its
        // positions do not match theirs.
        if (slot.value > 0)
            ids.push_back(static_cast<int>(slot.value));
    }
    MsgBoxEquipForgeMsg* box = MsgBoxEquipForgeMsg::getInstance();
    if (box->setupUi(ids, m_equipSlot.value, getGemAmount()))
        box->showModal();
}

void PanelEquipForge::forge() {
    if (!m_def)
        return;
    // Built anew from the slots instead of reusing checkForge's order, so a gem amount changed
    // since then counts. The base goes along both as a pointer and as the id held in the slot.
    ForgeOrder order{.typeId = m_def->typeId,
                     .advance = m_def->advance,
                     .base = equipment().getEquip(m_equipSlot.value),
                     .gems = getGemAmount(),
                     .baseId = m_equipSlot.value};
    for (const ForgeSlot& slot : m_slots) {
        if (slot.value > 0)
            order.materiaDefIds.push_back(static_cast<int>(slot.value));
    }
    // Disabled as the request leaves, sent or not: the next forge waits for the slots to be chosen again.
    equipment().requestEquipForging(order);
    m_BtnConfirm->setEnabled(false);
}

void PanelEquipForge::onForgeSucceed(const HandlerEquipEvent& event) {
    // Only the id is kept while the animation plays; onForgeActionStop looks the item up at the
    // end.
    m_forgedId = event.value;
    playForgeAni();
}

// Builds two stages: all filled slots glow up together, then one chain per slot plays side by
// side. A single chain also carries the closing part, first the centre and then the target.
void PanelEquipForge::playForgeAni() {
    auto glows = act::combine();
    auto chains = act::combine();
    const auto glowUp = [&](const ForgeSlot& slot) {
        slot.sprites.glow->setVisible(true);
        slot.sprites.glow->start(Sprite::kForever);
        glows->addAction(act::alphaTo(slot.sprites.glow, 0, 1, kGlowSeconds));
    };
    // The call runs long after this method has returned, so number is captured by value. The other
    // lambdas here capture by reference because they are used only inside the method.
    const auto step = [this](int number) { return act::call(this, [this, number] { onForgeAction(number); }); };
    // Must be added to one chain only, or the centre and target steps would be reported twice.
    const auto finish = [&](std::unique_ptr<ActionSequeue>& chain) {
        chain->addAction(act::play(m_SpriteForge, Sprite::kLoopsOfFile));
        chain->addAction(step(CentreStep));
        chain->addAction(act::play(m_targetSprites.forge, Sprite::kLoopsOfFile));
        chain->addAction(step(TargetStep));
    };

    const bool hasItem = m_equipSlot.value != 0;
    if (hasItem)
        glowUp(m_equipSlot);
    for (size_t index = 0; index < m_slots.size(); ++index) {
        const ForgeSlot& slot = m_slots[index];
        if (slot.value <= 0)
            continue;
        glowUp(slot);
        // Slot 0 reports step 0 and slot 3 reports step 3. A fifth materia slot would report 4,
        // which is EquipStep, so the enum has to grow with the slots.
        auto chain = act::sequence(act::play(slot.sprites.forge, Sprite::kLoopsOfFile),
                                   step(FirstMateriaStep + static_cast<int>(index)));
        // The first slot leads to the centre only when there is no base item; otherwise the item's
        // chain does.
        if (index == 0 && !hasItem)
            finish(chain);
        chains->addAction(std::move(chain));
    }
    if (hasItem) {
        auto chain = act::sequence(act::play(m_equipSlot.sprites.forge, Sprite::kLoopsOfFile), step(EquipStep));
        finish(chain);
        chains->addAction(std::move(chain));
    }
    // Removes a run still going under this id, whose remaining steps would mix with the new one.
    ActionMgr::getInstance()->removeActionById(m_forgeActionId);
    // The outer sequence holds the chains back until the glows have reached full alpha, 0.3
    // seconds later.
    act::run(act::sequence(std::move(glows), std::move(chains)), m_forgeActionId);
}

void PanelEquipForge::onForgeAction(int step) {
    // Swaps the sprite that has just played for the looping one at the same place, so the effect
    // stays lit while other chains go on.
    const auto toLoop = [](const ForgeSprites& sprites) {
        sprites.forge->setVisible(false);
        sprites.loop->setVisible(true);
        sprites.loop->start(Sprite::kForever);
    };
    if (step >= FirstMateriaStep && step < EquipStep) {
        toLoop(m_slots[static_cast<size_t>(step)].sprites);
    } else if (step == EquipStep) {
        toLoop(m_equipSlot.sprites);
    } else if (step == CentreStep) {
        toLoop({.forge = m_SpriteForge, .loop = m_SpriteForgeLoop});
    } else if (step == TargetStep) {
        m_targetSprites.glow->setVisible(true);
        m_targetSprites.glow->start(Sprite::kForever);
        toLoop(m_targetSprites);
        for (Picture* ring : {m_PicForgeAniCW, m_PicForgeAniCCW}) {
            ring->setVisible(true);
            ActionPtr turn = act::load(ring);
            // One ring alone is listened to, so the end is handled once. The listener is added
            // before the move below gives the action away, and a ring without an action is
            // skipped.
            if (turn && ring == m_PicForgeAniCW)
                m_handlerEvents.listen(*turn, ActionEvent::ACTION_STOPPED, &PanelEquipForge::onForgeActionStop);
            act::run(std::move(turn));
        }
    }
}

void PanelEquipForge::onForgeActionStop() {
    const Equip* forged = equipment().getEquip(m_forgedId);
    if (!forged)
        return;
    // The rings play on when the player has left the forge: the new item is then shown over the screen of the
    // moment, and goes with the forge only while the forge is in the stack.
    MsgBoxEquipPrompt* prompt = MsgBoxEquipPrompt::getInstance();
    if (prompt->setupUi(forged) && prompt->showModal())
        prompt->closeWithScreenIfInStack(ScreenId::EquipForge);
    resetForgeAni();
}

void PanelEquipForge::reset() {
    // A restart may sign in another account, which must not see this one's forge end.
    resetForgeAni();
}

// Stops the forge animation at any point and hides its effects, so it can be called whether or not
// one is running. The hints have their own id and keep playing.
void PanelEquipForge::resetForgeAni() {
    ActionMgr& actions = *ActionMgr::getInstance();
    actions.removeActionById(m_forgeActionId);
    for (Picture* ring : {m_PicForgeAniCW, m_PicForgeAniCCW}) {
        // The rings' actions are started without m_forgeActionId, so they have to be removed
        // through their windows.
        actions.removeActionByWindow(ring);
        ring->setVisible(false);
    }
    const auto quiet = [](const ForgeSprites& sprites) {
        // The centre set is built without a glow, which is why null entries are passed over.
        for (Sprite* sprite : {sprites.forge, sprites.loop, sprites.glow}) {
            if (!sprite)
                continue;
            sprite->stop();
            sprite->setVisible(false);
        }
        if (sprites.glow)
            sprites.glow->setAlpha(0);
    };
    for (const ForgeSlot& slot : m_slots)
        quiet(slot.sprites);
    quiet(m_equipSlot.sprites);
    quiet({.forge = m_SpriteForge, .loop = m_SpriteForgeLoop});
    quiet(m_targetSprites);
}

// Hints at what is still missing: in each empty materia slot the wanted icon and the add picture
// take turns. Filled slots are left out, so this has to be started again after a choice.
void PanelEquipForge::playAddMatAni() {
    if (!getType())
        return;
    auto hints = act::combine();
    for (size_t index = 0; index < getSlotCount(); ++index) {
        const ForgeSlot& slot = m_slots[index];
        if (slot.value != 0)
            continue;
        // Both begin invisible, because the icon fades in first and the add picture must not be
        // seen until its turn.
        slot.face.icon->setAlpha(0);
        slot.add->setAlpha(0);
        hints->addAction(act::loop(
            act::sequence(act::alphaTo(slot.face.icon, 0, 1, kHintSeconds), act::delay(kHintSeconds),
                          act::alphaTo(slot.face.icon, 1, 0, kHintSeconds), act::alphaTo(slot.add, 0, 1, kHintSeconds),
                          act::delay(kHintSeconds), act::alphaTo(slot.add, 1, 0, kHintSeconds))));
    }
    // One pulse takes three seconds: fade in, hold, fade out. Played twice it matches the six
    // seconds of a materia slot's loop, which keeps the slots in step.
    const auto pulse = [this] {
        return act::sequence(act::alphaTo(m_equipSlot.add, 0, 1, kHintSeconds), act::delay(kHintSeconds),
                             act::alphaTo(m_equipSlot.add, 1, 0, kHintSeconds));
    };
    // Runs even when a base item is in place; showItem has hidden the add picture then, so nothing
    // is seen of it.
    hints->addAction(act::loop(act::sequence(pulse(), pulse())));
    act::run(std::move(hints), m_addMatActionId);
}

} // namespace qf
