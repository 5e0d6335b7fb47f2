/*
 * Lets the player combine a target item with chosen materials and plays the animation around it.
 * The first slot holds the target and the rest hold materials, with an equipId of 0 meaning no
 * item. setupUi prefills the slots, onBtnMat and onMatSelect replace one material, and
 * onBtnUpgrade asks for confirmation before upgrade sends the ids. COMPOSITE_SUCCEED starts the
 * success animation, and the end of that animation opens the prompt for the new item.
 */
#include "game/equip/view/MsgBoxEquipAscend.h"

#include "base/StringBuilder.h"
#include "game/common/model/Prompts.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/MsgBoxEquipPrompt.h"
#include "game/equip/view/PanelEquipAscendMat.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>
#include <set>

namespace qf {
namespace {

/// The last sprites of the converging effect wait for the success.
constexpr size_t kFirstSuccessSprite = 15;

HandlerEquip& equipment() {
    return *HandlerEquip::getInstance();
}

} // namespace

void MsgBoxEquipAscend::Slot::fill(const Equip& item) {
    add->setVisible(false);
    equipId = item.id;
    face.icon->setVisible(true);
    face.show(*item.def);
    name->setText(item.def->name);
}

void MsgBoxEquipAscend::Slot::empty() {
    name->setText("");
    add->setVisible(true);
    face.icon->setVisible(false);
    face.clear();
    equipId = 0;
}

bool MsgBoxEquipAscend::postAttachedFromXml() {
    m_RLNameDest = bind<RichLabel>("m_PanelEquip/m_BtnEquipDest/m_RLNameDest");
    m_destFace = {
        .icon = bind<Picture>("m_PanelEquip/m_BtnEquipDest/m_PicIconDest"),
        .advance = bind<Picture>("m_PanelEquip/m_BtnEquipDest/m_PicAdvanceDest"),
        .quality = bind<Picture>("m_PanelEquip/m_BtnEquipDest/m_PicQualityDest"),
    };
    bindButton("m_Panel/m_BtnReturn", &MsgBoxEquipAscend::closeModal);
    m_BtnUpgrade = bindButton("m_Panel1/m_BtnUpgrade", &MsgBoxEquipAscend::onBtnUpgrade);
    m_PanelSelect = bind<PanelEquipAscendMat>("m_PanelSelect");
    m_PanelSelect->setOnPick({this, &MsgBoxEquipAscend::onMatSelect});
    m_PanelSprite = bind("m_PanelSprite");
    bindEach(m_sprites, "m_PanelSprite/m_Sprite_#0", 1);
    bindEach(m_pictures, "m_ScrollContainer/m_ani/m_Pic_#0", 1);
    m_Particle = bind<Particle>("m_ScrollContainer/m_ani/m_Particle");
    // Caches the pictures as they are before the first animation, so that resetAnimation can put
    // them back after playSuccess has changed them.
    for (Picture* picture : m_pictures)
        m_props.addWindow(picture);
    for (size_t index = 0; Slot & slot : m_slots) {
        IWindow* panel = bind(formatText("m_PanelEquip/m_PanelEquip#0", index));
        slot.name = panel->bind<RichLabel>("m_RLName");
        slot.button = panel->bind<Button>("m_BtnEquip");
        slot.add = slot.button->bind("m_PicAdd");
        slot.face.bind(*slot.button);
        // The target's slot gets no click handler, so the target cannot be swapped here. The index
        // is captured by value because the loop goes on changing it.
        if (index > 0)
            m_handlerEvents.listen(*slot.button, ButtonEvent::BUTTON_CLICKED, [this, index] { onBtnMat(index); });
        ++index;
    }
    m_handlerEvents.listen(equipment(), HandlerEquipEvent::COMPOSITE_SUCCEED, &MsgBoxEquipAscend::onCompositeSucceed);
    return true;
}

// The checks come before the first change, so a false return leaves the earlier target, slots and
// animation untouched.
bool MsgBoxEquipAscend::setupUi(const Equip* target) {
    const EquipDef* next = target && target->def ? EquipConfig::getInstance()->getNextDef(*target->def) : nullptr;
    if (!next || !target->type)
        return false;
    resetAnimation();
    m_PanelSelect->setVisible(false);
    m_targetId = target->id;
    m_slots[0].fill(*target);
    m_RLNameDest->setText(next->name);
    m_destFace.show(*next);

    const std::vector<const Equip*> candidates = equipment().getAscendEquip(target);
    // Slot 0 is taken, so slot n gets candidate n - 1. With two candidates, slots 1 and 2 are
    // filled, slot 3 is emptied and enough becomes false (2 >= 3); candidates beyond the third are
    // ignored.
    for (size_t index = 1; index < m_slots.size(); ++index) {
        if (index <= candidates.size())
            m_slots[index].fill(*candidates[index - 1]);
        else
            m_slots[index].empty();
    }
    const bool enough = candidates.size() >= m_slots.size() - 1;
    m_BtnUpgrade->setEnabled(enough);
    m_PanelSprite->setVisible(enough);
    if (enough)
        startConverging();
    return true;
}

void MsgBoxEquipAscend::onBtnMat(size_t slot) {
    // Gathers the items already placed as materials, the tapped slot's own included; the target is
    // not among them and goes to the panel separately.
    std::set<int64_t> excluded;
    for (size_t index = 1; index < m_slots.size(); ++index) {
        if (m_slots[index].equipId != 0)
            excluded.insert(m_slots[index].equipId);
    }
    // Must be set before a pick can come back, since onMatSelect fills whatever slot this names.
    m_selectedSlot = slot;
    m_PanelSelect->setVisible(true);
    m_PanelSelect->updateUi(equipment().getEquip(m_targetId), excluded);
}

void MsgBoxEquipAscend::onMatSelect(const Equip& item) {
    equipment().unequip(item.id);
    m_slots[m_selectedSlot].fill(item);
    if (isComplete())
        m_BtnUpgrade->setEnabled(true);
}

bool MsgBoxEquipAscend::isComplete() const {
    return std::ranges::all_of(m_slots, [](const Slot& slot) { return slot.equipId != 0; });
}

// Looks the target and its next definition up again by id, because the bag may have changed since
// setupUi; if either is gone, no question is asked.
void MsgBoxEquipAscend::onBtnUpgrade() {
    const Equip* target = equipment().getEquip(m_targetId);
    const EquipDef* next = target ? EquipConfig::getInstance()->getNextDef(*target->def) : nullptr;
    if (!next)
        return;
    const std::string result = EquipConfig::getQualityName(next->quality) + next->name;
    confirm(trMarkup("EQUIP_ASCEND_CONFIRM_#0", result), {this, &MsgBoxEquipAscend::upgrade});
}

// Sends the target's id first and then the materials in slot order. The button is turned off so
// that another tap does not repeat the request; setupUi or onMatSelect can turn it on again.
void MsgBoxEquipAscend::upgrade() {
    std::vector<int64_t> ids;
    for (const Slot& slot : m_slots)
        ids.push_back(slot.equipId);
    equipment().requestEquipUpgrade(ids);
    m_BtnUpgrade->setEnabled(false);
}

void MsgBoxEquipAscend::onCompositeSucceed(const HandlerEquipEvent& event) {
    m_resultId = event.value;
    playSuccess();
}

void MsgBoxEquipAscend::onActionStop() {
    MsgBoxEquipPrompt* prompt = MsgBoxEquipPrompt::getInstance();
    if (prompt->setupUi(equipment().getEquip(m_resultId)))
        prompt->showModal();
}

void MsgBoxEquipAscend::startConverging() {
    m_PanelSprite->setVisible(true);
    for (Sprite* sprite : m_sprites) {
        sprite->setVisible(true);
        sprite->start(Sprite::kLoopsOfFile);
    }
    // All sprites have been started above; those at 15 to 19 are hidden again until playSuccess
    // shows them.
    for (size_t index = kFirstSuccessSprite; index < m_sprites.size(); ++index)
        m_sprites[index]->setVisible(false);
}

void MsgBoxEquipAscend::playSuccess() {
    auto together = act::combine();
    for (Picture* picture : m_pictures)
        together->addAction(act::sequence(act::show(picture), act::load(picture)));
    for (size_t index = kFirstSuccessSprite; index < m_sprites.size(); ++index) {
        m_sprites[index]->setVisible(true);
        together->addAction(act::sequence(act::show(m_sprites[index]), act::play(m_sprites[index], 1)));
    }
    together->addAction(act::sequence(act::show(m_Particle), act::play(m_Particle)));
    auto success = act::sequence(std::move(together));
    // Has to be registered before run takes the action over, because success must not be used
    // after the move. The earlier animation is removed first so that two do not drive the same
    // windows.
    m_handlerEvents.listen(*success, ActionEvent::ACTION_STOPPED, &MsgBoxEquipAscend::onActionStop);
    ActionMgr::getInstance()->removeActionById(m_successId);
    m_successId = act::run(std::move(success));
}

// Removes the running action first, so that it cannot change the windows after they are reset.
// Hiding the pictures follows restoreProps, so they end up hidden whatever that brings back.
void MsgBoxEquipAscend::resetAnimation() {
    ActionMgr::getInstance()->removeActionById(m_successId);
    m_props.restoreProps();
    for (Sprite* sprite : m_sprites) {
        sprite->stop();
        sprite->setVisible(false);
    }
    for (Picture* picture : m_pictures)
        picture->setVisible(false);
    m_Particle->stop();
    m_Particle->setVisible(false);
}

} // namespace qf
