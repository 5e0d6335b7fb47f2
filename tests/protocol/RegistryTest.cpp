#include "protocol/Registry.h"

#include "tests/protocol/WireCases.h"

#include <algorithm>
#include <set>

namespace qf {
namespace {

/// What a body is written back as when it is followed by enough zeros for any elements that it announces.
std::optional<Bytes> completed(const MessageType& type, Bytes body) {
    constexpr size_t kRoomForElements = 4096;
    body.resize(body.size() + kRoomForElements);
    const auto message = type.create();
    const auto read = decode(*message, body);
    const auto written = encode(*message);
    return read && written && *read == written->size() ? written : std::nullopt;
}

/// A body with every field set and one or two elements in every list, found by raising one byte after
/// another and keeping each change that the message carries through.
Bytes filledBody(const MessageType& type, Bytes body) {
    for (size_t at = 0; at < body.size(); ++at) {
        Bytes raised(body.begin(), body.begin() + at);
        raised.push_back(1 + at % 3 / 2);
        const auto candidate = completed(type, raised);
        if (!candidate || !std::ranges::equal(raised, std::span(*candidate).first(std::min(at + 1, candidate->size()))))
            continue;
        const bool wasCount = candidate->size() > body.size();
        body = *candidate;
        at += wasCount; // A count's second byte would add hundreds of elements.
    }
    return body;
}

TEST(Registry, HoldsEachIdAndNameOnce) {
    std::set<MsgId> ids;
    std::set<std::string> names;
    for (const MessageType& type : protocolMessages()) {
        EXPECT_TRUE(ids.insert(type.id).second) << type.id;
        EXPECT_TRUE(names.insert(type.rtti->getClsName()).second) << type.rtti->getClsName();
        EXPECT_EQ(createProtocolMessage(type.id)->getRtti(), type.rtti);
    }
    EXPECT_TRUE(createProtocolMessage(1004)->getRtti()->isType("MsgPing"));
    EXPECT_EQ(createProtocolMessage(999), nullptr);
}

constexpr size_t kShards = 8;
using EveryMessage = testing::TestWithParam<size_t>;

TEST_P(EveryMessage, SurvivesARoundTripAndEveryTruncation) {
    const MessageTypes types = protocolMessages();
    for (size_t index = GetParam(); index < types.size(); index += kShards) {
        const MessageType& type = types[index];
        SCOPED_TRACE(type.rtti->getClsName());

        const auto blank = encode(*type.create());
        ASSERT_TRUE(blank) << "A record's field list does not add up to its kWireSize";
        const Bytes body = filledBody(type, *blank);
        EXPECT_TRUE(body.empty() || body != *blank) << "No field could be set";

        const auto message = type.create();
        EXPECT_EQ(decode(*message, body), body.size());
        EXPECT_EQ(encode(*message), body);
        for (size_t size = 0; size < body.size(); ++size)
            EXPECT_LE(decode(*type.create(), Bytes(body.begin(), body.begin() + size)).value_or(0), size);
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryMessage, testing::Range(size_t{0}, kShards));

} // namespace
} // namespace qf
