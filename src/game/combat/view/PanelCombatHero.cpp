/*
 * Shows one hero through a battle, partly by changing windows at once and partly by building
 * actions for the caller to run. postAttachedFromXml binds the windows and registers them with the
 * property caches; reset then restores them and fills in the player, so it must run after binding
 * and before buffs arrive, which are matched against the hero id it sets. The rage gauge and the
 * fire run under action ids of their own, so a new change replaces the one in progress. The skill
 * actions start their sprites through callbacks, when playback reaches them.
 */
#include "game/combat/view/PanelCombatHero.h"

#include "base/math/UiMath.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/combat/view/CombatEffects.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"

#include <algorithm>

namespace qf {
namespace {

/// The gauge's texture is full on its left half and empty on its right, and slides under the mesh.
constexpr float kFullGaugeOffset = -0.5f;
// How long the front mesh waits before it follows the back one.
constexpr float kGaugeDelay = 0.1f;
// For a whole width of the texture
constexpr float kGaugeRiseSeconds = 8;
constexpr float kGaugeFallSeconds = 1;

constexpr float kAwakeningSeconds = 1.25f;
constexpr std::string_view kSkillSound = "sound/effect/ingame_final_skill.mp3";
// Indexed by equipKind, so the order matters: kind 3 picks "helm_5".
constexpr std::string_view kEquipPieces[] = {"weapon_5", "gate_5", "shoe_5", "helm_5", "glove_5", "belt_5"};

void play(Sprite* sprite, int loops) {
    sprite->setVisible(true);
    sprite->start(loops);
}

void hide(Sprite* sprite) {
    sprite->setVisible(false);
    sprite->stop();
}

} // namespace

// Windows are added to the caches here, before any battle has moved or faded them, since this is
// the state that later restores return to.
bool PanelCombatHero::postAttachedFromXml() {
    m_BtnHero = bind<ButtonHero>("m_BtnHero");
    m_SpriteFrame = m_BtnHero->bind<Sprite>("m_SpriteFrame");
    m_SpriteFrame1 = m_BtnHero->bind<Sprite>("m_SpriteFrame1");
    for (int index = 0; InnateSkillSlot & slot : m_innates)
        slot.bind(*m_BtnHero, index++);
    m_LblName = bind<RichLabel>("m_PicName/m_LblName");

    m_MeshBg = bind<Mesh>("m_MeshBg");
    m_MeshFg = bind<Mesh>("m_MeshFg");
    m_SpriteRage = bind<Sprite>("m_SpriteRage");
    m_SpriteFire = bind<Sprite>("m_SpriteFire");
    m_SpriteFire->setWindowState(WINDOW_STATE_DRAW_LAST, true);
    m_SpriteFire->bindEach(m_flames, "m_PicEffect#0", 0);
    for (Picture* flame : m_flames) {
        flame->setWindowState(WINDOW_STATE_DRAW_LAST, true);
        m_flameProps.addWindow(flame);
    }
    // These sprites are played for a single loop and vanish by themselves at its end, which is why
    // no code hides them after playing.
    for (Sprite* sprite : {m_SpriteFire, m_SpriteRage, m_SpriteFrame1})
        sprite->setSpriteState(Sprite::HiddenWhenStopped, true);

    m_SpriteEquip = bind<Sprite>("m_SpriteEquip");
    m_equipPictures = {m_SpriteEquip->bind<Picture>("m_PicEquip"), m_SpriteEquip->bind<Picture>("m_PicEquip1")};
    m_equipProps.addWindow(m_SpriteEquip);
    for (Picture* picture : m_equipPictures)
        m_equipProps.addWindow(picture);

    bindEach(m_explosions, "m_SpriteHeroDead#0", 0);
    m_PicCracker = bind<Picture>("m_PicCracker");
    m_PicPopup = bind<Picture>("m_PicPopup");
    m_LblContent = m_PicPopup->bind<RichLabel>("m_LblContent");
    // Hidden before it joins the cache, so the cache never meets it visible.
    m_PicPopup->setVisible(false);
    m_props.addWindow(m_PicPopup);
    m_props.addWindow(m_BtnHero);
    return true;
}

// Clears whatever the last battle left behind, including the cracked portrait and a popup still
// open. The cached properties are restored first, so that the new hero's data is laid over a clean
// state.
void PanelCombatHero::reset(const CombatPlayer& player, CombatSide side) {
    m_heroId = heroIdOf(side);
    HeroData hero = player.getHeroData();
    // The hero data is a copy, so the player's own record keeps its instance id.
    hero.m_nInstId = m_heroId;
    m_props.restoreProps();
    m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::ColoredHp | HeroDisplay::HpOverMax);
    for (const char* id : {"m_LblHp", "m_PicHp"})
        fx::resetPulse(m_BtnHero->find(id));
    for (size_t index = 0; index < m_innates.size(); ++index)
        m_innates[index].reset(player.innate[index]);
    m_LblName->setText(StringUtilEx::formatSystemFont(player.name));

