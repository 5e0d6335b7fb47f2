#pragma once

#include "base/ClockSpan.h"
#include "base/events/Callback.h"
#include "base/events/Hook.h"
#include "game/activity/model/ActivityRecords.h"
#include "game/activity/model/CardEventRecords.h"
#include "game/activity/model/CardMixRecords.h"
#include "game/activity/model/GambleRecords.h"
#include "game/activity/model/MonoPolyRecords.h"
#include "game/activity/model/MonoPolyRules.h"
#include "game/activity/model/SevenDayRecords.h"
#include "game/common/model/Guard.h"
#include "game/common/model/InstanceSources.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/Welfare.h"

#include <map>
#include <set>
#include <utility>

namespace qf {

struct MsgActivityStateRes;
struct MsgAwardsInfo;
struct MsgRewardItem;
struct MsgBoonInfo;
struct MsgSignInConfig;
struct MsgSignInCount;
struct MsgSignInRes;
struct MsgSysEnergyInfoRes;
struct MsgTakeSysEnergyRes;
struct MsgMoneyTreeInfoRes;
struct MsgMoneyTreeShakeRes;
struct MsgDragonGachaInfoR;
struct MsgDragonGachaR;
struct MsgOnlineBoxInfoRes;
struct MsgOnlineBoxTakeRes;
struct MsgMoneyBoxCfgRes;
struct MsgMoneyBoxStatusRes;
struct MsgMoneyBoxOpenRes;
struct MsgMysteryCfgRes;
struct MsgMysteryInfoRes;
struct MsgCashAwardInfoRes;
struct MsgGetCashAwardRes;
struct MsgCashShopAwardInfoRes;
struct MsgGetCashShopAwardRes;
struct MsgConditionBuyInfo;
struct MsgConditionBuyRes;
struct MsgConsumeSummaryRes;
struct MsgConsumeInfoRes;
struct MsgConsumeAwardCfgRes;
struct MsgConsumeGetAwardRes;
struct MsgConsumeRankListRes;
struct MsgZTRewardRes;
struct MsgZTRewardInfoRes;
struct MsgGamebleExDrop;
struct MsgQueryCollectionResultEx;
struct MsgExchangeCollectionResultEx;
struct MsgCollectionAddPlanRes;
struct MsgGetSpecialPiecesInfoResult;
struct MsgExchangeSpecialPiecesInfoResult;
struct MsgAwardBagGetInfoResult;
struct MsgAwardBagBuyOneResult;
struct MsgAwardBagPreviewResult;
struct SystemEvent;
struct HandlerCommonEvent;

struct HandlerActivityEvent : Event<HandlerActivityEvent> {
    QF_EVENT(ACTIVITY_STATE);
    /// After the energy, the money tree and the other states that the lobby's buttons show.
    QF_EVENT(ACTIVITY_INFO_UPDATE);

    QF_EVENT(SIGNIN_INFO_UPDATE);
    QF_EVENT(SIGNIN_RESULT_UPDATE);
    QF_EVENT(LVAWARDLIST_UPDATE);
    QF_EVENT(ENERGYINFO_UPDATE);
    /// With the server's byte in `flag`.
    QF_EVENT(ENERGY_TAKE_RESULT);
    QF_EVENT(CASECOW_INFO_UPDATE);
    QF_EVENT(CASECOW_PLAYER_INFO_UPDATE);
    QF_EVENT(LUCKY_BAG_INFO);
    QF_EVENT(LUCKY_BAG_GET);
    /// Another player's win, in `broadcast`.
    QF_EVENT(LUCKY_BAG_INFO_UPDATE);
    QF_EVENT(ONLINE_AWARD_INFO);
    QF_EVENT(ONLINE_AWARD_GET);

    QF_EVENT(MONEY_BOX_SUMMARY);
    /// With 1 in `flag` when the box was broken, 0 when the server refused.
    QF_EVENT(MONEY_BOX_OPEN);
    QF_EVENT(TRADER_SUMMARY);

    QF_EVENT(REBATE_UPDATE);
    QF_EVENT(REBATE_AWARD_UPDATE);
    QF_EVENT(RECHARGE_REBATE_UPDATE);
    QF_EVENT(RECHARGE_REBATE_AWARD_UPDATE);
    QF_EVENT(CONSUME_UPDATE);
    QF_EVENT(CONSUME_RANK);
    /// Named for the consumption ranking's claim, which tells its answer as CONSUME_UPDATE: nothing raises this.
    QF_EVENT(CONSUME_GET_AWARD);
    QF_EVENT(DAILY_OFF_INFO_UPDATE);
    QF_EVENT(DAILY_OFF_BUY_UPDATE);

    QF_EVENT(EVENT_PIECE_RANK_INIT);
    QF_EVENT(EVENT_PIECE_RANK_UPDATE);
    QF_EVENT(EVENT_PIECE_RAWARD_UPDATE);
    QF_EVENT(PELMORA_UPDATE);

