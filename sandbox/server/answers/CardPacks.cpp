// The card events of one player: three card collections, the first ready to collect once its last card is planned,
// the second short of cards and the third filling every slot; the card packs of three tabs, listed under a version
// and counting their purchases; and the special piece, whose window runs from a day before the first question to
// three days after it, with enough pieces held to exchange them.

#include "base/TimeUtil.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/Pieces.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"

#include <algorithm>

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int64_t kDay = 24 * 60 * 60;
/// In the sample tables a card definition's id is its type times 100 plus its level.
constexpr int32_t kIdsPerType = 100;
// A slot packs its type into the bits above the lowest 16 and its kind into those 16.
constexpr int kTypeShift = 16;

// These numbers are separate from the reward kinds. The bare names Card and Hero in this file mean
// the reward kinds, so this enum's values need their prefix.
enum class Kind : int16_t { Card = 1, Hero = 2 };

struct Requirement {
    Kind kind;
    int32_t typeId;
    int32_t needed;
    // Cards already handed in. They have left the player, so this count is the only trace of them;
    // it stays between 0 and the needed number.
    int32_t planned = 0;
};

struct Collection {
    int32_t id;
    int32_t targetType;
    std::vector<Requirement> requirements;
};

// The vault fills this by position, so a field added or moved here means changing each pack listed
// there.
struct Pack {
    int32_t id;
    int32_t tab;
    int32_t look; ///< Its row in the pack table.
    int64_t order;
    money_type money;
    int32_t price;
    // A plain number and not the enum, because a negative value stands for no gift.
    int32_t giftKind;
    int32_t giftId;
    bool inActivity;
    /// A purchase gives these cards and the fragments, as many as the pack's look tells.
    std::vector<int32_t> cards;
    int32_t fragments;
    // Purchases so far. The first pack starts at 3, so a client sees a count above zero before it
    // buys anything.
    int32_t times = 0;
};

/// Whose fragments a pack holds.
constexpr int32_t kFragmentsOf = 2100;
/// And the gold that comes with them.
constexpr int32_t kPackGold = 1000;

struct SpecialPiece {
    int32_t cardDefId;
    int32_t owned;
    int32_t needed;
};

// One player's event state. The origin is taken once, when the vault is made, and the sale ends,
// highlights and piece window are reckoned from it, so they do not slide between two questions.
struct CardEventVault {
    int64_t origin = TimeUtil::getNowTimeStamp();
    std::vector<Collection> collections{
        {1, 21, {{Kind::Card, 12, 1}, {Kind::Card, 27, 1}, {Kind::Card, 13, 2, 1}}},
        {2, 20, {{Kind::Card, 15, 2}, {Kind::Card, 10, 1}, {Kind::Hero, 1, 1}}},
        {3,
         22,
         {{Kind::Card, 5, 1}, {Kind::Card, 1, 1}, {Kind::Card, 28, 1}, {Kind::Card, 20, 1}, {Kind::Card, 10, 1}}},
    };
    // Has to change whenever the listed packs change, or clients with the old number keep their
    // old list. A purchase leaves it alone, since its answer carries the new count.
    int32_t listVersion = 5;
    std::vector<Pack> packs{
        {101, 1, 1, 20, money_type::Gold, 5000, static_cast<int32_t>(Card), 101, true, {100, 200}, 5, 3},
        {102, 1, 2, 30, money_type::Cash, 120, -1, 0, false, {400, 500, 600}, 10},
        {103, 1, 3, 10, money_type::Cash, 300, static_cast<int32_t>(Gold), 20000, false, {2100, 2200}, 15},
        {104, 2, 2, 10, money_type::Cash, 150, -1, 0, false, {700, 400, 600}, 10},
        {105, 3, 3, 10, money_type::Cash, 480, static_cast<int32_t>(CardPiece), 2100, false, {2200, 2300}, 15},
    };
    SpecialPiece specialPiece{.cardDefId = 2100, .owned = 12, .needed = 10};
};

