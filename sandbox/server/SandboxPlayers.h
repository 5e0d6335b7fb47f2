#pragma once

#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayer.h"

namespace qf {

/// The sandbox's accounts, of which one plays at a time. A module's answer file says here what it adds to a player:
///
///     playersOf(sandbox).onCreate([](SandboxPlayer& player) { player.state<Gems>() = ...; });
///     sandbox.messages().on([&sandbox](Session& session, const MsgBuyReq&) {
///         if (playerOf(sandbox).charge(session, money_type::Cash, 20))
///             playersOf(sandbox).grant(session, {ERewardItemType::Card, 1200, 1});
///     });
///
/// For what the client gets unasked after a login, see whenPlayerEnters.
class SandboxPlayers {
public:
    using Furnish = std::function<void(SandboxPlayer&)>;
    using Deliver = std::function<void(Session&, SandboxPlayer&, int32_t param)>;
    using Grant = std::function<void(Session&, SandboxPlayer&, const RewardItem&)>;

    SandboxPlayers() = default;
    SandboxPlayers(const SandboxPlayers&) = default;
    /// Puts a copy back: a player who was there then is as they were then, where they stand now (ModuleStates.h).
    SandboxPlayers& operator=(const SandboxPlayers& saved);
    ~SandboxPlayers() = default;

    /// Gives each new player their belongings. Mind the player's kind.
    void onCreate(Furnish furnish) { m_furnishers.push_back(std::move(furnish)); }
    /// Hands out a purchase that is limited by the day, once it has been paid and counted.
    void onPurchase(E_NORMAL_BUY_TYPE type, Deliver deliver) { m_deliverers[type] = std::move(deliver); }
    /// Hands out a kind of reward. Currencies, experience and cards are known from the start.
    void onGrant(ERewardItemType kind, Grant grant) { m_granters[kind] = std::move(grant); }

    /// Before the first login, this is the player whom the first account will get.
    SandboxPlayer& current();
    /// Whether an account has entered the game: before it, `current` makes the first account's player.
    bool hasEntered() const { return m_currentId != kNobody; }
    /// Replaces the current player: a test's way to begin as a newcomer.
    SandboxPlayer& startAs(SandboxPlayer::Kind kind);

    /// After the login to the game server. The first account gets a veteran, and every other a regular.
    void enterGame(Session& session, int64_t playerId);

    /// A kind that no module hands out is passed over.
    void grant(Session& session, const RewardItem& reward);
    void grant(Session& session, const std::vector<RewardItem>& rewards);
    /// The same, and tells the player what they got, one notice for each kind and id. For answers whose screens show
    /// nothing of what the player bought, opened or won.
    void grantShown(Session& session, const std::vector<RewardItem>& rewards);
    void deliverPurchase(Session& session, E_NORMAL_BUY_TYPE type, int32_t param);

private:
    static constexpr int64_t kNobody = 0;

    std::map<int64_t, SandboxPlayer> m_players;
    int64_t m_currentId = kNobody;
    std::vector<Furnish> m_furnishers;
    std::map<E_NORMAL_BUY_TYPE, Deliver> m_deliverers;
    std::map<ERewardItemType, Grant> m_granters;
};

inline SandboxPlayers& playersOf(Sandbox& sandbox) {
    return sandbox.state<SandboxPlayers>();
}

inline SandboxPlayer& playerOf(Sandbox& sandbox) {
    return playersOf(sandbox).current();
}

} // namespace qf
