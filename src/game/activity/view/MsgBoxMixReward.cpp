/*
 * Shows the result of a mix as one timed play built from the layout's actions, sprites and
 * particles. setupCard or setupHero stores the outcome and its kind, fills the face of the
 * matching side, then setMatCard fills the material slots and playAction starts everything. Two
 * callbacks steer the rest: onRevealed swaps the mixing view for the title and result, and
 * onKeyActionStopped lets a touch close the box. m_success and m_shownKind carry the choice from
 * setup to reveal. resetState runs before each play and again on close, so the same box can play
 * repeatedly.
 */
#include "game/activity/view/MsgBoxMixReward.h"

#include "base/Translate.h"
#include "game/activity/model/CardMixRules.h"
#include "game/activity/view/CardMixFaces.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/common/model/SoundMgr.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using CardMixRules::isKind;

constexpr std::string_view kMixSound = "sound/effect/mixeffect.mp3";
constexpr std::string_view kSuccessSound = "sound/effect/inherit_success_pop.mp3";
constexpr std::string_view kFailureSound = "sound/effect/bonus_minion_card.mp3";
constexpr int kPlayOnce = 1;

/// The moments of the key action at which the sprites start.
constexpr std::string_view kFirstSpritesKey = "mix1";
constexpr std::string_view kSecondSpriteKey = "mix2";
constexpr std::string_view kRevealSpriteKey = "card";

// Loaded by index into m_mixingPictures, whose size drives the loop, so this table needs at least
// as many entries as that array: seven here and seven there. The same holds for the two tables
// below, with six and four.
constexpr std::string_view kMixingPictureIds[] = {"m_pic_cardmix_7a", "m_pic_cardmix_7",  "m_pic_cardmix_6",
                                                  "m_pic_cardmix_9",  "m_pic_cardmix_11", "m_pic_cardmix_11a",
                                                  "m_pic_cardmix_8"};
constexpr std::string_view kSuccessPictureIds[] = {"m_pic_cardmix_s1", "m_pic_cardmix_s2",  "m_pic_cardmix_s3",
                                                   "m_pic_cardmix_s4", "m_pic_cardmix_s41", "m_pic_cardmix_s5"};
constexpr std::string_view kMixSpriteIds[] = {"m_Sprite", "m_Sprite1", "m_Sprite2", "m_Sprite3"};

void showIf(IWindow* window, bool visible) {
    window->setVisible(visible);
}

} // namespace

