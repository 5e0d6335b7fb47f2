/*
 * Takes in the server's messages about notices, global settings, operations and the day's
 * purchases, stores what they bring, and tells the rest of the game through HandlerCommonEvent. A
 * purchase goes from requestNormalBuy through a confirmation to onCommitBuyCount, which has the
 * price paid before it sends the request; the answer arrives in onMsgNormalBuyReturn. The counts
 * belong to the player in m_buyCountsOwner and are withheld from another one. Nothing arrives
 * before initialize has subscribed the handlers.
 */
#include "game/common/model/HandlerCommon.h"

#include "base/Saturating.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringConfig.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/System.h"

namespace qf {
namespace {

using ServerConfig = MsgQueryGlobalConfigResult;

/// In place of a kind of purchase: the request only asks for today's counts.
constexpr int32_t kAllBuyTypes = -1;
// An operation counts as open in this state alone; an answer with another one removes it from the
// set.
constexpr int32_t kOperationOpen = 1;
constexpr size_t kStars = 5;

// Pairs a key with the message field it comes from, so that one loop in onMsgGlobalCfgReturn can
// copy them. A whole number that is to be stored the same way needs a row here.
constexpr std::pair<GlobalCfg, int32_t ServerConfig::*> kGlobalInts[] = {
    {GlobalCfg::EvolveMinStar, &ServerConfig::evolveMinStar},
    {GlobalCfg::EvolveMaxStar, &ServerConfig::evolveMaxStar},
    {GlobalCfg::GuildCreateCost, &ServerConfig::guildCreateCost},
    {GlobalCfg::GuildMaxMembers, &ServerConfig::guildMaxMembers},
    {GlobalCfg::GuildRecruitCost, &ServerConfig::guildRecruitCost},
    {GlobalCfg::GuildMaxApplications, &ServerConfig::guildMaxApplications},
    {GlobalCfg::GuildActivityFirst, &ServerConfig::guildActivityFirst},
    {GlobalCfg::GuildActivitySecond, &ServerConfig::guildActivitySecond},
    {GlobalCfg::GuildActivityThird, &ServerConfig::guildActivityThird},
    {GlobalCfg::GuildBattleHeroReborn, &ServerConfig::guildBattleHeroReborn},
    {GlobalCfg::GuildBattleCardReborn, &ServerConfig::guildBattleCardReborn},
    {GlobalCfg::GuildBattleShippingTime, &ServerConfig::guildBattleShippingTime},
    {GlobalCfg::GuildWarAttackBase, &ServerConfig::guildWarAttackBase},
    {GlobalCfg::CrusadeCardReborn, &ServerConfig::crusadeCardReborn},
    {GlobalCfg::CrusadeHeroReborn, &ServerConfig::crusadeHeroReborn},
};

// Kept apart from the whole numbers because these are stored with setFloat.
constexpr std::pair<GlobalCfg, float ServerConfig::*> kGlobalFloats[] = {
    {GlobalCfg::InheritRateFactor, &ServerConfig::inheritRateFactor},
    {GlobalCfg::CrusadeCardRelivePrice, &ServerConfig::crusadeCardRelivePrice},
    {GlobalCfg::CrusadeHeroRelivePrice, &ServerConfig::crusadeHeroRelivePrice},
};

constexpr std::pair<GlobalCfg, std::vector<int32_t> ServerConfig::*> kGlobalsByStar[] = {
    {GlobalCfg::GuildBattleHeroTreasure, &ServerConfig::guildBattleHeroTreasure},
    {GlobalCfg::GuildBattleCardTreasure, &ServerConfig::guildBattleCardTreasure},
};

// The last two figures show the day as it would stand after the purchase: with 2 made, a count of
// 1 and a limit of 5, they read 3/5.
std::string describePurchase(const NORMAL_BUY_COUNT_tag& today, int count) {
    const std::string name = StringConfig::getInstance()->getStringByKey(formatText("BUY_COUNT_#0", today.type));
    return tr("nin #0, xu yao zhi fu #1 jing zuan, shi fou gou mai?( jin tian di #2/#3 ci gou mai )", name, today.price,
              today.count + count, today.limit);
}

} // namespace

HandlerCommon* HandlerCommon::getInstance() {
    static auto* instance = new HandlerCommon;
    return instance;
}

bool HandlerCommon::initialize() {
    subscribe([this](const MsgUINotify& message) { m_serverNotices.show(message); });
    subscribe(&HandlerCommon::addMsgMarqueeNotify);
    subscribe(&HandlerCommon::onMsgCountUpdate);
    subscribe(&HandlerCommon::onMsgNormalBuyReturn);
    subscribe(&HandlerCommon::onMsgGlobalCfgReturn);
    subscribe(&HandlerCommon::onMsgOperationInfoResult);
    HandlerHeartbeat::getInstance()->registerEvent(HandlerHeartbeatEvent::ONE_DAY_BEGIN, this,
                                                   &HandlerCommon::onOneDayBegin);
    return true;
}

// Unsubscribing comes first, so that no message can refill what is cleared after it. The counts
// and their owner are cleared here because reset leaves them.
void HandlerCommon::terminate() {
    unsubscribeAll();
    HandlerHeartbeat::getInstance()->unregisterEvent(this);
    m_serverNotices = {};
    reset();
    clearNotice();
    m_buyCounts.clear();
    m_buyCountsOwner = 0;
}

bool HandlerCommon::reset() {
    // The notices and the day's counts stay for the same player's return; the next player's never shows them.
    m_globalCfg.freeData();
    m_openOperations.clear();
    return true;
}

void HandlerCommon::addMsgMarqueeNotify(const MsgMarqueeNotify& message) {
    // Queued before the event goes out, so a listener already finds the notice there.
    queueNotice(message);
    dispatchEvent(HandlerCommonEvent::NEW_NOTICE);
}

std::string HandlerCommon::formatGlobalCfgKey(GlobalCfg key, int offset) {
    return formatText("global_cfg_key#0", static_cast<int>(key) + offset);
}

// The event comes last, so that its listeners find the stored settings, the two hooks' share and
// the star factors already up to date.
void HandlerCommon::onMsgGlobalCfgReturn(const ServerConfig& config) {
    for (const auto& [key, field] : kGlobalInts)
        m_globalCfg.setInt(formatGlobalCfgKey(key), config.*field);
    for (const auto& [key, field] : kGlobalFloats)
        m_globalCfg.setFloat(formatGlobalCfgKey(key), config.*field);
    for (const auto& [key, field] : kGlobalsByStar) {
        // Value i goes under the number of the key plus i, so a list takes up to five numbers in a
        // row, which no other key may use. If the key were 40, seven values would fill 40 to 44
        // and the last two would be dropped; a shorter list leaves the rest unset.
        for (size_t i = 0; i < std::min((config.*field).size(), kStars); ++i)
            m_globalCfg.setInt(formatGlobalCfgKey(key, static_cast<int>(i)), (config.*field)[i]);
    }

    hooks.takeGemSettings(config);
    hooks.takePlunderSettings(config);
    DefineConfig::getInstance()->FiveStarFactor = config.towerBonusPerStarFive;
    DefineConfig::getInstance()->OtherStarFactor = config.towerBonusPerStar;
    dispatchEvent(HandlerCommonEvent::EVENT_GLOBAL_CFG_INIT);
}

void HandlerCommon::requestOperationInfo(E_OPERATION_ACT_TYPE type) {
    MsgOperationActInfoReq request;
    request.operationType = static_cast<int32_t>(type);
    sendMessage(request);
}

void HandlerCommon::onMsgOperationInfoResult(const MsgOperationActInfoRes& answer) {
    const E_OPERATION_ACT_TYPE type{answer.operationType};
    // The set changes before the event, so a listener that asks about the operation gets the new
    // state.
    if (answer.state == kOperationOpen)
        m_openOperations.insert(type);
    else
        m_openOperations.erase(type);
    dispatchEvent(HandlerCommonEvent::EVENT_OPERATION_INFO, {.operation = type});
}

// Counts outlast a change of player until the first new one arrives, and this keeps them hidden
// meanwhile. Null therefore means that nothing is known for the present player. Look the row up
// again after waiting for anything, because an update can change or clear it.
const NORMAL_BUY_COUNT_tag* HandlerCommon::getNormalBuyInfo(E_NORMAL_BUY_TYPE type) const {
    return isAnotherPlayers(m_buyCountsOwner, currentPlayer()) ? nullptr : findRow(m_buyCounts, type);
}

// 0 stands both for no purchase today and for no known counts. Use getNormalBuyInfo where the
// difference matters, as requestNormalBuy does.
int HandlerCommon::findCountByType(E_NORMAL_BUY_TYPE type) const {
    const NORMAL_BUY_COUNT_tag* today = getNormalBuyInfo(type);
    return today ? today->count : 0;
}

void HandlerCommon::onChangeCountUpdate(E_NORMAL_BUY_TYPE type, int count) {
    const int64_t present = currentPlayer();
    // Another player's counts go before the first new one is stored, or the map would mix the two.
    // While no player is known, the id is 0 and the recorded owner stays.
    if (isAnotherPlayers(m_buyCountsOwner, present))
        m_buyCounts.clear();
    if (present != 0)
        m_buyCountsOwner = present;
    const DefineConfig& defines = *DefineConfig::getInstance();
    // The price is that of the next purchase: after 2 it is the cost of the third. The sum is made
    // in 64 bits and clamped, since the largest int plus 1 would overflow. Limit and price are
    // fixed here, so a change of VIP state shows only after the next update of the count.
    m_buyCounts[type] = {.type = type,
                         .count = count,
                         .limit = defines.getMaxCountByType(type),
                         .price = defines.getCostByTimes(type, clampToInt32(int64_t{count} + 1), hooks.isVip())};
}

void HandlerCommon::onMsgCountUpdate(const MsgNormalBuyCount& message) {
    for (const auto& [type, count] : message.counts)
        onChangeCountUpdate(E_NORMAL_BUY_TYPE{type}, count);
    // Sent once after the whole message, so listeners never see it half applied.
    dispatchEvent(HandlerCommonEvent::COUNT_UPDATE);
}

// The counts of the day before no longer hold, so new ones are asked for. They are stored through
// onMsgCountUpdate; an answer that carries kAllBuyTypes is ignored by onMsgNormalBuyReturn.
void HandlerCommon::onOneDayBegin() {
    MsgNormalBuyReq request;
    request.type = kAllBuyTypes;
    sendMessage(request);
}

void HandlerCommon::requestNormalBuy(int count, E_NORMAL_BUY_TYPE type, int param) {
    const HandlerCommonEvent purchase{.type = type, .count = count, .param = param};
    const NORMAL_BUY_COUNT_tag* today = getNormalBuyInfo(type);
    // Without known counts there is no price or limit to show, and a count of 0 buys nothing. Both
    // end like a refusal by the player, so whoever asked still hears of the end.
    if (!today || count == 0) {
        dispatchEvent(HandlerCommonEvent::BUY_CANCEL_EVENT, purchase);
        return;
    }
    // The limit itself may be reached: with 3 made and a limit of 5, 2 more pass and 3 more do
    // not. The refusal has the form of a server's answer, so listeners can treat both alike.
    if (today->count + count > today->limit) {
        dispatchEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE,
                      {.type = type, .count = count, .state = static_cast<int>(MsgNormalBuyRes::Result::LimitReached)});
        noticeText(tr("jin tian gou mai ci shu yi da shang xian"), {.slideIn = false});
        return;
    }

