#include "app/lists/Lists.h"
#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/TraderRules.h"
#include "game/activity/view/MsgBoxTrader.h"
#include "game/common/model/IBaseConfig.h"
#include "gui/layout/UiParser.h"
#include "protocol/messages/Trader.h"
#include "tests/fuzz/GameStart.h"
#include "tests/fuzz/InputFiles.h"
#include "tests/support/Deliver.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

namespace {

/// More than one row of the box holds.
constexpr size_t kMostOrders = 4;
/// The box lays out one order after another.
constexpr float kLayingOutSeconds = 3;
constexpr float kFrameSeconds = 0.25f;

bool startGame() {
    startGameWithViews();
    return true;
}

} // namespace

/// The trader's orders as the server describes them: for each, its content and its goods, all apart by kFileBreak.
/// They are read as the box shows them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool started = startGame();
    const std::vector<std::string_view> texts = splitInput(data, size, 2 * kMostOrders);

    MsgMysteryInfoRes answer;
    for (size_t order = 0; order < kMostOrders && !texts[2 * order].empty(); ++order) {
        const std::string_view content = texts[2 * order], goods = texts[2 * order + 1];
        TraderRules::parseContent(content);
        ActivityRules::parsePreviewText(goods);
        answer.orders.push_back({.orderId = static_cast<int32_t>(order),
                                 .bonusText = std::string(content),
                                 .goodsText = std::string(goods),
                                 .celebration = static_cast<int32_t>(order % 2)});
        answer.additions.push_back({.bought = 0, .limit = 1});
    }
    MsgBoxTrader::getInstance()->showModal();
    deliverMessage(answer);
    for (float shown = 0; shown < kLayingOutSeconds; shown += kFrameSeconds)
        stubbed->runFrame(kFrameSeconds);
    UiSystem::getInstance()->closeAllModalWindows();
    stubbed->runFrame();

    for (IMsgHandler* handler : listHandlers())
        handler->reset();
    return 0;
}
