/*
 * Shows one kind of money box at a time and lets the player break it open. The arrows, an opening
 * of the window and each summary event that comes while it shows all end in updateUi, which looks
 * the box up in HandlerActivity by m_iCurType and repaints. A break runs through a confirmation, a
 * hold on the queue of message boxes, the request, the MONEY_BOX_OPEN event and a sprite
 * animation, whose stop hides the overlay, lets the queue go and repaints. A tick keeps the
 * countdown and asks for the boxes again at the offer's end. The control pointers are set in
 * postAttachedFromXml, so it must have run before the rest.
 */
#include "game/activity/view/MsgBoxMoneyBox.h"

#include "base/Saturating.h"
#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/MoneyBoxRules.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/activity/view/MsgBoxMoneyBoxPreview.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/hero/model/HeroData.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/model/HandlerRecharge.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "loader/FileLoaderMgr.h"
#include "loader/TextureProviderMgr.h"
#include "net/HandlerHeartbeat.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

using enum ERewardItemType;

// The two rewards that every kind of box headlines.
constexpr int32_t kHeadlineHeroDef = 45016;
constexpr int32_t kHeadlineCardDef = 9003;
constexpr int32_t kHeadlineCardStar = 0;
/// The recharge rule's amount is in hundredths.
constexpr int32_t kChargeScale = 100;
/// Where the breaking sprite stands over the box's picture, by kind.
constexpr int32_t kWideBoxType = 1;
constexpr Vector3 kWideBoxSpritePosition{303, 190, 0};
constexpr Vector3 kBoxSpritePosition{306, 191, 0};
// A finite count: the sprite's STOP event is what hides the overlay and lets the queue go, so the
// animation has to end.
constexpr int kBreakingLoops = 1;
constexpr std::string_view kSpriteTextures = "sprite_texture";

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// The buy check, the end watch and the countdown all read this one server clock, so that they
// agree on the second at which the offer ends.
int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

// Icon names count from one with two digits while the index counts from zero: index 0 lit gives
// "01_on", index 2 unlit gives "03_off".
std::string markerIcon(size_t index, bool on) {
    return formatText(on ? "#0_on" : "#0_off", TimeUtil::twoDigits(static_cast<int64_t>(index) + 1));
}

/// A packed file is always there; one that the packages list as downloaded is fetched if it is not up to date.
void fetchSpritePicture(const std::string& spriteName) {
    // Each repaint comes through here, so the sprite's picture is asked for while the player looks
    // at the box, before startBreaking needs it. Once the picture is at hand the early return
    // makes further repaints cheap.
    const std::string path = formatText("sprites/#0.png", spriteName);
    if (GameResMgr::getInstance()->isPackedFile(path) || FileLoaderMgr::getInstance()->isFileUptoDate(path))
        return;
    FileLoaderMgr::getInstance()->loadFile(path, GameResMgr::getInstance()->getRemoteUrlForLocalFile(path));
}

} // namespace

