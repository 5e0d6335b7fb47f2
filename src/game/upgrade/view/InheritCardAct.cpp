/*
 * Builds the animation of an inheritance as one tree of actions over windows bound by
 * initialize(). getAction() first puts the windows back, then chains the flight and blast, the
 * refresh of the apprentice and the outcome. The skill and its sprites are chosen while the tree
 * is built; the refresh and the sounds are calls that wait for their turn in it. reset() undoes an
 * earlier run through m_props and the sprite arrays.
 */
#include "game/upgrade/view/InheritCardAct.h"

#include "base/Log.h"
#include "game/cards/view/ButtonCards.h"
#include "game/common/model/SoundMgr.h"
#include "game/upgrade/view/GrowthShow.h"
#include "game/upgrade/view/PanelInheritItem.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"

namespace qf {
namespace {

constexpr std::string_view kFlySound = "sound/effect/inherit_fly_particle.mp3";
constexpr std::string_view kSuccessSound = "sound/effect/inherit_skill_success.mp3";
constexpr std::string_view kFailSound = "sound/effect/inherit_skill_fail.mp3";

// The lambda copies the view, not the characters, so the file name must outlive the action; the
// literals above do.
ActionPtr sound(IEventDispatcher* owner, std::string_view file) {
    return act::call(owner, [file] { SoundMgr::getInstance()->playEffect(file); });
}

} // namespace

bool InheritCardAct::initialize(IWindow* root) {
    if (!root)
        return false;
    m_PanelInheritFly = root->bind("m_PanelInheritFly");
    m_PanelInheritBoom = root->bind("m_PanelInheritBoom");
    m_PanelInheritSuccess = root->bind("m_PanelInheritSuccess");
    m_PanelInheritFail = root->bind("m_PanelInheritFail");
    m_PanelInheritCard = root->bind("m_PanelInheritCard");
    m_SpriteSuccess = m_PanelInheritSuccess->bind<Sprite>("m_SpriteSuccess");
    m_SpriteFail = m_PanelInheritFail->bind<Sprite>("m_SpriteFail");
    m_PanelInstructor = root->bind<PanelInheritItem>("m_PanelInstructor");
    m_PanelApprentice = root->bind<PanelInheritItem>("m_PanelApprentice");
    m_PicCard = root->bind("m_PanelMeterials/m_BtnCardMaterial/m_PicCard");
    m_props.addWindow(m_PanelInstructor->getButtonCard());
    // This picture runs its layout's action at the end of the show; m_props lets reset() put it
    // back.
    m_props.addWindow(m_PicCard);
    m_flySprites = m_PanelInheritFly->bindEach<Sprite, kFlySprites>("m_SpriteFly#0", 0);
    m_boomSprites = m_PanelInheritBoom->bindEach<Sprite, kBoomSprites>("m_SpriteBoom#0", 0);
    m_cardSprites = m_PanelInheritCard->bindEach<Sprite, kCardSprites>("m_SpriteCard#0", 0);
    // Set before reset(), which does nothing until the windows are bound.
    m_isBound = true;
    reset();
    return true;
}

void InheritCardAct::stopSprites() {
    growth::stopAll(m_flySprites);
    growth::stopAll(m_boomSprites);
    growth::stopAll(m_cardSprites);
}

void InheritCardAct::reset() {
    if (!m_isBound)
        return;
    m_props.restoreProps();
    stopSprites();
    for (IWindow* panel : {m_PanelInheritFly, m_PanelInheritBoom, m_PanelInheritCard})
        panel->setVisible(false);
}

ActionPtr InheritCardAct::getAction(bool success) {
    reset();
    return act::sequence(
        getFlyAndBoomAction(m_PanelInstructor->getSelSkillIndex(), m_PanelInstructor->getSkillMaxNum()),
        act::call(this, &InheritCardAct::onUpdateFourthSKill), getResultAction(success));
}

// Gives null when the chosen skill has no item, no glow or no fly sprite.
ActionPtr InheritCardAct::getFlyAndBoomAction(int skillIndex, int skillCount) {
    if (!m_PanelInstructor->getSkillItemByIndex(skillIndex))
        return nullptr;
    IWindow* glow = m_PanelInstructor->getGlowPicture(skillIndex);
    if (!glow) {
        logError("SAFE_CAST Failed, %s[%d]", "m_PicGlow", skillIndex);
        return nullptr;
    }
    // Bounded: a missing skill must not send the index past the sprites.
    const int flyIndex = skillCount == kFullSkillCount ? skillIndex : skillIndex + kFlyOffsetOfThreeSkills;
    // With four skills, indices 0 to 3 use sprites 0 to 3; with three, 0 to 2 use 4 to 6. Index 3
    // of three would give 7, one past the end, and stops here.
    if (flyIndex < 0 || flyIndex >= kFlySprites)
        return nullptr;
    Sprite* fly = m_flySprites[static_cast<size_t>(flyIndex)];
    m_PanelInstructor->resetPicGlowProp();

    // The three shakes follow one another, while their sequence as a whole runs beside the two
    // blast sprites.
    auto shakes = act::sequence();
    for (int i = 0; i < kShakes; ++i)
        shakes->addAction(growth::getShakePanelAction());
    auto boom = act::combine(act::show(m_PanelInheritBoom));
    for (Sprite* sprite : m_boomSprites)
        boom->addAction(act::play(sprite, 1));
    boom->addAction(std::move(shakes));

    // The flight, glow and sound start together; the blast waits out its one second beside them,
    // not after them.
    return act::combine(act::show(m_PanelInheritFly), act::show(fly), act::show(glow), act::load(glow),
                        act::play(fly, 1), sound(this, kFlySound),
                        act::sequence(act::delay(kSecondsBeforeBoom), std::move(boom)));
}

ActionPtr InheritCardAct::getResultAction(bool success) {
    auto result = act::combine(growth::getShakePanelAction());
    if (success) {
        result->addAction(act::show(m_PanelInheritSuccess));
        result->addAction(act::play(m_SpriteSuccess, 1));
        result->addAction(sound(this, kSuccessSound));
    } else {
        result->addAction(act::show(m_PanelInheritFail));
        result->addAction(act::play(m_SpriteFail, 1));
        result->addAction(sound(this, kFailSound));
    }
    result->addAction(act::show(m_PanelInheritCard));
    // Success plays both card sprites, from index 0; failure starts at 1 and plays only the
    // second.
    for (size_t i = success ? 0 : 1; i < m_cardSprites.size(); ++i)
        result->addAction(act::play(m_cardSprites[i], 1));
    if (success)
        result->addAction(m_PanelInstructor->getButtonCardAct());
    result->addAction(act::load(m_PicCard));
    return result;
}

// Passes the apprentice its own card id again. getAction() places this after the blast, so the
// fourth skill does not appear before it.
void InheritCardAct::onUpdateFourthSKill() {
    m_PanelApprentice->setCardId(m_PanelApprentice->getCardId(), true, PanelInheritItem::kNoCard);
}

} // namespace qf
