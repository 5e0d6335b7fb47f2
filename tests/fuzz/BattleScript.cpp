#include "base/StringUtil.h"
#include "game/combat/model/StepPlayer.h"

/// The scripts of one battle, a line each. Whatever decodes must also play.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    qf::BattleScriptDecoder decoder;
    qf::CombatData data;
    qf::StepPlayer player(data, qf::ICombatView::none(), qf::kNoAction);
    for (const std::string& text : qf::StringUtil::splitString(qf::asText({bytes, size}), "\n")) {
        std::string error;
        if (auto script = decoder.decode(text, error))
            data.addScript(std::move(*script));
        while (data.hasSteps()) {
            player.start(data.takeStep());
            player.nextAction();
        }
    }
    return 0;
}
