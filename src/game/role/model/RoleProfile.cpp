/*
 * Keeps the player's profile record and a map of balances by kind of money, and answers questions
 * about both. A full player info overwrites the fields and balances that it carries, while a
 * single property update is led by lookup tables to one balance or one int field. Figures that
 * hang on the level or on energy recovery are not stored but worked out from the config at each
 * call. The energy notification is computed from the stored energy and base time, so both must be
 * up to date before it is scheduled.
 */
#include "game/role/model/RoleProfile.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "base/UrlBuilder.h"
#include "game/common/model/Currency.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/NotificationSwitches.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/EnergyRecovery.h"
#include "game/role/model/RoleConfig.h"
#include "net/HandlerHeartbeat.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Player.h"

namespace qf {
namespace {

using Profile = RoleProfile::Profile;
using Level = RoleConfig::ROLE_LEVEL_CONFIG_tag;

// One key serves both to withdraw the pending notification and to schedule the next.
constexpr std::string_view kEnergyNotification = "energy";

// Ties a property to the int field that holds it, so that one assignment in storeProperty serves
// the whole table.
struct CountProperty {
    PlayerProperty property;
    int Profile::* field;
};

// The balance table is searched first, so a property listed in both would not reach its field
// here.
constexpr CountProperty kCountProperties[] = {
    {PlayerProperty::MazeDice, &Profile::mazeDice},
    {PlayerProperty::Experience, &Profile::exp},
    {PlayerProperty::Power, &Profile::power},
    {PlayerProperty::RenameCount, &Profile::renameCount},
    {PlayerProperty::BoughtActions, &Profile::boughtActions},
    {PlayerProperty::AreaWinRate, &Profile::areaWinRate},
    {PlayerProperty::EliteWinRate, &Profile::eliteWinRate},
    {PlayerProperty::AssistantDebris, &Profile::assistantDebris},
    {PlayerProperty::MazeBoxDraws, &Profile::mazeBoxDraws},
    {PlayerProperty::ShopDrawCount, &Profile::shopDrawCount},
    {PlayerProperty::HeroSoftLimit, &Profile::heroSoftLimit},
    {PlayerProperty::CardSoftLimit, &Profile::cardSoftLimit},
    {PlayerProperty::ChatReportLimit, &Profile::chatReportLimit},
    {PlayerProperty::ChatReports, &Profile::chatReports},
};

// The member pointer picks the column. The level is 0 until a player info arrives, and a level
// without a row gives 0 instead of a null access.
int getOfLevel(int level, int Level::* column) {
    const Level* row = RoleConfig::getInstance()->getLevelConfig(level);
    return row ? row->*column : 0;
}

EnergyRecovery getRecovery() {
    const DefineConfig& defines = *DefineConfig::getInstance();
    return {.limit = defines.AutoRecoverLimit, .amount = defines.AutoRecoveEnergy, .interval = defines.AutoRecoveTime};
}

} // namespace

// The arguments fill the marks by position: player 7, named Ann, at level 12 gives
// uid=7&uname=Ann&lv=12.
std::string RoleProfile::getUrlNeedInfo() const {
    return formatUrl("uid=#0&uname=#1&lv=#2", getPlayerId(), getName(), getLevel());
}

int RoleProfile::getHp() const {
    return getOfLevel(getLevel(), &Level::hp);
}

int RoleProfile::getCost() const {
    return getOfLevel(getLevel(), &Level::cost);
}

int RoleProfile::getLevelUpExp() const {
    return getOfLevel(getLevel(), &Level::exp);
}

// A kind of money that was never set has no entry and counts as 0; asking does not create one.
int64_t RoleProfile::getBalance(money_type money) const {
    const int64_t* balance = findRow(m_balances, money);
    return balance ? *balance : 0;
}

int64_t RoleProfile::getMoney(EShopMoney money) const {
    // Decided before the balance is read, so the board game's money gives 0 here even when
    // setBalance has stored an amount.
    if (money == EShopMoney::GambleScore || money == EShopMoney::MonopolyMoney)
        return 0;
    return getBalance(Currency::of(money).money);
}

int RoleProfile::getMaxEnergy() {
    return getRecovery().limit;
}

int64_t RoleProfile::getSysEnergyLeftTime() const {
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    return getRecovery().getSecondsToNextStep(saturatingSub(now, m_profile.energyBaseTime));
}

// Fields and balances that the message does not carry, such as power or the soft limits, keep
// their former values.
void RoleProfile::storeProfile(const MsgPlayerInfo& info) {
    m_profile.playerId = info.playerId;
    m_profile.name = info.name;
    m_profile.faceId = info.faceId;
    m_profile.gender = static_cast<GENDER>(info.gender);
    m_profile.level = info.level;
    m_profile.exp = info.exp;
    m_profile.deckCardSlots = info.deckCardSlots;
    m_profile.deckHeroSlots = info.deckHeroSlots;
    m_profile.isVip = info.vip == 1;
    m_profile.vipEndTime = info.vipEndTime;
    m_profile.chargeState = info.chargeState;
    m_profile.guildId = info.guildId;
    m_profile.guildDuty = info.guildDuty;
    // Escaped on storing, unlike the player's name, so whoever shows it must not escape it again.
    m_profile.guildName = StringUtilEx::formatHtmlText(info.guildName.str());
    m_profile.energyBaseTime = info.energyBaseTime;
    m_profile.mazeDice = info.mazeDice;
    m_profile.assistantDebris = info.assistantDebris;

    setBalance(money_type::Energy, info.energy);
    setBalance(money_type::Gold, info.gold);
    setBalance(money_type::Cash, info.cash);
    setBalance(money_type::Scroll, info.scrolls);
    setBalance(money_type::Honor, info.honor);
    setBalance(money_type::GuildScore, info.guildScore);
    setBalance(money_type::GuildPoint, info.guildPoints);
    setBalance(money_type::PeakArenaCoin, info.peakArenaCoins);
    setBalance(money_type::GemChip, info.gemChips);
    setBalance(money_type::Ore, info.ore);
    setBalance(money_type::SkillScore, info.skillScore);
    setBalance(money_type::DragonCoin, info.dragonCoins);
    setBalance(money_type::PeachHouseCoin, info.peachHouseCoins);
}

bool RoleProfile::storeProperty(PlayerProperty property, int64_t value) {
    // Only gold uses the upper half of the value.
    const auto lowerHalf = static_cast<int32_t>(value);
    // For a value of 4294967301, which is 2^32 + 5, gold keeps the whole number and any other
    // balance or count gets 5.
    if (const auto* balance = findRow(kBalanceProperties, &BalanceProperty::property, property))
        setBalance(balance->money, balance->money == money_type::Gold ? value : lowerHalf);
    else if (const auto* count = findRow(kCountProperties, &CountProperty::property, property))
        m_profile.*count->field = lowerHalf;
    else if (property == PlayerProperty::VipTrialUsed)
        m_profile.isVipTrialUsed = true;
    else
        return false;
    return true;
}

void RoleProfile::forgetProfile() {
    // Starting from a fresh object means that a field added later is forgotten unless it is
    // carried over here.
    RoleProfile next;
    Profile& kept = next.m_profile;
    kept.isVipTrialUsed = m_profile.isVipTrialUsed;
    kept.energyBaseTime = m_profile.energyBaseTime;
    kept.inviteCode = std::move(m_profile.inviteCode);
    kept.inviteAndroidText = std::move(m_profile.inviteAndroidText);
    kept.inviteIosText = std::move(m_profile.inviteIosText);
    if (const auto ore = m_balances.find(money_type::Ore); ore != m_balances.end())
        next.m_balances.insert(*ore);
    *this = std::move(next);
}

void RoleProfile::onEnergyUpdate() const {
    if (!NotificationSwitches::isEnabled(NotificationKind::EnergyFull))
        return;
    // No delay means that there is nothing to schedule.
    if (const auto delay = getRecovery().getSecondsToFull(getEnergy(), getSysEnergyLeftTime())) {
        const ISystemUtil& system = *ISystemUtil::getInstance();
        system.unscheduleLocalNotification(kEnergyNotification);
        system.scheduleLocalNotification(*delay, kEnergyNotification, tr("ENERGY_RECOVER_NOTIFICATION"));
    }
}

} // namespace qf