bool MsgBoxMixReward::postAttachedFromXml() {
    m_PanelTilte = bind("m_PanelTilte");
    m_LblTitle = m_PanelTilte->bind<RichLabel>("m_LblTitle");
    for (size_t index = 0; index < kSlots; ++index) {
        Slot& slot = m_slots[index];
        // The child ids recur in each material panel and in both result panels, so the children
        // are looked up through their own panel and not through the box.
        slot.panel = bind(formatText("m_PanelMat#0", index));
        slot.card = slot.panel->bind<ButtonCard>("m_BtnCardSmall");
        slot.hero = slot.panel->bind<ButtonHero>("m_BtnHeroSmall");
        slot.effect1 = slot.panel->bind<Picture>("m_pic_cardmix_1");
        slot.effect2 = slot.panel->bind<Picture>("m_pic_cardmix_2");
    }
    m_succeeded.panel = bind("m_PanelCardSuc");
    m_succeeded.card = m_succeeded.panel->bind<ButtonCard>("m_BtnCardSmall");
    m_succeeded.hero = m_succeeded.panel->bind<ButtonHero>("m_BtnHeroSmall");
    m_PanelBgEffect = m_succeeded.panel->bind("m_PanelBgEffect");
    m_heroEffects = {m_PanelBgEffect->bind<Picture>("m_PicHeroEffect0"),
                     m_PanelBgEffect->bind<Picture>("m_PicHeroEffect1")};
    m_ParticleHero = m_PanelBgEffect->bind<Particle>("m_ParticleHero");
    m_Panel_success = m_succeeded.panel->bind("m_Panel_success");
    for (size_t index = 0; index < m_successPictures.size(); ++index)
        m_successPictures[index] = m_Panel_success->bind<Picture>(kSuccessPictureIds[index]);
    m_SpriteMix3 = m_Panel_success->bind<Sprite>("m_SpriteMix3");
    m_ParticleMix3 = m_Panel_success->bind<Particle>("m_ParticleMix3");
    m_failed.panel = bind("m_PanelCardFai");
    m_failed.card = m_failed.panel->bind<ButtonCard>("m_BtnCardSmall");
    m_failed.hero = m_failed.panel->bind<ButtonHero>("m_BtnHeroSmall");
    // The faces only show what goes in and what comes out: a touch on one goes to the box.
    const auto showOnly = [](IWindow* card, IWindow* hero) {
        card->setTouchable(false);
        hero->setTouchable(false);
    };
    for (const Slot& slot : m_slots)
        showOnly(slot.card, slot.hero);
    showOnly(m_succeeded.card, m_succeeded.hero);
    showOnly(m_failed.card, m_failed.hero);
    m_failurePictures = {m_failed.panel->bind<Picture>("m_pic_cardmix_s1f"),
                         m_failed.panel->bind<Picture>("m_pic_cardmix_s5f")};
    for (size_t index = 0; index < m_mixingPictures.size(); ++index)
        m_mixingPictures[index] = bind<Picture>(kMixingPictureIds[index]);
    // The same picture is also the third entry of m_mixingPictures, where it is animated. It has
    // its own pointer because resetState shows it for the mixing and onRevealed hides it again on
    // a failure.
    m_pic_cardmix_6 = bind<Picture>("m_pic_cardmix_6");
    m_keyPicture = bind<Picture>("m_pic_cardmix_10");
    m_pic_cardmix_6f = bind<Picture>("m_pic_cardmix_6f");
    m_pic_cardmix_6s = bind<Picture>("m_pic_cardmix_6s");
    IWindow* firstSprites = bind("m_PanelMix1");
    for (size_t index = 0; index < m_mixSprites.size(); ++index)
        m_mixSprites[index] = firstSprites->bind<Sprite>(kMixSpriteIds[index]);
    m_PanelMix2 = bind("m_PanelMix2");
    m_SpriteMix2 = m_PanelMix2->bind<Sprite>("m_SpriteMix2");

    // The animated windows as the layout left them, for the next play.
    for (const Slot& slot : m_slots) {
        remember(slot.panel);
        remember(slot.effect1);
        remember(slot.effect2);
    }
    // A success also loads an action on the box itself, so the box's own properties have to be put
    // back like those of its children.
    remember(this);
    for (Picture* picture : m_mixingPictures)
        remember(picture);
    remember(m_keyPicture);
    for (Picture* picture : m_heroEffects)
        remember(picture);
    for (Picture* picture : m_successPictures)
        remember(picture);
    remember(m_pic_cardmix_6f);
    for (Picture* picture : m_failurePictures)
        remember(picture);
    remember(m_pic_cardmix_6s);
    return true;
}

// m_success and m_shownKind must be set before playAction, which picks the title, the actions and
// the panels by them; onRevealed reads them later to choose the face. Only the side that will be
// shown gets the card's data.
void MsgBoxMixReward::setupCard(const MIX::Formula& formula, int32_t cardDefId, bool success) {
    if (!m_LblTitle)
        return; // The spare of a layout that could not be read.
    m_success = success;
    m_shownKind = static_cast<int32_t>(ERewardItemType::Card);
    CardData card;
    card.initWithCardDefId(cardDefId, true);
    (success ? m_succeeded : m_failed).card->setCardData(card, GameDefine::CARD_SIZE::Combat, CardDisplay::Usual);
    setMatCard(formula);
    playAction();
}

void MsgBoxMixReward::setupHero(const MIX::Formula& formula, int32_t heroDefId, bool success) {
    if (!m_LblTitle)
        return;
    m_success = success;
    m_shownKind = static_cast<int32_t>(ERewardItemType::Hero);
    HeroData hero;
    // The hero is built for the player's current level, as a definition id alone doesn't say at
    // which level to show it.
    hero.initWithHeroDefId(heroDefId, HandlerRole::getInstance()->getLevel(), true);
    (success ? m_succeeded : m_failed).hero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual);
    setMatCard(formula);
    playAction();
}