    QF_EVENT(GAMBLEINFO_UPDATE);
    QF_EVENT(GAMBLE_ITEMSINFO_UPDATE);
    /// Also for a refused spin: see the gamble state's `runResult`.
    QF_EVENT(GAMBLE_RUN_START);
    QF_EVENT(GAMBLE_WINLIST_UPDATE);
    QF_EVENT(BIG_WIN_PLAYER);
    QF_EVENT(JACK_POT_CASH);
    QF_EVENT(GAMBLE_SHOP_LIST);
    /// The shop's answer to a purchase has arrived, whatever it was.
    QF_EVENT(GAMBLE_SHOP_BUY);

    /// After the collection list, and after each plan that changed a requirement.
    QF_EVENT(UPDATE_CARD_COLLECTION);
    QF_EVENT(COLLECTION_EXCHANGE_RESULT);
    static constexpr Name CARDPIECE_UPDATE_EXCHANGABLE{"CARD_PIECE_UPDATE_EXCHANGABLE"};
    static constexpr Name CARDPIECE_EXCHANG_RESULT{"CARDPIECE_EXCHANGABLE_RESULT"};
    static constexpr Name SPECIALPIECE_UPDATE{"CARD_PIECE_INFO_UPDATE"};
    /// Also when the server's list was unchanged.
    QF_EVENT(CARDPACK_INFO_RESULT);
    /// The answer to a purchase has arrived, whatever it was.
    QF_EVENT(CARDPACK_BUY_RESULT);
    QF_EVENT(CARDPACK_PREVIEW_RESULT);
    QF_EVENT(SEVEN_DAY_UPDATE);
    /// A hunt the server took, with 1 in `flag` for ten.
    QF_EVENT(SEVEN_DAY_SEARCH);
    /// A hunt the server refused; its text is told.
    QF_EVENT(SEVEN_DAY_SEARCH_REFUSED);
    /// The mix catalogue's answer has arrived, whatever it was.
    QF_EVENT(CARD_MIX_INFO);
    /// A mix has an outcome: see `mixResult`.
    QF_EVENT(CARD_MIX_ITEM);
    /// A mix was refused, and the player told why; nothing was spent.
    QF_EVENT(CARD_MIX_REFUSED);

    // The board game.
    /// The player's standing, the ranking or the bag changed, or a reward claim was answered.
    QF_EVENT(MONOPOLY_UPDATE);
    /// The board request's progress changed, or replacement cards were claimed.
    QF_EVENT(MONOPOLY_STATE_UPDATE);
    /// A turn's answer has arrived, with its code in `result`, also when it was refused.
    QF_EVENT(MONOPOLY_PROP_USE);
    static constexpr Name MONOPOLY_SHOP_UPDATE{"MONOPOLY_SHOP_USE"};
    /// A board is loaded and its boss known; or, with the code in `result`, the way onto one was refused.
    QF_EVENT(MONOPOLY_MAP_ENTER);
    QF_EVENT(MONOPOLY_CARD_GROUP);

    MsgDragonBroadcastPasv broadcast;
    /// The tree's winner, of CASECOW_PLAYER_INFO_UPDATE: a second broadcast may come before the first is heard.
    MsgMoneyTreeBroadcast treeWinner;
    uint8_t flag = 0;
    E_Richman_RES result = E_Richman_RES::Ok;
};

/// A card or hero that earns a box of its own rather than a line among the notices.
struct RewardReveal {
    enum class Kind { Card, CardPiece, Hero, HeroPiece };

    Kind kind = Kind::Card;
    int32_t id = 0;
    int32_t count = 0;
    std::string text;
};

/// The server's voice for every timed activity: which are open, what they pay, and the state of the daily rewards,
/// the paid offers and the festivals, which the lobby, the hub and the feature boxes read.
class HandlerActivity final : public IMsgHandler, private InstanceProvider {
public:
    QF_RTTI(HandlerActivity, IMsgHandler);

    /// The activity states that the server reports.
    static constexpr E_ACTIVITY_STATE_VALUE kStateClosed = 0;
    static constexpr E_ACTIVITY_STATE_VALUE kStateToClaim = 2;
    /// The type that stands for every hub tab without one of its own.
    static constexpr E_ACTIVITY_STATE_TYPE kNoServerType = 0;
    /// The lobby's activity button follows it.
    static constexpr E_ACTIVITY_STATE_TYPE kLobbyButtonType = 4;

    /// A kind of money box.
    using E_MoneyBox_Type = int32_t;
    /// Which festival decorates the lobby.
    using FESTIVAL = int32_t;
    using FORMULA_INFO_tag = qf::FORMULA_INFO_tag;
    using COLLECTION_INFO_tag = qf::COLLECTION_INFO_tag;
    using TS_CARDPACK_INFO_tag = qf::TS_CARDPACK_INFO_tag;

