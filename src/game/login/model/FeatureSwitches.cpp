/*
 * Takes the feature switches, the live chat hours and the mall event out of a server list and
 * answers questions about them. Two tables tie features to member names and differ in what a
 * missing member does. A new list is laid over the old one without clearing it first, so some
 * earlier values can survive it. A feature in neither table gets a value only through set; until
 * then the caller's fallback decides.
 */
#include "game/login/model/FeatureSwitches.h"

#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "platform/Json.h"

namespace qf {
namespace {

struct Switch {
    Feature feature;
    const char* member;
};

/// On unless the document says "0".
constexpr Switch kSwitches[] = {
    {Feature::Offer, "OfferShowFlag"},
    {Feature::TapjoyOffer, "TapjoyOfferShowFlag"},
    {Feature::SponsorPayOffer, "SponsorPayOfferShowFlag"},
    {Feature::TapCashOffer, "TapCashOfferShowFlag"},
    {Feature::SendingOffer, "SendingOfferShowFlag"},
    {Feature::Star, "isStarShowFlag"},
    {Feature::Share, "isShareShowFlag"},
    {Feature::Invite, "isInviteShowFlag"},
    {Feature::Advertisement, "isAdvertisementShowFlag"},
    {Feature::Rate, "RateShowFlag"},
    {Feature::BuyHero, "isBuyHeroShowFlag"},
    {Feature::Crusade, "isCrusadeShowFlag"},
    {Feature::Legion, "isLegionShowFlag"},
    {Feature::LegionWar, "isLegionWarShowFlag"},
    {Feature::Notice, "isNoticeShowFlag"},
    {Feature::NewMallSkin, "isShowNewMallSkin"},
    {Feature::SuperPvp, "isSuperPvpShowFlag"},
    {Feature::ActivityCloseButton, "isCloseBtnShowFlag"},
    {Feature::Gem, "isGemShowFlag"},
    {Feature::LinkLiveChat, "isLinkLcFlag"},
    {Feature::WebShop, "isMVPShowFlag"},
    {Feature::GamePush, "isGamePushShowFlag"},
    {Feature::LootPiece, "isLootPieceFlag"},
    {Feature::MagicBook, "isMagicBookFlag"},
    {Feature::PveBuff, "isPveBuffFlag"},
    {Feature::PvpGods, "newIsPvpGodsFlag"},
    {Feature::Ore, "isOreShowFlag"},
    {Feature::Skill, "isSkillShowFlag"},
    {Feature::Equip, "isEquipFlag"},
    {Feature::OnlineAward, "isOnLineAwardFlag"},
};

/// The same, but one that the document leaves out stays as it is.
constexpr Switch kOptionalSwitches[] = {
    {Feature::JpRefund, "isJpRefundFlag"},
    {Feature::MoneyBox, "isMoneyBoxFlag"},
    {Feature::Trader, "isTraderFlag"},
    {Feature::SevenDay, "isSevenDayShowFlag"},
    {Feature::ArtifactExchange, "isArtifactExchangeShowFlag"},
    {Feature::ArtifactDecompose, "isArtifactDecomposeShowFlag"},
    {Feature::Pvp, "isEnablePvP"},
    {Feature::Consume, "isEnableConsume"},
    {Feature::Pelmora, "isEnablePelmora"},
    {Feature::Monopoly, "isEnableMonoPoly"},
};

/// Of "18:30".
std::optional<int> minuteOfDay(const Json::Value& time) {
    constexpr int64_t kMinutesPerHour = 60;
    // A value that is not a string is treated as an empty text; whatever does not split into
    // exactly two parts gives no time.
    const auto parts = StringUtil::splitString(time.isString() ? time.asString() : "", ":");
    if (parts.size() != 2)
        return std::nullopt;
    // "18:30" gives 18 * 60 + 30 = 1110.
    return static_cast<int>(StringUtil::str2int(parts[0]) * kMinutesPerHour + StringUtil::str2int(parts[1]));
}

} // namespace

FeatureSwitches* FeatureSwitches::getInstance() {
    static auto* const instance = new FeatureSwitches;
    return instance;
}

void FeatureSwitches::apply(const Json::Value& update) {
    // Every feature of this table is written each time, so one that an earlier list turned off
    // comes back on when the next list leaves it out.
    for (const auto& [feature, member] : kSwitches)
        set(feature, jsonText(update, member) != "0");
    // A feature that no list has named gets no entry here, so isOn still answers with the
    // fallback.
    for (const auto& [feature, member] : kOptionalSwitches) {
        if (const auto flag = jsonString(update, member))
            set(feature, *flag != "0");
    }

    parseLinkLcTime(jsonMember(update, "LinkLcTime"));
    // A missing flag is read from an empty text and replaces the old one, whereas a missing start
    // or end keeps its earlier value.
    m_mallActivity.showFlag = StringUtil::str2int(jsonString(update, "ActivityShowFlag").value_or(""));
    if (const auto start = jsonString(update, "ActivityShowStart"))
        m_mallActivity.start = TimeUtil::strtotime(*start);
    if (const auto end = jsonString(update, "ActivityShowEnd"))
        m_mallActivity.end = TimeUtil::strtotime(*end);

    // Comes last, so that a listener that asks for a switch or a time while handling the event
    // gets the new values.
    invokeEvent(FeatureSwitchesEvent::SWITCHES_APPLIED);
}

void FeatureSwitches::clear() {
    m_switches.clear();
    m_linkLcTimes.clear();
    m_mallActivity = {};
}

bool FeatureSwitches::isOn(Feature feature, bool fallback) const {
    // Looked up with find because the index operator would insert a missing feature as off and so
    // defeat the fallback.
    const auto found = m_switches.find(feature);
    return found == m_switches.end() ? fallback : found->second;
}

void FeatureSwitches::parseLinkLcTime(const Json::Value& times) {
    // Without an array the earlier windows stay; an empty array removes them.
    if (!times.isArray())
        return;
    m_linkLcTimes.clear();
    // The times come in pairs of start and end, and a last one without a partner is ignored: five
    // entries give at most two windows. Adding to the index, not subtracting from the unsigned
    // size, keeps the test right for an empty array.
    for (Json::ArrayIndex index = 0; index + 1 < times.size(); index += 2) {
        const auto start = minuteOfDay(times[index]);
        const auto end = minuteOfDay(times[index + 1]);
        // One unreadable time drops its whole pair, but the following pairs are still read.
        // "18:30" and "22:00" become 1110 and 1320.
        if (start && end)
            m_linkLcTimes.push_back({*start, *end});
    }
}

} // namespace qf
