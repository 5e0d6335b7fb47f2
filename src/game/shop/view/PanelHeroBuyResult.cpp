/*
 * Runs the hero draw page from payment to the split offer. draw() pays and sends the request, the
 * shop handler answers with an event, and startAnim begins a chain in which each stage starts the
 * next: charge, burst, then the flight of one card or of a pack of five, ending in actionFinal.
 * The stages share the time scale, m_bCanBack and the held box queue, and actionFinal puts all
 * three back. resetUi runs before a new result is shown, since it stops the floating and restores
 * the layout that the animations change.
 */
#include "game/shop/view/PanelHeroBuyResult.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureActivityFlag.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/hero/model/HeroData.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/DrawRules.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxSplit.h"
#include "gui/actions/Actions.h"
#include "gui/animation/FlashSprite.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowEvent.h"

namespace qf {
namespace {

using DrawRules::kFiveDraws;
using DrawRules::kOneDraw;

constexpr std::string_view kChargeSound = "sound/effect/recruit_hero_charge.mp3";
constexpr std::string_view kBurstSound = "sound/effect/recruit_hero_burst.mp3";
constexpr std::string_view kLandingSound = "sound/effect/recruit_hero_landing.mp3";
constexpr std::string_view kFiveSound = "sound/effect/recruit_hero_get_five.mp3";
constexpr std::string_view kOneLandedTutorial = "temple_hero_buy_complete";
/// The stone pillars stand, or rise once as a draw charges.
constexpr int kPillarsIdle = 0;
constexpr int kPillarsRise = 1;
// A factor on the time scale of actions and sprites: a stretch of 5 seconds at normal speed takes
// 1 second at this one.
constexpr float kQuickSpeed = 5;
constexpr float kNormalSpeed = 1;
/// What the hero view offers a drawn hero: the lock, growth, sharing, gems and the awakening preview.
constexpr uint32_t kDrawnHeroView = MsgBoxHeroView::MODE_LOCK | MsgBoxHeroView::MODE_STRENGTHEN |
                                    MsgBoxHeroView::MODE_SHARE | MsgBoxHeroView::MODE_GEM |
                                    MsgBoxHeroView::MODE_AWAKEN_PREVIEW;

HandlerMall& mall() {
    return *HandlerMall::getInstance();
}

void playSound(std::string_view file) {
    SoundMgr::getInstance()->playEffect(file);
}

// Pairs each hero of the role with its lock state, the form in which DrawRules compares the
// collection with a draw. The list is built afresh on each call, so a lock changed since the last
// call is seen.
std::vector<DrawRules::OwnedHero> ownedHeroes() {
    std::vector<DrawRules::OwnedHero> owned;
    for (const auto& hero : HandlerRole::getInstance()->getHeroes().all())
        owned.push_back({hero.heroId, hero.heroDefId, HandlerRole::getInstance()->getHeroIsLock(hero.heroId)});
    return owned;
}

} // namespace

// Binds the controls and records the resting state that resetUi goes back to: the windows in
// m_layout and the size of the card container. This has to happen before an animation has moved
// any of them.
bool PanelHeroBuyResult::postAttachedFromXml() {
    m_LblCash = bind<RichLabel>("m_PanelBottom/m_Picture3/m_LblCash");
    m_PanelBtnBuy = bind("m_PanelBtnBuy");
    m_BtnBuy = m_PanelBtnBuy->bindButton<MoneyButton>("m_BtnBuy", [this] { draw(kOneDraw); });
    m_BtnBuy5 = m_PanelBtnBuy->bindButton<MoneyButton>("m_BtnBuy5", [this] { draw(kFiveDraws); });
    m_activity = {m_BtnBuy->bind<PictureActivityFlag>("m_Picture1"),
                  m_BtnBuy5->bind<PictureActivityFlag>("m_Picture2")};
    m_LblTip1 = m_PanelBtnBuy->bind<RichLabel>("m_LblTip1");
    m_PanelPiece = bind("m_PanelPiece");
    m_BtnBreak = m_PanelPiece->bindButton("m_BtnBreak", [this] { onBtnBreak(); });
    m_PanelPiece->bindButton("m_BtnRes", [this] { resetUi(); });
    m_BtnReturn = bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnOpenLive", [] { OutsidePages::OpenFyk(); });

    m_Panel = bind("m_Panel");
    m_ContainerCard = m_Panel->bind("m_ContainerCard");
    IWindow* container = m_ContainerCard;
    // Each button and its show sprite are found by index, counted from 0: i = 2 binds
    // m_BtnHeroSmall2 and m_SpriteCardShow2. The layout must hold a pair for each index below
    // kHeroes.
    for (size_t i = 0; i < kHeroes; ++i) {
        m_aHeroes[i] = container->bind<ButtonHero>(formatText("m_BtnHeroSmall#0", i));
        m_aHeroes[i]->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, i] { onHeroClicked(i); });
        m_aHeroes[i]->setVisible(false);
        m_aCardShowSprites[i] = container->bind<Sprite>(formatText("m_SpriteCardShow#0", i));
        // A hero's float loops without end, so it needs an id by which resetUi can stop it.
        m_aHeroActionIds[i] = ActionMgr::genId();
        m_layout.addWindow(m_aHeroes[i]);
    }
    m_MeshFive = container->bind("m_MeshFive");
    m_SpriteFive0 = container->bind<Sprite>("m_SpriteFive0");
    m_SpriteFive1 = container->bind<Sprite>("m_SpriteFive1");
    m_SpriteMeshShow = container->bind<Sprite>("m_SpriteMeshShow");
    m_Boom01 = container->bind<Sprite>("chouka_boom01");
    m_Boom02 = container->bind<Sprite>("chouka_boom02");
    m_SpriteBlowOut = bind<Sprite>("m_SpriteBlowOut");
    m_SpriteAccumulate = bind<Sprite>("m_SpriteAccumulate");
    m_FlashSprite = bind<FlashSprite>("m_FlashSprite");
    m_idleSprites = {bind<Sprite>("m_Sprite4"), bind<Sprite>("m_Sprite1"), bind<Sprite>("m_Sprite2")};
    m_PanelMask = bind("m_PanelMask");
    m_Particle = bind<Particle>("m_Particle");
    m_layout.addWindow(m_MeshFive);
    m_layout.addWindow(m_PanelMask);
    m_vContainerSize = m_ContainerCard->getSize();
    m_SpriteBlowOut->setVisible(false);
    m_SpriteAccumulate->setVisible(false);
    m_PanelBtnBuy->setVisible(true);
    m_PanelPiece->setVisible(false);
    return true;
}

