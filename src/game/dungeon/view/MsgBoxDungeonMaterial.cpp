/*
 * Lists the dungeon's materials in nested rows: the box holds one section a race, and each section
 * one cell a material. An update walks the whole material table, finds or appends the section for
 * each race, and lets that section find or append the cell. Repeated updates therefore change
 * counts in place and add no duplicates.
 */
#include "game/dungeon/view/MsgBoxDungeonMaterial.h"

#include "base/StringBuilder.h"
#include "game/common/model/GameDefine.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool DungeonMaterialItem::postAttachedFromXml() {
    m_LblDes = bind<RichLabel>("m_LblDes");
    m_PictureIcon = bind<Picture>("m_PictureIcon");
    return true;
}

void DungeonMaterialItem::setupUi(int materialId, int count) {
    // The id is stored before the lookup, so a cell whose material the table lacks is still
    // recognised by addMaterial and is not appended again.
    m_materialId = materialId;
    const DungeonConfig::DUNGEON_MATERIAL_tag* material = DungeonConfig::getInstance()->getDungeonMaterial(materialId);
    if (!material)
        return;
    m_PictureIcon->setPieceInfo(material->icon);
    m_PictureIcon->setTip(material->tip);
    // The name is placed inside markup, so it is escaped to keep its own characters from being
    // read as tags.
    m_LblDes->setText(formatText(R"(<font color="cs_yellowTxt">#0  </font><font color="cs_WhiteTxt">x#1</font>)",
                                 escapeMarkup(material->name), count));
}

bool PanelDungeonMaterial::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_Picture1/m_LblTitle");
    m_cells.bind(*this, "m_GridList/m_MaterialTemplate");
    return true;
}

void PanelDungeonMaterial::setupUi(int race) {
    m_race = race;
    m_LblTitle->setText(escapeMarkup(GameDefine::getCardRaceName(static_cast<GameDefine::RACE_TYPE>(race))));
    // A section begins without cells; addMaterial fills it afterwards.
    m_cells.clear();
}

void PanelDungeonMaterial::addMaterial(int materialId, int count) {
    for (DungeonMaterialItem* cell : m_cells.all()) {
        if (cell->getMaterialId() == materialId)
            return cell->setupUi(materialId, count);
    }
    m_cells.append().setupUi(materialId, count);
}

bool MsgBoxDungeonMaterial::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxDungeonMaterial::closeModal);
    m_sections.bind(*this, "m_List/m_PanelDungeonMaterialTemplate");
    m_handlerEvents.listen(*HandlerDungeon::getInstance(), HandlerDungeonEvent::DUNGEON_MATERIAL_UPDATE,
                           &MsgBoxDungeonMaterial::onMaterialUpdate);
    return true;
}

void MsgBoxDungeonMaterial::onShow() {
    // Asks on each showing until a first update has come. After that the subscription made in
    // postAttachedFromXml keeps the counts current without another request.
    if (!m_bMaterialsReceived)
        HandlerDungeon::getInstance()->requestDungeonMaterial();
}

void MsgBoxDungeonMaterial::onMaterialUpdate() {
    m_bMaterialsReceived = true;
    updateUi();
}

void MsgBoxDungeonMaterial::updateUi() {
    const HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
    // The table decides which materials appear, not the player's holdings, so a material gets its
    // cell whatever its count.
    for (const auto& [id, material] : DungeonConfig::getInstance()->getMaterials())
        findPanelDungeonMaterial(material.race)->addMaterial(id, dungeon.getMaterialCount(id));
}

// Sections stand in the order in which the table first names their race: materials of races 2, 1,
// 2 give a section for 2, then one for 1.
PanelDungeonMaterial* MsgBoxDungeonMaterial::findPanelDungeonMaterial(int race) {
    for (PanelDungeonMaterial* section : m_sections.all()) {
        if (section->getRace() == race)
            return section;
    }
    PanelDungeonMaterial& section = m_sections.append();
    section.setupUi(race);
    return &section;
}

} // namespace qf
