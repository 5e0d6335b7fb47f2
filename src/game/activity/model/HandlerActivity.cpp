/*
 * Connects the activity model to the server and to other handlers, and turns rewards into notices.
 * Subscriptions and hooks are set up in initialize and withdrawn in terminate, which ends with
 * reset, the step that drops one player's data before another's arrives. Activity states are
 * stored together with the player they came for, and both state queries go through the getter that
 * compares that owner with the present player. Reward lists are passed item by item to
 * notifyRewardItem, which picks a line among the notices or a box of its own through the reveal
 * hook.
 */
#include "game/activity/model/HandlerActivity.h"

#include "game/activity/model/HandlerCapsule.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ServerTextNames.h"
#include "game/common/model/UniversalPieceRewards.h"
#include "game/hero/model/HeroConfig.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Welfare.h"

#include <algorithm>

namespace qf {
namespace {

using enum ERewardItemType;

/// The notice of a reward kind that is a plain pair of id and count.
struct KindTip {
    ERewardItemType kind;
    TipType tip;
};

// The search takes the first row of a kind, and a kind listed here never reaches the switch in
// notifyRewardItem. Two kinds may share a notice, as Materia does with DungeonMaterial.
constexpr KindTip kKindTips[] = {
    {Cash, TipType::Cash},
    {Scroll, TipType::Scroll},
    {Honor, TipType::Honor},
    {Energy, TipType::Energy},
    {SkyGateScore, TipType::SkyGateScore},
    {CrusadeScore, TipType::CrusadeScore},
    {DungeonMaterial, TipType::DungeonMaterial},
    {Materia, TipType::DungeonMaterial},
    {Gem, TipType::Gem},
    {GemChip, TipType::GemChip},
    {GemPiece, TipType::GemPiece},
    {Ore, TipType::Ore},
    {MagicBookScore, TipType::MagicBookScore},
    {GiftItem, TipType::GiftItem},
    {PeachHouseCoin, TipType::PeachHouseCoin},
    {Equipment, TipType::Equipment},
    {GambleScore, TipType::GambleScore},
    {SevenDayScore, TipType::SevenDayScore},
    {Artifact, TipType::Artifact},
    {ArtifactPiece, TipType::ArtifactPiece},
    {ArtifactScore, TipType::ArtifactScore},
};

/// These name their kind in the notice, with the count beside it.
constexpr ERewardItemType kKindsShownByKind[] = {PvpTicket, MonopolyTicket, MonopolyCoin, MonopolyMoney};

void announcePair(TipType tip, int32_t id, int32_t count, const std::string& text) {
    announce(RewardTip{.type = tip, .id = id, .count = count, .title = text});
}

/// A reward item of universal pieces takes its notice from its count, read as the id of a kind of piece (5, 14 and 15;
/// any other count, 4 among them, shows as the four-star card piece), whatever its own id says.
TipType tipOfUniversalPieces(int32_t count) {
    const auto* piece = findRow(kUniversalPieceRewards, &UniversalPieceReward::id, count);
    return piece ? piece->tip : TipType::UniversalCardPiece4;
}

} // namespace

HandlerActivity* HandlerActivity::getInstance() {
    // The instance is never deleted, so its registrations end through terminate and not through a
    // destructor.
    static auto* instance = new HandlerActivity;
    return instance;
}

bool HandlerActivity::initialize() {
    subscribe(&HandlerActivity::onMsgActivityStateResult);
    subscribe(&HandlerActivity::onMsgGetAwardResult);
    subscribe(&HandlerActivity::onMsgRewardItem);
    subscribeDailyRewards();
    subscribeMoneyBoxes();
    subscribeRebates();
    subscribeFestival();
    subscribeGamble();
    subscribeCardEvents();
    subscribeSevenDays();
    subscribeCardMix();
    // Spending cash changes the consumption figures, so each spending asks for them again.
    HandlerRole::getInstance()->hooks.cashSpent = [this] { requestConsumeSummary(); };
    HandlerUpgrade::hooks.askAboutCollectionCards = [this](const std::vector<int64_t>& cardIds,
                                                           const Callback<>& onGoOn) {
        return isCardForCollection(cardIds, onGoOn);
    };
    // The name is looked up by the box's type, and an unknown type yields no name rather than an
    // empty one.
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::MoneyBox,
                                           [this](int id) -> std::optional<std::string> {
                                               const MONEY_BOX_INFO* box = findMoneyBoxByType(id);
                                               return box ? std::optional(box->name) : std::nullopt;
                                           });
    HandlerMall::Hooks& mall = HandlerMall::getInstance()->hooks;
    // The mall knows a box by its product, so the icon is found by item and not by box type as the
    // name above is.
    mall.findMoneyBoxIcon = [this](int32_t product) -> std::optional<std::string> {
        const MONEY_BOX_INFO* box = findMoneyBoxByItem(product);
        return box ? std::optional(box->storeIcon) : std::nullopt;
    };
    mall.canBuyMoneyBox = std::bind_front(&HandlerActivity::canBuyMoneyBox, this);
    subscribeMonoPoly();
    HandlerHeartbeat::getInstance()->registerEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN, this,
                                                   &HandlerActivity::onOneDayBegin);
    return true;
}