// Listens to the shops before asking for the draw info, so that updateCount is in place when the
// info event comes.
void PanelHeroBuyResult::onPreEnterScreen() {
    Subscriptions& subscriptions = whileShown();
    HandlerMall& shops = mall();
    subscriptions.listen(shops, HandlerMallEvent::HERO_ADVERTISE_INFO, &PanelHeroBuyResult::updateCount);
    subscriptions.listen(shops, HandlerMallEvent::HERO_ADVERTISE_ID_INFO, &PanelHeroBuyResult::onDrawn);
    subscriptions.listen(shops, HandlerMallEvent::HERO_ADVERTISE_ID_INFO_5, &PanelHeroBuyResult::onDrawn5);
    subscriptions.listen(shops, HandlerMallEvent::HERO_ADVERTISE_REFUSED, &PanelHeroBuyResult::onDrawRefused);
    // After a split the page goes back to rest, which swaps the split panel for the buy buttons.
    subscriptions.listen(shops, HandlerMallEvent::HERO_SPLIT_RES, &PanelHeroBuyResult::resetUi);
    subscriptions.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                         &PanelHeroBuyResult::updateMoney);
    HandlerMall::requestHeroAdvertiseInfo();
    updateMoney();
    // Both card flights put the panel back here after their shake, so the position has to be read
    // before a draw moves the panel.
    m_vPanelPos = getPosition();
    playSprites(true);
    resetUi();
}

void PanelHeroBuyResult::onPostExitScreen() {
    playSprites(false);
    resetUi();
}

