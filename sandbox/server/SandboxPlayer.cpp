/*
 * Changes one account's state and tells the client about it through the session that a call is
 * given. Earnings, experience, cards and heroes alter the player's own containers, and the
 * messages are built from the resulting values, so they carry totals and whole records, not
 * differences. setLevel is the exception that sends nothing; gainExp calls it and pushes the
 * results afterwards. At login, pushEverything sends the whole account in one go.
 */
#include "sandbox/server/SandboxPlayer.h"

#include "protocol/messages/Cards.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/PlayerLevels.h"
#include "sandbox/server/Session.h"

#include <algorithm>

namespace qf {
namespace {

// These follow sandbox/content/role/configs/levels.py.
constexpr int32_t kMaxLevel = 100;
// Leaving a level costs this times the level: 100 at level 1, 1500 at level 15.
constexpr int32_t kExpPerLevel = 100;
/// The energy that each level brings (the level table's `energ`).
constexpr int32_t kEnergyPerLevel = 20;

// The value is the new total, not the change, so callers update their own state first or in the
// same expression.
void pushProperty(Session& session, PlayerProperty property, int64_t value) {
    MsgPlayerProp change;
    change.kind = property;
    change.value = value;
    session.send(change);
}

} // namespace

int32_t SandboxPlayer::portrait() const {
    if (profile.faceId > 0)
        return profile.faceId;
    // As the lobby's head: a player of no gender yet has the boy.
    return static_cast<GENDER>(profile.gender) == GENDER::Female ? kGuideGirl : kGuideBoy;
}

// Without a leader the hero fields keep the defaults of LineUp. The level is the player's in both
// cases.
LineUp SandboxPlayer::lineUp(const Hero* leader) const {
    LineUp side{.name = profile.name, .level = heroLevel(), .playerId = profile.playerId};
    if (leader) {
        side.heroDefId = leader->record.heroDefId;
        side.heroAwakening = leader->awakenLevel;
        side.heroInstanceId = leader->record.heroId;
    }
    return side;
}

// At level 30 this gives 3 + 10 = 13 card slots, or kMaxCards if that is lower, and 1 + 3 = 4
// decks; the fifth and last deck comes at level 40. Nothing is sent, so a caller with a session
// has to push the profile and the decks.
void SandboxPlayer::setLevel(int32_t level) {
    profile.level = level;
    profile.deckCardSlots = std::min<int32_t>(3 + level / 3, CARDGROUP_INFO::kMaxCards);
    profile.deckHeroSlots = 1;
    // A missing deck is made by the lookup, while one already there keeps its other fields, as
    // only its id and slots are written. A lower level takes no deck away.
    for (int32_t groupId = 1; groupId <= std::min(1 + level / 10, 5); ++groupId) {
        CARDGROUP_INFO& deck = decks[static_cast<uint8_t>(groupId)];
        deck.groupId = static_cast<uint8_t>(groupId);
        deck.cardSlots = static_cast<int16_t>(profile.deckCardSlots);
        deck.heroSlots = static_cast<int16_t>(profile.deckHeroSlots);
    }
}

// A currency that was never held counts as 0. A charge that exactly empties the balance succeeds.
bool SandboxPlayer::charge(Session& session, money_type money, int64_t amount) {
    if (balances[money] < amount)
        return false;
    // Going through earn sends the client its new balance.
    earn(session, money, -amount);
    // Only diamonds taken here count as spent; a negative amount given straight to earn does not.
    if (money == money_type::Cash)
        deeds.cashSpent += amount;
    return true;
}

// The division drops the level from a definition id, so 1203 and 1207 are both kind 12 and count
// once.
int32_t SandboxPlayer::differentCards() const {
    std::set<int32_t> kinds;
    for (const SC_CARDINFO& card : cards)
        kinds.insert(card.cardDefId / kCardIdsAType);
    return static_cast<int32_t>(kinds.size());
}

// The amount may be negative and no floor is applied, which is why charge compares the balance
// first.
void SandboxPlayer::earn(Session& session, money_type money, int64_t amount) {
    balances[money] += amount;
    // A currency without a row in this table is still changed, but no property message goes out
    // for it.
    const auto* row = std::ranges::find(kBalanceProperties, money, &BalanceProperty::money);
    if (row != std::end(kBalanceProperties))
        pushProperty(session, row->property, balances[money]);
}

void SandboxPlayer::setProperty(Session& session, PlayerProperty property, int64_t value) {
    pushProperty(session, property, properties[property] = value);
}

// The profile's experience is the progress within the level, not a lifetime sum. With 50 at level
// 1, a gain of 300 makes 350: 100 pays for level 2, 200 for level 3, and 50 remain. That sends two
// level-up messages and brings 40 energy.
void SandboxPlayer::gainExp(Session& session, int32_t exp) {
    const int32_t formerLevel = profile.level;
    profile.exp += exp;
    while (profile.level < kMaxLevel && profile.exp >= profile.level * kExpPerLevel) {
        // The price is that of the level being left, so it must be taken off before setLevel
        // raises the level.
        profile.exp -= profile.level * kExpPerLevel;
        setLevel(profile.level + 1);
        earn(session, money_type::Energy, kEnergyPerLevel);
        MsgNotifyPlayerLevelup levelUp;
        levelUp.level = profile.level;
        session.send(levelUp);
    }
    pushProperty(session, PlayerProperty::Experience, profile.exp);
    // setLevel sends nothing, so the new level, slots and decks go out here, once for however many
    // levels were gained.
    if (profile.level != formerLevel) {
        pushProfile(session);
        pushDecks(session);
    }
}

// One point short: 1499 at level 15, so that a gain of 1 raises the level. Nothing is sent.
void standBeforeTheNextLevel(SandboxPlayer& player) {
    player.profile.exp = player.profile.level * kExpPerLevel - 1;
}

void SandboxPlayer::pushProfile(Session& session) const {
    // The balances in the profile are stale, so the message takes them from here. It is a copy
    // because looking up a currency that is not held inserts a 0, which a const method cannot do
    // to the member.
    auto held = balances;
    const auto balance = [&held](money_type money) { return static_cast<int32_t>(held[money]); };
    MsgPlayerInfo info = profile;
    info.gold = held[money_type::Gold];
    info.energy = balance(money_type::Energy);
    info.cash = balance(money_type::Cash);
    info.scrolls = balance(money_type::Scroll);
    info.honor = balance(money_type::Honor);
    info.guildScore = balance(money_type::GuildScore);
    info.guildPoints = balance(money_type::GuildPoint);
    info.peakArenaCoins = balance(money_type::PeakArenaCoin);
    info.gemChips = balance(money_type::GemChip);
    info.ore = balance(money_type::Ore);
    info.skillScore = balance(money_type::SkillScore);
    info.dragonCoins = balance(money_type::DragonCoin);
    info.peachHouseCoins = balance(money_type::PeachHouseCoin);
    session.send(info);
}

void SandboxPlayer::pushDecks(Session& session) const {
    MsgCardGroup message;
    message.groups = decks;
    session.send(message);
}

void SandboxPlayer::pushEverything(Session& session) const {
    pushProfile(session);
    for (const auto& [property, money] : kBalanceProperties) {
        // A currency without an entry is skipped, not sent as 0.
        if (balances.contains(money))
            pushProperty(session, property, balances.at(money));
    }
    for (const auto& [property, value] : properties)
        pushProperty(session, property, value);

    MsgPlayerCards cardList;
    // All cards travel in a single message, which is therefore also the last of its batch.
    cardList.marker = BatchMarker::Last;
    cardList.cards = cards;
    session.send(cardList);

    MsgPlayerRunes heroList;
    heroList.marker = BatchMarker::Middle;
    for (const Hero& hero : heroes) {
        // A full batch is sent only when another hero needs room. Exactly kMaxHeroes heroes thus
        // make one message marked Last, one more makes a Middle and a Last, and an account without
        // heroes still sends an empty Last.
        if (heroList.heroes.size() == MsgPlayerRunes::kMaxHeroes) {
            session.send(heroList);
            heroList.heroes.clear();
            heroList.awakenLevels.clear();
        }
        // Must come before the push_back, while the size is still this hero's own index.
        heroList.flags[heroList.heroes.size()] = hero.flags;
        heroList.heroes.push_back(hero.record);
        heroList.awakenLevels.push_back(hero.awakenLevel);
    }
    heroList.marker = BatchMarker::Last;
    session.send(heroList);

    pushDecks(session);
}

// Null when the player has no such card. The pointer leads into the vector, so adding or removing
// cards can invalidate it.
SC_CARDINFO* SandboxPlayer::findCard(int32_t cardId) {
    const auto found = std::ranges::find(cards, cardId, &SC_CARDINFO::cardId);
    return found == cards.end() ? nullptr : &*found;
}

// Cards and heroes draw their ids from the same counter, so no id is given out twice within an
// account. The reference holds only until the vector next changes.
SC_CARDINFO& SandboxPlayer::addCard(Session& session, int32_t defId) {
    cards.push_back({.cardId = nextInstanceId++, .cardDefId = defId});
    pushCard(session, cards.back());
    return cards.back();
}

// The message goes out even when no card had that id.
void SandboxPlayer::removeCard(Session& session, int32_t cardId) {
    std::erase_if(cards, [cardId](const SC_CARDINFO& card) { return card.cardId == cardId; });
    MsgDeleteCard message;
    message.cardId = cardId;
    session.send(message);
}

void SandboxPlayer::pushCard(Session& session, const SC_CARDINFO& card) {
    MsgRefreshCard message;
    message.card = card;
    session.send(message);
}

SandboxPlayer::Hero* SandboxPlayer::findHero(int32_t heroId) {
    const auto found = std::ranges::find(heroes, heroId, [](const Hero& hero) { return hero.record.heroId; });
    return found == heroes.end() ? nullptr : &*found;
}

// The id in the given record is overwritten, and this happens before the push so that the client
// learns the final one.
SandboxPlayer::Hero& SandboxPlayer::addHero(Session& session, Hero hero) {
    hero.record.heroId = nextInstanceId++;
    pushHero(session, hero);
    return heroes.emplace_back(hero);
}

void SandboxPlayer::removeHero(Session& session, int32_t heroId) {
    std::erase_if(heroes, [heroId](const Hero& hero) { return hero.record.heroId == heroId; });
    MsgDeleteRune message;
    message.heroId = heroId;
    session.send(message);
}

// The flags and the awakening level are kept beside the record, so they have to be copied
// separately.
void SandboxPlayer::pushHero(Session& session, const Hero& hero) {
    MsgRefreshRune message;
    message.hero = hero.record;
    message.flags = hero.flags;
    message.awakenLevel = hero.awakenLevel;
    session.send(message);
}

} // namespace qf
