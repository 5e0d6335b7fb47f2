/*
 * Shows one gem slot as filled, empty or locked and runs the animations that belong to each state.
 * The setters change the button first and then stop or start animations; each start goes through
 * start(), so that it begins from the slot's resting properties. A gem either breathes and fades
 * in, or plays the setting effect, whose key event sets off the sprite. postAttachedFromXml has to
 * run first, since it binds the controls and loads the animations.
 */
#include "game/role/view/PanelGemSlot.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/gem/view/ButtonGem.h"
#include "gui/actions/ActionAnimate.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/core/BindingSource.h"

namespace qf {
namespace {

constexpr char kBreatheUp[] = "animation_beibao_baoshi_huxiup";
constexpr char kBreatheDown[] = "animation_beibao_baoshi_huxidown";
constexpr char kFadeIn[] = "animation_beibao_baoshi_effect01";
constexpr char kEquip[] = "animation_beibao_baoshi_effect02";
/// The moment in the setting effect when the slot's sprite bursts.
constexpr char kSpriteKey[] = "beibao_effect04";
/// Long enough for the setting effect to reach its end at once.
constexpr float kToTheEnd = 10;
constexpr int kDraws = 100;

} // namespace

// The action manager is handed references to these members, so they have to leave it before they
// are destroyed.
PanelGemSlot::~PanelGemSlot() {
    for (ActionCombine* action : {&m_breatheUp, &m_breatheDown, &m_fadeIn, &m_equip})
        ActionMgr::getInstance()->removeAction(action);
}

bool PanelGemSlot::postAttachedFromXml() {
    m_BtnGem = bind<ButtonGem>("m_BtnGem");
    m_Sprite = bind<Sprite>("m_Sprite");
    m_Sprite->setVisible(false);
    m_Sprite->registerEvent(SpriteEvent::STOP, this, &PanelGemSlot::onSpriteStop);
    for (auto [action, name] :
         {std::pair{&m_breatheUp, kBreatheUp}, {&m_breatheDown, kBreatheDown}, {&m_fadeIn, kFadeIn}}) {
        action->setId(ActionMgr::genId());
        action->addAction(act::load(this, name));
    }
    m_equip.setId(ActionMgr::genId());
    ActionPtr equip = act::load(this, kEquip);
    // Only a keyed animation can report the moment for the sprite. If the cast fails, m_equip
    // stays empty and the slot still attaches.
    if (auto* keyed = dynamic_cast<ActionAnimate*>(equip.get())) {
        keyed->registerEvent(ActionEvent::ACTION_KEY, this, &PanelGemSlot::onEquipKey);
        m_equip.addAction(std::move(equip));
    } else {
        logError("SAFE_CAST Failed, %.*s[%d]", QF_SV(bindingSource()), __LINE__);
    }
    m_atRest.addWindow(this);
    return true;
}

int PanelGemSlot::getGemInsId() const {
    return m_BtnGem->getGemId();
}

bool PanelGemSlot::isLocked() const {
    return m_BtnGem->isLockedSlot();
}

void PanelGemSlot::setGem(const Gem& gem, bool animate) {
    m_BtnGem->setGem(gem);
    m_BtnGem->setTip("");
    if (animate) {
        playEquip();
        return;
    }
    stopAllAction();
    playIdle();
    playFadeIn();
}

void PanelGemSlot::setEmpty() {
    m_BtnGem->setEmpty();
    m_BtnGem->setTip(tr("GEM_HINT_SELECT"));
    stopAllAction();
}

void PanelGemSlot::setLocked(int level) {
    m_BtnGem->setLocked();
    m_BtnGem->setTip(tr("GEM_LEVEL_LOCK_#0", level));
    stopAllAction();
    m_atRest.restoreProps();
}

void PanelGemSlot::start(ActionCombine& action) {
    m_atRest.restoreProps();
    ActionMgr::getInstance()->playFromStart(action);
}

void PanelGemSlot::playFadeIn() {
    start(m_fadeIn);
}

void PanelGemSlot::playIdle() {
    // An even draw breathes up and an odd one down, so 42 picks m_breatheUp. Slots next to each
    // other need not move in step.
    start(UiMath::random(0, kDraws) % 2 == 0 ? m_breatheUp : m_breatheDown);
}

void PanelGemSlot::playEquip() {
    // This has to be read before stopAllAction, after which nothing would be running. A slot at
    // rest jumps to the end of the effect, while one that is already animating plays it through.
    m_equipsAtOnce =
        !m_breatheUp.isRunning() && !m_breatheDown.isRunning() && !m_fadeIn.isRunning() && !m_equip.isRunning();
    stopAllAction();
    start(m_equip);
    if (m_equipsAtOnce)
        m_equip.systemUpdate(kToTheEnd);
}

void PanelGemSlot::stopAllAction() {
    for (ActionCombine* action : {&m_equip, &m_fadeIn, &m_breatheUp, &m_breatheDown})
        ActionMgr::getInstance()->removeAction(action);
}

void PanelGemSlot::cleanup() {
    m_BtnGem = nullptr;
    m_Sprite = nullptr;
    m_equipsAtOnce = false;
}

void PanelGemSlot::onEquipKey(const ActionEvent& event) {
    // The jump to the end can pass the key too, so m_equipsAtOnce holds the sprite back. m_Sprite
    // is null after cleanup.
    if (event.key != kSpriteKey || m_equipsAtOnce || !m_Sprite || !ActionMgr::getInstance()->isLatest(event))
        return;
    m_Sprite->restart(Sprite::kLoopsOfFile);
    m_Sprite->setVisible(true);
}

void PanelGemSlot::onSpriteStop() {
    m_Sprite->setVisible(false);
}

} // namespace qf
