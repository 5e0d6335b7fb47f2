#pragma once

#include "loader/HttpLoaderEvent.h"
#include "loader/ILoaderBase.h"
#include "net/local/LoaderMessages.h"

namespace qf {

/// Collects bodies in memory, and hands each to those who wait for its address.
class IHttpLoader : public ILoaderBase {
public:
    explicit IHttpLoader(int32_t id) : m_id(id) {}

    bool initialize() override { return subscribe(&IHttpLoader::onDownloadingMsg); }
    void terminate() override;
    bool reset() override { return true; }

protected:
    void addHandler(const std::string& url, const HttpHandler& handler) { m_loads[url].add(handler); }
    void removeHandler(const std::string& url, const HttpHandler& handler);

private:
    bool beginDownloading(const Info& info) final;
    void preDownloading(const Info&) final { m_body.clear(); }
    size_t downloading(const Info& info, std::string_view bytes) final;
    void progress(const Info& info) final { post(LoadPhase::Progress, info); }
    void postDownloading(Info&) final {}
    void endDownloading(const Info& info) final;

    void post(LoadPhase phase, const Info& info, std::string body = {}) const;
    void onDownloadingMsg(const MsgLocHttpLoader& message);

    const int32_t m_id;
    std::map<std::string, EventHandlers<HttpLoaderEvent>> m_loads;
    /// The worker's.
    std::string m_body;
};

/// Makes its own transfers. Spaces in an address are escaped, also in the event.
class HttpLoader final : public IHttpLoader {
public:
    QF_RTTI(HttpLoader, IMsgHandler);
    using IHttpLoader::IHttpLoader;
    ~HttpLoader() override { stop(); }

    bool loadHttp(std::string_view url, const HttpHandler& handler, bool hasTimeout, int32_t tryLimit);
    bool unloadHttp(std::string_view url, const HttpHandler& handler);
};

/// Has the host carry out its requests.
class AsyncHttpLoader final : public IHttpLoader {
public:
    QF_RTTI(AsyncHttpLoader, IMsgHandler);
    using IHttpLoader::IHttpLoader;
    ~AsyncHttpLoader() override { stop(); }

    bool initialize() override;
    bool loadHttp(const std::string& url, const HttpHandler& handler);
    bool unloadHttp(const std::string& url, const HttpHandler& handler);

private:
    void onPickAuthAccountResult(const MsgLocAuthResponse& answer);
};

} // namespace qf
