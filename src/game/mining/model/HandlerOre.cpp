/*
 * Sends the mine's requests to the server and copies the answers into members, which the queries
 * then read without any traffic of their own. A request returns nothing, so a screen learns of a
 * success from the event that the answer's handler raises; the configuration's handler raises
 * none. The configuration has to arrive before cells or previews can be found, since both are
 * looked up through the entrance lists it brings. Positions come in a separate answer, and a
 * successful dig then updates them in place.
 */
#include "game/mining/model/HandlerOre.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"

#include <algorithm>
#include <charconv>

namespace qf {
namespace {

using OreEvent = HandlerOreEvent;

/// The double-score request asks for no window of its own.
constexpr int32_t kAnyWindow = -1;

// Gives null for an index outside the list, so the queries need no range check of their own: in a
// list of 3, index 2 gives the last element, while 3 and -1 give null. The pointer leads into the
// list and must not be kept past a change of it.
template <class T>
const T* at(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

// Gives 0 when the piece is missing, does not start with a number or overflows, because
// `from_chars` leaves `value` untouched when it fails. Text after the digits is ignored, so "12x"
// gives 12.
int32_t decimal(const std::vector<std::string>& pieces, size_t index) {
    int32_t value = 0;
    if (index < pieces.size())
        std::from_chars(pieces[index].data(), pieces[index].data() + pieces[index].size(), value);
    return value;
}

} // namespace

// Made on the first call and never deleted, so pointers to it stay valid until the process ends.
HandlerOre* HandlerOre::getInstance() {
    static auto* instance = new HandlerOre;
    return instance;
}

bool HandlerOre::initialize() {
    subscribe(&HandlerOre::onMsgOreCurrPos);
    subscribe(&HandlerOre::onMsgOrePickInfo);
    subscribe(&HandlerOre::onMsgOreStore);
    subscribe(&HandlerOre::onMsgOreStoreBuy);
    subscribe(&HandlerOre::onMsgOreSellOk);
    subscribe(&HandlerOre::onMsgOreConfigInfo);
    subscribe(&HandlerOre::onMsgAddOre);
    subscribe(&HandlerOre::onMsgDoubleScoreTime);
    return true;
}

void HandlerOre::terminate() {
    // Unsubscribing comes first, so that no message can refill what `reset` clears.
    unsubscribeAll();
    reset();
}

bool HandlerOre::reset() {
    // Offered until the next server list says otherwise.
    FeatureSwitches::getInstance()->set(Feature::Ore, true);
    // The token has to go together with the tables below: if it stayed, the server could answer
    // `Unchanged` and the emptied tables would not be filled again.
    m_nSyncToken = 0;
    m_nEventDoubleTime = 0;
    m_lPreViewExtra.clear();
    // The rest is the last account's too: the next configuration and positions bring the new one's.
    m_lOreStore.clear();
    m_lCurrPos.clear();
    m_lRewardInfo.clear();
    m_nRewardStore = 0;
    m_lOreMapInfo.clear();
    m_mRewardPreView.clear();
    m_lPreViewId.clear();
    // The double-score window is the event's, the same for every player; the portal asks for it again.
    return true;
}

bool HandlerOre::isOreShown() {
    return isFeatureOn(Feature::Ore);
}

// Requests

void HandlerOre::requestOreCurrPos() {
    sendMessage(MsgMineInfo());
}

void HandlerOre::requestOrePick(MINE::ENTRANCE_TYPE_DEF entrance) {
    MsgMine request;
    request.entranceType = entrance;
    sendMessage(request);
}

void HandlerOre::requestOreStore() {
    sendMessage(MsgMineTradeInfo());
}

void HandlerOre::requestOreStoreBuy(int index) {
    MsgMineTrade request;
    request.storeIndex = index;
    sendMessage(request);
}

void HandlerOre::requestSellOk() {
    // The rewards stay listed until `onMsgOreSellOk` clears them, so a refused sale loses nothing
    // and can be asked for again.
    if (!m_lRewardInfo.empty())
        sendMessage(MsgMineRecover());
}

void HandlerOre::requestSellCancel() {
    m_lRewardInfo.clear();
}

void HandlerOre::requestOreInfo() {
    MsgMineSync request;
    // Tells the server which configuration is already held; on the answer `Unchanged` the stored
    // tables simply stay in use.
    request.configVersion = m_nSyncToken;
    sendMessage(request);
}

void HandlerOre::requestDoubleScoreTime() {
    MsgMineBonus request;
    request.unused = kAnyWindow;
    sendMessage(request);
}

// Queries

int HandlerOre::getMapCurrPos(int entrance) const {
    // -1 stands for an entrance outside the list, and so for every entrance until the positions
    // have arrived.
    const int32_t* position = at(m_lCurrPos, entrance);
    return position ? *position : -1;
}

const MINE::Cells* HandlerOre::getOreMapInfo(MINE::ENTRANCE_TYPE_DEF entrance) const {
    return at(m_lOreMapInfo, entrance);
}

const MINE::MineInfo* HandlerOre::getOreInfo(MINE::ENTRANCE_TYPE_DEF entrance, int position) const {
    const MINE::Cells* cells = getOreMapInfo(entrance);
    if (!cells)
        return nullptr;
    const auto found = cells->find(position);
    return found == cells->end() ? nullptr : &found->second;
}

const std::vector<RewardItem>* HandlerOre::getOreRewardPreView(int previewId) const {
    const auto found = m_mRewardPreView.find(previewId);
    return found == m_mRewardPreView.end() ? nullptr : &found->second;
}

// Goes from the entrance to its preview id and from there to the group, so entrances with the same
// id share one group, extras included.
const std::vector<RewardItem>* HandlerOre::getOreRewardPreView(MINE::ENTRANCE_TYPE_DEF entrance) const {
    const int32_t* previewId = at(m_lPreViewId, entrance);
    return previewId ? getOreRewardPreView(*previewId) : nullptr;
}

void HandlerOre::addPreviewExtras(std::string_view text, std::vector<RewardItem>& group) {
    constexpr size_t kKind = 0;
    constexpr size_t kId = 1;
    constexpr size_t kCount = 2;
    for (const std::string& part : StringUtil::splitString(text, "|")) {
        // An entrance without extras has an empty text, which names no reward.
        if (part.empty())
            continue;
        const std::vector<std::string> pieces = StringUtil::splitString(part, "_");
        // Each part goes to the very front, which turns the order round: "1_5_10|2_6_20" put
        // before a group holding A gives kind 2, kind 1, A.
        group.insert(group.begin(), RewardItem{.kind = static_cast<ERewardItemType>(decimal(pieces, kKind)),
                                               .id = decimal(pieces, kId),
                                               .count = decimal(pieces, kCount)});
    }
}

// Messages

void HandlerOre::onMsgOreCurrPos(const MsgMineInfoR& message) {
    m_lCurrPos = message.positions;
    dispatchEvent(OreEvent::ORE_CURR_POS_UPDATE);
}

void HandlerOre::onMsgOrePickInfo(const MsgMineR& message) {
    // The unsigned cast lets one comparison refuse negative results too: -1 becomes 4294967295,
    // far above `AlsoOk`.
    if (static_cast<uint32_t>(message.result) > static_cast<uint32_t>(MsgMineR::Result::AlsoOk)) {
        noticeText(formatText("MsgMineR::RESULT_TOKEN_DEF = #0", static_cast<int32_t>(message.result)));
        return;
    }
    // Rewards of an earlier dig are replaced, not added to. A dig that brings nothing but ore
    // score leaves the list empty, and `requestSellOk` then sends nothing.
    m_lRewardInfo.clear();
    std::ranges::copy_if(message.rewards, std::back_inserter(m_lRewardInfo),
                         [](const RewardItem& reward) { return reward.kind != kOreScore; });
    m_nRewardStore = message.rewardStore;
    if (message.entranceType >= 0 && static_cast<size_t>(message.entranceType) < m_lCurrPos.size())
        m_lCurrPos[static_cast<size_t>(message.entranceType)] = message.position;
    dispatchEvent(OreEvent::ORE_PICK_INFO);
}

void HandlerOre::onMsgOreSellOk(const MsgMineRecoverR& message) {
    if (message.result != PlainResult::Ok)
        return;
    m_nRewardStore = message.rewardStore;
    m_lRewardInfo.clear();
    dispatchEvent(OreEvent::ORE_SELL_OK);
}

void HandlerOre::onMsgOreStore(const MsgMineTradeInfoR& message) {
    m_lOreStore.clear();
    for (const SecretShopSlot& slot : message.items)
        m_lOreStore.push_back(SECRET_SHOP_SLOT_EX_tag{slot, 0});
    dispatchEvent(OreEvent::ORE_STORE_UPDATE);
}

void HandlerOre::onMsgOreStoreBuy(const MsgMineTradeR& message) {
    if (message.result == MsgMineTradeR::Result::Ok) {
        dispatchEvent(OreEvent::ORE_STORE_UPDATE);
        // A bought good may be sold out now: the list comes again.
        requestOreStore();
    } else if (message.result == MsgMineTradeR::Result::NotEnoughScore) {
        noticeText(tr("ORE_SCORE_NOT_ENOUGH"));
    }
}

void HandlerOre::onMsgDoubleScoreTime(const MsgMineBonusR& message) {
    m_nDoubleTime = {message.bonusStartTime, message.bonusEndTime};
    dispatchEvent(OreEvent::ORE_TIME_CHANGE);
}

void HandlerOre::onMsgOreConfigInfo(const MsgMineSyncR& message) {
    if (message.result == MsgMineSyncR::Result::Unchanged)
        return;
    if (message.result != MsgMineSyncR::Result::Ok) {
        noticeText(formatText("MsgMineSyncR::RESULT_TOKEN_DEF = #0", static_cast<int32_t>(message.result)));
        return;
    }
    m_lOreMapInfo = message.entranceCells;
    m_mRewardPreView = message.rewardPreviews;
    m_lPreViewId = message.entrancePreviewIds;
    m_nEventDoubleTime = message.doubleEndTime;
    m_nSyncToken = message.configVersion;
    m_lPreViewExtra = message.entrancePreviewTexts;
    // Texts and ids are parallel lists by entrance, and the shorter one ends the loop. With ids 7
    // and 9 and the texts "" and "1_5_10", only group 9 gains an item. The groups were replaced
    // just above, so a repeated configuration does not add its extras twice.
    for (size_t i = 0; i < m_lPreViewExtra.size() && i < m_lPreViewId.size(); ++i) {
        const auto group = m_mRewardPreView.find(m_lPreViewId[i]);
        if (group != m_mRewardPreView.end())
            addPreviewExtras(m_lPreViewExtra[i], group->second);
    }
}

void HandlerOre::onMsgAddOre(const MsgMineEventPasv& message) {
    // Before a configuration has arrived the list is empty, and additions for any entrance are
    // dropped.
    if (message.entranceType < 0 || static_cast<size_t>(message.entranceType) >= m_lOreMapInfo.size())
        return;
    MINE::Cells& cells = m_lOreMapInfo[static_cast<size_t>(message.entranceType)];
    // `try_emplace` keeps what is already known: if position 4 is stored and 4 and 5 arrive, only
    // 5 is added. The preview groups below follow the same rule, so their added extras survive.
    for (const auto& [position, cell] : message.cells)
        cells.try_emplace(position, cell);
    for (const auto& [id, group] : message.rewardPreviews)
        m_mRewardPreView.try_emplace(id, group);
    // The map holds the queue of boxes while it reveals the added positions, if it is shown.
    dispatchEvent(OreEvent::ORE_ADD_CHANGE);
}

} // namespace qf
