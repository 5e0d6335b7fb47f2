/*
 * Plays the entrance of a won card, of a hero, or of pieces of either, on one of four panels of
 * the same box. bind has to run first, because the other methods use the controls without testing
 * them. reveal then stops the entrance before it, shows one panel, fills its button, builds a tree
 * of actions and runs that under m_actionId, the id by which stopAnim removes it. While the tree
 * is built, asLast picks the action whose end sets m_isRevealed.
 */
#include "game/cards/view/CardRewardStages.h"

#include "base/StringBuilder.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/common/model/HandlerCommon.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/PictureMask.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"

namespace qf {
namespace {

/// How a card or a hero won drops onto the box, and how pieces won pop up.
constexpr std::string_view kDropAction = "card_reward_drop";
constexpr std::string_view kPopAction = "card_reward_pop";

CardData cardOf(int defId) {
    CardData card;
    card.initWithCardDefId(defId);
    return card;
}

// The level comes from the hook of the current mode, so the same hero may be shown at different
// levels in different modes.
HeroData heroOf(int defId) {
    HeroData hero;
    hero.initWithHeroDefId(defId, HandlerCommon::getInstance()->hooks.getPlayerLevel());
    return hero;
}

} // namespace

// While stage.button is still null, as it is during most of bindStage, the search goes to the
// panel.
template <class T>
T* CardRewardStages::bindEffect(const Stage& stage, std::string_view id) {
    // A button that comes from a template has its effects beside it.
    T* effect = (stage.button && stage.button->find(id) ? stage.button : stage.panel)->template bind<T>(id);
    // Added at binding, before an entrance has changed it, so that restoreProps in stopAnim can
    // bring the layout's state back.
    m_laidOut.addWindow(effect);
    return effect;
}

// Ids are built from the family and the suffix. "Hero" with "Piece" gives m_PanelHeroPiece,
// m_BtnHeroPiece and m_LblHeroPieceTitle, but m_PanelHeroBgEffect and m_PicHeroEffect0 leave the
// suffix out. The hero's two panels thus use the same ids for backdrop and rays, each looked up
// within its own panel.
CardRewardStages::Stage CardRewardStages::bindStage(IWindow& box, std::string_view family, std::string_view suffix) {
    const auto id = [&](std::string_view pattern) { return formatText(pattern, family, suffix); };
    Stage stage{.panel = box.bind(id("m_Panel#0#1"))};
    stage.backdrop = bindEffect(stage, id("m_Panel#0BgEffect"));
    stage.rays = {bindEffect(stage, id("m_Pic#0Effect0")), bindEffect(stage, id("m_Pic#0Effect1"))};
    stage.title = stage.panel->bind<RichLabel>(id("m_Lbl#0#1Title"));
    // Set after the backdrop and the rays, so these are looked up in the panel; effects bound
    // later may lie inside the button.
    stage.button = bindEffect(stage, id("m_Btn#0#1"));
    stage.panel->setVisible(false);
    return stage;
}

// The mask's offset is kept here because stopAnim sets it back itself, apart from m_laidOut.
CardRewardStages::Shine CardRewardStages::bindShine(const Stage& stage, std::string_view id) {
    auto* picture = bindEffect<PictureMask>(stage, id);
    return {picture, picture->getMaskOffset()};
}

void CardRewardStages::bind(IWindow& box) {
    m_card = bindStage(box, "Card", "");
    // The same control as m_card.button: that pointer serves the animation, this one takes the
    // card's data.
    m_BtnCard = m_card.panel->bind<IButtonCard>("m_BtnCard");
    m_ParticleCard = bindEffect<Particle>(m_card, "m_ParticleCard");
    m_PicCardBg = bindEffect(m_card, "m_PicCardBg");
    m_PicCardMask = bindEffect(m_card, "m_PicCardMask");
    m_cardLight = bindShine(m_card, "m_PicCardLight");

    m_hero = bindStage(box, "Hero", "");
    m_BtnHero = m_hero.panel->bind<IButtonHero>("m_BtnHero");
    m_ParticleHero = bindEffect<Particle>(m_hero, "m_ParticleHero");
    m_PicHeroMask = bindEffect(m_hero, "m_PicHeroMask");
    m_heroLight = bindShine(m_hero, "m_PicHeroLight");
    m_SpriteLightEffect = bindEffect<Sprite>(m_hero, "m_SpriteLightEffect");
    m_SpriteLight = bindEffect<Sprite>(m_hero, "m_SpriteLight");
    m_SpriteGlow = bindEffect<Sprite>(m_hero, "m_SpriteGlow");

    m_cardPiece = bindStage(box, "Card", "Piece");
    m_BtnCardPiece = m_cardPiece.panel->bind<ButtonCardHeadPiece>("m_BtnCardPiece");
    m_cardPieceGlow = bindEffect(m_cardPiece, "NormalShards_Glow");

    m_heroPiece = bindStage(box, "Hero", "Piece");
    m_BtnHeroPiece = m_heroPiece.panel->bind<ButtonHeroHeadPiece>("m_BtnHeroPiece");
    m_heroPieceGlow = bindEffect(m_heroPiece, "HeroShards_Glow");
    // Needs every control above, since it uses them all without a null test. It leaves the cards
    // and heroes hidden until an entrance shows them.
    stopAnim();
}

void CardRewardStages::reveal(TipType kind, int defId, int count, std::string_view title) {
    constexpr auto kSize = GameDefine::CARD_SIZE::Combat;
    // Has to come before the entrance is built: building one stores the screen to shake in
    // m_shakenScreen, which stopAnim empties.
    stopAnim();
    ActionPtr entrance;
    switch (kind) {
    case TipType::Hero:
        showOnly(m_hero, title);
        m_BtnHero->setHeroData(heroOf(defId), kSize);
        entrance = playHeroAnim();
        break;
    case TipType::CardPiece:
        showOnly(m_cardPiece, title);
        m_BtnCardPiece->setCardData(cardOf(defId), kSize);
        m_BtnCardPiece->setPieceNum(count);
        entrance = playCardPieceAnim();
        break;
    case TipType::HeroPiece:
        showOnly(m_heroPiece, title);
        m_BtnHeroPiece->setHeroData(heroOf(defId), kSize);
        m_BtnHeroPiece->setPieceNum(count);
        entrance = playHeroPieceAnim();
        break;
    // Any other kind is shown as a whole card, and count is then ignored.
    default:
        showOnly(m_card, title);
        m_BtnCard->setCardData(cardOf(defId), kSize);
        entrance = playCardAnim();
    }
    act::run(std::move(entrance), m_actionId);
}

// Panels are told apart by the address of their Stage, so the argument must be one of the four
// members; a copy would hide them all.
void CardRewardStages::showOnly(const Stage& stage, std::string_view title) {
    for (const Stage* other : {&m_card, &m_hero, &m_cardPiece, &m_heroPiece})
        other->panel->setVisible(other == &stage);
    stage.title->setText(title);
}

void CardRewardStages::stopAnim() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
    // Comes after the removal, so that no running action can change the properties again.
    m_laidOut.restoreProps();
    // The two piece stages are not in this list; their backdrops and buttons keep what
    // restoreProps gave them.
    for (IWindow* window : {m_card.backdrop, m_card.button, m_hero.backdrop, m_hero.button})
        window->setVisible(false);
    for (Particle* particle : {m_ParticleCard, m_ParticleHero})
        particle->stop();
    for (Sprite* sprite : {m_SpriteLightEffect, m_SpriteLight, m_SpriteGlow})
        sprite->stop();
    for (const Shine& shine : {m_cardLight, m_heroLight})
        shine.picture->setMaskOffset(shine.offset);
    // Emptying the handle resets the scale once for each shake. It is null after the entrances of
    // pieces, which shake nothing.
    if (IWindow* screen = std::exchange(m_shakenScreen, {}).get())
        screen->setScale(1);
}

