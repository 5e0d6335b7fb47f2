/*
 * Plain integer and text sums without state: the share of universal pieces, the cash price of a
 * talent roll, and the markup of highlighted text.
 */
#include "game/hero/model/HeroUpgradeRules.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int kFullShare = 100;
/// What a unit of cash stands for when the table says nothing sensible.
constexpr int kDefaultCashToHonor = 10;
constexpr int kLeastCash = 1;

} // namespace

HeroUpgradeRules::UniversalShare HeroUpgradeRules::universalShare(int held, int need, int percent, int universalHeld) {
    // Rounds down: 30 needed at 25 percent caps at 7. With 20 held and 5 universal pieces, 5 are
    // used; a hero with enough of its own uses 0.
    const int cap = need * percent / kFullShare;
    return {.cap = cap, .toUse = std::max(0, std::min({need - held, cap, universalHeld}))};
}

int HeroUpgradeRules::cashPriceOfRoll(int honourCost, int cashToHonor) {
    const int divisor = cashToHonor > 0 ? cashToHonor : kDefaultCashToHonor;
    // At a rate of 10, a cost of 95 gives 9, and a cost of 5 is raised to 1.
    return std::max(kLeastCash, honourCost / divisor);
}

std::string HeroUpgradeRules::signToXml(std::string_view text, std::string_view separator) {
    std::string xml;
    // The first piece is plain, and an empty piece still flips the turn.
    bool isSign = false;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        xml += isSign ? "<font color=\"cs_yellowTxt\">" : "<font>";
        xml += piece;
        xml += "</font>";
        isSign = !isSign;
        if (end == std::string_view::npos)
            return xml;
        start = end + separator.size();
    }
}

} // namespace qf
