/*
 * Answers the name and the icon of a reward kind from two sources: a fixed table of rows, and a
 * map of suppliers that modules register on one shared instance. getName prefers the row's key and
 * turns to the supplier when there is none. getIcon takes the row's icon for the id 0 or when no
 * icon function is supplied, and otherwise asks the supplier. A supplier has to be registered
 * before its kind is asked about, since until then the answer is the row's, a fallback or empty.
 */
#include "game/common/model/RewardKinds.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/Currency.h"
#include "gui/style/StyleMgr.h"

namespace qf {
namespace {

using enum ERewardItemType;

struct Row {
    ERewardItemType kind;
    std::string_view nameKey;
    std::string_view icon; ///< For a supplied kind, what stands for any of them.
};

constexpr std::string_view kAnyCard = "lobby_icon_a71";
constexpr std::string_view kAnyPiece = "lobby_icon_a168";

// Gives null for a kind without a row, such as MonopolyProp, so callers test the result. The table
// is built on the first call, which is when Currency is asked for its icons, and it then lasts as
// long as the program. Its rows hold views and not copies, so the text behind them must last as
// long.
const Row* rowOf(ERewardItemType kind) {
    const auto iconOf = [](money_type money) { return Currency::of(money).icon; };
    static const Row rows[] = {
        {Gold, "JingBi", iconOf(money_type::Gold)},
        {Cash, "JingZhuan", iconOf(money_type::Cash)},
        {GiftBox, "LiBao", "lobby_icon_a127"},
        {Experience, "JingYan", "lobby_icon_a123"},
        {Scroll, "MoHuanQuan", iconOf(money_type::Scroll)},
        {Vip, "VIP", "formal_icon_a029"},
        {Honor, "RongYu", iconOf(money_type::Honor)},
        {ScrollFragment, {}, iconOf(money_type::Scroll)},
        {Energy, "energy", iconOf(money_type::Energy)},
        {SkyGateScore, "TianGuanJiFen", iconOf(money_type::SkyGateScore)},
        {CrusadeScore, "crusade score", iconOf(money_type::CrusadeScore)},
        {GuildScore, "LEGION_GUILDSCORE", iconOf(money_type::GuildScore)},
        {GemChip, "GEM_CHIP", iconOf(money_type::GemChip)},
        {Ore, "ORE_SCORE"},
        {PeakArenaCoin, "SUPER_PVP_SCORE"},
        {LegionScore, "LEGION_SCORE"},
        {MagicBookScore, "MAGIC_BOOK_C_SCORE", iconOf(money_type::MagicBookScore)},
        {PeachHouseCoin, "GIFT_COUPON_POINTS", iconOf(money_type::PeachHouseCoin)},
        {GuildPoint, "LEGION_POINT", iconOf(money_type::GuildPoint)},
        {DigBombScore, "DIG_BOMB_C_SCORE", "formal_icon_a526"},
        {FavorScore, "COMMON_FAVOR_C_SCORE", "formal_icon_a555"},
        {GambleScore, "Gameble_Score", "turntable_points"},
        {SevenDayScore, "SEVEN_DAY_SCORE", iconOf(money_type::SevenDayScore)},
        {ArtifactEnergy, "COMMON_REWARD_C_ARTIFACT_ENERGY", "divine_fragments"},
        {ArtifactTech, "COMMON_REWARD_C_ARTIFACT_TECH", "arcane_fragments"},
        {ArtifactSkill, "COMMON_REWARD_C_ARTIFACT_SKILL", "god_skills_debris"},
        {ArtifactScore, "ARTIFACT_SCORE", iconOf(money_type::ArtifactScore)},
        {PvpTicket, "COMMON_PVP_TICKET", "pvp_icon"},
        {MonopolyTicket, "COMMON_MONOPOLY_TICKET", "formal_icon_a575"},
        {MonopolyCoin, "COMMON_MONOPOLY_CASH", iconOf(money_type::MonopolyCoin)},
        {MonopolyMoney, "MONOPOLY_GAME_MONEY", iconOf(money_type::MonopolyMoney)},
        {MonopolyScore, "COMMON_MONOPOLY_SCORE", iconOf(money_type::MonopolyCoin)},

        // CardConfig supplies these
        {Card, {}, kAnyCard},
        {CardVariant, {}, kAnyCard},
        {CardPiece, {}, kAnyPiece},
        {Artifact, {}, kAnyPiece},
        {ArtifactPiece, {}, kAnyCard},
        {Hero, {}, kAnyCard},
        {HeroVariant, {}, kAnyCard},
        {HeroPiece, {}, kAnyCard},
        // MonoPolyConfig supplies MonopolyProp
    };
    return findRow(rows, &Row::kind, kind);
}

} // namespace

RewardKinds* RewardKinds::getInstance() {
    static RewardKinds instance;
    return &instance;
}

// Each kind gets its own copy of the whole supplier. A later call that brings only a name function
// therefore also drops the icon function given before.
void RewardKinds::supply(std::initializer_list<ERewardItemType> kinds, const Supplier& supplier) {
    for (const ERewardItemType kind : kinds)
        m_suppliers[kind] = supplier;
}

std::string RewardKinds::getName(ERewardItemType kind, int id) const {
    // A row with an empty key does not settle the name: Card has a row for its icon only, so its
    // name still comes from the supplier.
    if (const Row* row = rowOf(kind); row && !row->nameKey.empty())
        return tr(row->nameKey);
    const Supplier* supplier = findRow(m_suppliers, kind);
    const std::string name = supplier && supplier->name ? supplier->name(id) : "";
    return name.empty() && kind == MonopolyProp ? formatText("COMMON_MONOPOLY_PROP_#0", id) : name;
}

std::string RewardKinds::getIcon(ERewardItemType kind, int id) const {
    const Supplier* supplier = findRow(m_suppliers, kind);
    const bool isSupplied = supplier && supplier->icon;
    // Once icons are supplied for Card, the id 0 gives kAnyCard while the id 12 goes on to the
    // supplier. If the supplier does not know 12, the result is empty and not kAnyCard.
    if (const Row* row = rowOf(kind); row && (id == 0 || !isSupplied))
        return std::string(row->icon);
    const std::string icon = isSupplied ? supplier->icon(id) : "";
    return icon.empty() && kind == MonopolyProp ? std::string(NULL_STRING) : icon;
}

} // namespace qf
