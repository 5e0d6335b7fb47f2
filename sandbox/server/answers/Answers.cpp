#include "sandbox/server/answers/Answers.h"

namespace qf {
namespace {

// One row a line, so that lists merge.
// clang-format off
constexpr void (*kModules[])(Sandbox&) = {
    answerDownloads,
    answerLogin,
    answerRole,
    answerCardCollection,
    answerDownloads, answerLogin, answerRole,   answerCardCollection, answerCommon, answerDownloads,
    answerLogin,     answerRole,  answerCommon, furnishHeroes,        answerGems,   answerEquipment,
    // One a line, so that merging two additions repeats none.
    answerDownloads,
    answerLogin,
    answerRole,
    answerCardCollection,
    answerCommon,
    answerGems,
    answerEquipment,
    answerCombat,
};
// clang-format on

} // namespace

void teachAllAnswers(Sandbox& sandbox) {
    for (const auto teach : kModules)
        teach(sandbox);
}

} // namespace qf
