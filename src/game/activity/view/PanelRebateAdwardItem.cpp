/*
 * Turns a reward into a picture and a line of text. describe tries three sources in order, and the
 * first that knows the kind wins: a keyed sentence with the count inside, a fixed translated name,
 * then a lookup by kind and id. setupUi puts that text beside a picture whose own count is
 * switched off, so the number appears in the text alone.
 */
#include "game/activity/view/PanelRebateAdwardItem.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/UniversalPieceRewards.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

using enum ERewardItemType;

/// Amounts: the key's "#0" is the count.
struct KeyedKind {
    ERewardItemType kind;
    std::string_view key;
};

constexpr KeyedKind kKeyedKinds[] = {
    {Gold, "REBATE_GOLD_X#0"},
    {Cash, "REBATE_CASH_X#0"},
    {GiftBox, "REBATE_DROP_REWARD_X#0"},
    {Experience, "REBATE_EXP_X#0"},
    {Scroll, "REBATE_SCOLL_X#0"},
    {Vip, "REBATE_VIP_X#0"},
    {Honor, "REBATE_HONOR_X#0"},
    {ScrollFragment, "REBATE_SCROLLFRAGMENT_X#0"},
    {Energy, "REBATE_ENERGY_X#0"},
    {SkyGateScore, "REBATE_ZETASCORE_X#0"},
    {CrusadeScore, "REBATE_FAIRLANDSCORE_X#0"},
    {GuildScore, "REBATE_GUILDSCORE_X#0"},
    {PeachHouseCoin, "GIFT_COUPON_POINTS_X_#0"},
    {GuildPoint, "REBATE_LEGION_POINT_X#0"},
    {SevenDayScore, "REBATE_SEVEN_DAY_SCORE_X#0"},
    {ArtifactScore, "REBATE_ARTIFACT_SCORE_X#0"},
    {PvpTicket, "REBATE_PVP_TICKET_X_#0"},
    {MonopolyTicket, "MONOPOLY_TICKET_X_#0"},
};

/// Names of their own, as translations.
struct NamedKind {
    ERewardItemType kind;
    std::string_view key;
};

// The reward's id plays no part for these kinds; each has a single name.
constexpr NamedKind kFixedNames[] = {
    {GemChip, "GEM_CHIP"},
    {ArtifactEnergy, "COMMON_REWARD_C_ARTIFACT_ENERGY"},
    {ArtifactTech, "COMMON_REWARD_C_ARTIFACT_TECH"},
    {ArtifactSkill, "COMMON_REWARD_C_ARTIFACT_SKILL"},
};

/// A name that is missing still shows its count.
std::string named(std::string_view name, int32_t count, bool showCount) {
    // A name Ruby with a count of 3 gives Ruby x 3. Without the count nothing is formatted, so the
    // name is escaped here to keep markup characters in it as plain text.
    return showCount ? formatMarkup("#0 x #1", name, count) : escapeMarkup(name);
}

} // namespace

std::string PanelRebateAdwardItem::describe(const RewardItem& reward, bool showCount) {
    // A kind found here returns before showCount is looked at, so its count is part of the text
    // even when the caller passes false.
    if (const auto* keyed = std::ranges::find(kKeyedKinds, reward.kind, &KeyedKind::kind);
        keyed != std::end(kKeyedKinds))
        return trMarkup(keyed->key, reward.count);
    if (const auto* fixed = std::ranges::find(kFixedNames, reward.kind, &NamedKind::kind);
        fixed != std::end(kFixedNames))
        return named(tr(fixed->key), reward.count, showCount);
    switch (reward.kind) {
    case Nothing: return {};
    // Named by their own tables; without a definition there is nothing to count.
    case Gem:
    case Equipment: {
        const std::string name = RewardKinds::getInstance()->getName(reward.kind, reward.id);
        return name.empty() ? std::string() : named(name, reward.count, showCount);
    }
    case Materia:
    // Unlike gems and equipment, an empty name is not filtered out: with showCount the cell still
    // reads x 3 for a count of 3.
    case GiftItem: return named(RewardKinds::getInstance()->getName(reward.kind, reward.id), reward.count, showCount);
    case UniversalPiece:
        // Only the four pieces that exist have a name, and it always has its count.
        if (!findRow(kUniversalPieceRewards, &UniversalPieceReward::id, reward.id))
            return {};
        return named(DefineConfig::getRewardNameByKey(reward.kind, reward.id), reward.count, true);
    // Kinds without a case of their own land here, so a new kind gets its name from DefineConfig
    // unless a table or case above takes it first.
    default: return named(DefineConfig::getRewardNameByKey(reward.kind, reward.id), reward.count, showCount);
    }
}

bool PanelRebateAdwardItem::postAttachedFromXml() {
    m_PanelReward = bind<ButtonReward>("m_PanelReward");
    m_LblDes = bind<RichLabel>("m_LblDes");
    return true;
}

// Needs the controls bound by postAttachedFromXml, as it uses them without a check.
void PanelRebateAdwardItem::setupUi(const RewardItem& reward, bool showCount) {
    m_PanelReward->setData({.type = reward.kind, .count = 0, .id = reward.id, .showCount = false});
    m_LblDes->setText(describe(reward, showCount));
}

} // namespace qf
