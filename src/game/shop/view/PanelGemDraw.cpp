/*
 * Runs the gem draw page from purchase to bag. sendDraw() asks the server, onGemDrawResult() turns
 * the answer into m_drawShows, and a chain of actions plays it: reveal, layout, a wait for a tap,
 * then the flight to the bag. Each action's stop handler starts the next stage or opens the page
 * for it. m_drawCount, m_isRevealing and m_currentAction together tell which stage is on, so a new
 * stage must keep all three right. Playback speed is shared by the action and sprite managers and
 * has to return to normal on each way out.
 */
#include "game/shop/view/PanelGemDraw.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Translate.h"
#include "game/common/model/Currency.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/view/ButtonGemDraw.h"
#include "game/shop/view/GemDrawActions.h"
#include "game/shop/view/MsgBoxGemExchange.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/core/BindingSource.h"
#include "gui/core/CoordinateUtil.h"

#include <charconv>
#include <numeric>

namespace qf {
namespace {

// sendDraw() takes a count other than this one for the long draw.
constexpr int kOneDraw = 1;
constexpr int kLongDraw = HandlerGem::kMostDraws;
/// The single draw stands out from the long one beside it.
constexpr std::string_view kOneDrawStyle = "btn_green";
/// The result panel holds ten buttons; a draw of at most half of them shows as one centred row.
constexpr int kButtonOfRowStep = 8;
constexpr int kNextButtonOfRowStep = 9;
constexpr float kLayoutSeconds = 0.15F;
constexpr float kFlightSeconds = 0.5F;
// How fast the show runs.
constexpr float kNormalSpeed = 1;
// A long draw starts at double speed; a tap during the reveal raises it to the hurried value,
// while a single draw goes from 1 to 3.
constexpr float kLongDrawSpeed = 2;
constexpr float kHurriedSpeed = 3;
constexpr float kHurriedLongDrawSpeed = 15;
// The codes of the draw's own failures
constexpr int kNoGemDrawn = 0;
constexpr int kBadKey = 1;

constexpr char kFadeIn[] = "animation_fuwenchouka_mask03";
constexpr char kFadeOut[] = "animation_fuwenchouka_mask04";
constexpr char kFlightSound[] = "sound/effect/gem_draw_fly_to_bag.mp3";

HandlerGem& gems() {
    return *HandlerGem::getInstance();
}

} // namespace

EShopMoney PanelGemDraw::convertToShopMoney(money_type money) {
    switch (money) {
    case money_type::Cash: return EShopMoney::Cash;
    case money_type::Honor: return EShopMoney::Honor;
    default: return EShopMoney::None;
    }
}

// Reads 0 for a type other than cash or honour, so None never reaches Currency::of().
int64_t PanelGemDraw::getMoney(money_type money) {
    return money == money_type::Cash || money == money_type::Honor ? Currency::of(money).getBalance() : 0;
}

// The balance passed in has already paid for all the draws, so the costs are added back first and
// then taken off one by one. With 100 left and costs of 10 and 20, the start is 130 and the steps
// show 120 and 100.
std::vector<PanelGemDraw::SC_DRAWSHOW>
PanelGemDraw::prepareGemDrawInfo(const std::vector<HandlerGem::SC_GEMDRAW>& draws, int64_t balance) {
    int64_t left = std::accumulate(draws.begin(), draws.end(), balance,
                                   [](int64_t sum, const HandlerGem::SC_GEMDRAW& draw) { return sum + draw.cost; });
    std::vector<SC_DRAWSHOW> shows;
    for (const HandlerGem::SC_GEMDRAW& draw : draws) {
        left -= draw.cost;
        // npcIndex counts from 1 and lightIndex from 0, so 3 becomes 2. Both 0 and 1 give the
        // first figure.
        shows.push_back({.gemDefId = draw.gemDefId,
                         .lightIndex = draw.npcIndex == 0 ? 0 : draw.npcIndex - 1,
                         .cost = draw.cost,
                         .moneyLeft = static_cast<int>(left)});
    }
    return shows;
}

// m_wiggle is a member that the action manager may still be playing, so it must be taken out
// before the members are destroyed. The running stage belongs to the manager, and the handle is
// empty if it has already gone.
PanelGemDraw::~PanelGemDraw() {
    ActionMgr::getInstance()->removeAction(&m_wiggle);
    if (IAction* current = m_currentAction.get())
        ActionMgr::getInstance()->removeAction(current);
}

bool PanelGemDraw::postAttachedFromXml() {
    m_BtnSkip = bindButton("m_BtnSkip", &PanelGemDraw::onBtnSkipClicked);
    bindButton("m_BtnReturn", &PanelGemDraw::onBtnReturnClicked);
    m_BtnBackpack = bindButton("m_BtnBackpack", [] { ScreenMgr::getInstance()->pushScreen(ScreenId::GemBackpack); });
    IWindow* assets = bind("m_PicAssets");
    m_LbAssets = assets->bind<RichLabel>("m_LbAssets");
    m_PicAssetsIcon = assets->bind<Picture>("m_PicAssetsIcon");
    m_PanelBottom = bind("m_PanelBottom");
    m_BtnBuyOne = m_PanelBottom->bindButton<MoneyButton>("m_BtnBuyOne", [this] { buy(kOneDraw); });
    m_BtnBuyTen = m_PanelBottom->bindButton<MoneyButton>("m_BtnBuyTen", [this] { buy(kLongDraw); });
    m_BtnBuyOne->setFunctionText(tr("GEM_DRAW_ONE"));
    m_BtnBuyOne->setBgStyle(kOneDrawStyle);
    m_PanelLightList = bind("m_PanelLightList");
    m_PanelEffectIdle = bind("m_PanelEffectIdle");
    m_PanelEffectLight = bind("m_PanelEffectLight");
    m_SptDraw = bind<Sprite>("m_SptDraw");
    m_PanelGemList = bind("m_PanelGemList");
    m_BtnExchange = bindButton("m_BtnExchange", [] { MsgBoxGemExchange::getInstance()->showModal(); });
    bindButton("m_BtnHelp", [] { MsgBoxHelp::show(ConfigHelp::HELP_MODE::Gem); });
    // A tap on the result panel hurries the reveal or, once the gems are laid out, sends them to
    // the bag.
    m_PanelGemList->registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelGemDraw::onPanelClicked);
    m_PanelGemList->setVisible(false);
    initEffect();
    return true;
}

