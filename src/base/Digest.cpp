#include "base/Digest.h"

#include "base/Log.h"

#include <openssl/evp.h>

namespace qf {
namespace {

const EVP_MD* methodOf(Digest::Algorithm algorithm) {
    switch (algorithm) {
    case Digest::Algorithm::Md5: return EVP_md5();
    case Digest::Algorithm::Sha1: return EVP_sha1();
    case Digest::Algorithm::Sha256: return EVP_sha256();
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
    EVP_DigestInit_ex(m_context.get(), nullptr, nullptr);
    return {digest, digest + size};
}

std::string toHexString(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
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
