/*
 * Lists what a forge would consume, one line per row: the materia first, then an item, then gems.
 * setupUi fills the rows from the top and hides the ones left over. The confirming event carries
 * none of these inputs, so its listener must itself remember what is to be forged.
 */
#include "game/equip/view/MsgBoxEquipForgeMsg.h"

#include "base/StringBuilder.h"
#include "game/equip/model/EquipMateriaConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr std::string_view kAdvancedStyle = "cs_Redtxt";

} // namespace

bool MsgBoxEquipForgeMsg::postAttachedFromXml() {
    bindEach(m_rows, "m_PicBg/m_Panel/m_RLMat#0", 0);
    bindButton("m_PicBg/m_BtnCancel", &MsgBoxEquipForgeMsg::closeModal);
    bindButton("m_PicBg/m_BtnOK", &MsgBoxEquipForgeMsg::onBtnOK);
    return true;
}

bool MsgBoxEquipForgeMsg::setupUi(const std::vector<int>& materiaDefIds, int64_t equipId, int gems) {
    // Four materia, one item and one gem line make up exactly the six rows, so this limit keeps
    // row within m_rows.
    if (materiaDefIds.size() > kMaxMateria)
        return false;
    const EquipMateriaConfig& materiaTable = *EquipMateriaConfig::getInstance();
    size_t row = 0;
    // Writes to the current row without moving on; the code that calls it advances row afterwards.
    const auto fill = [&](const std::string& text) {
        m_rows[row]->setText(text);
        m_rows[row]->setTip(text);
    };
    for (const int defId : materiaDefIds) {
        m_rows[row]->setVisible(true);
        // A materia the table lacks keeps its row, empty rather than naming what an earlier forge used.
        const auto* def = materiaTable.getEquipMateriaDef(defId);
        const auto* type = def ? materiaTable.getEquipMateriaType(def->typeId) : nullptr;
        fill(type ? formatMarkup("#0 X 1", type->name) : std::string());
        ++row;
    }
    if (const Equip* item = HandlerEquip::getInstance()->getEquip(equipId)) {
        m_rows[row]->setVisible(true);
        const std::string line = formatMarkup("#0 X 1", item->def->name);
        fill(item->def->advance ? formatMarkup("<font color=\"#0\">#1</font>", kAdvancedStyle, Markup{line}) : line);
        ++row;
    }
    const auto* gem = materiaTable.getGemMateria();
    // The gem line needs a gem entry in the table, a positive count and a known type.
    if (const auto* gemType = gem && gems > 0 ? materiaTable.getEquipMateriaType(gem->typeId) : nullptr) {
        m_rows[row]->setVisible(true);
        fill(formatMarkup("#0 X #1", gemType->name, gems));
        ++row;
    }
    // With two materia, an item and no gems, row stands at 3, so rows 3 to 5 are hidden.
    for (; row < m_rows.size(); ++row)
        m_rows[row]->setVisible(false);
    return true;
}

void MsgBoxEquipForgeMsg::onBtnOK() {
    dispatchEvent(MsgBoxEquipForgeMsgEvt::FORGE_CONFIRM);
    closeModal();
}

} // namespace qf
