/*
 * Takes a battle from the wait for its script to the result box, as a chain of timeline steps.
 * `onStart` queues the wait, `loadResources` adds the rest once the battle's data is there, and
 * `startPlayback` creates the sequence that plays it. Meanwhile `onPostUpdate` feeds the loading
 * box and watches for a silent server. The deferred cache index and the held queue of closed boxes
 * last for the whole run, and `onAbort` and `onCombatEnd` each release both.
 */
#include "game/combat/view/BattleATL.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/combat/model/CombatSequenceATL.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/model/LoadingCombatResATL.h"
#include "game/combat/view/CombatHooks.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/combat/view/PanelCombatLoadingATL.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PanelModal.h"
#include "game/common/view/ScreenMgr.h"
#include "gui/render/IRenderSystem.h"
#include "loader/FileLoaderMgr.h"
#include "platform/system/ISystemUtil.h"
#include "timeline/ProxyTimeLine.h"

#include <cmath>

namespace qf {
namespace {

uint64_t getTextureBudget() {
    return static_cast<uint64_t>(ISystemUtil::getInstance()->getMaxTextureMemoryUsage());
}

/// A battle starts with room for its own pictures: above two thirds of the budget, the unused are let go first.
bool wantsRecycling(uint64_t textureMemory) {
    constexpr uint64_t kKeptThirds = 2;
    constexpr uint64_t kThirds = 3;
    // Multiplied before it is divided, so that nothing is lost to rounding: with a budget of 300,
    // recycling starts above 200.
    return textureMemory > getTextureBudget() * kKeptThirds / kThirds;
}

/// What is downloaded meanwhile reaches the cache's index in one write, afterwards.
Guard deferCacheIndex() {
    FileLoaderMgr::getInstance()->setWriteCacheWhenCacheChanged(false);
    return Guard([] { FileLoaderMgr::getInstance()->setWriteCacheWhenCacheChanged(true); });
}

} // namespace

BattleATL::BattleATL(HandlerCombat& handler)
    : BattlePlayback("BattleATL"), m_handler(handler), m_closedQueue(MsgboxMgr::getInstance()->holdClosed()) {}

void BattleATL::onStart() {
    m_deferredCacheIndex = deferCacheIndex();
    then(std::make_unique<PanelCombatLoadingATL>(true));
    // Goes on until the handler has a battle to show. What follows depends on that battle's data,
    // so `loadResources` queues it only then.
    then(proxyStep("BattleATL:WaitSequence", this, [] {},
                   {.onUpdate = [this] { return m_handler.takeBattleToShow() == nullptr; }}));
    then(proxyStep("BattleATL:LoadResources", this, &BattleATL::loadResources));
}

bool BattleATL::hasScript() const {
    return m_handler.getCombatData() != nullptr;
}

void BattleATL::loadResources() {
    // Without players there is nothing to download and no screen to push; `startPlayback` then
    // plays the steps to the view that `none` returns.
    if (m_handler.getCombatData()->hasPlayers()) {
        // Kept so that `onPostUpdate` can read its progress while it runs.
        m_loading = then(std::make_unique<LoadingCombatResATL>(*m_handler.getCombatData()));
        then(proxyStep("PrepareCombatATL", this, &BattleATL::prepareScreen));
    }
    then(std::make_unique<PanelCombatLoadingATL>(false));
    then(proxyStep("BattleATL:PreStart", this, &BattleATL::startPlayback));
}

void BattleATL::prepareScreen() {
    // The view gets the new battle's data before its screen is pushed.
    m_handler.getView().reset(*m_handler.getCombatData());
    ScreenMgr::getInstance()->pushScreen(ScreenId::Combat, false);
    SoundMgr::getInstance()->playBgm("sound/ingame/ingame.mp3", true, SoundMgr::kBattleLayer);

    IRenderSystem& textures = *IRenderSystem::getInstance();
    if (wantsRecycling(textures.getTotalTextureMemory()))
        textures.requestRecycling();
}

void BattleATL::startPlayback() {
    CombatData& data = *m_handler.getCombatData();
    ICombatView& view = data.hasPlayers() ? m_handler.getView() : ICombatView::none();
    data.setSplashText(m_handler.m_splashText);
    view.resetSpeed();

    // Holds the handler and not this timeline, as the handler is all it needs.
    const auto announce = [&handler = m_handler](CombatMoment moment) { handler.announce(moment); };
    m_sequence = then(std::make_unique<CombatSequenceATL>(data, view, announce));
    // A pause or skip that came before the sequence existed had nothing to act on. The handler
    // remembers both, and they are made good here.
    setPlaybackPaused(m_handler.checkCombatState(HandlerCombat::Paused));
    if (m_handler.checkCombatState(HandlerCombat::Skipped))
        skip();
}

void BattleATL::setPlaybackPaused(bool paused) {
    if (m_sequence)
        paused ? m_sequence->pause() : m_sequence->resume();
}

void BattleATL::skip() {
    if (m_sequence)
        m_sequence->skip();
}

void BattleATL::onPostUpdate(float dt) {
    if (m_loading && m_loading->isRunning()) {
        // Scales the progress to the box's number of steps; lround picks the nearest step where a
        // cast alone would cut off.
        const float tenths = m_loading->getProgress() * MsgBoxCombatLoading::kNumSteps;
        MsgBoxCombatLoading::getInstance()->loadingProgress(static_cast<int32_t>(std::lround(tenths)));
    }
    watchServer(dt);
}

void BattleATL::watchServer(float dt) {
    // In the arena the other player may take their time.
    const bool isWaiting = !hasScript() || (m_handler.checkCombatState(HandlerCombat::AwaitsAnswer) &&
                                            !m_handler.getCombatData()->isArena());
    // Counts only an unbroken wait, as one update without waiting sets it back to 0. The arena is
    // exempt once the script is there; the wait for the first script is limited there too.
    m_secondsWithoutAnswer = isWaiting ? m_secondsWithoutAnswer + dt : 0;
    // A playback that the handler no longer holds must not fail the battle that has taken its
    // place.
    if (m_secondsWithoutAnswer > kSecondsToAnswer && m_handler.m_playback.get() == this) {
        logError("no battle script has come");
        m_handler.failCombat(tr("COMBAT_NO_ANSWER"));
    }
}

void BattleATL::onAbort() {
    SoundMgr::getInstance()->stopBgm(SoundMgr::kBattleLayer);
    // Looks for an existing box, since an abort may come when none is there.
    if (MsgBoxCombatLoading* box = MsgBoxCombatLoading::findInstance())
        box->loadingEnd();
    m_deferredCacheIndex.release();
    m_closedQueue.release();
}

void BattleATL::onCombatEnd() {
    SoundMgr::getInstance()->stopBgm(SoundMgr::kBattleLayer);
    IRenderSystem::getInstance()->setTextureMemoryLimit(getTextureBudget());
    m_handler.m_playback.reset();

    // A battle of this type leaves at once; the others leave through the queued exit, after the
    // result box.
    if (m_handler.getCombatType() == CombatType::WithoutResult) {
        m_handler.exitBattle();
    } else {
        MsgboxMgr::getInstance()->showBox(kCombatResultBox);
        // Remembers which battle it belongs to. If this was number 3 and the handler has started
        // number 4 by the time it runs, it does nothing and the new battle stays.
        const auto exit = [&handler = m_handler, battle = m_handler.m_numBattlesStarted] {
            if (battle == handler.m_numBattlesStarted)
                handler.exitBattle();
            return false;
        };
        MsgboxMgr::getInstance()->pushMsgbox(BoxType::BattleExit, m_handler, exit);
    }
    // Sent after the result and the exit are queued, so listeners such as WaitCombatEndATL find
    // them in place.
    m_handler.dispatchEvent(HandlerCombatEvent::COMBAT_END);
    m_deferredCacheIndex.release();
    m_closedQueue.release();
}

void BattleATL::leaveScreen() {
    // A battle cancelled behind its result takes the result along.
    if (PanelModal* result = MsgboxMgr::getInstance()->findBox(kCombatResultBox); result && result->isShowing())
        result->closeModal();
    ScreenMgr::getInstance()->eraseScreen(ScreenId::Combat);
}

} // namespace qf