    struct Hooks {
        Hook<void(const RewardReveal&)> reveal{"HandlerActivity.reveal"};
        /// Keeps the queue of boxes closed until the guard goes.
        Hook<Guard()> holdBoxes{"HandlerActivity.holdBoxes"};
        // The board game's boxes, which its views fill in.
        /// Opens the shop of the cell the player stands on, with its title.
        Hook<void(const std::vector<SecretShopSlot>& slots, const std::string& title)> showMonoPolyCellShop{
            "HandlerActivity.showMonoPolyCellShop"};
        Hook<void(int32_t slot)> markMonoPolyCellShopSold{"HandlerActivity.markMonoPolyCellShopSold"};
        /// Opens the travelling merchant with the goods.
        Hook<void(const std::vector<RICHMAN_SHOP_ITEM>& goods)> showMonoPolyMerchant{
            "HandlerActivity.showMonoPolyMerchant"};
        /// Plays the own player's temple roll.
        Hook<void(int32_t rolled, const std::vector<RewardItem>& rewards)> playMonoPolyTempleRoll{
            "HandlerActivity.playMonoPolyTempleRoll"};
        /// Shows the boss of the cell the player stands on in its room.
        Hook<void(const MsgRichmanBossInfoRes& boss)> refreshMonoPolyBossRoom{
            "HandlerActivity.refreshMonoPolyBossRoom"};
    } hooks;

    static HandlerActivity* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    // The activity states and the reward notices.

    bool requestActivityState();
    /// An activity that the server has not reported counts as open.
    bool activityIsOpen(E_ACTIVITY_STATE_TYPE type) const;
    /// Open with something to claim: a red dot.
    bool activityNotify(E_ACTIVITY_STATE_TYPE type) const;
    /// The states of the player whose state message they came with: another player finds none until its own comes.
    const std::map<E_ACTIVITY_STATE_TYPE, E_ACTIVITY_STATE_VALUE>& getActivityStates() const;
    /// Tells of one reward, in the notice that its kind has.
    void notifyRewardItem(ERewardItemType kind, int32_t id, int32_t count, const std::string& text);

    /// What the lobby and the hub need before they open, asked in one burst on entering the game.
    bool requestActivityInfo();

    // The daily rewards.

    bool requestSignInReward();
    /// A boon of the kind (1 level boons, 2 recharge awards) by its index from 1.
    bool requestGetBoon(int32_t kind, int32_t index);
    bool getAllReward();
    bool requestEnergyList();
    bool requestTakeEnergy(int32_t slot);
    bool requestCashCowInfo();
    bool requestShakeCashCowResult();
    bool requestOnlineAwardInfo();
    bool requestGetOnlineAward(int32_t level);
    bool requestLuckyBagInfo();
    bool requestGetLuckyBag();

    /// The boons, the energy slots and the money tree are the player's whose replies they came with: another player
    /// finds them empty until its own replies come. The lucky bag is the same for every player.
    const DailyRewardState& getDailyRewards() const;
    int32_t getCurrSignRewardType() const;
    int32_t getOnLineCurrLevel() const { return m_daily.onlineBox.level; }
    /// Negative once the box is due.
    int32_t getOnLineCurrEndTime() const;
    bool isOnlineAwardEnable() const;
    bool isLuckyBagOpen() const;
    int32_t getLuckyBagCanOpenCount() const;
    /// The prizes in the form of the shared preview box.
    void initLuckyBagPrewData();

    // The money boxes and the trader.

    void requestMoneyBoxCfg();
    void requestMoneyBoxStatus();
    void requestMoneyBoxOpen(E_MoneyBox_Type boxType);
    void requestTraderCfg();
    void requestTraderSummary();

    const MoneyBoxState& getMoneyBoxes() const { return m_offers.moneyBoxes; }
    const TraderState& getTrader() const { return m_offers.trader; }
    const MONEY_BOX_INFO* findMoneyBoxByType(E_MoneyBox_Type boxType) const;
    const MONEY_BOX_INFO* findMoneyBoxByItem(int32_t productId) const;
    bool canBuyMoneyBox(int32_t productId) const;
    bool isMoneyBoxEnable() const;
    int32_t getMoneyBoxCount(bool full) const;
    bool canBuyTraderOrder(int32_t orderId) const;
    bool isTraderEnable() const;
    int32_t getFavorAddtion(int32_t favorType) const;

    // The rebates, the consumption ranking and the daily offer.

    bool requestRebate(E_CASH_AWARD_TYPE kind);
    bool requestRebateAward(E_CASH_AWARD_TYPE kind, int32_t index);
    bool requestRechargeRebate();
    bool requestRechargeRebateAward(int32_t index);
    bool requestDailyOff();
    bool requestDailyOffBuy(int32_t value);
    /// Fetches the summary and the reward table once, and the player's figures every time.
    void requestConsumeSummary();
    void requestConsumeAwardCfg();
    void requestConsumeInfo();
    void requestConsumeRankList();
    void requestConsumeGetAward();

