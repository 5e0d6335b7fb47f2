/*
 * Makes the sample accounts, keeps them by id, and hands out what they buy or win. The current
 * player is made when first asked for: makePlayer fills in the basics, then the furnishers that
 * the modules registered add their share. Before a login that player is filed under kNobody, and
 * enterGame moves them to the account's real id. A reward goes to a module's granter if its kind
 * has one, and otherwise to the built-in handling of currencies, experience and cards.
 */
#include "sandbox/server/SandboxPlayers.h"

#include "base/TimeUtil.h"
#include "protocol/messages/Giveaways.h"
#include "sandbox/server/Session.h"

#include <algorithm>

namespace qf {
namespace {

using Kind = SandboxPlayer::Kind;

constexpr int32_t kLatestTerms = 3;
constexpr int16_t kLastTutorial = 200;

/// A notice of these kinds carries its amount in place of the id.
constexpr ERewardItemType kAmountsAsIds[] = {ERewardItemType::Gold, ERewardItemType::Experience,
                                             ERewardItemType::GuildScore};

// Works on its own copy, so the caller's reward keeps its id. Gold with a count of 500 gets the id
// 500 in the notice.
RewardItem noticeOf(RewardItem reward) {
    if (std::ranges::find(kAmountsAsIds, reward.kind) != std::end(kAmountsAsIds))
        reward.id = reward.count;
    return reward;
}

// The rewards that simply raise a balance. Experience and cards are missing because grant has
// branches of their own for them.
const std::map<ERewardItemType, money_type> kMoneyOfRewards = {
    {ERewardItemType::Gold, money_type::Gold},
    {ERewardItemType::Cash, money_type::Cash},
    {ERewardItemType::Scroll, money_type::Scroll},
    {ERewardItemType::Honor, money_type::Honor},
    {ERewardItemType::Energy, money_type::Energy},
    {ERewardItemType::SkyGateScore, money_type::SkyGateScore},
    {ERewardItemType::CrusadeScore, money_type::CrusadeScore},
    {ERewardItemType::GuildScore, money_type::GuildScore},
    {ERewardItemType::GemChip, money_type::GemChip},
    {ERewardItemType::Ore, money_type::Ore},
    {ERewardItemType::PeakArenaCoin, money_type::PeakArenaCoin},
    {ERewardItemType::MagicBookScore, money_type::MagicBookScore},
    {ERewardItemType::PeachHouseCoin, money_type::PeachHouseCoin},
    {ERewardItemType::GuildPoint, money_type::GuildPoint},
    {ERewardItemType::GambleScore, money_type::GambleScore},
    {ERewardItemType::SevenDayScore, money_type::SevenDayScore},
    {ERewardItemType::ArtifactScore, money_type::ArtifactScore},
    {ERewardItemType::MonopolyCoin, money_type::MonopolyCoin},
    {ERewardItemType::MonopolyMoney, money_type::MonopolyMoney},
};

// The experience is 40 of the 100 points a level that the next one costs, so at level 30 the
// player has 1200 of 3000. Power there is 615 * 30 = 18450. Tutorials 1 to 200 all count as done.
void establish(SandboxPlayer& player, const char* name, GENDER gender, int32_t level) {
    player.profile.name = name;
    player.profile.gender = static_cast<int32_t>(gender);
    player.setLevel(level);
    player.profile.exp = 40 * level;
    player.properties[PlayerProperty::Power] = 615 * level;
    player.acceptedTermsVersion = kLatestTerms;
    for (int16_t tutorial = 1; tutorial <= kLastTutorial; ++tutorial)
        player.completedTutorials.insert(tutorial);
}

// Works without a session, so nothing is sent; the client sees the result when pushEverything
// runs.
SandboxPlayer makePlayer(Kind kind) {
    using enum money_type;
    SandboxPlayer player{.kind = kind};
    player.profile.faceId = 0; // The guide of their gender, until they choose another.
    player.profile.currentDeckId = 1;
    player.profile.energyBaseTime = TimeUtil::getNowTimeStamp();
    // This replaces the whole map, so it must come before establish, which adds the power to it.
    player.properties = {{PlayerProperty::CardSoftLimit, 300},
                         {PlayerProperty::HeroSoftLimit, 60},
                         {PlayerProperty::ChatReportLimit, 5}};
    switch (kind) {
    case Kind::Veteran:
        establish(player, "Maribel", GENDER::Female, 30);
        player.profile.mazeDice = 6;
        player.profile.chargeState = 1;
        player.properties[PlayerProperty::AreaWinRate] = 87;
        player.properties[PlayerProperty::EliteWinRate] = 64;
        player.balances = {
            {Gold, 482'600},     {Cash, 1'250},       {Energy, 86},      {Scroll, 12},         {Honor, 3'400},
            {CrusadeScore, 760}, {GuildScore, 540},   {GuildPoint, 220}, {PeakArenaCoin, 310}, {GemChip, 145},
            {Ore, 58},           {SkillScore, 930},   {DragonCoin, 18},  {MagicBookScore, 75}, {PeachHouseCoin, 40},
            {GambleScore, 120},  {ArtifactScore, 260}};
        break;
    case Kind::Regular:
        establish(player, "Brannoch", GENDER::Male, 15);
        player.balances = {{Gold, 36'900}, {Cash, 140}, {Energy, 104}, {Scroll, 2}, {Honor, 350}};
        break;
    // Skips establish, so the gender, the accepted terms, the experience and the tutorials stay at
    // their defaults.
    case Kind::Newcomer:
        player.profile.name = "Wanderer";
        player.setLevel(1);
        player.balances = {{Gold, 2'000}, {Energy, 120}};
        break;
    }
    return player;
}

} // namespace

// Players are assigned one by one into their existing map entries instead of copying the map as a
// whole. A reference to a player who is in both maps therefore stays valid; assigning the map
// would invalidate it.
SandboxPlayers& SandboxPlayers::operator=(const SandboxPlayers& saved) {
    if (this == &saved)
        return *this;
    // Accounts that were made after the copy was taken go away.
    std::erase_if(m_players, [&](const auto& live) { return !saved.m_players.contains(live.first); });
    for (const auto& [id, player] : saved.m_players)
        m_players[id] = player;
    m_currentId = saved.m_currentId;
    m_furnishers = saved.m_furnishers;
    m_deliverers = saved.m_deliverers;
    m_granters = saved.m_granters;
    return *this;
}

// Never fails: a missing player is made on the spot. The veteran goes to whoever comes while there
// are no accounts at all, so a second account id gets a regular.
SandboxPlayer& SandboxPlayers::current() {
    const auto found = m_players.find(m_currentId);
    return found != m_players.end() ? found->second : startAs(m_players.empty() ? Kind::Veteran : Kind::Regular);
}

// An existing player under the current id is overwritten completely, in the same map entry.
// Nothing is sent to the client.
SandboxPlayer& SandboxPlayers::startAs(Kind kind) {
    SandboxPlayer& player = m_players[m_currentId] = makePlayer(kind);
    player.profile.playerId = m_currentId;
    // These run in the order of registration, with the id already set. A furnisher registered
    // later does not reach players who exist by then.
    for (const Furnish& furnish : m_furnishers)
        furnish(player);
    return player;
}

void SandboxPlayers::enterGame(Session& session, int64_t playerId) {
    // Empty when nobody was made before the login. Moving the node instead of copying the player
    // keeps references to them valid.
    if (auto unclaimed = m_players.extract(kNobody)) {
        // The map's key and the id in the profile have to change together.
        unclaimed.key() = unclaimed.mapped().profile.playerId = playerId;
        m_players.insert(std::move(unclaimed));
    }
    // Must precede the next call, which looks this id up and makes the player if the account is
    // new.
    m_currentId = playerId;
    current().pushEverything(session);
}

// Does not charge or count anything; that is the caller's part. A type without a deliverer hands
// out nothing.
void SandboxPlayers::deliverPurchase(Session& session, E_NORMAL_BUY_TYPE type, int32_t param) {
    if (const auto deliverer = m_deliverers.find(type); deliverer != m_deliverers.end())
        deliverer->second(session, current(), param);
}

// A module's granter comes first, so one registered for a currency replaces the plain earning of
// it.
void SandboxPlayers::grant(Session& session, const RewardItem& reward) {
    SandboxPlayer& player = current();
    if (const auto granter = m_granters.find(reward.kind); granter != m_granters.end()) {
        granter->second(session, player, reward);
    } else if (const auto money = kMoneyOfRewards.find(reward.kind); money != kMoneyOfRewards.end()) {
        player.earn(session, money->second, reward.count);
    } else if (reward.kind == ERewardItemType::Experience) {
        player.gainExp(session, reward.count);
    } else if (reward.kind == ERewardItemType::Card) {
        // Each copy becomes a card with its own instance id and its own message; a count of 0 adds
        // none.
        for (int i = 0; i < reward.count; ++i)
            player.addCard(session, reward.id);
    }
}

void SandboxPlayers::grant(Session& session, const std::vector<RewardItem>& rewards) {
    for (const RewardItem& reward : rewards)
        grant(session, reward);
}

// The rewards are granted first, so the client has its new balances and cards before the notice
// arrives.
void SandboxPlayers::grantShown(Session& session, const std::vector<RewardItem>& rewards) {
    grant(session, rewards);
    // Alike rewards make one notice, with their counts added.
    std::vector<RewardItem> alike;
    for (const RewardItem& reward : rewards) {
        // Both the kind and the id must match: the same card twice with a count of 1 becomes one
        // entry of 2, while two different cards stay apart.
        const auto same = std::ranges::find_if(
            alike, [&](const RewardItem& held) { return held.kind == reward.kind && held.id == reward.id; });
        if (same == alike.end())
            alike.push_back(reward);
        else
            same->count += reward.count;
    }
    // noticeOf has to come after the merging, since it overwrites the id with the amount. Gold of
    // 100 and 200, both with id 0, merge into 300 first; converted earlier, their ids would differ
    // and they would stay two entries.
    MsgRewardItem notice;
    std::ranges::transform(alike, std::back_inserter(notice.rewards), noticeOf);
    // An empty list of rewards sends no notice.
    if (!notice.rewards.empty())
        session.send(notice);
}

} // namespace qf