    m_buffs.clearAllBuff();
    setRage(player.rage, false);
    playSpriteFire(false);
    play(m_SpriteFrame, Sprite::kLoopsOfFile);
    for (Sprite* sprite : {m_SpriteFrame1, m_SpriteEquip, m_explosions[Blast], m_explosions[Shatter]})
        hide(sprite);
    m_PicCracker->setVisible(false);
    m_PicPopup->setVisible(false);
    setBattleHeroFlag(0);
}

void PanelCombatHero::setBattleHeroFlag(int32_t marks) {
    fx::showChoiceMark(m_BtnHero, marks);
}

// A buff for another card is refused with false before the icons are touched.
bool PanelCombatHero::addBuff(int32_t cardId, const Buff& buff) {
    return cardId == m_heroId && m_buffs.addBuff(*m_BtnHero, buff);
}

// Rage

void PanelCombatHero::setRage(int32_t rage, bool animate) {
    // Only an animated call may skip an unchanged value. reset passes false and so redraws the
    // gauge even when the new battle starts with the same rage.
    if (animate && rage == m_rage)
        return;
    // Has to be chosen before m_rage is overwritten, as it depends on the direction of the change.
    const float pace = rage < m_rage ? kGaugeFallSeconds : kGaugeRiseSeconds;
    m_rage = rage;
    ActionMgr::getInstance()->removeActionById(m_rageActionId);
    playRageSprite(false);

    // Read after the running action is removed, so a gauge caught halfway goes on from where it
    // stands. With rage 50 the target is 50 * -0.5 / 100 = -0.25.
    const Vector2 from = m_MeshFg->getTexOffset();
    // Past either end the texture's edge stands: a gauge over full reads full, and one below nothing reads empty.
    const Vector2 to{static_cast<float>(rage) * kFullGaugeOffset / kFullRage, 0};
    // The back mesh jumps to the new value at once and the front one catches up with it.
    m_MeshBg->setTexOffset(to);
    m_MeshFg->setColorScale(UiMath::VEC4_ONE);
    if (!animate)
        return m_MeshFg->setTexOffset(to);

    // The pace is for a whole texture width, so the time grows with the distance. Rising from 0 to
    // 50 covers 0.25 and takes 2 s after the delay; falling back takes 0.25 s. The burst for a
    // full gauge comes last, and a gauge set without animation gets none.
    auto catchUp =
        act::sequence(act::delay(kGaugeDelay),
                      std::make_unique<ActionMeshUvMoveTo>(m_MeshFg, from, to, pace * std::abs(to.x - from.x)),
                      rage >= kFullRage ? act::call(this, [this] { playRageSprite(true); }) : nullptr);
    act::run(act::combine(std::move(catchUp), act::load(m_MeshFg, "animation_shanbai")), m_rageActionId);
}

void PanelCombatHero::playRageSprite(bool on) {
    if (!on)
        return hide(m_SpriteRage);
    play(m_SpriteRage, 1);
    SoundMgr::getInstance()->playEffect("sound/effect/rage_full.mp3");
}

// Talents

InnateSkillSlot* PanelCombatHero::findInnateInfo(int32_t innateId) {
    // The result points into m_innates, so the slot stays owned by the panel. Null means that no
    // slot holds the talent; the callers then do nothing or return a null action.
    const auto slot = std::ranges::find_if(m_innates, [=](const auto& other) { return other.holds(innateId); });
    return slot == m_innates.end() ? nullptr : &*slot;
}

void PanelCombatHero::playInnateSkillRemain(int32_t innateId) {
    if (InnateSkillSlot* slot = findInnateInfo(innateId))
        slot->playRemain();
}

void PanelCombatHero::disableInnateSkill(int32_t innateId) {
    if (InnateSkillSlot* slot = findInnateInfo(innateId))
        slot->disable();
}

