/*
 * Holds a fixed table of the requests that the player waits for, and looks up a request's entry by
 * its id. Each entry names the message that answers the request and the seconds allowed for it,
 * and may add messages that refuse it or a special way of ending the wait. The small templates
 * above the table build the entries from message types, so the ids come from the protocol's own ID
 * constants and a mistyped message fails to compile. Everything is constant, so there is no setup,
 * no shared state and no order of calls to respect.
 */
#include "game/common/model/AwaitedRequests.h"

#include "game/common/model/ConfigTable.h"
#include "net/local/AccountMessages.h"
#include "net/local/ServiceMessages.h"
#include "net/local/StoreMessages.h"
#include "protocol/messages/BettingTournament.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/Equipment.h"
#include "protocol/messages/Evolution.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/GemDraw.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildBattle.h"
#include "protocol/messages/GuildBooty.h"
#include "protocol/messages/GuildDungeon.h"
#include "protocol/messages/GuildMembership.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/MagicBook.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Materia.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/Mine.h"
#include "protocol/messages/Mixing.h"
#include "protocol/messages/MoneyBox.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/PeakArena.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SevenDays.h"
#include "protocol/messages/SkillCards.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/Tournament.h"
#include "protocol/messages/Welfare.h"

namespace qf {
namespace {

// How long an answer may take, by what the server or the host does for it. Twice the longest of the server's limits
// stays below the battle screen's own patience, so that a lost round is sought through a reconnect, and a second miss
// restarts the game, before the battle gives up by itself.

/// The server only reads: a list, a ranking, a shop's wares.
constexpr int32_t kLookupSeconds = 15;
/// The server changes the player's goods, and writes them down before it answers.
constexpr int32_t kChangeSeconds = 20;
/// The server plays a whole fight out before it answers.
constexpr int32_t kBattleSeconds = 25;
/// The host's store shows its own pages.
constexpr int32_t kPurchaseSeconds = 30;

/// One row a request: kAwaits<MsgSellCardReq, MsgSellCardResult, kChangeSeconds>.
template <class Request, class Answer, int32_t Seconds>
constexpr AwaitedRequest kAwaits{Request::ID, Answer::ID, Seconds};

/// A request that may be refused by other messages than its answer: kRefusable<Req, Answer, kSeconds, MsgNo>.
template <class Request, class Answer, int32_t Seconds, class... Refusals>
    requires(sizeof...(Refusals) <= AwaitedRequest::kMaxRefusals)
constexpr AwaitedRequest kRefusable{Request::ID, Answer::ID, Seconds, {Refusals::ID...}};

/// A request whose answer is awaited for as long as it takes: kAwaitsUntilItComes<MsgLocSendingIoRequest, Answer>.
template <class Request, class Answer>
constexpr AwaitedRequest kAwaitsUntilItComes{Request::ID, Answer::ID, AwaitedRequest::kNoTimeLimit};

/// A request whose answer comes in parts, all of which are awaited: kAwaitsWhole<MsgContinueCombatReq, Answer,
/// kSeconds>.
template <class Request, class Answer, int32_t Seconds>
constexpr AwaitedRequest kAwaitsWhole{Request::ID, Answer::ID, Seconds, {}, false, true};

/// A request to the host whose lapse waits for a message: kLapsesAtAMessage<MsgLocChargeRequest, Answer, kSeconds>.
template <class Request, class Answer, int32_t Seconds>
constexpr AwaitedRequest kLapsesAtAMessage{Request::ID, Answer::ID, Seconds, {}, true};

// The limit follows the work behind the answer and not the request's name: MsgSearchGuildsReq gets
// 15 seconds, but MsgSearchMapArea gets 25, like the fights. Two battle limits in a row make 25 +
// 25 = 50 seconds, so raising kBattleSeconds by 5 adds 10 to what the battle screen has to
// outlast. The row of MsgChallengUser becomes its two ids, 25, the refusals
// {MsgTounamentError::ID, 0} and two false flags, the unused refusal staying 0. The order of rows
// carries no meaning, but a request should have one row only, as a lookup returns a single entry.
constexpr AwaitedRequest kAwaitedRequests[] = {
    kAwaits<MsgSerOptCardGroupRequest, MsgSerOptCardGroup, kChangeSeconds>,
    kAwaits<MsgMazeInfoReq, MsgMazeInfo, kLookupSeconds>,
    kAwaits<MsgMazeReset, MsgMazeReset, kChangeSeconds>,
    kAwaits<MsgReqFightLogInfo, MsgFightlogInfos, kLookupSeconds>,
    kAwaits<MsgHeroAdvertiseReq, MsgHeroAdvertiseRes, kChangeSeconds>,
    kAwaits<MsgHeroAdvertise5Req, MsgHeroAdvertise5Res, kChangeSeconds>,
    kAwaits<MsgHeroEvolutReq, MsgHeroEvolutRes, kChangeSeconds>,
    kAwaits<MsgHeroSkillStrengthReq, MsgHeroSkillStrengthRes, kChangeSeconds>,
    kAwaits<MsgNormalBuyReq, MsgNormalBuyRes, kChangeSeconds>,
    kAwaits<MsgTakeSysEnergyReq, MsgTakeSysEnergyRes, kChangeSeconds>,
    kAwaits<MsgChgUserName, MsgChgUserNameRes, kChangeSeconds>,
    kAwaits<MsgSelectUserSex, MsgSelectUserSexRes, kChangeSeconds>,
    kAwaits<MsgZetaTauriSweetReq, MsgZetaTauriSweetRes, kChangeSeconds>,
    kAwaits<MsgZetaTauriRankInfoReq, MsgZetaTauriRankInfoRes, kLookupSeconds>,
    kAwaits<MsgMoneyTreeInfoReq, MsgMoneyTreeInfoRes, kLookupSeconds>,
    kAwaits<MsgMoneyTreeShakeReq, MsgMoneyTreeShakeRes, kChangeSeconds>,
    kAwaits<MsgExchangeCollectionReq, MsgExchangeCollectionResult, kChangeSeconds>,
    kAwaits<MsgZetaPieceShopStatReq, MsgZetaPieceShopStatRes, kLookupSeconds>,
    kAwaitsWhole<MsgContinueCombatReq, MsgCombatSequenceAll, kBattleSeconds>,
    kAwaits<MsgCardLevelupReq, MsgCardLevelupResult, kChangeSeconds>,
    kAwaits<MsgRunGambleReq, MsgRunGambleResult, kChangeSeconds>,
    // The ladder's error ends a wait of the ladder's.
    kRefusable<MsgRequestTounamentInfos, MsgChallengUserInfo, kLookupSeconds, MsgTounamentError>,
    kRefusable<MsgChallengUser, MsgChallengUserRs, kBattleSeconds, MsgTounamentError>,
    kAwaits<MsgRequestTounamentRanking, MsgTounamentRankingEx, kLookupSeconds>,
    kAwaits<MsgSearchMapArea, MsgSearchMapAreaRes, kBattleSeconds>,
    kAwaits<MsgRequestTounamentVidieo, MsgTounamentVidieos, kLookupSeconds>,
    kAwaits<MsgGetShopMenuReq, MsgGetShopMenuResult, kLookupSeconds>,
    kAwaits<MsgShopBuyReq, MsgShopBuyResult, kChangeSeconds>,
    kAwaits<MsgQueryFriendListReq, MsgQueryFriendlistResult, kLookupSeconds>,
    kAwaits<MsgFreeSeachFriendReq, MsgSearchFriendResult, kLookupSeconds>,
    kAwaits<MsgCheckSearchPlunderTarget, MsgCheckSearchPlunderTargetRs, kLookupSeconds>,
    kAwaits<MsgPlunderTarget, MsgPlunderTargetRs, kBattleSeconds>,
    kAwaits<MsgResolveHero, MsgResolveHeroRs, kChangeSeconds>,
    kAwaits<MsgQueryAchieveListReq, MsgQueryAchieveListResult, kLookupSeconds>,
    kAwaits<MsgTakeAchieveRewardReq, MsgTakeAchieveRewardResult, kChangeSeconds>,
    kAwaits<MsgRequestFetchDailyTaskAwards, MsgFetchDailyTaskAwards, kChangeSeconds>,
    kAwaits<MsgQuerySecretShopReq, MsgSecretShopUpdate, kLookupSeconds>,
    kAwaits<MsgQueryCollectionReqEx, MsgQueryCollectionResultEx, kLookupSeconds>,
    kAwaits<MsgCardEvoluteReq, MsgCardEvoluteResult, kChangeSeconds>,
    kAwaits<MsgFestivalRankingReq, MsgFestivalRankingResult, kLookupSeconds>,
    kAwaits<MsgQueryCardInheritInfoReq, MsgQueryCardInheritInfoResult, kLookupSeconds>,
    kAwaits<MsgInheritSkillReq, MsgInheritSkillResult, kChangeSeconds>,
    kAwaits<MsgExchangeCollectionReqExNew, MsgExchangeCollectionResultEx, kChangeSeconds>,
    kAwaits<MsgAwardBagGetInfoReq, MsgAwardBagGetInfoResult, kLookupSeconds>,
    kAwaits<MsgAwardBagBuyOneReq, MsgAwardBagBuyOneResult, kChangeSeconds>,
    kAwaits<MsgAwardBagPreviewReq, MsgAwardBagPreviewResult, kLookupSeconds>,
    kAwaits<MsgCollectionAddPlanReq, MsgCollectionAddPlanRes, kChangeSeconds>,
    kAwaits<MsgSearchGuildsReq, MsgSearchGuildsResult, kLookupSeconds>,
    kAwaits<MsgGetGuildAppListReq, MsgGetGuildAppListResult, kLookupSeconds>,
    kAwaits<MsgGetGuildMemberListReq, MsgGetGuildMemberListResult, kLookupSeconds>,
    kAwaits<MsgLegionCopyInfoReq, MsgLegionCopyInfo, kLookupSeconds>,
    kAwaits<MsgLegionCopyAreaHurtsReq, MsgLegionCopyAreaHurtsRes, kLookupSeconds>,
    kAwaits<MsgLegionCopyAreaItemReq, MsgLegionCopyAreaItemRes, kLookupSeconds>,
    kAwaits<MsgLegionCopySpoilsApplyReq, MsgLegionCopySpoilsApplyRes, kChangeSeconds>,
    kAwaits<MsgLegionCopySpoilsListReq, MsgLegionCopySpoilsListRes, kLookupSeconds>,
    kAwaits<MsgLegionCopySpoilsAssignReq, MsgLegionCopySpoilsAssignRes, kChangeSeconds>,
    kAwaits<MsgLegionCopyAssignListReq, MsgLegionCopyAssignListRes, kLookupSeconds>,
    kAwaits<MsgLegionCopyMonsterInfoReq, MsgLegionCopyMonsterInfoRes, kLookupSeconds>,
    kAwaits<MsgQueryGuildShopReq, MsgGuildShopUpdate, kLookupSeconds>,
    kAwaits<MsgJoinGuildBattleReq, MsgJoinGuildBattleResult, kChangeSeconds>,
    kAwaits<MsgStartShipingTreasureReq, MsgStartShipingTreasureResult, kChangeSeconds>,
    kAwaits<MsgQueryBattleMainReq, MsgQueryBattleMainResult, kLookupSeconds>,
    kAwaits<MsgQueryMyBattleCardGroupReq, MsgQueryMyBattleCardGroupResult, kLookupSeconds>,
    kAwaits<MsgGetMyShipListReq, MsgGetMyShipListResult, kLookupSeconds>,
    kAwaits<MsgGetShipBattleRecordListReq, MsgGetShipBattleRecordListResult, kLookupSeconds>,
    kAwaits<MsgGetBattleShipDetailReq, MsgGetBattleShipDetailResult, kLookupSeconds>,
    kAwaits<MsgGetBattleGuildDetailReq, MsgGetBattleGuildDetailResult, kLookupSeconds>,
    kAwaits<MsgGetWorldGuildRankListReq, MsgGetWorldGuildRankListResult, kLookupSeconds>,
    kAwaits<MsgGetWorldPersonRankListReq, MsgGetWorldPersonRankListResult, kLookupSeconds>,
    kAwaits<MsgGemDrawOne, MsgGemDrawOneResult, kChangeSeconds>,
    kAwaits<MsgGemDrawTen, MsgGemDrawTenResult, kChangeSeconds>,
    kAwaits<MsgGemFetchDrawCost, MsgGemFetchDrawCostResult, kLookupSeconds>,
    kAwaits<MsgGemFetchNpcOrder, MsgGemFetchNpcOrderResult, kLookupSeconds>,
    kAwaits<MsgQueryMyGmeBagReq, MsgQueryMyGmeBagResult, kLookupSeconds>,
    kAwaits<MsgGemLevelUpReq, MsgGemLevelUpResult, kChangeSeconds>,
    kAwaits<MsgEquipGemsReq, MsgEquipGemsResult, kChangeSeconds>,
    kAwaits<MsgUnEquipGemsReq, MsgUnEquipGemsResult, kChangeSeconds>,
    kAwaits<MsgGetCashAwardReq, MsgGetCashAwardRes, kChangeSeconds>,
    kAwaits<MsgCashAwardInfoReq, MsgCashAwardInfoRes, kLookupSeconds>,
    kAwaits<MsgGetCashShopAwardReq, MsgGetCashShopAwardRes, kChangeSeconds>,
    kAwaits<MsgCashShopAwardInfoReq, MsgCashShopAwardInfoRes, kLookupSeconds>,
    kAwaits<MsgGetCardPieceHuntListReq, MsgGetCardPieceHuntListResult, kLookupSeconds>,
    kAwaits<MsgHuntForCardPieceReq, MsgHuntForCardPieceResult, kBattleSeconds>,
    kAwaits<MsgProphesyFightReq, MsgProphesyFightRes, kBattleSeconds>,
    kAwaits<MsgMineInfo, MsgMineInfoR, kLookupSeconds>,
    kAwaits<MsgMine, MsgMineR, kChangeSeconds>,
    kAwaits<MsgMineRecover, MsgMineRecoverR, kChangeSeconds>,
    kAwaits<MsgMineTradeInfo, MsgMineTradeInfoR, kLookupSeconds>,
    kAwaits<MsgMineTrade, MsgMineTradeR, kChangeSeconds>,
    kAwaits<MsgMineSync, MsgMineSyncR, kLookupSeconds>,
    kAwaits<MsgMineBonus, MsgMineBonusR, kChangeSeconds>,
    kAwaits<MsgMixInfo, MsgMixInfoR, kLookupSeconds>,
    kAwaits<MsgMix, MsgMixR, kChangeSeconds>,
    kAwaits<MsgCardSkillUpReq, MsgCardSkillUpRes, kChangeSeconds>,
    kAwaits<MsgSellSkillCardReq, MsgSellSkillCardRes, kChangeSeconds>,
    kAwaits<MsgWQXGetFinalRangeReq, MsgWQXFinalRange, kLookupSeconds>,
    kAwaits<MsgWQXGetBetRangeReq, MsgWQXBetRangeList, kLookupSeconds>,
    kAwaits<MsgWQXGetRewardCfg, MsgWQXRewardCfg, kLookupSeconds>,
    // The tournament's replays are only read; its pages, bets, claims and line-ups hold nothing.
    kAwaits<MsgEquipmentMaterialRPoolRefresh, MsgEquipmentMaterialRPool, kChangeSeconds>,
    kAwaits<MsgEquipmentMaterialRBuyReq, MsgEquipmentMaterialRBuyRes, kChangeSeconds>,
    kAwaits<MsgEquipmentMaterialUpdateReq, MsgEquipmentMaterialUpdateRes, kChangeSeconds>,
    kAwaits<MsgEquipmentMaterialSmeltBuyReq, MsgEquipmentMaterialSmeltBuyRes, kChangeSeconds>,
    kAwaits<MsgEquipmentMaterialSmeltGetReq, MsgEquipmentMaterialSmeltGetRes, kChangeSeconds>,
    kAwaits<MsgEquipmentMaterialSmeltCancelReq, MsgEquipmentMaterialSmeltCancelRes, kChangeSeconds>,
    kAwaits<MsgEquipmentMaterialSmeltClearCDReq, MsgEquipmentMaterialSmeltClearCDRes, kChangeSeconds>,
    kAwaits<MsgEquipmentForgingReq, MsgEquipmentForgingRes, kChangeSeconds>,
    kAwaits<MsgEquipmentUpdateReq, MsgEquipmentUpdateRes, kChangeSeconds>,
    kAwaits<MsgPeachHouseInfoReq, MsgPeachHouseInfoRes, kLookupSeconds>,
    kAwaits<MsgPHExchangeGiftBoxReq, MsgPHExchangeGiftBoxRes, kChangeSeconds>,
    kAwaits<MsgPHUseItemReq, MsgPHUseItemRes, kChangeSeconds>,
    kAwaits<MsgPHRankInfoReq, MsgPHRankInfoRes, kLookupSeconds>,
    kAwaits<MsgPHGetRewardReq, MsgPHGetRewardRes, kChangeSeconds>,
    kAwaits<MsgPHTradeInfo, MsgPHTradeInfoR, kLookupSeconds>,
    kAwaits<MsgQueryMaterialShopReq, MsgMaterialShopUpdate, kLookupSeconds>,
    kAwaits<MsgGuildWarSetToopReq, MsgGuildWarSetToopRes, kChangeSeconds>,
    kAwaits<MsgGuildWarToopOptReq, MsgGuildWarToopOptRes, kChangeSeconds>,
    kAwaits<MsgGuildWarFightReq, MsgGuildWarFightRes, kBattleSeconds>,
    kAwaits<MsgGuildWarReinforcementsReq, MsgGuildWarReinforcementsRes, kChangeSeconds>,
    kAwaits<MsgGuildWarJoinReinforcementsReq, MsgGuildWarJoinReinforcementsRes, kChangeSeconds>,
    kAwaits<MsgGuildWarTroopDetailReq, MsgGuildWarTroopDetailRes, kLookupSeconds>,
    kAwaits<MsgGuildWarMonsterDetailReq, MsgGuildWarMonsterDetailRes, kLookupSeconds>,
    kAwaits<MsgGuildWarGuildRetreatReq, MsgGuildWarGuildRetreatRes, kChangeSeconds>,
    kAwaits<MsgGuildWarRetreatReinReq, MsgGuildWarRetreatReinRes, kChangeSeconds>,
    kAwaits<MsgGuildWarHoldUpLevReq, MsgGuildWarHoldUpLevRes, kChangeSeconds>,
    kAwaits<MsgGuildWarAddProtectTimeReq, MsgGuildWarAddProtectTimeRes, kChangeSeconds>,
    kAwaits<MsgMoneyBoxOpenReq, MsgMoneyBoxOpenRes, kChangeSeconds>,
    kLapsesAtAMessage<MsgLocChargeRequest, MsgLocChargeResponse, kPurchaseSeconds>,
    kAwaitsUntilItComes<MsgLocSendingIoRequest, MsgLocSendingIoResponse>,
    kAwaitsUntilItComes<MsgLocPlatformLoginRequest, MsgLocPlatformLoginResponse>,
};

} // namespace

// The result points into the constant table, so it stays valid for the whole run and is not the
// caller's to free. Callers have to test for null before reading a limit, since requests without a
// row are normal. They also have to treat kNoTimeLimit with care: it is the largest int32_t, so
// adding even one second to it in that type would overflow, whereas comparing elapsed seconds with
// it works as it does for any other limit.
const AwaitedRequest* AwaitedRequest::find(MsgId request) {
    // Compares the request field alone, so the id of an answer finds nothing unless that message
    // is also sent as a request. MsgMazeReset is such a case, being both the request and the
    // answer of its row. For example, MsgMineInfo leads to the row with MsgMineInfoR, 15 seconds
    // and no refusals, while MsgLocChargeRequest leads to one with 30 seconds and lapsesAtAMessage
    // set.
    return findRow(kAwaitedRequests, &AwaitedRequest::request, request);
}

} // namespace qf
