/*
 * Prepares a campaign fight: shows the levels of an area with their conditions, rewards and
 * heroes, and starts the next one. setupUi stores the area and its stars and passes on to
 * selectStar, which a change of tab runs as well to redraw whatever depends on the level. Area and
 * enemy are looked up in HandlerMap through m_stage at each use, so groups that arrive late are
 * picked up by onMapAreaMonsterInfo. The fight button leads to fight, by way of a question if
 * better cards lie unused.
 */
#include "game/map/view/MsgBoxMission.h"

#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/model/MapTexts.h"
#include "game/map/model/MissionRules.h"
#include "game/map/view/MsgBoxFightLogWnd.h"
#include "game/map/view/PanelSidesPreview.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabBar.h"

#include <algorithm>

namespace qf {
namespace {

// Levels count from 1 to this number, while the tabs, m_starIcons and the area's levels count from
// 0. Hence the steps of one between them below.
constexpr int32_t kHardestLevel = kLevelsPerArea;

// The level comes from the hero's definition, or from the player where HeroConfig has none for
// that hero.
HeroData enemyHeroOf(const AreaEnemy& enemy) {
    const auto* def = HeroConfig::getInstance()->getHeroDef(enemy.monsterHero);
    return makeEnemyHero(enemy, def ? def->iLvl : HandlerRole::getInstance()->getLevel());
}

} // namespace

bool MsgBoxMission::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblCostEnergy = bind<RichLabel>("m_LblCostEnergy");
    m_LblMission = bind<RichLabel>("m_LblMission");
    m_TabBar = bind<TabBar>("m_TabBar");
    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED, &MsgBoxMission::onBtnTabChange);
    for (size_t tab = 0; tab < m_starIcons.size(); ++tab) {
        // Each tab has one icon more than the tab before: tab 0 has m_Picture0 alone, tab 2 has
        // m_Picture0 to m_Picture2.
        for (size_t icon = 0; icon <= tab; ++icon)
            m_starIcons[tab].push_back(m_TabBar->bind<Picture>(formatText("m_BtnTab#0/m_Picture#1", tab, icon)));
    }
    bindEach(m_rewards, "m_Panel1/m_Panel#0", 0);
    m_Panel4 = bind<ButtonReward>("m_Panel4");
    m_PanelSidesPreview = bind<PanelSidesPreview>("m_PanelSidesPreview");
    m_BtnHero0 = bindButton<ButtonHeroHead>("m_BtnHero0", &MsgBoxMission::onHeroClicked);
    m_BtnHero1 = bindButton<ButtonHeroHead>("m_BtnHero1", &MsgBoxMission::onHeroClicked);
    m_BtnFight = bindButton("m_BtnFight", &MsgBoxMission::onBtnFightClicked);
    m_PictureHalo = bind<Picture>("m_PictureHalo");
    // Kept from the layout, because showFightButton has to put this colour back after stopping the
    // halo's action.
    m_haloColor = m_PictureHalo->getColorScale();
    bindButton("m_BtnGuide", &MsgBoxMission::onBtnGuideClicked);
    bindButton("m_BtnReturn", &MsgBoxMission::closeModal);
    m_explore.bind(*this);
    m_handlerEvents.listen(*HandlerMap::getInstance(), HandlerMapEvent::MAP_AREA_MONSTER_INFO,
                           &MsgBoxMission::onMapAreaMonsterInfo);
    return true;
}

const MAP_AREA_tag* MsgBoxMission::findArea() const {
    return HandlerMap::getInstance()->getMapArea(m_stage.map, m_stage.area);
}

std::optional<AreaEnemy> MsgBoxMission::findEnemy() const {
    return HandlerMap::getInstance()->getMapAreaMonsterCardGroup(m_stage.map, m_stage.area, m_stage.stage);
}

// Showing

