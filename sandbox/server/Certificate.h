#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace qf {

/// A new self-signed certificate for 127.0.0.1. Its key never leaves the process.
class Certificate {
public:
    explicit Certificate(const char* commonName);

    x509_st* getX509() const { return m_x509.get(); }
    evp_pkey_st* getKey() const { return m_key.get(); }
    std::string toPem() const;

private:
    std::unique_ptr<evp_pkey_st, void (*)(evp_pkey_st*)> m_key;
    std::unique_ptr<x509_st, void (*)(x509_st*)> m_x509;
};

} // namespace qf