// The panels are shown again because hideSlots hid them at the end of the last fly-in. At most one
// face of a slot is visible: a card material shows slot.card and hides slot.hero, and a material
// of neither kind hides both.
void MsgBoxMixReward::setMatCard(const MIX::Formula& formula) {
    for (size_t index = 0; index < kSlots; ++index) {
        const MIX::Material& material = formula.materials[index];
        Slot& slot = m_slots[index];
        slot.panel->setVisible(true);
        slot.card->setVisible(isKind(material.itemKind, ERewardItemType::Card));
        slot.hero->setVisible(isKind(material.itemKind, ERewardItemType::Hero));
        CardMixFaces::showType(*slot.card, *slot.hero, material.itemKind, material.value);
    }
}

// resetState has to come first: it removes the play still running under m_actionId and restores
// the windows before new actions are loaded on them.
void MsgBoxMixReward::playAction() {
    resetState();
    SoundMgr::getInstance()->playEffect(kMixSound);

    auto play = act::combine();
    for (Picture* picture : m_mixingPictures)
        play->addAction(act::load(picture));
    ActionPtr key = act::load(m_keyPicture);
    // The pointer is taken before ownership moves into the play. It stays in use below as the
    // clock for the sprites and as the source of the stop event that permits closing.
    IAction* keyAction = key.get();
    play->addAction(std::move(key));
    auto firstSprites = act::combine();
    for (Sprite* sprite : m_mixSprites)
        firstSprites->addAction(act::play(sprite, kPlayOnce));
    play->addAction(std::make_unique<ActionByKey>(keyAction, kFirstSpritesKey, std::move(firstSprites)));
    play->addAction(std::make_unique<ActionByKey>(keyAction, kSecondSpriteKey, act::play(m_SpriteMix2, kPlayOnce)));
    // m_SpriteMix3 lies under m_Panel_success, so it can be seen only once onRevealed has shown
    // that panel, which happens on a success.
    play->addAction(std::make_unique<ActionByKey>(keyAction, kRevealSpriteKey, act::play(m_SpriteMix3, kPlayOnce)));

    // The materials fly in and leave; the result shows as the first of them lands.
    auto flyIn = act::combine();
    IAction* firstLanding = nullptr;
    for (const Slot& slot : m_slots) {
        ActionPtr landing = act::load(slot.panel);
        // The first slot whose panel has an action gives the signal: if slot 0 has none and slot 1
        // has one, slot 1 decides. The raw pointer is read before the move, which would leave
        // landing empty.
        if (!firstLanding)
            firstLanding = landing.get();
        flyIn->addAction(std::move(landing));
        flyIn->addAction(act::load(slot.effect1));
        flyIn->addAction(act::load(slot.effect2));
    }
    // hideSlots waits for the whole fly-in, effects included, while the reveal normally comes
    // earlier, from the stop event registered below. When no slot has an action there is no such
    // event, so onRevealed joins the sequence instead; one route or the other is set up, not both.
    play->addAction(act::sequence(std::move(flyIn), act::call(this, &MsgBoxMixReward::hideSlots),
                                  firstLanding ? nullptr : act::call(this, &MsgBoxMixReward::onRevealed)));
    if (firstLanding)
        firstLanding->registerEvent(ActionEvent::ACTION_STOPPED, this, &MsgBoxMixReward::onRevealed);

    if (m_success) {
        play->addAction(act::load(this));
        for (Picture* picture : m_heroEffects)
            play->addAction(act::load(picture));
        play->addAction(act::load(m_ParticleHero));
        for (Picture* picture : m_successPictures)
            play->addAction(act::load(picture));
        play->addAction(act::load(m_pic_cardmix_6s));
    } else {
        play->addAction(act::load(m_pic_cardmix_6f));
        for (Picture* picture : m_failurePictures)
            play->addAction(act::load(picture));
    }

    // Without a key action in the layout the box keeps what the last play left: the back key closes it in any case.
    if (keyAction) {
        // Touches are ignored from here until onKeyActionStopped sets the flag again.
        m_canClose = false;
        keyAction->registerEvent(ActionEvent::ACTION_STOPPED, this, &MsgBoxMixReward::onKeyActionStopped);
    }

    // Setting these visible doesn't reveal the result yet. resetState has hidden the faces as well
    // as m_PanelBgEffect and m_Panel_success, the parents of the hero effects and success
    // pictures, and they stay hidden until onRevealed.
    showIf(m_succeeded.panel, m_success);
    for (Picture* picture : m_heroEffects)
        showIf(picture, m_success);
    showIf(m_ParticleHero, m_success);
    for (Picture* picture : m_successPictures)
        showIf(picture, m_success);
    showIf(m_failed.panel, !m_success);
    showIf(m_pic_cardmix_6f, !m_success);
    for (Picture* picture : m_failurePictures)
        showIf(picture, !m_success);

    // Running under m_actionId lets resetState remove the whole play with one call.
    act::run(std::move(play), m_actionId);
}

