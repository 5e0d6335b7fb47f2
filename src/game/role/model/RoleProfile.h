#pragma once

#include "protocol/records/PlayerProperty.h"

#include <limits>
#include <map>
#include <string>

namespace qf {

struct MsgPlayerInfo;

/// Who the player is and what they can spend: a part of HandlerRole.
class RoleProfile {
public:
    struct Profile {
        static constexpr int kUnlimited = std::numeric_limits<int>::max();
        static constexpr int kUnknownTerms = -1;

        int64_t playerId = 0;
        std::string name; ///< As the player typed it: escape it for rich text.
        int faceId = 0;
        GENDER gender = GENDER::None;
        int level = 0;
        int exp = 0; ///< Within the level.
        int power = 0;
        int renameCount = 0;
        int deckCardSlots = 0;
        int deckHeroSlots = 0;

        bool isVip = false;
        bool isVipTrialUsed = false;
        int64_t vipEndTime = 0;
        int chargeState = 0;   ///< Below 1 until the first purchase of cash.
        int purchasedCash = 0; ///< The part of the cash that was bought.

        int64_t guildId = 0; ///< 0 outside a guild.
        int guildDuty = 0;
        std::string guildName; ///< Escaped for rich text.

        int64_t energyBaseTime = 0; ///< The server time from which recovery is counted.
        int mazeDice = 0;
        int mazeBoxDraws = 0;
        int boughtActions = 0; ///< Of the assistant.
        int assistantDebris = 0;
        int areaWinRate = 0; ///< In percent, like the next.
        int eliteWinRate = 0;
        int shopDrawCount = 999; ///< Towards the shop's reward for drawing.
        int chatReports = 0;     ///< Today.
        int chatReportLimit = 0;

        int cardSoftLimit = kUnlimited;
        int heroSoftLimit = kUnlimited;
        int artifactLimit = 50;

        std::string inviteCode;
        std::string inviteAndroidText;
        std::string inviteIosText;
        bool isInviteVerified = false;

        int acceptedTermsVersion = kUnknownTerms;
        int newestTermsVersion = kUnknownTerms;
    };

    const Profile& getProfile() const { return m_profile; }
    int64_t getPlayerId() const { return m_profile.playerId; }
    const std::string& getName() const { return m_profile.name; }
    int getLevel() const { return m_profile.level; }
    GENDER getGender() const { return m_profile.gender; }
    bool isVip() const { return m_profile.isVip; }
    /// The store has granted the VIP trial, or found it used.
    void setVipTrialUsed() { m_profile.isVipTrialUsed = true; }
    int64_t getGuildId() const { return m_profile.guildId; }
    int getChatReport() const { return m_profile.chatReports; }
    int getChatReportMax() const { return m_profile.chatReportLimit; }
    int getCardSoftUpperLimit() const { return m_profile.cardSoftLimit; }
    int getRuneSoftUpperLimit() const { return m_profile.heroSoftLimit; }
    int getArtifactLimit() const { return m_profile.artifactLimit; }
    /// The query by which web pages know the player.
    std::string getUrlNeedInfo() const;

    // Of the level's row in RoleConfig; 0 without one.
    int getHp() const;
    int getCost() const;
    int getLevelUpExp() const;

    int64_t getBalance(money_type money) const;
    /// As the shops count it: 0 for the gamble score and the board game's money, which they do not sell for.
    int64_t getMoney(EShopMoney money) const;
    int64_t getGold() const { return getBalance(money_type::Gold); }
    int getCash() const { return static_cast<int>(getBalance(money_type::Cash)); }
    int getEnergy() const { return static_cast<int>(getBalance(money_type::Energy)); }
    static int getMaxEnergy();
    /// Seconds until energy next recovers.
    int64_t getSysEnergyLeftTime() const;

    // For what other modules' messages report. None of these raises an event.
    /// The seven-day score, the sky gate's score and the board game's money arrive only this way.
    void setBalance(money_type money, int64_t amount) { m_balances[money] = amount; }
    void setDragonCoins(int coins) { setBalance(money_type::DragonCoin, coins); }
    void addDragonCoins(int coins) { m_balances[money_type::DragonCoin] += coins; }
    Profile& editProfile() { return m_profile; }

protected:
    void storeProfile(const MsgPlayerInfo& info);
    /// False for a property that the profile does not hold.
    bool storeProperty(PlayerProperty property, int64_t value);
    /// Has the device tell the player when the energy will be full.
    void onEnergyUpdate() const;
    /// Forgets the player, but for what the next one's own messages replace (the ore and the energy base time with its
    /// first player info, the invitation with the answer on entering the game) and the used trial, which nothing
    /// clears.
    void forgetProfile();

private:
    Profile m_profile;
    std::map<money_type, int64_t> m_balances;
};

} // namespace qf
