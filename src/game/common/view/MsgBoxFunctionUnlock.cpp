/*
 * Presents newly opened functions one after another, each with a short animation. setupUi looks up
 * what a level or stage opens and queues the box; on its turn the ids join m_pending and
 * showNextFunction takes one. The stages run from mask and decoration to badge to description, and
 * only then does a touch close the box. onClose starts the next function, so one turn in the queue
 * lasts until m_pending is empty.
 */
#include "game/common/view/MsgBoxFunctionUnlock.h"

#include "game/common/model/SoundMgr.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr float kBadgeDelay = 0.3f;

} // namespace

MsgBoxFunctionUnlock::Hooks& MsgBoxFunctionUnlock::hooks() {
    static Hooks all;
    return all;
}

bool MsgBoxFunctionUnlock::postAttachedFromXml() {
    m_zhuangshi = bind("m_zhuangshi");
    m_decorationMask = bind("m_zhuangshi/w_mask");
    m_PictureMask = bind("m_PictureMask");
    m_PicDesc = bind("m_PicDesc");
    m_LblDesc = bind<RichLabel>("m_PicDesc/m_LblDesc");
    m_Button = bind("m_Button");
    m_LblName = bind<RichLabel>("m_Button/m_LblName");
    m_Picture = bind<Picture>("m_Button/m_Picture");
    m_Particle = bind<Particle>("m_Button/m_Particle");
    m_downEffect = bind("down_effect");
    hooks().followCampaignClear(m_events, [this] { onResetGame(); });
    return true;
}

void MsgBoxFunctionUnlock::setupUi(int level) {
    enqueue(FunctionLockConfig::getInstance()->getFunctionLockByLv(level));
}

void MsgBoxFunctionUnlock::setupUi(int map, int area, int stage) {
    enqueue(FunctionLockConfig::getInstance()->getFunctionLockByMap(map, area, stage));
}

// The ids are added when the box's turn comes, not when it is queued. As m_pending is a set, a
// function queued twice before being shown appears once. The result tells the queue whether
// anything is on show.
void MsgBoxFunctionUnlock::enqueue(Functions functions) {
    MsgboxMgr::getInstance()->pushMsgbox(BoxType::FunctionUnlock, *this, [this, functions = std::move(functions)] {
        for (const auto& function : functions)
            m_pending.insert(function.Id);
        return showNextFunction();
    });
}

void MsgBoxFunctionUnlock::onResetGame() {
    // Must come before the close, since onClose would otherwise show the next pending function.
    m_pending.clear();
    closeModal();
}

bool MsgBoxFunctionUnlock::showNextFunction() {
    if (m_pending.empty())
        return false;
    // Takes the smallest id, so functions appear in the order of their ids, not in the order they
    // were queued.
    const E_FUNCTION_ID id = m_pending.extract(m_pending.begin()).value();
    m_LblName->setText(FunctionLockConfig::getFunctionNameById(id));
    m_LblDesc->setText(FunctionLockConfig::getFunctionDescById(id));
    m_Picture->setPieceInfo(FunctionLockConfig::getInstance()->findFunctionLockConfig(id).Icon);

    // Touches are ignored until onPlayDesc, so that a showing cannot be closed before its
    // description appears.
    m_takesTouches = false;
    for (IWindow* later : {m_downEffect, m_Button, m_PicDesc})
        later->setVisible(false);
    m_decorationMask->setColorScale({1, 1, 1, 1});
    play(*m_zhuangshi);
    act::run(act::load(m_PictureMask), m_actionId);
    act::run(act::sequence(act::delay(kBadgeDelay), act::call(this, &MsgBoxFunctionUnlock::onPlayUnlock)), m_actionId);
    showModal();
    SoundMgr::getInstance()->playEffect("sound/effect/congratulations.mp3");
    return isShowing();
}

void MsgBoxFunctionUnlock::onPlayUnlock() {
    m_Button->setVisible(true);
    m_downEffect->setVisible(true);
    play(*m_downEffect);
    // Plays the children alone: the button's own action runs in the sequence below, which has to
    // know when it ends, and play would start it a second time.
    playChildren(*m_Button);
    m_Particle->start();
    act::run(act::sequence(act::load(m_Button), act::call(this, &MsgBoxFunctionUnlock::onPlayDesc)), m_actionId);
}

void MsgBoxFunctionUnlock::onPlayDesc() {
    m_PicDesc->setVisible(true);
    play(*m_PicDesc);
    m_takesTouches = true;
}

void MsgBoxFunctionUnlock::play(IWindow& window) {
    act::run(act::load(&window), m_actionId);
    playChildren(window);
}

// Together with play this walks the whole tree below the window, starting the actions of every
// descendant.
void MsgBoxFunctionUnlock::playChildren(const IWindow& window) {
    for (IWindow* child : window.getChildren())
        play(*child);
}

void MsgBoxFunctionUnlock::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    if (m_takesTouches)
        closeModal();
}

// The old actions must go before the next showing starts, because both use the same id; the other
// way round, the new animation would be removed too. With three functions pending, the first two
// closes each lead to another showing.
void MsgBoxFunctionUnlock::onClose() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_Particle->stop();
    showNextFunction();
}

} // namespace qf