    const REBATE_INFO_tag& getRebate() const { return m_offers.rebate; }
    const RECHARGE_REBATE_INFO_tag& getRechargeRebate() const { return m_offers.rechargeRebate; }
    const DAILY_OFF_INFO_tag& getDailyOff() const { return m_offers.dailyOff; }
    const ConsumeRankingState& getConsume() const { return m_offers.consume; }
    bool isConsumeEnable() const;
    /// Shows the notice of a result; false when there was none to show.
    bool notifyConsume(int32_t code) const;
    const RankAward* getConsumeRankAward(int32_t rank) const;
    int32_t getConsumeAwardStatus() const;
    int32_t getConsumeSelfRank() const;

    // The festival pieces and the cross-promotion.

    bool requestEventPieceInfo();
    bool requestEventPieceRank();
    bool requestFestivalMultiCfg();
    bool requestFestivalMultiEventPieceRank();
    bool requestFestivalMultiReward(int32_t quest);
    void requestPelmoraInfo();
    void requestPelmoraExchange(int32_t taskId, const std::string& serial);

    const FestivalState& getFestival() const { return m_festival; }
    const CrossPromotionState& getCrossPromotion() const { return m_crossPromotion; }
    bool isFestivalOpen() const;
    bool isEventPieceRankOpen() const;
    const std::vector<FestivalMultiCfg::MultiQuest>& getAllSerMultiCfg() const { return m_festival.quests; }
    int32_t getAllSerMultiPiece(int32_t kind, int32_t defId) const;
    int32_t getIndividualPiece(int32_t kind, int32_t defId) const;
    bool getIsGetReward(int32_t quest) const;
    int32_t getRewardState(const FestivalMultiCfg::MultiQuest& quest) const;
    bool isPelmoraEnable() const;

    // The gamble board.

    bool requestGambleInfo();
    bool requestGambleResult(bool flag);
    /// One spin; the answer raises GAMBLE_RUN_START.
    bool requestRunGamble();
    bool requestWinnerList();
    bool requestBigWinnerList();
    bool requestJackpotCash();
    void requestGambleShopList();
    void requestGambleShopBuy(int32_t position);
    void requestResetPlatinum();

    const GambleState& getGamble() const { return m_gamble; }
    /// Takes the oldest bonus spin; false once none is left.
    bool getBonusItem(GambleState::GambleResBonus& out);
    const std::vector<GambleState::BigWinList>& getBigWinPlayer() const { return m_gamble.bigWinList; }
    const RewardItem& getJackpotRewardItem() const { return m_gamble.jackpotRewardItem; }
    const std::vector<RewardItem>& getLigthRewardItem() const { return m_gamble.lightRewardItems; }
    const std::vector<RewardItem>& getGambleExRewardItem() const { return m_gamble.exRewardItems; }
    void clearLightRewardItem() { m_gamble.lightRewardItems.clear(); }
    void clearExRewardItem() { m_gamble.exRewardItems.clear(); }
    /// The closed queue of boxes that a successful spin answer left, for the board to keep while it plays the spin.
    Guard takeSpinBoxHold() { return std::move(m_spinBoxHold); }

    // The card collections, the card packs and the special piece.

    bool requestCardCollection();
    /// The older exchange, by the collection alone.
    bool requestCollectResult(int32_t collectionId);
    bool requestCollectResultNew(int32_t collectionId, const std::vector<int32_t>& cardIds);
    /// `kind` is a CollectionKind; the type names the requirement and is not sent.
    bool requestCollectionAddPlan(int32_t collectionId, int32_t kind, const std::vector<int32_t>& instanceIds,
                                  int32_t typeId = 0);
    bool requestGetSpecialPiecesInfo();
    /// Sends the version of the list held, so that the server may answer that nothing changed.
    bool requestCardPackInfo();
    bool requestCardPackBuy(int32_t packId);
    bool requestCardPackPreView(int32_t packId);

    const std::map<int32_t, COLLECTION_INFO_tag>& getCollections() const { return m_cardEvents.collection.collections; }
    const COLLECTION_INFO_tag* getMainCardInfo(int32_t collectionId) const;
    int32_t getLastCollectionResult() const { return m_cardEvents.collection.lastExchangeResult; }
    /// The player's cards of the type that may go into a requirement: in no deck, without a gem, not locked.
    void getAllCardByTypeId(std::vector<int32_t>& out, int32_t typeId) const;
    /// Adds the type of every card requirement of every collection.
    void getAllDefaultSelectedCardList(std::set<int32_t>& out) const;
    /// Warns when a collection still asks for one of the cards, and calls `onGoOn` if the player goes on anyway.
    /// True when it warned: the caller then waits for the answer.
    bool isCardForCollection(const std::vector<int64_t>& cardIds, const Callback<>& onGoOn) const;

