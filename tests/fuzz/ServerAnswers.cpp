#include "app/startup/TeamOfServicesATL.h"
#include "base/events/EventDispatcherMgr.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/model/HandlerNotice.h"
#include "game/shop/model/HandlerRecharge.h"
#include "loader/HttpLoaderEvent.h"
#include "net/IMsgMgr.h"
#include "net/local/LocalMessageBridge.h"
#include "net/local/ServiceMessages.h"
#include "platform/Json.h"
#include "tests/fuzz/InputFiles.h"

#include <functional>
#include <map>

using namespace qf;

namespace {

HttpLoaderEvent reply(std::string_view body) {
    HttpLoaderEvent event;
    event.body = body;
    event.setOrigin(HttpLoaderEvent::HTTP_LOADER_SUCCESS, 0);
    return event;
}

using Bodies = std::vector<std::string_view>;
using Reader = std::function<void(const Bodies& bodies)>;

/// The JSON that the game fetches from the publisher's services over HTTP, by what it is. The card service answers
/// for the first product of a list that comes before.
std::map<std::string, Reader, std::less<>> listReaders() {
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    return {
        {"ProductList", [&store](const Bodies& bodies) { store.onGetRechargeOrderInfoListRet(reply(bodies[0])); }},
        {"CardNumber",
         [&store](const Bodies& bodies) {
             store.onGetRechargeOrderInfoListRet(reply(bodies[0]));
             const auto& products = store.getAllProducts();
             store.onGetMyCardSnRet(products.empty() ? "" : products.front().productId, reply(bodies[1]));
         }},
        {"Bulletin",
         [](const Bodies& bodies) {
             JsonFields fields;
             HandlerNotice::shownAnnouncement(parseJsonArray(bodies[0]).value_or(Json::Value()), fields);
         }},
        {"PromotedGames",
         [](const Bodies& bodies) {
             JsonFields fields;
             HandlerMisc::readPromotedGames(parseJsonArray(bodies[0]).value_or(Json::Value()), fields);
         }},
        {"TermsVersion",
         [](const Bodies& bodies) {
             TeamOfServicesATL step;
             step.onLoadComplete(reply(bodies[0]));
         }},
    };
}

} // namespace

/// What an answer is, then its body and, for the card service, the product list before it (see splitInput).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kMostBodies = 2;
    [[maybe_unused]] static const bool started = (IMsgMgr::getInstance()->initialize(), LocalMessageBridge::install(),
                                                  HandlerRecharge::getInstance()->initialize(), true);
    static const auto readers = listReaders();
    const std::vector<std::string_view> pieces = splitInput(data, size, kMostBodies + 1);
    if (const auto reader = readers.find(pieces[0]); reader != readers.end())
        reader->second({pieces.begin() + 1, pieces.end()});
    // As a frame would: the events that the answers raised reach their listeners.
    IMsgMgr::getInstance()->dispatchMessageQueue();
    EventDispatcherMgr::getInstance()->dispatchEvents();
    HandlerRecharge::getInstance()->reset();
    return 0;
}
