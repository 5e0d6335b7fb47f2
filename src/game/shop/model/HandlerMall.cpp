/*
 * Keeps the client's picture of the shops: menus, running discounts, flags, slot shops, hero draws
 * and the stock of pieces. Requests only send a message; the stored state changes when the
 * server's answer reaches its subscribed handler, which then raises a HandlerMallEvent, so pages
 * read the getters after the event and not after the request. initialize must run first, since it
 * subscribes the handlers and lends HandlerCommon two piece lookups, which terminate takes back.
 * Times of offers are judged against the heartbeat's server time. The mall activity's window is
 * not held here but in FeatureSwitches.
 */
#include "game/shop/model/HandlerMall.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/hero/model/HeroData.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/PeachHouse.h"

#include <algorithm>

namespace qf {
namespace {

// Bounds both the check in checkShopItem and the loop in getShopViewCount, so a new shop type
// needs this count raised as well as a case in lockOf.
constexpr int kShopTypes = 8;
/// The entries of a menu that its discount mark looks at: the single draw and the draw of five.
constexpr size_t kMarkedMenuEntries = 2;
constexpr int64_t kWholePercent = 100;

// A type without a case gets the zero value of E_FUNCTION_ID; checkShopItem turns away numbers
// outside 0 to 7 before asking.
E_FUNCTION_ID lockOf(EShopType type) {
    using enum EShopType;
    switch (type) {
    case SHOP_TYPE_SECRET: return E_FUNCTION_ID::TimeLimitMall;
    case SHOP_TYPE_SKY_GATE: return E_FUNCTION_ID::SkyGate;
    case SHOP_TYPE_CRUSADE: return E_FUNCTION_ID::Crusade;
    case SHOP_TYPE_LEGION: return E_FUNCTION_ID::Guild;
    case SHOP_TYPE_SUPER_PVP: return E_FUNCTION_ID::PeakArena;
    case SHOP_TYPE_ORE: return E_FUNCTION_ID::Mine;
    case SHOP_TYPE_PEACH_HOUSE: return E_FUNCTION_ID::PeachHouseShop;
    case SHOP_TYPE_MATERIA: return E_FUNCTION_ID::MateriaShop;
    }
    return E_FUNCTION_ID{};
}

constexpr TableLog kVipIntroLog{.readFailed = "load vipintro.xml failed", .parseFailed = "load vipintro.xml failed"};

/// The element of that name and every sibling after it, whatever their names.
std::vector<XmlRow> fromFirst(const XmlRow& parent, std::string_view name) {
    std::vector<XmlRow> rows = parent.rows();
    const auto first = std::ranges::find_if(rows, [name](const XmlRow& row) { return row.name() == name; });
    // Without a match, first is the end, so the erase empties the list and the caller's loop does
    // nothing.
    rows.erase(rows.begin(), first);
    return rows;
}

// Shared by the secret and the materia shop, whose updates both carry a SlotShopBody. The refresh
// time has to be stored here before the callers plan their notification from the shop.
void fillSlotShop(RefreshShop& shop, const SlotShopBody& answer) {
    shop.refreshTime = answer.refreshTime;
    shop.refreshCost = answer.refreshPrice;
    shop.fill({answer.slots.begin(), answer.slots.size()}, {answer.pricePercents.begin(), answer.pricePercents.size()},
              SlotShopBody::kMaxSlots);
    shop.isLoaded = true;
}

int64_t serverNow() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

} // namespace

// payPercent is the share still to be paid, not the share taken off: a price of 250 at 70 gives
// 17500 / 100 = 175. Multiplying before dividing keeps the fraction until the end, where it is
// cut: 99 at 50 gives 4950 / 100 = 49. Outside the offer's time the price comes back unchanged.
int64_t HandlerMall::TS_SHOP_OFF_TAG::priceAt(int64_t price, int64_t serverTime) const {
    return isActiveAt(serverTime) ? price * payPercent / kWholePercent : price;
}

HandlerMall* HandlerMall::getInstance() {
    static HandlerMall instance;
    return &instance;
}

bool HandlerMall::initialize() {
    // The result is not looked at: a missing introduction file leaves the texts empty but does not
    // keep the handler from starting.
    readConfig();
    subscribe(&HandlerMall::onMsgGetShopMenuResult);
    subscribe(&HandlerMall::onMsgShopBuyResult);
    subscribe(&HandlerMall::onMsgHeroAdvertiseInfo);
    subscribe(&HandlerMall::onMsgHeroAdvertise);
    subscribe(&HandlerMall::onMsgHeroAdvertise5);
    subscribe(&HandlerMall::onMsgInitCardPieces);
    subscribe(&HandlerMall::onMsgChangeCardPieces);
    subscribe(&HandlerMall::onExchangeCardRet);
    subscribe(&HandlerMall::onMsgArtifactPieceListRes);
    subscribe(&HandlerMall::onMsgArtifactPieceChangeRes);
    subscribe(&HandlerMall::onHeroSplitRes);
    subscribe(&HandlerMall::onHeroSplitMultRes);
    subscribe(&HandlerMall::onMsgShopFlagResult);
    subscribe(&HandlerMall::onShopOff);
    subscribe(&HandlerMall::onSecretShopUpdate);
    subscribe(&HandlerMall::onSecretShopBuyRes);
    subscribe(&HandlerMall::onMateriaShopUpdate);
    subscribe(&HandlerMall::onMateriaShopBuyRes);
    subscribe(&HandlerMall::onPeachHouseShopInfoRes);
    subscribe(&HandlerMall::onMsgPeachHouseShopBuy);
    readPieceConfig(); // The game runs without them.
    // Both hooks hold this handler's address, so they may be called only until terminate sets them
    // to null.
    HandlerCommon::Hooks& common = HandlerCommon::getInstance()->hooks;
    common.findPieces = [this](ERewardItemType kind, int defId) -> std::optional<HandlerCommon::Pieces> {
        // Hero pieces have a lookup of their own. Cards and artifacts share one, told apart by the
        // deck usage, and a kind that is neither hero nor artifact is looked up as a card.
        const ST_CARD_PIECE_tag* piece =
            kind == ERewardItemType::HeroPiece
                ? getHeroPieceByDefId(defId)
                : getCardPieceByDefId(defId,
                                      kind == ERewardItemType::ArtifactPiece ? DECK_USAGE::Artifact : DECK_USAGE::Card);
        if (!piece)
            return std::nullopt;
        return HandlerCommon::Pieces{.defId = piece->defId, .count = piece->count, .exchangeNum = piece->exchangeNum};
    };
    common.countArtifactPieces = std::bind_front(&HandlerMall::getArtifactPieceNumByType, this);
    return true;
}

void HandlerMall::terminate() {
    // Messages are cut off first, so no late answer can refill what the following steps empty.
    unsubscribeAll();
    HandlerCommon::Hooks& common = HandlerCommon::getInstance()->hooks;
    common.findPieces = nullptr;
    common.countArtifactPieces = nullptr;
    clearAllEvents();
    reset();
    // What a restart keeps goes with the game: the next start knows no shop yet.
    m_vecShopMenu.clear();
    m_mapShopMenu.clear();
    m_mapShopOff.clear();
}

// Whatever the last player was offered or shown goes: a new one is told afresh. The shop menus and the discounts are
// the shops' own, and stay until the next answer replaces them.
bool HandlerMall::reset() {
    // Only the counts a player owns are dropped here by name; the piece configuration is read in
    // initialize, which a reset does not repeat.
    resetPieceOwn();
    m_nHeroAdvMoneyType = m_nHeroAdvPrice = m_nHeroAdvPrice5 = m_nHeroAdvRewardValue0 = m_nHeroAdvRewardValue1 = 0;
    m_vecHeroAdvertiseIds.clear();
    m_bCardRecruitOpen = true;
    m_bFiveTagUsed = false;
    m_bBuyingFive = false;
    m_nShopFlags = 0;
    // The activity's window and show flag live in FeatureSwitches, so they must be cleared there
    // for isEnableActivity and getActivityShowFlag to forget them.
    FeatureSwitches::getInstance()->clearMallActivity();
    resetRefreshShops();
    return true;
}

// Each line must have its text, and each reward its amount: the first that lacks it ends the reading.
bool HandlerMall::readConfig() {
    // Emptied before the file is opened: a second reading cannot double the lines, and a failed
    // one leaves none.
    m_vecVipIntro.clear();
    const XmlTable table(kVipIntroFile, kVipIntroLog);
    if (!table)
        return false;
    // A line's text and the reward's amount may be written empty; only a missing element ends the reading.
    for (const XmlRow& line : fromFirst(table.section("Lines"), "Line")) {
        const XmlRow text = line.section("des");
        // Ends the whole reading, not only the lines: the rewards further down are then not read
        // and the reward keeps its former amount.
        if (!text)
            return true;
        m_vecVipIntro.push_back(text.text().toString());
    }
    for (const XmlRow& reward : fromFirst(table, "Rewards")) {
        const XmlRow cash = reward.section("Cash");
        if (!cash)
            break;
        // Each amount overwrites the one before, so the last one read stands: rewards of 100 and
        // 200 leave 200. With no reward the value is not touched.
        m_nVipRewardCash = cash.text().toInt();
    }
    return true;
}

// Opening goes through HandlerTrade's hook, so this handler needs no knowledge of the page itself.
void HandlerMall::openMallUI() {
    HandlerTrade::getInstance()->hooks.openMallUI();
}

// Returns nothing despite its name: the menus arrive in onMsgGetShopMenuResult, and
// MALL_ITEMS_LOADED tells when getShopMenu can be asked.
void HandlerMall::getMallItems() {
    sendMessage(MsgGetShopMenuReq{});
}

// The outcome comes back through onMsgShopBuyResult, which raises the end event whether or not the
// purchase succeeded.
void HandlerMall::buyItem(int32_t menuId, int32_t itemId) {
    MsgShopBuyReq request;
    request.menuId = menuId;
    request.itemId = itemId;
    sendMessage(request);
}

void HandlerMall::requestHeroAdvertiseInfo() {
    sendMessage(MsgHeroAdvertiseInfoReq{});
}

// This and the draw of five are answered by different messages, but both answers pass through
// onHeroDrawResult, so a refusal looks the same to the page.
void HandlerMall::requestHeroAdvertise() {
    sendMessage(MsgHeroAdvertiseReq{});
}

void HandlerMall::requestHero5Advertise() {
    sendMessage(MsgHeroAdvertise5Req{});
}

// Sends the whole list in one message. The single answer is taken apart again by
// onHeroSplitMultRes, which raises one HERO_SPLIT_RES for each hero in it.
void HandlerMall::splitHeroList(const std::vector<int32_t>& heroIds) {
    MsgResolveMultHero request;
    request.heroIds = heroIds;
    sendMessage(request);
}

void HandlerMall::requestShopFlag() {
    sendMessage(MsgQueryShopFlagsReq{});
}

// The stored flags are not changed here; the mark goes when the server's next flag message
// replaces them.
void HandlerMall::requestShopFlagClear(EShopType type) {
    MsgClearShopFlagReq request;
    request.shopType = static_cast<int32_t>(type);
    sendMessage(request);
}

void HandlerMall::requestShopOff() {
    sendMessage(MsgShopOffCfgReq{});
}

void HandlerMall::getSecretMallList() {
    sendMessage(MsgQuerySecretShopReq{});
}

// The index is that of the slot, and the answer names a slot too, which onSecretShopBuyRes marks
// as sold.
void HandlerMall::buySecretShopItem(int32_t index) {
    MsgSecretShopBuyReq request;
    request.slotIndex = index;
    sendMessage(request);
}

void HandlerMall::refreshSecretShop() {
    sendMessage(MsgSecretShopRefreshReq{});
}

void HandlerMall::requestMateriaShopInfo() {
    sendMessage(MsgQueryMaterialShopReq{});
}

void HandlerMall::requestMateriaShopBuy(int32_t index) {
    MsgMaterialShopBuyReq request;
    request.slotIndex = index;
    sendMessage(request);
}

void HandlerMall::refreshMateriaShop() {
    sendMessage(MsgMaterialShopRefreshReq{});
}

void HandlerMall::requestPeachHouseShopInfo() {
    sendMessage(MsgPHTradeInfo{});
}

void HandlerMall::requestPeachHouseShopBuy(int32_t index) {
    MsgPHTrade request;
    request.slotIndex = index;
    sendMessage(request);
}

// This and the two methods below change no state; they only pass the stage of a purchase on to
// listeners. The end is also raised from onMsgShopBuyResult.
void HandlerMall::onItemBuy() {
    dispatchEvent(HandlerMallEvent::MALL_ITEMS_STATE_BUY);
}

void HandlerMall::onItemBuyCancel() {
    dispatchEvent(HandlerMallEvent::MALL_ITEMS_STATE_BUY_CANCEL);
}

void HandlerMall::onItemBuyEnd() {
    dispatchEvent(HandlerMallEvent::MALL_ITEMS_STATE_BUY_END);
}

// Null for an unknown menu. The pointer leads into the map, which the next menu answer replaces,
// so it must not be kept across messages.
const HandlerMall::ShopMenu* HandlerMall::getShopMenu(int32_t menuId) const {
    const auto found = m_mapShopMenu.find(menuId);
    return found == m_mapShopMenu.end() ? nullptr : &found->second;
}

bool HandlerMall::isHeroRecruitOpen() const {
    return isFeatureOn(Feature::BuyHero);
}

// Gives the reason a shop is closed, and an empty string when nothing bars it. A number outside 0
// to 7 also gives an empty string, so emptiness alone does not prove that the type exists.
std::string HandlerMall::checkShopItem(EShopType type) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind >= kShopTypes)
        return {};
    std::string reason = FunctionLockConfig::getInstance()->checkFunctionLock(lockOf(type));
    // The general lock comes first and its reason wins. Only the legion shop has further
    // conditions: the feature must be switched on and the player must be in a guild, asked in that
    // order.
    if (type != EShopType::SHOP_TYPE_LEGION || !reason.empty())
        return reason;
    if (!isFeatureOn(Feature::Legion))
        return tr("SHOP_OVERVIEW_C_CLOSE_GUILD");
    if (HandlerRole::getInstance()->getGuildId() <= 0)
        return tr("SHOP_OVERVIEW_C_NEED_GUILD");
    return {};
}

