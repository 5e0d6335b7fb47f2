/*
 * Hosts the level-up and skill tabs on one screen and passes cards, tab changes and the way back
 * on to them. Callers enter through open, which pushes the screen, clears both tabs, sets the card
 * and only then shows the tab, whose refresh relies on that card. Each entry also settles whether
 * the skill tab is locked and whether an arrow points to it. Leaving is refused while either tab
 * is busy.
 */
#include "game/upgrade/view/PanelCardUpgrade.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/view/PanelCardStrengthen.h"
#include "game/upgrade/view/PanelSkillUpgrade.h"
#include "gui/animation/Particle.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

namespace qf {
namespace {

constexpr char kResetArgument[] = "op";
constexpr char kReset[] = "reset";

} // namespace

// Null as long as ScreenMgr has no such screen, which is why open pushes it before asking.
PanelCardUpgrade* PanelCardUpgrade::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenCardUpgrade>();
    return screen ? &screen->panel() : nullptr;
}

void PanelCardUpgrade::open(Tab tab, int64_t cardId, GameDefine::DECK_USAGE usage) {
    ScreenMgr::getInstance()->pushScreen(ScreenId::CardUpgrade);
    PanelCardUpgrade* panel = getInstance();
    if (!panel)
        return;
    // Clears both tabs, so a card from an earlier visit can't remain in the one that isn't opened.
    // With a card id of 0 both stay empty.
    panel->clear();
    if (cardId != 0 && tab == LevelUpTab)
        panel->levelUp().setUpgradeCardId(cardId, usage);
    else if (cardId != 0)
        panel->skills().setUpgradeCardId(static_cast<int>(cardId));
    panel->selectTab(tab);
}

bool PanelCardUpgrade::postAttachedFromXml() {
    bindButton("m_BtnBack", &PanelCardUpgrade::onBtnBack);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelCardUpgrade::onTabChanged);
    m_BtnSkillUpgrade = m_TabBar->bind<TabButton>("m_BtnSkillUpgrade");
    m_PanelCardStrengthen = bind<PanelCardStrengthen>("m_PanelCardStrengthen");
    m_PanelSkillUpgrade = bind<PanelSkillUpgrade>("m_PanelSkillUpgrade");
    return true;
}

void PanelCardUpgrade::onPreEnterScreen() {
    // Without this argument the tabs keep their cards from the last visit.
    if (getArguments().getString(kResetArgument, "") == kReset)
        clear();
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    locks.setFunctionOpen(E_FUNCTION_ID::CardUpgrade);
    m_PanelCardStrengthen->onShow();
    const std::string lock = locks.checkFunctionLock(E_FUNCTION_ID::SkillUpgrade);
    const bool isShown = HandlerUpgrade::isSkillUpgradeShown();
    // The tab button needs both an empty lock text and the feature being shown. A text that isn't
    // empty doubles as the button's tip.
    m_BtnSkillUpgrade->setEnabled(lock.empty() && isShown);
    m_BtnSkillUpgrade->setTip(lock);
    if (locks.isFirstUnlock(E_FUNCTION_ID::SkillUpgrade) && isShown)
        locks.playArrow(E_FUNCTION_ID::SkillUpgrade, m_arrow, m_arrowActionId, *m_BtnSkillUpgrade);
    else
        FunctionLockConfig::removeArrow(m_arrow, m_arrowActionId);
}

void PanelCardUpgrade::clear() {
    // kNoCard leads to the tab's reset, which also cuts short a result still playing.
    m_PanelCardStrengthen->setUpgradeCardId(PanelCardStrengthen::kNoCard, GameDefine::DECK_USAGE::Card);
    m_PanelSkillUpgrade->reset();
}

void PanelCardUpgrade::selectTab(int index) {
    m_TabBar->selectTab(index);
    // Called directly, so the refresh doesn't depend on TabBar reporting a change for a selection
    // made in code.
    onTabShown(index);
}

void PanelCardUpgrade::onTabChanged(const TabBarEvent& event) {
    onTabShown(event.index);
}

void PanelCardUpgrade::onTabShown(int index) {
    if (index == LevelUpTab) {
        m_PanelCardStrengthen->refresh();
    } else if (index == SkillTab) {
        m_PanelSkillUpgrade->refresh();
        // Showing the skill tab marks the function as opened, so its arrow has done its work and
        // goes.
        FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::SkillUpgrade);
        FunctionLockConfig::removeArrow(m_arrow, m_arrowActionId);
    }
}

bool PanelCardUpgrade::isBusy() const {
    return m_PanelCardStrengthen->isBusy() || m_PanelSkillUpgrade->isBusy();
}

void PanelCardUpgrade::onBtnBack() {
    // The busy test comes first, so popScreen isn't even tried during a result. If the pop fails,
    // the effects play on.
    if (isBusy() || !ScreenMgr::getInstance()->popScreen())
        return;
    // The page takes presses again as the card's animation ends, while the last effects still fly: unseen, they would
    // stand still and go on at the next visit.
    m_PanelCardStrengthen->finishUnseen();
    // Must follow finishUnseen, which acts only while the second particle plays. Cut short
    // beforehand, that particle would leave the slots unopened.
    cutShortParticleEffects(*this);
}

bool PanelCardUpgrade::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    // The key counts as handled even when onBtnBack refuses to leave.
    onBtnBack();
    return true;
}

} // namespace qf
