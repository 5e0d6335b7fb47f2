#include "app/lists/Lists.h"
#include "base/StreamReader.h"
#include "game/common/model/IBaseConfig.h"
#include "game/common/view/MsgboxMgr.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "net/local/LocalMessages.h"
#include "protocol/Registry.h"
#include "tests/fuzz/GameStart.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

namespace {

/// The game's window classes and tables from the sample content, and every handler with its views, as the game
/// starts them.
bool startGame() {
    startGameWithViews();
    return true;
}

} // namespace

/// Messages from the server and the host as the handlers take them: two bytes pick a message, then its body, and
/// again. The server's come first, then the host's.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool started = startGame();
    static const MessageTypes fromServer = protocolMessages(), fromHost = localMessages();
    const size_t count = fromServer.size() + fromHost.size();

    StreamReader reader(data, size);
    uint16_t pick = 0;
    while (reader.read(pick)) {
        const bool isLocal = pick % count >= fromServer.size();
        auto message =
            isLocal ? fromHost[pick % count - fromServer.size()].create() : fromServer[pick % count].create();
        if (!message->fromStream(reader))
            break;
        IMsgMgr::getInstance()->addDispatchMessage(std::move(message), {},
                                                   isLocal ? IMsgMgr::MSG_SOURCE_LOCAL : IMsgMgr::MSG_SOURCE_NETWORK);
    }
    IMsgMgr::getInstance()->dispatchMessageQueue();
    stubbed->runFrame();

    // Each input starts from the same game, so that one found here fails alone: the boxes and the queue go, and the
    // server's clock that a restart keeps.
    UiSystem::getInstance()->closeAllModalWindows();
    for (IMsgHandler* handler : listHandlers())
        handler->reset();
    MsgboxMgr::getInstance()->reset();
    HandlerHeartbeat::getInstance()->forgetServerClock();
    return 0;
}
