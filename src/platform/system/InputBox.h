#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// A request for the host's own text-entry dialog.
struct InputBox {
    /// Which keyboard to offer.
    enum class Mode : int32_t { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    /// How to treat what is typed.
    enum class Flag : int32_t { Password, Sensitive, CapitalWords, CapitalSentences, CapitalLetters };

    std::string title;
    std::string text;
    Mode mode = Mode::Any;
    Flag flag = Flag::Sensitive;
    /// In characters; 0 or less sets no limit.
    int32_t maxLength = 0;
};

} // namespace qf
