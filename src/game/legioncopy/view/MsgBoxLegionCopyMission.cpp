/*
 * Shows one area of a dungeon, with its cost, drops, progress, the player's hero against the boss,
 * and a preview of the enemy side, and starts the fight. setupUi stores the dungeon and area ids,
 * and the other methods look the records up by them each time instead of keeping pointers. It has
 * to run before the box is shown, because showing sends requests for the stored dungeon. While the
 * box is open, the area schedule event runs setupUi again with the same ids, which redraws the
 * preview as well.
 */
#include "game/legioncopy/view/MsgBoxLegionCopyMission.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/HandlerCommon.h"
#include "game/hero/model/HeroConfig.h"
#include "game/legioncopy/model/HandlerLegionCopy.h"
#include "game/map/view/PanelSidesPreview.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using Copy = HandlerLegionCopy;

/// Full hit points over the portrait, as the tower's bosses show theirs.
constexpr uint32_t kHeroFlags = HeroDisplay::MaxHp | HeroDisplay::RunningTower | HeroDisplay::AnnouncedTower;

HandlerLegionCopy& copies() {
    return *HandlerLegionCopy::getInstance();
}

// A hero without a definition takes the player's level, so there is always a level to set up the
// boss with.
int levelOfDef(int heroDefId) {
    const HeroConfig::HERO_DEF_tag* def = HeroConfig::getInstance()->getHeroDef(heroDefId);
    return def ? def->iLvl : HandlerRole::getInstance()->getLevel();
}

struct FightButton {
    bool isEnabled = false;
    std::string_view captionKey;
};

// Areas open in the order of their ids, and curAreaId divides them: with 4 as the current area, 3
// is passed, 5 is locked, and 4 can be fought until its progress is full. The status is tested
// first, as in a beaten dungeon each area counts as passed wherever curAreaId stands.
FightButton fightButtonOf(const Copy::LEGIONCOPY_tag& copy, const Copy::AREA_INFO_tag& area) {
    if (copy.status == Copy::Beaten || area.areaId < copy.curAreaId)
        return {false, "DUNGEON_CHEST_PASS"};
    if (area.areaId > copy.curAreaId)
        return {false, "DUNGEON_CHEST_LOCK"};
    if (area.progress == Copy::kFullProgress)
        return {false, "DUNGEON_CHEST_PASS"};
    return {true, "LEGION_COPY_BTN_FIGHT"};
}

} // namespace

bool MsgBoxLegionCopyMission::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblCostEnergy = bind<RichLabel>("m_LblCostEnergy");
    bind<RichLabel>("m_LblMission");
    m_LblRewardLegionCoin = bind<RichLabel>("m_LblRewardLegionCoin");
    bindButton("m_BtnReturn", &MsgBoxLegionCopyMission::closeModal);
    m_BtnFight = bindButton("m_BtnFight", &MsgBoxLegionCopyMission::onBtnFightClicked);
    m_LblFight = m_BtnFight->bind<RichLabel>("m_RichLabel");
    m_PictureHalo = m_BtnFight->bind<Picture>("m_PictureHalo");
    // The layout's colour is kept so that setupUi can put it back before the halo's action starts
    // anew.
    m_haloColour = m_PictureHalo->getColorScale();
    bindEach(m_drops, "m_Panel1/m_Panel#0", 0);
    m_PanelSidesPreview = bind<PanelSidesPreview>("m_PanelSidesPreview");
    m_BtnHero0 = bindButton<ButtonHeroHead>("m_Picture/m_BtnHero0", &MsgBoxLegionCopyMission::onHeroClicked);
    m_BtnHero1 = bindButton<ButtonHeroHead>("m_Picture/m_BtnHero1", &MsgBoxLegionCopyMission::onHeroClicked);
    m_LblExp = bind<RichLabel>("m_Picture/m_PanelProgress/m_LblExp");
    m_ProgressBarH = bind<ProgressBarH>("m_Picture/m_PanelProgress/m_ProgressBarH");
    m_PanelSidesPreview->setVisible(false);
    return true;
}

void MsgBoxLegionCopyMission::onShow() {
    // The listener is in place before the requests go out, so their outcome finds it ready.
    whileShown().listen(copies(), HandlerLegionCopyEvent::LEGIONCOPY_AREA_SCHEDULE,
                        [this] { setupUi(m_copyId, m_areaId); });
    refreshMonster();
}

void MsgBoxLegionCopyMission::refreshMonster() {
    copies().requestLegionCopyMonsterInfo(m_copyId);
    copies().requestLegionCopyAreaList(m_copyId);
}