// Runs on each HERO_ADVERTISE_INFO event. The info is asked for on entering the page and again at
// the end of a draw, so a price that a draw has changed is shown before the next one.
void PanelHeroBuyResult::updateCount() {
    const HandlerMall& shops = mall();
    m_LblTip1->setText(
        tr("HERO_RECRUITMENT_DRAW_REWARD_#0_#1", shops.getHeroAdvRewardValue0(), shops.getHeroAdvRewardValue1()));
    m_BtnBuy->setNum(shops.getHeroAdvPrice(), shops.getHeroAdvMoneyType(), {.forceVisible = true});
    m_BtnBuy5->setNum(shops.getHeroAdvPrice5(), shops.getHeroAdvMoneyType(), {.forceVisible = true});
    for (PictureActivityFlag* badge : m_activity)
        badge->setupUi(PictureActivityFlag::Kind::Second, PictureActivityFlag::shop().getActivity());
}

void PanelHeroBuyResult::updateMoney() {
    m_LblCash->setText(StringUtilEx::formatInt(HandlerRole::getInstance()->getCash()));
    m_LblCash->setTip(getCashTip());
}

void PanelHeroBuyResult::playSprites(bool on) {
    for (Sprite* sprite : m_idleSprites) {
        if (on)
            sprite->start();
        else
            sprite->stop();
    }
    // The pillars loop their idle clip here. startAnim interrupts it for a single rise and then
    // returns to it.
    if (on)
        m_FlashSprite->play(kPillarsIdle, Sprite::kForever);
    else
        m_FlashSprite->stop();
}

// The endless floats are removed before the layout is restored, because a loop still running would
// move the windows away again.
void PanelHeroBuyResult::resetUi() {
    ActionMgr& actions = *ActionMgr::getInstance();
    actions.removeActionById(m_nMeshActionId);
    for (const ActionId id : m_aHeroActionIds)
        actions.removeActionById(id);
    m_layout.restoreProps();
    // The container's size is kept apart from m_layout, which holds only the hero buttons, the
    // pack and the mask.
    m_ContainerCard->setSize(m_vContainerSize);
    for (size_t i = 0; i < kHeroes; ++i) {
        m_aHeroes[i]->setVisible(false);
        m_aCardShowSprites[i]->setVisible(false);
    }
    m_PanelBtnBuy->setVisible(true);
    m_PanelPiece->setVisible(false);
    m_MeshFive->setVisible(false);
    m_BtnBuy->setVisible(true);
    m_BtnBuy5->setVisible(true);
}

// Puts the drawn heroes on the buttons in the order of their ids and hides the buttons left over:
// after a single draw button 0 is filled and 1 to 4 are hidden. It also runs after an event from
// the hero view, so the records are read again instead of being kept.
void PanelHeroBuyResult::updateUi() {
    const std::vector<int32_t>& drawn = mall().getHeroAdvertiseIds();
    const int level = HandlerRole::getInstance()->getLevel();
    for (size_t i = 0; i < kHeroes; ++i) {
        if (i >= drawn.size()) {
            m_aHeroes[i]->setVisible(false);
            continue;
        }
        HeroData hero;
        hero.initWithHeroInstId(drawn[i], level, true, GameDefine::INSTANCE_SRC_ROLE);
        m_aHeroes[i]->setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual);
        m_aHeroes[i]->setVisible(true);
        // The last drawn hero decides whether the split may be asked for.
        m_BtnBreak->setEnabled(!hero.m_bLocked);
    }
    updateMoney();
}

void PanelHeroBuyResult::draw(int count) {
    // A true result ends the draw before any payment is started.
    if (HandlerCardsInfo::getInstance()->checkMaxHeroNum(count))
        return;
    const HandlerMall& shops = mall();
    const bool isFive = count == kFiveDraws;
    // The lambda is handed to pay() and may run after draw() has returned, so it holds isFive by
    // copy.
    const auto send = [this, isFive] {
        if (isFive) {
            m_BtnBuy->setVisible(false);
            m_BtnBuy5->setVisible(false);
        }
        // The hold begins before the request and has two ends: actionFinal after a draw that was
        // played, onDrawRefused after one that was turned down. Any further way for a draw to end
        // has to release it too, or the queue stays closed.
        m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
        if (isFive)
            HandlerMall::requestHero5Advertise();
        else
            HandlerMall::requestHeroAdvertise();
    };
    pay(shops.getHeroAdvMoneyType(), isFive ? shops.getHeroAdvPrice5() : shops.getHeroAdvPrice(), {this, send});
}

