/*
 * Computes MD5, SHA-1 and SHA-256 digests through OpenSSL's EVP interface. A Digest owns one EVP
 * context: the constructor sets its algorithm, update feeds it bytes, and final reads the result
 * and readies the context for more. The one-call text functions all go through hexDigest.
 */
#include "base/Digest.h"

#include "base/Log.h"

#include <openssl/evp.h>

namespace qf {
namespace {

/// The library's implementation, looked up once: looking it up again for each digest costs more than the digest of a
/// short text. The built-in table's entry if the lookup finds none.
const EVP_MD* fetch(const char* name, const EVP_MD* builtIn) {
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, name, nullptr); // Kept for the life of the process.
    return fetched ? fetched : builtIn;
}

const EVP_MD* methodOf(Digest::Algorithm algorithm) {
    switch (algorithm) {
    case Digest::Algorithm::Md5: {
        // A local static is initialised once even when threads race here, and an algorithm that
        // nobody asks for is never looked up.
        static const EVP_MD* const method = fetch("MD5", EVP_md5());
        return method;
    }
    case Digest::Algorithm::Sha1: {
        static const EVP_MD* const method = fetch("SHA1", EVP_sha1());
        return method;
    }
    case Digest::Algorithm::Sha256: {
        static const EVP_MD* const method = fetch("SHA256", EVP_sha256());
        return method;
    }
    }
    return nullptr;
}

std::string hexDigest(Digest::Algorithm algorithm, std::string_view text) {
    return toHexString(Digest(algorithm).update(asBytes(text)).final());
}

} // namespace

Digest::Digest(Algorithm algorithm) : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    QF_ASSERT(EVP_DigestInit_ex(m_context.get(), methodOf(algorithm), nullptr));
}

Digest& Digest::update(ByteView bytes) {
    EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size());
    return *this;
}

Bytes Digest::final() {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(m_context.get(), digest, &size);
    // With a null type OpenSSL keeps the context's algorithm, so the next update begins a new
    // digest of the same kind.
    EVP_DigestInit_ex(m_context.get(), nullptr, nullptr);
    return {digest, digest + size};
}

std::string toHexString(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The high half of a byte comes first, and small bytes keep their zero: 0x0f gives 15 / 16 = 0
    // and 15 % 16 = 15, hence "0f".
    for (const uint8_t byte : bytes)
        text.append({kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]});
    return text;
}

std::string md5(std::string_view text) {
    return hexDigest(Digest::Algorithm::Md5, text);
}

std::string sha1(std::string_view text) {
    return hexDigest(Digest::Algorithm::Sha1, text);
}

std::string sha256(std::string_view text) {
    return hexDigest(Digest::Algorithm::Sha256, text);
}

} // namespace qf
