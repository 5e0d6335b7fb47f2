/*
 * Loads three XML tables into the config's vectors and makes the universal pieces available to
 * other models. Those models get callbacks instead of rows: rewards are looked up by reward id,
 * piece definitions by piece id or by type and star. `initialize` hands the callbacks over first
 * and then loads, and the lookups run against whatever `m_pieces` holds when they are called.
 */
#include "game/activity/model/ActivityConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/UniversalPieceRewards.h"
#include "game/role/model/HandlerRole.h"

namespace qf {
namespace {

using Piece = ActivityConfig::UniversalPieceInfo;

// A type that is neither card nor hero falls back to the bare number, so a star of 4 gives the
// text 4.
std::string nameOf(const Piece& piece) {
    switch (piece.type) {
    case ActivityConfig::kCardPiece: return tr("UNIVE_PRIECE_CARD_NAME_#0", piece.star);
    case ActivityConfig::kHeroPiece: return tr("UNIVE_PRIECE_HERO_NAME_#0", piece.star);
    default: return std::to_string(piece.star);
    }
}

// Takes two steps: the reward id finds a row that tells hero or card and the star, and these two
// find the piece with its name and icon. If either step finds nothing, so does the whole lookup.
std::optional<RewardFace> findFace(int rewardId) {
    const auto* reward = findRow(kUniversalPieceRewards, &UniversalPieceReward::id, rewardId);
    const int type = reward && reward->isHero ? ActivityConfig::kHeroPiece : ActivityConfig::kCardPiece;
    const Piece* piece =
        reward ? ActivityConfig::getInstance()->getUniversalPieceByTypeAndStar(type, reward->star) : nullptr;
    return piece ? std::optional(RewardFace{.name = piece->name, .iconStyle = piece->icon}) : std::nullopt;
}

// Turns a null pointer into an empty optional. The values go in by position, so their order must
// follow that of Definition.
std::optional<UNIVE_PIECES::Definition> definitionOf(const Piece* piece) {
    return piece ? std::optional(UNIVE_PIECES::Definition{piece->id, piece->star, piece->type, piece->maxCount,
                                                          piece->maxSkillLevelRate})
                 : std::nullopt;
}

void supplyPieces() {
    RewardFaces::getInstance()->supply({ERewardItemType::UniversalPiece}, findFace);
    // An id without a face gets the name of a default RewardFace.
    RewardKinds::getInstance()->supply({ERewardItemType::UniversalPiece},
                                       {.name = [](int id) { return findFace(id).value_or(RewardFace()).name; }});
    // The lambdas below keep this pointer, so the instance must outlive them.
    const ActivityConfig* table = ActivityConfig::getInstance();
    HandlerRole::getInstance()->supplyPieceDefinitions({
        .byId = [table](int id) { return definitionOf(table->getUniversalPieceByID(id)); },
        .byTypeAndStar = [table](int type,
                                 int star) { return definitionOf(table->getUniversalPieceByTypeAndStar(type, star)); },
    });
}

} // namespace

// Loading stops at the first table that fails, and the later ones are then not read. The callbacks
// stay supplied either way.
bool ActivityConfig::initialize() {
    supplyPieces();
    return loadCapsuleDescriptions() && loadUniversalPieces() && loadTaskRewards();
}

// The first match in file order wins if two rows share type and star. Null means that there is
// none.
const Piece* ActivityConfig::getUniversalPieceByTypeAndStar(int type, int star) const {
    for (const Piece& piece : m_pieces) {
        if (piece.type == type && piece.star == star)
            return &piece;
    }
    return nullptr;
}

bool ActivityConfig::loadCapsuleDescriptions() {
    const XmlTable table("configs/CapsuleDes.xml");
    for (const XmlRow& row : table.firstSection().rows("Data")) {
        // A row without an id is skipped and does not make the load fail; the result depends on
        // the table alone.
        if (const int id = row.field("m_iID").toInt(kAbsent); id != kAbsent)
            m_capsuleDescriptions.push_back({id, row.field("m_iParCount").toInt(), tr(row.field("m_sDes").toString())});
    }
    return bool(table);
}

bool ActivityConfig::loadUniversalPieces() {
    const XmlTable table("configs/UniversalPiece.xml");
    for (const XmlRow& row : table.firstSection().rows("UniversalPiece")) {
        // The id starts as absent instead of the struct's 0, so that an id left unset can be told
        // from a real 0 in the check below.
        Piece piece{.id = kAbsent};
        row.readFields("ID", piece.id, "Start", piece.star, "Type", piece.type, "MaxCount", piece.maxCount,
                       "MaxRateSkillLvup", piece.maxSkillLevelRate, "Icon", piece.icon);
        // The name is made from type and star, so it has to wait until the fields are read.
        piece.name = nameOf(piece);
        if (piece.id != kAbsent)
            m_pieces.push_back(piece);
    }
    return bool(table);
}

bool ActivityConfig::loadTaskRewards() {
    const XmlTable table("configs/ZTRewardCfg.xml");
    // Emptied first, so loading again replaces the tasks instead of adding to them.
    m_taskRewards.clear();
    // The level is a field of the table itself, not of a task row.
    m_openLevel = table.field("OpenLevel").toInt();
    for (const XmlRow& row : table.rows("TaskReward")) {
        // Filled in place through the reference, which holds until the next row is appended. No
        // row is skipped here, and `state` keeps its 0.
        ZT_Reward& reward = m_taskRewards.emplace_back();
        row.readFields("TaskId", reward.taskId, "ItemType", reward.itemType, "ItemDef", reward.itemDefId, "ItemNum",
                       reward.itemCount, "ItemExchangeIcon", reward.exchangeIcon);
        reward.description = tr(row.field("ItemDesc").toString());
        reward.exchangeTag = tr(row.field("ItemExchangeTag").toString());
    }
    return bool(table);
}

} // namespace qf
