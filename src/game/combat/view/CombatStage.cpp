/*
 * Binds the windows of the battle screen, sets them to what the model says, and plays the round's
 * markers and the splash text. bindStage has to come first, since the other methods use the
 * pointers it stores without a check. resetStage can then be called for any state of a battle, as
 * it ends running effects before it fills heroes, rows and field. playerRound and showSplash start
 * their actions themselves, each under its own id, while createRoundAct and createShakeAct leave
 * that to the caller.
 */
#include "game/combat/view/CombatStage.h"

#include "game/cards/view/ButtonHeros.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/view/PanelFinalSkill.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {
namespace {

// The turn marker flares up and settles, while the other side's dims.
constexpr Vector4 kFlaringMarker{2.79f, 2.79f, 2.79f, 2.79f};
constexpr Vector4 kLitMarker{1.5f, 1.5f, 1.5f, 1.5f};
constexpr Vector4 kDimMarker{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kFlareSeconds = 0.64f;
constexpr float kSettleSeconds = 0.32f;
constexpr float kRoundBgSeconds = 0.24f;
constexpr float kRoundCountSeconds = 0.1f;

ActionPtr tint(IWindow* window, const Vector4& from, const Vector4& to, float seconds) {
    return std::make_unique<ActionTintTo>(window, from, to, seconds);
}

// Starts from the alpha that the window has at this call, so a fade that was cut halfway goes on
// without a jump.
ActionPtr fade(IWindow* window, float alpha) {
    return act::alphaTo(window, window->getAlpha(), alpha, kRoundBgSeconds);
}

} // namespace

void CombatStage::bindStage(const Callback<ButtonEvent&>& onCardClicked) {
    m_sides[OwnSide] = {.hero = bind<PanelCombatHero>("m_PanelSelfHero"),
                        .row = bind<PanelCombatCandidate>("m_PanelSelfCandidate"),
                        .cutIn = bind<PanelFinalSkill>("m_PanelFinalSkillSelf"),
                        .turnMarker = bind("m_PicBg/m_PanelAdoreSelf"),
                        .roundBg = bind("m_PanelOp/m_PicRoundBg1")};
    m_sides[EnemySide] = {.hero = bind<PanelCombatHero>("m_PanelTargetHero"),
                          .row = bind<PanelCombatCandidate>("m_PanelTargetCandidate"),
                          .cutIn = bind<PanelFinalSkill>("m_PanelFinalSkillTarget"),
                          .turnMarker = bind("m_PicBg/m_PanelAdoreTarget"),
                          .roundBg = bind("m_PanelOp/m_PicRoundBg0")};
    m_field.bind(*this, onCardClicked);
    // Hit point and attack labels are both bound to this one template.
    auto* floating = bind<RichLabelFloating>("m_LblFloatingTemplate");
    m_hpLabels.bind(floating);
    m_atkLabels.bind(floating);

    m_PicRound = bind<Picture>("m_PanelOp/m_PicRound");
    m_LblRound = bind<RichLabel>("m_PanelOp/m_LblRound");
    m_PicVictoryCondition = bind<Picture>("m_PicVictoryCondition");
    m_LblDesc = m_PicVictoryCondition->bind<RichLabel>("m_LblDesc");
    m_PicVictoryCondition->setVisible(false);
    m_PropCache.addWindow(m_PicVictoryCondition);
    resetPanelFinalSkill();
}

void CombatStage::resetStage(const CombatData& data) {
    // A shake that was cut short has left the panel askew.
    ActionMgr::getInstance()->removeActionByWindow(this);
    CoordinateUtil::centerWindow(this);
    // Emptied before the loop below adds the model's cards, or cards from before the reset would
    // stay among them.
    m_field.reset();
    m_hpLabels.reset();
    m_atkLabels.reset();
    resetPanelFinalSkill();
    playerRound(CombatSide::None);
    showSplash(false, {});
    fx::resetPulse(m_LblRound);
    // A round of 0 is shown as 1.
    m_LblRound->setInt(std::max(data.getRound(), 1));

    for (const CombatSide side : kCombatSides) {
        const CombatPlayer& player = data.getPlayer(side);
        of(side).hero->reset(player, side);
        of(side).row->reset(player);
        for (const int32_t id : player.getCardIds(CardContainer::Field))
            m_field.addCard(side, *player.getCardById(id));
    }
}

void CombatStage::resetPanelFinalSkill() {
    for (const SideWindows& side : m_sides)
        side.cutIn->reset();
}

IWindow* CombatStage::findFighter(int32_t cardId) const {
    // A hero's id is the number of its CombatSide, so the cast alone finds the side.
    if (isHeroId(cardId))
        return of(static_cast<CombatSide>(cardId)).hero->getButton();
    return m_field.findButton(cardId);
}

ActionPtr CombatStage::createShakeAct(std::string_view name) {
    // The shake is loaded when the sequence gets here and runs as an action of its own, so the
    // steps after it do not wait for its end.
    return act::call(this, [this, name] { act::run(act::load(this, name)); });
}

void CombatStage::playerRound(CombatSide side) {
    ActionMgr::getInstance()->removeActionById(m_RoundActionId);
    // With no side to play, both markers go dim at once, without an action.
    if (side == CombatSide::None) {
        for (const SideWindows& windows : m_sides)
            windows.turnMarker->setColorScale(kDimMarker);
        return;
    }

    IWindow* marker = of(side).turnMarker;
    IWindow* other = of(opposite(side)).turnMarker;
    // The pulse plays about the colour that the marker has when it is loaded.
    const Vector4 present = marker->getColorScale();
    marker->setColorScale(kLitMarker);
    // A dim marker goes from 0.5 to 2.79 in 0.64 seconds and down to 1.5 in 0.32, so the pulse
    // starts after 0.96. The other marker has dimmed by 0.32.
    auto lightUp =
        act::sequence(tint(marker, present, kFlaringMarker, kFlareSeconds),
                      tint(marker, kFlaringMarker, kLitMarker, kSettleSeconds), act::load(marker, "animation_huihe2"));
    act::run(act::combine(std::move(lightUp), tint(other, other->getColorScale(), kDimMarker, kSettleSeconds),
                          fade(of(side).roundBg, 1), fade(of(opposite(side)).roundBg, 0)),
             m_RoundActionId);
    // The lit colour was needed just while the pulse was loaded; left in place, it would flash
    // before the first tint runs.
    marker->setColorScale(present);
}

ActionPtr CombatStage::createRoundAct(CombatSide side, int32_t round, ActionId id) {
    m_LblRound->setScale(1);
    m_PicRound->setRotation(0);
    // From `round` to `round`, so the label does not count up but swaps its number when the
    // animation reaches its "change" key.
    auto number = std::make_unique<ActionNumberChange>(m_LblRound, round, round, kRoundCountSeconds);
    return fx::withId(
        id, act::combine(fx::atKey(act::load(m_LblRound, "animation_huiheRich"), "change", std::move(number)),
                         act::load(m_PicRound, side == CombatSide::Own ? "animation_me_huihe" : "animation_you_huihe"),
                         act::sound("sound/effect/turn.mp3")));
}

void CombatStage::showSplash(bool show, const std::string& text) {
    const bool wasPlaying = ActionMgr::getInstance()->isActionRunning(m_SplashActionId);
    ActionMgr::getInstance()->removeActionById(m_SplashActionId);
    // A call during a running splash ends it and shows nothing new, even with `show` set; the next
    // call can show one again.
    m_PicVictoryCondition->setVisible(show && !text.empty() && !wasPlaying);
    if (!m_PicVictoryCondition->isVisible())
        return;
    // A splash that was removed midway may have left the picture moved or faded, so each run
    // starts from the state kept in bindStage.
    m_PropCache.restoreProps();
    m_LblDesc->setText(text);
    act::run(act::sequence(act::load(m_PicVictoryCondition), act::show(m_PicVictoryCondition, false)),
             m_SplashActionId);
}

} // namespace qf