void PanelHeroBuyResult::onDrawRefused() {
    // The shops have said why; the altar is at rest again, with its queue of boxes open.
    m_queueClosed.release();
    resetUi();
}

// The hero is put on its button before the animation starts, because playCardFly moves button 0
// itself.
void PanelHeroBuyResult::onDrawn() {
    resetUi();
    updateUi();
    startAnim();
}

// The heroes stay hidden for now: the pack flies in their place, and onDrawFiveSpriteCallback1
// fills the buttons when it opens.
void PanelHeroBuyResult::onDrawn5() {
    resetUi();
    startAnim();
}

void PanelHeroBuyResult::startAnim() {
    playSound(kChargeSound);
    m_Particle->start();
    // From here until actionFinal isDrawing() is true, and the screen passes no key on.
    m_bCanBack = false;
    m_PanelBtnBuy->setVisible(false);
    // The flag keeps the touch listener from being registered a second time while the first still
    // stands.
    if (!m_isQuickPlayListening) {
        m_isQuickPlayListening = true;
        m_Panel->registerEvent(WindowEvent::POST_TOUCH_EVENT_END, this, &PanelHeroBuyResult::onSpeedUp);
    }
    m_BtnReturn->setEnabled(false);
    act::run(act::load(this, "animation_zhenping1"));
    m_FlashSprite->play(kPillarsRise, 1);
    // Once the single rise is over, the handler takes itself off before it starts the idle loop.
    // Otherwise a later stop, such as the one in playSprites(false), would set the pillars going
    // again.
    m_FlashSprite->registerEvent(FlashSpriteEvent::STOP, this, [this] {
        m_FlashSprite->unregisterEvent(this);
        m_FlashSprite->play(kPillarsIdle, Sprite::kForever);
    });
    // The parts of a sequence run in order, so the burst waits until the charge has played once
    // and been hidden.
    act::run(act::sequence(act::play(m_SpriteAccumulate, 1), act::show(m_SpriteAccumulate, false),
                           act::call(this, &PanelHeroBuyResult::playAnimBlow)),
             m_drawActionId);
}

void PanelHeroBuyResult::playAnimBlow() {
    playSound(kBurstSound);
    playSound(kLandingSound);
    act::run(act::sequence(act::play(m_SpriteBlowOut, 1), act::show(m_SpriteBlowOut, false)));
    // The number of drawn ids picks the flight, so the handler must hold the new result before the
    // animation starts: 1 id takes playCardFly, 5 ids take playCardFly5.
    if (mall().getHeroAdvertiseIds().size() < 2)
        playCardFly();
    else
        playCardFly5();
}

// Works in two steps. The shake, the mask and the card's flight run side by side; then the landing
// and the show sprite do. The float hangs on the landing and actionFinal on the sprite, so neither
// may rely on the other having come first.
void PanelHeroBuyResult::playCardFly() {
    IWindow* hero = m_aHeroes[0];
    const Vector3 rest = m_vPanelPos;
    // The shake is loaded on the whole panel, so its last step puts the panel back in its resting
    // place for whatever follows.
    auto shake =
        act::sequence(act::load(this, "animation_zhenping"), act::call(this, [this, rest] { setPosition(rest); }));
    act::run(act::sequence(act::combine(std::move(shake), act::load(m_PanelMask, "animation_zhezhao1"),
                                        act::load(hero, "animation_yingxiongchouka")),
                           act::combine(act::sequence(act::load(hero, "animation_yingxiongchouka2"),
                                                      act::call(this,
                                                                [this] {
                                                                    triggerTutorial(kOneLandedTutorial);
                                                                    playCardFloat();
                                                                })),
                                        act::sequence(act::play(m_aCardShowSprites[0], 1),
                                                      act::call(this, &PanelHeroBuyResult::actionFinal)))),
             m_drawActionId);
}

