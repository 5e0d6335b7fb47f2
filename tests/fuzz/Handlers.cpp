#include "app/lists/Lists.h"
#include "base/StreamReader.h"
#include "game/common/model/IBaseConfig.h"
#include "gui/layout/UiParser.h"
#include "net/IMsgMgr.h"
#include "protocol/Registry.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

namespace {

/// The game's window classes and tables from the sample content, and every handler, as the game starts them.
bool startGame() {
    addWindowClasses(*UiParser::getInstance());
    addActionElements();
    for (IBaseConfig* table : listTables())
        table->initialize();
    for (IMsgHandler* handler : listHandlers())
        handler->initialize();
    return true;
}

} // namespace

/// Messages from the server as the handlers take them: two bytes pick a message, then its body, and again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool started = startGame();
    static const MessageTypes types = protocolMessages();

    StreamReader reader(data, size);
    uint16_t pick = 0;
    while (reader.read(pick)) {
        auto message = types[pick % types.size()].create();
        if (!message->fromStream(reader))
            break;
        IMsgMgr::getInstance()->addDispatchMessage(std::move(message), {}, IMsgMgr::MSG_SOURCE_NETWORK);
    }
    IMsgMgr::getInstance()->dispatchMessageQueue();
    stubbed->runFrame();

    for (IMsgHandler* handler : listHandlers())
        handler->reset();
    return 0;
}