// Each type owns the bit of its own number. The shift binds tighter than the mask, so flags of 5,
// binary 101, mark types 0 and 2. The type's number must be below the width of the flags, as a
// larger shift is undefined.
bool HandlerMall::hasShopFlag(EShopType type) const {
    return (m_nShopFlags >> static_cast<int>(type) & 1U) != 0;
}

int HandlerMall::getShopViewCount() const {
    int count = 0;
    for (int kind = 0; kind < kShopTypes; ++kind) {
        const auto type = static_cast<EShopType>(kind);
        // A flag on a shop the player cannot enter does not count: with flags of 5 and type 2
        // still locked, the result is 1. Bits from 8 upwards are never looked at.
        if (hasShopFlag(type) && checkShopItem(type).empty())
            ++count;
    }
    return count;
}

// Gives the offer whether or not its time has come; getActiveShopOff adds that test. The pointer
// is good only until the next discount message, since onShopOff clears the map.
const HandlerMall::TS_SHOP_OFF_TAG* HandlerMall::getShopOff(int32_t itemId) const {
    const auto found = m_mapShopOff.find(itemId);
    return found == m_mapShopOff.end() ? nullptr : &found->second;
}

const HandlerMall::TS_SHOP_OFF_TAG* HandlerMall::getActiveShopOff(int32_t itemId) const {
    const TS_SHOP_OFF_TAG* off = getShopOff(itemId);
    return off && off->isActiveAt(serverNow()) ? off : nullptr;
}