void MsgBoxMission::setupUi(int32_t mapId, const MAP_AREA_tag& area, bool pointsAtExplore) {
    m_stage = {mapId, area.id};
    // Copied once, so the box goes by the stars the area had when it was set up, until setupUi
    // runs again.
    m_numStars = area.getStars();
    m_LblTitle->setText(tr(formatText("z_map_#0_#1", mapId, area.id)));
    m_LblCostEnergy->setText(formatText("X#0", area.energyCost));
    // With one star, the icon of level 1 gets the first picture and those of the higher levels the
    // second.
    for (int32_t level = 1; level <= kHardestLevel; ++level) {
        for (Picture* icon : m_starIcons[level - 1])
            icon->setPieceInfo(level <= m_numStars ? "formal_icon_a079" : "formal_icon_a082");
    }
    // The piece is offered only if exploreParam names a card that CardConfig knows.
    m_Panel4->setVisible(CardConfig::getInstance()->getCardDef(area.exploreParam));
    if (m_Panel4->isVisible())
        m_Panel4->setData({.type = ERewardItemType::CardPiece, .id = area.exploreParam, .showCount = false});

    // Opens on the level after the last one passed: level 1 without stars, level 2 with one. When
    // all are passed, the clamp in selectStar keeps the hardest.
    selectStar(m_numStars + 1);
    m_explore.attract(pointsAtExplore && m_numStars > 0);
    m_explore.onMapSearchUpdate();
    // Comes after selectStar, which sets the stage that this request carries.
    if (area.enemies.empty())
        HandlerMap::getInstance()->requestMapAreaMonsterInfo(mapId, area.id, m_stage.stage);
}

void MsgBoxMission::selectStar(int32_t level) {
    m_stage.stage = std::clamp(level, 1, kHardestLevel);
    m_TabBar->selectTab(m_stage.stage - 1);
    m_explore.setStage(m_stage);
    // The preview shows the enemy of one level, so choosing another hides it. onHeroClicked fills
    // it again.
    m_PanelSidesPreview->setVisible(false);
    showFightButton();
    showLevel();
    const bool hasOwnHero = showOwnHero();
    // Shown with or without a hero of the player's own: the one box serves every area, and would go on showing the
    // enemy of the one before.
    showEnemyHero();
    if (hasOwnHero)
        platformLog(LoginLogId::LevelShown);
}

void MsgBoxMission::showFightButton() {
    const auto offer = FightOffer::of(m_numStars, m_stage.stage);
    m_BtnFight->setVisible(offer.isShown);
    m_BtnFight->setEnabled(offer.isEnabled);
    m_BtnFight->setTip(offer.tipKey.empty() ? "" : tr(offer.tipKey));

    // The old action is stopped before the colour is put back, and a new one starts last. In
    // another order the halo could begin from a half-changed colour.
    ActionMgr::getInstance()->removeActionByWindow(m_PictureHalo);
    m_PictureHalo->setVisible(offer.isEnabled);
    m_PictureHalo->setColorScale(m_haloColor);
    if (offer.isEnabled)
        ActionMgr::getInstance()->runWindowAction(m_PictureHalo);
}

void MsgBoxMission::showLevel() {
    const MAP_AREA_tag* area = findArea();
    // An area that is not found gives an empty level, so that the code below clears the rewards of
    // the area before.
    const AREA_LEVEL_tag level = area ? area->levels[m_stage.stage - 1] : AREA_LEVEL_tag{};
    m_LblMission->setVisible(area);
    m_LblMission->setText(formatPassConditionDesc(level.conditions));
    const std::vector<RewardItem> rewards = listLevelRewards(level);
    // Goes over the places, not the rewards: with one reward, place 0 is filled and the others are
    // hidden, and rewards beyond the last place are left out.
    for (size_t place = 0; place < kNumRewards; ++place) {
        m_rewards[place]->setVisible(place < rewards.size());
        if (place < rewards.size())
            m_rewards[place]->setData({.type = rewards[place].kind, .id = rewards[place].id, .showCount = false});
    }
}

bool MsgBoxMission::showOwnHero() {
    const HandlerRole& player = *HandlerRole::getInstance();
    const SC_HEROINFO_EX* own = player.getHeroInfoByIndex(0);
    m_BtnHero0->setVisible(own);
    // The test of own comes first, so its heroDefId is not read when the player has no hero.
    if (HeroData hero; own && hero.initWithHeroDefId(own->heroDefId, player.getLevel()))
        m_BtnHero0->setHeroData(hero);
    return own;
}

