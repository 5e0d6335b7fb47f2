#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace qf {

class IEventDispatcher;

/// Names a dispatcher for as long as the process lives: ids are never given out twice.
using DispatcherId = int32_t;
inline constexpr DispatcherId kNoDispatcher = 0;

/// Its address stands for the type.
template <class T>
inline constexpr char kTypeTag = 0;

/// An event name of any class. Equal texts of different event classes are different names.
struct EventKey {
    const void* eventClass = nullptr;
    std::string_view text;

    bool operator==(const EventKey&) const = default;
};

/// The name of an event that carries an `E`.
template <class E>
struct EventName : EventKey {
    explicit constexpr EventName(const char* name) : EventKey{&kTypeTag<E>, name} {}
};

/// What every event knows: its name and who raised it. Raising the event fills in both.
class IEvent {
public:
    std::string_view getName() const { return m_name.text; }
    bool is(const EventKey& name) const { return m_name == name; }

    DispatcherId getSenderId() const { return m_senderId; }
    /// The sender, or null if it has been destroyed.
    IEventDispatcher* getEventDispatcher() const;
    /// The sender, or null if it has been destroyed or is no `T`.
    template <class T>
    T* getSender() const {
        return dynamic_cast<T*>(getEventDispatcher());
    }

    void setOrigin(const EventKey& name, DispatcherId senderId) {
        m_name = name;
        m_senderId = senderId;
    }

private:
    EventKey m_name;
    DispatcherId m_senderId = kNoDispatcher;
};

/// The base of an event class. Events are plain values, so a payload is filled by name:
///
///     struct HandlerMapEvent : Event<HandlerMapEvent> {
///         QF_EVENT(MAP_SEARCH_UPDATE);
///         int32_t mapId = 0;
///     };
///     dispatchEvent(HandlerMapEvent::MAP_SEARCH_UPDATE, {.mapId = 3});
template <class Self, class Base = IEvent>
struct Event : Base {
    using Name = EventName<Self>;
};

/// A heap copy of an event that remembers how to delete its class.
using OwnedEvent = std::unique_ptr<IEvent, void (*)(IEvent*)>;

template <class E>
OwnedEvent clone(const EventName<E>& name, DispatcherId senderId, std::type_identity_t<E> event) {
    event.setOrigin(name, senderId);
    return {new E(std::move(event)), [](IEvent* copy) { delete static_cast<E*>(copy); }};
}

} // namespace qf

/// Declares an event name whose text is its identifier. For another text: `static constexpr Name ID{"text"};`.
#define QF_EVENT(ID)                                                                                                   \
    static constexpr Name ID {                                                                                         \
        #ID                                                                                                            \
    }