// An item without an offer costs its plain price, and so does one whose offer is not running,
// which priceAt decides.
int64_t HandlerMall::getPriceNow(int32_t itemId, int64_t price) const {
    const TS_SHOP_OFF_TAG* off = getShopOff(itemId);
    return off ? off->priceAt(price, serverNow()) : price;
}

int HandlerMall::getShopOffAllViewCount() const {
    // Read once, so that all entries are judged at the same moment. What is counted is items, not
    // offers: one running offer on three items gives 3.
    const int64_t now = serverNow();
    return static_cast<int>(
        std::ranges::count_if(m_mapShopOff, [now](const auto& entry) { return entry.second.isActiveAt(now); }));
}

int HandlerMall::getShopOffViewCount(int32_t menuId) const {
    const ShopMenu* menu = getShopMenu(menuId);
    // The size test is what makes the indexing below valid. A menu with a single entry therefore
    // shows no mark, even if that entry is discounted.
    if (!menu || menu->items.size() < kMarkedMenuEntries)
        return 0;
    int count = 0;
    for (size_t i = 0; i < kMarkedMenuEntries; ++i) {
        if (getActiveShopOff(menu->items[i].itemId))
            ++count;
    }
    return count;
}

// Skill draws must be both unlocked for the player and switched on. The sum covers two menus of up
// to two marks each, so it lies between 0 and 4.
int HandlerMall::getShopOffSkillViewCount() const {
    if (!FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::SkillDraw) || !isFeatureOn(Feature::Skill))
        return 0;
    return getShopOffViewCount(static_cast<int32_t>(EShopMenu::SkillDrawWithScore)) +
           getShopOffViewCount(static_cast<int32_t>(EShopMenu::SkillDrawWithCash));
}