    const SpecialPiecesInfo& getSpecialPiecesInfo() const { return m_cardEvents.specialPiece.info; }
    const SpecialPieceExchange& getLastSpecialPieceExchange() const { return m_cardEvents.specialPiece.lastExchange; }
    bool isSpecialPieceExchangeable() const { return m_cardEvents.specialPiece.exchangeable; }
    /// Whether the server's time lies within the special piece's window.
    bool isSpecialPieceWindowOpen() const;

    const std::map<int32_t, std::vector<TS_CARDPACK_INFO_tag>>& getCardPacks() const {
        return m_cardEvents.cardPacks.packs;
    }
    /// The packs of a tab kind, or null for a kind that the server did not send.
    const std::vector<TS_CARDPACK_INFO_tag>* findCardPacks(int32_t tabKind) const;
    int32_t getCardPackListVersion() const { return m_cardEvents.cardPacks.listVersion; }
    const std::vector<_AwardBagPreviewItem>& getCardPackPreview() const { return m_cardEvents.cardPacks.preview; }
    // The seven days.

    /// Fetches the configuration once, and then the calendar and the player's state each time.
    bool requestSevenDayCfg();
    bool requestSevenDayInfo();
    bool requestSevenDayUserInfo();
    bool requestSevenDayClaim(int32_t day, E_HAPPYDAY_TASK_TYPE type);
    bool requestSevenDayClaimFree();
    /// Kind 0 hunts once, 1 ten times. Whoever plays the hunt holds the box queue closed once this is sent.
    bool requestSevenDayHunt(int32_t kind);
    bool requestSevenDayScoreExchange(money_type money, int32_t score);
    bool requestSevenDayChipTrader(int32_t count);

    const SevenDayState& getSevenDay() const { return m_sevenDay; }
    /// The time text of the phase the event is in.
    std::string getSevenDayTime() const;
    /// From 0 to 6; -1 outside the event.
    int32_t getCurrSevenDay() const;
    /// See SevenDayRules::claimCount: -1 for every day up to today, -2 for the free cash only.
    int32_t getCurrSevenDayClaimCount(int32_t day) const;
    bool isSevenDayEnable() const;
    /// Tells the text of a result; false for success.
    bool notifySevenDay(E_HAPPYDAY_RES code) const;
    /// The player's seven-day score.
    static int64_t getSevenDayScore();
    // Card mixing.

    /// Names the versions held, so that the server sends only lists that changed.
    bool requestMixInfo();
    /// One material a slot, in slot order, each with its chosen instance; the protected slots' indices ascending.
    bool requestMix(int32_t formulaId, int32_t luckyId, std::vector<MIX::Material> materials,
                    std::vector<uint8_t> protectedSlots);

    const CardMixState& getCardMix() const { return m_mix; }

    // The board game.

    using MONOPOLY_MAP_tag = qf::MONOPOLY_MAP_tag;
    using PropItem_Cfg = MonoPolyConfig::PropItem_Cfg;
    static constexpr auto kMonoPolySource = GameDefine::INSTANCE_SRC_ACTIVITY;

    /// Asks for the player's standing only, once the reward table is known.
    void requestMonoPolySummary();
    void requestMonoPolyInfo();
    void requestMonoPolyAwardCfg();
    /// 0 the rank's reward, 1 the floor's.
    void requestMonoPolyGetAward(int32_t kind);
    void requestMonoPolyRankList();
    /// Drops the bag's cards, or its heroes.
    void requestMonoPolyAbandon(const std::vector<int64_t>& ids, bool cards);
    void requestMonoPolyMapInfo();
    void requestMonoPolySetCardGroup(int32_t hero, const std::vector<int32_t>& cards);
    /// A throw, a prop or the answer to the cell: an action while the server waits for a decision, else a throw.
    void requestMonoPolyRoll(int32_t action, int16_t targetUser, int32_t param, bool flag = false);
    void requestMonoPolyEnterMap(int32_t mapId);
    void requestMonoPolyCombat();
    void requestMonoPolyShopInfo(bool refresh);
    void requestMonoPolyShopBuy(int32_t slot);
    void requestMonoPolyGiveUp();
    void requestMonoPolyBlockShop();
    void requestMonoPolyBlockShopBuy(int32_t slot);
    void requestMonoPolyBossInfo(bool refresh);
    void requestMonoPolyClaim();
    void requestMonoPolyGameShopInfo(bool refresh);
    void requestMonoPolyGameShopBuy(int32_t goodsId);