// Controls are found by their layout paths, so a control renamed in the layout has to be renamed
// here as well. Registrations made here through m_handlerEvents outlast a showing; those of onShow
// count only while the window shows.
bool MsgBoxMoneyBox::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMoneyBox::closeModal);
    m_LblTime = bind<RichLabel>("m_LblTime");
    m_BtnHelp = bindButton("m_BtnHelp", &MsgBoxMoneyBox::onBtnHelpClicked);
    m_PicBoxIcon = bind<Picture>("m_Panel1/m_PicBoxIcon");
    m_LblBoxTitle = bind<RichLabel>("m_Panel1/m_LblBoxTitle");
    bindButton("m_Panel1/m_BtnNext", &MsgBoxMoneyBox::onBtnNextClicked);
    bindButton("m_Panel1/m_BtnPrev", &MsgBoxMoneyBox::onBtnPrevClicked);
    m_LblBoxDesc = bind<RichLabel>("m_Panel1/m_LblBoxDesc");
    m_LblBoxTag = bind<RichLabel>("m_PanelDesc/m_LblBoxTag");
    m_descriptions = bindEach<RichLabel, 3>("m_PanelDesc/m_LblBoxDesc#0", 0);
    // The pointer is not kept, because nothing here writes this fourth line; it keeps the layout's
    // text.
    bind<RichLabel>("m_PanelDesc/m_LblBoxDesc3");
    m_tasks = bindEach<Button, 3>("m_PanelDesc/m_PanelTask/m_BtnTask#0", 0);
    for (size_t index = 0; index < m_tasks.size(); ++index) {
        m_taskDone[index] = m_tasks[index]->bind<Picture>("m_PicDone");
        m_tasks[index]->bind<Picture>("m_PicIcon");
    }
    m_PanelBuy = bind<Panel>("m_Panel1/m_PanelBuy");
    m_LblSource = bind<RichLabel>("m_Panel1/m_PanelBuy/m_LblSource");
    m_BtnBuy = bindButton("m_Panel1/m_PanelBuy/m_BtnBuy", [] { HandlerMall::openMallUI(); });
    bindButton("m_Panel1/m_PanelBuy/m_BtnSearch", [] { MsgBoxMoneyBoxPreview::getInstance()->showModal(); });
    m_PanelProgress = bind<Panel>("m_Panel1/m_PanelProgress");
    m_BtnBroken = bindButton("m_Panel1/m_PanelProgress/m_BtnBroken", &MsgBoxMoneyBox::onBtnBrokenClicked);
    m_PicBreath = m_BtnBroken->bind<Picture>("m_PicBreath");
    m_ProgressBar = bind<ProgressBarH>("m_Panel1/m_PanelProgress/m_ProgressBar");
    m_LblProgress = m_ProgressBar->bind<RichLabel>("m_LblProgress");
    m_LblProgressTag = bind<RichLabel>("m_Panel1/m_PanelProgress/m_LblProgressTag");
    const auto markers = bindEach<Button, 3>("m_Panel1/m_PanelProgress/m_PicBonus#0", 0);
    for (size_t index = 0; index < markers.size(); ++index) {
        Marker& marker = m_markers[index];
        marker.button = markers[index];
        marker.particle = marker.button->bind<Particle>("m_Particle");
        marker.value = marker.button->bind<RichLabel>("m_LblStar");
        marker.icon = marker.button->bind<Picture>("m_PicBonusIcon");
        // Hidden until showMarkers finds a milestone that has been reached.
        marker.particle->setVisible(false);
    }
    m_PanelBroken = bind<Panel>("m_PanelBroken");
    m_SpriteBroken = bind<Sprite>("m_PanelBroken/m_SpriteBroken");
    const auto headlines = bindEach<Panel, 2>("m_PanelLeft/m_PanelAdwardItem#0", 0);
    for (size_t index = 0; index < headlines.size(); ++index) {
        m_headlines[index].reward = headlines[index]->bind<ButtonReward>("m_PanelReward");
        m_handlerEvents.listen(*m_headlines[index].reward, ButtonEvent::BUTTON_CLICKED,
                               &MsgBoxMoneyBox::onBtnMainCardClicked);
        m_headlines[index].caption = headlines[index]->bind<RichLabel>("m_LblDes");
    }

    ActionMgr::getInstance()->runWindowAction(m_PicBreath);
    m_PanelBroken->setVisible(false);
    // A finished recharge or a new day asks for the boxes even while the window is hidden. The
    // repaint hangs on MONEY_BOX_SUMMARY, which is listened to only during a showing; a later
    // opening paints from what the handler holds by then.
    m_handlerEvents.listen(*HandlerRecharge::getInstance(), HandlerRechargeEvent::RECHARGE_COMPLETE,
                           [] { activity().requestMoneyBoxCfg(); });
    m_handlerEvents.listen(*HandlerHeartbeat::getInstance(), HandlerHeartbeatEvent::ONE_DAY_BEGIN,
                           [] { activity().requestMoneyBoxCfg(); });
    return true;
}

// A restart may fall between a confirmed break and its answer, and the queue must not stay shut
// waiting for an animation that will not play.
void MsgBoxMoneyBox::onGameReset() {
    m_queueClosed.release();
}

void MsgBoxMoneyBox::onShow() {
    m_PanelBroken->setVisible(false);
    whileShown().listen(activity(), HandlerActivityEvent::MONEY_BOX_SUMMARY, &MsgBoxMoneyBox::updateUi);
    whileShown().listen(activity(), HandlerActivityEvent::MONEY_BOX_OPEN, &MsgBoxMoneyBox::onMoneyBoxOpen);
    // Painted at once from the records the handler already holds, so the window is filled without
    // waiting for an answer.
    updateUi();
    // The second on show counts as a tick in it would: an offer that ends then is asked for again.
    m_endWatch.restart(saturatingSub(now(), 1));
    tickWhileShown({this, &MsgBoxMoneyBox::onCountDown});
}

// Closing can cut a break short before its answer or in the middle of its animation. Once hidden,
// the window no longer hears MONEY_BOX_OPEN, so the overlay and the queue's hold are undone here
// and not left to onSpriteBrokenStop.
void MsgBoxMoneyBox::onClose() {
    m_SpriteBroken->stop();
    m_PanelBroken->setVisible(false);
    m_queueClosed.release();
}

