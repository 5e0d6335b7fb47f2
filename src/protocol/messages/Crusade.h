#pragma once

// The crusade, a chain of adversaries and treasure boxes, and its store ("FairyLand").

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/CrusadeDeck.h"
#include "protocol/records/Store.h"

namespace qf {

MessageTypes crusadeMessages();

struct MsgGetCursadeStateReq : Message<MsgGetCursadeStateReq, 3252> {};

struct MsgGetCursadeStateResult : Message<MsgGetCursadeStateResult, 3253> {
    int32_t currentNode = 0; ///< The nodes below it are passed.
    int32_t unused1 = 0;
    int64_t unused2 = 0;
    uint32_t openedBoxes = 0; ///< A bit for each node.
    int32_t lastNode = 0;
    int32_t firstNode = 0;
    int32_t maxPower = 0;
    int32_t resetBlock = 0; ///< Above 0: no reset is offered.

    void fields(auto& io) { io(currentNode, unused1, unused2, openedBoxes, lastNode, firstNode, maxPower, resetBlock); }
};

struct MsgGetCursadeCardGoupReq : Message<MsgGetCursadeCardGoupReq, 3254> {};

struct MsgGetCursadeCardGoupResult : Message<MsgGetCursadeCardGoupResult, 3255> {
    std::vector<CursadeHero> heroes;
    std::vector<CursadeCard> cards;
    int32_t deckHeroId = 0; ///< Of the deck last used.
    std::vector<int32_t> deckCardIds;
    std::vector<int32_t> heroDeathTimes; ///< By hero. These are sent; reading hands them on to the heroes.
    std::vector<int32_t> cardDeathTimes;
    std::vector<CardSkill> cardSkills; ///< By card.
    EquipModifiers equipModifiers;
    EquipSkillIds equipSkills;

    void fields(auto& io) {
        uint32_t heroCount = 0;
        uint32_t cardCount = 0;
        io(wire::countOf(heroCount, heroes), wire::elements(heroes, heroCount, {.cap = wire::kShortListCap}));
        io(wire::countOf(cardCount, cards), wire::elements(cards, cardCount, {.cap = wire::kShortListCap}));
        io(deckHeroId, deckCardIds, heroDeathTimes, cardDeathTimes);
        io(wire::pass(heroes, heroCount, wire::only(&CursadeHero::gemIds)));
        io(wire::pass(cards, cardCount, wire::only(&CursadeCard::gemIds)));
        // These lists, not those of 3257, take up to 1,000 turns; a skill id read past the end repeats the last.
        io(wire::shortList(cardSkills), wire::list(equipModifiers, {.cap = wire::kShortListCap}),
           wire::list(equipSkills, {.cap = wire::kShortListCap, .heldElement = true}));
        io(wire::pass(heroes, wire::capped(heroCount), wire::only(&CursadeHero::awakening)));
        if (io.isReading()) {
            handOut(heroDeathTimes, heroes);
            handOut(cardDeathTimes, cards);
        }
    }

private:
    static void handOut(const std::vector<int32_t>& deathTimes, auto& copies) {
        for (size_t index = 0; index < deathTimes.size() && index < copies.size(); ++index)
            copies[index].deathTime = deathTimes[index];
    }
};

struct MsgGetCursadeEnemyReq : Message<MsgGetCursadeEnemyReq, 3256> {};

struct MsgGetCursadeEnemyResult : Message<MsgGetCursadeEnemyResult, 3257> {
    CursadeHero hero;
    std::vector<CursadeCard> cards;
    std::string name;                  ///< For a computer player, a key of the monster names.
    std::vector<CardSkill> cardSkills; ///< By card.
    EquipModifiers equipModifiers;
    EquipSkillIds equipSkills;
    ArtifactDefIds artifactDefIds;

    void fields(auto& io) {
        io(hero, wire::shortList(cards), name, wire::shortList(cardSkills), wire::list(equipModifiers));
        io(wire::list(equipSkills),
           wire::list(artifactDefIds, {.cap = ArtifactDefIds::max_size(), .heldElement = true}));
    }
};

struct MsgOpenCursadeBoxReq : Message<MsgOpenCursadeBoxReq, 3258> {
    int32_t boxNode = 0;

    void fields(auto& io) { io(boxNode); }
};

struct MsgOpenCursadeBoxResult : Message<MsgOpenCursadeBoxResult, 3259> {
    PlainResult result = PlainResult::Ok;
    int32_t unused = 0;

    void fields(auto& io) { io(result, wire::required, unused); }
};

struct MsgStartCursadeCombatReq : Message<MsgStartCursadeCombatReq, 3260> {
    int32_t heroInstanceId = 0;
    std::vector<int32_t> cardInstanceIds;
    std::vector<int64_t> artifactInstanceIds;

    void fields(auto& io) { io(heroInstanceId, cardInstanceIds, artifactInstanceIds); }
};

struct MsgStartCursadeCombatResult : Message<MsgStartCursadeCombatResult, 3261> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgResetCursadeReq : Message<MsgResetCursadeReq, 3262> {};

struct MsgResetCursadeResult : Message<MsgResetCursadeResult, 3263> {
    PlainResult result = PlainResult::Ok;
    int32_t unused = 0;

    void fields(auto& io) { io(result, wire::required, unused); }
};

struct MsgQueryFairyLandShopReq : Message<MsgQueryFairyLandShopReq, 3270> {};

struct MsgFairyLandShopInfo : Message<MsgFairyLandShopInfo, 3271> {
    static constexpr size_t kMaxSlots = 8;

    int32_t refreshTime = 0;
    FixedArray<SecretShopSlot, kMaxSlots> slots;
    FixedArray<int32_t, kMaxSlots> pricePercents; ///< By slot; 1 to 99 is a discount.

    void fields(auto& io) {
        io(refreshTime, wire::list<int32_t>(slots, {.cap = kMaxSlots}, wire::packed),
           wire::list<int32_t>(pricePercents, {.cap = kMaxSlots}));
    }
};

struct MsgFairyLandShopBuyReq : Message<MsgFairyLandShopBuyReq, 3272>, StoreSlotBody {};

struct MsgFairyLandShopBuyResult : Message<MsgFairyLandShopBuyResult, 3273> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgFairyLandShopRefreshReq : Message<MsgFairyLandShopRefreshReq, 3274> {};

struct MsgCursadeReliveReq : Message<MsgCursadeReliveReq, 4280> {
    bool isCard = false; ///< Otherwise a hero.
    int32_t instanceId = 0;

    void fields(auto& io) { io(isCard, instanceId); }
};

struct MsgCursadeReliveResult : Message<MsgCursadeReliveResult, 4281> {
    enum class Result : int32_t { Ok = 0, InvalidCard, InvalidHero, NoMoney, NotDead, NotOpen, SystemError };

    Result result = Result::Ok;
    bool isCard = false;
    int32_t instanceId = 0;

    void fields(auto& io) { io(result, wire::required, isCard, instanceId); }
};

} // namespace qf