// The money type arrives as an event from the parent screen. updateCost() shows the price held at
// that moment, and GEM_DRAW_INFO_UPDATE_RESULT repaints the page later.
bool PanelGemDraw::initialize() {
    getParent()->registerEvent(ScreenGemDrawEvent::MONEYTYPE_CHANGED, this, [this](const ScreenGemDrawEvent& event) {
        m_moneyType = money_type{event.value};
        gems().requestGemFetchDrawCost(m_moneyType);
        updateCost();
        updateMoneyType();
    });
    return true;
}

// Undoes initialize() and clears the draw's state, so the next use starts with no money type and
// no old steps.
void PanelGemDraw::terminate() {
    if (IWindow* screen = getParent())
        screen->unregisterEvent(this);
    m_currentAction = nullptr;
    m_moneyType = money_type::None;
    m_drawCount = 0;
    m_drawShows.clear();
}

// Records how the windows stand in the layout, before a fade or move changes them. Figures and
// idle effects get one cache per child, since each fades alone; the result buttons share one,
// since they are put back together.
void PanelGemDraw::initEffect() {
    m_wiggle.setId(ActionMgr::genId());
    m_wiggle.addAction(act::load(this));
    m_lightsAtRest.assign(m_PanelLightList->getChildren().size(), {});
    m_idlesAtRest.assign(m_PanelEffectIdle->getChildren().size(), {});
    for (size_t index = 0; IWindow * light : m_PanelLightList->getChildren()) {
        light->setVisible(false);
        m_lightsAtRest[index++].addWindow(light);
    }
    for (size_t index = 0; IWindow * idle : m_PanelEffectIdle->getChildren()) {
        idle->setVisible(false);
        m_idlesAtRest[index++].addWindow(idle);
    }
    for (IWindow* button : m_PanelGemList->getChildren())
        m_resultsAtRest.addWindow(button);
    // A beam hides itself when its sprite stops, so the reveal need not clean up after each step.
    for (IWindow* beam : m_PanelEffectLight->getChildren()) {
        beam->setVisible(false);
        if (auto* sprite = dynamic_cast<Sprite*>(beam))
            m_beams.listen(*sprite, SpriteEvent::STOP, [sprite] { sprite->setVisible(false); });
    }
    m_SptDraw->setVisible(false);
}