    /// Whether the server list opens the event; it is open until told otherwise.
    bool isMonoPolyEnabled() const;
    MonoPolyRules::Status getMonoPolyStatus() const;
    /// The reward row that the own rank or floor reaches, during the reward phase only.
    const RankAward* canClaimMonoPolyRankReward() const;
    const RankAward* canClaimMonoPolyFloorReward() const;
    int32_t getMonoPolyTicketMax() const;
    int32_t getMonoPolyTicketDuration() const;
    int32_t getMonoPolyBagCardMax() const;
    int32_t getMonoPolyBagHeroMax() const;
    int32_t getMonoPolyBagCardCurr() const { return static_cast<int32_t>(m_monoPoly.bagCards.size()); }
    int32_t getMonoPolyBagHeroCurr() const { return static_cast<int32_t>(m_monoPoly.bagHeroes.size()); }
    int32_t getMonoPolyRewardCount() const { return 0; }
    /// The own player's board gold.
    int32_t getMonoPolyGameMoney() const;
    const RichmanUserInfo* getMonoPolyChar(int64_t playerId) const;
    const PropItem_Cfg* getMonoPolyPropItem(int32_t type) const;
    /// Offered by the merchant and not yet bought.
    bool getMonoPolyGameShopItemState(int32_t goodsId) const;
    const SC_CARDINFO_EX* getCardInfo(int32_t insId) const;
    const SC_HEROINFO_EX* getHeroInfo(int32_t insId) const;
    /// The bag's instances, highest id first.
    void getAllCommonCard(std::vector<int>& out) const;
    void getAllCommonHero(std::vector<int>& out) const;
    /// Whether the player can pay for the action: gold for rent and the robber, else a prop of that type. With `show`
    /// a refusal is told, in `text` unless it is empty.
    bool checkMonoPolyPropItem(int32_t type, int32_t amount, bool show, const std::string& text = {}) const;
    /// Tells a result's failure; false for success.
    bool notifyMonoPoly(E_Richman_RES code) const;
    /// ORs the bits in, or clears them all with 0.
    void gotoMonoPolyState(int32_t state);

    void insertMonoPolyCard(int32_t insId, int32_t defId);
    void insertMonoPolyHero(int32_t insId, int32_t defId);
    void insertMonoPolyProp(int32_t type, int32_t amount);
    void lostMonoPolyCard(int32_t insId);
    void lostMonoPolyHero(int32_t insId);
    void lostMonoPolyProp(int32_t type, int32_t amount);

    /// Appends a turn's events to the queue that the board plays, with the markers, cell changes and texts it shows.
    void parseEvent(const std::vector<RICHMAN_ACTION_EVENT>& events);
    /// Takes the oldest event; or, for a player passing the start, the gold that passing brings, from anywhere in the
    /// queue. False when there is none.
    bool popMovmentInfo(RICHMAN_ACTION_EVENT& out, int64_t playerId, bool passStart);

    const MonoPolyEventState& getMonoPoly() const { return m_monoPoly; }
    int32_t getMonoPolyState() const { return m_monoPoly.monoPolyState; }
    const MONOPOLY_MAP_tag& getMonoPolyMap() const { return m_monoPolyMap; }
    /// The board screen lowers the boss's health and counts the own free throws as it plays them.
    MONOPOLY_MAP_tag& editMonoPolyMap() { return m_monoPolyMap; }
    std::deque<RICHMAN_ACTION_EVENT>& getMonoPolyEvents() { return m_monoPoly.eventQueue; }

private:
    HandlerActivity() = default;

    void raise(const HandlerActivityEvent::Name& name, HandlerActivityEvent event = {});
    static int64_t now();
    static int64_t currentPlayer();

    void subscribeDailyRewards();
    /// The daily rewards that a reply of the present player fills, with another player's boons, slots and tree gone.
    DailyRewardState& playersDaily();
    void subscribeMoneyBoxes();
    void subscribeRebates();
    void subscribeFestival();
    void subscribeGamble();
    void subscribeCardEvents();
    void subscribeSevenDays();
    void subscribeCardMix();
    /// The catalogue is the event's, not the player's: it stays, but is asked for in full again.
    void forgetCardMixPlayer();

    void onMsgActivityStateResult(const MsgActivityStateRes& message);
    void onMsgGetAwardResult(const MsgAwardsInfo& message);
    void onMsgRewardItem(const MsgRewardItem& message);
    void notifyCard(int32_t defId, int32_t count, const std::string& text);
    void notifyHero(int32_t defId, int32_t count, const std::string& text);

    void onMsgBoonInfo(const MsgBoonInfo& message);
    void onMsgSignInConfig(const MsgSignInConfig& message);
    void onMsgSignInCount(const MsgSignInCount& message);
    void onMsgSignInResult(const MsgSignInRes& answer);
    void onMsgEnergyInfo(const MsgSysEnergyInfoRes& message);
    void onMsgTakeEnergyResult(const MsgTakeSysEnergyRes& answer);
    void onMsgCashCowInfo(const MsgMoneyTreeInfoRes& message);
    void onMsgShakeResult(const MsgMoneyTreeShakeRes& answer);
    void onMsgCashCowPlayerList(const MsgMoneyTreeBroadcast& message);
    void onMsgOnlineAwardInfoResult(const MsgOnlineBoxInfoRes& message);
    void onMsgOnlineAwardGetResult(const MsgOnlineBoxTakeRes& answer);
    void onMsgLuckyBagInfo(const MsgDragonGachaInfoR& message);
    void onMsgGetLuckyBag(const MsgDragonGachaR& answer);
    void onMsgDragonBroadcastPasv(const MsgDragonBroadcastPasv& message);

