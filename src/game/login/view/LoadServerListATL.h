#pragma once

#include "timeline/TimeLine.h"

namespace qf {

class ServerListDocument;
struct HttpLoaderEvent;
struct MsgBoxEvent;

/// Fetches the server list from one of its mirrors, or else takes the stored copy, and applies it. Maintenance and a
/// forced update keep the step from ending.
class LoadServerListATL final : public TimeLine {
public:
    static constexpr const char* SERVER_INFO_CACHE_KEY = "SERVER_INFO_CACHE_KEY";

    LoadServerListATL() : TimeLine("LoadServerListATL") {}

private:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override { onInternalStop(); }

    void tryNextSource();
    bool startLoadServerList(int mirror);
    void onGetServerListInfo(const HttpLoaderEvent& transfer);
    /// False, with nothing changed, for a text that is no server list.
    bool processServerListInfo(std::string_view text);
    void checkForUpdate(const ServerListDocument& document);
    void gotoPlayStore() const;

    void onMaintainMsgBoxClosed(const MsgBoxEvent& answer);
    void onUpdateMsgBoxClosed(const MsgBoxEvent& answer);
    void onGetUpdateInfoFailedMsgBoxClosed(const MsgBoxEvent& answer);

    bool m_isWorking = true;
    int m_nextMirror = 0;
    std::string m_updateUrl;
};

} // namespace qf
