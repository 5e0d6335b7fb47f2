// Classes whose code goes by a module path of its own in the binding log. The path stands for the class's module
// rather than for our file, so a class keeps it wherever its code lives; one module may hold several classes.

#include "gui/core/BindingSource.h"

#include "base/Rtti.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qf {
namespace {

using SourceEntry = std::pair<std::string_view, std::string_view>;

/// Class name, module path; sorted by class name.
constexpr std::array kModulePaths = std::to_array<SourceEntry>({
    {"ActionMaskOffset", "controls_ex/PictureMask"},
    {"BtnLegion", "Classes/modules/legion/PanelLegionMgr"},
    {"CardCollectItem", "Classes/modules/activity/PanelCardCollection"},
    {"CardPackItem", "Classes/modules/activity/PanelCardPack"},
    {"CollectionHeadItem", "Classes/modules/activity/PanelCardCollection"},
    {"GambleButton", "Classes/modules/activity/GambleButton"},
    {"GiftRankFastList", "Classes/modules/activity/MsgBoxGiftRankList"},
    {"IButtonHero", "Classes/modules/hero/ButtonHeros"},
    {"LegionStoreItem", "Classes/modules/legion/PanelLegionMgr"},
    {"MsgBoxAchievement", "Classes/modules/achievement/MsgBoxAchievement"},
    {"MsgBoxActivityPieceRank", "Classes/modules/shop/MsgBoxActivityPieceRank"},
    {"MsgBoxBattleReport", "Classes/modules/combat/MsgBoxCombatResult"},
    {"MsgBoxCardCollectionAddPlanView", "Classes/modules/activity/MsgBoxCardCollectionAddPlanView"},
    {"MsgBoxCardPackPreview", "Classes/modules/activity/PanelCardPack"},
    {"MsgBoxCardPrew", "Classes/modules/pvp_gods/MsgBoxCardPrew"},
    {"MsgBoxChat", "Classes/modules/chat/MsgBoxChat"},
    {"MsgBoxCombatLoading", "Classes/modules/loading/MsgBoxCombatLoading"},
    {"MsgBoxCombatResult", "Classes/modules/combat/MsgBoxCombatResult"},
    {"MsgBoxConsumeRank", "Classes/modules/activity/MsgBoxConsumeRank"},
    {"MsgBoxCrusadeBox", "Classes/modules/crusade/MsgBoxCrusadeBox"},
    {"MsgBoxDiceSelect", "Classes/modules/monopoly/MsgBoxDiceSelect"},
    {"MsgBoxEnemyPlayerInfo", "Classes/modules/pvp_gods/MsgBoxEnemyPlayerInfo"},
    {"MsgBoxEquipAscend", "Classes/modules/equip/MsgBoxEquipAscend"},
    {"MsgBoxEquipDecompose", "Classes/modules/equip/MsgBoxEquipDecompose"},
    {"MsgBoxEquipDetail", "Classes/modules/equip/MsgBoxEquipDetail"},
    {"MsgBoxEquipFilter", "Classes/modules/equip/MsgBoxEquipFilter"},
    {"MsgBoxEquipForgeMsg", "Classes/modules/equip/MsgBoxEquipForgeMsg"},
    {"MsgBoxEquipForgePrompt", "Classes/modules/equip/MsgBoxEquipForgePrompt"},
    {"MsgBoxEquipMount", "Classes/modules/equip/MsgBoxEquipMount"},
    {"MsgBoxEquipObtainMat", "Classes/modules/equip/MsgBoxEquipObtainMat"},
    {"MsgBoxEquipPrompt", "Classes/modules/equip/MsgBoxEquipPrompt"},
    {"MsgBoxEventPVEBuff", "Classes/modules/pve_buff/MsgBoxEventPVEBuff"},
    {"MsgBoxEventPieceRank", "Classes/modules/activity/MsgBoxEventPieceRank"},
    {"MsgBoxEvolveDisplay", "Classes/modules/evolve/MsgBoxEvolveDisplay"},
    {"MsgBoxFightLogWnd", "Classes/modules/map/MsgBoxFightLogWnd"},
    {"MsgBoxFirstReserve", "Classes/modules/assistant/MsgBoxFirstReserve"},
    {"MsgBoxGambleShop", "Classes/modules/activity/MsgBoxGambleShop"},
    {"MsgBoxGetAchievement", "Classes/modules/achievement/MsgBoxGetAchievement"},
    {"MsgBoxGetRandomEvent", "Classes/modules/assistant/MsgBoxGetRandomEvent"},
    {"MsgBoxGiftRankList", "Classes/modules/activity/MsgBoxGiftRankList"},
    {"MsgBoxHeroAwakePreView", "Classes/modules/hero/MsgBoxHeroAwakePreView"},
    {"MsgBoxHeroSkillView", "Classes/modules/hero/MsgBoxHeroSkillView"},
    {"MsgBoxHeroTalentResult", "Classes/modules/hero/MsgBoxHeroTalentResult"},
    {"MsgBoxHeroTalentView", "Classes/modules/hero/MsgBoxHeroTalentView"},
    {"MsgBoxHeroView", "Classes/modules/hero/MsgBoxHeroView"},
    {"MsgBoxLegionApp", "Classes/modules/legion/MsgBoxLegionApp"},
    {"MsgBoxLegionCopyAllocationRecord", "Classes/modules/legion_copy/MsgBoxLegionCopyAllocationRecord"},
    {"MsgBoxLegionCopyBooty", "Classes/modules/legion_copy/MsgBoxLegionCopyBooty"},
    {"MsgBoxLegionCopyBootyDetail", "Classes/modules/legion_copy/MsgBoxLegionCopyBootyDetail"},
    {"MsgBoxLegionCopyDrop", "Classes/modules/legion_copy/MsgBoxLegionCopyDrop"},
    {"MsgBoxLegionCopyHurtRank", "Classes/modules/legion_copy/MsgBoxLegionCopyHurtRank"},
    {"MsgBoxLegionCopyMission", "Classes/modules/legion_copy/MsgBoxLegionCopyMission"},
    {"MsgBoxLegionCreate", "Classes/modules/legion/MsgBoxLegionCreate"},
    {"MsgBoxLegionEdit", "Classes/modules/legion/MsgBoxLegionEdit"},
    {"MsgBoxLegionFlag", "Classes/modules/legion/MsgBoxLegionFlag"},
    {"MsgBoxLegionMemberInfo", "Classes/modules/legion/MsgBoxLegionMemberInfo"},
    {"MsgBoxLegionRecruit", "Classes/modules/legion/MsgBoxLegionRecruit"},
    {"MsgBoxLootPiece", "Classes/modules/loot_piece/MsgBoxLootPiece"},
    {"MsgBoxLootPieceLog", "Classes/modules/loot_piece/MsgBoxLootPieceLog"},
    {"MsgBoxMapRecommend", "Classes/modules/map/MsgBoxMapRecommend"},
    {"MsgBoxMateriaShop", "Classes/modules/mall/MsgBoxMateriaShop"},
    {"MsgBoxMission", "Classes/modules/map/MsgBoxMission"},
    {"MsgBoxMixReward", "Classes/modules/activity/MsgBoxMixReward"},
    {"MsgBoxMoneyBox", "Classes/modules/activity/MsgBoxMoneyBox"},
    {"MsgBoxMoneyBoxPreview", "Classes/modules/activity/MsgBoxMoneyBoxPreview"},
    {"MsgBoxMonoPolyBlockShop", "Classes/modules/monopoly/MsgBoxMonoPolyBlockShop"},
    {"MsgBoxMonoPolyCombatResult", "Classes/modules/monopoly/MsgBoxMonoPolyCombatResult"},
    {"MsgBoxMonoPolyOption", "Classes/modules/monopoly/MsgBoxMonoPolyOption"},
    {"MsgBoxMonoPolyPropBag", "Classes/modules/monopoly/MsgBoxMonoPolyPropBag"},
    {"MsgBoxMonoPolyRank", "Classes/modules/monopoly/MsgBoxMonoPolyRank"},
    {"MsgBoxMonoPolyReward", "Classes/modules/monopoly/MsgBoxMonoPolyReward"},
    {"MsgBoxMonoPolyShop", "Classes/modules/monopoly/MsgBoxMonoPolyShop"},
    {"MsgBoxMonoPolyTemple", "Classes/modules/monopoly/MsgBoxMonoPolyTemple"},
    {"MsgBoxOffer", "Classes/modules/earncoin/MsgBoxOffer"},
    {"MsgBoxPeachHouseShop", "Classes/modules/mall/MsgBoxPeachHouseShop"},
    {"MsgBoxPelmora", "Classes/modules/activity/MsgBoxPelmora"},
    {"MsgBoxPvPRank", "Classes/modules/pvp/MsgBoxPvPRank"},
    {"MsgBoxPvPReward", "Classes/modules/pvp/MsgBoxPvPReward"},
    {"MsgBoxPvpGodsSelectBooty", "Classes/modules/pvp_gods/MsgBoxPvpGodsSelectBooty"},
    {"MsgBoxPvpSetting", "Classes/modules/pvp/MsgBoxPvpSetting"},
    {"MsgBoxPvpShowTime", "Classes/modules/pvp/MsgBoxPvpShowTime"},
    {"MsgBoxRankAward", "Classes/modules/pvp/MsgBoxRankAward"},
    {"MsgBoxRankList", "Classes/modules/pvp/MsgBoxRankList"},
    {"MsgBoxRechargeBenefit", "Classes/modules/recharge/MsgBoxRechargeBenefit"},
    {"MsgBoxSendingIo", "Classes/modules/earncoin/MsgBoxSendingIo"},
    {"MsgBoxSevenDayChipTrader", "Classes/modules/activity/MsgBoxSevenDayChipTrader"},
    {"MsgBoxSevenDayFree", "Classes/modules/activity/MsgBoxSevenDayFree"},
    {"MsgBoxSevenDayScoreExchange", "Classes/modules/activity/MsgBoxSevenDayScoreExchange"},
    {"MsgBoxSevenDaySearch", "Classes/modules/activity/MsgBoxSevenDaySearch"},
    {"MsgBoxSignInfo", "Classes/modules/activity/MsgBoxSignInfo"},
    {"MsgBoxSplit", "Classes/modules/shop/MsgBoxSplit"},
    {"MsgBoxSuperPvpBattleVideoList", "Classes/modules/super_pvp/PanelSuperPvpLog"},
    {"MsgBoxSuperPvpStore", "Classes/modules/super_pvp/MsgBoxSuperPvpStore"},
    {"MsgBoxTimeLimitMall", "Classes/modules/mall/MsgBoxTimeLimitMall"},
    {"MsgBoxTowerRank", "Classes/modules/tower/MsgBoxTowerRank"},
    {"MsgBoxTowerReward", "Classes/modules/tower/MsgBoxTowerReward"},
    {"MsgBoxVip", "Classes/modules/mall/MsgBoxVip"},
    {"MsgboxCardMixLucky", "Classes/modules/activity/PanelCardMixMain"},
    {"MsgboxMulReward", "Classes/modules/activity/MsgboxMulReward"},
    {"MsgboxRewardLog", "Classes/modules/activity/MsgboxRewardLog"},
    {"PanelActivityAll", "Classes/modules/activity/PanelActivityAll"},
    {"PanelAssistant", "Classes/modules/assistant/PanelAssistant"},
    {"PanelCapsule", "Classes/modules/activity/PanelCapsule"},
    {"PanelCardCollection", "Classes/modules/activity/PanelCardCollection"},
    {"PanelCardMixActivity", "Classes/modules/activity/PanelCardMixActivity"},
    {"PanelCardMixMain", "Classes/modules/activity/PanelCardMixMain"},
    {"PanelCardPack", "Classes/modules/activity/PanelCardPack"},
    {"PanelCardPiece", "Classes/modules/shop/PanelCardPiece"},
    {"PanelCardPieceActivity", "Classes/modules/shop/PanelCardPieceActivity"},
    {"PanelCardStrengthen", "Classes/modules/upgrade/PanelCardStrengthen"},
    {"PanelCardViewSmall", "Classes/modules/common/PanelCardViewSmall"},
    {"PanelCardsInfo", "Classes/modules/cards_info/PanelCardsInfo"},
    {"PanelCombat", "Classes/modules/combat/PanelCombat"},
    {"PanelCombatHero", "Classes/modules/combat/PanelCombat"},
    {"PanelCombatRewardItem", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelCommonDeckEditor", "Classes/modules/common/PanelCommonDeckEditor"},
    {"PanelCommonThreeDeckEditor", "Classes/modules/common/PanelCommonThreeDeckEditor"},
    {"PanelCommonThreeDeckView", "Classes/modules/common/PanelCommonThreeDeckView"},
    {"PanelConditionItem", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelDeck", "Classes/modules/deck/PanelDeck"},
    {"PanelDeckEditor", "Classes/modules/deck/PanelDeck"},
    {"PanelEarnCoin", "Classes/modules/earncoin/PanelEarnCoin"},
    {"PanelEnergyItem", "Classes/modules/activity/PanelEnergyItem"},
    {"PanelEvolveMain", "Classes/modules/evolve/PanelEvolveMain"},
    {"PanelExchangeCard", "Classes/modules/activity/PanelExchangeCard"},
    {"PanelFinalSkill", "Classes/modules/combat/PanelCombat"},
    {"PanelFriend", "Classes/modules/social/PanelFriend"},
    {"PanelFriendAdd", "Classes/modules/social/PanelFriendAdd"},
    {"PanelFriendApply", "Classes/modules/social/PanelFriendApply"},
    {"PanelGamble", "Classes/modules/activity/PanelGamble"},
    {"PanelGambleGold", "Classes/modules/activity/PanelGambleGold"},
    {"PanelGameMall", "Classes/modules/mall/PanelGameMall"},
    {"PanelGetWelfare", "Classes/modules/activity/PanelGetWelfare"},
    {"PanelGiftRankItem", "Classes/modules/activity/MsgBoxGiftRankList"},
    {"PanelHeroSelect", "Classes/modules/hero/PanelHeroSelect"},
    {"PanelHeroUpgrade", "Classes/modules/hero/PanelHeroUpgrade"},
    {"PanelHeroViewEquip", "Classes/modules/hero/MsgBoxHeroView"},
    {"PanelHeroViewSkill", "Classes/modules/hero/MsgBoxHeroView"},
    {"PanelLaunchLicense", "Classes/modules/loading/PanelLaunchLicense"},
    {"PanelLaunchMinor", "Classes/modules/loading/PanelLaunchMinor"},
    {"PanelLaunchProvision", "Classes/modules/loading/PanelLaunchProvision"},
    {"PanelLaunchPublisher", "Classes/modules/loading/PanelLaunchPublisher"},
    {"PanelLegionCopy", "Classes/modules/legion_copy/PanelLegionCopy"},
    {"PanelLegionCopyList", "Classes/modules/legion_copy/PanelLegionCopyList"},
    {"PanelLegionMemberItem", "Classes/modules/legion/PanelLegionMgr"},
    {"PanelLegionMgr", "Classes/modules/legion/PanelLegionMgr"},
    {"PanelLegionMine", "Classes/modules/legion/PanelLegionMgr"},
    {"PanelLegionPortal", "Classes/modules/legion/PanelLegionPortal"},
    {"PanelLegionSearch", "Classes/modules/legion/PanelLegionSearch"},
    {"PanelLegionWar", "Classes/modules/legion/PanelLegionMgr"},
    {"PanelLoading", "Classes/modules/loading/PanelLoading"},
    {"PanelLoseEffect", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelMall", "Classes/modules/mall/PanelMall"},
    {"PanelMemberMenu", "Classes/modules/legion/PanelLegionMgr"},
    {"PanelMonoPoly", "Classes/modules/monopoly/PanelMonoPoly"},
    {"PanelMonoPolyBag", "Classes/modules/monopoly/PanelMonoPolyBag"},
    {"PanelMonoPolyBoss", "Classes/modules/monopoly/PanelMonoPolyBoss"},
    {"PanelMonoPolyLobby", "Classes/modules/monopoly/PanelMonoPolyLobby"},
    {"PanelMonoPolyMap", "Classes/modules/monopoly/PanelMonoPolyMap"},
    {"PanelMonoPolyRewardFloorItem", "Classes/modules/monopoly/MsgBoxMonoPolyReward"},
    {"PanelMonoPolyRewardRankItem", "Classes/modules/monopoly/MsgBoxMonoPolyReward"},
    {"PanelProgress", "Classes/modules/loading/PanelProgress"},
    {"PanelProtectPieceDeck", "Classes/modules/loot_piece/PanelProtectPieceDeck"},
    {"PanelPvPLobby", "Classes/modules/pvp/PanelPvPLobby"},
    {"PanelPvpClassicLogItem", "Classes/modules/pvp/PanelPvpLog"},
    {"PanelPvpGodsBattleVideoList", "Classes/modules/pvp_gods/PanelPvpGodsBattleVideoList"},
    {"PanelPvpGodsLogItem", "Classes/modules/pvp/PanelPvpLog"},
    {"PanelPvpGodsMain", "Classes/modules/pvp_gods/PanelPvpGodsMain"},
    {"PanelPvpGodsMainEnemy", "Classes/modules/pvp_gods/PanelPvpGodsMainEnemy"},
    {"PanelPvpGodsSet", "Classes/modules/pvp_gods/PanelPvpGodsSet"},
    {"PanelPvpLog", "Classes/modules/pvp/PanelPvpLog"},
    {"PanelPvpLogItem", "Classes/modules/pvp/PanelPvpLog"},
    {"PanelPvpMain", "Classes/modules/pvp/PanelPvpMain"},
    {"PanelPvpRank", "Classes/modules/pvp/PanelPvpRank"},
    {"PanelPvpRob", "Classes/modules/pvp/PanelPvpRob"},
    {"PanelPvpRobLogItem", "Classes/modules/pvp/PanelPvpLog"},
    {"PanelPvpRobTarget", "Classes/modules/pvp/PanelPvpRobTarget"},
    {"PanelRechargeList", "Classes/modules/recharge/PanelRechargeList"},
    {"PanelResultDungeon", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelResultLegionCopy", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelResultLegionWar", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelResultLoseCommon", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelResultLoseRecommend", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelResultMaze", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelResultNormal", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelResultSuperPvp", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PanelSell", "Classes/modules/sell/PanelSell"},
    {"PanelSevenDay", "Classes/modules/activity/PanelSevenDay"},
    {"PanelSevenDayTaskItem", "Classes/modules/activity/PanelSevenDay"},
    {"PanelShopItem", "Classes/modules/shop/PanelShopItem"},
    {"PanelShopOverView", "Classes/modules/mall/PanelShopOverView"},
    {"PanelSignAwardItem", "Classes/modules/activity/PanelSignAwardItem"},
    {"PanelSkillSell", "Classes/modules/sell/PanelSkillSell"},
    {"PanelSkillUpgrade", "Classes/modules/upgrade/PanelSkillUpgrade"},
    {"PanelSocial", "Classes/modules/social/PanelSocial"},
    {"PanelSuperPvp", "Classes/modules/super_pvp/PanelSuperPvp"},
    {"PanelSuperPvpLogItem", "Classes/modules/super_pvp/PanelSuperPvpLog"},
    {"PanelSuperPvpRankList", "Classes/modules/super_pvp/PanelSuperPvpRankList"},
    {"PanelSuperPvpVideoItem", "Classes/modules/super_pvp/PanelSuperPvpLog"},
    {"PanelTutorial", "Classes/modules/tutorial/PanelTutorial"},
    {"PanelWinEffect", "Classes/modules/combat/MsgBoxCombatResult"},
    {"PictureMask", "controls_ex/PictureMask"},
    {"PictureRandomEvent", "Classes/modules/assistant/PictureRandomEvent"},
    {"RankPlayerItem", "Classes/modules/pvp/PanelPvpRank"},
    {"SkillItem", "Classes/modules/upgrade/SkillItem"},
    {"SpecialTabBar", "Classes/modules/activity/SpecialTabBar"},
    {"SpecialTabItem", "Classes/modules/activity/SpecialTabBar"},
    {"WinnerInfoItem", "Classes/modules/activity/WinnerInfoItem"},
});

// The search in modulePath needs this order, and a row out of place would make some names miss
// without a word, so the build stops instead. The order is by character code, not by alphabet:
// capitals come before small letters, which puts "MsgBoxVip" before "MsgboxCardMixLucky", and
// "PanelCardViewSmall" before "PanelCardsInfo". Equal neighbours pass the check; of two rows with
// one name the search would return the first.
static_assert(std::ranges::is_sorted(kModulePaths, {}, &SourceEntry::first));

// Takes the bare class name, without namespace or template arguments, and matches it whole and by
// case. The view returned points into the table's string literals, so it stays valid as long as
// the program runs. An empty view means that there is no row, and callers test for just that, so a
// row must not have an empty path.
std::string_view modulePath(std::string_view className) {
    // The first row whose name is not less than the one asked for, comparing names alone and
    // leaving the paths out. For a name without a row this is the row that would follow it:
    // "PanelDeckList" lands on "PanelEarnCoin".
    const auto* found = std::ranges::lower_bound(kModulePaths, className, {}, &SourceEntry::first);
    // The end has to be ruled out before the row is read: "qf", which enclosingClassPath asks for
    // when no inner class has a path, sorts after the last row, "WinnerInfoItem", as small letters
    // follow capitals. The comparison then turns away a mere neighbour, such as the
    // "PanelEarnCoin" found for "PanelDeckList".
    return found != kModulePaths.end() && found->first == className ? found->second : std::string_view{};
}

/// The path of the innermost class a qualified function name lies in that has one: for
/// "bool qf::PanelDeck::postAttachedFromXml()" PanelDeck's, else qf's. A lambda's name runs on after its function's
/// "()", which is where the search stops.
std::string_view enclosingClassPath(std::string_view function) {
    // The parameters have to go before the search from the right, for their types hold "::" too:
    // in "void qf::PanelDeck::open(qf::PanelMall::Mode)" PanelMall would be met before PanelDeck.
    // A name without a bracket is kept whole, since find then gives npos and substr takes all
    // there is. The return type is still in front and is dealt with below.
    std::string_view scope = function.substr(0, function.find('('));
    // Goes outwards one scope a turn, and looks for the next "::" only after the body has cut the
    // last one off, so the text shrinks each time and the loop ends. "std::string
    // qf::CoordinateUtil::getWindowPath" asks for "CoordinateUtil", then "qf", then "std", and
    // none of them has a row. A free function outside any namespace has no "::" and skips the
    // loop.
    for (size_t colons = scope.rfind("::"); colons != std::string_view::npos; colons = scope.rfind("::")) {
        // The first cut drops the function's own name, which is thus never taken for a class. For
        // a constructor, "qf::PanelDeck::PanelDeck" becomes "qf::PanelDeck", and the class is
        // still found. Later cuts drop a class or namespace that had no path.
        scope = scope.substr(0, colons);
        // Takes what follows the last separator: a colon ends an outer scope, a space, star or
        // ampersand ends the return type, and the others belong to template arguments. Where there
        // is no separator, npos + 1 wraps round to 0 and the whole scope is the name, as for
        // "PanelDeck::open". A scope that ends in ">" gives an empty name, which matches no row,
        // and the search goes on outwards.
        const std::string_view className = scope.substr(scope.find_last_of(" :*&<>,") + 1);
        // The first hit wins, so a nested class with a row of its own comes before the class
        // around it, while one without a row takes the outer path: in "qf::PanelDeck::Row::fill"
        // there is none for "Row", and PanelDeck's is returned.
        if (const std::string_view path = modulePath(className); !path.empty())
            return path;
    }
    // Reached by free functions and by classes without a row. The empty view is no error; it tells
    // bindingSource to try the window's class next.
    return {};
}

} // namespace

// Tries the sources from the most exact to the least, and the order matters, since several may
// have a path at once. The default for `caller` is evaluated where the call is written, so a
// helper that binds on behalf of others has to take a location itself and hand it on, or its own
// function and file are used here. Nothing is allocated: the view points either into the table or
// into the text of the caller's file name.
std::string_view bindingSource(const std::source_location& caller, const Rtti* window) {
    // The code that binds counts for more than the window it binds on: a call made in PanelDeck on
    // a MsgBoxVip window is logged under PanelDeck's path. This rests on function_name giving a
    // qualified name, whose form the standard leaves to the implementation; a bare "open" finds
    // nothing here and falls through to the steps below.
    if (const std::string_view path = enclosingClassPath(caller.function_name()); !path.empty())
        return path;
    // Code of a shared base, or of no class, binds for the window's class where that has a path.
    if (const std::string_view path = window ? modulePath(window->getClsName()) : std::string_view{}; !path.empty())
        return path;
    // Else it belongs to the class its file is named after, as the rows kept in their list's file do.
    const std::string_view file = caller.file_name();
    // The part after the last slash: "src/gui/PanelDeck.cpp" gives "PanelDeck.cpp". Without a
    // slash rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    const std::string_view fileName = file.substr(file.rfind('/') + 1);
    // The name is cut at its first dot, so "PanelDeck.cpp" asks for "PanelDeck"; without a dot it
    // is asked for whole. This serves helper classes and free functions that have no row but live
    // in the file of a class that has one. For them the file's name matters: renaming the file
    // changes what they are logged under.
    if (const std::string_view path = modulePath(fileName.substr(0, fileName.find('.'))); !path.empty())
        return path;
    // No class led to a path, so the name is given with its extension, as in "CoordinateUtil.cpp".
    // It cannot be mistaken for a module path: each path in the table holds a slash and has no
    // extension, while this name has no slash left.
    return fileName;
}

} // namespace qf
