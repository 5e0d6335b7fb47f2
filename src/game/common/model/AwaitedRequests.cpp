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
#include "protocol/messages/Equipment.h"
#include "protocol/messages/Evolution.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Friends.h"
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
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/SkillCards.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/Tournament.h"
#include "protocol/messages/Welfare.h"

namespace qf {
namespace {

constexpr int32_t kPurchaseSeconds = 30;

template <class Request, class Answer, int32_t Seconds = AwaitedRequest::kNoTimeLimit>
constexpr AwaitedRequest kAwaits{Request::ID, Answer::ID, Seconds};

constexpr AwaitedRequest kAwaitedRequests[] = {
    kAwaits<MsgSerOptCardGroupRequest, MsgSerOptCardGroup>,
    kAwaits<MsgMazeInfoReq, MsgMazeInfo>,
    kAwaits<MsgMazeReset, MsgMazeReset>,
    kAwaits<MsgReqFightLogInfo, MsgFightlogInfos>,
    kAwaits<MsgHeroAdvertiseReq, MsgHeroAdvertiseRes>,
    kAwaits<MsgHeroAdvertise5Req, MsgHeroAdvertise5Res>,
    kAwaits<MsgHeroEvolutReq, MsgHeroEvolutRes>,
    kAwaits<MsgHeroSkillStrengthReq, MsgHeroSkillStrengthRes>,
    kAwaits<MsgNormalBuyReq, MsgNormalBuyRes>,
    kAwaits<MsgTakeSysEnergyReq, MsgTakeSysEnergyRes>,
    kAwaits<MsgChgUserName, MsgChgUserNameRes>,
    kAwaits<MsgSelectUserSex, MsgSelectUserSexRes>,
    kAwaits<MsgZetaTauriSweetReq, MsgZetaTauriSweetRes>,
    kAwaits<MsgZetaTauriRankInfoReq, MsgZetaTauriRankInfoRes>,
    kAwaits<MsgMoneyTreeInfoReq, MsgMoneyTreeInfoRes>,
    kAwaits<MsgMoneyTreeShakeReq, MsgMoneyTreeShakeRes>,
    kAwaits<MsgExchangeCollectionReq, MsgExchangeCollectionResult>,
    kAwaits<MsgZetaPieceShopStatReq, MsgZetaPieceShopStatRes>,
    kAwaits<MsgContinueCombatReq, MsgCombatSequenceAll>,
    kAwaits<MsgCardLevelupReq, MsgCardLevelupResult>,
    kAwaits<MsgRequestTounamentInfos, MsgChallengUserInfo>,
    kAwaits<MsgChallengUser, MsgChallengUserRs>,
    kAwaits<MsgRequestTounamentRanking, MsgTounamentRanking>,
    kAwaits<MsgSearchMapArea, MsgSearchMapAreaRes>,
    kAwaits<MsgRequestTounamentVidieo, MsgTounamentVidieos>,
    kAwaits<MsgGetShopMenuReq, MsgGetShopMenuResult>,
    kAwaits<MsgShopBuyReq, MsgShopBuyResult>,
    kAwaits<MsgQueryFriendListReq, MsgQueryFriendlistResult>,
    kAwaits<MsgFreeSeachFriendReq, MsgSearchFriendResult>,
    kAwaits<MsgCheckSearchPlunderTarget, MsgCheckSearchPlunderTargetRs>,
    kAwaits<MsgPlunderTarget, MsgPlunderTargetRs>,
    kAwaits<MsgResolveHero, MsgResolveHeroRs>,
    kAwaits<MsgQueryAchieveListReq, MsgQueryAchieveListResult>,
    kAwaits<MsgTakeAchieveRewardReq, MsgTakeAchieveRewardResult>,
    kAwaits<MsgRequestFetchDailyTaskAwards, MsgFetchDailyTaskAwards>,
    kAwaits<MsgQuerySecretShopReq, MsgSecretShopUpdate>,
    kAwaits<MsgQueryCollectionReqEx, MsgQueryCollectionResultEx>,
    kAwaits<MsgCardEvoluteReq, MsgCardEvoluteResult>,
    kAwaits<MsgFestivalRankingReq, MsgFestivalRankingResult>,
    kAwaits<MsgQueryCardInheritInfoReq, MsgQueryCardInheritInfoResult>,
    kAwaits<MsgInheritSkillReq, MsgInheritSkillResult>,
    kAwaits<MsgExchangeCollectionReqExNew, MsgExchangeCollectionResultEx>,
    kAwaits<MsgAwardBagGetInfoReq, MsgAwardBagGetInfoResult>,
    kAwaits<MsgAwardBagBuyOneReq, MsgAwardBagBuyOneResult>,
    kAwaits<MsgAwardBagPreviewReq, MsgAwardBagPreviewResult>,
    kAwaits<MsgCollectionAddPlanReq, MsgCollectionAddPlanRes>,
    kAwaits<MsgSearchGuildsReq, MsgSearchGuildsResult>,
    kAwaits<MsgGetGuildAppListReq, MsgGetGuildAppListResult>,
    kAwaits<MsgGetGuildMemberListReq, MsgGetGuildMemberListResult>,
    kAwaits<MsgLegionCopyInfoReq, MsgLegionCopyInfo>,
    kAwaits<MsgLegionCopyAreaHurtsReq, MsgLegionCopyAreaHurtsRes>,
    kAwaits<MsgLegionCopyAreaItemReq, MsgLegionCopyAreaItemRes>,
    kAwaits<MsgLegionCopySpoilsApplyReq, MsgLegionCopySpoilsApplyRes>,
    kAwaits<MsgLegionCopySpoilsListReq, MsgLegionCopySpoilsListRes>,
    kAwaits<MsgLegionCopySpoilsAssignReq, MsgLegionCopySpoilsAssignRes>,
    kAwaits<MsgLegionCopyAssignListReq, MsgLegionCopyAssignListRes>,
    kAwaits<MsgLegionCopyMonsterInfoReq, MsgLegionCopyMonsterInfoRes>,
    kAwaits<MsgQueryGuildShopReq, MsgGuildShopUpdate>,
    kAwaits<MsgJoinGuildBattleReq, MsgJoinGuildBattleResult>,
    kAwaits<MsgStartShipingTreasureReq, MsgStartShipingTreasureResult>,
    kAwaits<MsgQueryBattleMainReq, MsgQueryBattleMainResult>,
    kAwaits<MsgQueryMyBattleCardGroupReq, MsgQueryMyBattleCardGroupResult>,
    kAwaits<MsgGetMyShipListReq, MsgGetMyShipListResult>,
    kAwaits<MsgGetShipBattleRecordListReq, MsgGetShipBattleRecordListResult>,
    kAwaits<MsgGetBattleShipDetailReq, MsgGetBattleShipDetailResult>,
    kAwaits<MsgGetBattleGuildDetailReq, MsgGetBattleGuildDetailResult>,
    kAwaits<MsgGetWorldGuildRankListReq, MsgGetWorldGuildRankListResult>,
    kAwaits<MsgGetWorldPersonRankListReq, MsgGetWorldPersonRankListResult>,
    kAwaits<MsgGemDrawOne, MsgGemDrawOneResult>,
    kAwaits<MsgGemDrawTen, MsgGemDrawTenResult>,
    kAwaits<MsgGemFetchDrawCost, MsgGemFetchDrawCostResult>,
    kAwaits<MsgGemFetchNpcOrder, MsgGemFetchNpcOrderResult>,
    kAwaits<MsgQueryMyGmeBagReq, MsgQueryMyGmeBagResult>,
    kAwaits<MsgGemLevelUpReq, MsgGemLevelUpResult>,
    kAwaits<MsgEquipGemsReq, MsgEquipGemsResult>,
    kAwaits<MsgUnEquipGemsReq, MsgUnEquipGemsResult>,
    kAwaits<MsgGetCashAwardReq, MsgGetCashAwardRes>,
    kAwaits<MsgCashAwardInfoReq, MsgCashAwardInfoRes>,
    kAwaits<MsgGetCashShopAwardReq, MsgGetCashShopAwardRes>,
    kAwaits<MsgCashShopAwardInfoReq, MsgCashShopAwardInfoRes>,
    kAwaits<MsgGetCardPieceHuntListReq, MsgGetCardPieceHuntListResult>,
    kAwaits<MsgHuntForCardPieceReq, MsgHuntForCardPieceResult>,
    kAwaits<MsgProphesyFightReq, MsgProphesyFightRes>,
    kAwaits<MsgMineInfo, MsgMineInfoR>,
    kAwaits<MsgMine, MsgMineR>,
    kAwaits<MsgMineRecover, MsgMineRecoverR>,
    kAwaits<MsgMineTradeInfo, MsgMineTradeInfoR>,
    kAwaits<MsgMineTrade, MsgMineTradeR>,
    kAwaits<MsgMineSync, MsgMineSyncR>,
    kAwaits<MsgMineBonus, MsgMineBonusR>,
    kAwaits<MsgMixInfo, MsgMixInfoR>,
    kAwaits<MsgMix, MsgMixR>,
    kAwaits<MsgCardSkillUpReq, MsgCardSkillUpRes>,
    kAwaits<MsgSellSkillCardReq, MsgSellSkillCardRes>,
    kAwaits<MsgWQXGetFinalRangeReq, MsgWQXFinalRange>,
    kAwaits<MsgWQXGetBetRangeReq, MsgWQXBetRangeList>,
    kAwaits<MsgWQXGetRewardCfg, MsgWQXRewardCfg>,
    kAwaits<MsgEquipmentMaterialRPoolRefresh, MsgEquipmentMaterialRPool>,
    kAwaits<MsgEquipmentMaterialRBuyReq, MsgEquipmentMaterialRBuyRes>,
    kAwaits<MsgEquipmentMaterialUpdateReq, MsgEquipmentMaterialUpdateRes>,
    kAwaits<MsgEquipmentMaterialSmeltBuyReq, MsgEquipmentMaterialSmeltBuyRes>,
    kAwaits<MsgEquipmentMaterialSmeltGetReq, MsgEquipmentMaterialSmeltGetRes>,
    kAwaits<MsgEquipmentMaterialSmeltCancelReq, MsgEquipmentMaterialSmeltCancelRes>,
    kAwaits<MsgEquipmentMaterialSmeltClearCDReq, MsgEquipmentMaterialSmeltClearCDRes>,
    kAwaits<MsgEquipmentForgingReq, MsgEquipmentForgingRes>,
    kAwaits<MsgEquipmentUpdateReq, MsgEquipmentUpdateRes>,
    kAwaits<MsgPeachHouseInfoReq, MsgPeachHouseInfoRes>,
    kAwaits<MsgPHExchangeGiftBoxReq, MsgPHExchangeGiftBoxRes>,
    kAwaits<MsgPHUseItemReq, MsgPHUseItemRes>,
    kAwaits<MsgPHRankInfoReq, MsgPHRankInfoRes>,
    kAwaits<MsgPHGetRewardReq, MsgPHGetRewardRes>,
    kAwaits<MsgPHTradeInfo, MsgPHTradeInfoR>,
    kAwaits<MsgQueryMaterialShopReq, MsgMaterialShopUpdate>,
    kAwaits<MsgGuildWarSetToopReq, MsgGuildWarSetToopRes>,
    kAwaits<MsgGuildWarToopOptReq, MsgGuildWarToopOptRes>,
    kAwaits<MsgGuildWarFightReq, MsgGuildWarFightRes>,
    kAwaits<MsgGuildWarReinforcementsReq, MsgGuildWarReinforcementsRes>,
    kAwaits<MsgGuildWarJoinReinforcementsReq, MsgGuildWarJoinReinforcementsRes>,
    kAwaits<MsgGuildWarTroopDetailReq, MsgGuildWarTroopDetailRes>,
    kAwaits<MsgGuildWarMonsterDetailReq, MsgGuildWarMonsterDetailRes>,
    kAwaits<MsgGuildWarGuildRetreatReq, MsgGuildWarGuildRetreatRes>,
    kAwaits<MsgGuildWarRetreatReinReq, MsgGuildWarRetreatReinRes>,
    kAwaits<MsgGuildWarHoldUpLevReq, MsgGuildWarHoldUpLevRes>,
    kAwaits<MsgGuildWarAddProtectTimeReq, MsgGuildWarAddProtectTimeRes>,
    kAwaits<MsgMoneyBoxOpenReq, MsgMoneyBoxOpenRes>,
    kAwaits<MsgLocChargeRequest, MsgLocChargeResponse, kPurchaseSeconds>,
    kAwaits<MsgLocSendingIoRequest, MsgLocSendingIoResponse>,
    kAwaits<MsgLocPlatformLoginRequest, MsgLocPlatformLoginResponse>,
};

} // namespace

const AwaitedRequest* AwaitedRequest::find(MsgId request) {
    return findRow(kAwaitedRequests, &AwaitedRequest::request, request);
}

} // namespace qf
