#pragma once

#include "base/StringUtil.h"

#include <memory>

struct evp_md_ctx_st;

namespace qf {

/// A digest of data that comes in pieces. For a whole text, see the functions below.
class Digest {
public:
    enum class Algorithm { Md5, Sha1, Sha256 };

    explicit Digest(Algorithm algorithm);

    Digest& update(ByteView bytes);
    /// The digest of everything added so far. The object then starts afresh.
    Bytes final();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

/// Two lower-case digits a byte.
std::string toHexString(ByteView bytes);

// The digest of a text, in lower-case hexadecimal.

std::string md5(std::string_view text);
std::string sha1(std::string_view text);
std::string sha256(std::string_view text);

} // namespace qf
