/*
 * Carries one client's connection. A message is encoded into a frame, split if it is large,
 * appended to the unsent bytes and written as far as the socket takes them; incoming bytes are
 * gathered for the request parser. While withholding is on, frames, raw bytes and even a close are
 * held back in order, until they are either released or replaced by a refusal.
 */
#include "sandbox/server/Session.h"

#include "net/TransportMessages.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace qf {
namespace {

// A frame of exactly this size still goes whole; one byte more and it is split.
constexpr size_t kLargestWholeFrame = 2048;
constexpr size_t kReceiveBlockSize = 4096;

} // namespace

void Session::send(const IMsg& message) {
    if (const std::optional<Bytes> frame = encodeFrame(message))
        sendFrame(message.getMsgId(), *frame);
}

// Withholding must already be on, since the list is used without a check. If either message cannot
// be encoded, nothing is stored.
void Session::withhold(const IMsg& message, const IMsg& refused) {
    std::optional<Bytes> frame = encodeFrame(message);
    std::optional<Bytes> refusedFrame = encodeFrame(refused);
    if (frame && refusedFrame)
        m_withheld->push_back(
            {message.getMsgId(), true, std::move(*frame), Withheld::Refusal{message.getMsgId(), *refusedFrame}});
}

// The size is compared because a message that fails to encode adds no entry, and then there is
// nothing to mark.
void Session::sendAnswer(const IMsg& message) {
    const size_t first = m_withheld ? m_withheld->size() : 0;
    send(message);
    if (m_withheld && m_withheld->size() > first)
        (*m_withheld)[first].isAnswer = true;
}

// The first entry that is marked or carries a refusal. The result points into the given list,
// which must outlive it.
const Session::Withheld* Session::findWithheldAnswer(const std::vector<Withheld>& said) {
    const auto answer = std::ranges::find_if(
        said, [](const Withheld& withheld) { return withheld.refused.has_value() || withheld.isAnswer; });
    return answer == said.end() ? nullptr : &*answer;
}

bool Session::hasWithheldResult() const {
    if (!m_withheld)
        return false;
    const Withheld* answer = findWithheldAnswer(*m_withheld);
    return answer && answer->refused;
}

// Withholding ends before anything is sent, or sendFrame would store the refusal again. All else
// that was withheld is dropped, and without a refusal on the first answer nothing goes out.
void Session::refuseWithheld() {
    const std::vector<Withheld> said = std::exchange(m_withheld, std::nullopt).value_or(std::vector<Withheld>{});
    if (const Withheld* answer = findWithheldAnswer(said); answer && answer->refused)
        sendFrame(answer->refused->id, answer->refused->frame);
    endWithholding();
}

void Session::releaseWithheld() {
    for (const Withheld& said : std::exchange(m_withheld, std::nullopt).value_or(std::vector<Withheld>{})) {
        // Frames still pass the outbox and the losing of answers on their way; raw bytes skip
        // both.
        if (said.isFrame)
            sendFrame(said.id, said.bytes);
        else
            sendBytes(said.bytes);
    }
    endWithholding();
}

// Carries out a close that was asked for meanwhile. The withheld list must be gone by now, or
// close would only postpone itself again.
void Session::endWithholding() {
    if (std::exchange(m_isClosingAfterWithheld, false))
        close();
}

void Session::sendFrame(MsgId id, ByteView frame) {
    if (m_withheld) {
        m_withheld->push_back({id, true, Bytes(frame.begin(), frame.end()), std::nullopt});
        return;
    }
    if (Outbox::counts(id)) {
        // Noted before the check for losing, so that the outbox also knows the answers that never
        // reached the client.
        if (m_outbox)
            m_outbox->note(id, frame);
        if (m_isLosingAnswers) {
            m_lostAnswers.emplace_back(frame.begin(), frame.end());
            return;
        }
    }
    writeFrame(frame);
}

void Session::writeFrame(ByteView frame) {
    if (frame.size() <= kLargestWholeFrame)
        return writeBytes(frame);

    // The first piece keeps the part value of a new MsgBigMsg, later ones are Middle, and the one
    // that empties the rest is Last. A frame of two and a half times kMaxDataSize makes three
    // pieces.
    MsgBigMsg part;
    for (ByteView rest = frame; !rest.empty(); part.part = MsgBigMsg::Part::Middle) {
        const ByteView data = rest.first(std::min(rest.size(), MsgBigMsg::kMaxDataSize));
        rest = rest.subspan(data.size());
        if (rest.empty())
            part.part = MsgBigMsg::Part::Last;
        part.data.assign(data.begin(), data.end());
        if (const std::optional<Bytes> partFrame = encodeFrame(part))
            writeBytes(*partFrame);
    }
}

// Writes the kept frames in their old order, past sendFrame, which would note them in the outbox a
// second time.
void Session::findAnswers() {
    m_isLosingAnswers = false;
    for (const Bytes& frame : std::exchange(m_lostAnswers, {}))
        writeFrame(frame);
}

void Session::sendBytes(ByteView bytes) {
    if (m_withheld) {
        m_withheld->push_back({0, false, Bytes(bytes.begin(), bytes.end()), std::nullopt});
        return;
    }
    writeBytes(bytes);
}

void Session::writeBytes(ByteView bytes) {
    if (!isOpen())
        return;
    // Goes behind whatever is still waiting, so the bytes keep their order.
    m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
    flush();
}

void Session::close() {
    if (m_withheld) {
        m_isClosingAfterWithheld = true;
        return;
    }
    // The socket is let go only once flush has written everything; if bytes remain, a later flush
    // finishes the close.
    m_closing = true;
    flush();
}

void Session::reset() {
    constexpr linger kNoLingering{.l_onoff = 1, .l_linger = 0};
    // With a linger time of zero, letting go of the socket aborts the connection and discards
    // unsent data, so this must be set first.
    setsockopt(m_socket.get(), SOL_SOCKET, SO_LINGER, &kNoLingering, sizeof kNoLingering);
    m_socket = {};
}

bool Session::receive() {
    const uint64_t before = m_bytesReceived;
    uint8_t block[kReceiveBlockSize];
    while (isOpen() && !m_clientHungUp) {
        const ssize_t count = recv(m_socket.get(), block, sizeof block, 0);
        if (count <= 0) {
            // Zero means that the client closed its side. EAGAIN and EINTR only end this round of
            // reading; other errors count as hanging up.
            m_clientHungUp = count == 0 || (errno != EAGAIN && errno != EINTR);
            break;
        }
        m_requests.append({block, static_cast<size_t>(count)});
        m_bytesReceived += static_cast<uint64_t>(count);
    }
    if (m_bytesReceived == before)
        return false;
    // The client holds a small frame back until the one before it is acknowledged.
    constexpr int kOn = 1;
    // Linux does not keep this option on for good, so it is set again after each successful read.
    setsockopt(m_socket.get(), IPPROTO_TCP, TCP_QUICKACK, &kOn, sizeof kOn);
    return true;
}

void Session::flush() {
    while (m_socket && !m_unsent.empty()) {
        // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
        // SIGPIPE and by default end the process.
        const ssize_t count = ::send(m_socket.get(), m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
        if (count > 0) {
            m_unsent.erase(m_unsent.begin(), m_unsent.begin() + count);
            m_bytesSent += static_cast<uint64_t>(count);
        } else if (errno == EAGAIN || errno == EINTR) {
            // Returns past the closing below, so a session that is closing keeps its socket until
            // the rest is out.
            return;
        } else {
            m_socket = {};
        }
    }
    if (m_closing)
        m_socket = {};
}

} // namespace qf
