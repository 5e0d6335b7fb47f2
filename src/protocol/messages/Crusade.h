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
        // The heroes, cards and card skills are sent whole, so what lies over their cap is passed over. The writer
        // never sends more than 14 modifiers or 6 skills, so after 1,000 of them the next field follows.
        io(wire::shortList(cardSkills));
        if (io.isReading()) {
            std::vector<TModifier> modifiers;
            std::vector<int32_t> skills;
            io(wire::list(modifiers, {.cap = wire::kShortListCap, .surplus = wire::Surplus::Absent}),
               wire::list(skills, {.cap = wire::kShortListCap, .surplus = wire::Surplus::Absent, .heldElement = true}));
            keepFirst(modifiers, equipModifiers);
            keepFirst(skills, equipSkills);
        } else {
            io(wire::list(equipModifiers), wire::list(equipSkills));
        }
        io(wire::pass(heroes, wire::capped(heroCount), wire::only(&CursadeHero::awakening)));
        if (io.isReading()) {
            handOut(heroDeathTimes, heroes);
            handOut(cardDeathTimes, cards);
        }
    }

private:
    static void keepFirst(const auto& read, auto& kept) {
        kept.clear();
        for (const auto& element : read)
            kept.push_back(element);
    }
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
        // A name longer than the body is left empty, and the card skills follow its length. The writer sends at
        // most 10 artifacts, so any more that a count announces are not there.
        io(hero, wire::shortList(cards), wire::looseText(name), wire::shortList(cardSkills),
           wire::list(equipModifiers));
        io(wire::list(equipSkills),
           wire::list(artifactDefIds,
                      {.cap = ArtifactDefIds::max_size(), .surplus = wire::Surplus::Absent, .heldElement = true}));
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

    // The writer sends at most 8 of each, so the percentages follow the eighth slot whatever the count says.
    void fields(auto& io) {
        io(refreshTime, wire::list<int32_t>(slots, {.cap = kMaxSlots, .surplus = wire::Surplus::Absent}, wire::packed),
           wire::list<int32_t>(pricePercents, {.cap = kMaxSlots, .surplus = wire::Surplus::Absent}));
    }
};

struct MsgFairyLandShopBuyReq : Message<MsgFairyLandShopBuyReq, 3272>, StoreSlotBody {};

struct MsgFairyLandShopBuyResult : Message<MsgFairyLandShopBuyResult, 3273> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result); }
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

    void fields(auto& io) { io(result, isCard, instanceId); }
};

} // namespace qf