void PanelGemDraw::onPreEnterScreen() {
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::GemDraw);
    // sendDraw() hides the bottom panel, which also serves as a flag here: during the show the
    // balance goes down step by step through showAfter(), and a role update would jump ahead to
    // the final sum.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, [this] {
        if (m_PanelBottom->isVisible())
            updateMoneyType();
    });
    whileShown().listen(gems(), HandlerGemEvent::GEM_DRAW_INFO_UPDATE_RESULT, &PanelGemDraw::updateAll);
    whileShown().listen(gems(), {HandlerGemEvent::GEM_DRAW_ONE_RESULT, HandlerGemEvent::GEM_DRAW_TEN_RESULT},
                        &PanelGemDraw::onGemDrawResult);
    whileShown().listen(gems(), HandlerGemEvent::GEM_DRAW_RESULT_ERROR,
                        [this](const HandlerGemEvent& event) { gemDrawResultError(event.value); });
    gems().requestGemFetchNpcOrder();
    resetUI();
    updateAll();
}

// The time scale is not the page's own, so leaving in the middle of a hurried reveal must put it
// back, or other screens would run fast.
void PanelGemDraw::onPostExitScreen() {
    skip(kNormalSpeed);
    stopAllEffect();
}

bool PanelGemDraw::isShowing() const {
    return m_PanelGemList->isVisible();
}

// Does nothing while results are on show; the player first has to send the gems to the bag.
void PanelGemDraw::onBtnReturnClicked() {
    if (!isShowing())
        ScreenMgr::getInstance()->popScreen();
}

// What the page shows between draws

void PanelGemDraw::updateAll() {
    updateCost();
    updateLight();
    updateMoneyType();
}

void PanelGemDraw::updateCost() {
    setCost(gems().getGemDrawOneCost(m_moneyType));
}

void PanelGemDraw::setCost(int price) {
    // The long draw's button keeps the text of its layout: the server draws as many as the money pays for, so no
    // price of its own can be named before.
    m_BtnBuyOne->setNum(price, convertToShopMoney(m_moneyType), {.forceVisible = true});
}

// With no money type chosen, the label and icon stay as they are.
void PanelGemDraw::updateMoneyType() {
    if (m_moneyType == money_type::Cash || m_moneyType == money_type::Honor)
        setMoneyType(getMoney(m_moneyType));
}

void PanelGemDraw::setMoneyType(int64_t amount) {
    m_LbAssets->setText(StringUtilEx::formatInt64(amount));
    switch (m_moneyType) {
    case money_type::Cash:
        m_LbAssets->setTip(getCashTip());
        m_PicAssetsIcon->setPieceInfo("lobby_icon_a84");
        break;
    case money_type::Honor:
        m_LbAssets->setTip(getHonorTip());
        m_PicAssetsIcon->setPieceInfo("lobby_icon_a165");
        break;
    default: m_LbAssets->setTip(""); m_PicAssetsIcon->setPieceInfo(nullptr);
    }
}

// The handler's index counts from 1. A 0 becomes -1, which matches no child, so every figure goes
// dark.
void PanelGemDraw::updateLight() {
    setLightIndex(gems().getGemNpcIndex(m_moneyType) - 1);
}

// Fades one window in or out from its recorded look. Older actions on the window are removed
// before the new one runs, so two fades don't pull at the same properties. A window fading out
// stays visible until onActFadeOutStoped() hides it. startsSprite is set for the idle effects and
// not for the figures.
void PanelGemDraw::fade(IWindow& window, bool in, WindowPropCache& atRest, bool startsSprite) {
    ActionMgr& actions = *ActionMgr::getInstance();
    if (in) {
        if (auto* sprite = dynamic_cast<Sprite*>(&window); sprite && startsSprite)
            sprite->start(Sprite::kLoopsOfFile);
        window.setVisible(true);
        atRest.restoreProps();
        actions.removeActionByWindow(&window);
        act::run(act::load(&window, kFadeIn));
        return;
    }
    // The stop handler is registered before the action is moved into act::run(), after which this
    // pointer is empty.
    ActionPtr out = act::load(&window, kFadeOut);
    if (out)
        out->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelGemDraw::onActFadeOutStoped);
    actions.removeActionByWindow(&window);
    act::run(std::move(out));
    atRest.restoreProps();
}

