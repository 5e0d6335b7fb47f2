#pragma once

#include "base/events/Handle.h"

#include <memory>
#include <type_traits>

namespace qf {

/// The class that a member function belongs to.
template <class Method>
struct MemberOf;
template <class Class, class Function>
struct MemberOf<Function Class::*> {
    using Type = Class;
};

/// A member function or a lambda, tied to a receiver: once the receiver is destroyed it is never called.
/// The function takes `Args...` or nothing. Callbacks are equal when they name the same member function
/// of the same receiver; a lambda's callback equals only its own copies.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Receiver, class Function>
    Callback(Receiver* receiver, Function function) : Callback(narrowed<Args...>(receiver, std::move(function))) {}

    /// For a function that takes classes derived from `Args...`. The caller vouches for what it passes.
    template <class... Narrow, class Receiver, class Function>
    static Callback narrowed(Receiver* receiver, Function function) {
        Callback callback;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if (receiver && function)
                callback.bind(receiver->getDispatcherId(),
                              std::make_shared<MethodTarget<Function, Narrow...>>(*receiver, function));
        } else if (receiver) {
            callback.bind(receiver->getDispatcherId(),
                          std::make_shared<LambdaTarget<Function, Narrow...>>(std::move(function)));
        }
        return callback;
    }

    /// Returns false, calling nothing, if the receiver is gone. The function may destroy this callback.
    bool operator()(Args... args) const {
        if (!isAlive())
            return false;
        const auto running = m_target;
        running->call(static_cast<Args&&>(args)...);
        return true;
    }

    /// Whether a function was ever bound.
    explicit operator bool() const { return m_target != nullptr; }
    bool isAlive() const { return m_target && findDispatcher(m_receiverId); }
    DispatcherId getReceiverId() const { return m_receiverId; }

    /// Whether this is what `narrowed<Narrow...>(receiver, method)` makes for the receiver of that id, found without
    /// making it.
    template <class... Narrow, class Method>
        requires std::is_member_function_pointer_v<Method>
    bool callsMethod(DispatcherId receiverId, Method method) const {
        if (!m_target || m_receiverId != receiverId)
            return false;
        const auto* same = dynamic_cast<const MethodTarget<Method, Narrow...>*>(m_target.get());
        return same && same->method == method;
    }

    bool operator==(const Callback& other) const {
        if (m_receiverId != other.m_receiverId)
            return false;
        return m_target == other.m_target || (m_target && other.m_target && m_target->equals(*other.m_target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(Args... args) = 0;
        virtual bool equals(const Target&) const { return false; }
    };

    template <class Method, class... Narrow>
    struct MethodTarget final : Target {
        using Class = typename MemberOf<Method>::Type;
        static constexpr bool kTakesArguments = std::is_invocable_v<Method, Class&, Narrow...>;
        static_assert(kTakesArguments || std::is_invocable_v<Method, Class&>, "The handler's parameter is wrong");

        MethodTarget(Class& receiver, Method function) : object(receiver), method(function) {}

        void call([[maybe_unused]] Args... args) override {
            if constexpr (kTakesArguments)
                (object.*method)(static_cast<Narrow&&>(args)...);
            else
                (object.*method)();
        }

        bool equals(const Target& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->method == method;
        }

        Class& object;
        Method method;
    };

    template <class Lambda, class... Narrow>
    struct LambdaTarget final : Target {
        static constexpr bool kTakesArguments = std::is_invocable_v<Lambda&, Narrow...>;

        explicit LambdaTarget(Lambda function) : lambda(std::move(function)) {}

        void call([[maybe_unused]] Args... args) override {
            if constexpr (kTakesArguments)
                lambda(static_cast<Narrow&&>(args)...);
            else
                lambda();
        }

        Lambda lambda;
    };

    /// The target shares one block with its count.
    void bind(DispatcherId receiverId, std::shared_ptr<Target> target) {
        m_receiverId = receiverId;
        m_target = std::move(target);
    }

    DispatcherId m_receiverId = kNoDispatcher;
    std::shared_ptr<Target> m_target;
};

} // namespace qf
