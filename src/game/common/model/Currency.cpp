#include "game/common/model/Currency.h"

#include "game/common/model/ConfigTable.h"
#include "game/common/model/HandlerCommon.h"
#include "gui/style/StyleMgr.h"

namespace qf {
namespace {

using Money = money_type;
using Shop = EShopMoney;

constexpr bool kNoPriceIcon = false;

// The row of no currency stands first, so that None finds it in either column.
// clang-format off
constexpr Currency kCurrencies[] = {
    {Money::None,           Shop::None,           NULL_STRING},
    {Money::Gold,           Shop::Gold,           "lobby_icon_a27",    "MONEY_NOT_ENOUGH_COIN", "Gold"},
    {Money::Cash,           Shop::Cash,           "lobby_icon_a84",    "MONEY_NOT_ENOUGH_CASH", "Cash"},
    {Money::Scroll,         Shop::Scroll,         "lobby_icon_a167",   "MONEY_NOT_ENOUGH_TICKET", "Coupon"},
    {Money::Honor,          Shop::Honor,          "lobby_icon_a165",   "MONEY_NOT_ENOUGH_HONOR", "Honor"},
    {Money::SkyGateScore,   Shop::None,           "lobby_icon_a122"},
    {Money::CrusadeScore,   Shop::CrusadeScore,   "formal_icon_a121",  "MONEY_NOT_ENOUGH_FAIRYLAND"},
    {Money::GuildScore,     Shop::GuildScore,     "formal_icon_a216",  "MONEY_NOT_ENOUGH_GUILDSCROE"},
    {Money::None,           Shop::GuildFunds,     "formal_icon_a216"},
    {Money::PeakArenaCoin,  Shop::PeakArenaCoin,  "formal_icon_a261"},
    {Money::GemChip,        Shop::None,           "formal_icon_a333"},
    {Money::Ore,            Shop::Ore,            "formal_icon_a352"},
    {Money::DragonCoin,     Shop::None,           "formal_icon_a407"},
    {Money::Energy,         Shop::Energy,         "lobby_icon_a26",    {}, "Energy"},
    {Money::MazeKey,        Shop::None,           "formal_icon_a3940"},
    {Money::SkillScore,     Shop::SkillScore,     "formal_icon_a402",  "MONEY_NOT_ENOUGH_SKILL_SCROE", "SKILL_SCORE"},
    {Money::MagicBookScore, Shop::None,           "formal_icon_a314"},
    {Money::PeachHouseCoin, Shop::PeachHouseCoin, "dianshu_icon",      "PEACH_HOUSE_COIN_NOT_ENOUGH"},
    {Money::GuildPoint,     Shop::GuildPoint,     "juntuan_icon_01",   "LEGION_POINT_NO_ENOUGH"},
    {Money::GambleScore,    Shop::GambleScore,    NULL_STRING,         "GAMBLE_SHOP_BUY_RES_FAIL_SCORE", "Gameble_Score"},
    {Money::SevenDayScore,  Shop::SevenDayScore,  "formal_icon_a565",  "SEVEN_DAY_RES_C_FAILE_SCORE", "SEVEN_DAY_SCORE"},
    {Money::ArtifactScore,  Shop::None,           "formal_icon_a568"},
    {Money::MonopolyCoin,   Shop::MonopolyCoin,   "formal_icon_a586",  "MONEY_NOT_ENOUGH_MONOPOLY_COIN", "MONOPOLY_COIN", kNoPriceIcon},
    {Money::MonopolyMoney,  Shop::MonopolyMoney,  "lobby_icon_a27",    {}, "MONOPOLY_GAME_MONEY", kNoPriceIcon},
};
// clang-format on

const Currency& orNone(const Currency* currency) {
    return currency ? *currency : kCurrencies[0];
}

} // namespace

const Currency& Currency::of(money_type money) {
    return orNone(findRow(kCurrencies, &Currency::money, money));
}

const Currency& Currency::of(EShopMoney shopMoney) {
    return orNone(findRow(kCurrencies, &Currency::shopMoney, shopMoney));
}

int64_t Currency::getBalance() const {
    return HandlerCommon::getInstance()->hooks.getBalance(money);
}

std::string_view Currency::getPriceIcon() const {
    return hasPriceIcon ? icon : NULL_STRING;
}

} // namespace qf
