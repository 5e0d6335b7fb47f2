/*
 * Holds what the player has collected and seen of cards, heroes and gems, and the list of owned
 * artifacts, all filled from server messages. The request methods mostly just send; the matching
 * answer handlers change the state and then raise an event or a hook, so listeners read the new
 * state. Type ids of artifacts ever held are also kept in the device cache, apart from the live
 * list, and outlast a sale or a reset. The bag checks compare a count with a limit and show a
 * warning themselves, so a caller only has to stop on true. Initializing lends some of these
 * answers to the reward and gem modules, and terminating takes them back.
 */
#include "game/cards/model/HandlerCardsInfo.h"

#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/CommonRewards.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/gem/model/HandlerGem.h"
#include "game/hero/model/HeroData.h"
#include "game/login/model/FeatureSwitches.h"
#include "platform/settings/Cache.h"
#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/System.h"

#include <algorithm>
#include <functional>

namespace qf {
namespace {

constexpr std::string_view kCardBagFull = "CARD_NUM_CHECK_WARNING";
constexpr std::string_view kHeroBagFull = "HERO_NUM_CHECK_WARNING";

// A result that is neither Ok nor listed here gets the general text that notify falls back to.
constexpr ResultText<E_ArtifactRes> kRefusals[] = {
    {E_ArtifactRes::Failed, "ARTIFACT_RES_FAILE"},
    {E_ArtifactRes::NoArtifact, "ARTIFACT_RES_FAILE_NO_ARTIFACT"},
    {E_ArtifactRes::MaxLevel, "ARTIFACT_RES_FAILE_MAX_LV"},
    {E_ArtifactRes::NotEnoughCoins, "ARTIFACT_RES_FAILE_NO_COIN"},
    {E_ArtifactRes::NotEnoughPieces, "ARTIFACT_RES_FAILE_NO_PIECE"},
    {E_ArtifactRes::TooManyArtifacts, "ARTIFACT_RES_FAILE_MAX_NUM"},
};

/// The library's notices stand where they show, rather than sliding in.
constexpr RewardShowOptions kInPlace{.slideIn = false};

// The held count is 64 bits wide, so adding the wanted count to it is done in 64 bits. A null
// logName leaves out the log line but not the notice.
struct BagCheck {
    int64_t held = 0;
    int limit = 0;
    std::string_view warningKey;
    const char* logName = nullptr;
};

// Filling a bag exactly is allowed. With 98 held and a limit of 100, a count of 2 gives 100 and
// passes, while 3 gives 101, warns and returns true.
bool warnIfOverflowing(const BagCheck& bag, int count) {
    if (bag.held + count <= bag.limit)
        return false;
    if (bag.logName)
        logDebug("Current %s num is greater than softUpperLimit", bag.logName);
    HandlerCardsInfo::showAlert(trMarkup(bag.warningKey));
    return true;
}

// The handlers call this after they have changed the list, so a listener that reads it back finds
// the new state.
void announceArtifacts() {
    HandlerCardsInfo::getInstance()->hooks.announceArtifacts();
}

} // namespace

HandlerCardsInfo* HandlerCardsInfo::getInstance() {
    // Built on the first call and kept until the program ends, so what belongs to one session has
    // to be emptied by reset.
    static HandlerCardsInfo instance;
    return &instance;
}

bool HandlerCardsInfo::initialize() {
    // An answer replaces both sets whole, so a type that the new answer lacks is gone. The event
    // comes last, when the sets can already be read.
    subscribe([this](const MsgQueryCardLibraryResult& result) {
        m_cards = {result.ownedTypeIds, result.knownTypeIds};
        dispatchEvent(HandlerCardsInfoEvent::CARDS_INFO_UPDATE);
    });
    subscribe([this](const MsgQueryHeroLibraryResult& result) {
        m_heroes = {result.ownedTypeIds, result.knownTypeIds};
        dispatchEvent(HandlerCardsInfoEvent::HEROS_INFO_UPDATE);
    });
    subscribe([this](const MsgQueryGemLibraryResult& result) {
        m_gems = {result.obtainedGemTypeIds, result.knownGemTypeIds};
        dispatchEvent(HandlerCardsInfoEvent::GEMS_INFO_UPDATE);
    });
    subscribe(&HandlerCardsInfo::onMsgCardReachLimit);
    subscribe(&HandlerCardsInfo::onMsgArtifactRefreshRes);
    subscribe(&HandlerCardsInfo::onMsgArtifactDeleteRes);
    subscribe(&HandlerCardsInfo::onMsgArtifactListRes);
    subscribe(&HandlerCardsInfo::onMsgArtifactParamRes);
    subscribe(&HandlerCardsInfo::onMsgArtifactSellRes);
    subscribe(&HandlerCardsInfo::onMsgArtifactUpgradeRes);
    subscribe(&HandlerCardsInfo::onMsgArtifactExchangeRes);
    // The hooks set from here on hold a bare pointer to this handler or call into the card and
    // hero models, so terminate has to clear them.
    CommonRewards::getInstance()->isBagFull = std::bind_front(&HandlerCardsInfo::checkMaxNum, this);
    HandlerGem::Hooks& gems = HandlerGem::getInstance()->hooks;
    // The card is looked up afresh by its instance id at each call, so no level is stored here
    // that could go stale.
    gems.cardLevel = [](int cardId) {
        CardData card;
        card.initWithCardInsId(cardId);
        return card.m_iLvl;
    };
    // The temporary hero serves only to see whether it can be filled from that id; its data is
    // dropped at once.
    gems.holdsHero = [](int heroId) { return HeroData().initWithHeroInstId(heroId, 0); };
    gems.isCollected = std::bind_front(&HandlerCardsInfo::findGemByTypeId, this);
    return true;
}

// Messages are cut off first, so that none can refill what reset empties. The gem module loses its
// whole set of hooks, not just the three that were set here.
void HandlerCardsInfo::terminate() {
    unsubscribeAll();
    CommonRewards::getInstance()->isBagFull = nullptr;
    HandlerGem::getInstance()->hooks = {};
    reset();
}

// Empties the memory only. The artifact types saved on the device stay, and refreshArtifactInfo
// reads them back with the next artifact list or refresh; until then no artifact type counts as
// collected.
bool HandlerCardsInfo::reset() {
    m_cards = m_heroes = m_gems = {};
    m_heldArtifactTypes.clear();
    m_artifacts.clear();
    m_hasArtifactList = false;
    FeatureSwitches& switches = *FeatureSwitches::getInstance();
    switches.set(Feature::ArtifactExchange, true);
    switches.set(Feature::ArtifactDecompose, true);
    return true;
}

bool HandlerCardsInfo::isArtifactExchangeTabShown() const {
    return FeatureSwitches::getInstance()->isOn(Feature::ArtifactExchange);
}

bool HandlerCardsInfo::isArtifactDecomposeTabShown() const {
    return FeatureSwitches::getInstance()->isOn(Feature::ArtifactDecompose);
}

void HandlerCardsInfo::requestCardsInfo(bool force) {
    // Two empty sets are the only sign that no answer has come. A second call before the answer
    // therefore sends again, and so does a call after an answer that was empty.
    if (force || (m_cards.collected.empty() && m_cards.known.empty()))
        sendMessage(MsgQueryCardLibraryReq());
}

void HandlerCardsInfo::requestHerosInfo() {
    sendMessage(MsgQueryHeroLibraryReq());
}

void HandlerCardsInfo::requestGemsInfo() {
    sendMessage(MsgQueryGemLibraryReq());
}

bool HandlerCardsInfo::findCardByTypeId(int typeId, DECK_USAGE usage) const {
    // The ids are compared in 16 bits, so a type id must lie between 0 and 65535.
    return holds(usage == DECK_USAGE::Card ? m_cards.collected : m_heldArtifactTypes, typeId);
}

bool HandlerCardsInfo::findKnowedCardByTypeId(int typeId, DECK_USAGE usage) const {
    // The known set covers cards only, so an artifact is answered before the set is looked at.
    return usage == DECK_USAGE::Artifact || holds(m_cards.known, typeId);
}

// An id that is not in the list counts as unlocked.
bool HandlerCardsInfo::isArtifactLocked(int64_t insId) const {
    const CardData* artifact = getArtifactByInstId(insId);
    return artifact && isLockedByFlags(artifact->m_iFlags);
}

std::vector<int64_t> HandlerCardsInfo::getAllArtifact() const {
    std::vector<int64_t> ids;
    for (const CardData& artifact : m_artifacts) {
        // Both 0 and -1 mean that there is no instance id, so the result can be shorter than
        // getArtifactNum.
        if (artifact.m_llInsId != 0 && artifact.m_llInsId != -1)
            ids.push_back(artifact.m_llInsId);
    }
    return ids;
}

std::vector<int64_t> HandlerCardsInfo::getEnableUpgradeArtifact() const {
    std::vector<int64_t> ids;
    for (const CardData& artifact : m_artifacts) {
        if (artifact.isArtifact() && artifact.canUpgrade())
            ids.push_back(artifact.m_llInsId);
    }
    // New artifacts are added at the end, so turning the list round puts the latest first: of a, b
    // and c, with a and c ready to upgrade, the result is c, a.
    std::ranges::reverse(ids);
    return ids;
}

// The local change raises no event; listeners hear of it when onMsgArtifactParamRes brings the
// server's value. The request goes out even if no artifact here has that id.
void HandlerCardsInfo::requestArtifactParam(int64_t insId, int flags) {
    for (CardData& artifact : m_artifacts) {
        if (artifact.m_llInsId == insId)
            artifact.m_iFlags = flags;
    }
    MsgArtifactParamUpdate request;
    request.artifactId = insId;
    request.param = flags;
    sendMessage(request);
}

// Nothing leaves the list here. The artifacts go when onMsgArtifactSellRes names them, so a
// refused sale needs no undoing.
void HandlerCardsInfo::requestArtifactSell(const std::vector<int64_t>& insIds, int sellKind) {
    MsgArtifactSell request;
    request.sellKind = sellKind;
    request.artifactIds = insIds;
    sendMessage(request);
}

// The level stays as it is until onMsgArtifactUpgradeRes reports success.
void HandlerCardsInfo::requestArtifactUpgrade(int64_t insId, int pieceDefId, bool option) {
    MsgArtifactLevelUp request;
    request.artifactId = insId;
    request.pieceDefId = pieceDefId;
    request.boxTicked = option;
    sendMessage(request);
}

// Takes the id of a definition, not of an owned artifact, since the artifact does not exist yet.
void HandlerCardsInfo::requestArtifactExchange(int defId) {
    MsgArtifactExchange request;
    request.artifactDefId = defId;
    sendMessage(request);
}

bool HandlerCardsInfo::checkMaxCardNum(int count) const {
    const Bag bag = hooks.getCardBag();
    return warnIfOverflowing({bag.held, bag.limit, kCardBagFull, "card"}, count);
}

bool HandlerCardsInfo::checkMaxHeroNum(int count) const {
    const Bag bag = hooks.getHeroBag();
    return warnIfOverflowing({bag.held, bag.limit, kHeroBagFull, "rune"}, count);
}

// The count comes from the gem handler's own bag, not from the gem library here, which holds types
// and not single gems.
bool HandlerCardsInfo::checkMaxGemNum(int count) const {
    const auto owned = static_cast<int>(HandlerGem::getInstance()->getGemBag().size());
    return warnIfOverflowing({owned, GemConfig::getInstance()->gemBagLimit, "GEM_NUM_CHECK_WARNING", "gem"}, count);
}

bool HandlerCardsInfo::checkMaxArtifactNum(int count) const {
    const int limit = hooks.getArtifactLimit();
    // No log name is given, so an overflow shows the notice without a log line.
    return warnIfOverflowing({getArtifactNum(), limit, "ARTIFACT_NUM_CHECK_WARNING"}, count);
}

// The reward code asks this through its isBagFull hook. A kind without a case has no bag to fill,
// so it answers false and shows nothing.
bool HandlerCardsInfo::checkMaxNum(ERewardItemType kind, int count) const {
    switch (kind) {
    case ERewardItemType::Card: return checkMaxCardNum(count);
    case ERewardItemType::Hero: return checkMaxHeroNum(count);
    case ERewardItemType::Gem: return checkMaxGemNum(count);
    // Chips and pieces are left to the gem handler's own check, not to checkMaxGemNum above.
    case ERewardItemType::GemChip:
    case ERewardItemType::GemPiece:
    case ERewardItemType::UniversalPiece: return HandlerGem::getInstance()->checkGemBagLimit(count);
    case ERewardItemType::Artifact: return checkMaxArtifactNum(count);
    default: return false;
    }
}

void HandlerCardsInfo::showAlert(std::string text) {
    noticeText(std::move(text), kInPlace);
}

// Answer handlers that carry a result call this first and return on true, so that a refusal
// changes no artifact.
bool HandlerCardsInfo::notify(E_ArtifactRes result) {
    if (result == E_ArtifactRes::Ok)
        return false;
    // The number of the result goes along to fill the #0 of the general text.
    showAlert(trMarkup(findResultKey(kRefusals, result, "ARTIFACT_RES_FAILE_#0"), static_cast<int>(result)));
    return true;
}

// Here the server has found the limit, so the same texts are shown without comparing any local
// count. The Error kind is only logged.
void HandlerCardsInfo::onMsgCardReachLimit(const MsgOptionItemLimit& message) {
    switch (message.kind) {
    case MsgOptionItemLimit::Kind::CardBagFull:
        showAlert(trMarkup(kCardBagFull));
        logError("Server check card limit, optionId = %d", message.optionId);
        break;
    case MsgOptionItemLimit::Kind::HeroBagFull:
        showAlert(trMarkup(kHeroBagFull));
        logError("Server check hero limit, optionId = %d", message.optionId);
        break;
    case MsgOptionItemLimit::Kind::Error: logError("HandlerCardsInfo::onMsgCardReachLimit::Error Server state"); break;
    }
}

// Each list is added to what came before; a record of an artifact that the tables do not know is left out.
void HandlerCardsInfo::onMsgArtifactListRes(const MsgPlayerArtifacts& message) {
    // Must be set before refreshArtifactInfo, which otherwise returns before it adds the live
    // artifacts and saves.
    m_hasArtifactList = true;
    for (const SC_ARTIFACTINFO& record : message.artifacts) {
        if (CardData artifact; artifact.fromStream(record))
            m_artifacts.push_back(std::move(artifact));
    }
    refreshArtifactInfo();
    announceArtifacts();
}

// A refresh is read into its artifact, or into a new one at the end. One that cannot be read stays without an id,
// which the lists of ids leave out, and still takes its room in the bag.
void HandlerCardsInfo::onMsgArtifactRefreshRes(const MsgRefreshArtifact& message) {
    m_hasArtifactList = true;
    CardData* artifact = findArtifact(message.artifact.artifactId);
    // Adding a row can move the whole vector, so the pointer is taken from the new row, and older
    // pointers to artifacts must not be used afterwards.
    if (!artifact)
        artifact = &m_artifacts.emplace_back();
    artifact->fromStream(message.artifact);
    refreshArtifactInfo();
    announceArtifacts();
}

void HandlerCardsInfo::onMsgArtifactDeleteRes(const MsgDeleteArtifact& message) {
    // An id that is not held raises no event. The type stays among those ever held, so the library
    // still shows it as collected.
    if (removeArtifact(message.artifactId))
        announceArtifacts();
}

void HandlerCardsInfo::onMsgArtifactParamRes(const MsgArtifactParamUpdateRes& message) {
    if (CardData* artifact = findArtifact(message.artifactId)) {
        // Overwrites what requestArtifactParam had set ahead of the answer.
        artifact->m_iFlags = message.param;
        announceArtifacts();
    }
}

void HandlerCardsInfo::onMsgArtifactUpgradeRes(const MsgArtifactLevelUpRes& message) {
    if (notify(message.result))
        return;
    for (CardData& artifact : m_artifacts) {
        if (artifact.m_llInsId != message.artifactId)
            continue;
        // The artifact is rebuilt from its type at one level more than it has here, so 4 becomes
        // 5. The call is given no instance id, which is why the id is put back after it.
        if (artifact.initWithCardType(artifact.m_iTypeID, artifact.m_iLvl + 1, false, DECK_USAGE::Artifact))
            artifact.m_llInsId = message.artifactId;
        hooks.announceArtifactLevelUp();
    }
}

void HandlerCardsInfo::onMsgArtifactSellRes(const MsgArtifactSellRes& message) {
    // The refusal is tested first, so it is shown even when no artifact list has come yet.
    if (notify(message.result) || !m_hasArtifactList)
        return;
    for (const int64_t id : message.artifactIds)
        removeArtifact(id);
    for (const auto& [defId, count] : message.rewards)
        announce(RewardTip{.type = TipType::ArtifactPiece, .id = defId, .count = count}, kInPlace);
    // Raised after the removals, so that a listener finds the sold artifacts gone.
    if (message.sellKind == MsgArtifactSell::kFromSellScreen)
        hooks.announceArtifactSale();
}

void HandlerCardsInfo::onMsgArtifactExchangeRes(const MsgArtifactExchangeRes& message) {
    if (notify(message.result))
        return;
    // Only the reward tip is shown. The artifact itself enters the list through
    // onMsgArtifactListRes or onMsgArtifactRefreshRes.
    announce(RewardTip{.type = TipType::Artifact, .id = message.artifactDefId, .count = 1}, kInPlace);
}

bool HandlerCardsInfo::removeArtifact(int64_t insId) {
    const auto found = std::ranges::find(m_artifacts, insId, &CardData::m_llInsId);
    if (found == m_artifacts.end())
        return false;
    // Erasing shifts the later rows, so a pointer got from getArtifactByInstId must not be kept
    // across this call.
    m_artifacts.erase(found);
    return true;
}

// Merges the saved types with those of the live list and saves the union. If the device holds
// "3|7" and the live artifacts have types 7 and 12, then "3|7|12" is saved; the set drops the
// second 7 and keeps the order rising.
void HandlerCardsInfo::refreshArtifactInfo() {
    constexpr std::string_view kSeparator = "|";
    // The player id is part of the key, so players who share a device keep separate records.
    const std::string key = formatText("QX_ARTIFACT_INFO_#0", HandlerCommon::getInstance()->hooks.getPlayerId());
    for (const std::string& piece : StringUtil::splitString(Cache::getString(key), kSeparator)) {
        // A piece that reads as 0 is no type id and is passed over.
        if (const int typeId = StringUtil::str2int(piece); typeId != 0)
            m_heldArtifactTypes.insert(static_cast<uint16_t>(typeId));
    }
    if (!m_hasArtifactList)
        return;
    for (const CardData& artifact : m_artifacts)
        m_heldArtifactTypes.insert(static_cast<uint16_t>(artifact.m_iTypeID));

    std::vector<std::string> pieces;
    for (const uint16_t typeId : m_heldArtifactTypes)
        pieces.push_back(StringUtil::int2str(typeId));
    Cache::setString(key, StringUtil::joinString(pieces, kSeparator));
    Cache::flush();
}

} // namespace qf