// The three slot lists run in parallel, one entry for each requirement in the same order.
CollectFormulaEx formulaOf(const Collection& collection) {
    CollectFormulaEx formula;
    formula.formulaId = collection.id;
    formula.targetKind = static_cast<int16_t>(Kind::Card);
    formula.targetTypeId = static_cast<int16_t>(collection.targetType);
    for (const Requirement& requirement : collection.requirements) {
        // A card of type 12 becomes 12 * 65536 + 1 = 786433. The shift binds tighter than the
        // bitwise or, so no brackets are needed.
        formula.slotKinds.push_back(requirement.typeId << kTypeShift | static_cast<int32_t>(requirement.kind));
        formula.slotNeeds.push_back(requirement.needed);
        // Nothing here gives this a meaning; the zero keeps the list as long as the other two.
        formula.unused2.push_back(0);
    }
    return formula;
}

void sendCollections(Session& session, const CardEventVault& vault) {
    MsgQueryCollectionResultEx list;
    for (const Collection& collection : vault.collections) {
        list.formulas.push_back(formulaOf(collection));
        // Each plan list stands at the index of its formula, and its counts follow the order of
        // that formula's slots.
        auto& plans = list.planLists.emplace_back();
        for (const Requirement& requirement : collection.requirements)
            plans.push_back(requirement.planned);
    }
    session.send(list);
}

// Returns a pointer into the vault, so that the callers change the stored plan counts and not a
// copy.
Collection* findCollection(CardEventVault& vault, int32_t id) {
    const auto found = std::ranges::find(vault.collections, id, &Collection::id);
    return found == vault.collections.end() ? nullptr : &*found;
}

int32_t typeOf(const SC_CARDINFO& card) {
    return card.cardDefId / kIdsPerType;
}

/// The planned cards leave the player and count towards their requirement.
void plan(Session& session, SandboxPlayer& player, CardEventVault& vault, const MsgCollectionAddPlanReq& request) {
    MsgCollectionAddPlanRes answer;
    answer.formulaId = request.formulaId;
    Collection* collection = findCollection(vault, request.formulaId);
    if (!collection) {
        answer.result = CollectionResult::InvalidFormula;
        return session.send(answer);
    }
    // The empty list must be refused here, because the next step reads its first id.
    if (request.planKind != static_cast<int32_t>(Kind::Card) || request.instanceIds.empty()) {
        answer.result = CollectionResult::HeroesNotEnough;
        return session.send(answer);
    }
    // The first card decides the type for the whole request.
    const SC_CARDINFO* first = player.findCard(request.instanceIds.front());
    if (!first) {
        answer.result = CollectionResult::CardNotFound;
        return session.send(answer);
    }
    // Kept as a number because the card itself may be removed below, after which the pointer must
    // not be read.
    const int32_t type = typeOf(*first);
    const auto requirement = std::ranges::find(collection->requirements, type, &Requirement::typeId);
    if (requirement == collection->requirements.end()) {
        answer.result = CollectionResult::NoMatch;
        return session.send(answer);
    }
    for (const int32_t cardId : request.instanceIds) {
        const SC_CARDINFO* card = player.findCard(cardId);
        // Cards that are gone, of another type or beyond the need are skipped without an error.
        // With one of two type 13 cards planned, a request with three more takes the first and
        // leaves two with the player.
        if (!card || typeOf(*card) != type || requirement->planned >= requirement->needed)
            continue;
        player.removeCard(session, cardId);
        ++requirement->planned;
    }
    answer.typeId = type;
    // The total after this request, not the number of cards just taken. It can be unchanged when
    // all were skipped.
    answer.plannedCount = requirement->planned;
    session.send(answer);
}