void HandlerActivity::terminate() {
    unsubscribeAll();
    HandlerHeartbeat::getInstance()->unregisterEvent(this);
    HandlerCommon::getInstance()->unregisterEvent(this);
    // The views' own registrations, made with the handler as their receiver.
    unregisterEvent(this);
    InstanceSources::withdraw(kMonoPolySource);
    // The hooks that initialize sets call back into this handler, so they are emptied here; a hook
    // added there needs its counterpart in this list. The list also empties getBoardGold and
    // mayClaim, which the body of initialize does not assign itself.
    HandlerRole::getInstance()->hooks.cashSpent = nullptr;
    HandlerRole::getInstance()->hooks.getBoardGold = nullptr;
    HandlerGameMenu::getInstance()->hooks.mayClaim = nullptr;
    HandlerUpgrade::hooks.askAboutCollectionCards = nullptr;
    HandlerMall::Hooks& mall = HandlerMall::getInstance()->hooks;
    mall.findMoneyBoxIcon = nullptr;
    mall.canBuyMoneyBox = nullptr;
    ServerTextNames::getInstance()->supply(ServerTextNames::Kind::MoneyBox, nullptr);
    // Comes after unsubscribing, so that no reply fills the state again once it is cleared.
    reset();
}

// The daily record is rebuilt from its own parts: the braces form a complete new value before the
// assignment replaces the old one, so reading the old members there is sound. A member left out of
// the braces falls back to its default, so a new field that must outlive a change of player has to
// be named there.
bool HandlerActivity::reset() {
    // The states stand until the next state message. Of the daily rewards the sign-in, the last energy taken, the
    // last winner of the tree and the online box start again; the rest stands until the next replies. What is the
    // player's own shows to that player only.
    m_daily = {.boonValues = m_daily.boonValues,
               .energy = {.slots = std::move(m_daily.energy.slots)},
               .moneyTree = {.info = m_daily.moneyTree.info},
               .luckyBag = std::move(m_daily.luckyBag)};
    m_offers = {};
    m_festival = {};
    m_crossPromotion = {};
    m_gamble = {};
    // A spin's hold that the board has not taken would otherwise keep the queue of boxes closed.
    m_spinBoxHold.release();
    // The card events keep their packs, with the version that lets the server answer "unchanged", and what the
    // server last told of the special piece and of exchanges; the collections and the exchangeable flag start anew.
    m_cardEvents.collection.collections.clear();
    m_cardEvents.specialPiece.exchangeable = false;
    m_sevenDay = {};
    stopSevenDayTimers();
    forgetCardMixPlayer();
    forgetMonoPoly();
    return true;
}

void HandlerActivity::raise(const HandlerActivityEvent::Name& name, HandlerActivityEvent event) {
    dispatchEvent(name, std::move(event));
}

int64_t HandlerActivity::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

int64_t HandlerActivity::currentPlayer() {
    return HandlerCommon::getInstance()->hooks.getPlayerId();
}

bool HandlerActivity::requestActivityState() {
    return sendMessage(MsgActivityStateReq{});
}

void HandlerActivity::onMsgActivityStateResult(const MsgActivityStateRes& message) {
    // Each message replaces the whole set, so a type that the new one leaves out counts as
    // unreported again.
    m_states.clear();
    // Recorded even when the message lists no states; the getter relies on it to tell whose states
    // these are.
    m_statesOwner = currentPlayer();
    for (const auto& [type, state] : message.states)
        m_states.try_emplace(type, state);
    raise(HandlerActivityEvent::ACTIVITY_STATE);
}

const std::map<E_ACTIVITY_STATE_TYPE, E_ACTIVITY_STATE_VALUE>& HandlerActivity::getActivityStates() const {
    // Static, because the getter returns a reference that must outlive the call.
    static const std::map<E_ACTIVITY_STATE_TYPE, E_ACTIVITY_STATE_VALUE> kNone;
    // The player is asked for at each call, so a change of player hides the old states at once,
    // without any clearing.
    return m_statesOwner == currentPlayer() ? m_states : kNone;
}

bool HandlerActivity::activityIsOpen(E_ACTIVITY_STATE_TYPE type) const {
    const auto& states = getActivityStates();
    const auto state = states.find(type);
    // An unreported type is open, a state of 0 is closed, and 1 or 2 is open.
    return state == states.end() || state->second > kStateClosed;
}

bool HandlerActivity::activityNotify(E_ACTIVITY_STATE_TYPE type) const {
    const auto& states = getActivityStates();
    const auto state = states.find(type);
    // The default is the reverse of activityIsOpen: an unreported type shows no dot, and neither
    // does an open one in state 1.
    return state != states.end() && state->second == kStateToClaim;
}

bool HandlerActivity::requestActivityInfo() {
    HandlerCapsule::requestMazeTreasureMainInfo();
    HandlerCapsule::requestUniversalPieceInfo();
    requestEnergyList();
    requestGetSpecialPiecesInfo();
    requestCashCowInfo();
    requestGambleInfo();
    requestCardCollection();
    requestActivityState();
    // Only this last request decides the result; whether the earlier ones were sent is not told.
    return requestLuckyBagInfo();
}

