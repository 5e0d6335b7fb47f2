// The card collections and the special piece: the server's lists become the handler's records, a plan changes one
// requirement, and the handler warns before another feature consumes a card that a collection still asks for.

#include "game/activity/model/CollectionRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/Prompts.h"
#include "game/gem/model/HandlerGem.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/Pieces.h"

namespace qf {
namespace {

using enum CollectionResult;

// Used by onMsgCollectionAddPlanRes, which looks a refusal up here through findResultKey. A code
// without a row yields an empty key, and the player then sees a general text with the number of
// the code, so a new refusal stays visible even before it has a row.
constexpr ResultText<CollectionResult> kPlanRefusals[] = {
    {InvalidFormula, "CARD_COLLECT_ADD_PLAN_RES_FAILE_INVALID_FORMULA"},
    {InvalidLevel, "CARD_COLLECT_ADD_PLAN_RES_FAILE_INVALID_LEVEL"},
    {InvalidProduct, "CARD_COLLECT_ADD_PLAN_RES_FAILE_INVALID_RESULT"},
    {CardsNotEnough, "CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_NOT_ENOUGH"},
    {CardEquipped, "CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_EQUIPED"},
    {CardLocked, "CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_LOCKED"},
    {HeroesNotEnough, "CARD_COLLECT_ADD_PLAN_RES_FAILE_HERO_NOT_ENOUGH"},
    {HeroEquipped, "CARD_COLLECT_ADD_PLAN_RES_FAILE_HERO_EQUIPED"},
    {HeroLocked, "CARD_COLLECT_ADD_PLAN_RES_FAILE_HERO_LOCKED"},
    {CardNotFound, "CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_NOT_FOUND"},
    {HeroNotFound, "CARD_COLLECT_ADD_PLAN_RES_FAILE_HERO_NOT_FOUND"},
    {NoMatch, "CARD_COLLECT_ADD_PLAN_RES_FAILE_NOT_MATCH"},
    {CardDefendsInHunt, "CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_HUNT_DEFENDED"},
};

/// A refused plan is told where the notice stands: it does not slide in.
constexpr RewardShowOptions kPlainNotice{.slideIn = false};

/// Card ids travel as 64 bits to the warning, and as the low 32 to the player's records.
constexpr uint64_t kLowWord = 0xFFFF'FFFFU;

} // namespace

void HandlerActivity::subscribeCardEvents() {
    subscribe(&HandlerActivity::onQueryCollectionResult);
    subscribe(&HandlerActivity::onReqCollectResult);
    subscribe(&HandlerActivity::onMsgCollectionAddPlanRes);
    subscribe(&HandlerActivity::onMsgPieceResult);
    subscribe(&HandlerActivity::onMsgExchangePieceResult);
    subscribe(&HandlerActivity::onMsgCardPackInfoResult);
    subscribe(&HandlerActivity::onMsgCardPackBuyResult);
    subscribe(&HandlerActivity::onMsgCardPackPreViewResult);
}

// The return value only comes from sendMessage and says nothing about the server's answer. The
// list arrives later in onQueryCollectionResult, which replaces the records.
bool HandlerActivity::requestCardCollection() {
    return sendMessage(MsgQueryCollectionReqEx{});
}

bool HandlerActivity::requestCollectResult(int32_t collectionId) {
    MsgExchangeCollectionReqEx request;
    request.formulaId = collectionId;
    return sendMessage(request);
}

bool HandlerActivity::requestCollectResultNew(int32_t collectionId, const std::vector<int32_t>& cardIds) {
    MsgExchangeCollectionReqExNew request;
    request.formulaId = collectionId;
    request.materialInstanceIds = cardIds;
    return sendMessage(request);
}

// Nothing changes locally when the plan is sent. The requirement moves only once
// onMsgCollectionAddPlanRes receives an Ok, and the type it changes is the one named in that
// answer.
bool HandlerActivity::requestCollectionAddPlan(int32_t collectionId, int32_t kind,
                                               const std::vector<int32_t>& instanceIds, int32_t /*typeId*/) {
    MsgCollectionAddPlanReq request;
    request.formulaId = collectionId;
    request.planKind = kind;
    request.instanceIds = instanceIds;
    return sendMessage(request);
}

bool HandlerActivity::requestGetSpecialPiecesInfo() {
    return sendMessage(MsgGetSpecialPiecesInfoReq{});
}

// Gives null for an id that the last list did not contain. The pointer leads into the stored map,
// which onQueryCollectionResult replaces as a whole, so look it up again after an update instead
// of keeping it.
const COLLECTION_INFO_tag* HandlerActivity::getMainCardInfo(int32_t collectionId) const {
    const auto& collections = m_cardEvents.collection.collections;
    const auto found = collections.find(collectionId);
    return found == collections.end() ? nullptr : &found->second;
}

// Replaces whatever the caller had in the list. A card is offered only if it passes every test in
// turn: no gem in it, a record among the player's cards, no lock, and a definition of the wanted
// type.
void HandlerActivity::getAllCardByTypeId(std::vector<int32_t>& out, int32_t typeId) const {
    out.clear();
    const HandlerRole& role = *HandlerRole::getInstance();
    const HandlerGem& gems = *HandlerGem::getInstance();
    // A collection takes the cards that it is given, so nothing that stands in any mode's deck is offered.
    for (const int cardId : role.getUnEquippedCommonCard()) {
        if (gems.isCardHasGem(cardId))
            continue;
        const SC_CARDINFO* card = role.getCardInfoByInsId(cardId);
        if (!card || role.getCardIsLock(cardId))
            continue;
        // The player's record holds only the definition id, so the type has to be read from the
        // configuration. A card whose definition is not found is left out.
        const auto* definition = CardConfig::getInstance()->getCardDef(card->cardDefId);
        if (definition && definition->typeId == typeId)
            out.push_back(cardId);
    }
}

// Adds to the set without clearing it, unlike getAllCardByTypeId. Types already present stay
// single: a set with 5 that meets wanted types 5 and 9 ends as 5 and 9.
void HandlerActivity::getAllDefaultSelectedCardList(std::set<int32_t>& out) const {
    out.merge(CollectionRules::wantedCardTypes(m_cardEvents.collection.collections));
}

// True means that a prompt is up and the caller must stop, because onGoOn has been handed to it to
// carry on. False means that no card is wanted and onGoOn was not used, so the caller proceeds
// itself. The first match returns at once, so several wanted cards still cause one prompt. An
// empty card list gives false.
bool HandlerActivity::isCardForCollection(const std::vector<int64_t>& cardIds, const Callback<>& onGoOn) const {
    std::set<int32_t> wanted;
    getAllDefaultSelectedCardList(wanted);
    for (const int32_t typeId : wanted) {
        for (const int64_t cardId : cardIds) {
            CardData card;
            // The mask drops the upper half of the id, so 0x100000005 looks up card 5. The cast to
            // unsigned comes first so that a negative id is cut by its bits as well. An id that
            // yields no card is skipped and cannot trigger the warning.
            if (!card.initWithCardInsId(static_cast<int64_t>(static_cast<uint64_t>(cardId) & kLowWord), true,
                                        GameDefine::INSTANCE_SRC_ROLE))
                continue;
            if (card.m_iTypeID == typeId) {
                confirm(tr("COLLECTION_MSGBOX_WARNNING"), onGoOn);
                return true;
            }
        }
    }
    return false;
}

// The new list replaces the old one entirely, so a collection that the server no longer sends
// disappears. The records are in place before the event is raised, because listeners read them
// from the handler.
void HandlerActivity::onQueryCollectionResult(const MsgQueryCollectionResultEx& message) {
    m_cardEvents.collection.collections = CollectionRules::buildCollections(message);
    raise(HandlerActivityEvent::UPDATE_CARD_COLLECTION);
    HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::CollectionQueried);
}