/// Every requirement must be met by its plan and the cards sent; they are taken and the target card given.
void exchange(Session& session, SandboxPlayer& player, CardEventVault& vault,
              const MsgExchangeCollectionReqExNew& request) {
    MsgExchangeCollectionResultEx answer;
    Collection* collection = findCollection(vault, request.formulaId);
    if (!collection) {
        answer.result = CollectionResult::InvalidFormula;
        return session.send(answer);
    }
    // Cards are only noted at first and removed once every requirement has passed, so a refusal
    // costs the player nothing.
    std::vector<int32_t> taken;
    for (const Requirement& requirement : collection->requirements) {
        // Planned cards count first. A need of two with one planned asks for just one card in the
        // request.
        int32_t count = requirement.planned;
        for (const int32_t cardId : request.materialInstanceIds) {
            const SC_CARDINFO* card = player.findCard(cardId);
            // Stops at the need, so surplus cards in the request stay with the player. Cards sent
            // here count only towards card requirements.
            if (count < requirement.needed && card && typeOf(*card) == requirement.typeId &&
                requirement.kind == Kind::Card) {
                taken.push_back(cardId);
                ++count;
            }
        }
        // The first unmet requirement in list order chooses the refusal.
        if (count < requirement.needed) {
            answer.result =
                requirement.kind == Kind::Hero ? CollectionResult::HeroesNotEnough : CollectionResult::CardsNotEnough;
            return session.send(answer);
        }
    }
    for (const int32_t cardId : taken)
        player.removeCard(session, cardId);
    // The plans are used up, so the next exchange of this collection starts from nothing, even
    // where the vault began with a card planned.
    for (Requirement& requirement : collection->requirements)
        requirement.planned = 0;
    // The target comes at level 0: type 21 gives definition 2100. It reaches the player before the
    // answer is sent.
    player.addCard(session, collection->targetType * kIdsPerType);
    session.send(answer);
}

// When the versions match, both lists stay empty and only the version goes out.
void sendPacks(Session& session, const CardEventVault& vault, int32_t heldVersion) {
    MsgAwardBagGetInfoResult list;
    list.listVersion = vault.listVersion;
    // The same version tells the client that its list stands.
    if (heldVersion != vault.listVersion) {
        for (const Pack& pack : vault.packs) {
            // Activity packs end two days after the origin. The others end after five days plus
            // their id in seconds, so pack 102 ends 432102 seconds after it and no two of these
            // share an end.
            list.packs.push_back({.packId = pack.id,
                                  .configId = pack.look,
                                  .sortTime = pack.order,
                                  .saleEnd = vault.origin + (pack.inActivity ? 2 * kDay : 5 * kDay + pack.id),
                                  .bonusKind = pack.giftKind,
                                  .bonusId = pack.giftId,
                                  .priceMoneyType = static_cast<int32_t>(pack.money),
                                  .price = pack.price});
            // Added in step with the packs, so a state belongs to the pack at the same index.
            // Zeros mean no highlight.
            list.states.push_back({.group = pack.tab,
                                   .times = pack.times,
                                   .highlightStart = pack.inActivity ? vault.origin - kDay : 0,
                                   .highlightEnd = pack.inActivity ? vault.origin + kDay : 0});
        }
    }
    session.send(list);
}

// Shared by the preview and the purchase, so the two cannot drift apart. Pack 102 gives three
// cards, 10 pieces of 2100 and 1000 gold; the gift is not part of it.
std::vector<RewardItem> contentsOf(const Pack& pack) {
    std::vector<RewardItem> contents;
    for (const int32_t card : pack.cards)
        contents.push_back({Card, card, 1});
    contents.push_back({CardPiece, kFragmentsOf, pack.fragments});
    contents.push_back({Gold, 0, kPackGold});
    return contents;
}

