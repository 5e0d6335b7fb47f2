#pragma once

#include <cstdint>
#include <random>
#include <type_traits>
#include <utility>

namespace qf {

/// A bad network and a grudging server: it decides, at random but the same way for the same seed, what becomes of
/// each request. A refusal keeps the answer but puts a failing result in it, where the answer has a result, and
/// leaves the server's state as it was (MessageServer::keepState).
class Chaos {
public:
    static constexpr double kRefuseChance = 0.06;
    static constexpr double kDelayChance = 0.08;
    /// The answer is lost on the way, and so is what follows it, until the client reconnects (Session::loseAnswers).
    static constexpr double kLoseAnswerChance = 0.02;
    /// Half of the cuts hang up in good order, the other half reset the connection.
    static constexpr double kCutChance = 0.005;
    /// In rounds of serving: one before each frame in a test, and one at most 20 ms apart for a person at play.
    static constexpr int kLongestDelay = 240;

    enum class Fate { Answer, Refuse, Delay, LoseAnswer, HangUp, Reset };

    struct Decision {
        Fate fate = Fate::Answer;
        int delay = 0;
    };

    explicit Chaos(uint32_t seed) : m_random(seed) {}

    Decision decide();
    static const char* describe(Fate fate);

private:
    std::mt19937 m_random;
};

/// Walks the fields of an answer and turns its result, the first field of a kind that has an `Ok`, into a failure.
class ResultRefuser {
public:
    bool isReading() const { return false; }
    bool hasEnded() const { return false; }
    bool isAccepted() const { return true; }
    void reject() {}
    bool hasRefused() const { return m_refused; }
    /// Whether the answer has a result at all, a failing one perhaps already.
    bool hasResult() const { return m_sawResult; }

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (refuse(fields), ...);
    }

private:
    template <class Field>
    void refuse(Field& field) {
        using Value = std::remove_cvref_t<Field>;
        if constexpr (std::is_enum_v<Value> && !std::is_const_v<Field> && requires { Value::Ok; }) {
            if (!std::exchange(m_sawResult, true) && field == Value::Ok) {
                field = failing<Value>();
                m_refused = true;
            }
        }
    }

    template <class Result>
    static Result failing() {
        if constexpr (requires { Result::Failed; })
            return Result::Failed;
        else
            return static_cast<Result>(static_cast<std::underlying_type_t<Result>>(Result::Ok) + 1);
    }

    bool m_sawResult = false;
    bool m_refused = false;
};

struct MsgBombOpenBoxRes;

/// Clears, in a refused answer, what only the carried-out request could have told. Most answers keep all they say
/// beside their result; a box that was not opened has no trap and no score.
template <class Msg>
void forgetOutcome(Msg&) {}
void forgetOutcome(MsgBombOpenBoxRes& refused);

} // namespace qf
