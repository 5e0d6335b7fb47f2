#pragma once

#include "loader/HttpLoaderEvent.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Hands GameResMgr the list of what the content server offers, unless it has one.
class LoadRemotePackageATL final : public TimeLine {
public:
    enum class Source { Application, ContentServer };

    explicit LoadRemotePackageATL(Source source) : TimeLine("DownloadRemotePackageATL"), m_source(source) {}

private:
    void onStart() override;
    bool onInternalUpdate(float) override { return !m_isDone; }

    bool readRemotePackage(const std::string& text);
    void onRemotePackageLoaded(const HttpLoaderEvent& event);
    void retry();

    const Source m_source;
    bool m_isDone = false;
};

} // namespace qf
