/*
 * Feeds raw bytes to the decoder without a socket and names the messages that come out. decodeMsg
 * cuts frames from the appended bytes, and translateMsg either passes a message on or collects
 * big-message parts until the last one completes a whole. The decoder lives as long as the
 * fixture, so successive decode calls in a test also show what state is left over.
 */
#include "base/Digest.h"
#include "net/MsgRegistry.h"
#include "tests/net/NetTest.h"

namespace qf {
namespace {

using Part = MsgBigMsg::Part;

// A whole ping, low bytes first: size 8, id 0x03EC = 1004, client time 0x03E8 = 1000.
const Bytes kPing{0x08, 0x00, 0xEC, 0x03, 0xE8, 0x03, 0x00, 0x00};

Bytes partOf(Part kind, ByteView data) {
    MsgBigMsg part;
    part.part = kind;
    part.data.assign(data.begin(), data.end());
    return *encodeFrame(part);
}

struct Decoder : testing::Test {
    /// The class names of the messages that the bytes complete.
    Texts decode(const Bytes& bytes, VykMsgDecoder::Rejected rejected = VykMsgDecoder::Rejected::Skipped) {
        Texts names;
        decoder.append(bytes);
        while (auto decoded = decoder.decodeMsg(rejected)) {
            // A part that completes nothing gives no result here, and the loop goes on to the next
            // frame.
            if (auto whole = decoder.translateMsg(std::move(*decoded))) {
                names.emplace_back(whole->message->getRtti()->getClsName());
                last = std::move(*whole);
            }
        }
        return names;
    }

    VykMsgDecoder decoder;
    DecodedMsg last;
    // The ping is cut into 3, 2 and 3 bytes, so even its 4-byte header is spread over two parts.
    const Bytes first = partOf(Part::First, ByteView(kPing).first(3));
    const Bytes middle = partOf(Part::Middle, ByteView(kPing).subspan(3, 2));
    const Bytes end = partOf(Part::Last, ByteView(kPing).subspan(5));
};

TEST_F(Decoder, OddFramesAreLoggedAndDoNotHoldUpThoseBehindThem) {
    const ExpectedError rejected("parse message failed, type=MsgGameServerLoginResp, id=1001");
    const ExpectedError unknown("unknown message msgId=54321, size=4");
    const ExpectedError longer("error decode message: type=MsgPing, read size=8, receive size=9");
    // Four frames: id 1001 without the body it needs is rejected, id 0xD431 = 54321 comes out as
    // MsgUnknown, a ping with one byte too many is logged but kept, and the last ping is sound.
    EXPECT_EQ(
        decode(Bytes{4, 0, 0xE9, 0x03} + Bytes{4, 0, 0x31, 0xD4} + Bytes{9, 0, 0xEC, 0x03, 1, 2, 3, 4, 5} + kPing),
        (Texts{"MsgUnknown", "MsgPing", "MsgPing"}));
    EXPECT_EQ(last.digest, md5(asText(kPing)));
}

TEST_F(Decoder, PartsJoinIntoOneMessageWithTheDigestOfTheWhole) {
    // A middle part before any first part and a part of unknown kind 7 are both passed over
    // without spoiling the whole.
    EXPECT_EQ(decode(middle + first + middle + partOf(Part{7}, kPing) + end), Texts{"MsgPing"});
    EXPECT_EQ(last.digest, md5(asText(kPing)));

    const ExpectedError interrupted("translate big message failed, id=1005");
    // The pong in between discards the first part, so the middle and last parts that follow
    // complete nothing.
    EXPECT_EQ(decode(first + *encodeFrame(MsgPong()) + middle + end), Texts{"MsgPong"});

    // A refused frame is no message, and interrupts nothing; it is only counted among those received.
    const ExpectedError refused("parse message failed, type=MsgGameServerLoginResp, id=1001");
    EXPECT_EQ(decode(first + Bytes{4, 0, 0xE9, 0x03} + middle + end, VykMsgDecoder::Rejected::Yielded),
              (Texts{"MsgUnknown", "MsgPing"}));
}

// A whole of more than 65,535 bytes still gives the frame that it begins with; what follows that frame is dropped.
TEST_F(Decoder, PartsAreBoundedAndAWholeBeyondAFrameGivesItsFirstFrame) {
    const ExpectedError cut("error decode message: type=MsgBigMsg, read size=2046, receive size=3007");
    // The 3000 bytes are cut to the 2039 a part may hold: 2046 read, less 7 of overhead. With the
    // 32 middles below, the whole grows to 8 + 33 * 2039 + 8 = 67,303 bytes.
    decode(partOf(Part::First, kPing) + partOf(Part::Middle, Bytes(3000)));
    for (int i = 0; i < 32; ++i)
        decode(partOf(Part::Middle, Bytes(MsgBigMsg::kMaxDataSize)));
    EXPECT_EQ(decode(partOf(Part::Last, kPing)), Texts{"MsgPing"});
    EXPECT_EQ(last.digest, md5(asText(kPing)));
    // An ordinary message afterwards shows that the oversized whole left nothing behind.
    EXPECT_EQ(decode(first + middle + end), Texts{"MsgPing"});
}

TEST_F(Decoder, TheFirstCreatorOfAnIdStays) {
    const ExpectedError duplicate("duplicate add message func creator 1004");
    // The rejected creator returns null, so the ping below could not be decoded had it replaced
    // the first one.
    EXPECT_FALSE(MsgRegistry::getInstance()->addMsgFuncCreator(MsgPing::ID, [] { return std::unique_ptr<IMsg>(); }));
    EXPECT_EQ(decode(kPing), Texts{"MsgPing"});
}

} // namespace
} // namespace qf