void PanelCombatHero::restoreInnateSkillIcon(int32_t innateId) {
    if (InnateSkillSlot* slot = findInnateInfo(innateId))
        slot->activeSkillIcon(false);
}

ActionPtr PanelCombatHero::createInnateSkillActiveAct(int32_t innateId, ActionId id) {
    InnateSkillSlot* slot = findInnateInfo(innateId);
    return slot ? fx::withId(id, slot->createActiveAct()) : nullptr;
}

// Skills

void PanelCombatHero::playSpriteFire(bool on) {
    // The old flames are stopped before their properties are restored, or they could go on
    // changing them. This also happens when the fire is turned off.
    ActionMgr::getInstance()->removeActionById(m_fireActionId);
    m_flameProps.restoreProps();
    if (!on)
        return hide(m_SpriteFire);
    play(m_SpriteFire, 1);
    auto flames = act::combine();
    for (Picture* flame : m_flames)
        flames->addAction(act::load(flame));
    // Run apart from the caller's action, which therefore does not wait for the flames to finish.
    act::run(std::move(flames), m_fireActionId);
}

// The fire is lit from a callback, so building the action early leaves the panel as it is.
ActionPtr PanelCombatHero::createFlareUpAct() {
    return act::combine(act::call(this, [this] { playSpriteFire(true); }), act::sound(kSkillSound));
}

ActionPtr PanelCombatHero::createFinalSkillAct() {
    return act::sequence(act::load(m_BtnHero, "animation_you_yinxiongqishou"), createFlareUpAct());
}

// The pictures are chosen while the action is built, not when it plays. A kind of 6 or more has no
// entry and leaves the pictures as they were.
ActionPtr PanelCombatHero::createEquipSkillAct(uint8_t equipKind) {
    if (equipKind < std::size(kEquipPieces)) {
        for (Picture* picture : m_equipPictures)
            picture->setPieceInfo(kEquipPieces[equipKind]);
    }
    // The equipment appears at the "equip" key within the portrait's motion, while the fire waits
    // for the whole motion to end.
    return act::sequence(fx::atKey(act::load(m_BtnHero, "animation_you_yinxiongqishou_01"), "equip",
                                   act::call(this, &PanelCombatHero::playEquipment)),
                         createFlareUpAct());
}

void PanelCombatHero::playEquipment() {
    // Actions from an earlier use go first, so that they cannot write over the restored
    // properties.
    for (Picture* picture : m_equipPictures)
        ActionMgr::getInstance()->removeActionByWindow(picture);
    m_equipProps.restoreProps();
    play(m_SpriteEquip, Sprite::kLoopsOfFile);
    for (Picture* picture : m_equipPictures)
        act::run(act::load(picture));
}

// The callback returns at once, so the delay is what keeps the action alive for 1.25 s while the
// flash plays.
ActionPtr PanelCombatHero::createAwakeSkillAct() {
    return act::combine(act::call(this, &PanelCombatHero::playAwakening), act::delay(kAwakeningSeconds));
}

void PanelCombatHero::playAwakening() {
    // A portrait without the flash awakens in silence.
    auto* flash = m_BtnHero->find<Sprite>("m_SpriteFrame1");
    if (!flash)
        return;
    SoundMgr::getInstance()->playEffect(kSkillSound);
    flash->setSpriteState(Sprite::HiddenWhenStopped, true);
    play(flash, 1);
}

// The popup is opened with its words during the call itself, before the action runs. The action
// then plays the popup, hides it and sets off the blast.
ActionPtr PanelCombatHero::createHeroDeadAct(const std::string& words, ActionId id) {
    m_props.restoreProps(m_PicPopup);
    m_PicPopup->setVisible(true);
    m_LblContent->setText(words);

    // The cracks stay visible after the action; reset is what hides them.
    auto shatter = act::combine(fx::playOnce(m_explosions[Shatter]), act::show(m_PicCracker),
                                act::load(m_BtnHero, "animation_herolose01"));
    // The shaking is loaded on the parent, so it moves more than this panel. It starts together
    // with the sound and the first explosion, and the shattering follows that explosion.
    auto blast = act::combine(act::load(getParent(), "animation_combat_wiggle"),
                              act::sequence(fx::playOnce(m_explosions[Blast]), std::move(shatter)),
                              act::sound("sound/effect/hero_explode.mp3"));
    return fx::withId(id, act::sequence(act::load(m_PicPopup), act::show(m_PicPopup, false), std::move(blast)));
}

} // namespace qf
