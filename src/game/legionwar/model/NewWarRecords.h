#pragma once

// What the stronghold war keeps for its guild: the rewards waiting in the war's warehouse, the log of the guild's
// point spending, and the fight reports.

#include "protocol/messages/GuildWarHolds.h"

#include <string>
#include <vector>

namespace qf {

/// The warehouse's claim states; the server may send others, which mean there is nothing to claim.
enum E_WAREHOUSE_STATE : int32_t {
    WAREHOUSE_UNCLAIMED = 0,
    WAREHOUSE_CLAIMED = 1,
};

struct NewWarRecords {
    std::vector<RewardItem> m_newWarWareHouse;
    int32_t m_newWarWareHouseState = WAREHOUSE_UNCLAIMED;
    std::vector<GuildWar_PointDetail> m_newWarPointDetails;
    std::vector<FightReport> reports;

    /// A page of reports: a first page replaces the list, later ones add to it. A monster troop's name key becomes
    /// its name, and its guild the monsters'.
    void applyReports(const MsgGuildWarReportRes& page);
    /// The latest fight time of the reports, 0 for none.
    int64_t latestFightTime() const;
    /// The reports later than the stored seen state "war_time" of this war; all of them for another war's state.
    int32_t countUnseen(const std::string& seenState, int32_t warId) const;
};

} // namespace qf