// The reward counts as revealed when the shake ends. The light starts only after the whole inner
// group has finished, so a touch may end the entrance before the light has run.
ActionPtr CardRewardStages::playCardAnim() {
    ActionPtr drop = act::load(m_card.button, kDropAction);
    // Takes the raw pointer before drop is moved into the tree; the move changes the owner but not
    // the action's address.
    ActionPtr shake = asLast(shakeScreenWith(drop.get()));
    return act::combine(lightUp(m_card), std::move(drop),
                        act::sequence(act::combine(act::load(m_card.backdrop), act::play(m_ParticleCard),
                                                   std::move(shake), act::load(m_PicCardBg), act::load(m_PicCardMask)),
                                      act::load(m_cardLight.picture)));
}

ActionPtr CardRewardStages::playHeroAnim() {
    ActionPtr drop = act::load(m_hero.button, kDropAction);
    ActionPtr shake = shakeScreenWith(drop.get());
    // Both looping sprites keep this group from ending by itself, so the light's picture, not the
    // group, marks the reveal, and stopAnim has to end the rest.
    ActionPtr arrival =
        act::combine(lightUp(m_hero), act::play(m_ParticleHero), std::move(drop), std::move(shake),
                     act::load(m_PicHeroMask), asLast(act::load(m_heroLight.picture)),
                     act::play(m_SpriteLight, Sprite::kForever), act::play(m_SpriteGlow, Sprite::kForever));
    ActionPtr flash = act::play(m_SpriteLightEffect, 1);
    // Holds the arrival back until the flash reaches its key "show_card".
    auto onKey = std::make_unique<ActionByKey>(flash.get(), "show_card", std::move(arrival));
    return act::combine(std::move(flash), std::move(onKey));
}

ActionPtr CardRewardStages::playCardPieceAnim() {
    return act::combine(lightUp(m_cardPiece), asLast(act::load(m_cardPiece.button, kPopAction)),
                        act::load(m_cardPiece.backdrop), act::load(m_cardPieceGlow));
}

ActionPtr CardRewardStages::playHeroPieceAnim() {
    return act::combine(lightUp(m_heroPiece), act::load(m_heroPieceGlow),
                        asLast(act::load(m_heroPiece.button, kPopAction)));
}

// stopAnim hides the backdrop and the button of a card or hero, so each entrance has to show them
// again.
ActionPtr CardRewardStages::lightUp(const Stage& stage) {
    return act::combine(act::load(stage.rays[0]), act::load(stage.rays[1]), act::show(stage.backdrop),
                        act::show(stage.button));
}

// The watched action must live as long as the one returned; callers put both into the same tree.
// The screen is remembered for stopAnim to reset its scale.
ActionPtr CardRewardStages::shakeScreenWith(IAction* watched) {
    m_shakenScreen = UiSystem::getInstance()->getCurrentScreen();
    return std::make_unique<ActionByKey>(watched, "shake",
                                         act::load(m_shakenScreen.get(), "animation_havecard_effect02"));
}

ActionPtr CardRewardStages::asLast(ActionPtr action) {
    // Without an action no end would ever be reported, so the reward counts as revealed at once.
    m_isRevealed = action == nullptr;
    if (action)
        action->registerEvent(ActionEvent::ACTION_STOPPED, this, [this] { m_isRevealed = true; });
    return action;
}

} // namespace qf