    // The callbacks hold the purchase by value, as the local one is gone when the player answers.
    confirm(describePurchase(*today, count), {this, [this, purchase] { onCommitBuyCount(purchase); }},
            {.closeButton = true,
             .onNo = {this, [this, purchase] { dispatchEvent(HandlerCommonEvent::BUY_CANCEL_EVENT, purchase); }}});
}

void HandlerCommon::onCommitBuyCount(const HandlerCommonEvent& purchase) {
    MsgNormalBuyReq request;
    request.count = purchase.count;
    request.type = static_cast<int32_t>(purchase.type);
    request.param = purchase.param;
    // Both callbacks copy what they need, so they can run after this method has returned.
    const auto send = [request] { sendMessage(request); };
    const auto cancel = [this, purchase] { dispatchEvent(HandlerCommonEvent::BUY_CANCEL_EVENT, purchase); };

    // Looked up anew, because the counts or the player may have changed while the question was
    // open. The price charged is the one known now, and without a row the purchase is cancelled.
    const NORMAL_BUY_COUNT_tag* today = getNormalBuyInfo(purchase.type);
    if (!today)
        cancel();
    else if (today->price > 0)
        pay(money_type::Cash, today->price, {this, send}, {.onRefused = {this, cancel}});
    else
        send();
}

void HandlerCommon::onMsgNormalBuyReturn(const MsgNormalBuyRes& answer) {
    // This answers the daily request for counts; passed on, it would look like the result of a
    // purchase.
    if (answer.type == kAllBuyTypes)
        return;
    // Only reports the result: the stored count and price stay as they are until a count update
    // arrives.
    dispatchEvent(HandlerCommonEvent::NORMAL_BUY_UPDATE, {.type = E_NORMAL_BUY_TYPE{answer.type},
                                                          .count = answer.count,
                                                          .param = answer.param,
                                                          .state = static_cast<int>(answer.result)});
}

} // namespace qf
