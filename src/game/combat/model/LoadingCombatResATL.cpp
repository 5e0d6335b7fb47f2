/*
 * Gathers a battle's files at construction, then on start adds their download and a timed step as
 * sub-timelines; progress follows whichever lags.
 */
#include "game/combat/model/LoadingCombatResATL.h"

#include "game/combat/model/BattleFiles.h"
#include "game/common/model/GameResMgr.h"

namespace qf {
namespace {

constexpr float kLeastSeconds = 0.7f;
constexpr int32_t kNumDownloadSlots = 2;

} // namespace

LoadingCombatResATL::LoadingCombatResATL(const CombatData& data) : IProgressATL("LoadingCombatResATL") {
    const GameResMgr& resources = *GameResMgr::getInstance();
    resources.collectCombatCommonRes(m_files);
    for (const CombatSide side : kCombatSides)
        collectFilesByPlayer(m_files, data.getPlayer(side));
    // Comes last, so that it filters the common files and both players' together.
    resources.filterCachedFiles(m_files);
}

void LoadingCombatResATL::onStart() {
    m_download = addSubTimeLine(ProgressBatchDownload::createATL(
        {.files = m_files, .priority = LOADER_PRIORITY::High, .numSlots = kNumDownloadSlots}, "CombatATL:Download"));
    m_leastTime = addSubTimeLine(SimpleProgressATL::createATL({kLeastSeconds}, "LoadingCombatResATL:SimpleProgress"));
}

float LoadingCombatResATL::getProgress() const {
    // A null handle counts as complete, so it cannot hold the total back.
    const auto progressOf = [](const Handle<IProgressATL>& step) { return step ? step->getProgress() : 1.f; };
    // With the download at 1 and the timed step at 0.4, this gives 0.4.
    return std::min(progressOf(m_download), progressOf(m_leastTime));
}

} // namespace qf