bool MsgBoxMoneyBox::onKeyPressed(KEY_CODE key) {
    // The animation of a break runs to its end.
    if (key == KEY_CODE::Back && m_PanelBroken->isVisible())
        return false;
    return MsgBox::onKeyPressed(key);
}

// Null when the handler has no box of the current kind, which each caller checks. The record is
// looked up anew for each use, so no pointer into the handler's data is kept across events.
const MONEY_BOX_INFO* MsgBoxMoneyBox::shownBox() const {
    return activity().findMoneyBoxByType(m_iCurType);
}

// Without a record it returns before touching a control, so what was painted last stays. The order
// of the steps below matters little, except that showMarkers undoes and redoes all the markers
// itself.
void MsgBoxMoneyBox::updateUi() {
    const MONEY_BOX_INFO* found = shownBox();
    if (!found)
        return;
    const MONEY_BOX_INFO& box = *found;
    fetchSpritePicture(box.spriteName);
    showProduct(box);

    const bool opened = box.status == MONEY_BOX_INFO::Opened;
    m_LblBoxTitle->setText(escapeMarkup(box.name));
    m_PicBoxIcon->setPieceInfo(opened ? box.openPicture : box.closedPicture);
    m_LblBoxDesc->setText(trMarkup("MONEY_BOX_MAIN_C_DESC_#0", box.fullCash));

    // The two panels exclude each other: a box not yet bought shows its price, while one that is
    // filling or opened shows its progress.
    const bool notBought = box.status == MONEY_BOX_INFO::NotBought;
    m_PanelBuy->setVisible(notBought);
    m_PanelProgress->setVisible(!notBought);
    m_ProgressBar->setProgress(box.currentCash, 0, box.fullCash);
    m_LblProgress->setText(formatText("#0/#1", box.currentCash, box.fullCash));
    showMarkers(box);
    // A filling box may be broken before it is full; the breathing picture marks the full one.
    // With fullCash at 1000, a currentCash of 999 shows the button alone and 1000 adds the
    // picture. An opened box shows neither.
    m_BtnBroken->setVisible(box.status == MONEY_BOX_INFO::Filling);
    m_PicBreath->setVisible(box.status == MONEY_BOX_INFO::Filling && box.currentCash >= box.fullCash);
    m_LblProgressTag->setText(trMarkup(MoneyBoxRules::progressTag(box)));

    m_LblBoxTag->setText(escapeMarkup(box.name));
    m_descriptions[1]->setText(trMarkup("MONEY_BOX_MAIN_C_BASE_CASH_#0_#1", box.baseCash));
    m_descriptions[2]->setText(trMarkup("MONEY_BOX_MAIN_C_FULL_CASH_#0_#1", box.fullCash));
    m_tasks[0]->setTip(tr("MONEY_BOX_MAIN_C_TASK_LOGIN_#0", box.loginTaskCash));
    m_tasks[1]->setTip(tr("MONEY_BOX_MAIN_C_TASK_STAR_#0", box.starTaskCash));
    // An amount of 600 in the rule reads as 6 in the tip.
    m_tasks[2]->setTip(tr("MONEY_BOX_MAIN_C_TASK_CHARGE_#0", box.chargeTaskCash / kChargeScale));
    // The first task's tick follows the purchase alone: it shows for each status but NotBought.
    m_taskDone[0]->setVisible(!notBought);
    showHeadlines();
}

// Takes the first of the box's product ids that the recharge list knows: with ids 5 and 7 of which
// only 7 is known, 7 gives both points and price. If none is known the points are 0 and the price
// is empty.
void MsgBoxMoneyBox::showProduct(const MONEY_BOX_INFO& box) {
    HandlerRecharge::RECHARGE_ORDER_INFO_tag product;
    bool known = false;
    for (const int32_t productId : box.productIds) {
        if (HandlerRecharge::getInstance()->getRechargeInfo(std::to_string(productId), product)) {
            known = true;
            break;
        }
    }
    int64_t points = 0;
    std::string price;
    if (known) {
        points = product.points;
        // The platform's own text for the product comes first; the price from the recharge data
        // stands in only when that text is empty.
        price = ISystemUtil::getInstance()->getProductName(product.productId);
        if (price.empty())
            price = HandlerRecharge::getProductPrice(product);
    }
    // Whether the box can be bought depends on its record, the time and the offer's end, not on
    // whether a product was found above. When it cannot, the button goes and the price line gives
    // way to a notice.
    const bool buyable = MoneyBoxRules::canBuy(box, now(), activity().getMoneyBoxes().endTime);
    m_BtnBuy->setVisible(buyable);
    m_LblSource->setText(buyable ? trMarkup("MONEY_BOX_MAIN_C_SOURCE_#0", price)
                                 : trMarkup("MONEY_BOX_MAIN_C_NOT_BUY"));
    m_descriptions[0]->setText(trMarkup("MONEY_BOX_MAIN_C_ORDER_CASH_#0", points));
}