bool HandlerMall::isEnableActivity() {
    const FeatureSwitches::MallActivity& activity = FeatureSwitches::getInstance()->getMallActivity();
    // The window's times are written in the edition's own zone, where it has one, else in the server's.
    const int zone = TimeUtil::getGameTimeZone().value_or(HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
    // The zone is an offset in seconds, added to bring the server's time onto the clock the window
    // is written in: 1000 with a zone of 3600 is compared as 4600. Leaving it out would shift the
    // window by that offset.
    const int64_t now = serverNow() + zone;
    // Both ends are exclusive: at exactly the start or the end the activity does not count as
    // running.
    return activity.start < now && now < activity.end;
}

int32_t HandlerMall::getActivityShowFlag() {
    return FeatureSwitches::getInstance()->getMallActivity().showFlag;
}

// The list and the map are replaced together, so that a menu the server no longer names disappears
// from both.
void HandlerMall::onMsgGetShopMenuResult(const MsgGetShopMenuResult& answer) {
    m_bFiveTagUsed = answer.fiveDrawTagSpent;
    m_vecShopMenu = answer.menus;
    m_mapShopMenu = answer.menusById;
    dispatchEvent(HandlerMallEvent::MALL_ITEMS_LOADED);
}

void HandlerMall::onMsgShopBuyResult(const MsgShopBuyResult& answer) {
    // Raised before the result is looked at, so a page that waits for the purchase is released on
    // a refusal too.
    onItemBuyEnd();
    if (answer.result != PlainResult::Ok)
        return;
    // Reached only after a successful purchase: a refused draw of five leaves the tag unspent.
    if (m_bBuyingFive)
        m_bFiveTagUsed = true;
    hooks.showBuyResult(answer);
    HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::ShopPurchase);
}

