// A row is `reader.addParser<PanelParserTemplate<PanelMailItem>>();`. The order does not matter: they stand by module.
#include "app/lists/Lists.h"
#include "game/activity/view/CardCollectItem.h"
#include "game/activity/view/CollectionHeadItem.h"
#include "game/activity/view/ConsumeRankFastList.h"
#include "game/activity/view/GambleButton.h"
#include "game/activity/view/MsgBoxActivityEarnings.h"
#include "game/activity/view/MsgBoxGambleShop.h"
#include "game/activity/view/MsgBoxGiftCompoundList.h"
#include "game/activity/view/MsgBoxGiftDropList.h"
#include "game/activity/view/MsgBoxGiftRankList.h"
#include "game/activity/view/MsgBoxSignInfo.h"
#include "game/activity/view/MsgboxMulReward.h"
#include "game/activity/view/MsgboxRechargeRebate.h"
#include "game/activity/view/MsgboxRewardLog.h"
#include "game/activity/view/PanelCapsule.h"
#include "game/activity/view/PanelCardMixActivity.h"
#include "game/activity/view/PanelCardMixActivityItem.h"
#include "game/activity/view/PanelCardMixMainItem.h"
#include "game/activity/view/PanelCardPack.h"
#include "game/activity/view/PanelCashCow.h"
#include "game/activity/view/PanelConsumeRankItem.h"
#include "game/activity/view/PanelEventPieceRankItem.h"
#include "game/activity/view/PanelExchangeCard.h"
#include "game/activity/view/PanelFinancial.h"
#include "game/activity/view/PanelGamble.h"
#include "game/activity/view/PanelGambleGold.h"
#include "game/activity/view/PanelGetWelfare.h"
#include "game/activity/view/PanelGiftCoupon.h"
#include "game/activity/view/PanelLuckyBag.h"
#include "game/activity/view/PanelPelmoraItem.h"
#include "game/activity/view/PanelPieceAllServerItem.h"
#include "game/activity/view/PanelRebate.h"
#include "game/activity/view/PanelRebateAdwardItem.h"
#include "game/activity/view/PanelTraderItem.h"
#include "game/activity/view/PanelTraderRewardItem.h"
#include "game/activity/view/ScreenSevenDay.h"
#include "game/activity/view/SpecialTabBar.h"
#include "game/activity/view/SpecialTabItem.h"
#include "game/activity/view/WelfareItem.h"
#include "game/activity/view/WinnerInfoItem.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonMissionCard.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/HeroViewRows.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/cards/view/MsgBoxHeroAwakePreView.h"
#include "game/cards/view/PanelCardGem.h"
#include "game/cards/view/PanelCardSkill.h"
#include "game/cards/view/PanelCommonRewardItem.h"
#include "game/cards/view/PanelHeroAwakeSkill.h"
#include "game/cards/view/PanelHeroViewEquip.h"
#include "game/cards/view/PictureCard.h"
#include "game/cards/view/SkillItem.h"
#include "game/champion/view/ChampionRankLists.h"
#include "game/champion/view/MsgBoxChampionBetBuffInfo.h"
#include "game/champion/view/MsgBoxChampionScoreBuffInfo.h"
#include "game/champion/view/PanelChampionAudition.h"
#include "game/champion/view/PanelChampionFighterItem.h"
#include "game/champion/view/PanelChampionFinals.h"
#include "game/champion/view/PanelChampionMyBet.h"
#include "game/champion/view/PanelChampionSignUp.h"
#include "game/combat/view/CombatLoseTip.h"
#include "game/combat/view/CombatStage.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/combat/view/PanelFinalSkill.h"
#include "game/combat/view/PanelResultMaze.h"
#include "game/combat/view/PanelWinEffect.h"
#include "game/combat/view/ScreenCommonVideo.h"
#include "game/common/view/ActionGoldFlyTo.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/PictureLoading.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/PictureMove.h"
#include "game/common/view/PopupMenu.h"
#include "game/common/view/VisibleForverLabel.h"
#include "game/deck/view/PanelDeckEditor.h"
#include "game/deck/view/PanelDeckView.h"
#include "game/dungeon/view/MsgBoxCrusadeStore.h"
#include "game/dungeon/view/MsgBoxDungeonChest.h"
#include "game/dungeon/view/MsgBoxDungeonMaterial.h"
#include "game/dungeon/view/PanelCrusade.h"
#include "game/dungeon/view/PanelDungeonItem.h"
#include "game/dungeon/view/PanelResultDungeon.h"
#include "game/equip/view/ButtonEquip.h"
#include "game/equip/view/EquipMateriaPackFastList.h"
#include "game/equip/view/PanelEquipAscendMat.h"
#include "game/equip/view/PanelEquipAscendMatItem.h"
#include "game/equip/view/PanelEquipForgeItem.h"
#include "game/equip/view/PanelEquipMatSel.h"
#include "game/equip/view/PanelEquipMatSelItem.h"
#include "game/equip/view/PanelEquipMateriaPackItem.h"
#include "game/equip/view/PanelEquipMountItem.h"
#include "game/equip/view/PanelEquipPropertyItem.h"
#include "game/equip/view/PanelForge.h"
#include "game/equip/view/PanelMaterFlopItem.h"
#include "game/equip/view/PanelMaterSelectItem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/gods/view/MsgBoxCardPrew.h"
#include "game/gods/view/PanelPvpGodsBattleVideoList.h"
#include "game/gods/view/ScreenPvpGodsSet.h"
#include "game/legion/view/LegionStoreItem.h"
#include "game/legion/view/MsgBoxLegionApp.h"
#include "game/legion/view/MsgBoxLegionFlag.h"
#include "game/legion/view/PanelLegionMine.h"
#include "game/legion/view/PanelLegionSearch.h"
#include "game/legion/view/PanelLegionWar.h"
#include "game/legioncopy/view/MsgBoxLegionCopyAllocationRecord.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBooty.h"
#include "game/legioncopy/view/MsgBoxLegionCopyBootyDetail.h"
#include "game/legioncopy/view/MsgBoxLegionCopyHurtRank.h"
#include "game/legioncopy/view/PanelLegionCopyList.h"
#include "game/legioncopy/view/PanelResultLegionCopy.h"
#include "game/legioncopy/view/ScreenLegionCopy.h"
#include "game/legionwar/view/HoldPoint.h"
#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"
#include "game/legionwar/view/MsgBoxLegionNewWarWareHouse.h"
#include "game/legionwar/view/MsgBoxLegionRankList.h"
#include "game/legionwar/view/MsgBoxLegionShipList.h"
#include "game/legionwar/view/MsgBoxLegionWarRank.h"
#include "game/legionwar/view/MsgBoxPersonInGuildRankList.h"
#include "game/legionwar/view/MsgBoxRollSelector.h"
#include "game/legionwar/view/PanelLegionNewWar.h"
#include "game/legionwar/view/PanelLegionNewWarGatherItem.h"
#include "game/legionwar/view/PanelLegionNewWarGroupItem.h"
#include "game/legionwar/view/PanelLegionNewWarHoldTeamItem.h"
#include "game/legionwar/view/PanelLegionNewWarLegionHold.h"
#include "game/legionwar/view/PanelLegionNewWarLegionHoldItem.h"
#include "game/legionwar/view/PanelLegionNewWarMilitaryItem.h"
#include "game/legionwar/view/PanelLegionNewWarOptionGroup.h"
#include "game/legionwar/view/PanelResultLegionWar.h"
#include "game/legionwar/view/PictureNewWarBuff.h"
#include "game/legionwar/view/PictureNewWarOrder.h"
#include "game/lobby/view/MailItems.h"
#include "game/lobby/view/MsgBoxChooseLanguage.h"
#include "game/lobby/view/PanelLobbyEntries.h"
#include "game/lobby/view/PanelMailDetail.h"
#include "game/lobby/view/PanelRewardDetail.h"
#include "game/lobby/view/PanelRoleHead.h"
#include "game/lobby/view/ScreenGameMenu.h"
#include "game/login/view/MsgBoxAccountChooseing.h"
#include "game/login/view/MsgBoxServerListChooser.h"
#include "game/map/view/PanelCardFrom.h"
#include "game/map/view/PanelCombatResultItem.h"
#include "game/map/view/PanelFightItem.h"
#include "game/map/view/PanelRecommend.h"
#include "game/map/view/PanelResultLoseRecommend.h"
#include "game/map/view/PanelResultRewards.h"
#include "game/map/view/PanelSidesPreview.h"
#include "game/map/view/RoadPoint.h"
#include "game/map/view/StarAwardButton.h"
#include "game/maze/view/MazeBlock.h"
#include "game/maze/view/MsgboxMazeOver.h"
#include "game/maze/view/PanelMazeMap.h"
#include "game/maze/view/PanelMazePvP.h"
#include "game/maze/view/PanelMazeSelectBox.h"
#include "game/mining/view/DigBombCompetitionItem.h"
#include "game/mining/view/MsgBoxDigBombRankList.h"
#include "game/mining/view/MsgBoxDigBombReport.h"
#include "game/mining/view/MsgBoxOreStore.h"
#include "game/mining/view/ScreenDigBombMain.h"
#include "game/mining/view/ScreenDigBombRoom.h"
#include "game/monopoly/view/MonoPolyBlock.h"
#include "game/monopoly/view/MonoPolyChar.h"
#include "game/monopoly/view/MsgBoxMonoPolyBlockShop.h"
#include "game/monopoly/view/MsgBoxMonoPolyRank.h"
#include "game/monopoly/view/MsgBoxMonoPolyReward.h"
#include "game/monopoly/view/MsgBoxMonoPolyShop.h"
#include "game/monopoly/view/PanelMonoPolyMap.h"
#include "game/monopoly/view/PanelMonoPolyUserItem.h"
#include "game/pvp/view/MsgBoxPvPRank.h"
#include "game/pvp/view/MsgBoxPvPReward.h"
#include "game/pvp/view/MsgBoxRankAward.h"
#include "game/pvp/view/MsgBoxRankList.h"
#include "game/pvp/view/MsgBoxSuperPvpBattleVideoList.h"
#include "game/pvp/view/MsgBoxSuperPvpStore.h"
#include "game/pvp/view/PanelResultSuperPvp.h"
#include "game/pvp/view/PanelSuperPvp.h"
#include "game/pvp/view/PanelSuperPvpRankList.h"
#include "game/pvp/view/PvpLogRows.h"
#include "game/pvp/view/ScreenPvpRank.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/quests/view/MsgBoxGetRandomEvent.h"
#include "game/quests/view/PanelEarnCoin.h"
#include "game/quests/view/PanelSignAwardItem.h"
#include "game/quests/view/ScreenAssistant.h"
#include "game/role/view/GenderSelection.h"
#include "game/role/view/PanelGemEquipBoard.h"
#include "game/role/view/PanelGemSlot.h"
#include "game/role/view/PanelHeadItem.h"
#include "game/role/view/PanelTitleBar.h"
#include "game/shop/view/AcitvityPieceFastList.h"
#include "game/shop/view/ButtonGemDraw.h"
#include "game/shop/view/Card5StarParticle.h"
#include "game/shop/view/HeroSplitFastList.h"
#include "game/shop/view/LootPieceLogItem.h"
#include "game/shop/view/LootPieceTarget.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "game/shop/view/MsgBoxFirstReserve.h"
#include "game/shop/view/MsgBoxGemExchange.h"
#include "game/shop/view/MsgBoxMateriaShop.h"
#include "game/shop/view/MsgBoxPeachHouseShop.h"
#include "game/shop/view/MsgBoxRechargeBenefit.h"
#include "game/shop/view/MsgBoxSplit.h"
#include "game/shop/view/MsgBoxTimeLimitMall.h"
#include "game/shop/view/PanelActivityPieceRankItem.h"
#include "game/shop/view/PanelArtifactPiece.h"
#include "game/shop/view/PanelCardPieceActivityItem.h"
#include "game/shop/view/PanelFirstRechargeReward.h"
#include "game/shop/view/PanelGameMall.h"
#include "game/shop/view/PanelMateriaItem.h"
#include "game/shop/view/PanelMoreRechargeReward.h"
#include "game/shop/view/PanelPeachHouseItem.h"
#include "game/shop/view/PanelPieceItem.h"
#include "game/shop/view/PanelRechargeItem.h"
#include "game/shop/view/PanelRechargeList.h"
#include "game/shop/view/PanelRechargeRewardItem.h"
#include "game/shop/view/PanelShopItem.h"
#include "game/shop/view/PanelTimeLimitMallItem.h"
#include "game/shop/view/PanelVIPMallItem.h"
#include "game/shop/view/PicShopCardStar.h"
#include "game/shop/view/PieceInfoFastList.h"
#include "game/social/view/ChatMsgItems.h"
#include "game/social/view/MsgBoxLanguageSetting.h"
#include "game/social/view/PanelFriend.h"
#include "game/social/view/PanelFriendAdd.h"
#include "game/social/view/PanelFriendApply.h"
#include "game/social/view/PanelFriendExpand.h"
#include "game/tower/view/MsgBoxEventPVEBuff.h"
#include "game/tower/view/MsgBoxMagicBookExchange.h"
#include "game/tower/view/MsgBoxSkyGateExchange.h"
#include "game/tower/view/MsgBoxTowerRank.h"
#include "game/tower/view/MsgBoxTowerReward.h"
#include "game/tower/view/MsgboxSkyGateClear.h"
#include "game/tower/view/PanelSkyGate.h"
#include "game/tower/view/PanelSkyGateRanking.h"
#include "game/tower/view/RewardBoxButton.h"
#include "game/tower/view/ScreenMagicBook.h"
#include "game/tutorial/view/PanelBubble.h"
#include "game/upgrade/view/HeroUpgradeRows.h"
#include "game/upgrade/view/PanelCardSell.h"
#include "game/upgrade/view/PanelCardStrengthen.h"
#include "game/upgrade/view/PanelDungeonMaterItem.h"
#include "game/upgrade/view/PanelEvolveCard.h"
#include "game/upgrade/view/PanelGemSell.h"
#include "game/upgrade/view/PanelHeroSell.h"
#include "game/upgrade/view/PanelInheritCard.h"
#include "game/upgrade/view/PanelInheritItem.h"
#include "game/upgrade/view/PanelInheritSkill.h"
#include "game/upgrade/view/PanelPlayShineAct.h"
#include "game/upgrade/view/PanelSkillUpgrade.h"
#include "game/upgrade/view/PanelSkillUpgradeItem.h"
#include "game/war/view/MsgBoxWarAward.h"
#include "game/war/view/MsgBoxWarBattleInfo.h"
#include "game/war/view/MsgBoxWarBattleResult.h"
#include "game/war/view/MsgBoxWarBuff.h"
#include "game/war/view/MsgBoxWarRank.h"
#include "game/war/view/MsgBoxWarRouteSelect.h"
#include "game/war/view/ScreenWarBattleRank.h"
#include "game/war/view/ScreenWarBattleVedio.h"
#include "game/war/view/ScreenWarTower.h"
#include "gui/actions/ActionParser.h"
#include "gui/controls/ButtonParser.h"
#include "gui/controls/RichLabelParser.h"
#include "gui/controls/TabBar.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"