// Fades only the children whose state differs from the wanted one. The same index picks the
// figure, its idle effect and, in playActGemDraw(), its beam, so the three lists must keep the
// same child order.
void PanelGemDraw::setLightIndex(int index) {
    for (int child = 0; IWindow * light : m_PanelLightList->getChildren()) {
        const bool isLit = child == index;
        if (isLit != light->isVisible())
            fade(*light, isLit, m_lightsAtRest[static_cast<size_t>(child)], false);
        ++child;
    }
    playEffectIdle(index);
}

void PanelGemDraw::playEffectIdle(int index) {
    for (int child = 0; IWindow * idle : m_PanelEffectIdle->getChildren()) {
        const bool isLit = child == index;
        if (isLit != idle->isVisible())
            fade(*idle, isLit, m_idlesAtRest[static_cast<size_t>(child)], true);
        ++child;
    }
}

void PanelGemDraw::onActFadeOutStoped(const ActionEvent& event) {
    IWindow* window = event.getTargetWindow();
    if (!window)
        return;
    window->setVisible(false);
    if (auto* sprite = dynamic_cast<Sprite*>(window))
        sprite->stop();
}

// Buying

void PanelGemDraw::buy(int count) {
    if (gems().checkGemBagLimit(count) || m_moneyType == money_type::None)
        return;
    const int price = gems().getGemDrawOneCost(m_moneyType);
    const Callback<> onPaid{this, [this, count] { sendDraw(count); }};
    if (m_moneyType == money_type::Honor) {
        if (getMoney(m_moneyType) >= price)
            sendDraw(count);
        else
            notice("GEM_DRAW_HONOR_NOT_ENOUGHT");
        return;
    }
    // A long draw needs the money for one draw only: the server draws as many as the money pays for, up to ten.
    pay(m_moneyType, price, onPaid);
}

// Old results are cleared before the request, so that getGemDrawResult() holds this draw only.
// Hiding the bottom panel takes away the buy buttons until the flight ends or resetUI() runs.
void PanelGemDraw::sendDraw(int count) {
    gems().cleanupNewGems();
    if (count == kOneDraw)
        gems().requestGemDrawOne(m_moneyType);
    else
        gems().requestGemDrawTen(m_moneyType);
    // Stays set until the results are laid out; until then onPanelClicked() won't start the
    // flight.
    m_drawCount = count;
    m_BtnBackpack->setVisible(false);
    m_PanelBottom->setVisible(false);
    m_BtnExchange->setVisible(false);
}

// The show

void PanelGemDraw::skip(float speed) {
    ActionMgr::getInstance()->m_fTimeScale = speed;
    SpriteMgr::getInstance()->setTimeScale(speed);
}

void PanelGemDraw::playStarSound(int star) {
    SoundMgr::getInstance()->playEffect(star == GemConfig::kMaxStar ? "sound/effect/gem_draw_5_star.mp3"
                                                                    : "sound/effect/gem_draw_1_4_star.mp3");
}

// Prepares the stage, then builds the steps from the server's draws and the present balance. The
// last flight left the buttons at the bag, so they go back to their places before being hidden. An
// empty result ends in an error and a reset page.
void PanelGemDraw::onGemDrawResult() {
    skip(m_drawCount == kOneDraw ? kNormalSpeed : kLongDrawSpeed);
    m_resultsAtRest.restoreProps();
    m_PanelGemList->setVisible(true);
    m_BtnSkip->setVisible(true);
    for (IWindow* button : m_PanelGemList->getChildren())
        button->setVisible(false);
    m_drawShows = prepareGemDrawInfo(gems().getGemDrawResult(), getMoney(m_moneyType));
    if (m_drawShows.empty())
        gemDrawResultError(kNoGemDrawn);
    else
        playActGemDraw();
}

void PanelGemDraw::gemDrawResultError(int code) {
    resetUI();
    alert(tr("GEM_DRAW_RESULT_ERROR_#0", code));
}

