/*
 * Lets the player pick a materia, shows what it turns into and asks for the ascend when an
 * animation stops. The choice travels through HandlerEquipMateria: updateUi stores the id there,
 * and the handler's events lead to onEquipMaterialEvent, which rebuilds the list, the target and
 * the needed slots. A press starts the burst, whose stop sends the request and then clears the
 * effects. Sprites and pictures are registered with m_props at binding, so that stopEffects can
 * restore what the actions changed.
 */
#include "game/equip/view/MsgBoxMateriaAscend.h"

#include "base/StringBuilder.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/CompositeActions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

HandlerEquipMateria& materia() {
    return *HandlerEquipMateria::getInstance();
}

} // namespace

void MsgBoxMateriaAscend::Slot::bind(Panel& owner) {
    panel = &owner;
    head = owner.bind<Button>("m_BtnCardHead");
    face.bind(*head);
    namePlate = owner.bind<Picture>("m_Picture");
    name = owner.bind<RichLabel>("m_LblHeadName");
}

bool MsgBoxMateriaAscend::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxMateriaAscend::closeModal);
    m_items.bind(*this, "m_SelectList/m_PanelMaterSelectItem");
    Panel& show = *bind<Panel>("m_PanelShow");
    m_target.bind(*show.bind<Panel>("m_PanelCardTarget"));
    for (size_t index = 0; index < kNeedSlots; ++index) {
        Slot& slot = m_needs[index];
        // The layout counts from 1 while the array counts from 0, so index 0 binds the panel
        // numbered 1. The sprites and pictures below follow the same rule.
        slot.bind(*show.bind<Panel>(formatText("m_PanelCardNeed_#0", index + 1)));
        slot.face.quality->setVisible(false);
        slot.face.count->setVisible(false);
        slot.face.flags->setVisible(false);
    }
    m_PanelSprite = bind<Panel>("m_PanelSprite");
    m_PanelSprite->setVisible(false);
    for (size_t index = 0; index < kSprites; ++index) {
        // The 0 before the mark is part of the name: index 0 gives m_Sprite01 and index 9 gives
        // m_Sprite010.
        m_sprites[index] = m_PanelSprite->bind<Sprite>(formatText("m_Sprite0#0", index + 1));
        m_props.addWindow(m_sprites[index]);
    }
    m_PanelSprite_1 = show.bind<Panel>("m_ScrollContainer/m_PanelSprite_1");
    m_PanelSprite_1->setVisible(false);
    for (size_t index = 0; index < kEffectPictures; ++index) {
        m_pictures[index] = m_PanelSprite_1->bind<Picture>(formatText("m_Picture_0#0", index + 1));
        m_props.addWindow(m_pictures[index]);
    }
    m_Particle = m_PanelSprite_1->bind<Particle>("m_Particle");
    m_Particle->setVisible(false);
    m_BtnUpgrade = bindButton("m_BtnUpgrade", &MsgBoxMateriaAscend::onBtnUpgradeClick);
    m_BtnUpgrade->setVisible(false);
    m_RLMaterHint = bind<RichLabel>("m_RLMaterHint");
    m_handlerEvents.listen(materia(), HandlerEquipMateriaEvent::EQUIPMATERIA_UPGREADE,
                           &MsgBoxMateriaAscend::onEquipMaterialEvent);
    m_handlerEvents.listen(materia(), HandlerEquipMateriaEvent::EQUIPMATERIA_UPGREADE_SELECT,
                           &MsgBoxMateriaAscend::onEquipMaterialEvent);
    return true;
}

void MsgBoxMateriaAscend::updateUi(int materiaDefId) {
    // Only hands the id to the handler. The labels and slots change when its select event reaches
    // onEquipMaterialEvent.
    materia().setEquipMateriaUpdateSelect(materiaDefId);
    // A press disables the button until its burst stops, so a box opened again before that needs
    // it enabled here.
    m_BtnUpgrade->setEnabled(true);
}

void MsgBoxMateriaAscend::onEquipMaterialEvent() {
    // Both the select and the upgrade event end here, so the id and the count are read afresh each
    // time. After an ascend the count may have dropped below the cost, which swaps the button for
    // the hint.
    m_selectedId = materia().getEquipMateriaUpdateSelect();
    m_selected.initWithEquipMateriaItem(m_selectedId, materia().getEquipMateriaCountByDefId(m_selectedId));
    m_sameType = EquipMateriaConfig::getInstance()->getSameTypeEquipMaterDef(m_selectedId);
    std::vector<EquipMateriaConfig::EquipMateriaDef> defs;
    for (const auto& [id, def] : m_sameType)
        defs.push_back(def);
    m_items.show(defs, &PanelMaterSelectItem::setupUi);
    showTarget();
    showNeeds();
    const bool isEnough = m_selected.count >= HandlerEquipMateria::kAscendCost;
    m_BtnUpgrade->setVisible(isEnough);
    m_RLMaterHint->setVisible(!isEnough);
}

