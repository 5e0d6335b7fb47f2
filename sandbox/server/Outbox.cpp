/*
 * Keeps the latest frames in a queue and finds by position those a client lacks. A frame's place
 * in the queue plus m_forgotten is its place in the client's count, so the two must change
 * together. The caller leaves out what counts() rejects, since note() takes every frame.
 */
#include "sandbox/server/Outbox.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "protocol/messages/Session.h"

#include <algorithm>
#include <iterator>

namespace qf {

bool Outbox::counts(MsgId id) {
    return id != MsgPing::ID && id != MsgPong::ID;
}

void Outbox::clear() {
    m_sent.clear();
    m_forgotten = 0;
}

void Outbox::note(MsgId id, ByteView frame) {
    m_sent.push_back({id, Bytes(frame.begin(), frame.end()), md5(asText(frame))});
    if (m_sent.size() > kKept) {
        m_sent.pop_front();
        ++m_forgotten;
    }
}

std::vector<Outbox::Sent> Outbox::takeMissed(int32_t received, std::string_view lastDigest, size_t sentBefore) {
    const size_t sent = std::min(sentBefore, sentCount());
    if (received < 0 || static_cast<size_t>(received) > sent || static_cast<size_t>(received) < m_forgotten) {
        logError("sandbox: the client says it has received %d messages, of %zu sent", received, sent);
        return {};
    }
    // With 515 noted, 3 are forgotten; received 513 gives kept 510, so entry 509 is checked and
    // the last two are taken. At kept 0 no entry is left to compare.
    const size_t kept = static_cast<size_t>(received) - m_forgotten;
    if (kept > 0 && m_sent[kept - 1].digest != lastDigest) {
        logError("sandbox: the client's message %d is not the one that was sent", received);
        return {};
    }
    const auto first = m_sent.begin() + static_cast<ptrdiff_t>(kept);
    const auto last = m_sent.begin() + static_cast<ptrdiff_t>(sent - m_forgotten);
    std::vector<Sent> missed(std::make_move_iterator(first), std::make_move_iterator(last));
    m_sent.erase(first, last);
    return missed;
}

} // namespace qf
