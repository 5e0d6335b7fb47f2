/*
 * Finds the message class for an id. Each family contributes a span of rows; on first use they are
 * merged into one table sorted by id, which then stays unchanged for the rest of the process.
 * Creating a message is a binary search in that table followed by a call of the row's factory, so
 * every lookup depends on the sort and on ids being unique across families.
 */
#include "protocol/Registry.h"

#include "protocol/messages/Artifacts.h"
#include "protocol/messages/BettingTournament.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/Buffs.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Capsule.h"
#include "protocol/messages/CardCollection.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/Crusade.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/Equipment.h"
#include "protocol/messages/Evolution.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarDeck.h"
#include "protocol/messages/FactionWarRewards.h"
#include "protocol/messages/FactionWarTowers.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Fund.h"
#include "protocol/messages/GambleBoard.h"
#include "protocol/messages/GemDraw.h"
#include "protocol/messages/Gems.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildBattle.h"
#include "protocol/messages/GuildBattleRelay.h"
#include "protocol/messages/GuildBooty.h"
#include "protocol/messages/GuildDungeon.h"
#include "protocol/messages/GuildInvitations.h"
#include "protocol/messages/GuildMembership.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Invitation.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/MagicBook.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Materia.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/Mine.h"
#include "protocol/messages/Mixing.h"
#include "protocol/messages/MoneyBox.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/PeakArena.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/PieceHuntRelay.h"
#include "protocol/messages/Pieces.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/Quests.h"
#include "protocol/messages/RaceDungeon.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/SevenDays.h"
#include "protocol/messages/SkillCards.h"
#include "protocol/messages/SkyGate.h"
#include "protocol/messages/System.h"
#include "protocol/messages/Temple.h"
#include "protocol/messages/Tournament.h"
#include "protocol/messages/Tower.h"
#include "protocol/messages/Trader.h"
#include "protocol/messages/Welfare.h"

#include <algorithm>

namespace qf {
namespace {

// Holds functions rather than their rows, so the table is a compile-time constant and no family is
// asked for its rows until the registry is first used. A new family needs its header above and an
// entry here; without the entry, its ids are answered with null. The order of entries does not
// affect lookups, because the rows are sorted afterwards.
constexpr MessageTypes (*kFamilies[])() = {
    // The session
    sessionMessages,

    // The player, the campaign and the early features
    playerMessages,
    cardsMessages,
    heroesMessages,
    piecesMessages,
    combatMessages,
    campaignMessages,
    mazeMessages,
    templeMessages,
    chatMessages,
    mallMessages,
    gambleBoardMessages,
    mailMessages,
    friendsMessages,
    questsMessages,
    welfareMessages,
    tournamentMessages,
    plunderMessages,
    skyGateMessages,

    // Guilds, the crusade and the peak arena
    crusadeMessages,
    invitationMessages,
    cardCollectionMessages,
    evolutionMessages,
    systemMessages,
    raceDungeonMessages,
    festivalMessages,
    packsMessages,
    guildMembershipMessages,
    guildMessages,
    guildDungeonMessages,
    guildBootyMessages,
    guildBattleMessages,
    guildBattleRelayMessages,
    peakArenaMessages,
    gemDrawMessages,

    // Gems, the tower, hunts, the mine and the faction war
    gemsMessages,
    pieceHuntMessages,
    pieceHuntRelayMessages,
    towerMessages,
    offersMessages,
    mixingMessages,
    skillCardsMessages,
    luckyBagMessages,
    buffsMessages,
    magicBookMessages,
    fundMessages,
    mineMessages,
    capsuleMessages,
    factionWarMessages,
    factionWarDeckMessages,
    factionWarTowersMessages,
    factionWarRewardsMessages,

    // Equipment, the guild war and the late events
    bettingTournamentMessages,
    liveArenaMessages,
    digRoomsMessages,
    materiaMessages,
    equipmentMessages,
    peachHouseMessages,
    materialShopMessages,
    giveawaysMessages,
    artifactsMessages,
    guildWarTroopsMessages,
    guildWarHoldsMessages,
    godRuinsMessages,
    boardGameMessages,
    boardGameRewardsMessages,
    consumeRankingMessages,
    moneyBoxMessages,
    traderMessages,
    guildInvitationsMessages,
    sevenDaysMessages,
};

std::vector<MessageType> gatherFamilies() {
    std::vector<MessageType> types;
    // The rows are copied, so the registry does not hold on to a family's span. The Rtti and
    // factory pointers inside them are copied as they are and must stay valid.
    for (const auto family : kFamilies)
        std::ranges::copy(family(), std::back_inserter(types));
    // The binary search in createProtocolMessage needs this order. The sort is not stable, so if
    // two rows shared an id, it would be open which of them a lookup finds; ids must therefore be
    // unique.
    std::ranges::sort(types, {}, &MessageType::id);
    return types;
}

} // namespace

// The first call builds the table, and the language makes other threads that arrive meanwhile wait
// until it is complete. Later calls only read it, so they need no lock, and the returned span
// stays valid until the process ends.
MessageTypes protocolMessages() {
    // Never destroyed: a receive thread may still be decoding while the process exits.
    static const auto* const types = new std::vector(gatherFamilies());
    return *types;
}

std::unique_ptr<IMsg> createProtocolMessage(MsgId id) {
    const MessageTypes types = protocolMessages();
    // Finds the first row whose id is not below the one asked for, which need not be a match. With
    // rows 10, 20 and 30, asking for 20 lands on 20, asking for 25 lands on 30, and asking for 40
    // lands on the end.
    const auto found = std::ranges::lower_bound(types, id, {}, &MessageType::id);
    // The end must be ruled out before the row is looked at. An id that falls between two rows
    // fails the comparison and gives null, so callers must be ready for null whenever the id comes
    // from outside. A match gives a new message that the caller owns.
    return found != types.end() && found->id == id ? found->create() : nullptr;
}

} // namespace qf