void MsgBoxMission::showEnemyHero() {
    const std::optional<AreaEnemy> enemy = findEnemy();
    m_BtnHero1->setVisible(enemy.has_value());
    if (enemy)
        m_BtnHero1->setHeroData(enemyHeroOf(*enemy));
}

void MsgBoxMission::onBtnTabChange() {
    platformLog(LoginLogId::LevelChosen);
    selectStar(m_TabBar->getCurrentTab() + 1);
}

void MsgBoxMission::onMapAreaMonsterInfo(const HandlerMapEvent& event) {
    // The listener lasts as long as the box, so an answer may belong to an area the player has
    // already left. The level is not compared, as findEnemy reads the one selected now.
    if (event.mapId != m_stage.map || event.areaId != m_stage.area)
        return;
    // Groups that arrive late show their hero at the player's level, not at the one its definition gives.
    if (const std::optional<AreaEnemy> enemy = findEnemy()) {
        m_BtnHero1->setVisible(true);
        m_BtnHero1->setHeroData(makeEnemyHero(*enemy, HandlerRole::getInstance()->getLevel()));
    }
    updateEnemyCardGroup();
}

// The preview

void MsgBoxMission::onHeroClicked() {
    // Must be made visible first, since updateEnemyCardGroup does nothing for a hidden preview.
    m_PanelSidesPreview->setVisible(true);
    m_PanelSidesPreview->showOwnSide();
    updateEnemyCardGroup();
}

void MsgBoxMission::updateEnemyCardGroup() {
    if (!m_PanelSidesPreview->isVisible())
        return;
    const std::optional<AreaEnemy> enemy = findEnemy();
    // Without an enemy, an empty hero and an empty list replace what the preview showed before.
    m_PanelSidesPreview->setEnemyHero(enemy ? enemyHeroOf(*enemy) : HeroData());
    m_PanelSidesPreview->setEnemyCard(enemy ? makeEnemyCards(*enemy) : std::vector<CardData>());
}

// Fighting

void MsgBoxMission::onBtnGuideClicked() {
    MsgBoxFightLogWnd::getInstance()->setAssistType(m_stage.map, m_stage.area, m_stage.stage);
    MsgBoxFightLogWnd::getInstance()->showModal();
}

void MsgBoxMission::onBtnFightClicked() {
    // Only the next level can be fought: with one star that is level 2, and with all stars no
    // level fits. A card bag without room for one more card stops the fight too.
    if (m_stage.stage != m_numStars + 1 || HandlerCardsInfo::getInstance()->checkMaxCardNum(1))
        return;
    if (!HandlerRole::getInstance()->isWithoutBetterWithinCard())
        return fight();
    MsgBoxCommon::getInstance()->ask(
        {.message = tr("ni you geng hao de ka pai wei pei zhi dao ka zu zhong,shi fei ji xu zhan dou?"),
         .title = {},
         .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No,
         .yesText = Question::STR_CONFIRM,
         .okText = Question::STR_CONFIRM,
         .noText = tr("Edit card")},
        {this, &MsgBoxMission::onConfirmContinueFight});
    triggerTutorial("card_edit_#0_#1", m_stage.map, m_stage.area);
}

void MsgBoxMission::onConfirmContinueFight(const MsgBoxEvent& answer) {
    // No is the button labelled "Edit card", so it leads to the deck. Any other answer goes on to
    // the fight.
    if (answer.button != MsgBoxEvent::No)
        return fight();
    closeModal();
    ScreenMgr::getInstance()->pushScreen(ScreenId::Deck);
}

void MsgBoxMission::fight() {
    const MAP_AREA_tag* area = findArea();
    // Too little energy leads to an offer to buy some, and the box stays open. The area is tested
    // first because its cost is read next.
    if (!area || HandlerRole::getInstance()->getEnergy() < area->energyCost)
        return HandlerMaze::getInstance()->requestNormalBuy(E_NORMAL_BUY_TYPE::Energy);
    platformLog(LoginLogId::FightChosen);
    // The request names the map and the area but not the level, which shows only in the text of
    // its conditions.
    HandlerMap::getInstance()->requestStartMapAreaFight(
        m_stage.map, m_stage.area, formatPassConditionDesc(area->levels[m_stage.stage - 1].conditions));
    closeModal();
    platformLog(LoginLogId::FightRequested);
}

} // namespace qf
