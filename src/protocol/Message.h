#pragma once

#include "protocol/IMsg.h"
#include "protocol/codec/Fields.h"

#include <memory>
#include <span>

namespace qf {

/// A message is its field list; one list both reads and writes it (see docs/protocol.md):
///
///     struct MsgSellCardReq : Message<MsgSellCardReq, 3022> {
///         std::vector<int32_t> cardIds;
///         BatchMarker marker = BatchMarker::Last;
///
///         void fields(auto& io) { io(wire::list(cardIds, {.cap = 2000}), marker); }
///     };
///
/// A message with an empty body needs no list. The members below are defined in codec/Codec.h, which
/// only a family's source file includes, so using a message never compiles its codec.
template <class Derived, MsgId Id>
struct Message : IMsg {
    static constexpr MsgId ID = Id;

    const Rtti* getRtti() const override;
    MsgId getMsgId() const override { return Id; }
    /// A message that carries a `BatchMarker marker` is a part, and the last one at BatchMarker::Last. A message that
    /// marks its last part another way says so with a plain `bool endsAnswer() const`, not an override: the codec
    /// is compiled only in the family's source file, so this member must stay the one that every vtable names.
    bool completesAnswer() const override;
    bool fromStream(StreamReader& reader) override;
    bool toStream(StreamWriter& writer) const override;
};

/// One row of a registry: how to make the message that an id stands for.
struct MessageType {
    MsgId id;
    const Rtti* rtti;
    std::unique_ptr<IMsg> (*create)();
};

using MessageTypes = std::span<const MessageType>;

} // namespace qf