    void onMsgMoneyBoxCfgRes(const MsgMoneyBoxCfgRes& message);
    void onMsgMoneyBoxStatusRes(const MsgMoneyBoxStatusRes& message);
    void onMsgMoneyBoxOpenRes(const MsgMoneyBoxOpenRes& answer);
    void onMsgTraderCfgRes(const MsgMysteryCfgRes& message);
    void onMsgTraderSummaryRes(const MsgMysteryInfoRes& message);

    void onMsgRebateResult(const MsgCashAwardInfoRes& message);
    void onMsgRebateAwardResult(const MsgGetCashAwardRes& answer);
    void onMsgRechargeRebateResult(const MsgCashShopAwardInfoRes& message);
    void onMsgRechargeRebateAwardResult(const MsgGetCashShopAwardRes& answer);
    void onMsgDailyOffInfo(const MsgConditionBuyInfo& message);
    void onMsgDailyOffBuy(const MsgConditionBuyRes& answer);
    void onMsgConsumeSummaryRes(const MsgConsumeSummaryRes& message);
    void onMsgConsumeAwardCfgRes(const MsgConsumeAwardCfgRes& message);
    void onMsgConsumeInfoRes(const MsgConsumeInfoRes& message);
    void onMsgConsumeRankListRes(const MsgConsumeRankListRes& message);
    void onMsgConsumeGetAwardRes(const MsgConsumeGetAwardRes& answer);
    void setRechargeRebateStates(int32_t reachedMask, int32_t claimedMask);

    void onMsgFestivalSummaryResult(const MsgFestivalSummaryResult& message);
    void onMsgFestivalRankingResult(const MsgFestivalRankingResult& message);
    void onMsgFestivalMultiCfgResult(const MsgFestivalMultiCfgR& answer);
    void onMsgFestivalMultiRewardR(const MsgFestivalMultiRewardR& answer);
    void onMsgFestivalMultiEventPieceRank(const MsgFestivalMultiPieceR& message);
    void onMsgFestivalSoloPieceAllPasv(const MsgFestivalSoloPieceAllPasv& message);
    void onMsgFestivalSoloPieceOnePasv(const MsgFestivalSoloPieceOnePasv& message);
    void onMsgPelmoraInfoRes(const MsgZTRewardInfoRes& message);
    void onMsgZTRewardRes(const MsgZTRewardRes& answer);

    void onMsgQueryGambleStateResult(const MsgQueryGambleStateResult& message);
    void onMsgRefleshGambleTableResult(const MsgRefleshGambleTableResult& answer);
    void onMsgRemoveGambleItemResult(const MsgRemoveGambleItemResult& answer);
    void onMsgRunGambleResult(const MsgRunGambleResult& answer);
    void onMsgGetGambleWinListResult(const MsgGetGambleWinListResult& message);
    void onMsgBigwinListResult(const MsgGetGambleBigWinListResult& message);
    void onMsgJackpotCash(const MsgGambleJackpotRes& message);
    void onMsgLightReward(const MsgGambleLightReward& message);
    void onMsgGambleExDropResult(const MsgGamebleExDrop& message);
    void onMsgGambleShopListRes(const MsgGetGambleShopListResult& message);
    void onMsgGambleShopBuyRes(const MsgGetGambleShopBuyRes& answer);
    void onMsgResetPlatinumRes(const MsgRefleshPlatinumRes& answer);

    void onQueryCollectionResult(const MsgQueryCollectionResultEx& message);
    void onReqCollectResult(const MsgExchangeCollectionResultEx& answer);
    void onMsgCollectionAddPlanRes(const MsgCollectionAddPlanRes& answer);
    void onMsgPieceResult(const MsgGetSpecialPiecesInfoResult& message);
    void onMsgExchangePieceResult(const MsgExchangeSpecialPiecesInfoResult& answer);
    void onMsgCardPackInfoResult(const MsgAwardBagGetInfoResult& message);
    void onMsgCardPackBuyResult(const MsgAwardBagBuyOneResult& answer);
    void onMsgCardPackPreViewResult(const MsgAwardBagPreviewResult& message);
    void onMsgSevenDayCfgRes(const MsgHappyDayCfgRes& message);
    void onMsgSevenDayInfoRes(const MsgHappyMainInfoRes& message);
    void onMsgSevenDayUserInfoRes(const MsgHappyUserInfoRes& message);
    void onMsgSevenDayClaimRes(const MsgHappyTakeTaskAwardRes& answer);
    void onMsgSevenDayClaimFreeRes(const MsgHappyTakeFreeCashRes& answer);
    void onMsgSevenDayHuntRes(const MsgHappyHuntRes& answer);
    void onMsgSevenDayScoreExchangeRes(const MsgHappyExchangeRes& answer);
    void onMsgSevenDayChipTraderRes(const MsgHappyPiceSellRes& answer);
    void onSevenDayReward(const SystemEvent& event);
    void onSevenDayBroadCast(const SystemEvent& event);
    void onOneDayBegin();
    void stopSevenDayTimers();
    void makeSevenDayNotice();
    static void changeSevenDayScore(int64_t score);
    void onMsgMixInfo(const MsgMixInfoR& answer);
    void onMsgMixItem(const MsgMixR& answer);