// Works in three passes: all markers go back to hidden and unlit, those with a milestone are
// placed and greyed, and then the one reached is lit. Without the first pass, a kind with fewer
// milestones would keep markers and a running particle of the kind shown before.
void MsgBoxMoneyBox::showMarkers(const MONEY_BOX_INFO& box) {
    for (size_t index = 0; index < m_markers.size(); ++index) {
        const Marker& marker = m_markers[index];
        marker.button->setVisible(false);
        marker.particle->setVisible(false);
        marker.icon->setPieceInfo(markerIcon(index, false));
        marker.value->setText("");
    }
    const float barWidth = m_ProgressBar->getSize().x;
    // Keeps the index inside both arrays: a box with two milestones leaves the third marker
    // hidden, and one with five shows its first three.
    const size_t shown = std::min(box.milestones.size(), m_markers.size());
    for (size_t index = 0; index < shown; ++index) {
        const MoneyBoxMilestone& milestone = box.milestones[index];
        const Marker& marker = m_markers[index];
        marker.button->setTip(milestone.text);
        marker.button->setVisible(true);
        marker.button->setGrayed(true);
        // Only x is replaced, and it is worked out from the fixed offset instead of the marker's
        // present place, so repeated repaints do not make the marker drift. The other coordinates
        // stay as the layout set them.
        Vector3 position = marker.button->getPosition();
        position.x = MoneyBoxRules::markerX(kMarkerOffset, milestone.ratio, barWidth);
        marker.button->setPosition(position);
        marker.value->setInt64(MoneyBoxRules::milestoneValue(milestone.ratio, box.fullCash));
    }
    // Negative means that no milestone has been reached, so this must be checked before the value
    // serves as an index. Otherwise only this one marker gets its colour and particle. Its icon
    // turns on only once the box is opened: index 1 shows "02_off" while filling and "02_on"
    // after.
    const int reached = MoneyBoxRules::reachedMilestone(box);
    if (reached < 0)
        return;
    const Marker& marker = m_markers[static_cast<size_t>(reached)];
    marker.particle->setVisible(true);
    marker.particle->start();
    marker.icon->setPieceInfo(markerIcon(static_cast<size_t>(reached), box.status == MONEY_BOX_INFO::Opened));
    marker.button->setGrayed(false);
}

void MsgBoxMoneyBox::showHeadlines() {
    // The hero is one the player may look at, so a press on her opens her view; the card is a special one, which has
    // no view, so a press on it is the box's own and shows what the box may give.
    const Headline& hero = m_headlines[0];
    hero.reward->setData({.type = HeroPiece, .count = 0, .id = kHeadlineHeroDef, .notify = false, .showCount = false});
    // Read after setData, since the button has to be given the hero's id before it can hand out
    // her data. If it has none, the caption is filled with an empty name.
    const HeroData* shownHero = hero.reward->getHeroData();
    hero.caption->setText(
        trMarkup("MSGBOX_MONEY_MAIN_C_MAIN_REWARD_5_STAR_HERO_#0", shownHero ? shownHero->m_sName : std::string()));

    const Headline& card = m_headlines[1];
    CardData shown;
    shown.initWithCardDefId(kHeadlineCardDef);
    // Set after the init, so that the init cannot overwrite it.
    shown.m_iStar = kHeadlineCardStar;
    card.reward->setData(shown, {.type = Card, .count = 0, .id = kHeadlineCardDef, .notify = true, .showCount = false});
    card.caption->setText(trMarkup("MSGBOX_MONEY_MAIN_C_MAIN_REWARD_5_STAR_CARD"));
}

void MsgBoxMoneyBox::onCountDown() {
    // Read once, so that the watch and the text judge the same second. With the end at 1000, ticks
    // at 998 and 1001 ask once, on the second of them. A window opened exactly at 1000 starts its
    // watch from 999, so a first tick at 1000 asks as well.
    const int64_t time = now();
    const int64_t endTime = activity().getMoneyBoxes().endTime;
    // The end asks for the boxes again once, on the tick that reaches it, though the tick come seconds late.
    if (m_endWatch.look(time).reaches(endTime))
        activity().requestMoneyBoxCfg();
    // Saturates, so that an extreme end time cannot wrap round and turn a finished offer into a
    // running one. Exactly zero already counts as over, in step with the watch above.
    const int64_t remaining = saturatingSub(endTime, time);
    if (remaining > 0)
        m_LblTime->setText(trMarkup("MONEY_BOX_MAIN_C_TIME_#0", TimeUtil::getTimeDurationString(remaining)));
    else
        m_LblTime->setText(trMarkup("MONEY_BOX_MAIN_C_TIME_OVER"));
}

