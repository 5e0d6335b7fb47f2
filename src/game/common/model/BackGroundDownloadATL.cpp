/*
 * Fetches the queued map files in the background, one at a time and at low priority. onPostUpdate
 * decides at each interval whether a download may start, and adds it as a sub time line. When that
 * download ends or is skipped, its event leads to onDownloadATLSkipBeginOrEnd, which clears
 * m_download and so lets a later update take the next file. A failure, or a network that does not
 * suit the file, lengthens the interval.
 */
#include "game/common/model/BackGroundDownloadATL.h"

#include "base/StringBuilder.h"
#include "game/common/model/MapResQueue.h"
#include "loader/FileLoaderMgr.h"
#include "loader/ProgressATL.h"
#include "platform/system/IHost.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr float kPauseSeconds = 5;

} // namespace

void BackGroundDownloadATL::wait(float seconds) {
    m_pause = seconds;
    m_waited = 0;
}

bool BackGroundDownloadATL::onInternalUpdate(float) {
    return m_queue.numOfUnloadedMapRes() > 0;
}

void BackGroundDownloadATL::onPostUpdate(float dt) {
    m_waited += dt;
    // With the initial pause of 0 this never returns, so every update looks for work. After
    // wait(5) the looks come about 5 seconds apart, and one that finds the loader busy uses up its
    // turn as well, since m_waited is cleared before the tests.
    if (m_waited < m_pause)
        return;
    m_waited = 0;
    // The tests run from left to right, so the queue is asked only when no download of its own is
    // running and the loader is idle.
    if (m_download || FileLoaderMgr::getInstance()->isBusy() || !m_queue.hasMoreToDownloadAndUpdateMapResInfo())
        return;
    // Pausing keeps the network type from being asked for again at every update while the file has
    // to wait.
    if (!isNextFileAllowedNow())
        return wait(kPauseSeconds);

    const std::string& file = m_queue.getNextPreloadRes();
    auto download =
        ProgressDownloadATL::createATL({.localName = file, .priority = LOADER_PRIORITY::Low, .isQueued = true},
                                       formatText("BackGroundDownloadATL:DownloadATL:name:#0", file));
    for (const auto& name : {TimeLineEvent::TIME_LINE_SKIP_BEGIN, TimeLineEvent::TIME_LINE_END})
        download->registerEvent(name, this, &BackGroundDownloadATL::onDownloadATLSkipBeginOrEnd);
    // Both the events and this handle have to be set before the move, which gives the download to
    // the time line and leaves the local pointer empty.
    m_download = download.get();
    addSubTimeLine(std::move(download));
}

void BackGroundDownloadATL::onDownloadATLSkipBeginOrEnd() {
    // Both events lead here. If a download sends the two of them, the second finds m_download
    // already cleared and changes nothing.
    if (m_download && !m_download->isSuccess())
        wait(kPauseSeconds);
    // A failure that may pass is tried again without limit; a whole file refused would be fetched whole every time.
    if (m_download && m_download->isRefused())
        m_queue.setAside(m_download->getLocalName());
    m_download.reset();
}

/// A metered connection is spent only on what the player is about to need.
bool BackGroundDownloadATL::isNextFileAllowedNow() const {
    // An unlocked map's file may go over any network, and so may the next map's when its star is
    // kFirst. Other stars of the next map, and maps in any other state, wait for Wi-Fi.
    const UnlockState state = m_queue.getNewResMapState();
    return state == UnlockState::Unlocked ||
           (state == UnlockState::Next && m_queue.getNewResMapStar() == MAP_POINT_tag::kFirst) ||
           ISystemUtil::getInstance()->getNetworkType() == NetworkType::Wifi;
}

} // namespace qf