// A refusal only shows a notice and leaves the records and the listeners alone. On Ok the planned
// count from the answer is written into the matching requirement.
void HandlerActivity::onMsgCollectionAddPlanRes(const MsgCollectionAddPlanRes& answer) {
    if (answer.result != Ok) {
        const std::string_view key = findResultKey(kPlanRefusals, answer.result);
        noticeText(key.empty()
                       ? trMarkup("CARD_COLLECT_ADD_PLAN_RES_FAILE_UNKOWN_CODE_#0", static_cast<int32_t>(answer.result))
                       : trMarkup(key),
                   kPlainNotice);
        return;
    }
    // The formula id is the collection id that requestCollectionAddPlan sent. The event is raised
    // once for each change that applyPlan reports: two changes raise it twice, none raises
    // nothing.
    const int32_t changed = CollectionRules::applyPlan(m_cardEvents.collection.collections, answer.formulaId,
                                                       answer.typeId, answer.plannedCount);
    for (int32_t raised = 0; raised < changed; ++raised)
        raise(HandlerActivityEvent::UPDATE_CARD_COLLECTION);
}

// The code is stored for success and failure alike, and before the event, which carries no data of
// its own. Listeners must read lastExchangeResult to learn how the exchange ended.
void HandlerActivity::onReqCollectResult(const MsgExchangeCollectionResultEx& answer) {
    m_cardEvents.collection.lastExchangeResult = static_cast<int32_t>(answer.result);
    raise(HandlerActivityEvent::COLLECTION_EXCHANGE_RESULT);
}

