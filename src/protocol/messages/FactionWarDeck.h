#pragma once

// The player's deck in the faction war, the matched opponent's, and the prices of reviving and curing.

#include "protocol/Message.h"
#include "protocol/records/WarDeck.h"

namespace qf {

MessageTypes factionWarDeckMessages();

struct MsgBattleFightMatchInfo : Message<MsgBattleFightMatchInfo, 5196> {
    int32_t unused1 = -1;
    int32_t unused2 = -1;
    BattleHero hero;
    std::vector<BattleCard> cards;
    EquipModifiers equipModifiers;
    EquipSkillIds equipSkillIds;
    ArtifactDefIds artifactDefIds;

    void fields(auto& io) {
        uint32_t cardCount = 0;
        uint32_t skillCount = 0;
        io(unused1, unused2, hero);
        io(wire::countOf(cardCount, cards), wire::elements(cards, cardCount, {.cap = wire::kShortListCap}));
        io(hero.gemIds, wire::pass(cards, cardCount, wire::only(&BattleCard::gemIds)));
        io(wire::countOf(skillCount, cards), wire::pass(cards, skillCount, wire::only(&BattleCard::skills)));
        io(wire::list(equipModifiers), wire::list(equipSkillIds), wire::list(artifactDefIds), hero.awakeningId);
    }
};

struct MsgGetBattleCardGoupReq : Message<MsgGetBattleCardGoupReq, 5222> {};

struct MsgGetBattleCardGoupRes : Message<MsgGetBattleCardGoupRes, 5223> {
    std::vector<BattleHero> heroes;
    std::vector<BattleCard> cards;

    void fields(auto& io) {
        uint32_t heroCount = 0;
        uint32_t cardCount = 0;
        uint32_t skillCount = 0;
        // The server sends every hero and card, and skills for as many cards as it names: those past what is kept are
        // read and dropped, so that each later column is found where it begins.
        io(wire::countOf(heroCount, heroes), wire::elements(heroes, heroCount, {.cap = wire::kShortListCap}));
        io(wire::countOf(cardCount, cards), wire::elements(cards, cardCount, {.cap = wire::kShortListCap}));
        io(wire::pass(heroes, heroCount, wire::only(&BattleHero::gemIds)));
        io(wire::pass(cards, cardCount, wire::only(&BattleCard::gemIds)));
        io(wire::countOf(skillCount, cards), wire::pass(cards, skillCount, wire::only(&BattleCard::skills)));
        io(wire::pass(heroes, heroCount, wire::only(&BattleHero::awakeningId)));
    }
};

struct MsgBattleCardGoupUpdate : Message<MsgBattleCardGoupUpdate, 5224> {
    enum class Kind : int32_t {
        None = 0,
        HeroAttributes,
        CardAttributes,
        HeroGems,
        CardGems,
        HeroLeaves,
        CardLeaves,
    };

    /// The most that a count of one byte announces.
    static constexpr size_t kMaxChanges = UINT8_MAX;

    int64_t instanceId = 0;
    Kind kind = Kind::None;
    std::vector<stTypeValue> changes; ///< As many as the count says: those that the body lacks are zero.

    void fields(auto& io) { io(instanceId, kind, wire::list<uint8_t>(changes, {.cap = kMaxChanges})); }
};

struct MsgBattleAddNewHero : Message<MsgBattleAddNewHero, 5229> {
    BattleHero hero;

    void fields(auto& io) { io(hero, hero.awakeningId); }
};

struct MsgBattleAddNewCard : Message<MsgBattleAddNewCard, 5230> {
    BattleCard card;

    void fields(auto& io) { io(card, card.gemIds); }
};

struct MsgGetBattleConfigReq : Message<MsgGetBattleConfigReq, 5231> {};

struct MsgGetBattleConfigRes : Message<MsgGetBattleConfigRes, 5232> {
    int32_t heroReviveWindow = 0; ///< Seconds after the fall, like the next.
    int32_t cardReviveWindow = 0;
    int32_t heroRevivePrice = 0;
    int32_t cardRevivePrice = 0;
    int32_t ticketsPerPurchase = 0;
    int32_t heroCurePrice = 0;
    int32_t cardCurePrice = 0;
    std::string dayChangeTime; ///< When the day's fighting ends, as HH:MM or HH:MM:SS.
    int32_t powerFightTickets = 0;
    int32_t ticketUnit = 0; ///< Divides the ticket item's price into that of one ticket.

    void fields(auto& io) {
        io(heroReviveWindow, cardReviveWindow, heroRevivePrice, cardRevivePrice, ticketsPerPurchase, heroCurePrice);
        io(cardCurePrice, dayChangeTime, powerFightTickets, ticketUnit);
    }
};

} // namespace qf