// Chains a beam and a draw effect for each gem into one sequence. Each beam starts from the figure
// lit before its step: the first from the one lit now, later ones from the previous step's
// lightIndex.
void PanelGemDraw::playActGemDraw() {
    auto reveal = std::make_unique<ActionSequeue>();
    const auto& lights = m_PanelLightList->getChildren();
    const auto lit = std::ranges::find_if(lights, &IWindow::isVisible);
    int figure = static_cast<int>(lit - lights.begin());
    for (size_t step = 0; step < m_drawShows.size(); ++step) {
        Gem gem;
        if (!gem.initWithGemDefId(m_drawShows[step].gemDefId)) {
            alert(tr("GEM_INFO_DESC_ERROR"));
            // A step with an unknown gem is left out whole. The figure is not moved on either, so
            // the next beam still comes from the one that is lit. Later steps keep their own index
            // in m_drawShows.
            continue;
        }
        reveal->addAction(
            std::make_unique<ActionEffectLight>(dynamic_cast<Sprite*>(m_PanelEffectLight->getChildByIndex(figure))));
        auto draw = std::make_unique<ActionEffectDraw>(m_SptDraw, static_cast<int>(step), gem.type->m_iStar);
        draw->registerEvent(ActionEvent::ACTION_KEY, this, &PanelGemDraw::onActGemDrawKey);
        reveal->addAction(std::move(draw));
        reveal->addAction(act::delay(0));
        figure = m_drawShows[step].lightIndex;
    }
    reveal->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelGemDraw::onActGemDrawStoped);
    // The handle has to be taken before the move, which empties the pointer.
    m_currentAction = reveal.get();
    m_isRevealing = true;
    ActionMgr::getInstance()->runAction(std::move(reveal));
    logDebug("playActGemDraw time %.3f", Clock::monotonicSeconds());
}

// The panel goes back to rest before it is recorded again; otherwise a wiggle cut short by the
// next one would be stored as the resting place and the panel would drift.
void PanelGemDraw::playActWiggle() {
    m_panelAtRest.restoreProps();
    m_panelAtRest.addWindow(this);
    ActionMgr::getInstance()->playFromStart(m_wiggle);
}

void PanelGemDraw::onActGemDrawKey(const ActionEvent& event) {
    // The key comes an update after its sprite's: a skip in between has laid out the results and the balance already.
    if (!m_isRevealing)
        return;
    playActWiggle();
    int step = 0;
    const char* end = event.key.data() + event.key.size();
    const auto [stop, error] = std::from_chars(event.key.data(), end, step);
    // The whole key must be a number that indexes m_drawShows. With ten steps "9" passes, while
    // "10", "-1", "3x" and an empty key end the show with an error.
    if (error != std::errc{} || stop != end || event.key.empty() || step < 0 || step >= std::ssize(m_drawShows)) {
        gemDrawResultError(kBadKey);
        return;
    }
    const SC_DRAWSHOW& show = m_drawShows[static_cast<size_t>(step)];
    playGemDrawOne(show.gemDefId);
    showAfter(show);
}

void PanelGemDraw::showAfter(const SC_DRAWSHOW& step) {
    setLightIndex(step.lightIndex);
    setCost(step.cost);
    setMoneyType(step.moneyLeft);
}

// Centres x and z and keeps the button's own y, so it gives the same answer after button 0 has
// been moved there. A list 500 wide with a button of 80 gives x = 210. With no button the result
// is the zero vector.
Vector3 PanelGemDraw::centrePosition() const {
    const IWindow* button = m_PanelGemList->getChildByIndex(0);
    if (!button)
        return {};
    const Vector3 list = m_PanelGemList->getSize();
    const Vector3 size = button->getSize();
    return {(list.x - size.x) / 2, button->getPosition().y, (list.z - size.z) / 2};
}

// Every reveal reuses button 0 at the centre, each gem replacing the one before. The star sound is
// played here for long draws only.
void PanelGemDraw::playGemDrawOne(int gemDefId) {
    auto* button = dynamic_cast<ButtonGemDraw*>(m_PanelGemList->getChildByIndex(0));
    if (!button)
        return;
    button->setGem(gemDefId);
    button->setPosition(centrePosition());
    button->playFadein();
    button->playEffect();
    button->setVisible(true);
    if (Gem gem; m_drawCount != kOneDraw && gem.initWithGemDefId(gemDefId))
        playStarSound(gem.type->m_iStar);
}

// The normal speed returns before the layout starts, so a hurried reveal doesn't hurry the moves
// too.
void PanelGemDraw::onActGemDrawStoped() {
    m_currentAction = nullptr;
    m_isRevealing = false;
    m_BtnSkip->setVisible(false);
    skip(kNormalSpeed);
    playActGemDrawResult(true);
    logDebug("onActGemDrawStoped time %.3f", Clock::monotonicSeconds());
}

