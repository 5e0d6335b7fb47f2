#pragma once

#include "base/events/IEventDispatcher.h"
#include "protocol/IMsg.h"

namespace qf {

/// The class of the `const&` parameter of a member function or a lambda.
template <class Function>
struct ParameterOf : ParameterOf<decltype(&Function::operator())> {};
template <class Class, class Result, class Parameter>
struct ParameterOf<Result (Class::*)(const Parameter&)> {
    using Type = Parameter;
};
template <class Class, class Result, class Parameter>
struct ParameterOf<Result (Class::*)(const Parameter&) const> {
    using Type = Parameter;
};

/// The base of every module that receives messages. It raises its own events, too.
class IMsgHandler : public IEventDispatcher {
public:
    static constexpr Rtti RTTI{"IMsgHandler", nullptr};
    const Rtti* getRtti() const override { return &RTTI; }

    ~IMsgHandler() override;

    /// Subscribes to the module's messages. Returns whether it could start.
    virtual bool initialize() = 0;
    /// Called once, when the program ends.
    virtual void terminate() = 0;
    /// Forgets the session, for a restart of the game within the process.
    virtual bool reset() = 0;

protected:
    /// Subscribes a member function or a lambda to the message that it takes: `subscribe(&HandlerX::onMsgY)`.
    template <class Function>
    bool subscribe(Function function) {
        return subscribe<typename ParameterOf<Function>::Type>(std::move(function));
    }

    /// For a function that takes a body shared by several messages, or nothing: `subscribe<MsgY>(&HandlerX::onAny)`.
    template <class Msg, class Function>
        requires std::is_base_of_v<IMsg, Msg>
    bool subscribe(Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            auto* self = static_cast<typename MemberOf<Function>::Type*>(this);
            return subscribeTo(Msg::ID, Callback<const IMsg&>::narrowed<const Msg&>(self, function), isA<Msg>);
        } else {
            return subscribeTo(Msg::ID, Callback<const IMsg&>::narrowed<const Msg&>(this, function), isA<Msg>);
        }
    }

    void unsubscribeAll();

    /// Sends to the server; see IMsgMgr::sendMessage.
    static bool sendMessage(const IMsg& message);

private:
    template <class Msg>
    static bool isA(const IMsg& message) {
        return dynamic_cast<const Msg*>(&message) != nullptr;
    }

    static bool subscribeTo(MsgId id, const Callback<const IMsg&>& callback, bool (*accepts)(const IMsg&));
};

} // namespace qf
