/*
 * Ties the numberings of money, shop money and rewards together in one constant table, along with
 * icons and text keys. Both lookups scan that table and return a reference to a row, falling back
 * to the first row, so a caller never has to test for null and can keep the reference. The balance
 * and, for rewards, the name are asked from other singletons at the time of the call.
 */
#include "game/common/model/Currency.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/RewardKinds.h"
#include "gui/style/StyleMgr.h"

namespace qf {
namespace {

using Money = money_type;
using Shop = EShopMoney;
using Reward = ERewardItemType;

// Stands last in a row of the table. Rows that stop earlier get the default true there and empty
// text keys; a {} skips a key in the middle, as for Energy, which has a trade name but no text for
// a price that cannot be paid.
constexpr bool kNoPriceIcon = false;

// The row of no currency stands first, so that None finds it in either column.
// clang-format off
constexpr Currency kCurrencies[] = {
    {Money::None,           Shop::None,           Reward::Nothing,        NULL_STRING},
    {Money::Gold,           Shop::Gold,           Reward::Gold,           "lobby_icon_a27",   "MONEY_NOT_ENOUGH_COIN", "Gold"},
    {Money::Cash,           Shop::Cash,           Reward::Cash,           "lobby_icon_a84",   "MONEY_NOT_ENOUGH_CASH", "Cash"},
    {Money::Scroll,         Shop::Scroll,         Reward::Scroll,         "lobby_icon_a167",  "MONEY_NOT_ENOUGH_TICKET", "Coupon"},
    {Money::Honor,          Shop::Honor,          Reward::Honor,          "lobby_icon_a165",  "MONEY_NOT_ENOUGH_HONOR", "Honor"},
    {Money::SkyGateScore,   Shop::None,           Reward::SkyGateScore,   "lobby_icon_a122"},
    {Money::CrusadeScore,   Shop::CrusadeScore,   Reward::CrusadeScore,   "formal_icon_a121", "MONEY_NOT_ENOUGH_FAIRYLAND"},
    {Money::GuildScore,     Shop::GuildScore,     Reward::GuildScore,     "formal_icon_a216", "MONEY_NOT_ENOUGH_GUILDSCROE"},
    {Money::None,           Shop::GuildFunds,     Reward::Nothing,        "formal_icon_a216"},
    {Money::PeakArenaCoin,  Shop::PeakArenaCoin,  Reward::PeakArenaCoin,  "formal_icon_a261"},
    {Money::GemChip,        Shop::None,           Reward::GemChip,        "formal_icon_a333"},
    {Money::Ore,            Shop::Ore,            Reward::Ore,            "formal_icon_a352"},
    {Money::DragonCoin,     Shop::None,           Reward::Nothing,        "formal_icon_a407"},
    {Money::Energy,         Shop::Energy,         Reward::Energy,         "lobby_icon_a26",   {}, "Energy"},
    {Money::MazeKey,        Shop::None,           Reward::Nothing,        "formal_icon_a3940"},
    {Money::SkillScore,     Shop::SkillScore,     Reward::Nothing,        "formal_icon_a402", "MONEY_NOT_ENOUGH_SKILL_SCROE", "SKILL_SCORE"},
    {Money::MagicBookScore, Shop::None,           Reward::MagicBookScore, "formal_icon_a314"},
    {Money::PeachHouseCoin, Shop::PeachHouseCoin, Reward::PeachHouseCoin, "dianshu_icon",     "PEACH_HOUSE_COIN_NOT_ENOUGH"},
    {Money::GuildPoint,     Shop::GuildPoint,     Reward::GuildPoint,     "juntuan_icon_01",  "LEGION_POINT_NO_ENOUGH"},
    {Money::GambleScore,    Shop::GambleScore,    Reward::GambleScore,    NULL_STRING,        "GAMBLE_SHOP_BUY_RES_FAIL_SCORE", "Gameble_Score"},
    {Money::SevenDayScore,  Shop::SevenDayScore,  Reward::SevenDayScore,  "formal_icon_a565", "SEVEN_DAY_RES_C_FAILE_SCORE", "SEVEN_DAY_SCORE"},
    {Money::ArtifactScore,  Shop::None,           Reward::ArtifactScore,  "formal_icon_a568"},
    {Money::MonopolyCoin,   Shop::MonopolyCoin,   Reward::MonopolyCoin,   "formal_icon_a586", "MONEY_NOT_ENOUGH_MONOPOLY_COIN", "MONOPOLY_COIN", kNoPriceIcon},
    {Money::MonopolyMoney,  Shop::MonopolyMoney,  Reward::MonopolyMoney,  "lobby_icon_a27",   {}, "MONOPOLY_GAME_MONEY", kNoPriceIcon},
};
// clang-format on

const Currency& orNone(const Currency* currency) {
    return currency ? *currency : kCurrencies[0];
}

} // namespace

// The first match wins. Money::None also stands in the row of Shop::GuildFunds, but the scan stops
// at the row of no currency before it gets there.
const Currency& Currency::of(money_type money) {
    return orNone(findRow(kCurrencies, &Currency::money, money));
}

// Several rows, such as GemChip and DragonCoin, have Shop::None; they can be reached by their
// money only, since the first row answers for Shop::None.
const Currency& Currency::of(EShopMoney shopMoney) {
    return orNone(findRow(kCurrencies, &Currency::shopMoney, shopMoney));
}

int64_t Currency::getBalance() const {
    return HandlerCommon::getInstance()->hooks.getBalance(money);
}

std::string Currency::getName() const {
    // The reward's name goes first. Gold is named by RewardKinds, SkillScore has no reward and
    // gets the translation of "SKILL_SCORE", and DragonCoin has neither, which gives an empty
    // name.
    if (reward != ERewardItemType::Nothing)
        return RewardKinds::getInstance()->getName(reward);
    return tradeNameKey.empty() ? std::string() : tr(tradeNameKey);
}

std::string_view Currency::getPriceIcon() const {
    // The flag hides the icon without removing it: MonopolyMoney has "lobby_icon_a27" in its row,
    // but gives NULL_STRING here.
    return hasPriceIcon ? icon : NULL_STRING;
}

} // namespace qf
