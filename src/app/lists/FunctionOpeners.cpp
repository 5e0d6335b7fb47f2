// How each function of the game opens, once ModuleMgr has found it unlocked. A row is `{Crusade,
// pushes(ScreenId::Crusade)},` or names a function of the module that takes the request. The members of the four hubs
// are listed in ModuleMgr.

#include "app/lists/Lists.h"
#include "base/StringUtil.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "game/gem/model/HandlerGemEvent.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/PanelLegionMgr.h"
#include "game/legionwar/view/PanelLegionNewWar.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/map/view/ScreenMap.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxMateriaShop.h"
#include "game/shop/view/MsgBoxPeachHouseShop.h"
#include "game/shop/view/MsgBoxTimeLimitMall.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "game/shop/view/ScreenBuyCardNHero.h"
#include "game/tutorial/view/TutorialMgr.h"
#include "game/upgrade/view/PanelCardUpgrade.h"
#include "game/upgrade/view/ScreenArtifactUpgrade.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "game/war/model/HandlerWar.h"

namespace qf {
namespace {

auto pushes(ScreenId id, DynamicAttribute arguments = {}) {
    return [=](const ModuleMgr::Request&) {
        ScreenMgr* screens = ScreenMgr::getInstance();
        screens->pushScreen(id, true, arguments);
        return screens->getScreenById(id) != nullptr;
    };
}

/// Then offers the tutorial of that name. The screen is open whether or not the tutorial plays.
auto pushesThenTeaches(ScreenId id, const char* tutorial) {
    return [=](const ModuleMgr::Request& request) {
        if (!pushes(id)(request))
            return false;
        TutorialMgr::getInstance()->triggerTutorial(tutorial);
        return true;
    };
}

/// The portal without a guild, else the guild's own screen; the text "store" shows its store alone.
bool openGuild(const ModuleMgr::Request& request) {
    if (!isFeatureOn(Feature::Legion))
        return false;
    const bool hasGuild = HandlerLegion::getInstance()->hasGuild();
    if (!pushes(hasGuild ? ScreenId::LegionMgr : ScreenId::LegionPortal)(request))
        return false;
    if (!hasGuild)
        return true;
    PanelLegionMgr& guild = ScreenMgr::getInstance()->getScreen<ScreenLegionMgr>()->panel();
    if (request.text == "store")
        guild.selectTab(PanelLegionMgr::TabStore);
    // "2_5_31" opens stronghold 5 on the war's map, for reinforcement 31, and "2" the map alone. The chat's stronghold
    // links, which begin with 1, open the screen as it stands.
    constexpr int32_t kStrongholdView = 2;
    const std::vector<std::string> parts = StringUtil::splitString(request.text, "_");
    const int32_t view = StringUtil::str2int(parts[0]);
    if (view == kStrongholdView) {
        const int32_t holdId = parts.size() > 1 ? StringUtil::str2int(parts[1]) : 0;
        if (holdId != 0)
            guild.strongholdPage().selectHold(holdId, parts.size() > 2 ? StringUtil::str2int(parts[2]) : 0, true, false,
                                              false);
        guild.selectTab(PanelLegionMgr::TabNewWar);
    }
    // The war's copies come with every visit, for its troops' decks.
    HandlerLegion::getInstance()->requestNewWarGetCards();
    return true;
}

/// Only while the tournament is enabled.
bool openTournament(const ModuleMgr::Request& request) {
    return HandlerChampion::getInstance()->isEnable() && pushes(ScreenId::Champion)(request);
}

bool openCardUpgrade(const ModuleMgr::Request&) {
    PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab);
    TutorialMgr::getInstance()->triggerTutorial("upgrade_card_enter");
    return PanelCardUpgrade::getInstance() != nullptr;
}

bool openCampaign(const ModuleMgr::Request& request) {
    const auto stage = CampaignStage::fromCode(static_cast<int>(request.parameter));
    return ScreenMap::open(stage.map, stage.area);
}

/// With a text, straight to the draw that is paid in that money.
bool openGemDraw(const ModuleMgr::Request& request) {
    if (request.text.empty())
        return pushes(ScreenId::GemDrawSelect)(request);
    const auto money = static_cast<int32_t>(request.parameter);
    return pushes(ScreenId::GemDraw, DynamicAttribute().setInt(HandlerGemEvent::GEM_DRAW_MONEYTYPE, money))(request);
}

/// The parameter is the position whose forge list shows.
bool openEquipment(const ModuleMgr::Request& request) {
    return PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE, PanelEquipMateriaPack::BOX_HAVE_EQUIP,
                                       static_cast<E_EQUIPMENT_POS_TYPE_T>(request.parameter));
}

/// The text is the number of the hub's tab.
bool openActivityHub(const ModuleMgr::Request& request) {
    return PanelActivityAll::open(static_cast<PanelActivityAll::TAB_ID>(StringUtil::str2int(request.text)));
}

/// Always starts from the current deck's hero, also when the screen is already showing.
bool openHeroUpgrade(const ModuleMgr::Request& request) {
    const bool wasShowing = ScreenMgr::getInstance()->getCurScreenId() == ScreenId::HeroUpgrade;
    const auto reset = DynamicAttribute().setString(PanelHeroUpgrade::kOperation, PanelHeroUpgrade::kOperationReset);
    if (!pushes(ScreenId::HeroUpgrade, reset)(request))
        return false;
    // A push of the screen that shows does not enter it again, so the panel starts over here.
    if (PanelHeroUpgrade* panel = PanelHeroUpgrade::getInstance(); wasShowing && panel) {
        panel->reset();
        panel->updateUi();
    }
    TutorialMgr::getInstance()->triggerTutorial("upgrade_hero_enter");
    return true;
}