// Works in four steps: the pack flies in under the shake, it lands and begins to float, it opens
// and the heroes come out, and the last bursts end the draw. The callbacks hang on m_SpriteFive0
// and m_Boom02, so the lengths of those two sprites set the moments of the opening and the end.
void PanelHeroBuyResult::playCardFly5() {
    m_MeshFive->setVisible(true);
    const Vector3 rest = m_vPanelPos;
    auto shake =
        act::sequence(act::load(this, "animation_zhenping"), act::call(this, [this, rest] { setPosition(rest); }));
    // The float loops without end, so it is started as an action of its own. As a part of the
    // sequence it would keep the next step from beginning. Its separate id lets the opening of the
    // pack remove it without touching the rest of the draw.
    auto packFloats = act::call(
        this, [this] { act::run(act::loop(act::load(m_MeshFive, "animation_kapaifudong0")), m_nMeshActionId); });
    act::run(
        act::sequence(
            act::combine(std::move(shake), act::load(m_PanelMask, "animation_zhezhao1"),
                         act::load(m_MeshFive, "animation_yingxiongchouka6")),
            act::combine(act::sequence(act::load(m_MeshFive, "animation_yingxiongchouka5"), std::move(packFloats)),
                         act::sequence(act::play(m_SpriteMeshShow, 1), act::call(this, [] { playSound(kFiveSound); }))),
            act::combine(act::load(m_MeshFive, "animation_yingxiongchouka4"),
                         act::sequence(act::play(m_SpriteFive0, 1),
                                       act::call(this, &PanelHeroBuyResult::onDrawFiveSpriteCallback1)),
                         act::play(m_SpriteFive1, 1)),
            act::combine(act::play(m_Boom01, 1),
                         act::sequence(act::play(m_Boom02, 1),
                                       act::call(this, &PanelHeroBuyResult::onDrawFiveSpriteCallback2)))),
        m_drawActionId);
}

void PanelHeroBuyResult::onDrawFiveSpriteCallback2() {
    playCardFloat();
    actionFinal();
}

void PanelHeroBuyResult::onDrawFiveSpriteCallback1() {
    act::run(act::load(this, "animation_zhenping2"));
    updateUi();
    // The float is stopped before the pack's position is read, so the heroes start from a place
    // that no longer moves.
    ActionMgr::getInstance()->removeActionById(m_nMeshActionId);
    m_MeshFive->setVisible(false);
    // The heroes come out of the pack, each on its own way to its place.
    const Vector3 pack = m_MeshFive->getPosition();
    // The heroes start in the first hero's column, centred on the pack's height. With the pack at
    // y 100 and 300 high and a hero 200 high, y is 100 + 150 - 100 = 150, which puts both centres
    // at 250.
    const Vector3 from{m_aHeroes[0]->getPosition().x,
                       pack.y + m_MeshFive->getSize().y / 2 - m_aHeroes[0]->getSize().y / 2,
                       m_aHeroes[0]->getPosition().z};
    for (size_t i = 0; i < kHeroes; ++i) {
        m_aHeroes[i]->setPosition(from);
        // The animations are numbered from 1 and the buttons from 0: button 0 takes
        // yingxiongchouka_1 and button 4 takes yingxiongchouka_5.
        act::run(act::load(m_aHeroes[i], formatText("yingxiongchouka_#0", i + 1)));
    }
}

void PanelHeroBuyResult::playCardFloat() {
    for (size_t i = 0; i < kHeroes; ++i) {
        // Two clips alternate: buttons 0, 2 and 4 take animation_kapaifudong0, buttons 1 and 3
        // take animation_kapaifudong1. Where load gives no action the button simply stays still.
        if (ActionPtr floating = act::load(m_aHeroes[i], formatText("animation_kapaifudong#0", i % 2)))
            act::run(act::loop(std::move(floating)), m_aHeroActionIds[i]);
    }
}

