/*
 * Works out what the activity features need from the handler's records: sign-in rewards, money
 * boxes, trader bonuses, the consumption ranking and festival quests. The caller passes in the
 * time and the feature switches, and only dressMoneyBox and updatePieceCount change what they are
 * given. consumeAwardStatus builds on findConsumeRankAward, and questState on maskBit. The
 * single-entry finders return pointers into the record passed in, so these last no longer than its
 * entries.
 */
#include "game/activity/model/ActivityRules.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/Translate.h"

#include <algorithm>
#include <ranges>

namespace qf::ActivityRules {
namespace {

constexpr size_t kMaskBits = 32;
constexpr int32_t kMonthsPerYear = 100; // A month code is year × 100 + month.
constexpr size_t kPreviewFields = 3;
constexpr int32_t kRatioScale = 10'000;

struct MoneyBoxArt {
    int32_t boxType;
    std::string_view storeIcon;
    std::string_view closedPicture;
    std::string_view openPicture;
};

constexpr MoneyBoxArt kMoneyBoxArt[] = {
    {0, "formal_icon_a547", "formal_icon_a541", "formal_icon_a542"},
    {1, "formal_icon_a548", "formal_icon_a543", "formal_icon_a544"},
    {2, "formal_icon_a549", "formal_icon_a545", "formal_icon_a546"},
};
constexpr std::string_view kMoneyBoxSprite = "pig";

} // namespace

bool maskBit(int32_t mask, size_t index) {
    // The shift works on the unsigned value, so a negative mask brings in no copies of its sign
    // bit. Index 33 reads bit 1.
    return (static_cast<uint32_t>(mask) >> (index % kMaskBits) & 1U) != 0;
}

int32_t signInMonth(int32_t monthCode) {
    // Code 202403 gives 3.
    return monthCode % kMonthsPerYear;
}

std::vector<KEY_VAL> signInRewards(const std::vector<int32_t>& kinds, const std::vector<int32_t>& values) {
    std::vector<KEY_VAL> rewards;
    // Starting at 1 skips the leading entry, so day 1's reward lands at index 0. The shorter list
    // sets the end: 4 kinds and 3 values give 2 rewards.
    for (size_t day = 1; day < kinds.size() && day < values.size(); ++day)
        rewards.push_back({kinds[day], values[day]});
    return rewards;
}

int32_t nextSignInKind(const SignInState& signIn) {
    // The count of signed days is also the zero-based index of the next one. A negative count
    // turns into a huge size_t and fails the bound below.
    const auto day = static_cast<size_t>(signIn.signedDays);
    return day < signIn.rewards.size() ? signIn.rewards[day].key : static_cast<int32_t>(ERewardItemType::Nothing);
}

std::vector<AwardBagPreviewItem> parsePreviewText(std::string_view text) {
    std::vector<AwardBagPreviewItem> items;
    if (text.empty())
        return items;
    for (const std::string& part : StringUtil::splitString(text, "|")) {
        const std::vector<std::string> fields = StringUtil::splitString(part, "_");
        // In "1_20_3|4_5" the second part has two fields and is dropped; fields after the third
        // are ignored.
        if (fields.size() >= kPreviewFields)
            items.push_back({.kind = StringUtil::str2int(fields[0]),
                             .defId = StringUtil::str2int(fields[1]),
                             .unused = StringUtil::str2int(fields[2])});
    }
    return items;
}

std::string milestoneText(std::string_view keys) {
    if (keys.empty())
        return {};
    std::vector<std::string> lines;
    for (const std::string& line : StringUtil::splitString(keys, "|")) {
        const std::vector<std::string> parts = StringUtil::splitString(line, ":");
        // A line without a key is left out, arguments and all, so ":x|KEY" gives one line. When no
        // line remains, the heading is not shown either.
        if (parts.front().empty())
            continue;
        StringBuilder builder(tr(parts.front()));
        for (const std::string& argument : parts | std::views::drop(1))
            builder.add(tr(argument));
        lines.push_back(builder.build());
    }
    if (lines.empty())
        return {};
    return formatText("#0\n#1", tr("MONEY_BOX_MAIN_C_EXTRA_TAG"), StringUtil::joinString(lines, "\n"));
}

void dressMoneyBox(MONEY_BOX_INFO& box) {
    // Each kind has a name of its own: the key is the one with the kind in it.
    box.name = tr(formatText("MONEY_BOX_NAME_TYPE_#0", box.boxType));
    // boxType must be set before this call. The name above is written for a kind without art too,
    // while the pictures are cleared so that none from an earlier call remain.
    const auto* art = std::ranges::find(kMoneyBoxArt, box.boxType, &MoneyBoxArt::boxType);
    if (art == std::end(kMoneyBoxArt)) {
        box.storeIcon = box.closedPicture = box.openPicture = box.spriteName = {};
        return;
    }
    box.storeIcon = art->storeIcon;
    box.closedPicture = art->closedPicture;
    box.openPicture = art->openPicture;
    box.spriteName = kMoneyBoxSprite;
}

bool isMoneyBoxEnable(const MoneyBoxState& boxes, bool switchOn, int64_t now) {
    if (!switchOn)
        return false;
    const auto hasStatus = [&](int32_t status) {
        return std::ranges::count(boxes.boxes | std::views::values, status, &MONEY_BOX_INFO::status);
    };
    // A box that is filling keeps the offer up even after endTime.
    if (hasStatus(MONEY_BOX_INFO::Filling) > 0)
        return true;
    // An empty map ends here as well, since 0 opened equals 0 boxes. Past this point at least one
    // box is neither filling nor opened, so the window decides: with endTime 100, 99 passes and
    // 100 does not.
    if (hasStatus(MONEY_BOX_INFO::Opened) == static_cast<ptrdiff_t>(boxes.boxes.size()))
        return false;
    return boxes.endTime > 0 && now > 0 && now < boxes.endTime;
}

const MONEY_BOX_INFO* findMoneyBoxByItem(const MoneyBoxState& boxes, int32_t productId) {
    for (const MONEY_BOX_INFO& box : boxes.boxes | std::views::values) {
        if (std::ranges::find(box.productIds, productId) != std::ranges::end(box.productIds))
            return &box;
    }
    return nullptr;
}

int32_t favorAddition(const TraderState& trader, int32_t favorType) {
    const auto bonus = std::ranges::find(trader.favorBonuses, favorType, &KEY_VAL::key);
    if (bonus == trader.favorBonuses.end())
        return 0;
    // The product is taken in 64 bits because 300,000 × 10,000 already exceeds int32_t. The
    // division drops the fraction: base 505 at ratio 2,500 gives 126.
    return static_cast<int32_t>(static_cast<int64_t>(trader.bonusBase) * bonus->value / kRatioScale);
}

const RankAward* findConsumeRankAward(const ConsumeRankingState& consume, int32_t rank) {
    const auto award = std::ranges::find_if(consume.rankAwards, [rank](const RankAward& candidate) {
        // Both ends of the range count, and the first matching entry wins if ranges overlap.
        return candidate.rankFrom <= rank && rank <= candidate.rankTo;
    });
    return award == consume.rankAwards.end() ? nullptr : &*award;
}

// The order of the checks matters: each one relies on the earlier ones having failed. The second
// awardEnd itself still belongs to the reward window.
ConsumeAwardStatus consumeAwardStatus(const ConsumeRankingState& consume, bool switchOn, int64_t now) {
    using enum ConsumeAwardStatus;
    if (!switchOn)
        return Off;
    if (now < consume.rankingStart)
        return NotStarted;
    if (now < consume.awardStart)
        return Running;
    if (now > consume.awardEnd)
        return Over;
    // Checked before the rank, so a player who has taken the award sees Taken whatever ownRank
    // says.
    if (consume.awardTaken)
        return Taken;
    return findConsumeRankAward(consume, consume.ownRank) ? Claimable : Unranked;
}

int32_t consumeSelfRank(const ConsumeRankingState& consume) {
    // With no awards this stays 0, so a positive rank becomes -1 while rank 0 stays 0. With awards
    // up to rank 50, rank 50 is returned and 51 gives -1.
    int32_t lastRewarded = 0;
    for (const RankAward& award : consume.rankAwards)
        lastRewarded = std::max(lastRewarded, award.rankTo);
    return consume.ownRank > lastRewarded ? -1 : consume.ownRank;
}

QuestState questState(const FestivalMultiCfg::MultiQuest& quest, int32_t serverCount, int32_t ownCount,
                      int32_t claimedMask) {
    using enum QuestState;
    const bool serverReached = serverCount >= quest.serverTarget;
    const bool ownReached = ownCount >= quest.personalTarget;
    if (!serverReached)
        return ownReached ? ServerShort : Neither;
    if (!ownReached)
        return OwnShort;
    // The claimed bit is read only once both targets are met. Quest ids are taken modulo 32 there,
    // so ids 1 and 33 would share a bit.
    return maskBit(claimedMask, static_cast<size_t>(quest.questId)) ? Claimed : Claimable;
}

int32_t pieceCount(const std::vector<FestivalPieceCount>& counters, int32_t kind, int32_t defId) {
    const auto counter = std::ranges::find_if(counters, [&](const FestivalPieceCount& candidate) {
        return candidate.pieceKind == kind && candidate.pieceDefId == defId;
    });
    return counter == counters.end() ? 0 : counter->count;
}

void updatePieceCount(std::vector<FestivalPieceCount>& counters, const FestivalPieceCount& counter) {
    // The server updates the player's leading piece only; any other counter waits for the whole list.
    if (!counters.empty() && counters.front().pieceKind == counter.pieceKind &&
        counters.front().pieceDefId == counter.pieceDefId)
        counters.front() = counter;
}

} // namespace qf::ActivityRules
