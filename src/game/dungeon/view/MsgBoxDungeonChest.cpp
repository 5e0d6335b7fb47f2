/*
 * Presents one area of the race dungeon before its fight, and starts that fight. Only the race and
 * area numbers are kept; each method looks the area up in HandlerDungeon again and copes with
 * finding none. setupUi requests the area and draws what is already known, then the handler's
 * update event draws it once more. The line-up preview stays hidden until a hero is tapped, and is
 * filled only at that moment.
 */
#include "game/dungeon/view/MsgBoxDungeonChest.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "game/hero/model/HeroConfig.h"
#include "game/map/model/MapTexts.h"
#include "game/map/model/MissionRules.h"
#include "game/map/view/PanelSidesPreview.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

// Null when the handler has no such area, so each caller checks before it reads a field. Looking
// it up every time also avoids holding a pointer across a server update.
const DungeonConfig::DUNGEON_AREA_tag* findArea(int race, int area) {
    return HandlerDungeon::getInstance()->getDungeonArea(race, area);
}

/// The enemy as the server described it; its equipment is none.
AreaEnemy enemyOf(const DungeonConfig::DUNGEON_AREA_tag& area) {
    return {.monsterHero = area.enemy,
            .monsterHeroGems = area.enemyHeroGems,
            .monsterCards = area.enemyCards,
            .monsterCardSkills = area.enemyCardExtraSkills,
            .monsterCardGems = area.enemyCardGems,
            .monsterArtifacts = area.enemyArtifacts};
}

} // namespace

bool PanelDungeonCondition::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_PanelReward = bind<ButtonReward>("m_PanelReward");
    m_RichLabel1 = bind<RichLabel>("m_RichLabel1");
    return true;
}

void PanelDungeonCondition::setupUi(int index, const AREA_PASS_CONDITION_tag& condition, int dropId, int count) {
    // The formatter takes a list of conditions, so this single one is passed as a list of length
    // one.
    m_RichLabel->setText(formatPassConditionDesc(PassConditions(&condition, 1)));
    // A press is handed on as the reward button's own click; the count line stays hidden.
    m_PanelReward->setData(
        {.type = ERewardItemType::DungeonMaterial, .count = count, .id = dropId, .notify = true, .showCount = false});
    // Only the first condition is worded as a possible drop; those after it are worded as extra.
    m_RichLabel1->setText(tr(index == 0 ? "DUNGEON_CHEST_MAY_OBTAIN" : "DUNGEON_CHEST_EXTRA_OBTAIN"));
}

bool MsgBoxDungeonChest::postAttachedFromXml() {
    m_PanelSidesPreview = bind<PanelSidesPreview>("m_PanelSidesPreview");
    m_LblName = bind<RichLabel>("m_zhuangshi1/m_Picture3/m_RichLabel");
    bindButton<ButtonAction>("m_BtnFight", &MsgBoxDungeonChest::onBtnFightClicked);
    m_LblCost = bind<RichLabel>("m_LblCost");
    m_BtnHero0 = bindButton<ButtonHeroHead>("m_Picture/m_BtnHero0", &MsgBoxDungeonChest::onHeroClicked);
    m_BtnHero1 = bindButton<ButtonHeroHead>("m_Picture/m_BtnHero1", &MsgBoxDungeonChest::onHeroClicked);
    bindButton("m_BtnClose", &MsgBoxDungeonChest::closeModal);
    bindEach(m_conditions, "m_PanelCondition#0", 0);
    // Registered once, when the layout is attached, so an area update reaches the box even while
    // it is hidden. The player's own updates are followed only while it is shown.
    m_handlerEvents.listen(*HandlerDungeon::getInstance(), HandlerDungeonEvent::DUNGEON_AREA_UPDATE,
                           &MsgBoxDungeonChest::updateUi);
    m_PanelSidesPreview->setVisible(false);
    return true;
}

void MsgBoxDungeonChest::setupUi(int race, int area) {
    // Both numbers must be set before updateUi, which finds the area by them. Otherwise the box
    // would draw the area it showed last.
    m_race = race;
    m_area = area;
    HandlerDungeon::getInstance()->requestDungeonAreaInfo(race, area);
    m_PanelSidesPreview->setVisible(false);
    updateUi();
}

