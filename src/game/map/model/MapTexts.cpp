/*
 * Turns pass conditions, their results and rewards into translated text. formatSingleCondition
 * words one condition, and both the plain list and the marked list are built on it, so a condition
 * reads the same before and after a fight. A condition without text is left out of both lists, and
 * a list that ends up empty reads as a plain victory. The two reward overloads differ in their
 * source, drop kinds or concrete amounts, but both give only joined names.
 */
#include "game/map/model/MapTexts.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/common/model/ResultText.h"
#include "game/common/model/StringConfig.h"

namespace qf {
namespace {

constexpr std::string_view kRaceKeys[] = {
    "Have at least #0 Cards of class 0",
    "Have at least #0 Cards of class 1",
    "Have at least #0 Cards of class 2",
    "Have at least #0 Cards of class 3",
};

constexpr ResultText<DROP_EXPLAIN> kDropKeys[] = {
    {DROP_EXPLAIN::Money, "DROP_EXPLAIN_MONEY"},
    {DROP_EXPLAIN::Exp, "DROP_EXPLAIN_EXP"},
    {DROP_EXPLAIN::Scroll, "DROP_EXPLAIN_SCROLL"},
    {DROP_EXPLAIN::Card, "DROP_EXPLAIN_CARD"},
};

std::string markOf(bool isMet) {
    return StringConfig::getInstance()->getStringByKey(isMet ? "MAP_PASS" : "MAP_NOPASS");
}

} // namespace

std::optional<std::string> formatSingleCondition(const AREA_PASS_CONDITION_tag& condition) {
    using enum AREA_PASS_CONDITION_TYPE;
    // What the two values mean depends on the type. Where both are used, the first selects the
    // hero type, star or race and the second is the count, hence the swapped arguments below.
    const auto [first, second] = condition.values;
    switch (condition.type) {
    case KillHero: return tr("other hero killed");
    case DestroyAllCards: return tr("The other CARDS completely destroyed");
    case KeepHeroLife: return tr("Victory, our hero life value not less than #0%", first);
    case NoHero: return tr("Card in the group without hero");
    case WithinRounds: return tr("#0 rounds in the victory", first);
    case FewLosses: return tr("Each other when the hero died, their card in the graveyard to be less than #0", first);
    case HeroesOfType: return tr("Have least #0 Heros of Hero Type #1", second, first);
    case CardsOfStar: return tr("Have at least #0 #1-Stars Cards", second, first);
    // A race beyond the table takes the last key: 7 is worded as class 3. A negative one becomes
    // huge in the cast to size_t and ends there too, so the index stays in range.
    case CardsOfRace: return tr(kRaceKeys[std::min(static_cast<size_t>(first), std::size(kRaceKeys) - 1)], second);
    default: return std::nullopt;
    }
}

std::string formatPassConditionDesc(PassConditions conditions) {
    std::vector<std::string> lines;
    for (const AREA_PASS_CONDITION_tag& condition : conditions) {
        if (auto line = formatSingleCondition(condition))
            lines.push_back(std::move(*line));
    }
    return lines.empty() ? tr("Victory") : StringUtil::joinString(lines, "\n");
}

bool checkPassResult(AREA_PASS_CONDITION_TYPE type, std::span<const AreaPassRs> results) {
    const AreaPassRs* result = findRow(results, &AreaPassRs::type, static_cast<int32_t>(type));
    return !result || result->passed;
}

PassResultDesc formatPassResultDesc(PassConditions conditions, std::span<const AreaPassRs> results) {
    std::vector<std::string> lines;
    bool isAllMet = true;
    // Only as many conditions as there are results are looked at: with three conditions and two
    // results the third gets no line. A condition without text still uses up one of these places.
    for (const AREA_PASS_CONDITION_tag& condition : conditions.first(std::min(conditions.size(), results.size()))) {
        if (const auto line = formatSingleCondition(condition)) {
            // The result is looked up by type, not by position, so the results may come in another
            // order than the conditions.
            const bool isMet = checkPassResult(condition.type, results);
            lines.push_back(*line + markOf(isMet));
            // Only conditions that got a line count here, so the flag agrees with the marks the
            // player sees.
            isAllMet &= isMet;
        }
    }
    return {lines.empty() ? tr("Victory") + markOf(true) : StringUtil::joinString(lines, "\n"), isAllMet};
}

std::string formatPassRewardDesc(std::span<const DROP_EXPLAIN> drops) {
    std::vector<std::string> names;
    for (const DROP_EXPLAIN drop : drops) {
        // A drop kind that is not in kDropKeys yields an empty key and is skipped.
        if (const std::string_view key = findResultKey(kDropKeys, drop); !key.empty())
            names.push_back(StringConfig::getInstance()->getStringByKey(key));
    }
    return StringUtil::joinString(names, tr(","));
}

std::string formatPassRewardDesc(const EXTRA_REWARD& reward) {
    const std::pair<int32_t, std::string_view> kinds[] = {
        {reward.hero, "hero"}, {reward.card, "card"}, {reward.coins, "coins"}, {reward.exp, "exp"}};
    std::vector<std::string> names;
    for (const auto& [value, key] : kinds) {
        // The value only decides whether the name appears; neither the amount nor the id is shown.
        if (value != 0)
            names.push_back(tr(key));
    }
    return StringUtil::joinString(names, tr(","));
}

} // namespace qf
