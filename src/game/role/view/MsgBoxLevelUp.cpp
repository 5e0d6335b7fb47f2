/*
 * Shows a level-up box for the latest level reached. The role event stores the level, fills in the
 * texts and queues the box; its turn comes through doShow, which may be later. onShow then plays
 * the sound and builds the entrance, whose callbacks reveal the stars and the frame. Closing
 * clears the stored level and passes it on to the box for unlocked functions, so the pending level
 * links all these steps.
 */
#include "game/role/view/MsgBoxLevelUp.h"

#include "base/Translate.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgBoxFunctionUnlock.h"
#include "game/common/view/Tutorials.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/LevelGains.h"
#include "game/role/model/RoleConfig.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxLevelUp::postAttachedFromXml() {
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblEnergy = bind<RichLabel>("m_LblEnergy");
    m_waikuang = bind("m_waikuang");
    m_levelup = bind("m_levelup");
    m_titlebg = bind("m_titlebg");
    m_xingxing = bind<Sprite>("m_xingxing");
    bindEach(m_frameGlows, "m_waikuang/m_waifaguang#0", 0);
    for (Sprite* glow : m_frameGlows)
        glow->stop();
    for (const char* id : {"m_levelup_faguang0", "m_levelup_faguang1", "m_huabian", "m_waifaguang", "m_PictureMask"})
        m_ornaments.push_back(bind(id));
    for (size_t index = 0; index < m_rows.size(); ++index) {
        IWindow* panel = bind(formatText("m_Panel#0", index));
        m_rows[index] = {panel, panel->bind<RichLabel>("m_RichLabel"), panel->bind<RichLabel>("m_RichLabel1"),
                         panel->bind<RichLabel>("m_RichLabel2")};
    }
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_LEVEL_UP, &MsgBoxLevelUp::onRoleLevelUp);
    return true;
}

void MsgBoxLevelUp::onRoleLevelUp(const HandlerRoleEvent& event) {
    setupUi(event.value);
}

void MsgBoxLevelUp::setupUi(int level) {
    if (level < 1)
        return;
    // Stored before updateUi, which reads it, and before the push, whose callback refuses to show
    // without it.
    m_pendingLevel = level;
    updateUi();
    MsgboxMgr::getInstance()->pushMsgbox(BoxType::LevelUp, *this, [this] { return doShow(); });
}

bool MsgBoxLevelUp::doShow() {
    // With levels 7 and 8 queued before the first showing, that showing speaks for 8 and its
    // closing sets 0, so the second turn shows nothing.
    return m_pendingLevel >= 1 && showModal();
}

void MsgBoxLevelUp::updateUi() {
    const HandlerRole& player = *HandlerRole::getInstance();
    // Takes the higher of the two, so the text does not fall behind whichever is ahead: a player
    // at 12 with 11 pending reads 12.
    const int level = std::max(player.getLevel(), m_pendingLevel);
    m_LblLevel->setText(tr("TO LEVEL #0", level));

    HeroData hero;
    hero.initWithHeroInstId(player.getHeroInstIdByIndex(0), player.getLevel());
    const std::vector<LevelGain> gains = listLevelGains(level, hero.m_nTypeId);
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const Row& row = m_rows[index];
        row.panel->setVisible(index < gains.size());
        if (index < gains.size()) {
            row.caption->setText(tr(gains[index].captionKey));
            row.before->setInt(gains[index].before);
            row.increase->setText(formatText("+#0", gains[index].increase));
        }
    }

    const auto* config = RoleConfig::getInstance()->getLevelConfig(level);
    // A level without a row in the table, or with no energy to give, gets an empty line instead of
    // a reward of 0.
    m_LblEnergy->setText(config && config->energ > 0 ? tr("huo de #0 dian ti li zhi jiang li", config->energ) : "");
}

void MsgBoxLevelUp::onShow() {
    SoundMgr::getInstance()->playEffect("sound/effect/levelup.mp3");
    // The box is reused, so what the last entrance revealed is hidden and stopped again before the
    // callbacks bring it back.
    m_waikuang->setVisible(false);
    m_xingxing->setVisible(false);
    for (Sprite* sprite : {m_frameGlows[0], m_frameGlows[1], m_xingxing})
        sprite->stop();

    // Two chains run side by side: the stars wait for m_levelup's own animation, the frame for
    // m_titlebg's. The ornaments join without a follow-up.
    auto entrance = act::combine(act::sequence(act::load(m_levelup), act::call(this, &MsgBoxLevelUp::showStars)),
                                 act::sequence(act::load(m_titlebg), act::call(this, &MsgBoxLevelUp::showFrame)));
    for (IWindow* ornament : m_ornaments)
        entrance->addAction(act::load(ornament));
    // Showings share one id, so an entrance left over from before is dropped and cannot call back
    // into the new one.
    ActionMgr::getInstance()->removeActionById(m_entranceId);
    act::run(std::move(entrance), m_entranceId);
}

void MsgBoxLevelUp::showStars() {
    m_xingxing->setVisible(true);
    m_xingxing->start(1);
}

void MsgBoxLevelUp::showFrame() {
    m_waikuang->setVisible(true);
    for (Sprite* glow : m_frameGlows)
        glow->start();
}

void MsgBoxLevelUp::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    closeModal();
    // Only a touch leads on to the level's lesson: the back key and a restart close the box without one.
    triggerTutorial("level_up_#0", HandlerRole::getInstance()->getLevel());
}

void MsgBoxLevelUp::onClose() {
    ActionMgr::getInstance()->removeActionById(m_entranceId);
    // The level is cleared as it is read, so a second close, or one after a game reset, announces
    // nothing.
    if (const int level = std::exchange(m_pendingLevel, 0); level >= 1)
        MsgBoxFunctionUnlock::getInstance()->setupUi(level);
}

} // namespace qf