void HandlerActivity::onMsgGetAwardResult(const MsgAwardsInfo& message) {
    // Gold and experience share one notice, which appears when either is above zero.
    if (message.gold > 0 || message.exp > 0)
        announce(CoinsAndExpTip{.coins = message.gold, .experience = message.exp}, {.keepDoubles = true});
    if (message.scrolls > 0)
        announcePair(TipType::Scroll, 0, message.scrolls, {});
    // Cards and heroes from this message get a plain line whatever their stars, unlike those that
    // pass through notifyRewardItem; pieces go to the reveal hook on both paths.
    for (const auto& [id, count] : message.cards)
        announcePair(TipType::Card, id, count, {});
    for (const auto& [id, count] : message.heroes)
        announcePair(TipType::Hero, id, count, {});
    for (const auto& [id, count] : message.cardPieces)
        hooks.reveal({.kind = RewardReveal::Kind::CardPiece, .id = id, .count = count});
    for (const auto& [id, count] : message.heroPieces)
        hooks.reveal({.kind = RewardReveal::Kind::HeroPiece, .id = id, .count = count});
}

void HandlerActivity::onMsgRewardItem(const MsgRewardItem& message) {
    for (const RewardItem& item : message.rewards)
        notifyRewardItem(item.kind, item.id, item.count, {});
}

void HandlerActivity::notifyRewardItem(ERewardItemType kind, int32_t id, int32_t count, const std::string& text) {
    // Three steps in order: the table of plain pairs, then the kinds shown by kind, then the
    // switch for those that need their own handling. The first two return, so each reward is
    // handled by one step only.
    if (const auto* plain = std::ranges::find(kKindTips, kind, &KindTip::kind); plain != std::end(kKindTips)) {
        announcePair(plain->tip, id, count, text);
        return;
    }
    if (std::ranges::find(kKindsShownByKind, kind) != std::ranges::end(kKindsShownByKind)) {
        // The kind's number takes the place of the id, so the reward's own id is not passed on.
        announcePair(TipType::AnyKind, static_cast<int32_t>(kind), count, text);
        return;
    }
    switch (kind) {
    // For gold, experience and guild score the amount travels in the id and the count is ignored:
    // gold with id 500 and count 1 announces 500 coins.
    case Gold: announce(CoinsAndExpTip{.coins = id}); break;
    case Experience: announce(CoinsAndExpTip{.experience = id, .title = text}); break;
    case Card:
    case CardVariant: notifyCard(id, count, text); break;
    case Hero:
    case HeroVariant: notifyHero(id, count, text); break;
    case CardPiece:
        hooks.reveal({.kind = RewardReveal::Kind::CardPiece, .id = id, .count = count, .text = text});
        break;
    case HeroPiece:
        hooks.reveal({.kind = RewardReveal::Kind::HeroPiece, .id = id, .count = count, .text = text});
        break;
    case UniversalPiece: announcePair(tipOfUniversalPieces(count), id, count, text); break;
    case GuildScore: announce(AmountTip{.type = TipType::GuildScore, .amount = id}); break;
    case FavorScore:
        // While the trader is disabled, this score arrives without a notice.
        if (isTraderEnable())
            announcePair(TipType::FavorScore, id, count, text);
        break;
    case MonopolyProp: announce(ItemTip{.title = text, .kind = kind, .id = id, .count = count}); break;
    default: break; // Kinds without a notice of their own.
    }
}

void HandlerActivity::notifyCard(int32_t defId, int32_t count, const std::string& text) {
    const auto* type = CardConfig::getInstance()->getCardTypeOfDef(defId);
    // A card unknown to the configuration, or below the star limit, gets one line that carries the
    // count. With a limit of 5, three copies of a four-star card make one line with count 3, and
    // three of a five-star card make three boxes.
    if (!type || type->m_iStar < DefineConfig::getInstance()->DisplayRewardCardStar) {
        announcePair(TipType::Card, defId, count, text);
        return;
    }
    // Each copy gets its own box with a count of 1; a count of zero or less shows nothing on this
    // path.
    for (int32_t shown = 0; shown < count; ++shown)
        hooks.reveal({.kind = RewardReveal::Kind::Card, .id = defId, .count = 1, .text = text});
}

void HandlerActivity::notifyHero(int32_t defId, int32_t count, const std::string& text) {
    const auto* type = HeroConfig::getInstance()->getHeroTypeOfDef(defId);
    // The same rule as for cards, but heroes have a star limit of their own, so the two can be
    // tuned apart.
    if (!type || type->Star < DefineConfig::getInstance()->DisplayRewardHeroStar) {
        announcePair(TipType::Hero, defId, count, text);
        return;
    }
    for (int32_t shown = 0; shown < count; ++shown)
        hooks.reveal({.kind = RewardReveal::Kind::Hero, .id = defId, .count = 1, .text = text});
}

} // namespace qf
