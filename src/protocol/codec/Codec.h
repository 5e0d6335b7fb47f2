#pragma once

// For the source file of a message family, which compiles its messages' codecs by listing them:
//
//     MessageTypes sessionMessages() { return kMessageTypes<MsgPing, MsgPong>; }

#include "base/StreamReader.h"
#include "protocol/Message.h"
#include "protocol/codec/Reader.h"
#include "protocol/codec/Writer.h"
#include "protocol/records/Common.h"

#include <concepts>

namespace qf {

namespace wire {

/// The unqualified name of T as a terminated array, cut out of the compiler's "... [T = qf::MsgPing]".
template <class T>
consteval auto className() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find_last_of(": ") + 1;
    constexpr std::string_view name = signature.substr(start, signature.size() - start - 1);
    std::array<char, name.size() + 1> text{};
    name.copy(text.data(), name.size());
    return text;
}

template <class Msg>
inline constexpr auto kClassName = className<Msg>();

template <class Msg>
inline constexpr Rtti kRtti{kClassName<Msg>.data(), &IMsg::RTTI};

template <class Msg>
std::unique_ptr<IMsg> create() {
    // Not make_unique: a unique_ptr type of its own for every message would double the build time.
    return std::unique_ptr<IMsg>(new Msg());
}

template <class Msg, class Io>
bool transfer(Msg& message, Io& io) {
    if constexpr (Record<Msg, Io>)
        message.fields(io);
    else
        static_assert(sizeof(Msg) == sizeof(IMsg), "A message with members needs a field list");
    return io.isAccepted();
}

} // namespace wire

template <class Derived, MsgId Id>
[[gnu::used]] const Rtti* Message<Derived, Id>::getRtti() const {
    return &wire::kRtti<Derived>;
}

template <class Derived, MsgId Id>
[[gnu::used]] bool Message<Derived, Id>::completesAnswer() const {
    if constexpr (requires(const Derived& part) {
                      { part.endsAnswer() } -> std::same_as<bool>;
                  })
        return static_cast<const Derived&>(*this).endsAnswer();
    else if constexpr (requires(const Derived& part) {
                           { part.marker } -> std::same_as<const BatchMarker&>;
                       })
        return static_cast<const Derived&>(*this).marker == BatchMarker::Last;
    else
        return true;
}

template <class Derived, MsgId Id>
[[gnu::used]] bool Message<Derived, Id>::fromStream(StreamReader& reader) {
    wire::Reader io(reader.getBuffer(), reader.getSize());
    const bool accepted = wire::transfer(static_cast<Derived&>(*this), io);
    reader.skip(static_cast<size_t>(io.getPosition() - reader.getBuffer()));
    return accepted;
}

template <class Derived, MsgId Id>
[[gnu::used]] bool Message<Derived, Id>::toStream(StreamWriter& writer) const {
    // The one field list serves both directions, so it is not const; writing changes nothing.
    wire::Writer io(writer);
    return wire::transfer(const_cast<Derived&>(static_cast<const Derived&>(*this)), io);
}

template <class... Msgs>
inline constexpr MessageType kMessageTypes[] = {{Msgs::ID, &wire::kRtti<Msgs>, &wire::create<Msgs>}...};

} // namespace qf
