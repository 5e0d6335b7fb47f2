#include "sandbox/server/answers/Answers.h"

namespace qf {
namespace {

constexpr void (*kModules[])(Sandbox&) = {
    answerDownloads, answerLogin, answerRole, answerCardCollection, answerCommon,
};

} // namespace

void teachAllAnswers(Sandbox& sandbox) {
    for (const auto teach : kModules)
        teach(sandbox);
}

} // namespace qf