// Both flights end here, and what draw() and startAnim have locked is given back: the return
// button, the normal speed, the keys and the box queue. The draw info is asked for again because
// the draw may have changed it.
void PanelHeroBuyResult::actionFinal() {
    HandlerMall::requestHeroAdvertiseInfo();
    for (Sprite* sprite : m_aCardShowSprites)
        sprite->setVisible(false);
    m_BtnReturn->setEnabled(true);
    stopQuickPlay();
    m_bCanBack = true;
    m_queueClosed.release();
    // startAnim has hidden the buy panel, so this call is what gives the player something to press
    // next.
    updateSplitOffer();
    for (Sprite* sprite : {m_SpriteFive0, m_SpriteFive1, m_Boom01, m_Boom02})
        sprite->setVisible(false);
}

// Exactly one of the two panels is shown. If the player keeps the duplicates, m_BtnRes calls
// resetUi, which brings the buy panel back.
void PanelHeroBuyResult::updateSplitOffer() {
    const bool hasDuplicates = !DrawRules::findDuplicates(mall().getHeroAdvertiseIds(), ownedHeroes()).empty();
    m_PanelBtnBuy->setVisible(!hasDuplicates);
    m_PanelPiece->setVisible(hasDuplicates);
}

// One touch is enough for the whole draw: the listener goes at once, and further touches change
// nothing.
void PanelHeroBuyResult::onSpeedUp() {
    stopListeningForQuickPlay();
    setSpeed(kQuickSpeed);
}

void PanelHeroBuyResult::stopQuickPlay() {
    stopListeningForQuickPlay();
    setSpeed(kNormalSpeed);
}

// May be called twice in a draw: after a touch onSpeedUp has already unregistered, and actionFinal
// still comes through here. The flag turns the second call into nothing.
void PanelHeroBuyResult::stopListeningForQuickPlay() {
    if (m_isQuickPlayListening)
        m_Panel->unregisterEvent(this);
    m_isQuickPlayListening = false;
}

// Both time scales belong to singletons and so reach beyond this page. That is why a draw that was
// sped up has to return to kNormalSpeed at its end.
void PanelHeroBuyResult::setSpeed(float speed) {
    m_fSpeed = speed;
    ActionMgr::getInstance()->m_fTimeScale = speed;
    SpriteMgr::getInstance()->setTimeScale(speed);
}

void PanelHeroBuyResult::onBtnBreak() {
    // A hero the player has locked is kept out of the split, whichever of the drawn it is.
    MsgBoxSplit* box = MsgBoxSplit::getInstance();
    // The owned heroes are read at the click, so a lock set in the hero view since the draw
    // counts.
    box->setupUi(DrawRules::findSplittable(mall().getHeroAdvertiseIds(), ownedHeroes()), false);
    box->showModal();
}

void PanelHeroBuyResult::onHeroClicked(size_t index) {
    const std::vector<int32_t>& drawn = mall().getHeroAdvertiseIds();
    // A button without a drawn id does nothing: after a single draw only index 0 passes.
    if (index >= drawn.size())
        return;
    // A drawn id without a record gives an empty hero, which the hero view itself turns away.
    HeroData hero;
    hero.initWithHeroInstId(drawn[index], HandlerRole::getInstance()->getLevel(), true, GameDefine::INSTANCE_SRC_ROLE);
    // The view reports back through onEvent, and onBtnHeroLock then refreshes the page whatever
    // the event was.
    MsgBoxHeroView::open(hero, {.mode = kDrawnHeroView, .onEvent = {this, &PanelHeroBuyResult::onBtnHeroLock}});
}

void PanelHeroBuyResult::onBtnHeroLock(const PanelHeroViewEvent& /*event*/) {
    // A lock may have changed: the heroes and the split button follow it.
    updateUi();
}

// isDrawing() is asked first, so the base screen's own key handling does not run in the middle of
// a draw.
bool ScreenHeroBuyResult::onKeyPressed(KEY_CODE key) {
    // While a draw plays, the key is nobody's.
    return !panel().isDrawing() && PanelScreen::onKeyPressed(key);
}

} // namespace qf