void HandlerMall::onMsgHeroAdvertiseInfo(const MsgHeroAdvertiseInfoRes& answer) {
    m_nHeroAdvMoneyType = answer.moneyType;
    m_nHeroAdvPrice = answer.singlePrice;
    m_nHeroAdvRewardValue0 = answer.drawCounter[0];
    m_nHeroAdvRewardValue1 = answer.drawCounter[1];
    m_nHeroAdvPrice5 = answer.fivePrice;
    dispatchEvent(HandlerMallEvent::HERO_ADVERTISE_INFO);
}

// Handles what both draw answers share. On true the caller goes on to store its heroes and raise
// its own event; on false the refusal has already been raised and the caller must only return. A
// code without a case gives no alert but still raises the refusal.
bool HandlerMall::onHeroDrawResult(HeroDrawResult result) {
    switch (result) {
    case HeroDrawResult::Ok: HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::HeroAdvertisementDraw); return true;
    case HeroDrawResult::CoolingDown: alert(tr("server : Countdown has not arrived yet")); break;
    case HeroDrawResult::NotEnoughMoney: alert(tr("server : You don't have enough money.")); break;
    }
    // Whatever the code, the page that asked is waiting for an end.
    dispatchEvent(HandlerMallEvent::HERO_ADVERTISE_REFUSED);
    return false;
}