// Gives each gem its button, moving it out from the centre or, after a skip, placing it at once.
// The rest positions must be restored first, because the reveal left button 0 at the centre and
// the end points are read from the buttons.
void PanelGemDraw::playActGemDrawResult(bool animate) {
    m_resultsAtRest.restoreProps();
    auto layout = std::make_unique<ActionCombine>();
    const Vector3 start = centrePosition();
    const int shown = static_cast<int>(m_drawShows.size());
    const int buttons = m_PanelGemList->getChildCount();
    const IWindow* first = m_PanelGemList->getChildByIndex(0);
    const IWindow* eighth = m_PanelGemList->getChildByIndex(kButtonOfRowStep);
    const IWindow* ninth = m_PanelGemList->getChildByIndex(kNextButtonOfRowStep);
    const float step = eighth && ninth ? eighth->getPosition().x - ninth->getPosition().x : 0;
    for (int index = 0; index < shown; ++index) {
        auto* button = dynamic_cast<ButtonGemDraw*>(m_PanelGemList->getChildByIndex(index));
        if (!button) {
            logError("SAFE_CAST Failed, %.*s[%d]", QF_SV(bindingSource()), __LINE__);
            continue;
        }
        Vector3 end = button->getPosition();
        // With ten buttons, up to five gems are centred and six or more keep their layout places.
        // For a list of 500, buttons of 80, a step of 100 and three gems, the first x is (500 -
        // 200 - 80) / 2 = 110, then 210 and 310. A negative step gives the same places in reverse
        // order.
        if (first && shown <= buttons / 2)
            end.x = (m_PanelGemList->getSize().x - static_cast<float>(shown - 1) * step - first->getSize().x) / 2 +
                    static_cast<float>(index) * step;
        button->setGem(m_drawShows[static_cast<size_t>(index)].gemDefId);
        if (!animate) {
            button->setPosition(end);
            button->setVisible(true);
            continue;
        }
        button->setPosition(start);
        button->setVisible(false);
        ActionPtr move = act::moveTo(button, start, end, kLayoutSeconds);
        // The button stays hidden until its own move starts. The handle covers a button destroyed
        // before then.
        move->registerEvent(ActionEvent::ACTION_STARTED, this, [button = Handle<IWindow>(button)] {
            if (button)
                button->setVisible(true);
        });
        layout->addAction(std::move(move));
    }
    // The combined action is run even when a skip left it without moves, so both ways end in the
    // same handler.
    layout->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelGemDraw::onActGemDrawResultStoped);
    m_currentAction = layout.get();
    ActionMgr::getInstance()->runAction(std::move(layout));
}

// Fewer gems than a full long draw means the money ran out, so the player is told. The count is
// cleared only after that test, and a tap may then start the flight.
void PanelGemDraw::onActGemDrawResultStoped() {
    m_currentAction = nullptr;
    if (m_drawCount == kLongDraw && std::ssize(m_drawShows) < kLongDraw)
        notice(m_moneyType == money_type::Cash ? "GEM_DRAW_CASH_NOT_ENOUGHT" : "GEM_DRAW_HONOR_NOT_ENOUGHT");
    m_drawCount = 0;
    playActBtnGems();
}

void PanelGemDraw::playActBtnGems() {
    const size_t drawn = gems().getGemDrawResult().size();
    if (drawn == 0)
        return;
    for (IWindow* child : m_PanelGemList->getChildren()) {
        auto* button = dynamic_cast<ButtonGemDraw*>(child);
        if (!button || !button->isVisible())
            continue;
        // A single gem got its effect in playGemDrawOne(), so only several gems start theirs here.
        if (drawn > 1)
            button->playEffect();
        button->clickEnabled = true;
    }
}

// A tap hurries the reveal, is ignored while the results are being laid out or are flying, and
// otherwise starts the flight. Gem buttons stop taking clicks before they move.
void PanelGemDraw::onPanelClicked() {
    if (m_isRevealing) {
        skip(m_drawCount == kOneDraw ? kHurriedSpeed : kHurriedLongDrawSpeed);
        return;
    }
    if (m_drawCount != 0 || m_currentAction)
        return;
    m_BtnBackpack->setVisible(true);
    m_BtnExchange->setVisible(true);
    for (IWindow* child : m_PanelGemList->getChildren()) {
        if (auto* button = dynamic_cast<ButtonGemDraw*>(child)) {
            button->stopAllEffect();
            button->clickEnabled = false;
        }
    }
    playActFlyToBackpack();
}

