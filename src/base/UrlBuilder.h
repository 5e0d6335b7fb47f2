#pragma once

#include "base/StringBuilder.h"

namespace qf {

/// Escapes everything but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// The address without its credentials, query and fragment: the only form in which one may be logged or shown.
std::string redactUrl(std::string_view url);

/// Fills an address template such as "https://host/login?name=#0" so that no value can change its shape.
template <class... Values>
std::string formatUrl(std::string_view pattern, const Values&... values) {
    return formatText(pattern, percentEncode(formatText("#0", values))...);
}

/// Appends escaped query parameters to an address. Without an address it builds a form body.
class UrlBuilder {
public:
    explicit UrlBuilder(std::string_view address = {}) : m_url(address) {}

    template <class Value>
    UrlBuilder& add(std::string_view name, const Value& value) {
        appendSeparator();
        m_url += formatUrl("#0=#1", name, value);
        return *this;
    }

    std::string build() const { return m_url; }

private:
    void appendSeparator();

    std::string m_url;
    bool m_isFormBody = m_url.empty();
};

} // namespace qf