void HandlerMall::onMsgHeroAdvertise(const MsgHeroAdvertiseRes& answer) {
    if (!onHeroDrawResult(answer.result))
        return;
    // A single draw is kept as a list of one, so both kinds of draw leave their heroes in the same
    // member, each replacing the last draw's.
    m_vecHeroAdvertiseIds = {answer.heroId};
    dispatchEvent(HandlerMallEvent::HERO_ADVERTISE_ID_INFO);
}

void HandlerMall::onMsgHeroAdvertise5(const MsgHeroAdvertise5Res& answer) {
    if (!onHeroDrawResult(answer.result))
        return;
    m_vecHeroAdvertiseIds = answer.heroIds;
    dispatchEvent(HandlerMallEvent::HERO_ADVERTISE_ID_INFO_5);
}

void HandlerMall::onHeroSplitRes(const MsgResolveHeroRs& answer) {
    if (answer.result == PlainResult::Ok)
        onHeroSplit(answer.heroDefId);
}

void HandlerMall::onHeroSplitMultRes(const MsgResolveMultHeroRs& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    for (const int32_t heroDefId : answer.heroDefIds)
        onHeroSplit(heroDefId);
}

// Looks the hero up by its definition to learn how many pieces it breaks into. An unknown id
// reveals nothing, yet the event is still raised, with a value of 0. The pieces are shown before
// the event goes out.
void HandlerMall::onHeroSplit(int32_t heroDefId) {
    HeroData hero;
    const bool isKnown = hero.initWithHeroDefId(heroDefId, 1);
    if (isKnown)
        hooks.revealHeroPieces(hero.m_nDefId, hero.m_nResolveNum);
    dispatchEvent(HandlerMallEvent::HERO_SPLIT_RES, {.value = isKnown ? hero.m_nDefId : 0});
}

void HandlerMall::onMsgShopFlagResult(const MsgQueryShopFlagsUpdate& answer) {
    // Made unsigned so that the shift in hasShopFlag brings in zeros even when the top bit is set.
    m_nShopFlags = static_cast<uint32_t>(answer.flags);
    dispatchEvent(HandlerMallEvent::SHOP_OVERVIEW_UPDATE);
}

void HandlerMall::onShopOff(const MsgShopOffCfgRes& answer) {
    // The message describes one offer and the goods it covers, and it replaces the former offer
    // entirely: goods missing from the new list are back at full price, and an empty list ends all
    // discounts.
    m_mapShopOff.clear();
    const TS_SHOP_OFF_TAG off{answer.kind, answer.startTime, answer.endTime, answer.pricePercent};
    // Every item gets its own copy of the same offer, so an id listed twice changes nothing.
    for (const int32_t itemId : answer.goodsIds)
        m_mapShopOff.try_emplace(itemId, off);
    dispatchEvent(HandlerMallEvent::SHOP_OFFSET_UPDATE);
}

void HandlerMall::onSecretShopUpdate(const MsgSecretShopUpdate& answer) {
    fillSlotShop(m_SecretShop, answer);
    if (m_SecretShop.cells.empty())
        alert(tr("secret shop list 0"));
    dispatchEvent(HandlerMallEvent::SECRET_MALL_REFRESH);
    planRefreshNotification(m_SecretShop, true);
}

void HandlerMall::onSecretShopBuyRes(const MsgSecretShopBuyResult& answer) {
    // Marks the one slot locally, so the page can be redrawn without asking for the whole shop
    // again.
    m_SecretShop.markSold(answer.slotIndex);
    dispatchEvent(HandlerMallEvent::SECRET_MALL_REFRESH);
    HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::SecretShopPurchase);
}

void HandlerMall::onMateriaShopUpdate(const MsgMaterialShopUpdate& answer) {
    fillSlotShop(m_MateriaShop, answer);
    dispatchEvent(HandlerMallEvent::MATERIA_SHOP_REFRESH);
    planRefreshNotification(m_MateriaShop, false);
}