void MsgBoxMoneyBox::onBtnHelpClicked() {
    MsgBoxHelp::show(HelpMode::MoneyBox);
}

// The kind has to change before the repaint, which reads it. No request is needed, as the boxes
// are looked up in the handler.
void MsgBoxMoneyBox::onBtnNextClicked() {
    m_iCurType = MoneyBoxRules::nextType(m_iCurType);
    updateUi();
}

void MsgBoxMoneyBox::onBtnPrevClicked() {
    m_iCurType = MoneyBoxRules::previousType(m_iCurType);
    updateUi();
}

void MsgBoxMoneyBox::onBtnBrokenClicked() {
    const MONEY_BOX_INFO* box = shownBox();
    // A break whose answer is on its way is not asked for again.
    if (!box || box->status != MONEY_BOX_INFO::Filling || m_queueClosed)
        return;
    // The question is chosen from the box as it stands at the press; the request is sent only from
    // onOpenConfirm, if the player agrees.
    confirm(tr(MoneyBoxRules::openConfirmKey(*box)), {this, &MsgBoxMoneyBox::onOpenConfirm});
}

void MsgBoxMoneyBox::onOpenConfirm() {
    // The reward notice that the answer queues waits for the animation, which only a box that still shows plays: the
    // confirmation may land after the box has been closed.
    if (isShowing())
        m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
    // Sent even when the window has gone, as the player has agreed to the break; no hold was taken
    // then, so the notice has nothing to wait for.
    activity().requestMoneyBoxOpen(m_iCurType);
}

void MsgBoxMoneyBox::onBtnMainCardClicked() {
    const MONEY_BOX_INFO* box = shownBox();
    if (!box)
        return;
    MsgBoxCardPackPreview* preview = MsgBoxCardPackPreview::getInstance();
    preview->setupUI(box->preview, tr("MSGBOX_CARDPACK_PREVIEW_C_MONEY_TITLE"));
    preview->showModal();
}

// Each way that starts no animation must end in onSpriteBrokenStop, because no STOP event will
// come to let the queue go. This covers a zero flag, a missing record and a failed start. The null
// test has to stand before startBreaking, which takes the box by reference.
void MsgBoxMoneyBox::onMoneyBoxOpen(const HandlerActivityEvent& event) {
    const MONEY_BOX_INFO* box = shownBox();
    if (event.flag == 0 || !box || !startBreaking(*box))
        onSpriteBrokenStop();
}

// Returns whether the animation runs. The overlay is shown before anything can fail, so on false
// the caller has to hide it again.
bool MsgBoxMoneyBox::startBreaking(const MONEY_BOX_INFO& box) {
    m_PanelBroken->setVisible(true);
    // The sprite is used again for each break; dropping the earlier registration first keeps one
    // stop from being handled several times.
    m_SpriteBroken->unregisterEvent(this);
    m_handlerEvents.listen(*m_SpriteBroken, SpriteEvent::STOP, &MsgBoxMoneyBox::onSpriteBrokenStop);
    // An empty path or sprite data that cannot be set ends the attempt here, and the player gets
    // the result without an animation.
    const std::string path = SpriteMgr::getInstance()->getSpritePath(box.spriteName);
    if (path.empty() || !m_SpriteBroken->setSpriteData(path, TextureProviderMgr::getTextureProviderBySpriteDataFile(
                                                                 path, std::string(kSpriteTextures))))
        return false;
    // One kind has a position of its own and the others in the known range share one; a type
    // outside the range leaves the sprite where it stands.
    if (box.boxType == kWideBoxType)
        m_SpriteBroken->setPosition(kWideBoxSpritePosition);
    else if (box.boxType >= MoneyBoxRules::kFirstType && box.boxType <= MoneyBoxRules::kLastType)
        m_SpriteBroken->setPosition(kBoxSpritePosition);
    return m_SpriteBroken->start(kBreakingLoops);
}

// Ends a break whether it was animated, refused or could not be played. The repaint comes last and
// shows the box in the state that the handler holds by now.
void MsgBoxMoneyBox::onSpriteBrokenStop() {
    m_PanelBroken->setVisible(false);
    m_queueClosed.release();
    updateUi();
}

} // namespace qf
