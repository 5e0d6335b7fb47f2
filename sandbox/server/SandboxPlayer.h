#pragma once

#include "protocol/messages/Player.h"
#include "protocol/records/Collection.h"
#include "protocol/records/PlayerProperty.h"
#include "sandbox/server/ModuleStates.h"

#include <map>
#include <set>

namespace qf {

class Session;

/// All that the sandbox knows of one account. The helpers that take a session also tell the client what changed.
struct SandboxPlayer {
    enum class Kind {
        Veteran,  ///< Level 30, with something of everything.
        Regular,  ///< Level 12, with little.
        Newcomer, ///< Level 1: no gender, no terms accepted, no tutorial done.
    };

    struct Hero {
        SC_HEROINFO record;
        int32_t flags = 0;
        int32_t awakenLevel = 0;
    };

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