void MsgBoxDungeonChest::onShow() {
    // Role updates matter here because the player's level and energy feed the drawing: the cost
    // changes colour when energy crosses it.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &MsgBoxDungeonChest::updateUi);
}

void MsgBoxDungeonChest::onClose() {
    // The next opening then starts without the line-up of the area shown before.
    m_PanelSidesPreview->setVisible(false);
}

// Draws in two halves: the player's hero needs only the role handler, while the rest needs the
// area. With the area unknown, the second half keeps what it showed until a later update.
void MsgBoxDungeonChest::updateUi() {
    const HandlerRole& player = *HandlerRole::getInstance();
    // Without a hero of the player's the rest still belongs to this area. A hero that the table lacks shows as none.
    if (const SC_HEROINFO_EX* own = player.getHeroInfoByIndex(0)) {
        HeroData hero;
        // The awakening is applied only to a hero that the table could initialise.
        if (hero.initWithHeroDefId(own->heroDefId, player.getLevel()))
            hero.loadAwaken(own->awakenLevel);
        m_BtnHero0->setHeroData(hero);
    }

    const DungeonConfig::DUNGEON_AREA_tag* area = findArea(m_race, m_area);
    if (!area)
        return;
    m_LblName->setText(escapeMarkup(area->name));
    HeroData enemy;
    enemy.initWithHeroDefId(area->enemy, player.getLevel());
    m_BtnHero1->setHeroData(enemy);
    // The comparison is strict, and onBtnFightClicked uses the same one: at a cost of 6, an energy
    // of 6 shows white and may fight, while 5 shows red and leads to buying energy.
    const std::string_view style = player.getEnergy() < area->costEnergy ? "cs_RedColor" : "cs_White";
    m_LblCost->setText(trMarkup("DUNGEON_CHEST_FIGHT_COST_#0_#1", style, area->costEnergy));

    for (size_t index = 0; index < m_conditions.size(); ++index) {
        // With two conditions, panels 0 and 1 are filled and panel 2 is hidden; a fourth condition
        // would have no panel. Drops are matched by index, and a condition without a drop entry
        // passes id 0.
        const bool shown = index < area->conditions.size();
        m_conditions[index]->setVisible(shown);
        if (shown)
            m_conditions[index]->setupUi(static_cast<int>(index), area->conditions[index],
                                         index < area->dropIds.size() ? area->dropIds[index] : 0, 0);
    }
}

void MsgBoxDungeonChest::onBtnFightClicked() {
    const DungeonConfig::DUNGEON_AREA_tag* area = findArea(m_race, m_area);
    if (!area)
        return;
    if (HandlerRole::getInstance()->getEnergy() < area->costEnergy) {
        // The box stays open while the player buys energy, so the fight can be tried again from
        // here.
        HandlerMaze::getInstance()->requestNormalBuy(E_NORMAL_BUY_TYPE::Energy);
        return;
    }
    closeModal();
    HandlerDungeon::getInstance()->requestDungeonAreaFight(m_race, m_area);
}

void MsgBoxDungeonChest::onHeroClicked() {
    // The preview has to be visible before updateEnemyCardGroup runs, since that method returns at
    // once when it is hidden.
    m_PanelSidesPreview->setVisible(true);
    m_PanelSidesPreview->showOwnSide();
    updateEnemyCardGroup();
}

void MsgBoxDungeonChest::updateEnemyCardGroup() {
    if (!m_PanelSidesPreview->isVisible())
        return;
    const DungeonConfig::DUNGEON_AREA_tag* area = findArea(m_race, m_area);
    if (!area)
        return;
    const auto* def = HeroConfig::getInstance()->getHeroDef(area->enemy);
    const AreaEnemy enemy = enemyOf(*area);
    // The enemy takes the level from its hero definition. Only when the table has no definition
    // does the player's level stand in.
    m_PanelSidesPreview->setEnemyHero(makeEnemyHero(enemy, def ? def->iLvl : HandlerRole::getInstance()->getLevel()));
    m_PanelSidesPreview->setEnemyCard(makeEnemyCards(enemy));
}

} // namespace qf