void MsgBoxMixReward::hideSlots() {
    for (const Slot& slot : m_slots)
        slot.panel->setVisible(false);
}

// Of the four result faces at most one becomes visible. A failed hero mix, for example, has
// m_success false and isHero true, so only m_failed.hero is shown.
void MsgBoxMixReward::onRevealed() {
    m_PanelMix2->setVisible(false);
    m_PanelTilte->setVisible(true);
    // The casts give the braced list a single element type, without which the loop wouldn't
    // compile.
    for (IWindow* window : {static_cast<IWindow*>(m_pic_cardmix_6), static_cast<IWindow*>(m_pic_cardmix_6s),
                            m_Panel_success, m_PanelBgEffect})
        showIf(window, m_success);
    const bool isHero = isKind(m_shownKind, ERewardItemType::Hero);
    const bool isCard = isKind(m_shownKind, ERewardItemType::Card);
    showIf(m_succeeded.hero, m_success && isHero);
    showIf(m_failed.hero, !m_success && isHero);
    showIf(m_succeeded.card, m_success && isCard);
    showIf(m_failed.card, !m_success && isCard);
    // Both particles start for either outcome; on a failure their parent panels have just been
    // hidden, so they aren't seen.
    m_ParticleHero->start();
    m_ParticleMix3->start();
    SoundMgr::getInstance()->playEffect(m_success ? kSuccessSound : kFailureSound);
}

// Needs the windows bound, which is why callers check m_LblTitle first, and m_success already set
// for the coming play, since the title is chosen here.
void MsgBoxMixReward::resetState() {
    m_LblTitle->setText(tr(m_success ? "MIX_REWARD_SUCCESS_TITLE" : "MIX_REWARD_FAILY_TITLE"));
    m_pic_cardmix_6s->setVisible(false);
    m_PanelTilte->setVisible(false);
    m_PanelMix2->setVisible(true);
    m_pic_cardmix_6->setVisible(true);
    m_Panel_success->setVisible(false);
    m_PanelBgEffect->setVisible(false);
    // Both sides are cleared because the previous play may have ended with the other outcome.
    for (const Outcome* outcome : {&m_succeeded, &m_failed}) {
        outcome->card->setVisible(false);
        outcome->hero->setVisible(false);
    }
    // The play is removed before the properties are restored; an action still running could
    // otherwise write over the restored values.
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_propCache.restoreProps();
    for (Sprite* sprite : m_mixSprites)
        sprite->stop();
    m_SpriteMix2->stop();
    m_ParticleHero->stop();
}

void MsgBoxMixReward::onShow() {
    // No other box opens over the play.
    m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
}

// The hold on the box queue taken in onShow ends here. The close event is sent even when the
// layout wasn't bound and there is nothing to reset, so listeners hear of every close.
void MsgBoxMixReward::onClose() {
    m_queueClosed.release();
    if (m_LblTitle)
        resetState();
    dispatchEvent(MsgBoxMixRewardEvent::MSG_BOX_MIX_REWARD_CLOSE);
}

// A touch during the mixing does nothing, so the play can't be cut short by tapping.
void MsgBoxMixReward::onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {
    if (m_canClose)
        closeModal();
}

} // namespace qf
