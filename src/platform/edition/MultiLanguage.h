#pragma once

#include "platform/edition/Edition.h"

namespace qf {

/// The languages that the multi-language edition speaks, of which the player chooses one.
constexpr LANGUAGES kMultiLanguageChoices[] = {LANGUAGES::German, LANGUAGES::French, LANGUAGES::Russian};

} // namespace qf