// The times stored here decide what isSpecialPieceWindowOpen answers, so they are written before
// the three events go out.
void HandlerActivity::onMsgPieceResult(const MsgGetSpecialPiecesInfoResult& message) {
    m_cardEvents.specialPiece.info = {.cardDefId = message.cardDefId,
                                      .ownedCount = message.owned,
                                      .needCount = message.needed,
                                      .startTime = message.startTime,
                                      .endTime = message.endTime};
    raise(HandlerActivityEvent::CARDPIECE_UPDATE_EXCHANGABLE);
    raise(HandlerActivityEvent::ACTIVITY_INFO_UPDATE);
    raise(HandlerActivityEvent::SPECIALPIECE_UPDATE);
}

// The counts are kept even when the exchange is refused, but the flag, the events and the reveal
// of the card follow only on Ok.
void HandlerActivity::onMsgExchangePieceResult(const MsgExchangeSpecialPiecesInfoResult& answer) {
    SpecialPieceState& piece = m_cardEvents.specialPiece;
    piece.lastExchange = {.cardDefId = answer.cardDefId, .ownedCount = answer.owned, .needCount = answer.needed};
    if (answer.result != PlainResult::Ok)
        return;
    // An exact match is enough: with 20 needed, 20 owned allows another exchange and 19 does not.
    piece.exchangeable = answer.owned >= answer.needed;
    raise(HandlerActivityEvent::CARDPIECE_EXCHANG_RESULT);
    raise(HandlerActivityEvent::CARDPIECE_UPDATE_EXCHANGABLE);
    raise(HandlerActivityEvent::ACTIVITY_INFO_UPDATE);
    hooks.reveal({.kind = RewardReveal::Kind::Card, .id = answer.cardDefId, .count = 1});
}

// Both ends belong to the window: from 100 to 200, the times 100 and 200 are open and 201 is
// closed. The clock is read once so that both comparisons use the same moment.
bool HandlerActivity::isSpecialPieceWindowOpen() const {
    const SpecialPiecesInfo& info = m_cardEvents.specialPiece.info;
    const int64_t time = now();
    return info.startTime <= time && time <= info.endTime;
}

} // namespace qf