/// The text is the artifact's id, "-1" for none.
bool openArtifactUpgrade(const ModuleMgr::Request& request) {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenArtifactUpgrade>();
    if (!screen)
        return false;
    screen->panel().setupUi(StringUtil::str2int64(request.text));
    return pushes(ScreenId::ArtifactUpgrade)(request);
}

/// The recruit screen, on the menu or on the card page.
auto recruitsOn(ScreenBuyCardNHero::PANEL page) {
    return [=](const ModuleMgr::Request& request) {
        auto* screen = ScreenMgr::getInstance()->getScreen<ScreenBuyCardNHero>();
        if (!screen)
            return false;
        screen->showPanel(page, false);
        return pushes(ScreenId::BuyCardNHero)(request);
    };
}

bool openCardTemple(const ModuleMgr::Request& request) {
    if (!recruitsOn(ScreenBuyCardNHero::PANEL::PANEL_CARD)(request))
        return false;
    TutorialMgr::getInstance()->triggerTutorial("temple_card_enter");
    return true;
}

/// The forces hall for a player with a force, else the choice of one; the war's awards and towers are asked for.
bool openFactionWar(const ModuleMgr::Request& request) {
    HandlerWar& war = *HandlerWar::getInstance();
    if (!pushes(war.hasForce() ? ScreenId::WarHall : ScreenId::WarChooseForce)(request))
        return false;
    war.requestBattleRewardCfg();
    war.requestTowerCfg();
    return true;
}

/// With a text, straight to a draw shown in the parameter's money: the score's menu for skill score, else the other.
bool openSkillDraw(const ModuleMgr::Request& request) {
    if (request.text.empty())
        return pushes(ScreenId::SkillDrawSelect)(request);
    const auto money = static_cast<EShopMoney>(request.parameter);
    const EShopMenu menu =
        money == EShopMoney::SkillScore ? EShopMenu::SkillDrawWithScore : EShopMenu::SkillDrawWithCash;
    return PanelShopBuyResult2::openSkillDraw(menu, money);
}

template <class Box>
bool shows(const ModuleMgr::Request&) {
    return Box::getInstance()->showModal();
}

bool openTimeLimitMall(const ModuleMgr::Request& request) {
    HandlerMall::getSecretMallList();
    return shows<MsgBoxTimeLimitMall>(request);
}

} // namespace

std::vector<ModuleMgr::Opener> listFunctionOpeners() {
    using enum E_FUNCTION_ID;
    return {
        {Campaign, openCampaign},
        {GrowthHub, pushes(ScreenId::UpgradeMenu)},
        {DrawShop, recruitsOn(ScreenBuyCardNHero::PANEL::PANEL_MENU)},
        {PvpHub, pushes(ScreenId::PvpMain)},
        {SecretPortals, pushes(ScreenId::SecretPortals)},
        {ActivityHub, openActivityHub},
        {CardUpgrade, openCardUpgrade},
        {HeroRecruit, pushes(ScreenId::HeroBuyResult)},
        {CardTemple, openCardTemple},
        {HeroUpgrade, openHeroUpgrade},
        {Ladder, pushesThenTeaches(ScreenId::PvpRank, "pvp_zone_enter")},
        {Rob, pushesThenTeaches(ScreenId::PvpRob, "pvp_rob_enter")},
        {SkyGate, pushes(ScreenId::SkyGate, DynamicAttribute().setString("tab", "main"))},
        {TimeLimitMall, openTimeLimitMall},
        {Crusade, pushes(ScreenId::Crusade)},
        {RaceDungeon, pushes(ScreenId::Dungeon)},
        {CardEvolution, pushes(ScreenId::CardEvolve, DynamicAttribute().setString("setup", "evolve"))},
        {Guild, openGuild},
        {GemBackpack,
         pushes(ScreenId::GemBackpack, DynamicAttribute().setBool(HandlerGemEvent::GEM_BACKPACK_RESET_FLITER, true))},
        {GemDraw, openGemDraw},
        {ShopOverview, pushes(ScreenId::ShopOverView)},
        {MagicBook, pushes(ScreenId::MagicBook)},
        {Mine, pushes(ScreenId::OreEnter)},
        {FactionWar, openFactionWar},
        {SkillDraw, openSkillDraw},
        {Tournament, openTournament},
        {Equipment, openEquipment},
        {PeachHouseShop, shows<MsgBoxPeachHouseShop>},
        {ActivityHubSecondTab,
         [](const ModuleMgr::Request&) { return PanelActivityAll::open(PanelActivityAll::TAB_ID::TAB_GIFT_COUPON); }},
        {MateriaShop, shows<MsgBoxMateriaShop>},
        {DigBomb,
         [](const ModuleMgr::Request&) {
             if (!HandlerDigBomb::getInstance()->isOpen())
                 return false;
             ScreenMgr::getInstance()->pushScreen(ScreenId::DigBombMain);
             return true;
         }},
        {ArtifactUpgrade, openArtifactUpgrade},
        {PvpLobby, pushes(ScreenId::PvPLobby)},
        {Monopoly, pushes(ScreenId::MonoPolyLobby)},
    };
}

} // namespace qf
