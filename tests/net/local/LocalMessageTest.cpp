/*
 * Checks the message traffic between the game and its host at the level of bytes. Outgoing
 * messages pass through ISystemUtil and end as frames in the recording host, while the
 * SEND_MESSAGE event records their ids. Incoming bytes go through decodeLocalMsg into the message
 * manager's queue and reach the listener when that queue is dispatched. The remaining tests
 * compare the registry with the list of local messages and read a body with an absurd count.
 */
#include "base/StreamReader.h"
#include "net/IMsgMgr.h"
#include "net/MsgRegistry.h"
#include "net/local/AccountMessages.h"
#include "net/local/ApplicationMessages.h"
#include "net/local/LocalMessageBridge.h"
#include "net/local/LocalMessages.h"
#include "net/local/NotificationMessages.h"
#include "net/local/ServiceMessages.h"
#include "net/local/StoreMessages.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/RecordingHost.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hexadecimal digits; spaces are for the reader.
Bytes bytes(std::string digits) {
    // Two digits make one byte. "0400 6527" becomes 04 00 65 27: a little-endian length of 4,
    // which includes the four header bytes, then the id 0x2765, which is 10085.
    std::erase(digits, ' ');
    Bytes result;
    for (size_t i = 0; i < digits.size(); i += 2)
        result.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return result;
}

class LocalMessages : public testing::Test, public IEventDispatcher {
protected:
    LocalMessages() {
        LocalMessageBridge::install();
        IMsgMgr::getInstance()->reset();
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, this, [this](const IMsgMgrEvent& event) {
            EXPECT_EQ(event.source, IMsgMgr::MSG_SOURCE_LOCAL);
            m_dispatched.push_back(event.msgId);
        });
        m_system.registerEvent(ISystemUtilEvent::SEND_MESSAGE, this,
                               [this](const ISystemUtilEvent& event) { m_announced.push_back(event.msgId); });
    }

    /// The ids that reach the game when the host sends the bytes.
    std::vector<int> receive(const std::string& digits) {
        // Decoding must only queue, so nothing may have arrived before the queue is dispatched.
        // The exchange empties the record for the next call in the same test.
        decodeLocalMsg(bytes(digits));
        EXPECT_THAT(m_dispatched, IsEmpty());
        IMsgMgr::getInstance()->dispatchMessageQueue();
        return std::exchange(m_dispatched, {});
    }

    RecordingHost m_host;
    ISystemUtil& m_system = *ISystemUtil::getInstance();
    std::vector<int> m_announced;
    std::vector<int> m_dispatched;
};

TEST_F(LocalMessages, ReachTheHostOneFrameEach) {
    MsgLocChargeRequest charge;
    charge.productId = "a";
    charge.externalProductId = "c";
    charge.priceInDollars = 0.99F;
    MsgLocAction action;
    action.type = MsgLocAction::ACTION_TYPE::ProfileChanged;
    action.value = 1;
    action.secondValue = 2;
    action.text = "n";
    MsgLocShowActivityCloseBtn button;
    button.show = true;

    EXPECT_TRUE(m_system.sendLocalMessage(MsgLocExitGame()));
    EXPECT_TRUE(m_system.sendLocalMessage(charge));
    EXPECT_TRUE(m_system.sendLocalMessage(action));
    EXPECT_TRUE(m_system.sendLocalMessage(MsgLocShowView()));
    EXPECT_TRUE(m_system.sendLocalMessage(button));
    m_system.TapjoyActionComplete("t");

    // The charge frame shows the layout: 0x16 is 22 bytes, made of 4 for the header, 5 for "a"
    // behind its 32-bit length, 4 for an empty text, 5 for "c" and 4 for the float 0.99.
    EXPECT_THAT(m_host.frames,
                ElementsAre(bytes("0400 6527"), bytes("1600 1f27 0100000061 00000000 0100000063 a4707d3f"),
                            bytes("1b00 d827 6400 0100000000000000 0200000000000000 010000006e"),
                            bytes("0e00 2727 00000000 00000000 00 01"), bytes("0500 9c27 01"),
                            bytes("0900 8827 0100000074")));
    EXPECT_THAT(m_announced, ElementsAre(10085, 10015, 10200, 10023, 10140, 10120));
}

