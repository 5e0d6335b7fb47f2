#pragma once

#include "loader/HttpLoaderEvent.h"

#include <array>

namespace qf {

class AsyncHttpLoader;
class HttpLoader;

/// Each loader runs its requests one after another.
enum class HTTP_LOADER_TYPE : int32_t { First = 0, Second = 1, Host = 3 };

struct HttpOptions {
    HTTP_LOADER_TYPE type = HTTP_LOADER_TYPE::First;
    /// Whether each try ends after a few seconds. The host's loader ignores this and the next.
    bool hasTimeout = true;
    /// At most four. With none, only time-outs are tried again.
    int32_t tryLimit = 4;
};

/// Fetches short documents into memory. Main thread only.
///
///     HttpLoaderMgr::getInstance()->loadHttp(url, {this, &ServerListATL::onLoaded}, {.tryLimit = 1});
class HttpLoaderMgr {
public:
    using HTTP_LOADER_TYPE = qf::HTTP_LOADER_TYPE;

    static HttpLoaderMgr* getInstance();

    bool initialize();
    /// Breaks off every transfer, tells nobody, and waits for the workers.
    void terminate();
    void reset() {}

    /// Null for the host's type.
    HttpLoader* getLoader(HTTP_LOADER_TYPE type) const;

    /// Each call starts a transfer. All who wait for the address hear of the one that ends first.
    bool loadHttp(std::string_view url, const HttpHandler& handler = {}, const HttpOptions& options = {});
    /// The handler will hear nothing; the transfer goes on.
    bool unloadHttp(std::string_view url, const HttpHandler& handler, HTTP_LOADER_TYPE type = HTTP_LOADER_TYPE::First);

private:
    HttpLoaderMgr();
    ~HttpLoaderMgr();

    std::array<std::unique_ptr<HttpLoader>, 2> m_loaders;
    std::unique_ptr<AsyncHttpLoader> m_hostLoader;
};

} // namespace qf
