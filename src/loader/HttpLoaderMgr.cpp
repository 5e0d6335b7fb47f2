#include "loader/HttpLoaderMgr.h"

#include "base/Log.h"
#include "loader/HttpLoader.h"

#include <utility>

namespace qf {

HttpLoaderMgr::HttpLoaderMgr() = default;
HttpLoaderMgr::~HttpLoaderMgr() = default;

HttpLoaderMgr* HttpLoaderMgr::getInstance() {
    static auto* instance = new HttpLoaderMgr;
    return instance;
}

bool HttpLoaderMgr::initialize() {
    terminate();
    for (int32_t id = 0; auto& loader : m_loaders) {
        loader = std::make_unique<HttpLoader>(id++);
        loader->initialize();
    }
    m_hostLoader = std::make_unique<AsyncHttpLoader>(static_cast<int32_t>(HTTP_LOADER_TYPE::Host));
    m_hostLoader->initialize();
    return true;
}

void HttpLoaderMgr::terminate() {
    if (!m_hostLoader)
        return;
    for (auto& loader : m_loaders)
        std::exchange(loader, nullptr)->terminate();
    std::exchange(m_hostLoader, nullptr)->terminate();
}

HttpLoader* HttpLoaderMgr::getLoader(HTTP_LOADER_TYPE type) const {
    if (type == HTTP_LOADER_TYPE::Host)
        return nullptr;
    return (type == HTTP_LOADER_TYPE::Second ? m_loaders.back() : m_loaders.front()).get();
}

bool HttpLoaderMgr::loadHttp(std::string_view url, const HttpHandler& handler, const HttpOptions& options) {
    if (!QF_ASSERT(m_hostLoader))
        return false;
    if (HttpLoader* loader = getLoader(options.type))
        return loader->loadHttp(url, handler, options.hasTimeout, options.tryLimit);
    return m_hostLoader->loadHttp(std::string(url), handler);
}

bool HttpLoaderMgr::unloadHttp(std::string_view url, const HttpHandler& handler, HTTP_LOADER_TYPE type) {
    if (HttpLoader* loader = getLoader(type))
        return loader->unloadHttp(url, handler);
    return !m_hostLoader || m_hostLoader->unloadHttp(std::string(url), handler);
}

} // namespace qf
