/*
 * Runs the awakening page of a hero and the show that follows a successful awakening. setupUi
 * chooses between a tip for heroes that cannot awaken yet and the page with progress and gains. A
 * confirmed awakening goes from onMsgConfirm to onHeroUpdate, onParticleStop and onSpriteStop,
 * each step replacing the one event that m_awaited listens for. m_hero is the hero on the page,
 * while m_awakening is the one the request was sent for, and the two can differ once the player
 * turns to another hero. endShow closes the sequence in every case that tells the gains.
 */
#include "game/cards/view/PanelHeroAwakeSkill.h"

#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/HeroViewRows.h"
#include "game/cards/view/MsgBoxHeroAwakePreView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SkillConfig.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/ProgressBarH.h"

namespace qf {
namespace {

constexpr RewardShowOptions kInPlace{.slideIn = false};

} // namespace

bool PanelHeroAwakeSkill::postAttachedFromXml() {
    m_PanelAwakeTip = bind("m_PanelAwakeTip");
    m_LblWhen = m_PanelAwakeTip->bind<RichLabel>("m_LblWhen");
    m_PanelAwake = bind("m_PanelAwake");
    m_previewButtons = {bindButton("m_PanelAwakeTip/m_BtnPreView", &PanelHeroAwakeSkill::onBtnPreViewClicked),
                        bindButton("m_PanelAwake/m_BtnPreView", &PanelHeroAwakeSkill::onBtnPreViewClicked)};
    m_PanelProgressBar = m_PanelAwake->bind("m_PanelProgressBar");
    m_BtnReward = m_PanelProgressBar->bind<ButtonReward>("m_BtnReward");
    m_LblAwakeExp = m_PanelProgressBar->bind<RichLabel>("m_LblAwakeExp");
    m_ProgressBarH = m_PanelProgressBar->bind<ProgressBarH>("m_ProgressBarH");
    m_BtnAwake = bindButton("m_PanelProgressBar/m_BtnAwake", &PanelHeroAwakeSkill::onBtnAwakeClicked);
    m_List = m_PanelAwake->bind<List>("m_List");
    m_gains.bind(*m_List, "m_Picture1");
    m_AwakenTip = m_PanelAwake->bind("m_AwakenTip");
    m_AwakenPic = bind<Picture>("m_AwakenPic");
    m_AwakenParticle = m_AwakenPic->bind<Particle>("m_AwakenParticle");
    m_AwakenLevel = m_AwakenPic->bind<RichLabel>("m_AwakenLevel");
    m_AwakenSprite = m_AwakenPic->bind<Sprite>("m_AwakenSprite");
    m_iconLevel = m_PanelAwake->bind<RichLabel>("m_PicAwakeIcon/m_AwakenLevel");
    m_iconSprite = m_PanelAwake->bind<Sprite>("m_PicAwakeIcon/m_AwakenSprite");
    // The page starts at rest, with no tip and no show, before any hero is set.
    m_AwakenTip->setVisible(false);
    stopShow();
    return true;
}

void PanelHeroAwakeSkill::setupUi(const HeroData& hero, uint32_t mode) {
    // Another hero takes the page: the show under way ends here, and tells the gains of the hero that awakened. An
    // answer still awaited tells them when it comes.
    if (hero.m_nInstId != m_hero.m_nInstId && isShowing())
        endShow();
    m_hero = hero;
    m_mode = mode;
    for (Button* button : m_previewButtons)
        button->setEnabled((mode & MsgBoxHeroView::MODE_AWAKEN_PREVIEW) != 0);

    const bool mayAwaken = m_hero.canAwake();
    m_PanelAwakeTip->setVisible(!mayAwaken);
    m_PanelAwake->setVisible(mayAwaken);
    m_AwakenPic->setPieceInfo(mayAwaken ? "formal_icon_a595" : "formal_icon_a594");
    if (!mayAwaken) {
        m_LblWhen->setText(tr("MSGBOX_HERO_VIEW_AWAKEN_C_TIP_DESC_#0", HeroConfig::getInstance()->HeroSkillLv));
        // Progress and gains are left as they were, since the panel that holds them is hidden.
        return;
    }
    m_AwakenLevel->setInt(m_hero.getAwakeLevel());
    m_iconLevel->setInt(m_hero.getAwakeLevel());
    showProgress();
    showGains();
}

// The registrations go first, so that a STOP event raised by the calls below would find no
// listener and could not start the next step. Hiding m_AwakenPic is also what makes isShowing
// false. The level beside the icon comes back because onHeroUpdate hides it for the show.
void PanelHeroAwakeSkill::stopShow() {
    m_awaited.clear();
    m_AwakenParticle->stop();
    m_AwakenSprite->stop();
    m_iconSprite->stop();
    for (IWindow* part :
         std::array<IWindow*, 5>{m_AwakenPic, m_AwakenParticle, m_AwakenLevel, m_AwakenSprite, m_iconSprite})
        part->setVisible(false);
    m_iconLevel->setVisible(true);
}

bool PanelHeroAwakeSkill::isShowing() const {
    // The picture's visibility is the only record of a running show. Code that shows or hides
    // m_AwakenPic therefore also changes when the awaken button is enabled and when setupUi ends a
    // show.
    return m_AwakenPic->isVisible();
}

const HeroConfig::HERO_DEF_tag* PanelHeroAwakeSkill::getBaseDef() const {
    return HeroConfig::getInstance()->getHeroDef(m_hero.m_nTypeId, 1);
}

// A missing definition and pieces that are not found both count as 0.
int PanelHeroAwakeSkill::countPieces() const {
    const auto* def = getBaseDef();
    const auto pieces =
        def ? HandlerCommon::getInstance()->hooks.findPieces(ERewardItemType::HeroPiece, def->id) : std::nullopt;
    return pieces ? pieces->count : 0;
}

// With 30 pieces held and 50 needed, the label reads "30/50" and the button is visible but
// disabled; at 50 it is enabled, unless a show is playing. At the highest level the label says so,
// the bar gets fixed values and the button is hidden. Without MODE_AWAKEN the whole progress panel
// is hidden.
void PanelHeroAwakeSkill::showProgress() {
    const bool isOffered = (m_mode & MsgBoxHeroView::MODE_AWAKEN) != 0;
    const bool hasNextLevel = m_hero.enableAwakeUpgrade();
    const int held = countPieces();
    const int needed = m_hero.getAwakenExpMax();

    m_PanelProgressBar->setVisible(isOffered);
    m_BtnReward->setData(
        {.type = ERewardItemType::HeroPiece, .id = m_hero.m_nDefId, .notify = true, .showCount = false});
    m_BtnReward->setVisible(isOffered);
    m_LblAwakeExp->setText(hasNextLevel ? formatText("#0/#1", held, needed) : tr("MSGBOX_HEROVIEW_AWAKE_C_LVL_MAX"));
    if (hasNextLevel)
        m_ProgressBarH->setProgress(held, 0, needed);
    else
        m_ProgressBarH->setProgress(1, 1, 1);
    m_BtnAwake->setVisible(isOffered && hasNextLevel);
    m_BtnAwake->setEnabled(held >= needed && !isShowing());
}

// The rows are built anew on each call. Health and skills that are not above 0 get no row, and the
// tip stands in when no row is left.
void PanelHeroAwakeSkill::showGains() {
    m_gains.clear();
    if (m_hero.getAwakeHp() > 0)
        m_gains.append().setupHp(m_hero.getAwakeHp(), m_hero.getAwakeLevel());
    for (const int skillId : {m_hero.getAwakeSkill(), m_hero.getAwakeSkill2()}) {
        if (skillId > 0)
            m_gains.append().setupUi(skillId);
    }
    m_AwakenTip->setVisible(m_gains.empty());
}

// The reload has to come before announceGains, which compares the awakening step the hero has now
// with m_awakenIdBefore. The page itself is not refreshed here; onSpriteStop does that when the
// hero is still on it.
void PanelHeroAwakeSkill::endShow() {
    stopShow();
    m_awakening.initWithHeroInstId(m_awakening.m_nInstId, m_awakening.m_nLevel, true, m_awakening.m_nSrc);
    announceGains();
}

// Tells only what differs between the step before and the step now. If Skill1 stays the same and
// Skill2 goes from 0 to a valid id, only Skill2 is announced. Without a step before, everything
// counts as changed; without a step now, nothing is told.
void PanelHeroAwakeSkill::announceGains() const {
    using Step = HeroConfig::HERO_AWAKEN_tag;
    const Step* before = HeroConfig::getInstance()->getHeroAwaken(m_awakenIdBefore);
    const Step* now = HeroConfig::getInstance()->getHeroAwaken(m_awakening.m_nAwakenId);
    if (!now)
        return;
    const auto hasChanged = [&](int Step::* gain) { return !before || before->*gain != now->*gain; };

    const SkillConfig& skills = *SkillConfig::getInstance();
    for (const auto skill : {&Step::Skill1, &Step::Skill2}) {
        if (const int id = now->*skill; id > 0 && hasChanged(skill))
            announce(AutoCloseTip{.icon = skills.getSkillIcon(id),
                                  .title = skills.getSkillName(id),
                                  .description = skills.getSkillDesc(id)},
                     kInPlace);
    }
    // The notice gives the new step's value and not the difference: from 100 to 250 it says 250.
    if (hasChanged(&Step::AddHP))
        noticeText(tr("MSGBOX_HERO_AWAKEN_PREVIEW_ITEM_C_HP_#0", now->AddHP), kInPlace);
}

void PanelHeroAwakeSkill::onBtnPreViewClicked() {
    MsgBoxHeroAwakePreView::getInstance()->setupUi(m_hero);
    MsgBoxHeroAwakePreView::getInstance()->showModal();
}

void PanelHeroAwakeSkill::onBtnAwakeClicked() {
    confirm(tr("MSGBOX_HERO_VIEW_AWAKEN_CONFIRM_C_DESC_#0_#1", m_hero.m_sName, m_hero.getAwakenExpMax()),
            {this, &PanelHeroAwakeSkill::onMsgConfirm}, {.title = tr("MSGBOX_HERO_VIEW_AWAKEN_CONFIRM_C_TITLE")});
}

// The pieces are counted again, because the number may have changed while the question was open.
void PanelHeroAwakeSkill::onMsgConfirm() {
    if (!getBaseDef())
        return noticeText(tr("HERO_AWAKEN_C_FAIL_NO_HERO"), kInPlace);
    if (countPieces() < m_hero.getAwakenExpMax())
        return noticeText(tr("HERO_AWAKEN_C_FAIL_PIECE"), kInPlace);

    // No show plays while the button is offered, so only the wait for an earlier answer is dropped.
    m_awaited.clear();
    m_awaited.listen(*HandlerCardsInfo::getInstance(), HandlerCardsInfoEvent::HERO_AWAKEN,
                     &PanelHeroAwakeSkill::onHeroUpdate);
    // The hero and its step are recorded, and the listener is registered, before the request goes
    // out. An answer that came within the call would already need all three: onHeroUpdate reads
    // m_awakening, and endShow compares with m_awakenIdBefore.
    m_awakening = m_hero;
    m_awakenIdBefore = m_hero.m_nAwakenId;
    HandlerCardsInfo::getInstance()->hooks.awakenHero(m_hero.m_nInstId);
}

// If another hero is on the page when the answer comes, there is no animation, and the gains are
// told at once. Otherwise the particle starts, and the listener for the answer gives way to one
// for the particle's end.
void PanelHeroAwakeSkill::onHeroUpdate() {
    if (m_hero.m_nInstId != m_awakening.m_nInstId)
        return endShow();
    m_awaited.clear();
    m_awaited.listen(*m_AwakenParticle, ParticleEvent::STOP, &PanelHeroAwakeSkill::onParticleStop);
    m_AwakenPic->setVisible(true);
    m_AwakenParticle->setVisible(true);
    m_AwakenParticle->start();
    m_iconLevel->setVisible(false);
    // A next step started now would cut this one short before its gains are told.
    m_BtnAwake->setEnabled(false);
}

// The second part of the show: the particle gives way to the level and the sprites. Both sprites
// start, but only the end of m_AwakenSprite is listened for, and it closes the show.
void PanelHeroAwakeSkill::onParticleStop() {
    m_awaited.clear();
    m_awaited.listen(*m_AwakenSprite, SpriteEvent::STOP, &PanelHeroAwakeSkill::onSpriteStop);
    m_AwakenParticle->setVisible(false);
    for (RichLabel* level : {m_AwakenLevel, m_iconLevel}) {
        level->setInt(m_hero.getAwakeLevel());
        level->setVisible(true);
    }
    for (Sprite* sprite : {m_AwakenSprite, m_iconSprite}) {
        sprite->setVisible(true);
        sprite->start(1);
    }
}

// endShow has to come first: it reloads m_awakening, which then becomes the page's hero, and it
// makes isShowing false, so that showProgress can enable the button for the next step. MODE_AWAKEN
// is added so that the progress stays on offer after the refresh.
void PanelHeroAwakeSkill::onSpriteStop() {
    endShow();
    m_hero = m_awakening;
    setupUi(m_hero, m_mode | MsgBoxHeroView::MODE_AWAKEN);
}

} // namespace qf