TEST_F(LocalMessages, ThatDoNotFitAFrameAreAnnouncedButNotSent) {
    const ExpectedError error("MsgLocPlatformCopy");
    MsgLocPlatformCopy copy;
    // With 4 bytes of header and 4 of text length this makes 65,536, one more than a 16-bit length
    // can state. One character less fits exactly.
    copy.text.assign(65'528, 'x');
    EXPECT_FALSE(m_system.sendLocalMessage(copy));
    EXPECT_THAT(m_announced, ElementsAre(MsgLocPlatformCopy::ID));
    EXPECT_THAT(m_host.frames, IsEmpty());

    copy.text.pop_back();
    EXPECT_TRUE(m_system.sendLocalMessage(copy));
}

TEST_F(LocalMessages, FromTheHostAreQueuedInOrderAndNothingIsKeptBetweenCalls) {
    EXPECT_THAT(receive("0400 6527  0400 3727  0800 3e28 00000000"), ElementsAre(10085, 10039, 10302));
    // The second frame claims 8 bytes but has 4. The next call supplies just the 4 that would
    // complete it, and they must be read as a frame of their own.
    EXPECT_THAT(receive("0400 6527  0800 3e28"), ElementsAre(10085));
    EXPECT_THAT(receive("0400 3727"), ElementsAre(10039));
    // A length of 0 is shorter than the header, so the reader cannot step past it and the frame
    // behind it is lost.
    EXPECT_THAT(receive("0000 0000  0400 3727"), IsEmpty());
}

TEST_F(LocalMessages, BehindAnUnknownFrameStillArriveButARejectedOneEndsTheArray) {
    const ExpectedError cutShort("type=MsgLocPayMyCard");
    const ExpectedError noResult("type=MsgLocChargeResponse");
    const ExpectedError unknown("unknown message msgId=10140");
    // Id 10140 has no registered type but is still dispatched. The third frame announces a text of
    // 5 bytes and holds 1, so it is rejected and 10085 behind it does not arrive.
    EXPECT_THAT(receive("0400 9c27  0400 3527  1100 9227 00000000 01000000 0500000061  0400 6527"),
                ElementsAre(10140, 10037));
    EXPECT_THAT(receive("0400 6527  0400 2027  0400 3527"), ElementsAre(10085));
    EXPECT_THAT(receive("0400 2027  0400 3527"), IsEmpty());
}

TEST_F(LocalMessages, AreRegisteredButForTheCloseButton) {
    EXPECT_EQ(localMessages().size(), 36U);
    for (const MessageType& type : localMessages())
        EXPECT_EQ(MsgRegistry::getInstance()->createMessage(type.id)->getRtti(), type.rtti);
    // The game sends this message to the host, but the registry cannot create it, which is why
    // 10140 counts as unknown when it comes in.
    EXPECT_EQ(MsgRegistry::getInstance()->createMessage(MsgLocShowActivityCloseBtn::ID), nullptr);
}

TEST(MsgLocPushService, TrustsNoCount) {
    // Twelve empty fields, no hours, no guild text, and two thousand million battles of which one follows.
    const Bytes body = bytes(std::string(14 * 8, '0') + "ffffff7f 07000000");
    StreamReader reader(body);
    MsgLocPushService service;
    EXPECT_TRUE(service.fromStream(reader));
    EXPECT_THAT(service.battleDelays, ElementsAre(7));
    // Reserving room for the claimed count would show here as a huge capacity. The list has to
    // grow with the values that are really read.
    EXPECT_LT(service.battleDelays.capacity(), 16U);
}

} // namespace
} // namespace qf
