/*
 * Works out what the gamble board plays and shows, without keeping state of its own. One part is
 * arithmetic on the values of a reply: which landings may be played, which cells are lit, how full
 * the meter is and how long a highlight step takes. The other part builds the reward log's text,
 * looking up names in the card, hero and gem configs, which must exist by then. An unknown
 * definition yields an empty string there, and the line builders drop the whole line when the
 * prize is empty.
 */
#include "game/activity/model/GambleRules.h"

#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/gem/model/GemConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "protocol/records/ExtraAwards.h"

#include <algorithm>

namespace qf::GambleRules {
namespace {

using enum EGamebleReward;
using Usage = GameDefine::DECK_USAGE;
using Source = GambleState::BigWinList::Source;

/// The first cell of each light line; the line's cells follow it 4 apart.
constexpr int32_t kLineStart = 1;
// A step of 4 between cells and a shift of one between lines keep the three lines from sharing a
// cell; cells 0, 4 and 8 belong to none.
constexpr int32_t kLineStride = 4;

// The part that card, hero and gem types have in common, so that the text helpers below serve all
// three.
struct Named {
    int32_t star = 0;
    std::string name;
};

// Artifacts are looked up in the card config as well; the usage tells them from cards.
std::optional<Named> cardOf(int32_t defId, Usage usage) {
    const auto* type = CardConfig::getInstance()->getCardTypeOfDef(defId, usage);
    return type ? std::optional(Named{type->m_iStar, type->m_sDisplayName}) : std::nullopt;
}

std::optional<Named> heroOf(int32_t defId) {
    const auto* type = HeroConfig::getInstance()->getHeroTypeOfDef(defId);
    return type ? std::optional(Named{type->Star, type->Name}) : std::nullopt;
}

std::optional<Named> gemOf(int32_t defId) {
    const GemConfig& gems = *GemConfig::getInstance();
    const auto* def = gems.getGemDef(defId);
    // A gem takes two lookups, definition and then type, and either one may fail.
    const auto* type = def ? gems.getGemType(def->type) : nullptr;
    return type ? std::optional(Named{type->m_iStar, type->m_sDisplayName}) : std::nullopt;
}

/// "KEY_#0_#1_#2" with the star, the name and the count, or nothing for an unknown definition.
std::string starNameCount(std::string_view key, const std::optional<Named>& named, int32_t count) {
    return named ? trMarkup(key, named->star, named->name, count) : std::string{};
}

std::string starName(std::string_view key, const std::optional<Named>& named) {
    return named ? trMarkup(key, named->star, named->name) : std::string{};
}

std::string nameOnly(std::string_view key, const std::optional<Named>& named) {
    return named ? trMarkup(key, named->name) : std::string{};
}

// An empty result is the sign for a reward that cannot be named; bigWinLine relies on it.
std::string bigWinReward(const RewardItem& reward) {
    const int32_t count = reward.count;
    switch (reward.kind) {
    case ERewardItemType::Gold: return trMarkup("REWARD_LOG_GET_COIN_#0", count);
    case ERewardItemType::Cash: return trMarkup("REWARD_LOG_GET_CASH_#0", count);
    case ERewardItemType::Card:
        return starNameCount("REWARD_LOG_GET_CARD_#0_#1_#2", cardOf(reward.id, Usage::Card), count);
    case ERewardItemType::Experience: return trMarkup("REWARD_LOG_GET_EXP_#0", count);
    case ERewardItemType::Honor: return trMarkup("REBATE_HONOR_X#0", count);
    case ERewardItemType::CardPiece:
        return starNameCount("REWARD_LOG_CARD_PIECE_#0_#1_#2", cardOf(reward.id, Usage::Card), count);
    case ERewardItemType::HeroPiece: return starNameCount("REWARD_LOG_HERO_PIECE_#0_#1_#2", heroOf(reward.id), count);
    case ERewardItemType::Hero: return starNameCount("REWARD_LOG_GET_HERO_#0_#1_#2", heroOf(reward.id), count);
    // The gem text has no place for the star, so starNameCount does not fit here.
    case ERewardItemType::Gem: {
        const auto gem = gemOf(reward.id);
        return gem ? trMarkup("REWARD_LOG_GET_GEM_#0_#1", gem->name, count) : std::string{};
    }
    case ERewardItemType::GuildPoint: return trMarkup("REWARD_LOG_GET_LEGION_POINT_#0", count);
    case ERewardItemType::Artifact:
        return starNameCount("REWARD_LOG_GET_ARTIFACT_#0_#1_#2", cardOf(reward.id, Usage::Artifact), count);
    case ERewardItemType::ArtifactPiece:
        return starNameCount("REWARD_LOG_ARTIFACT_PIECE_#0_#1_#2", cardOf(reward.id, Usage::Artifact), count);
    case ERewardItemType::ArtifactScore: return trMarkup("REWARD_LOG_GET_ARTIFACT_SCORE_#0", count);
    default: return {};
    }
}

} // namespace

GambleBoardMode modeOfState(int32_t luckyValue, int32_t luckyMax, GambleBoardMode reported) {
    // Only a normal board is promoted: at 100 of 100 it becomes lucky, while a board reported as
    // platinum stays platinum.
    return reported == GambleBoardMode::Normal && luckyValue >= luckyMax ? GambleBoardMode::Lucky : reported;
}

int32_t playableResult(const MsgRunGambleResult& answer) {
    // The server's refusal goes first and is passed on as its own code; the landing is checked
    // only for an accepted spin.
    if (answer.result != PlainResult::Ok)
        return static_cast<int32_t>(answer.result);
    return GambleState::isCell(answer.stopCell) ? 0 : kOffBoardLanding;
}

std::vector<GambleState::GambleResBonus> playableBonuses(const MsgRunGambleResult& answer) {
    std::vector<GambleState::GambleResBonus> bonuses;
    std::ranges::copy_if(answer.bonuses, std::back_inserter(bonuses),
                         [](const auto& bonus) { return GambleState::isCell(bonus.stopCell); });
    return bonuses;
}

int32_t lightsAfterSpin(int32_t flags, bool lightHit, int32_t cell) {
    // The range check comes before the shift, since shifting by 32 or more, or by a negative
    // count, is undefined.
    if (!lightHit || cell < 0 || cell >= GambleState::kMaskBits)
        return flags;
    // The bit is shifted as unsigned so that cell 31 can use the top bit. With flags 2, a hit on
    // cell 5 gives 2 | 32 = 34.
    return flags | static_cast<int32_t>(1U << static_cast<uint32_t>(cell));
}

std::vector<RewardItem> extraDrops(const ExtraAwards& drop) {
    std::vector<RewardItem> items;
    for (const KEY_VAL& pair : drop.giftItems)
        items.push_back({ERewardItemType::GiftItem, pair.key, pair.value});
    if (drop.reward28 > 0)
        items.push_back({ERewardItemType::PeachHouseCoin, drop.reward28, drop.reward28});
    return items;
}

int32_t spinsToLucky(int32_t luckyValue, int32_t luckyMax, int32_t luckyStep) {
    // The step is raised to at least 1 to avoid dividing by zero. The division rounds down: 65
    // points missing at 10 a spin give 6.
    return (luckyMax - luckyValue) / std::max(luckyStep, 1);
}

float meterOffset(int32_t luckyValue, int32_t luckyMax) {
    if (luckyMax <= 0)
        return 0;
    // Runs from 0 for an empty meter to -0.5 for a full one; 30 of 120 gives -0.125.
    return -kMeterSpan * static_cast<float>(luckyValue) / static_cast<float>(luckyMax);
}

int32_t cellOfLine(int32_t line, int32_t position) {
    return kLineStart + line + position * kLineStride;
}

std::optional<int32_t> completedLightLine(int32_t flags) {
    for (int32_t line = 0; line < kLightLines; ++line) {
        bool complete = true;
        for (int32_t position = 0; position < kCellsInLine; ++position)
            complete = complete && GambleState::hasBit(flags, cellOfLine(line, position));
        if (complete)
            return line;
    }
    return std::nullopt;
}

int32_t cellBackground(GambleBoardMode mode, int32_t index) {
    constexpr int32_t kPlain = 0;
    constexpr int32_t kFirstFace = 3;
    constexpr int32_t kSecondFace = 4;
    constexpr int32_t kPlatinumPeriod = 3;
    switch (mode) {
    // Lucky boards alternate the two faces by cell; platinum boards put the first face on cells 0,
    // 3, 6 and so on, and the second on the two cells between.
    case GambleBoardMode::Lucky: return index % 2 == 0 ? kFirstFace : kSecondFace;
    case GambleBoardMode::Platinum: return index % kPlatinumPeriod == 0 ? kFirstFace : kSecondFace;
    default: return kPlain;
    }
}

std::string modeTransition(GambleBoardMode from, GambleBoardMode to) {
    // The text uses the numeric values of the modes, which spinIndex compares literally, so
    // renumbering the enum would break that match.
    const auto text = [](GambleBoardMode mode) { return std::to_string(static_cast<int32_t>(mode)); };
    return from == to ? text(to) : text(from) + "_" + text(to);
}

int32_t spinIndex(std::string_view transition) {
    // Matches a mode that stayed or was just entered from the normal board. A return to the normal
    // board, such as "1_0", falls through to 0.
    if (transition == "1" || transition == "0_1")
        return static_cast<int32_t>(GambleBoardMode::Lucky);
    if (transition == "2" || transition == "0_2")
        return static_cast<int32_t>(GambleBoardMode::Platinum);
    return static_cast<int32_t>(GambleBoardMode::Normal);
}

float stepIntervalMs(float speed) {
    // Speed 1 gives 6 * 17 = 102 ms and speed 2 gives 51 ms. The speed must stay above zero, as it
    // is the divisor.
    return kStepFrames / speed * kFrameMs;
}

MonthLeft monthLeft(int32_t daysInMonth, int32_t dayOfMonth, int32_t hour, int32_t minute) {
    constexpr int32_t kMinutesPerHour = 60;
    constexpr int32_t kHoursPerDay = 24;
    // Counted as the board counts it: the hour under way shows as its remaining minutes, 1 to 60.
    return {.days = daysInMonth - dayOfMonth, .hours = kHoursPerDay - 1 - hour, .minutes = kMinutesPerHour - minute};
}

std::string bigWinLine(const GambleState::BigWinList& entry) {
    std::string reward = bigWinReward(entry.reward);
    // Checked before the rest is put together, so that no line appears with a player's name but no
    // prize.
    if (reward.empty())
        return {};
    std::string source;
    // Any other source adds no text between the name and the reward.
    if (entry.source == Source::Jackpot)
        source = tr("REWARD_LOG_JACKPOT");
    else if (entry.source == Source::Light)
        source = tr("REWARD_LOG_LIGHT");
    return trMarkup("REWARD_LOG_NAME_#0", entry.playerName) + source + reward;
}

std::string winnerTitle(const GambleState::WinListItem& entry) {
    return trMarkup(entry.luckyFull ? "WINNER_INFO_ITEM_LUCKY_FULL_#0" : "WINNER_INFO_ITEM_CONGRATURATION_#0",
                    entry.playerName);
}

std::string winnerPrize(const GambleState::WinListItem& entry, bool full) {
    // The value is an amount for kinds such as gold or cash, but a definition id for cards,
    // heroes, gems and artifacts.
    const int32_t value = entry.prize.value;
    // The prize kind uses the board's own numbering, so it must not be read as an ERewardItemType.
    switch (EGamebleReward{entry.prize.kind}) {
    case Experience: return trMarkup("WINNER_INFO_ITEM_GET_EXP_#0", value);
    case Gold: return trMarkup("WINNER_INFO_ITEM_GET_COIN_#0", value);
    case Cash: return trMarkup("WINNER_INFO_ITEM_GET_CASH_#0", value);
    case Card: return starName("WINNER_INFO_ITEM_GET_CARD_#0_#1", cardOf(value, Usage::Card));
    case Gem: return nameOnly("WINNER_INFO_ITEM_GET_GEM_#0", gemOf(value));
    case Artifact: return nameOnly("WINNER_INFO_ITEM_GET_ARTIFACT_#0", cardOf(value, Usage::Artifact));
    case ArtifactPiece: return nameOnly("WINNER_INFO_ITEM_GET_ARTIFACT_PIECE_#0", cardOf(value, Usage::Artifact));
    default: break;
    }
    // Kinds named in both forms have returned by now, even those whose definition was unknown and
    // gave an empty text. The short form stops here.
    if (!full)
        return {};
    switch (EGamebleReward{entry.prize.kind}) {
    case CardPiece: return starName("WINNER_INFO_ITEM_GET_CARD_PIECE_#0_#1", cardOf(value, Usage::Card));
    case HeroPiece: return starName("WINNER_INFO_ITEM_GET_HERO_PIECE_#0_#1", heroOf(value));
    case Hero: return starName("WINNER_INFO_ITEM_GET_HERO_#0_#1", heroOf(value));
    case Jackpot: return trMarkup("WINNER_INFO_ITEM_GET_JACKPOT_#0", value);
    case Bonus: return trMarkup("WINNER_INFO_ITEM_GET_BONUS_#0", value);
    case GambleScore: return trMarkup("WINNER_INFO_ITEM_GET_GAMBLE_SCORE_#0", value);
    case ArtifactScore: return trMarkup("WINNER_INFO_ITEM_GET_ARTIFACT_SCORE_#0", value);
    default: return {};
    }
}

std::string winnerLine(const GambleState::WinListItem& entry) {
    // Asks for the full form, so that pieces, heroes, jackpots and scores get a log line too.
    std::string prize = winnerPrize(entry, true);
    if (prize.empty())
        return {};
    constexpr std::string_view kGap = "    ";
    return winnerTitle(entry) + std::string(kGap) + prize;
}

} // namespace qf::GambleRules