// Clearing m_isRevealing matters as much as removing the action: a key still on its way is then
// dropped by onActGemDrawKey().
void PanelGemDraw::onBtnSkipClicked() {
    if (IAction* reveal = m_currentAction.get())
        ActionMgr::getInstance()->removeAction(reveal);
    m_BtnSkip->setVisible(false);
    m_currentAction = nullptr;
    m_isRevealing = false;
    skip(kNormalSpeed);
    // The figure, the price and the balance stand as the whole show would have left them.
    if (!m_drawShows.empty())
        showAfter(m_drawShows.back());
    playActGemDrawResult(false);
}

void PanelGemDraw::playActFlyToBackpack() {
    SoundMgr::getInstance()->playEffect(kFlightSound);
    auto flight = std::make_unique<ActionCombine>();
    const Vector3 bag = CoordinateUtil::getScreenPositionCenter(m_BtnBackpack);
    for (size_t index = 0; index < m_drawShows.size(); ++index) {
        IWindow* button = m_PanelGemList->getChildByIndex(static_cast<int>(index));
        if (!button || !button->isVisible())
            continue;
        // Moves by the distance between the two centres on screen, since the button and the bag
        // sit under different parents. A bag at x 900 and a button at x 400 give a move of 500.
        ActionPtr move =
            act::eased(act::moveBy(button, bag - CoordinateUtil::getScreenPositionCenter(button), kFlightSeconds),
                       TWEEN_TYPE::Quadratic, EASE_TYPE::Out);
        move->registerEvent(ActionEvent::ACTION_STOPPED, this, [button = Handle<IWindow>(button)] {
            if (button)
                button->setVisible(false);
        });
        flight->addAction(std::move(move));
    }
    flight->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelGemDraw::onActFlyToBackpackStoped);
    m_currentAction = flight.get();
    ActionMgr::getInstance()->runAction(std::move(flight));
}

// The bottom panel comes back before updateAll(), and role updates reach the balance label again
// from here on.
void PanelGemDraw::onActFlyToBackpackStoped() {
    m_currentAction = nullptr;
    m_PanelGemList->setVisible(false);
    m_PanelBottom->setVisible(true);
    updateAll();
}

// Brings the page to its state between draws, whatever stage it was in. It is used on entry and
// after a failed draw.
void PanelGemDraw::resetUI() {
    m_drawCount = 0;
    m_isRevealing = false;
    m_panelAtRest.restoreProps();
    m_resultsAtRest.restoreProps();
    m_PanelGemList->setVisible(false);
    // The casts give the braced list a single element type, which the loop needs.
    for (IWindow* shown : {m_PanelBottom, static_cast<IWindow*>(m_BtnBackpack), static_cast<IWindow*>(m_BtnExchange)})
        shown->setVisible(true);
    m_BtnSkip->setVisible(false);
    skip(kNormalSpeed);
}

// Besides the sprites, this removes the running stage from the manager, so no later stage follows
// once the page is left.
void PanelGemDraw::stopAllEffect() {
    for (IWindow* parent : {m_PanelEffectIdle, m_PanelEffectLight}) {
        for (IWindow* child : parent->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child))
                sprite->stop();
            child->setVisible(false);
        }
    }
    m_SptDraw->stop();
    m_SptDraw->setVisible(false);
    if (IAction* current = m_currentAction.get())
        ActionMgr::getInstance()->removeAction(current);
    m_currentAction = nullptr;
    m_isRevealing = false;
}

// The back key counts as handled even when onBtnReturnClicked() ignores it, so it can't close the
// screen during the show.
bool ScreenGemDraw::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back || !hasPanel())
        return PanelScreen::onKeyPressed(key);
    panel().onBtnReturnClicked();
    return true;
}

// The money type is sent after the base class has done its entry work. Without the argument
// nothing is sent and the panel keeps the type it has.
void ScreenGemDraw::onPreEnterScreen() {
    const int money = getArguments().getInt(HandlerGemEvent::GEM_DRAW_MONEYTYPE, static_cast<int>(money_type::None));
    PanelScreen::onPreEnterScreen();
    if (money != static_cast<int>(money_type::None))
        dispatchEvent(ScreenGemDrawEvent::MONEYTYPE_CHANGED, {.value = money});
}

} // namespace qf
