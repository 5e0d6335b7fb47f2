/*
 * Seals short secrets into base64 text and opens them again, with a random key kept in a file.
 * Both ways read the key anew for each call and run through transform; only protect makes a key
 * when there is none. Failures come back as an empty optional.
 */
#include "hosts/desktop/services/KeyStore.h"

#include "base/AsynchrFileWriter.h"
#include "base/Log.h"
#include "base/StringUtil.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <array>
#include <memory>

namespace qf {
namespace {

// The usual sizes for GCM: a nonce of 96 bits and a tag of 128.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

using CipherKey = std::array<uint8_t, 32>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<CipherKey> readKey(const std::string& path) {
    CipherKey key;
    // A key made in this run may still wait for the device.
    const std::optional<std::string> stored = AsynchrFileWriter::getInstance()->readFile(path);
    // A file of any length but 32 bytes counts as no key, so protect then makes a new one while
    // unprotect gives up.
    if (!stored || stored->size() != key.size())
        return std::nullopt;
    // Copying the data folder can have widened the rights.
    chmod(path.c_str(), S_IRUSR | S_IWUSR);
    std::copy(stored->begin(), stored->end(), key.begin());
    return key;
}

std::optional<CipherKey> createKey(const std::string& path) {
    CipherKey key;
    // RAND_priv_bytes draws from OpenSSL's generator for values that must stay private; the nonce,
    // which is stored in the open, takes RAND_bytes.
    if (RAND_priv_bytes(key.data(), key.size()) != 1) {
        logError("Cannot make a key for %s", path.c_str());
        return std::nullopt;
    }
    // Written behind the frames, before whatever it seals, since the writer keeps the order of its files.
    AsynchrFileWriter::getInstance()->asynchrWriteFile(path, std::string(asText(key)), [path](bool isWritten) {
        if (!isWritten)
            logError("Cannot create the key file %s", path.c_str());
    });
    // Returned without waiting for the write, so the first secret can be sealed at once.
    return key;
}

enum class Direction { Decrypt, Encrypt };

/// Turns `text` over in place. The tag is written when encrypting, and checked when decrypting.
bool transform(Direction direction, const CipherKey& key, const uint8_t* nonce, std::span<uint8_t> text, uint8_t* tag) {
    const Cipher owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int length = 0;
    // The order matters: the expected tag must be set before the final call, which checks it, and
    // a new tag can be read only after that call. GCM keeps the length of the text, so it can be
    // worked on in place.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), nonce, encrypts) == 1 &&
           EVP_CipherUpdate(cipher, text.data(), &length, text.data(), static_cast<int>(text.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher, text.data() + length, &length) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

} // namespace

std::optional<std::string> KeyStore::protect(std::string_view secret) const {
    std::optional<CipherKey> key = readKey(m_keyFile);
    if (!key)
        key = createKey(m_keyFile);

    // The layout is nonce, text, tag. A secret of 5 bytes takes 12 + 5 + 16 = 33 bytes, which is
    // 44 characters in base64.
    Bytes sealed(kNonceSize + secret.size() + kTagSize);
    const std::span<uint8_t> text = std::span(sealed).subspan(kNonceSize, secret.size());
    std::copy(secret.begin(), secret.end(), text.begin());
    // Each secret gets a fresh nonce, because GCM loses its protection when a nonce is used twice
    // with one key.
    if (!key || RAND_bytes(sealed.data(), kNonceSize) != 1 ||
        !transform(Direction::Encrypt, *key, sealed.data(), text, text.data() + text.size()))
        return std::nullopt;
    return StringUtil::base64Encode(sealed);
}

std::optional<std::string> KeyStore::unprotect(std::string_view protectedText) const {
    const std::optional<CipherKey> key = readKey(m_keyFile);
    Bytes sealed = StringUtil::base64Decode(protectedText);
    // 28 bytes are the least, which is an empty secret; anything shorter would make the length
    // below wrap around.
    if (!key || sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;

    const std::span<uint8_t> text = std::span(sealed).subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    // With another key or a changed byte the tag does not match, and the altered text is not
    // returned.
    if (!transform(Direction::Decrypt, *key, sealed.data(), text, text.data() + text.size()))
        return std::nullopt;
    return std::string(asText(text));
}

} // namespace qf
