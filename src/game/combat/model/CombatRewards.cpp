/*
 * Picks the rewards of a finished fight that deserve a cell, and works out what each cell shows.
 * listRewards copies the amounts out of the server's result, together with the adjustment that
 * applies to them. getLook later turns one such entry into icon, amount and ratio, and needs
 * nothing but the entry itself.
 */
#include "game/combat/model/CombatRewards.h"

#include "base/StringBuilder.h"
#include "game/combat/model/FightResult.h"
#include "game/common/model/StringUtilEx.h"

namespace qf {
namespace {

using enum CombatReward::Kind;

constexpr int32_t kWhole = 100;
/// By kind.
constexpr std::string_view kIcons[] = {"lobby_icon_a27",  "lobby_icon_a123",  "lobby_icon_a165",   "lobby_icon_a167",
                                       "lobby_icon_a122", "formal_icon_a278", "pvp_battle_points", "pvp_point"};

} // namespace

CombatReward::Look CombatReward::getLook() const {
    // The icon table follows the order of Kind. A negative kind becomes a huge size_t, so the one
    // comparison catches it too.
    const auto index = static_cast<size_t>(kind);
    Look look{.icon = index < std::size(kIcons) ? kIcons[index] : std::string_view(),
              .amount = formatText("X #0", StringUtilEx::formatStringWithComma(amount))};

    const auto showAddition = [&look](int64_t percent) {
        look.ratio = formatText("#0%", percent);
        look.showsAddition = true;
    };
    // With an adjustment of 150 for Drops, gold shows 150% and honor shows no ratio. 0 and 100 are
    // never shown.
    const auto showAdjustmentOf = [&](E_ITEM_DROP_ADJUST_TYPE type) {
        if (adjustType == type && adjustPercent != 0 && adjustPercent != kWhole)
            look.ratio = formatText("#0%", adjustPercent);
    };
    switch (kind) {
    case Gold:
    case Scroll:
    case SkyGateScore: showAdjustmentOf(E_ITEM_DROP_ADJUST_TYPE::Drops); break;
    case Honor: showAdjustmentOf(E_ITEM_DROP_ADJUST_TYPE::Honor); break;
    case Experience:
        // The bonus comes on top of the whole: 20 is shown as 120%.
        if (additionPercent != 0)
            showAddition(int64_t{kWhole} + additionPercent);
        break;
    case TowerScore:
        if (adjustPercent > 0)
            showAddition(adjustPercent);
        break;
    case BattlePoints:
    case ArenaPoints:
        // Points can be lost: 5 reads "X 5", while -5 is coloured and has no X.
        look.amount = formatText(amount > 0 ? "X #0" : R"(<font color="cs_redTxt01"> #0</font>)", amount);
        break;
    }
    return look;
}

std::vector<CombatReward> listRewards(const MAP_AREA_FIGHT_RESULT_tag& result, CombatType type, bool isWon) {
    std::vector<CombatReward> rewards;
    const auto addIf = [&](bool isListed, CombatReward::Kind kind, int32_t amount) {
        if (isListed)
            rewards.push_back({kind, amount, E_ITEM_DROP_ADJUST_TYPE{result.adjustType}, result.adjustPercent,
                               kind == Experience ? result.expBonus : 0});
    };
    addIf(result.coins > 0, Gold, result.coins);
    // Experience of -30 is listed after a defeat but not after a victory; 0 is listed after
    // neither.
    addIf(isWon ? result.exp > 0 : result.exp != 0, Experience, result.exp);
    addIf(result.honor > 0, Honor, result.honor);
    // The sky gate's score arrives in the scrolls field, so the battle's type decides the kind.
    addIf(result.scrolls > 0, type == CombatType::SkyGate ? SkyGateScore : Scroll, result.scrolls);
    addIf(type == CombatType::Arena && result.battlePoints != 0, BattlePoints, result.battlePoints);
    addIf(type == CombatType::Arena && result.pvpPoints != 0, ArenaPoints, result.pvpPoints);
    return rewards;
}

} // namespace qf
