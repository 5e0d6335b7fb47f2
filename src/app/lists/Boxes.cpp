/*
 * Registers the game's message-box types with the manager it is given, with one `add` call for
 * each type and each type named once. The calls carry a type and no arguments, so how and when a
 * box is made is left to the manager. The include list is long because each type in angle brackets
 * has to be declared here. A new box therefore usually takes two edits, its header and its line.
 * Nothing is returned or checked, and the manager receives the types from top to bottom.
 */
#include "app/lists/Lists.h"
#include "game/activity/view/MsgBoxActivityEarnings.h"
#include "game/activity/view/MsgBoxCardCollectionAddPlanView.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/activity/view/MsgBoxConsumeRank.h"
#include "game/activity/view/MsgBoxEventPieceRank.h"
#include "game/activity/view/MsgBoxExchange.h"
#include "game/activity/view/MsgBoxGambleShop.h"
#include "game/activity/view/MsgBoxGiftBox.h"
#include "game/activity/view/MsgBoxGiftCompoundList.h"
#include "game/activity/view/MsgBoxGiftDropList.h"
#include "game/activity/view/MsgBoxGiftExchange.h"
#include "game/activity/view/MsgBoxGiftRankList.h"
#include "game/activity/view/MsgBoxMixReward.h"
#include "game/activity/view/MsgBoxMoneyBox.h"
#include "game/activity/view/MsgBoxMoneyBoxPreview.h"
#include "game/activity/view/MsgBoxPelmora.h"
#include "game/activity/view/MsgBoxSevenDayChipTrader.h"
#include "game/activity/view/MsgBoxSevenDayFree.h"
#include "game/activity/view/MsgBoxSevenDayScoreExchange.h"
#include "game/activity/view/MsgBoxSevenDaySearch.h"
#include "game/activity/view/MsgBoxSignInfo.h"
#include "game/activity/view/MsgBoxTrader.h"
#include "game/activity/view/MsgboxCardMixLucky.h"
#include "game/activity/view/MsgboxDailyOff.h"
#include "game/activity/view/MsgboxMulReward.h"
#include "game/activity/view/MsgboxRechargeRebate.h"
#include "game/activity/view/MsgboxRewardLog.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxCardHd.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxCommonReward.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroAwakePreView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/champion/view/MsgBoxChampionBet.h"
#include "game/champion/view/MsgBoxChampionBetBuffInfo.h"
#include "game/champion/view/MsgBoxChampionRankList.h"
#include "game/champion/view/MsgBoxChampionScoreBuffInfo.h"
#include "game/combat/view/MsgBoxBattleReport.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxFunctionUnlock.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/deck/view/PanelCommonThreeDeckView.h"
#include "game/dungeon/view/MsgBoxCrusadeBox.h"
#include "game/dungeon/view/MsgBoxCrusadeIntrodution.h"
#include "game/dungeon/view/MsgBoxCrusadeStore.h"
#include "game/dungeon/view/MsgBoxDungeonChest.h"
#include "game/dungeon/view/MsgBoxDungeonMaterial.h"
#include "game/equip/view/MsgBoxEquipAscend.h"
#include "game/equip/view/MsgBoxEquipDecompose.h"
#include "game/equip/view/MsgBoxEquipDetail.h"
#include "game/equip/view/MsgBoxEquipFilter.h"
#include "game/equip/view/MsgBoxEquipForgeMsg.h"
#include "game/equip/view/MsgBoxEquipForgePrompt.h"
#include "game/equip/view/MsgBoxEquipMount.h"
#include "game/equip/view/MsgBoxEquipObtainMat.h"
#include "game/equip/view/MsgBoxEquipPrompt.h"
#include "game/equip/view/MsgBoxMateriaAscend.h"
#include "game/gem/view/MsgBoxGemFilter.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/gods/view/MsgBoxCardPrew.h"
#include "game/gods/view/MsgBoxEnemyPlayerInfo.h"
#include "game/gods/view/MsgBoxPvpGodsSelectBooty.h"
#include "game/legion/view/MsgBoxLegionApp.h"
#include "game/legion/view/MsgBoxLegionCreate.h"
#include "game/legion/view/MsgBoxLegionEdit.h"
#include "game/legion/view/MsgBoxLegionFlag.h"
#include "game/legion/view/MsgBoxLegionMemberInfo.h"
#include "game/legion/view/MsgBoxLegionRecruit.h"
#include "game/legionwar/view/MsgBoxLegionNewWarGather.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldDetail.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldTeam.h"
#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"
#include "game/legionwar/view/MsgBoxLegionNewWarSignUp.h"
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"
#include "game/legionwar/view/MsgBoxLegionNewWarWareHouse.h"
#include "game/legionwar/view/MsgBoxLegionRankList.h"
#include "game/legionwar/view/MsgBoxLegionShipList.h"
#include "game/legionwar/view/MsgBoxLegionTargetInfo.h"
#include "game/legionwar/view/MsgBoxLegionWarRank.h"
#include "game/legionwar/view/MsgBoxPersonInGuildRankList.h"
#include "game/legionwar/view/MsgBoxRollSelector.h"
#include "game/legionwar/view/MsgboxLegionPlayerInfo.h"
#include "game/lobby/view/MsgBoxChooseLanguage.h"
#include "game/lobby/view/MsgBoxEnterName.h"
#include "game/lobby/view/MsgBoxEntertainYards.h"
#include "game/lobby/view/MsgBoxGamePush.h"
#include "game/lobby/view/MsgBoxGenderSelection.h"
#include "game/lobby/view/MsgBoxInvite.h"
#include "game/lobby/view/MsgBoxMail.h"
#include "game/lobby/view/MsgBoxMapEntrance.h"
#include "game/lobby/view/MsgBoxShare.h"
#include "game/lobby/view/MsgboxPushSetting.h"
#include "game/login/view/MsgBoxAccountBindingInfo.h"
#include "game/login/view/MsgBoxAccountChooseing.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/map/view/MsgBoxFightLogWnd.h"
#include "game/maze/view/MsgBoxMazeEntry.h"
#include "game/maze/view/MsgboxMazeOver.h"
#include "game/mining/view/MsgBoxDigBombRankList.h"
#include "game/mining/view/MsgBoxDigBombReport.h"
#include "game/mining/view/MsgBoxDigBombWaiting.h"
#include "game/mining/view/MsgBoxOreReward.h"
#include "game/mining/view/MsgBoxOreStore.h"
#include "game/mining/view/MsgboxOrePreView.h"
#include "game/monopoly/view/MsgBoxDiceSelect.h"
#include "game/monopoly/view/MsgBoxMonoPolyBlockShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyCombatResult.h"
#include "game/monopoly/view/MsgBoxMonoPolyOption.h"
#include "game/monopoly/view/MsgBoxMonoPolyPropBag.h"
#include "game/monopoly/view/MsgBoxMonoPolyRank.h"
#include "game/monopoly/view/MsgBoxMonoPolyReward.h"
#include "game/monopoly/view/MsgBoxMonoPolyShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyTemple.h"
#include "game/pvp/view/MsgBoxPvPRank.h"
#include "game/pvp/view/MsgBoxPvPReward.h"
#include "game/pvp/view/MsgBoxPvpSetting.h"
#include "game/pvp/view/MsgBoxPvpShowTime.h"
#include "game/pvp/view/MsgBoxRankAward.h"
#include "game/pvp/view/MsgBoxRankList.h"
#include "game/pvp/view/MsgBoxSuperPvpBattleVideoList.h"
#include "game/pvp/view/MsgBoxSuperPvpStore.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/quests/view/MsgBoxGetAchievement.h"
#include "game/quests/view/MsgBoxGetRandomEvent.h"
#include "game/quests/view/MsgBoxOffer.h"
#include "game/quests/view/MsgBoxSendingIo.h"
#include "game/role/view/MsgBoxAgreement.h"
#include "game/role/view/MsgBoxCashInfo.h"
#include "game/role/view/MsgBoxLevelUp.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "game/shop/view/MsgBoxActivityPieceRank.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "game/shop/view/MsgBoxFirstReserve.h"
#include "game/shop/view/MsgBoxGemExchange.h"
#include "game/shop/view/MsgBoxLootPiece.h"
#include "game/shop/view/MsgBoxLootPieceLog.h"
#include "game/shop/view/MsgBoxMateriaShop.h"
#include "game/shop/view/MsgBoxPeachHouseShop.h"
#include "game/shop/view/MsgBoxRechargeBenefit.h"
#include "game/shop/view/MsgBoxSelectPvpGodsCard.h"
#include "game/shop/view/MsgBoxSplit.h"
#include "game/shop/view/MsgBoxTimeLimitMall.h"
#include "game/shop/view/MsgBoxVip.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/social/view/MsgBoxChatEmoticon.h"
#include "game/social/view/MsgBoxChatMenu.h"
#include "game/social/view/MsgBoxLanguageSetting.h"
#include "game/social/view/MsgBoxRoleInfo.h"
#include "game/tower/view/MsgBoxEventPVEBuff.h"
#include "game/tower/view/MsgBoxMagicBookDetail.h"
#include "game/tower/view/MsgBoxMagicBookExchange.h"
#include "game/tower/view/MsgBoxMagicBookSearch.h"
#include "game/tower/view/MsgBoxSkyGateExchange.h"
#include "game/tower/view/MsgBoxSkyGateReport.h"
#include "game/tower/view/MsgBoxTowerRank.h"
#include "game/tower/view/MsgBoxTowerReward.h"
#include "game/tower/view/MsgboxSkyGateClear.h"
#include "game/tower/view/RewardBoxButton.h"
#include "game/tutorial/view/PanelTutorial.h"
#include "game/upgrade/view/MsgBoxEvolveDisplay.h"
#include "game/upgrade/view/MsgBoxHeroSkillView.h"
#include "game/upgrade/view/MsgBoxHeroTalentResult.h"
#include "game/upgrade/view/MsgBoxHeroTalentView.h"
#include "game/war/view/MsgBoxWarAward.h"
#include "game/war/view/MsgBoxWarBattleInfo.h"
#include "game/war/view/MsgBoxWarBattleJion.h"
#include "game/war/view/MsgBoxWarBattleResult.h"
#include "game/war/view/MsgBoxWarBuff.h"
#include "game/war/view/MsgBoxWarBuyMaterials.h"
#include "game/war/view/MsgBoxWarChooseForce.h"
#include "game/war/view/MsgBoxWarPowerFightPreView.h"
#include "game/war/view/MsgBoxWarRank.h"
#include "game/war/view/MsgBoxWarRouteSelect.h"