void HandlerMall::onMateriaShopBuyRes(const MsgMaterialShopBuyResult& answer) {
    m_MateriaShop.markSold(answer.slotIndex);
    dispatchEvent(HandlerMallEvent::MATERIA_SHOP_REFRESH);
}

// Does the work of fillSlotShop by hand, as this answer has a different shape: no refresh price is
// taken from it, and the number of slots comes from the answer instead of a fixed maximum. No
// refresh notification is planned here.
void HandlerMall::onPeachHouseShopInfoRes(const MsgPHTradeInfoR& answer) {
    m_PeachHouse.refreshTime = answer.nextRefreshTime;
    m_PeachHouse.fill(answer.slots, answer.pricePercents, answer.slots.size());
    m_PeachHouse.isLoaded = true;
    dispatchEvent(HandlerMallEvent::PEACH_HOUSE_ITEMS_LOADED);
}

void HandlerMall::onMsgPeachHouseShopBuy(const MsgPHTradeR& answer) {
    switch (answer.result) {
    case MsgPHTradeR::Result::Ok:
        m_PeachHouse.markSold(answer.slotIndex);
        dispatchEvent(HandlerMallEvent::PEACH_HOUSE_ITEMS_LOADED);
        return;
    case MsgPHTradeR::Result::NotEnoughCoins: notice("PEACH_HOUSE_COIN_NOT_ENOUGH"); return;
    default: return; // The server tells of its other refusals itself.
    }
}

// Card and hero pieces share this request; the kind tells them apart and comes back in the answer,
// where it picks the event.
void HandlerMall::exchangeCard(int defId, PieceStockKind kind) {
    MsgExchangeCard request;
    request.kind = kind;
    request.defId = defId;
    sendMessage(request);
}

void HandlerMall::onMsgInitCardPieces(const MsgOnQueryCardPieces& list) {
    // Lists of other kinds add nothing here, but still raise the exchangeable update at the end.
    if (list.kind == PieceStockKind::Card || list.kind == PieceStockKind::Hero) {
        for (const PieceStockEntry& entry : list.pieces)
            addPieces(list.kind, entry);
        dispatchEvent(list.kind == PieceStockKind::Card ? HandlerMallEvent::CARD_PIECE_INIT
                                                        : HandlerMallEvent::HERO_PIECE_INIT);
    }
    dispatchEvent(HandlerMallEvent::CARD_PIECE_UPDATE_EXCHANGABLE);
}

void HandlerMall::onMsgChangeCardPieces(const MsgChangeCardPieces& change) {
    changePieces(change.kind, {change.defId, change.owned, change.needed});
    dispatchEvent(change.kind == PieceStockKind::Card ? HandlerMallEvent::CARD_PIECE_UPDATE
                                                      : HandlerMallEvent::HERO_PIECE_UPDATE);
    dispatchEvent(HandlerMallEvent::CARD_PIECE_UPDATE_EXCHANGABLE);
}

// Leaves the stored piece counts alone: this only announces the exchange, while counts change
// through onMsgChangeCardPieces.
void HandlerMall::onExchangeCardRet(const MsgExchangeCardRs& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    dispatchEvent(answer.kind == PieceStockKind::Card ? HandlerMallEvent::CARD_PIECE_EXCHANGE
                                                      : HandlerMallEvent::HERO_PIECE_EXCHANGE,
                  {.value = answer.defId});
    HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::CardExchanged, static_cast<int64_t>(answer.kind));
}

void HandlerMall::onMsgArtifactPieceListRes(const MsgOnQueryArtifactPieces& list) {
    for (const ArtifactPieceEntry& entry : list.pieces)
        changeArtifactPieces(entry);
    // Raised once after the whole list, not for each entry. Artifact pieces are announced through
    // HandlerRole's event, so a listener on this handler alone hears nothing of them.
    HandlerRole::getInstance()->notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE);
}

void HandlerMall::onMsgArtifactPieceChangeRes(const MsgChangeArtifactPieces& change) {
    changeArtifactPieces(change.piece);
    HandlerRole::getInstance()->notifyRoleEvent(HandlerRoleEvent::CARDS_INFO_UPDATE);
}

} // namespace qf