void MsgBoxMateriaAscend::showTarget() {
    EquipMateria target;
    // A materia at the top of its chain has nothing to become: the target stays empty.
    target.initWithEquipMateriaDefId(m_selected.getNextQualityDefId());
    m_target.face.show(target, false);
    m_target.name->setText(target.name);
}

void MsgBoxMateriaAscend::showNeeds() {
    for (size_t index = 0; index < kNeedSlots; ++index) {
        Slot& slot = m_needs[index];
        // Slots fill from the first on: with two held, slots 0 and 1 look filled while 2 and 3
        // wait. std::cmp_less compares by value whatever the signedness, so a negative count would
        // fill none.
        const bool isHeld = std::cmp_less(index, m_selected.count);
        // All slots get the same face first; the lines after it take away what a waiting slot must
        // not show.
        slot.face.show(m_selected, false);
        slot.face.quality->setVisible(isHeld && m_selected.def);
        slot.face.flags->setVisible(isHeld && !m_selected.getFlagsImage().empty());
        slot.face.icon->setVisible(m_selected.def != nullptr);
        // A slot that is still to be filled shows the materia it waits for, greyed and without its plate.
        slot.face.icon->setEnabled(isHeld);
        slot.namePlate->setVisible(isHeld);
        slot.name->setText(m_selected.name);
    }
    const bool gathers = m_selected.count >= HandlerEquipMateria::kAscendCost;
    m_PanelSprite->setVisible(gathers);
    for (size_t index = 0; index < kGatherSprites; ++index) {
        m_sprites[index]->setVisible(gathers);
        if (gathers)
            m_sprites[index]->start();
    }
    // The burst sprites wait hidden until onBtnUpgradeClick starts them.
    for (size_t index = kGatherSprites; index < kSprites; ++index)
        m_sprites[index]->setVisible(false);
}

void MsgBoxMateriaAscend::onBtnUpgradeClick() {
    m_BtnUpgrade->setEnabled(false);
    // The list still takes choices while the animation plays; the ascend is for the materia shown at the press.
    const int target = m_selected.getNextQualityDefId();
    m_PanelSprite_1->setVisible(true);
    // Bursts of this box share one action id, so onActionStop has to ask isLatest which of them
    // has ended. The combined action gathers what the pictures' windows define, giving a single
    // stop to wait for.
    auto burst = std::make_unique<ActionCombine>(this, m_ascendAction);
    for (Picture* picture : m_pictures) {
        picture->setVisible(true);
        burst->addAction(ActionParser::getInstance()->loadFromWindow(picture));
    }
    for (size_t index = kGatherSprites; index < kSprites; ++index) {
        m_sprites[index]->setVisible(true);
        m_sprites[index]->start(1);
    }
    m_Particle->setVisible(true);
    m_Particle->start();
    // The listener has to be added before runAction, because the move empties burst. It holds
    // target by value, so a later choice cannot change what this press asked for.
    m_handlerEvents.listen(*burst, ActionEvent::ACTION_STOPPED,
                           [this, target](const ActionEvent& event) { onActionStop(event, target); });
    // A burst still playing from an earlier press (the box closed and opened again meanwhile) plays on and sends its
    // own ascend when it stops.
    ActionMgr::getInstance()->runAction(std::move(burst));
}

void MsgBoxMateriaAscend::onActionStop(const ActionEvent& event, int target) {
    // Sent ahead of the isLatest test, so an older burst still delivers its own ascend even though
    // it must leave the effects alone.
    materia().requestEquipmentMaterialUpdateReq(target);
    // The stop is heard at the next update: by then the box may have been reopened and pressed again, and the
    // effects and the button are that burst's.
    if (!ActionMgr::getInstance()->isLatest(event))
        return;
    stopEffects();
    m_BtnUpgrade->setEnabled(true);
}

// Stops all the sprites, those that gather as well as those that burst. The gathering ones return
// at the next onEquipMaterialEvent if the count still covers the cost.
void MsgBoxMateriaAscend::stopEffects() {
    m_props.restoreProps();
    for (Sprite* sprite : m_sprites) {
        sprite->stop();
        sprite->setVisible(false);
    }
    for (Picture* picture : m_pictures)
        picture->setVisible(false);
    m_Particle->stop();
    m_Particle->setVisible(false);
    m_PanelSprite->setVisible(false);
    m_PanelSprite_1->setVisible(false);
}

} // namespace qf
