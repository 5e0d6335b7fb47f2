/*
 * Builds each tip by reading the currency's balance at the moment of the call, writing it with
 * commas and putting it into a translated text. The first four getters look up their translation
 * key in StringConfig through listedText, while the last two pass theirs directly; both ways meet
 * in balanceTip. A balance of 12500 goes in as "12,500". The text is a snapshot, so a later change
 * needs a new call.
 */
#include "game/common/view/BalanceTips.h"

#include "base/Translate.h"
#include "game/common/model/Currency.h"
#include "game/common/model/StringConfig.h"
#include "game/common/model/StringUtilEx.h"

namespace qf {
namespace {

std::string listedText(std::string_view key) {
    return StringConfig::getInstance()->getStringByKey(key);
}

std::string balanceTip(std::string_view key, money_type money) {
    return tr(key, StringUtilEx::formatStringWithComma(Currency::of(money).getBalance()));
}

} // namespace

std::string getHonorTip() {
    return balanceTip(listedText("TIP_HONOR"), money_type::Honor);
}

std::string getCoinTip() {
    return balanceTip(listedText("TIP_GOLD"), money_type::Gold);
}

std::string getCashTip() {
    return balanceTip(listedText("TIP_CASH"), money_type::Cash);
}

std::string getScrollTip() {
    return balanceTip(listedText("TIP_SCROLL"), money_type::Scroll);
}

std::string getGambleScoreTip() {
    return balanceTip("TIP_GAMBLE_SCORE_#0", money_type::GambleScore);
}

std::string getDragonCoinsTip() {
    return balanceTip("TIP_DRAGONCOINS_#0", money_type::DragonCoin);
}

} // namespace qf
