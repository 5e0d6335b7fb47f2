#pragma once

#include "protocol/IMsg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

using Bytes = std::vector<uint8_t>;

/// Bytes from a text that reads like a layout. A word is hex digits ("0aff"), a little-endian number with
/// its width ("u8:2", "i16:-1", "i32:7", "i64:9", "f32:1.5"), a counted string ("s:abc"), text filled up to
/// a size ("t32:Ann") or zeros ("z:12").
Bytes bytesOf(std::string_view layout);

/// The message's body, or nothing if it cannot be sent.
std::optional<Bytes> encode(const IMsg& message);

/// Returns how many bytes were read, or nothing if the body is rejected.
std::optional<size_t> decode(IMsg& message, const Bytes& body);

/// Decodes a body that must be accepted, read to its end and written back unchanged.
template <class Msg>
Msg decodeExactly(std::string_view layout) {
    const Bytes body = bytesOf(layout);
    Msg message;
    EXPECT_EQ(decode(message, body), body.size()) << layout;
    EXPECT_EQ(encode(message), body) << layout;
    return message;
}

/// Decodes a body that must be accepted, though it is short, over-long or otherwise irregular.
template <class Msg>
Msg decodeLoosely(std::string_view layout) {
    Msg message;
    EXPECT_TRUE(decode(message, bytesOf(layout))) << layout;
    return message;
}

template <class Msg>
bool isRejected(std::string_view layout) {
    Msg message;
    return !decode(message, bytesOf(layout));
}

} // namespace qf
