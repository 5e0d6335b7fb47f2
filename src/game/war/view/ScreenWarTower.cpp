/*
 * Shows the towers of the battle lines and takes donations and purchases of materials for them.
 * Entering the screen only sends a request; the handler's RECEIVE_TOWER_INFO event then brings
 * onTowerInfo, which hands each row its tower and refreshes the two totals. A row works out its
 * level, buff and progress from that list and the level table. Donating changes nothing here, so
 * the figures stay as they are until the next event.
 */
#include "game/war/view/ScreenWarTower.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/view/ScreenMgr.h"
#include "game/tower/model/PveBuffConfig.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"
#include "game/war/view/MsgBoxWarBuyMaterials.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

constexpr int32_t kLevelKey = 0;
constexpr int32_t kPointsKey = 1;
constexpr int32_t kLineKey = 4;
// Indexed by the line number that the tower message carries, so the order of the names must follow
// the numbering of the lines.
constexpr std::string_view kLineNames[kBattleLines] = {"WAR_LINE1_TOWER", "WAR_LINE2_TOWER", "WAR_LINE3_TOWER"};
constexpr float kPercent = 100.0F;

} // namespace

bool PanelWarTowerItem::postAttachedFromXml() {
    m_LblTiltle = bind<RichLabel>("m_LblTiltle");
    m_LblAdd = bind<RichLabel>("m_LblAdd");
    m_PreViewBarHExp = bind<ProgressBarH>("m_PanelExp/m_PreViewBarHExp");
    m_LblPercent = bind<RichLabel>("m_PanelExp/m_LblPercent");
    m_BtnDonate = bindButton("m_BtnDonate", &PanelWarTowerItem::onBtnDonate);
    m_ItemIcon0 = bind<Picture>("m_ItemIcon0");
    m_ItemIcon1 = bind<Picture>("m_ItemIcon1");
    m_ItemIcon2 = bind<Picture>("m_ItemIcon2");
    return true;
}

// A tower that lists no level or no points counts as 0 in them, while a missing line key leaves
// m_line as the last message set it. Keys other than these three are skipped.
void PanelWarTowerItem::updateUi(const std::vector<KEY_VAL>& tower) {
    int32_t level = 0;
    int32_t points = 0;
    for (const KEY_VAL& entry : tower) {
        if (entry.key == kLevelKey)
            level = entry.value;
        else if (entry.key == kPointsKey)
            points = entry.value;
        else if (entry.key == kLineKey)
            m_line = entry.value;
    }
    const JointWarCfg& config = *JointWarCfg::getInstance();
    // Either row may be null: `current` where the table has no row for the level, `next` where
    // there is none above it, which is taken as the top level.
    const BATTLE::battle_tower_cfg_level_t* current = config.getTowerLevelCfg(level);
    const BATTLE::battle_tower_cfg_level_t* next = config.getTowerLevelCfg(level + 1);
    // Guards the index into kLineNames. For a line out of range the texts and the bar keep what
    // they showed, while the icons and the button below still follow the message.
    if (m_line >= 0 && m_line < kBattleLines) {
        const std::string levelText = next ? trMarkup("WAR_TOWER_LEVEL_#0", level) : tr("WAR_TOWER_MAX_LEVEL");
        const std::string lineName = tr(kLineNames[m_line]);
        int32_t target = 0;
        if (current) {
            m_LblTiltle->setText(lineName + levelText);
            // A buff type without a definition leaves the effect label as it was.
            if (const auto* buff = PveBuffConfig::getInstance()->getPveBuffByType(current->buffType))
                m_LblAdd->setText(trMarkup("WAR_TOWER_EFFECT_#0", formatText(buff->modifierText, current->buffValue)));
            // At the top the bar is full.
            target = next ? next->requiredPoints : current->requiredPoints;
            if (!next)
                points = target;
        } else {
            // A level without a row of its own, as an unbuilt tower may have, still counts towards
            // the next one: with 50 points and a next level at 200 the bar shows 50 of 200.
            m_LblTiltle->setText(lineName);
            m_LblAdd->setText(tr("WAR_TOWER_NO_EFFECT"));
            target = next ? next->requiredPoints : 0;
            if (!next)
                points = 0;
        }
        m_PreViewBarHExp->setProgress(points, 0, target);
        m_PreViewBarHExp->setTip(trMarkup("WAR_TOWER_CONSTRUCTION_REQUIRMENT_#0_#1", points, target));
        // The divisor is at least 1, so a target of 0 with 0 points gives 0.00% rather than a
        // division by zero. 50 points of 200 give 25.00%.
        const float share = static_cast<float>(points) * kPercent / (target < 1 ? 1.0F : static_cast<float>(target));
        m_LblPercent->setText(StringBuilder("#0%").add(share, "%.2f").build());
    }
    // With a next level, the first icon shows below level 1 and the second from level 1 on.
    // Without one the third shows.
    m_ItemIcon0->setVisible(level < 1);
    m_ItemIcon1->setVisible(next && level > 0);
    m_ItemIcon2->setVisible(!next);
    m_BtnDonate->setEnabled(war().m_towerMaterials > 0);
}

void PanelWarTowerItem::onBtnDonate() {
    // The new figures come with the next tower message.
    war().requestTowerContribute(m_line);
}

bool PanelWarTower::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bind<Button>("m_BtnSupplyMedal");
    m_items.bind(*this, "m_Grid/m_TowerItem");
    // The rows must exist before the first message, since onTowerInfo fills only those that
    // m_items already holds.
    m_items.fit(kBattleLines);
    bindButton("m_PicMat/m_BtnAddMaterial", [] {
        MsgBoxWarBuyMaterials& box = *MsgBoxWarBuyMaterials::getInstance();
        box.setupUi();
        // The day's end takes the towers away, and with them the purchase, which would stand over the hall.
        box.showModalFor(ScreenId::WarTower);
    });
    m_LblConstruction = bind<RichLabel>("m_PanelContruction/m_LblConstruction");
    m_LblMat = bind<RichLabel>("m_PicMat/m_LblMat");
    // Comes after the bindings above, because onTowerInfo writes through the labels without
    // checking them.
    m_handlerEvents.listen(war(), HandlerWarEvent::RECEIVE_TOWER_INFO, &PanelWarTower::onTowerInfo);
    return true;
}

void PanelWarTower::onPreEnterScreen() {
    // The level table comes with the war's opening; each entry asks only for the towers.
    war().requestTowerInfo();
}

void PanelWarTower::onTowerInfo() {
    const HandlerWar& handler = war();
    // Stops at the shorter of the two lists. Rows are filled in the order of the message, and each
    // learns its line from its own entry, not from its index.
    for (size_t index = 0; index < m_items.size() && index < handler.m_towerInfos.size(); ++index)
        m_items[index].updateUi(handler.m_towerInfos[index]);
    m_LblConstruction->setInt(handler.m_construction);
    m_LblMat->setInt(handler.m_towerMaterials);
}

} // namespace qf
