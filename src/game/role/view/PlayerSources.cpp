/*
 * Registers with DataSourceLabel how to read the player's energy and balances, and when to read
 * them again. Each source is a pair: a function that makes a Reading from HandlerRole, and
 * followPlayer, which ties the label's updateUi to the role's update event. Energy has a reader of
 * its own, while the balances share one that is driven by a table.
 */
#include "game/role/view/PlayerSources.h"

#include "base/StringBuilder.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"

namespace qf {
namespace {

using Reading = DataSourceLabel::Reading;

// Ties a source name, as a label asks for it, to the balance it reads and the translation key of
// its tip.
struct Balance {
    std::string_view source;
    money_type money;
    std::string_view tipKey;
};

// A further balance needs only a row here, since supplyPlayerSources() walks the whole table.
constexpr Balance kBalances[] = {
    {DataSourceLabel::FIELD_COIN, money_type::Gold, "DATA_SOURCE_COIN_#0"},
    {DataSourceLabel::FIELD_CASH, money_type::Cash, "DATA_SOURCE_CASH_#0"},
    {DataSourceLabel::FIELD_CRUSADE_SCORE, money_type::CrusadeScore, "DATA_SOURCE_CRUSADE_SCORE_#0"},
    {DataSourceLabel::FIELD_HONOR, money_type::Honor, "DATA_SOURCE_HONOR_#0"},
    {DataSourceLabel::FIELD_SUPERPVP_COIN, money_type::PeakArenaCoin, "DATA_SOURCE_SUPER_PVP_COIN_#0"},
    {DataSourceLabel::FIELD_ORE, money_type::Ore, "DATA_SOURCE_ORE_#0"},
    {DataSourceLabel::FIELD_MAGIC_BOOK_SCORE, money_type::MagicBookScore, "DATA_SOURCE_MAGIC_BOOK_SCORE_#0"},
    {DataSourceLabel::FIELD_SKILL_SCORE, money_type::SkillScore, "DATA_SOURCE_SKILL_SCROE_#0"},
    {DataSourceLabel::FIELD_PEACH_HOUSE_COIN, money_type::PeachHouseCoin, "DATA_SOURCE_PEACH_HOUSE_COIN_#0"},
    {DataSourceLabel::FIELD_LEGION_POINT_COIN, money_type::GuildPoint, "LEGION_MGR_LEGION_POINT_TIP_#0"},
    {DataSourceLabel::FIELD_GAMBLE_SCORE, money_type::GambleScore, "DATA_SOURCE_GAMBLE_SCORE_#0"},
    {DataSourceLabel::FIELD_SEVENDAY_SCORE, money_type::SevenDayScore, "SEVEN_DAY_SCORE_C_TIP_#0"},
    {DataSourceLabel::FIELD_ARTIFACT_UNIVER, money_type::ArtifactScore, "DATA_SOURCE_ARTIFACT_UNIVER_C_TIP_#0"},
    {DataSourceLabel::FIELD_MONOPOLY_MONEY, money_type::MonopolyCoin, "PANEL_MONOPOLY_COIN_C_TIP"},
};

// The subscriptions are handed in by the caller, so nothing is kept here to undo.
void followPlayer(Subscriptions& changes) {
    changes.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &DataSourceLabel::updateUi);
}

/// Against a needed amount, energy counts as 0.
Reading readEnergy(int /*dataId*/) {
    // Only text and tip are set; the reading's other fields keep their defaults.
    return {.text = formatText("#0/#1", HandlerRole::getInstance()->getEnergy(), HandlerRole::getMaxEnergy()),
            .tip = getSysEnergyLeftTimeStr()};
}

} // namespace

void supplyPlayerSources() {
    DataSourceLabel::supply(DataSourceLabel::FIELD_TOWER_ENERGY, {readEnergy, followPlayer});
    for (const Balance& balance : kBalances) {
        // Captures a reference to the table's row, not to a copy. The reader is kept after this
        // loop ends, and the row is still there because kBalances has static storage; rows of a
        // local table would be gone.
        const auto read = [&balance](int) {
            return Reading::of(HandlerRole::getInstance()->getBalance(balance.money), balance.tipKey);
        };
        DataSourceLabel::supply(balance.source, {read, followPlayer});
    }
}

} // namespace qf
