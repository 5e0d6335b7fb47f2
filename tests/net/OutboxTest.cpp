/*
 * Notes numbered frames in an Outbox and checks which of them takeMissed hands back when a client
 * states how many it has received and the digest of the last one. The frames differ only in their
 * port, so a frame or its md5 is enough to tell the number.
 */
#include "sandbox/server/Outbox.h"

#include "base/Digest.h"
#include "tests/net/NetTest.h"

#include <optional>

namespace qf {
namespace {

/// The frame of a message that says `number`.
Bytes frameOf(int32_t number) {
    MsgLoginServerValidate message;
    message.port = number;
    return *encodeFrame(message);
}

std::string digestOf(int32_t number) {
    return md5(asText(frameOf(number)));
}

TEST(Outbox, SendsAgainWhatFollowsTheMessageThatTheClientNamesAndNothingAfterAnother) {
    struct Case {
        int32_t received;
        std::string lastDigest;
        std::vector<int32_t> missed;
        const char* error = nullptr;
    };
    const Case cases[] = {
        {0, "", {1, 2, 3}},
        {2, digestOf(2), {3}},
        {3, digestOf(3), {}},
        {2, digestOf(1), {}, "is not the one that was sent"},
        {4, digestOf(3), {}, "has received 4 messages, of 3 sent"},
    };
    for (const Case& test : cases) {
        Outbox outbox;
        for (int32_t number = 1; number <= 3; ++number)
            outbox.note(MsgLoginServerValidate::ID, frameOf(number));
        std::optional<ExpectedError> error;
        if (test.error)
            error.emplace(test.error);
        std::vector<int32_t> missed;
        // A number counts as missed when frame and digest both match, so an entry with the wrong
        // digest shows up as a gap in the list.
        for (const Outbox::Sent& sent : outbox.takeMissed(test.received, test.lastDigest)) {
            EXPECT_EQ(sent.id, MsgLoginServerValidate::ID);
            for (int32_t number = 1; number <= 3; ++number) {
                if (sent.frame == frameOf(number) && sent.digest == digestOf(number))
                    missed.push_back(number);
            }
        }
        EXPECT_EQ(missed, test.missed) << test.received;
    }
}

TEST(Outbox, ForgetsWhatItSendsAgainUntilItIsSentAgainAndTheOldestBeyondItsRoom) {
    Outbox outbox;
    for (int32_t number = 1; number <= 3; ++number)
        outbox.note(MsgLoginServerValidate::ID, frameOf(number));
    // Taking out 2 and 3 leaves one message counted as sent. Frame 3, noted again, is then the
    // second, and the claim of 2 with digestOf(3) fits.
    ASSERT_EQ(outbox.takeMissed(1, digestOf(1)).size(), 2u);
    outbox.note(MsgLoginServerValidate::ID, frameOf(3));
    EXPECT_EQ(outbox.takeMissed(2, digestOf(3)).size(), 0u);

    // These notes push the start of the sequence out, so a client that has received 0 can no
    // longer be served.
    for (size_t count = 0; count < Outbox::kKept; ++count)
        outbox.note(MsgLoginServerValidate::ID, frameOf(4));
    const ExpectedError forgotten("has received 0 messages");
    EXPECT_TRUE(outbox.takeMissed(0, "").empty());
}

} // namespace
} // namespace qf
