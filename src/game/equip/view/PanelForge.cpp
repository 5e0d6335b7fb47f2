/*
 * Lets the player choose an equipment position and lists the definitions for it that the forge
 * level permits. A tap on a position's button and a call to selectPos both end in choose, which
 * moves the highlight and redraws through updateUi. m_selectedPos is the shared state: it picks
 * the highlight, the cached definitions and the level limit.
 */
#include "game/equip/view/PanelForge.h"

#include "base/StringBuilder.h"
#include "game/common/view/Tutorials.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/view/PanelEquipForgeItem.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"

namespace qf {

void PanelForge::EquipItem::onSelect() const {
    if (!highlight)
        return;
    highlight->setVisible(true);
    highlight->start(Sprite::kLoopsOfFile);
}

void PanelForge::EquipItem::onDeselect() const {
    if (!highlight)
        return;
    highlight->setVisible(false);
    highlight->stop();
}

bool PanelForge::postAttachedFromXml() {
    m_Listforging = bind<List>("m_Listforging");
    m_items.bind(*this, "m_Listforging/m_ItemTemplate");
    for (size_t index = 0; EquipItem & entry : m_positions) {
        entry.panel = bind(formatText("m_Panel/m_PanelEquip#0", index));
        entry.highlight = entry.panel->find<Sprite>("m_SpriteLiuGuang");
        // The lambda copies index, so each button keeps its own position while the loop counts on.
        entry.panel->bind<Button>("m_BtnEquip")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, index] {
            onBtnEquip(index);
        });
        ++index;
    }
    return true;
}

void PanelForge::enterView() {
    updateUi();
    triggerTutorial("equip_forge_enter");
}

void PanelForge::selectPos(unsigned char position) {
    if (position != m_selectedPos && position < kPositions)
        choose(position);
}

void PanelForge::onBtnEquip(size_t position) {
    if (position != m_selectedPos)
        choose(position);
}

void PanelForge::choose(size_t position) {
    // The old highlight must go off while m_selectedPos still names it; updateUi then lights the
    // new one.
    m_positions[m_selectedPos].onDeselect();
    m_selectedPos = static_cast<unsigned char>(position);
    updateUi();
}

void PanelForge::updateUi() {
    m_positions[m_selectedPos].onSelect();
    std::vector<const EquipDef*>& defs = m_defsByPos[m_selectedPos];
    // Looked up on the first visit and kept; a position that yields no definitions is looked up
    // again each time.
    if (defs.empty())
        defs = EquipConfig::getInstance()->getDefByPos(getSelectedPos());
    // One level ahead of the forge is listed too: at forge level 2, types up to level 3 pass.
    const int allowedLevel = HandlerEquip::getInstance()->getForgeLevel(getSelectedPos()) + 1;
    std::vector<const EquipDef*> shown;
    for (const EquipDef* def : defs) {
        const EquipType* type = EquipConfig::getInstance()->getType(def->typeId);
        if (type && type->level <= allowedLevel)
            shown.push_back(def);
    }
    m_items.show(shown, &PanelEquipForgeItem::setData);
    m_Listforging->updateChildrenPos();
}

} // namespace qf
