/*
 * Generates a P-256 key and a certificate signed with that same key, both owned by the object. The
 * constructor does all the work, and toPem writes out the certificate without the key.
 */
#include "sandbox/server/Certificate.h"

#include "base/Log.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace qf {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;
constexpr long kValidDays = 30;

} // namespace

Certificate::Certificate(const char* commonName)
    : m_key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_x509(X509_new(), X509_free) {
    X509* const x509 = m_x509.get();
    X509_NAME* const name = X509_get_subject_name(x509);
    const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);

    // The chain stops at the first step that fails. Signing has to come last, since the signature
    // covers all the fields set before it. Validity starts a day back, so a clock that runs
    // somewhat behind still accepts it.
    const bool isMade =
        m_key && address && X509_set_version(x509, X509_VERSION_3) &&
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
        X509_gmtime_adj(X509_getm_notBefore(x509), -kSecondsPerDay) &&
        X509_gmtime_adj(X509_getm_notAfter(x509), kValidDays * kSecondsPerDay) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(commonName), -1, -1, 0) &&
        X509_set_issuer_name(x509, name) && X509_set_pubkey(x509, m_key.get()) &&
        X509_add_ext(x509, address.get(), -1) && X509_sign(x509, m_key.get(), EVP_sha256());
    if (!isMade)
        logError("sandbox: cannot make a certificate");
}

std::string Certificate::toPem() const {
    const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), m_x509.get());
    char* text = nullptr;
    // The text still belongs to the BIO, so it is copied into the string before the BIO is freed.
    const long length = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(length)};
}

} // namespace qf