void MsgBoxLegionCopyMission::setupUi(int copyId, int areaId) {
    // The ids are stored before the records are checked, so a box set up before its data is there
    // fills itself on the next schedule event.
    m_copyId = copyId;
    m_areaId = areaId;
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(copyId);
    const Copy::AREA_INFO_tag* area = copies().getCopyAreaById(copyId, areaId);
    if (!copy || !area)
        return;
    const FightButton fight = fightButtonOf(*copy, *area);
    m_BtnFight->setEnabled(fight.isEnabled);
    m_LblFight->setText(tr(fight.captionKey));
    // This runs on each refresh. Without the removal a further action would be started on top of
    // the running one, and without resetting the colour the halo would begin with whatever it had
    // when it was cut off.
    ActionMgr::getInstance()->removeActionByWindow(m_PictureHalo);
    m_PictureHalo->setVisible(false);
    if (m_BtnFight->isVisible() && fight.isEnabled) {
        m_PictureHalo->setColorScale(m_haloColour);
        m_PictureHalo->setVisible(true);
        if (!m_PictureHalo->getActionId().empty())
            act::run(act::load(m_PictureHalo));
    }
    m_LblCostEnergy->setText(formatText("x #0", area->energyCost));
    m_LblTitle->setText(area->name);
    m_LblRewardLegionCoin->setText(tr("LEGION_COPY_UI_MISSION_LEGION_COIN", area->guildCoin));
    m_LblRewardLegionCoin->setVisible(area->guildCoin > 0);
    // The layout has a fixed number of cells: those beyond the area's drops are hidden, and drops
    // beyond the cells are not shown. The type and id lists run in parallel, so dropIds must be at
    // least as long as dropTypes.
    for (size_t index = 0; index < m_drops.size(); ++index) {
        const bool isShown = index < area->dropTypes.size();
        m_drops[index]->setVisible(isShown);
        if (isShown)
            m_drops[index]->setData({.type = ERewardItemType{area->dropTypes[index]},
                                     .count = 0,
                                     .id = area->dropIds[index],
                                     .showCount = false});
    }

    const HandlerRole& player = *HandlerRole::getInstance();
    const SC_HEROINFO_EX* own = player.getHeroInfoByIndex(0, player.getCurrGroupId());
    if (!own)
        return; // The rest keeps what it showed.
    // A hero whose definition is unknown still takes the head's place, so no earlier portrait stays behind.
    HeroData hero;
    hero.initWithHeroDefId(own->heroDefId, player.getLevel());
    m_BtnHero0->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroFlags);
    HeroData boss;
    boss.initWithHeroDefId(area->bossHeroId, levelOfDef(area->bossHeroId));
    m_BtnHero1->setHeroData(boss, GameDefine::CARD_SIZE::Combat, kHeroFlags);
    m_LblExp->setText(Copy::progressPercent(area->progress));
    m_ProgressBarH->setProgress(area->progress, 0, Copy::kFullProgress);
    updatePreview();
}

void MsgBoxLegionCopyMission::updatePreview() {
    const Copy::AREA_INFO_tag* area = copies().getCopyAreaById(m_copyId, m_areaId);
    if (!area)
        return;
    m_PanelSidesPreview->showOwnSide();

    HeroData boss;
    boss.initWithHeroDefId(area->bossHeroId, levelOfDef(area->bossHeroId));
    // The area's hit points replace the value from the definition, so they have to be set after
    // the boss is initialised.
    boss.m_nHp = area->bossHp;
    m_PanelSidesPreview->setEnemyHero(boss);
    std::vector<CardData> monsters(area->monsterCardIds.size());
    for (size_t index = 0; index < monsters.size(); ++index) {
        monsters[index].initWithCardDefId(area->monsterCardIds[index]);
        // Hit points and skills come in lists of their own, which may be shorter than the list of
        // cards. With 3 cards and 2 hit point entries, the third card keeps what its definition
        // gave it.
        if (index < area->monsterHps.size())
            monsters[index].m_iHp = area->monsterHps[index];
        if (index < area->monsterSkillIds.size())
            monsters[index].m_iExtraSkill = area->monsterSkillIds[index];
    }
    m_PanelSidesPreview->setEnemyCard(monsters);
}

void MsgBoxLegionCopyMission::onHeroClicked() {
    if (!copies().getCopyAreaById(m_copyId, m_areaId))
        return;
    // The preview opens at once with what is known, then newer data is requested; the schedule
    // event brings it here through setupUi.
    m_PanelSidesPreview->setVisible(true);
    updatePreview();
    refreshMonster();
}

void MsgBoxLegionCopyMission::onBtnFightClicked() {
    // The records are looked up again on the tap, as they may have changed since the button was
    // drawn. The order of the checks decides what the player hears: a cleared area first, then the
    // fights left, then energy. A dailyFreeFights of 0 means no limit, and fightsLeft is then
    // ignored.
    const Copy::LEGIONCOPY_tag* copy = copies().getLegionCopyById(m_copyId);
    const Copy::AREA_INFO_tag* area = copies().getCopyAreaById(m_copyId, m_areaId);
    if (!copy || !area)
        return;
    if (area->progress >= Copy::kFullProgress) {
        copies().notifyMsg(ELegionCopyResult::AreaCleared);
    } else if (copy->dailyFreeFights != 0 && copy->fightsLeft <= 0) {
        copies().notifyMsg(ELegionCopyResult::NoFightsLeft);
    } else if (HandlerRole::getInstance()->getEnergy() < area->energyCost) {
        // With 10 energy and a cost of 12, a purchase is requested and the box stays open for
        // another try; it closes only once a fight has been requested.
        HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::Energy);
    } else {
        copies().requestLegionCopyFight(m_copyId, m_areaId);
        closeModal();
    }
}

} // namespace qf