    void subscribeMonoPoly();
    void onNormalBuyUpdate(const HandlerCommonEvent& event);
    void onMonoPolySummaryRes(const MsgRichmanSummaryRes& message);
    void onMonoPolyInfoRes(const MsgRichmanInfoRes& message);
    void onMonoPolyAwardCfgRes(const MsgRichmanAwardCfgRes& message);
    void onMonoPolyGetAwardRes(const MsgRichmanGetAwardRes& answer);
    void onMonoPolyRankListRes(const MsgRichmanRankListRes& message);
    void onMonoPolyAbandonRes(const MsgRichmanDropCardRes& answer);
    void onMonoPolyMapInfoRes(const MsgRichmanMapInfoRes& message);
    void onMonoPolySetCardGroupRes(const MsgRichmanCardGroup& answer);
    void onMonoPolyRollRes(const MsgRichmanRoundRollRes& answer);
    void onMonoPolyActionRes(const MsgRichmanRoundActionRes& answer);
    void onMonoPolyEnterMapRes(const MsgRichmanEnterMapRes& answer);
    void onMonoPolyCombatRes(const MsgRichmanCombatInitInfo& message);
    void onMonoPolyShopInfoRes(const MsgRichmanShopInfo& message);
    void onMonoPolyShopBuyRes(const MsgRichmanShopBuyRes& answer);
    void onMonoPolyShopRefreshRes(const MsgRichmanShopRefreshRes& answer);
    void onMonoPolyGameOverRes(const MsgRichmanGameOver& message);
    void onMonoPolyGiveRes(const MsgRichmanSurrenderRes& answer);
    void onMonoPolyPropPrompRes(const MsgRichmanItemPromp& message);
    void onMonoPolyEventRes(const MsgRichmanStringRes& message);
    void onMonoPolyBlockShopRes(const MsgRichmanCellShopListRes& message);
    void onMonoPolyBlockShopBuyRes(const MsgRichmanCellShopBuyRes& answer);
    void onMonoPolyBossInfoRes(const MsgRichmanBossInfoRes& message);
    void onMonoPolyTempleRes(const MsgRichmanTempleAward& message);
    void onMonoPolyBossRefreshRes(const MsgRichmanCellBossRefreshRes& message);
    void onMonoPolyClaimRes(const MsgRichmanSupplementaryCardsRes& answer);
    void onMonoPolyGameShopInfoRes(const MsgRichmanGameShopInfo& message);
    void onMonoPolyGameShopBuyRes(const MsgRichmanGameShopBuyRes& answer);
    void onMonoPolyGameShopRefresRes(const MsgRichmanGameShopRefreshRes& answer);
    /// A throw's or an action's answer, whole or put together from its parts.
    void onMonoPolyTurn(const RichmanRoundBody& answer);
    void forgetMonoPoly();
    /// A mail's board-game ticket, card or hero is refused while the event is closed or its room is full.
    bool mayClaimMonoPoly(const RewardItem& reward) const;

    // The event bag, as the deck editors and the bag screen see it.
    const SC_CARDINFO* findCard(int insId) const override;
    const SC_HEROINFO_EX* findHero(int insId) const override;
    std::vector<int> listInstances(InstanceKind kind, int64_t owner) const override;
    std::optional<InstanceState> getState(InstanceKind kind, int insId) const override;

    std::map<E_ACTIVITY_STATE_TYPE, E_ACTIVITY_STATE_VALUE> m_states;
    int64_t m_statesOwner = 0;
    DailyRewardState m_daily;
    /// The player whose replies filled the boons, the energy slots and the money tree.
    int64_t m_dailyOwner = 0;
    /// The daily rewards as another player finds them: the lucky bag and nothing of the last player's own.
    mutable DailyRewardState m_dailyOfAnother;
    PaidOfferState m_offers;
    FestivalState m_festival;
    CrossPromotionState m_crossPromotion;
    GambleState m_gamble;
    Guard m_spinBoxHold;
    CardEventState m_cardEvents;
    SevenDayState m_sevenDay;
    /// The server's seconds that the reward time's watch has looked at.
    ClockWatch m_sevenDayRewardWatch;
    CardMixState m_mix;
    MonoPolyEventState m_monoPoly;
    MONOPOLY_MAP_tag m_monoPolyMap;
};

} // namespace qf