#include <concepts>

namespace qf {
namespace {

// Card and hero buttons read their attributes as any button does; their families differ from the button's only in
// their names, and insist on the base.
template <std::derived_from<IButtonCard> Card>
struct IButtonCardParserTemplate final : WindowFactory<Card, ButtonParser> {
    // The macro gets the bare template name and `ButtonParser`, skipping the `WindowFactory` layer
    // in between, so to type queries this family stands directly under the button parser. The
    // template argument is not part of what the macro is given.
    QF_RTTI(IButtonCardParserTemplate, ButtonParser);
};
// The constraint is checked where a row is written: a class that does not publicly derive from
// `IButtonHero` is refused by the compiler, so a card button cannot slip into the hero family.
// `derived_from` needs the full class definition, so a forward declaration of the hero button is
// not enough.
template <std::derived_from<IButtonHero> Hero>
struct IButtonHeroParserTemplate final : WindowFactory<Hero, ButtonParser> {
    QF_RTTI(IButtonHeroParserTemplate, ButtonParser);
};

} // namespace

// Each row ties one window class to one parser family, and the family decides which attributes are
// read for it: the two templates above, for instance, build their own class but read as
// `ButtonParser`. The family therefore has to suit what the class is built on, not how it is
// named; several rows below pair a `Panel` name with a button or picture family. Deleting a row
// still compiles, while a row for an undeclared class does not, so the compiler guards only one of
// the two mistakes.
void addWindowClasses(UiParser& reader) {
    reader.addParser<ButtonParserTemplate<MoneyButton>>();
    reader.addParser<PanelParserTemplate<PanelCommonRewardItem>>();
    reader.addParser<ButtonParserTemplate<ButtonCD>>();
    // Goes by the panel family in spite of its name, unlike the buttons around it. Its card draw
    // preview is a separate matter, filled in by `connectViews`.
    reader.addParser<PanelParserTemplate<ButtonReward>>();
    reader.addParser<ButtonParserTemplate<ButtonEquip>>();

    // Rows name their classes directly, so the header that declares a class must be included
    // above. Not every class has a header of its own name: `CardPackItem` and
    // `ActivityEarningsItem` here have none and arrive through another include. Before dropping an
    // include that looks unused, check the rows for classes that only it declares.
    reader.addParser<PanelParserTemplate<CardCollectItem>>();
    reader.addParser<PanelParserTemplate<CardPackItem>>();
    reader.addParser<PanelParserTemplate<CollectionHeadItem>>();
    reader.addParser<PanelParserTemplate<ActivityEarningsItem>>();
    // The fast scroll family is for the scrolling list itself. What stands in the list is a class
    // of its own and needs its own row, usually in the panel family, as `PanelConsumeRankItem` has
    // further down.
    reader.addParser<FastScrollParserTemplate<ConsumeRankFastList>>();
    // The one row of this block in the button family; the rest are panels, two fast scroll lists
    // and a tab bar.
    reader.addParser<ButtonParserTemplate<GambleButton>>();
    reader.addParser<FastScrollParserTemplate<GiftRankFastList>>();
    reader.addParser<PanelParserTemplate<MulRewardInfo>>();
    reader.addParser<PanelParserTemplate<PanelCapsule>>();
    reader.addParser<PanelParserTemplate<PanelCardMixActivity>>();
    reader.addParser<PanelParserTemplate<PanelCardMixActivityItem>>();
    reader.addParser<PanelParserTemplate<PanelCardMixMainItem>>();
    reader.addParser<PanelParserTemplate<PanelConsumeRankItem>>();
    reader.addParser<PanelParserTemplate<PanelDesItem>>();
    reader.addParser<PanelParserTemplate<PanelEventPieceRankItem>>();
    reader.addParser<PanelParserTemplate<PanelCardPack>>();
    reader.addParser<PanelParserTemplate<PanelExchangeCard>>();
    // The panel and its item are registered apart, since a row covers exactly the class it names.
    // The same holds for the other pairs in this block, such as `PanelCardMixActivity` and
    // `PanelCardMixActivityItem`: registering the outer class brings in nothing for the inner one.
    reader.addParser<PanelParserTemplate<PanelFinancial>>();
    reader.addParser<PanelParserTemplate<PanelFinancialItem>>();
    reader.addParser<PanelParserTemplate<PanelGamble>>();
    reader.addParser<PanelParserTemplate<PanelGambleGold>>();
    reader.addParser<PanelParserTemplate<PanelGambleShopItem>>();
    reader.addParser<PanelParserTemplate<PanelGiftCompoundItem>>();
    reader.addParser<PanelParserTemplate<PanelGiftCoupon>>();
    reader.addParser<PanelParserTemplate<PanelGiftDropItem>>();
    reader.addParser<PanelParserTemplate<PanelGiftRankItem>>();
    reader.addParser<PanelParserTemplate<PanelPelmoraItem>>();
    reader.addParser<PanelParserTemplate<PanelPieceAllServerItem>>();
    reader.addParser<PanelParserTemplate<PanelRebate>>();
    reader.addParser<PanelParserTemplate<PanelRebateAdwardItem>>();
    reader.addParser<PanelParserTemplate<PanelRebateInfo>>();
    reader.addParser<PanelParserTemplate<PanelRechargeRebateInfo>>();
    reader.addParser<PanelParserTemplate<PanelSevenDayTaskItem>>();
    reader.addParser<PanelParserTemplate<PanelTraderItem>>();
    reader.addParser<PanelParserTemplate<PanelTraderRewardItem>>();
    reader.addParser<PanelParserTemplate<PlayRewardlog>>();
    // The only row in the tab bar family. The tab inside it, `SpecialTabItem`, is read as a panel,
    // so the bar and its tabs take their attributes by different rules.
    reader.addParser<TabBarParserTemplate<SpecialTabBar>>();
    reader.addParser<PanelParserTemplate<SpecialTabItem>>();
    reader.addParser<PanelParserTemplate<WinnerInfoItem>>();

    // Rich labels have their own family. The figures that the help box asks for come from the
    // functions stored by `connectViews`; these rows cover only the label classes and supply no
    // numbers.
    reader.addParser<RichLabelParserTemplate<LabelHelpDesc>>();
    reader.addParser<RichLabelParserTemplate<LabelHelpTitle>>();
    // A message box can have a row like any panel. The row makes the class known to the reader and
    // does not show the box.
    reader.addParser<PanelParserTemplate<MsgBoxBuyPiece>>();

    // These rows use the local card template, so each class is checked against `IButtonCard` at
    // compile time, a check that the plain button template does not spell out here. A new kind of
    // card button belongs in this group and needs no parser of its own as long as it reads the
    // usual button attributes.
    reader.addParser<IButtonCardParserTemplate<ButtonCard>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHead>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHeadEx>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHeadGemEquipedInfo>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHeadInfo>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHeadMaterial>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHeadPiece>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHeadPieceEx>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardHeadRobInfo>>();
    reader.addParser<IButtonCardParserTemplate<ButtonCardLS>>();
    // The base class itself is registered through the plain button family. It would satisfy the
    // card template's constraint as well, because `derived_from` holds for a class and itself, but
    // then its parser would carry the card family's name instead of the button's.
    reader.addParser<ButtonParserTemplate<IButtonCard>>();
    // The only row in the picture mask family. The other picture classes in this function use the
    // plain picture family, so this row is not a pattern to copy for them.
    reader.addParser<PictureMaskParserTemplate<PictureCard>>();
    // The card view's `showSources` hook casts its page to exactly this class and skips any other.
    // The page must therefore be built as a `PanelCardFrom`; a page built as a plain panel would
    // make the cast fail and stay unfilled without any error.
    reader.addParser<PanelParserTemplate<PanelCardFrom>>();
    reader.addParser<PanelParserTemplate<PanelCardFromItem>>();
    reader.addParser<PanelParserTemplate<PanelCardGem>>();
    reader.addParser<PanelParserTemplate<PanelCardGemItem>>();
    reader.addParser<PanelParserTemplate<PanelCardInfo>>();
    reader.addParser<PanelParserTemplate<PanelCardSkill>>();
    reader.addParser<PanelParserTemplate<PanelCardSkillItem>>();
    // Tied to the `showInheritance` hook in the same way: the hook fills the page only if it
    // really is a `PanelInheritSkill`.
    reader.addParser<PanelParserTemplate<PanelInheritSkill>>();

    // Three ranking lists open the block, and the classes for single entries follow as panels. The
    // lists are separate types, so each takes its own row even though all three use the same
    // family.
    reader.addParser<FastScrollParserTemplate<ChampBetRankFastList>>();
    reader.addParser<FastScrollParserTemplate<ChampionBetRankAwardList>>();
    reader.addParser<FastScrollParserTemplate<ChampionRankFastList>>();
    reader.addParser<PanelParserTemplate<PanelChampBetRankItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionAudition>>();
    reader.addParser<PanelParserTemplate<PanelChampionAuditionItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionBetBuffItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionBetRankAwardItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionFighterItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionFinals>>();
    reader.addParser<PanelParserTemplate<PanelChampionMyBetItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionMyBetUserItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionRankItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionScoreBuffItem>>();
    reader.addParser<PanelParserTemplate<PanelChampionSignUp>>();
    // The row must spell the class exactly as it is declared. The same goes for
    // `AcitvityPieceFastList`, `VisibleForverLabel` and `PanelWarBattleVedioItem`; search for them
    // under these spellings.
    reader.addParser<PanelParserTemplate<PanelChapionRegisterItem>>();
    reader.addParser<PanelParserTemplate<PanelCommonVideoItem>>();
    // A picture class from the common views, standing in the champion block. Shared classes sit
    // with one of their users or in any block, so search the whole function before adding a row
    // for one.
    reader.addParser<PictureParserTemplate<PictureMarking>>();

    // This block collects what is shown during a fight and after it, so its classes come from many
    // modules: the result panels for dungeons, legion copies, legion war, mazes and super PvP all
    // have their rows here and not beside their own module's rows.
    reader.addParser<PanelParserTemplate<CombatLoseTip>>();
    reader.addParser<PanelParserTemplate<PanelActiveEffect>>();
    reader.addParser<PanelParserTemplate<PanelCardCandidateItem>>();
    reader.addParser<PanelParserTemplate<PanelCombatCandidate>>();
    reader.addParser<PanelParserTemplate<PanelCombatHero>>();
    reader.addParser<PanelParserTemplate<PanelCombatResultExplore>>();
    reader.addParser<PanelParserTemplate<PanelCombatResultItem>>();
    reader.addParser<PanelParserTemplate<PanelCombatRewardItem>>();
    reader.addParser<PanelParserTemplate<PanelConditionItem>>();
    reader.addParser<PanelParserTemplate<PanelFinalSkill>>();
    reader.addParser<PanelParserTemplate<PanelLoseEffect>>();
    reader.addParser<PanelParserTemplate<PanelResultDungeon>>();
    reader.addParser<PanelParserTemplate<PanelResultLegionCopy>>();
    reader.addParser<PanelParserTemplate<PanelResultLegionWar>>();
    // Four legion war rows stand among the combat rows; more rows for that area follow in two
    // later blocks. When a legion war class seems to have no row there, look here too.
    reader.addParser<PanelParserTemplate<PanelLegionShipInfo>>();
    reader.addParser<PanelParserTemplate<PanelLegionReport>>();
    reader.addParser<PanelParserTemplate<LegionWarRankWorldItem>>();
    reader.addParser<PanelParserTemplate<LegionWarRankContributeItem>>();
    // Each kind of result has a class and a row of its own. A new kind needs both, since a row for
    // one panel does nothing for classes derived from it or placed beside it.
    reader.addParser<PanelParserTemplate<PanelResultLoseCommon>>();
    reader.addParser<PanelParserTemplate<PanelResultLoseRecommend>>();
    reader.addParser<PanelParserTemplate<PanelResultMaze>>();
    reader.addParser<PanelParserTemplate<PanelResultNormal>>();
    reader.addParser<PanelParserTemplate<PanelResultSuperPvp>>();
    // The slot is a picture and the two labels after it are rich labels; the rows above them in
    // this block are panels.
    reader.addParser<PictureParserTemplate<PictureCardSlot>>();
    reader.addParser<RichLabelParserTemplate<RichLabelFloating>>();
    reader.addParser<RichLabelParserTemplate<RichLabelSelect>>();

    // Lists for cards, gems and heroes that several modules can use. The variants with
    // `SupportGray` in their name are distinct classes, so each has a row besides the ordinary
    // list.
    reader.addParser<FastScrollParserTemplate<CardListSupportGray>>();
    reader.addParser<FastScrollParserTemplate<CardsInfoList>>();
    // The row lets a layout contain the label, but what the label shows comes from the source
    // registered for its field. `connectViews` supplies the dungeon material source, and a label
    // for that field depends on both the row and the source.
    reader.addParser<RichLabelParserTemplate<DataSourceLabel>>();
    reader.addParser<FastScrollParserTemplate<GemsInfoList>>();
    reader.addParser<FastScrollParserTemplate<HeroFastList>>();
    reader.addParser<FastScrollParserTemplate<HeroListSupportGray>>();
    reader.addParser<FastScrollParserTemplate<HeroesInfoList>>();
    // The picture takes its state from the shop functions set in `connectViews`, where a flag
    // outside the known range turns into `None`. The row itself only settles that its attributes
    // are read as a picture's.
    reader.addParser<PictureParserTemplate<PictureActivityFlag>>();
    reader.addParser<PictureParserTemplate<PictureLoading>>();
    reader.addParser<PanelParserTemplate<PopupMenu>>();
    reader.addParser<PictureParserTemplate<PictureMove>>();
    reader.addParser<RichLabelParserTemplate<VisibleForverLabel>>();

    // The editor works with the defence hooks set in `connectViews`, one to save and one to follow
    // the outcome. The view panel in the next row is a class of its own, with no part in those two
    // hooks.
    reader.addParser<PanelParserTemplate<PanelDeckEditor>>();
    reader.addParser<PanelParserTemplate<PanelDeckView>>();

    reader.addParser<PanelParserTemplate<DungeonMaterialItem>>();
    reader.addParser<PanelParserTemplate<PanelDungeonCondition>>();
    reader.addParser<PanelParserTemplate<PanelDungeonItem>>();
    reader.addParser<PanelParserTemplate<PanelDungeonMaterial>>();
    // The crusade controls are true buttons, while the store item after them is a panel. Take care
    // with the family when adding to this group, because the neighbouring rows do not agree on
    // one.
    reader.addParser<ButtonParserTemplate<BtnCrusadeNodeChallenge>>();
    reader.addParser<ButtonParserTemplate<BtnCrusadeNodeTreasure>>();
    reader.addParser<ButtonParserTemplate<ButtonCrusadeAction>>();
    reader.addParser<PanelParserTemplate<CrusadeStoreItem>>();

    // The ascend panel, its item and the material selection panel are registered as panels; the
    // selection item breaks the pattern four rows below.
    reader.addParser<PanelParserTemplate<PanelEquipAscendMat>>();
    reader.addParser<PanelParserTemplate<PanelEquipAscendMatItem>>();
    reader.addParser<PanelParserTemplate<PanelEquipForgeItem>>();
    reader.addParser<PanelParserTemplate<PanelEquipMatSel>>();
    // Read with the button family although the class is called a panel. Its near namesake
    // `PanelEquipAscendMatItem` is an ordinary panel, so neither row can serve as a model for the
    // other.
    reader.addParser<ButtonParserTemplate<PanelEquipMatSelItem>>();
    reader.addParser<PanelParserTemplate<PanelEquipMountItem>>();
    reader.addParser<PanelParserTemplate<PanelForge>>();
    // The list and the item it is named after are two rows in two families: fast scroll for the
    // list, panel for the item.
    reader.addParser<FastScrollParserTemplate<EquipMateriaPackFastList>>();
    reader.addParser<PanelParserTemplate<PanelEquipMateriaPackItem>>();
    reader.addParser<PanelParserTemplate<PanelMaterFlopItem>>();
    reader.addParser<PanelParserTemplate<PanelMaterSelectItem>>();

    // The gem buttons use the plain button template, since the local templates exist only for the
    // card and hero bases. No constraint written in this file ties them to a common gem base.
    reader.addParser<ButtonParserTemplate<ButtonGem>>();
    reader.addParser<ButtonParserTemplate<ButtonGemDraw>>();
    reader.addParser<ButtonParserTemplate<ButtonGemHeadEx>>();
    reader.addParser<FastScrollParserTemplate<GemFastList>>();
    reader.addParser<PanelParserTemplate<PanelGemEquipCard>>();
    reader.addParser<PanelParserTemplate<PanelGemEquipHero>>();
    reader.addParser<PanelParserTemplate<PanelGemExchangeItem>>();
    reader.addParser<PanelParserTemplate<PanelGemSlot>>();

    // Entries for the gods views and for the card and hero selection; all four are panels, even
    // those that stand for one card or one hero.
    reader.addParser<PanelParserTemplate<PanelCardPrewItem>>();
    reader.addParser<PanelParserTemplate<PanelPvpGodsVideoItem>>();
    reader.addParser<PanelParserTemplate<PanelSelectCardItem>>();
    reader.addParser<PanelParserTemplate<PanelSelectHeroItem>>();

    // The hero rows mirror the card rows with the other local template. There is one difference:
    // the base `IButtonHero` has no row of its own, whereas `IButtonCard` has one.
    reader.addParser<IButtonHeroParserTemplate<ButtonHero>>();
    reader.addParser<IButtonHeroParserTemplate<ButtonHeroHead>>();
    reader.addParser<IButtonHeroParserTemplate<ButtonHeroHeadEx>>();
    reader.addParser<IButtonHeroParserTemplate<ButtonHeroHeadGemEquipedInfo>>();
    reader.addParser<IButtonHeroParserTemplate<ButtonHeroHeadPiece>>();
    reader.addParser<IButtonHeroParserTemplate<ButtonHeroHeadPieceEx>>();
    reader.addParser<IButtonHeroParserTemplate<ButtonHeroLoadingHead>>();
    reader.addParser<PanelParserTemplate<HeroAwakePreViewItem>>();
    reader.addParser<PanelParserTemplate<PanelHeroAwakeSkill>>();
    // An item with a panel's name that is read as a picture, while the `PanelHeroAwakeSkill` row
    // before it uses the panel family. Switching it to match its neighbours would have its
    // attributes read by the wrong rules.
    reader.addParser<PictureParserTemplate<PanelHeroAwakeSkillItem>>();
    reader.addParser<PanelParserTemplate<PanelHeroSkillItem>>();
    reader.addParser<PanelParserTemplate<PanelHeroTalentItem>>();
    reader.addParser<PanelParserTemplate<PanelHeroViewEquip>>();
    reader.addParser<PanelParserTemplate<PanelHeroViewEquipSkillItem>>();
    reader.addParser<PanelParserTemplate<PanelHeroViewSkill>>();
    reader.addParser<PanelParserTemplate<PanelHeroViewTalent>>();
    reader.addParser<PanelParserTemplate<PanelTalentView>>();

    // One of two rows in the button action family; the other is `ButtonLobbyEntry`. That family is
    // separate from the ordinary button template, so the two are not interchangeable just because
    // both names speak of buttons.
    reader.addParser<ButtonActionParserTemplate<BtnLegion>>();
    reader.addParser<PanelParserTemplate<LegionStoreItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionApplyItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionFlagItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionMemberItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionMine>>();
    reader.addParser<PanelParserTemplate<PanelLegionSearch>>();
    reader.addParser<PanelParserTemplate<PanelLegionSearchItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionWar>>();
    reader.addParser<PanelParserTemplate<PanelMemberMenu>>();

    // This point is a button, and so is `RoadPoint` in the map rows, but `HoldPoint` in the next
    // block is a panel. Choose the family from the base of each class, not from the shared word.
    reader.addParser<ButtonParserTemplate<LegionCopyPoint>>();
    reader.addParser<PanelParserTemplate<PanelAllocationRecordItem>>();
    reader.addParser<PanelParserTemplate<PanelBootyAssignItem>>();
    reader.addParser<PanelParserTemplate<PanelBootyItem>>();
    reader.addParser<PanelParserTemplate<PanelBootyManual>>();
    reader.addParser<PanelParserTemplate<PanelBootyQueue>>();
    reader.addParser<PanelParserTemplate<PanelBootyQueueItem>>();
    reader.addParser<PanelParserTemplate<PanelHurtRankItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionCopyItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionCopyList>>();

    // The guild and the personal ranking are two lists with two entry classes, so the pair takes
    // four rows, which do not all stand together.
    reader.addParser<FastScrollParserTemplate<GuildRankFastList>>();
    reader.addParser<PanelParserTemplate<HoldPoint>>();
    reader.addParser<PanelParserTemplate<PanelGuildRankItem>>();
    // The panel and its parts are registered one by one: a group, a gather entry, a report line or
    // a tax line is known to the reader only through its own row.
    reader.addParser<PanelParserTemplate<PanelLegionNewWar>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarGatherItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarGroupItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarHoldTeamItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarReportItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarTaxItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarWareHouseItem>>();
    reader.addParser<PanelParserTemplate<PanelPersonalInGuildRankItem>>();
    reader.addParser<PanelParserTemplate<PanelPersonalRankItem>>();
    reader.addParser<FastScrollParserTemplate<PersonalRankFastList>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarLegionHold>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarLegionHoldItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarMilitaryItem>>();
    reader.addParser<PanelParserTemplate<PanelLegionNewWarOptionGroup>>();
    // This class is read as a panel and `PictureNewWarOrder` right after it as a picture, although
    // both names begin alike. The difference is deliberate in the code: each row names its own
    // template.
    reader.addParser<PanelParserTemplate<PictureNewWarBuff>>();
    reader.addParser<PictureParserTemplate<PictureNewWarOrder>>();

    // Language choice has a button and an item class here. `Panellanguage` in the chat rows is a
    // third class with a similar name, so check which one a layout means before changing any of
    // them.
    reader.addParser<ButtonParserTemplate<ButtonLanguage>>();
    reader.addParser<PanelParserTemplate<PanelLangeItem>>();
    reader.addParser<PanelParserTemplate<PanelLobbyBottom>>();
    reader.addParser<PanelParserTemplate<PanelLobbyEntries>>();
    // The second of the two button action rows. The panel that holds the entries,
    // `PanelLobbyEntries`, is registered just above through the panel family.
    reader.addParser<ButtonActionParserTemplate<ButtonLobbyEntry>>();
    reader.addParser<PanelParserTemplate<PanelMailDetail>>();
    reader.addParser<PanelParserTemplate<PanelMailItem>>();
    reader.addParser<PanelParserTemplate<PanelRewardDetail>>();
    reader.addParser<PanelParserTemplate<PanelRewardItem>>();
    // The title bar's header lies with the role views, but its row stands with the lobby. Blocks
    // follow use more loosely than the header folders do.
    reader.addParser<PanelParserTemplate<PanelTitleBar>>();

    reader.addParser<PanelParserTemplate<PanelAccountItem>>();
    reader.addParser<PanelParserTemplate<PanelGuestAccountItem>>();

    // The box is also reached through `getInstance` by the hook that reveals hero pieces. The row
    // covers only its being read from a layout; filling and showing it stay with the caller.
    reader.addParser<PanelParserTemplate<MsgBoxCardReward>>();
    reader.addParser<ButtonParserTemplate<ButtonMissionCard>>();
    // A maze block is read as a picture, like `MonoPolyBlock`, whereas `GateBlock` in the tower
    // rows is a panel.
    reader.addParser<PictureParserTemplate<MazeBlock>>();
    reader.addParser<PanelParserTemplate<MsgBoxCombatLoading>>();
    reader.addParser<PanelParserTemplate<MsgboxMazeOver>>();
    reader.addParser<PanelParserTemplate<PanelFightItem>>();
    reader.addParser<PanelParserTemplate<PanelFightItemEx>>();
    // The maze map and the monopoly map are the two rows in the scroll container family. It
    // differs from the fast scroll family, which the lists in this function use, so a scrolling
    // map is not registered like a scrolling list.
    reader.addParser<ScrollContainerParserTemplate<PanelMazeMap>>();
    reader.addParser<PanelParserTemplate<PanelMazePvP>>();
    reader.addParser<PanelParserTemplate<PanelMazeSelectBox>>();
    reader.addParser<PanelParserTemplate<PanelRecommend>>();
    reader.addParser<PanelParserTemplate<PanelSidesPreview>>();
    reader.addParser<ButtonParserTemplate<RoadPoint>>();
    reader.addParser<ButtonParserTemplate<StarAwardButton>>();

    // Ranking rewards, the player's own rank, reports and report layers are separate entry
    // classes. The two main rows, `PanelDigBombMain` and `PanelDigBombRoom`, are panels like the
    // entries and stand between them.
    reader.addParser<PanelParserTemplate<DigBombCompetitionItem>>();
    reader.addParser<PanelParserTemplate<PanelDigBombMain>>();
    reader.addParser<PanelParserTemplate<PanelDigBombRankRewardItem>>();
    reader.addParser<PanelParserTemplate<PanelDigBombRankSelfItem>>();
    reader.addParser<PanelParserTemplate<PanelDigBombReportItem>>();
    reader.addParser<PanelParserTemplate<PanelDigBombReportLayerItem>>();
    reader.addParser<PanelParserTemplate<PanelDigBombRoom>>();
    reader.addParser<PanelParserTemplate<PanelOreStoreItem>>();

    // The board is put together from three families: the block is a picture, the character a panel
    // and the map a scroll container.
    reader.addParser<PictureParserTemplate<MonoPolyBlock>>();
    reader.addParser<PanelParserTemplate<MonoPolyChar>>();
    // Belongs to a different shop from `PanelMonoPolyShopItem` below. The handler's hooks also
    // keep two boxes apart, `MsgBoxMonoPolyBlockShop` for the shop of a cell and
    // `MsgBoxMonoPolyShop` for the merchant, so a change to one item does not reach the other.
    reader.addParser<PanelParserTemplate<PanelMonoPolyBlockShopItem>>();
    reader.addParser<ScrollContainerParserTemplate<PanelMonoPolyMap>>();
    reader.addParser<PanelParserTemplate<PanelMonoPolyRewardFloorItem>>();
    reader.addParser<PanelParserTemplate<PanelMonoPolyRewardRankItem>>();
    reader.addParser<PanelParserTemplate<PanelMonoPolyScoreRankItem>>();
    reader.addParser<PanelParserTemplate<PanelMonoPolyShopItem>>();
    reader.addParser<PanelParserTemplate<PanelMonoPolyUserItem>>();
    // A combat class at the end of the monopoly rows; `PanelLoseEffect` is registered in the
    // combat block instead. Look in both places when the two effects have to change together.
    reader.addParser<PanelParserTemplate<PanelWinEffect>>();

    // The reward entries for battles, ranks and segments are three classes, and the score and
    // segment rankings have two more. They are alike in name but independent as rows.
    reader.addParser<PanelParserTemplate<PanelPvPRewardBattleItem>>();
    reader.addParser<PanelParserTemplate<PanelPvPRewardRankItem>>();
    reader.addParser<PanelParserTemplate<PanelPvPRewardSegmentItem>>();
    reader.addParser<PanelParserTemplate<PanelPvPScoreRankItem>>();
    reader.addParser<PanelParserTemplate<PanelPvPSegmentRankItem>>();
    // Log entries differ by mode: classic, gods, general and rob here, and super PvP a little
    // further down. A new mode with an entry class of its own needs a further row.
    reader.addParser<PanelParserTemplate<PanelPvpClassicLogItem>>();
    reader.addParser<PanelParserTemplate<PanelPvpGodsLogItem>>();
    reader.addParser<PanelParserTemplate<PanelPvpLogItem>>();
    reader.addParser<PanelParserTemplate<PanelPvpRobLogItem>>();
    reader.addParser<PanelParserTemplate<PanelRankItem>>();
    reader.addParser<PanelParserTemplate<RankAwardItem>>();
    // Besides this list the block has `SuperPvpRankFastList`, each in the fast scroll family; all
    // its other rows are panels.
    reader.addParser<FastScrollParserTemplate<RankFastList>>();
    reader.addParser<PanelParserTemplate<RankPlayerItem>>();
    reader.addParser<PanelParserTemplate<PanelSuperPvpLogItem>>();
    reader.addParser<PanelParserTemplate<PanelSuperPvpRankItem>>();
    reader.addParser<PanelParserTemplate<PanelSuperPvpStoreItem>>();
    reader.addParser<PanelParserTemplate<PanelSuperPvpVideoItem>>();
    reader.addParser<PanelParserTemplate<SuperPvpPlayerItem>>();
    reader.addParser<FastScrollParserTemplate<SuperPvpRankFastList>>();

    // Signing in uses a button here and a picture for `PanelSignAwardItem` below, so the parts of
    // one feature are read under different families.
    reader.addParser<ButtonParserTemplate<ButtonSignInItem>>();
    reader.addParser<PanelParserTemplate<LuckyBagGetAwardItem>>();
    reader.addParser<PanelParserTemplate<MsgBoxFirstReserve>>();
    reader.addParser<PanelParserTemplate<PanelAchievementItem>>();
    reader.addParser<PanelParserTemplate<PanelAssistantItem>>();
    reader.addParser<PanelParserTemplate<PanelCashCow>>();
    reader.addParser<PanelParserTemplate<PanelEarnCoin>>();
    // The item's way to the card shop is the `openCardShop` hook set in `connectViews`, which
    // picks the card tab and then pushes the shop screen. The row has no part in that jump.
    reader.addParser<PanelParserTemplate<PanelEarnCoinItem>>();
    reader.addParser<PanelParserTemplate<PanelEnergyItem>>();
    reader.addParser<PanelParserTemplate<PanelGetWelfare>>();
    reader.addParser<PanelParserTemplate<PanelLuckyBag>>();
    // Another class with a panel's name and a picture's family; the random event picture after it
    // is a picture in both name and family.
    reader.addParser<PictureParserTemplate<PanelSignAwardItem>>();
    reader.addParser<PictureParserTemplate<PictureRandomEvent>>();
    reader.addParser<PanelParserTemplate<WelfareItem>>();

    // Small role panels, each known on its own. `PanelEquipPropertyItem` comes from the equipment
    // views and has its row here, away from the other equipment rows.
    reader.addParser<PanelParserTemplate<GenderSelection>>();
    reader.addParser<PanelParserTemplate<PanelEquipPropertyItem>>();
    reader.addParser<PanelParserTemplate<PanelHeadItem>>();
    reader.addParser<PanelParserTemplate<PanelRoleHead>>();

    reader.addParser<PanelParserTemplate<Card5StarParticle>>();
    reader.addParser<FastScrollParserTemplate<AcitvityPieceFastList>>();
    reader.addParser<FastScrollParserTemplate<HeroSplitFastList>>();
    // Four message boxes stand in the panel family next to ordinary shop panels. Boxes have no
    // family of their own in this function, so a new one that a layout must contain is registered
    // like these.
    reader.addParser<PanelParserTemplate<MsgBoxMateriaShop>>();
    reader.addParser<PanelParserTemplate<MsgBoxPeachHouseShop>>();
    reader.addParser<PanelParserTemplate<MsgBoxRechargeBenefit>>();
    reader.addParser<PanelParserTemplate<MsgBoxTimeLimitMall>>();
    reader.addParser<PanelParserTemplate<LootPieceLogItem>>();
    reader.addParser<PanelParserTemplate<LootPieceTarget>>();
    reader.addParser<PanelParserTemplate<PanelActivityPieceRankItem>>();
    reader.addParser<PanelParserTemplate<PanelArtifactPiece>>();
    reader.addParser<PanelParserTemplate<PanelArtifactPieceItem>>();
    reader.addParser<PanelParserTemplate<PanelCardPieceActivityItem>>();
    reader.addParser<PanelParserTemplate<PanelFirstRechargeReward>>();
    reader.addParser<PanelParserTemplate<PanelGameMall>>();
    // Hero pieces use three classes: an item, the panel and a row. Only the exact class named is
    // registered, so the near-identical names must not be merged.
    reader.addParser<PanelParserTemplate<PanelHero2PieceItem>>();
    reader.addParser<PanelParserTemplate<PanelHeroPiece>>();
    reader.addParser<PanelParserTemplate<PanelHeroPieceRow>>();
    reader.addParser<PanelParserTemplate<PanelMateriaItem>>();
    reader.addParser<PanelParserTemplate<PanelMoreRechargeReward>>();
    reader.addParser<PanelParserTemplate<PanelPeachHouseItem>>();
    reader.addParser<PanelParserTemplate<PanelPieceItem>>();
    reader.addParser<PanelParserTemplate<PanelShopItem>>();
    reader.addParser<PanelParserTemplate<PanelTimeLimitMallItem>>();
    // Third fast scroll list of the shop block, after the activity piece and hero split lists at
    // its start.
    reader.addParser<FastScrollParserTemplate<PieceInfoFastList>>();
    reader.addParser<PanelParserTemplate<PanelRechargeItem>>();
    reader.addParser<PanelParserTemplate<PanelRechargeList>>();
    reader.addParser<PanelParserTemplate<PanelRechargeRewardItem>>();
    reader.addParser<PanelParserTemplate<PanelVIPMallItem>>();
    // The block's only picture; the rows above it are panels and fast scroll lists.
    reader.addParser<PictureParserTemplate<PicShopCardStar>>();

    // Common and legion chat messages are built from different classes, so a change to how one
    // looks leaves the other as it is unless they share code outside these rows.
    reader.addParser<PanelParserTemplate<CommonMsgItem>>();
    reader.addParser<PanelParserTemplate<LegionMsgItem>>();
    reader.addParser<PanelParserTemplate<PanelFriend>>();
    reader.addParser<PanelParserTemplate<PanelFriendAddItem>>();
    reader.addParser<PanelParserTemplate<PanelFriendApplyItem>>();
    reader.addParser<PanelParserTemplate<PanelFriendExpand>>();
    // The friend entry and the two forms of the friend panel are separate rows, next to the
    // entries for adding and applying. All of them use the panel family.
    reader.addParser<PanelParserTemplate<PanelFriendItem>>();
    reader.addParser<PanelParserTemplate<PanelFriendNormal>>();
    reader.addParser<PanelParserTemplate<Panellanguage>>();

    // A block that is a panel, unlike the maze and monopoly blocks, which are pictures. Copying
    // one of those rows for it would bring the wrong family.
    reader.addParser<PanelParserTemplate<GateBlock>>();
    reader.addParser<PanelParserTemplate<MsgBoxSkyGateExchange>>();
    reader.addParser<PanelParserTemplate<MsgSkyGateRewardBox>>();
    reader.addParser<PanelParserTemplate<PanelEventPVEBuffItem>>();
    // An entry class only. The box that `connectViews` opens for the gem chip exchange,
    // `MsgBoxMagicBookExchange`, has no row in this function and is reached through `getInstance`.
    reader.addParser<PanelParserTemplate<PanelMagicBookExchangeItem>>();
    reader.addParser<PanelParserTemplate<PanelMagicBookSkillItem>>();
    reader.addParser<PanelParserTemplate<PanelGatePassClearCardItem>>();
    reader.addParser<PanelParserTemplate<PanelGatePassClearNormalItem>>();
    reader.addParser<PanelParserTemplate<PanelSkyGateBuff>>();
    reader.addParser<PanelParserTemplate<PanelSkyGateExItem>>();
    reader.addParser<PanelParserTemplate<PanelSkyGateRankingItem>>();
    reader.addParser<PanelParserTemplate<PanelTowerRankReward>>();
    reader.addParser<PanelParserTemplate<PanelTowerScoreReward>>();
    // The only button among the tower rows; the others in this block are panels, including the
    // entries for ranks and scores that follow.
    reader.addParser<ButtonParserTemplate<RewardBoxButton>>();
    reader.addParser<PanelParserTemplate<TowerRankItem>>();
    reader.addParser<PanelParserTemplate<TowerRankRewardItem>>();
    reader.addParser<PanelParserTemplate<TowerScoreRewardItem>>();

    // The one row for the tutorial. Its step windows are linked elsewhere, by
    // `TutorialMgr::connectStepWindows` at the end of `connectViews`.
    reader.addParser<PanelParserTemplate<PanelBubble>>();

    // The list comes first and the panels of the upgrade and selling pages follow.
    // `PanelInheritSkill`, though an upgrade view, has its row among the card rows.
    reader.addParser<FastScrollParserTemplate<CardFastList>>();
    reader.addParser<PanelParserTemplate<MsgBoxFilterMenu>>();
    reader.addParser<PanelParserTemplate<PanelCardSell>>();
    reader.addParser<PanelParserTemplate<PanelCardStrengthen>>();
    reader.addParser<PanelParserTemplate<PanelDungeonMaterItem>>();
    reader.addParser<PanelParserTemplate<PanelEvolveCard>>();
    reader.addParser<PanelParserTemplate<PanelGemSell>>();
    reader.addParser<PanelParserTemplate<PanelHeroSell>>();
    reader.addParser<PanelParserTemplate<PanelInheritCard>>();
    reader.addParser<PanelParserTemplate<PanelInheritItem>>();
    reader.addParser<PanelParserTemplate<PanelPlayShineAct>>();
    reader.addParser<PanelParserTemplate<PanelSkillUpgrade>>();
    reader.addParser<PanelParserTemplate<PanelSkillUpgradeItem>>();
    // Three skill item classes, each registered for itself. A row for `SkillItemBase` does not
    // stand in for the more specific ones, because the template builds precisely the class it is
    // given.
    reader.addParser<PanelParserTemplate<SkillItem>>();
    reader.addParser<PanelParserTemplate<SkillItemBase>>();
    reader.addParser<PanelParserTemplate<SkillItemWithProgress>>();

    // The war rows are panels for single entries and their containers, closed by the ranking list
    // in the fast scroll family.
    reader.addParser<PanelParserTemplate<BattleZoneInfoPanel>>();
    reader.addParser<PanelParserTemplate<PanelWarAwardRankItem>>();
    reader.addParser<PanelParserTemplate<PanelWarBattleRankInfo>>();
    reader.addParser<PanelParserTemplate<PanelWarBattleRankItem>>();
    reader.addParser<PanelParserTemplate<PanelWarBattleResultItem>>();
    reader.addParser<PanelParserTemplate<PanelWarBattleVedioItem>>();
    reader.addParser<PanelParserTemplate<PanelWarBuffItem>>();
    reader.addParser<PanelParserTemplate<PanelWarGetAwardItem>>();
    reader.addParser<PanelParserTemplate<PanelWarRankItem>>();
    reader.addParser<PanelParserTemplate<PanelWarRouteSelectItem>>();
    reader.addParser<PanelParserTemplate<PanelWarTowerItem>>();
    reader.addParser<FastScrollParserTemplate<WarRankFastList>>();
}

// Action elements go to a different reader from windows: this function takes no argument and uses
// the `ActionParser` singleton, so calling `addWindowClasses` does not cover it and both must run.
void addActionElements() {
    // The parser is passed as a finished object, not as a template argument like the window rows,
    // and the `unique_ptr` hands its ownership to the `ActionParser`. Nothing here keeps a pointer
    // to it afterwards.
    ActionParser::getInstance()->addParser(std::make_unique<ActionGoldFlyToParser>());
}

} // namespace qf