/// The contents and the gift that the pack's line shows beside them, one of it; a gift of gold has its amount for id.
std::vector<RewardItem> purchaseOf(const Pack& pack) {
    std::vector<RewardItem> bought = contentsOf(pack);
    const auto gift = static_cast<ERewardItemType>(pack.giftKind);
    // Gold is tested first because its id field is an amount: pack 103 adds 20000 gold to the
    // usual 1000. Pack 101 takes the other branch and adds a single card 101, and pack 102 with -1
    // adds nothing.
    if (gift == Gold)
        bought.push_back({Gold, 0, pack.giftId});
    else if (pack.giftKind >= 0)
        bought.push_back({gift, pack.giftId, 1});
    return bought;
}

/// A purchase the player cannot pay is refused with this code.
constexpr int32_t kRefusedForMoney = 2;

void buy(Sandbox& sandbox, Session& session, CardEventVault& vault, int32_t packId) {
    MsgAwardBagBuyOneResult answer;
    answer.packId = packId;
    const auto pack = std::ranges::find(vault.packs, packId, &Pack::id);
    // An unknown pack is refused before any money moves, with group and count left at their
    // defaults.
    if (pack == vault.packs.end()) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    answer.group = pack->tab;
    // The charge itself decides whether the player can pay. When it fails, the count stays as it
    // was and nothing is granted.
    if (!playerOf(sandbox).charge(session, pack->money, pack->price)) {
        answer.result = static_cast<PlainResult>(kRefusedForMoney);
        answer.times = pack->times;
        return session.send(answer);
    }
    // Raised before it is copied, so the answer includes this purchase: the first one of pack 101
    // reports 4.
    answer.times = ++pack->times;
    session.send(answer);
    // Comes after the answer, so the client hears that the purchase went through before the
    // rewards arrive.
    playersOf(sandbox).grantShown(session, purchaseOf(*pack));
}

void preview(Session& session, const CardEventVault& vault, int32_t packId) {
    MsgAwardBagPreviewResult answer;
    const auto pack = std::ranges::find(vault.packs, packId, &Pack::id);
    // An unknown pack gets an answer with no items and no error code.
    if (pack != vault.packs.end()) {
        for (const RewardItem& item : contentsOf(*pack))
            answer.items.push_back({static_cast<int32_t>(item.kind), item.id, item.count});
    }
    session.send(answer);
}

} // namespace

void answerCardPacks(Sandbox& sandbox) {
    // Finds the vault anew for each message, so nothing is created at registration. The handlers
    // capture this helper by value because it is a local that ends with this function, while they
    // run later.
    const auto vault = [&sandbox]() -> CardEventVault& { return playerOf(sandbox).state<CardEventVault>(); };
    MessageServer& server = sandbox.messages();
    server.on([vault](Session& session, const MsgQueryCollectionReqEx&) { sendCollections(session, vault()); });
    server.on([&sandbox, vault](Session& session, const MsgCollectionAddPlanReq& request) {
        plan(session, playerOf(sandbox), vault(), request);
    });
    server.on([&sandbox, vault](Session& session, const MsgExchangeCollectionReqExNew& request) {
        exchange(session, playerOf(sandbox), vault(), request);
    });
    server.on([vault](Session& session, const MsgGetSpecialPiecesInfoReq&) {
        const CardEventVault& held = vault();
        MsgGetSpecialPiecesInfoResult info;
        info.cardDefId = held.specialPiece.cardDefId;
        info.owned = held.specialPiece.owned;
        info.needed = held.specialPiece.needed;
        info.startTime = static_cast<int32_t>(held.origin - kDay);
        info.endTime = static_cast<int32_t>(held.origin + 3 * kDay);
        session.send(info);
    });
    server.on([vault](Session& session, const MsgAwardBagGetInfoReq& request) {
        // Passes on the version that the client holds, which decides between a full list and a
        // bare confirmation.
        sendPacks(session, vault(), request.listVersion);
    });
    server.on([&sandbox, vault](Session& session, const MsgAwardBagBuyOneReq& request) {
        buy(sandbox, session, vault(), request.packId);
    });
    server.on(
        [vault](Session& session, const MsgAwardBagPreviewReq& request) { preview(session, vault(), request.packId); });
}

} // namespace qf
