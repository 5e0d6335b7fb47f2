/*
 * Escapes and redacts address text, and picks the separator that `UrlBuilder::add` needs before
 * each parameter.
 */
#include "base/UrlBuilder.h"

namespace qf {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (kUnreserved.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += StringBuilder::strformat("%%%02X", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::string redactUrl(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    // Cut first, so that a "/" or "@" in the query cannot be taken for the end of the host or of
    // the credentials.
    std::string redacted(url.substr(0, url.find_first_of("?#")));
    const size_t scheme = redacted.find(kSchemeEnd);
    const size_t host = scheme == std::string::npos ? 0 : scheme + kSchemeEnd.size();
    // Searches backwards from the first slash of the path, so "u@host/a@b" loses only its "u@".
    const size_t at = redacted.rfind('@', redacted.find('/', host));
    if (at != std::string::npos && at >= host)
        redacted.erase(host, at + 1 - host);
    return redacted;
}

void UrlBuilder::appendSeparator() {
    if (m_url.empty() || m_url.ends_with('?') || m_url.ends_with('&'))
        return;
    // A form body has no address before it, so it never gets a "?".
    m_url += m_isFormBody || m_url.find('?') != std::string::npos ? '&' : '?';
}

} // namespace qf