namespace qf {

// Works on the manager passed in and has no conditions: no edition, language or player setting
// leaves a type out. In `Quillfen::createInitATL` the ListBoxes step comes after StartHandlers and
// before BuildBoxes and the screens. `Quillfen::resetGame` closes the boxes but leaves them built,
// so a box listed here must not count on being rebuilt to drop what it held from the last session.
void addBoxes(MsgboxMgr& boxes) {
    boxes.add<MsgBoxCommon>();
    // No header is named after this type, so it comes in through one of the others. The same holds
    // for a few types below, so an include whose own name appears in no `add` line, such as
    // RewardBoxButton.h, may still be needed.
    boxes.add<MsgBoxCommonLarge>();
    boxes.add<MsgBoxReward>();
    boxes.add<MsgBoxHelp>();
    boxes.add<MsgBoxHeroTalentResult>();
    boxes.add<MsgBoxFilterMenu>();
    boxes.add<MsgBoxHeroTalentView>();
    boxes.add<MsgBoxHeroSkillView>();
    boxes.add<MsgBoxHeroView>();
    boxes.add<MsgBoxCardView>();
    boxes.add<MsgBoxMazeEntry>();
    boxes.add<MsgBoxChat>();
    boxes.add<MsgBoxChatMenu>();
    boxes.add<MsgBoxChatEmoticon>();
    boxes.add<MsgBoxLanguageSetting>();
    // The list is not limited to names with a box in them: this panel goes through the same `add`,
    // and so does PanelCommonThreeDeckView further down. A search for MsgBox alone misses both.
    boxes.add<PanelTutorial>();
    boxes.add<MsgBoxEnterName>();
    boxes.add<MsgBoxGenderSelection>();
    boxes.add<MsgBoxLevelUp>();
    boxes.add<MsgBoxFunctionUnlock>();
    boxes.add<MsgBoxCombatResult>();
    boxes.add<MsgBoxCardHd>();
    boxes.add<MsgBoxSignInfo>();
    boxes.add<MsgBoxCombatLoading>();
    boxes.add<MsgBoxRechargeBenefit>();
    boxes.add<MsgBoxTimeLimitMall>();
    boxes.add<MsgBoxPeachHouseShop>();
    boxes.add<MsgBoxMateriaShop>();
    boxes.add<MsgBoxCrusadeStore>();
    boxes.add<MsgBoxFirstReserve>();
    boxes.add<MsgBoxSkyGateExchange>();
    boxes.add<MsgBoxAchievement>();
    boxes.add<MsgBoxVip>();
    boxes.add<MsgBoxFightLogWnd>();
    // A type of its own beside MsgBoxCardReward, which is listed a little further down. Taking out
    // one of the two lines leaves the other registered.
    boxes.add<MsgBoxCardRewardSimple>();
    boxes.add<MsgBoxAccountChooseing>();
    boxes.add<MsgBoxMail>();
    boxes.add<MsgBoxGetAchievement>();
    boxes.add<MsgBoxRoleInfo>();
    boxes.add<MsgBoxCashInfo>();
    boxes.add<MsgBoxCardReward>();
    // Like the card pair, this one and the MsgBoxReward near the top are separate entries, and
    // each needs its line.
    boxes.add<MsgBoxRewardSimple>();
    boxes.add<MsgBoxBuyPiece>();
    // Breaks the naming pattern, with Msg in front and Box at the end, and no header bears its
    // name. Search for the whole name when looking for where it is used.
    boxes.add<MsgSkyGateRewardBox>();
    // Spelled with a small b, as are several others here. C++ tells Msgbox from MsgBox, so the
    // spelling must match the declaration, and the include must match the file's name wherever the
    // file system heeds case.
    boxes.add<MsgboxPushSetting>();
    boxes.add<MsgBoxRankList>();
    boxes.add<MsgBoxRankAward>();
    // Easily mixed up with its neighbours in name. The header of this one lies under role, that of
    // MsgBoxRoleInfo under social, that of MsgBoxEnemyPlayerInfo under gods and that of
    // MsgboxLegionPlayerInfo under legionwar.
    boxes.add<MsgBoxPlayerInfo>();
    boxes.add<MsgBoxSplit>();
    boxes.add<MsgBoxAccountBindingInfo>();
    boxes.add<MsgBoxCrusadeIntrodution>();
    boxes.add<MsgBoxOffer>();
    boxes.add<MsgBoxSendingIo>();
    boxes.add<MsgBoxInvite>();
    boxes.add<MsgBoxShare>();
    boxes.add<MsgBoxEntertainYards>();
    boxes.add<MsgBoxSkyGateReport>();
    boxes.add<MsgBoxDungeonChest>();
    boxes.add<MsgBoxDungeonMaterial>();
    boxes.add<MsgboxMazeOver>();
    boxes.add<MsgboxSkyGateClear>();
    boxes.add<MsgBoxEventPieceRank>();
    boxes.add<MsgBoxEvolveDisplay>();
    boxes.add<MsgBoxBattleReport>();
    boxes.add<MsgBoxLegionCreate>();
    boxes.add<MsgBoxLegionEdit>();
    boxes.add<MsgBoxLegionFlag>();
    boxes.add<MsgBoxLegionMemberInfo>();
    boxes.add<MsgBoxLegionRecruit>();
    boxes.add<MsgBoxLegionApp>();
    // There is a header called MsgBoxLegionWarRank.h, but no type of just that name is added; the
    // World and Contribute types are registered instead, one line each. A further variant would
    // need a line of its own as well.
    boxes.add<MsgBoxLegionWarRankWorld>();
    boxes.add<MsgBoxLegionWarRankContribute>();
    boxes.add<MsgBoxLegionTargetInfo>();
    boxes.add<MsgBoxCardPackPreview>();
    boxes.add<MsgboxLegionPlayerInfo>();
    boxes.add<MsgBoxLegionShipList>();
    boxes.add<MsgBoxPersonInGuildRankList>();
    boxes.add<MsgBoxLegionRankList>();
    boxes.add<MsgBoxRollSelector>();
    boxes.add<MsgBoxCrusadeBox>();
    boxes.add<MsgBoxSuperPvpStore>();
    boxes.add<MsgBoxSuperPvpBattleVideoList>();
    boxes.add<MsgBoxGemInfo>();
    boxes.add<MsgBoxGemFilter>();
    // Not the same as MsgBoxLanguageSetting near the top: the header of this one lies under lobby,
    // the other's under social.
    boxes.add<MsgBoxChooseLanguage>();
    boxes.add<MsgBoxTowerReward>();
    boxes.add<MsgBoxTowerRank>();
    boxes.add<MsgBoxBuyScroll>();
    boxes.add<MsgBoxCommonReward>();
    boxes.add<MsgboxRechargeRebate>();
    boxes.add<MsgBoxLootPiece>();
    boxes.add<MsgBoxLootPieceLog>();
    boxes.add<MsgBoxGemExchange>();
    boxes.add<MsgBoxGamePush>();
    // Differs from MsgBoxEventPieceRank by one word, and the folders do not help: this header lies
    // under shop, while the other's lies under activity.
    boxes.add<MsgBoxActivityPieceRank>();
    boxes.add<MsgboxDailyOff>();
    boxes.add<MsgBoxActivityEarnings>();
    boxes.add<MsgBoxMagicBookExchange>();
    boxes.add<MsgBoxMagicBookDetail>();
    boxes.add<MsgboxOrePreView>();
    boxes.add<MsgBoxOreReward>();
    boxes.add<MsgBoxOreStore>();
    boxes.add<MsgBoxEventPVEBuff>();
    boxes.add<MsgboxCardMixLucky>();
    boxes.add<MsgBoxMixReward>();
    boxes.add<MsgBoxEnemyPlayerInfo>();
    boxes.add<MsgBoxPvpGodsSelectBooty>();
    boxes.add<MsgBoxSelectPvpGodsCard>();
    // Prew is how the type is really spelled. Other entries end in Preview or PreView, so a search
    // for one spelling does not find them all.
    boxes.add<MsgBoxCardPrew>();
    boxes.add<MsgBoxWarAward>();
    boxes.add<MsgBoxWarBattleJion>();
    boxes.add<MsgBoxWarRouteSelect>();
    boxes.add<MsgBoxWarBuff>();
    boxes.add<MsgBoxWarBattleResult>();
    boxes.add<MsgBoxWarRank>();
    boxes.add<MsgBoxWarBattleInfo>();
    boxes.add<MsgBoxWarChooseForce>();
    boxes.add<MsgBoxWarBuyMaterials>();
    // The word also ends the names of the Gift, Gem, SkyGate, MagicBook and SevenDayScore types in
    // this list. A rename by plain text would be easy to get wrong here; match the whole name.
    boxes.add<MsgBoxExchange>();
    boxes.add<MsgBoxGetRandomEvent>();
    boxes.add<MsgBoxWarPowerFightPreView>();
    boxes.add<MsgBoxMagicBookSearch>();
    boxes.add<MsgBoxChampionRankList>();
    boxes.add<PanelCommonThreeDeckView>();
    boxes.add<MsgBoxChampionBet>();
    boxes.add<MsgboxMulReward>();
    boxes.add<MsgboxRewardLog>();
    // Its header lies with the equip boxes, although MsgBoxMateriaShop, registered much earlier,
    // has its header under shop.
    boxes.add<MsgBoxMateriaAscend>();
    boxes.add<MsgBoxEquipMount>();
    boxes.add<MsgBoxEquipFilter>();
    boxes.add<MsgBoxEquipPrompt>();
    boxes.add<MsgBoxEquipForgePrompt>();
    boxes.add<MsgBoxEquipDetail>();
    boxes.add<MsgBoxEquipDecompose>();
    boxes.add<MsgBoxEquipAscend>();
    boxes.add<MsgBoxEquipObtainMat>();
    boxes.add<MsgBoxEquipForgeMsg>();
    boxes.add<MsgBoxGiftExchange>();
    boxes.add<MsgBoxGiftBox>();
    boxes.add<MsgBoxGiftCompoundList>();
    boxes.add<MsgBoxGiftDropList>();
    boxes.add<MsgBoxGiftRankList>();
    boxes.add<MsgBoxCardCollectionAddPlanView>();
    boxes.add<MsgBoxChampionBetBuffInfo>();
    boxes.add<MsgBoxChampionScoreBuffInfo>();
    // The seven types with NewWar in their names start here and run to MsgBoxLegionNewWarHoldTeam.
    // They are registered in addition to the LegionWar types above and do not take their place.
    boxes.add<MsgBoxLegionNewWarWareHouse>();
    boxes.add<MsgBoxLegionNewWarSignUp>();
    boxes.add<MsgBoxLegionNewWarGather>();
    boxes.add<MsgBoxLegionNewWarHoldDetail>();
    boxes.add<MsgBoxLegionNewWarTax>();
    boxes.add<MsgBoxLegionNewWarReport>();
    boxes.add<MsgBoxLegionNewWarHoldTeam>();
    boxes.add<MsgBoxDigBombWaiting>();
    boxes.add<MsgBoxDigBombRankList>();
    boxes.add<MsgBoxDigBombReport>();
    boxes.add<MsgBoxMoneyBox>();
    boxes.add<MsgBoxMoneyBoxPreview>();
    boxes.add<MsgBoxTrader>();
    boxes.add<MsgBoxGambleShop>();
    boxes.add<MsgBoxSevenDayScoreExchange>();
    boxes.add<MsgBoxSevenDayFree>();
    boxes.add<MsgBoxSevenDayChipTrader>();
    boxes.add<MsgBoxSevenDaySearch>();
    // Separate from the MsgBoxFilterMenu near the top, though both headers lie in the same cards
    // folder. Each is registered by its own exact type, so neither line covers the other.
    boxes.add<MsgBoxArtifactFilterMenu>();
    boxes.add<MsgBoxMapEntrance>();
    // This type and the next write PvP with two capitals, while the two after them write Pvp. The
    // compiler treats these as different names, so copy the spelling from the header.
    boxes.add<MsgBoxPvPRank>();
    boxes.add<MsgBoxPvPReward>();
    boxes.add<MsgBoxPvpSetting>();
    boxes.add<MsgBoxPvpShowTime>();
    boxes.add<MsgBoxConsumeRank>();
    boxes.add<MsgBoxMonoPolyShop>();
    boxes.add<MsgBoxMonoPolyReward>();
    boxes.add<MsgBoxMonoPolyRank>();
    boxes.add<MsgBoxMonoPolyOption>();
    boxes.add<MsgBoxMonoPolyPropBag>();
    // Has its own entry beside MsgBoxCombatResult, whose header lies under map. A change meant for
    // both results has to be made in both types.
    boxes.add<MsgBoxMonoPolyCombatResult>();
    // Belongs to the monopoly folder by its header, though its name lacks the MonoPoly that the
    // lines around it carry.
    boxes.add<MsgBoxDiceSelect>();
    boxes.add<MsgBoxMonoPolyBlockShop>();
    boxes.add<MsgBoxMonoPolyTemple>();
    boxes.add<MsgBoxHeroAwakePreView>();
    boxes.add<MsgBoxPelmora>();
    // A new type added below this line leaves the order in which the manager receives all the
    // others unchanged.
    boxes.add<MsgBoxAgreement>();
}

} // namespace qf
