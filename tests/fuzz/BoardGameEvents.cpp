#include "app/lists/Lists.h"
#include "base/StreamReader.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/IBaseConfig.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/BoardGame.h"
#include "tests/fuzz/GameStart.h"
#include "tests/support/StubbedUi.h"

using namespace qf;

namespace {

/// What the server sends of a board game, as the first byte of each record picks it: the board and its players, a
/// turn's answer whole, or a part of one that is too long for a frame.
enum class Record : uint8_t { Board, Turn, Part, Count };

/// The tables that name the cards, heroes and cells of the events, and the handlers that hold the board.
bool startGame() {
    startTablesAndHandlers();
    return true;
}

template <class Msg>
bool deliverRead(StreamReader& reader) {
    auto message = std::make_unique<Msg>();
    if (!message->fromStream(reader))
        return false;
    IMsgMgr::getInstance()->addDispatchMessage(std::move(message));
    IMsgMgr::getInstance()->dispatchMessageQueue();
    EventDispatcherMgr::getInstance()->dispatchEvents();
    return true;
}

/// The board plays the queue to its end, taking a player's pass of the start first as it does.
void playQueue(HandlerActivity& handler) {
    const std::deque<RICHMAN_ACTION_EVENT>& queue = handler.getMonoPolyEvents();
    RICHMAN_ACTION_EVENT event;
    handler.popMovmentInfo(event, kOwnMonoPolyUser, true);
    while (!queue.empty())
        handler.popMovmentInfo(event, 0, false);
}

} // namespace

/// Records as the board game's answers come: a byte that picks the kind, then its body, and again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const stubbed = new StubbedUi;
    [[maybe_unused]] static const bool started = startGame();
    HandlerActivity& handler = *HandlerActivity::getInstance();

    StreamReader reader(data, size);
    uint8_t pick = 0;
    bool read = true;
    while (read && reader.read(pick)) {
        switch (static_cast<Record>(pick % static_cast<uint8_t>(Record::Count))) {
        case Record::Board: read = deliverRead<MsgRichmanMapInfoRes>(reader); break;
        case Record::Turn: read = deliverRead<MsgRichmanRoundRollRes>(reader); break;
        case Record::Part: read = deliverRead<MsgRichmanStringRes>(reader); break;
        case Record::Count: break;
        }
    }
    playQueue(handler);
    stubbed->runFrame();

    for (IMsgHandler* each : listHandlers())
        each->reset();
    return 0;
}
