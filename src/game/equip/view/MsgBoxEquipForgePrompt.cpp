/*
 * Offers two ways out when a materia is missing: the smelting screen or the ascending box. setupUi
 * remembers the wanted materia and enables the button of each way by its own test. Either button
 * closes this box after opening its target.
 */
#include "game/equip/view/MsgBoxEquipForgePrompt.h"

#include "base/Translate.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/equip/model/EquipMateriaConfig.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/MsgBoxMateriaAscend.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

/// Only the lower qualities are smelted.
constexpr auto kBestSmelted = E_EQUIPMENT_QUALITY_TYPE::Green;

} // namespace

bool MsgBoxEquipForgePrompt::postAttachedFromXml() {
    bindButton("m_PicBg/m_BtnClose", &MsgBoxEquipForgePrompt::closeModal);
    m_RLDesc = bind<RichLabel>("m_PicBg/m_Panel/m_RLDesc");
    m_BtnFlip = bindButton("m_PicBg/m_BtnFlip", &MsgBoxEquipForgePrompt::onBtnFlip);
    m_BtnUpgrade = bindButton("m_PicBg/m_BtnUpgrade", &MsgBoxEquipForgePrompt::onBtnUpgrade);
    return true;
}

bool MsgBoxEquipForgePrompt::setupUi(int materiaDefId) {
    m_materiaDefId = materiaDefId;
    const EquipMateriaConfig& table = *EquipMateriaConfig::getInstance();
    const auto* def = table.getEquipMateriaDef(materiaDefId);
    if (def) {
        if (const auto* type = table.getEquipMateriaType(def->typeId))
            m_RLDesc->setText(trMarkup("EQUIP_FORGE_PROMPT_DESC_#0", type->name));
    }
    // An id missing from the table turns smelting off, as does a quality above Green.
    m_BtnFlip->setEnabled(def && def->quality <= kBestSmelted);
    // The materia to ascend is the one a quality below the wanted one, so that is the id to test.
    const int lower = table.getLastQualityEquipMateriaDefID(materiaDefId);
    m_BtnUpgrade->setEnabled(HandlerEquipMateria::getInstance()->canAscend(lower));
    return true;
}

void MsgBoxEquipForgePrompt::onBtnUpgrade() {
    MsgBoxMateriaAscend* box = MsgBoxMateriaAscend::getInstance();
    // Works out the same lower id that setupUi tested, so the ascending box starts from the
    // materia the button was enabled for.
    box->updateUi(EquipMateriaConfig::getInstance()->getLastQualityEquipMateriaDefID(m_materiaDefId));
    box->showModal();
    closeModal();
}

void MsgBoxEquipForgePrompt::onBtnFlip() {
    triggerTutorial("material_smelt_enter");
    ScreenMgr::getInstance()->pushScreen(ScreenId::EquipMateriaSmelt);
    closeModal();
}

} // namespace qf
