#pragma once

#include <string>
#include <string_view>

namespace qf {

/// Turns the keys and font ids that code and layouts use into those of one language.
class ITranslator {
public:
    virtual ~ITranslator() = default;

    /// The translation, valid until the catalog is loaded again, or else the key pointer itself.
    virtual const char* translateText(const char* key) const = 0;
    virtual std::string translateFontId(std::string_view fontId) const = 0;
};

} // namespace qf
