#include "app/lists/Lists.h"
#include "base/StringUtil.h"
#include "game/common/model/IBaseConfig.h"
#include "game/pvp/model/HandlerSuperPvp.h"
#include "protocol/messages/PeakArena.h"
#include "tests/fuzz/GameStart.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/Deliver.h"
#include "tests/support/StubbedUi.h"

#include <cstdlib>

using namespace qf;

namespace {

/// How the rounds of an input are taken, by its first byte: as the texts that the server sends, or as the battles
/// themselves, which are deflated and put in base64 first so that a search reaches the battle reader.
enum class Form : uint8_t { Sent, Battles, Count };

bool startGame() {
    startTablesAndHandlers();
    return true;
}

} // namespace

/// A byte for the form, then the three rounds of a peak arena fight apart by kFileBreak.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool started = startGame();
    if (size == 0)
        return 0;
    const auto form = static_cast<Form>(data[0] % static_cast<uint8_t>(Form::Count));
    const std::vector<std::string_view> rounds = splitInput(data + 1, size - 1, kPeakArenaRounds);

    MsgPeakArenaChallengUserResult result;
    for (size_t round = 0; round < kPeakArenaRounds; ++round) {
        if (form == Form::Sent) {
            result.rounds[round] = rounds[round];
            continue;
        }
        result.rounds[round] = StringUtil::encodeStoredText(rounds[round]).value_or(std::string());
        // Whatever the game deflates it reads back as it was.
        std::string decoded;
        if (!rounds[round].empty() &&
            (!HandlerSuperPvp::decodeCombatData(decoded, result.rounds[round]) || decoded != rounds[round]))
            std::abort();
    }
    deliverMessage(result);
    stubbed->runFrame();

    for (IMsgHandler* handler : listHandlers())
        handler->reset();
    return 0;
}
