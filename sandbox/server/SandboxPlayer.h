#pragma once

#include "protocol/messages/Player.h"
#include "protocol/records/Collection.h"
#include "protocol/records/PlayerProperty.h"
#include "sandbox/server/ModuleStates.h"
#include "sandbox/server/combat/LineUp.h"

#include <map>
#include <set>

namespace qf {

class Session;

/// All that the sandbox knows of one account. The helpers that take a session also tell the client what changed.
struct SandboxPlayer {
    enum class Kind {
        Veteran,  ///< Level 30, with something of everything.
        Regular,  ///< Level 15, with little and no guild.
        Newcomer, ///< Level 1: no gender, no terms accepted, no tutorial done.
    };

    struct Hero {
        SC_HEROINFO record;
        int32_t flags = 0;
        int32_t awakenLevel = 0;
    };

    /// The portraits of the guides, which stand for a player who has chosen no face of their own.
    static constexpr int32_t kGuideBoy = 10'000;
    static constexpr int32_t kGuideGirl = 10'001;
    /// A hero's definition is its type at a level of the table: type * 100 + level.
    static constexpr int32_t kHeroIdsAType = 100;
    /// And a card's, the same.
    static constexpr int32_t kCardIdsAType = 100;

    Kind kind = Kind::Veteran;
    /// Its balances are not kept up; see `balances`.
    MsgPlayerInfo profile;
    std::map<money_type, int64_t> balances;
    /// The properties that are neither in the profile nor balances.
    std::map<PlayerProperty, int64_t> properties;
    std::vector<SC_CARDINFO> cards;
    std::vector<Hero> heroes;
    std::map<uint8_t, CARDGROUP_INFO> decks;
    std::map<E_NORMAL_BUY_TYPE, int32_t> buyCounts;
    std::set<int16_t> completedTutorials;
    int32_t acceptedTermsVersion = 0;

    /// What the player has done, which the modules' counts follow; a sample account begins with a past.
    struct Deeds {
        int32_t battlesWon = 0;
        int64_t cashSpent = 0;  ///< Diamonds, since the account began.
        int64_t cashBought = 0; ///< Diamonds recharged, since the account began.
    };
    Deeds deeds;
    /// The kinds of card that the player owns.
    int32_t differentCards() const;

    // What every module shows of the player: their rows take these, never a copy or a constant.
    /// The hero type of the player's portrait: the face they chose, or the guide of their gender.
    int32_t portrait() const;
    /// A hero's level is its owner's: its hit points grow with the player's level.
    int32_t heroLevel() const { return profile.level; }
    static int32_t heroType(const Hero& hero) { return hero.record.heroDefId / kHeroIdsAType; }
    /// Of the properties beside the profile and the balances; 0 for one never set.
    int64_t propertyOf(PlayerProperty property) const {
        const auto found = properties.find(property);
        return found == properties.end() ? 0 : found->second;
    }
    /// The player's side of a battle, led by that hero (none: the line-up's own); a mode adds its cards.
    LineUp lineUp(const Hero* leader) const;

    /// What a module remembers of this player, made on first use.
    template <class State>
    State& state() {
        return moduleStates.get<State>();
    }

    /// False, taking nothing, when the balance is short.
    bool charge(Session& session, money_type money, int64_t amount);
    void earn(Session& session, money_type money, int64_t amount);
    void setProperty(Session& session, PlayerProperty property, int64_t value);
    /// With every level that it leads to.
    void gainExp(Session& session, int32_t exp);
    /// With the decks and slots that it brings.
    void setLevel(int32_t level);
    /// For whatever has no property of its own.
    void pushProfile(Session& session) const;
    void pushDecks(Session& session) const;
    void pushEverything(Session& session) const;

    SC_CARDINFO* findCard(int32_t cardId);
    SC_CARDINFO& addCard(Session& session, int32_t defId);
    void removeCard(Session& session, int32_t cardId);
    static void pushCard(Session& session, const SC_CARDINFO& card);

    Hero* findHero(int32_t heroId);
    Hero& addHero(Session& session, Hero hero);
    void removeHero(Session& session, int32_t heroId);
    static void pushHero(Session& session, const Hero& hero);

    ModuleStates moduleStates;
    int32_t nextInstanceId = 1000;
};

} // namespace qf
