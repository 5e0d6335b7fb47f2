/*
 * Shows the daily quests as lines cloned from a sample line, and carries out their claims and
 * their jumps to other screens. HandlerEarnCoin holds the quests; a line keeps only an id and
 * looks its quest up whenever it needs it. A new list makes the lines again, while other events
 * refresh them in place. A claim sends the request, hides the body of the line and lets the reward
 * fly, and the end of the flight is announced by EARNCOIN_CASHACTION_STOP.
 */
#include "game/quests/view/PanelEarnCoin.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/quests/model/HandlerEarnCoin.h"
#include "game/quests/view/MsgBoxAchievement.h"
#include "game/quests/view/MsgBoxOffer.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "platform/edition/Config.h"

namespace qf {
namespace {

using Kind = HandlerEarnCoin::QuestKind;

constexpr char kClaimSound[] = "sound/effect/bonus_gem.mp3";
/// Where the reward begins its flight, in the line.
const Vector3 kFlightStart{572, 15, 0};
/// A name without a bar beside it moves down into the bar's place.
const Vector3 kNameOffset{0, 18, 0};
// The scales that the two sparkle pictures return to when their animation is stopped, perhaps
// halfway.
constexpr float kPicture1Rest = 1.2F;
constexpr float kPicture2Rest = 1.5F;

HandlerEarnCoin& quests() {
    return *HandlerEarnCoin::getInstance();
}

void leaveAchievements() {
    MsgBoxAchievement::getInstance()->closeModal();
}

} // namespace

PanelEarnCoinItem::~PanelEarnCoinItem() {
    ActionMgr::getInstance()->removeActionById(m_flightId);
    ActionMgr::getInstance()->removeActionById(m_sparkleId);
}

bool PanelEarnCoinItem::postAttachedFromXml() {
    m_Panel5 = bind<Panel>("m_Panel5");
    m_PicPiece = bind<Picture>("m_PicPiece");
    m_LblName = bind<RichLabel>("m_LblName");
    m_ProgressBarH = bind<ProgressBarH>("m_ProgressBarH");
    m_LblProgress = bind<RichLabel>("m_LblProgress");
    m_LblConst = bind<RichLabel>("m_LblConst");
    m_BtnClaim = bindButton("m_BtnClaim", &PanelEarnCoinItem::onBtnClicked);
    m_BtnGo = bindButton("m_BtnGo", &PanelEarnCoinItem::onBtnClicked);
    m_PicOK = bind<Picture>("m_PicOK");
    m_MoneyIcon = bind<Picture>("m_MoneyIcon");
    m_PicProgressBarBg = bind<Picture>("m_PicProgressBarBg");
    m_PanelCAction = bind<Panel>("m_PanelCAction");
    m_Sprite = bind<Sprite>("m_PanelCAction/m_Sprite");
    m_Picture1 = bind<Picture>("m_PanelCAction/m_Picture1");
    m_Picture2 = bind<Picture>("m_PanelCAction/m_Picture2");
    m_PanelAction = bind<Panel>("m_PanelAction");
    m_LblMoneyVal = bind<RichLabel>("m_PanelAction/m_LblMoneyVal");
    // Keeps the position from the layout. updateUi sets the name from this base each time, so
    // repeated refreshes do not push it further down.
    m_nameBase = m_LblName->getPosition();
    m_flightId = ActionMgr::genId();
    m_sparkleId = ActionMgr::genId();
    // Puts the line in its resting state, with the sparkle hidden and its pictures at their
    // resting scales, before a claim has ever played.
    stopCompleteAction();
    m_PanelAction->setVisible(false);
    return true;
}

// The result matters to the caller: on false, coinInfoUpdate drops the new line instead of listing
// it.
bool PanelEarnCoinItem::setEarnCoin(int32_t questId) {
    m_iEarnCoinId = questId;
    return updateUi();
}

bool PanelEarnCoinItem::updateUi() {
    const HandlerEarnCoin::DailyQuestItem* quest = quests().getEarnCoinById(m_iEarnCoinId);
    if (!quest || quest->taken)
        return false;
    // A claim hides the body while its reward flies; a line that is still open shows it again.
    m_Panel5->setVisible(true);
    m_PicPiece->setPieceInfo(quest->icon);
    m_LblName->setText(formatText(StringConfig::getInstance()->getStringByKey(quest->textKey), quest->target));
    m_PicOK->setVisible(false);
    m_BtnClaim->setVisible(false);
    m_BtnGo->setVisible(false);
    m_BtnGo->setText(tr("GO"));
    m_LblMoneyVal->setText(formatText("X#0", quest->cashReward));
    m_LblName->setPosition(m_nameBase);
    // A quest that counts shows its numbers, and the bar only if it has a target above 0. Without
    // one, the bar, its background, the reward and the coin icon are hidden together and the name
    // moves into the free place.
    if (!HandlerEarnCoin::hasNoCount(quest->kind)) {
        const bool hasBar = quest->target > 0;
        for (IWindow* window : {static_cast<IWindow*>(m_PicProgressBarBg), static_cast<IWindow*>(m_ProgressBarH),
                                static_cast<IWindow*>(m_LblConst), static_cast<IWindow*>(m_MoneyIcon)})
            window->setVisible(hasBar);
        // With progress 3 and target 5 the label reads 3/5 and the Go button shows; at 5/5 the
        // Claim button shows instead.
        m_LblProgress->setText(formatText("#0/#1", quest->progress, quest->target));
        m_ProgressBarH->setProgress(quest->progress, 0, quest->target);
        if (!hasBar)
            m_LblName->setPosition(m_nameBase + kNameOffset);
        m_LblConst->setText(formatText("X#0", quest->cashReward));
        (quest->progress < quest->target ? m_BtnGo : m_BtnClaim)->setVisible(true);
        return true;
    }
    // A quest without a count hides everything around the bar. Only a visit that pays something
    // gets its icon and amount back below.
    for (IWindow* window : {static_cast<IWindow*>(m_MoneyIcon), static_cast<IWindow*>(m_PicProgressBarBg),
                            static_cast<IWindow*>(m_ProgressBarH), static_cast<IWindow*>(m_LblConst)})
        window->setVisible(false);
    if (HandlerEarnCoin::isVisitKind(quest->kind) && quest->cashReward > 0) {
        m_LblConst->setVisible(true);
        m_MoneyIcon->setVisible(true);
        m_LblConst->setText(formatText("X#0", quest->cashReward));
    }
    m_BtnGo->setVisible(true);
    m_LblName->setPosition(m_nameBase + kNameOffset);
    return true;
}

// Progress has to be above 0 as well as reach the target, so a quest at 0/0 cannot be collected;
// 4/5 cannot either, and 5/5 can.
bool PanelEarnCoinItem::canCollect() const {
    const HandlerEarnCoin::DailyQuestItem* quest = quests().getEarnCoinById(m_iEarnCoinId);
    return quest && !quest->taken && quest->progress > 0 && quest->progress >= quest->target;
}

bool PanelEarnCoinItem::hasToken() const {
    const HandlerEarnCoin::DailyQuestItem* quest = quests().getEarnCoinById(m_iEarnCoinId);
    return !quest || quest->taken;
}

void PanelEarnCoinItem::onBtnClicked(const ButtonEvent& event) {
    // Looked up again at each press, because the quest may have been taken or have left the list
    // since the line was drawn.
    const HandlerEarnCoin::DailyQuestItem* quest = quests().getEarnCoinById(m_iEarnCoinId);
    if (!quest || quest->taken)
        return;
    // Both buttons share this handler, and the sender tells a claim from a jump.
    if (event.getSender<Button>() == m_BtnClaim)
        return claim();
    goTo(quest->kind);
}

void PanelEarnCoinItem::claim() {
    // One claim at a time: a second line tapped while the first is awaited sends nothing, so no reward of it flies.
    if (!quests().requestTakeDaily(m_iEarnCoinId))
        return;
    // The last flight may have left the panel moved or faded, so its alpha and position are set
    // back before it is shown.
    m_PanelAction->setAlpha(1.0F);
    m_PanelAction->setPosition(kFlightStart);
    m_BtnClaim->setVisible(false);
    m_PanelAction->setVisible(true);
    ActionMgr::getInstance()->removeActionById(m_flightId);
    if (ActionPtr flight = act::load(m_PanelAction)) {
        // Registered before the action runs, so that its end cannot be missed. onActionStop then
        // hides the reward, announces the end and stops the sparkle.
        flight->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelEarnCoinItem::onActionStop);
        act::run(std::move(flight), m_flightId);
    } else {
        onActionStop();
    }
    SoundMgr::getInstance()->playEffect(kClaimSound);
    m_Panel5->setVisible(false);
    playCompleteAction();
}

// Shared by all lines and built at the first call, so it can be connected at start-up before a
// line exists.
PanelEarnCoinItem::Hooks& PanelEarnCoinItem::hooks() {
    static Hooks all;
    return all;
}

// The card shop, the store and the activity screen close the achievement box before they open; the
// offer wall and the achievements are shown as modal boxes without that. A kind not listed does
// nothing.
void PanelEarnCoinItem::goTo(int32_t kind) {
    switch (kind) {
    case Kind::OfferWall: MsgBoxOffer::getInstance()->showModal(); break;
    case Kind::CardShop:
        leaveAchievements();
        hooks().openCardShop();
        break;
    case Kind::PremiumStore:
        leaveAchievements();
        HandlerTrade::getInstance()->hooks.openMallUI();
        break;
    case Kind::Achievements: MsgBoxAchievement::getInstance()->showModal(); break;
    case Kind::ActivityHub:
        leaveAchievements();
        ScreenMgr::getInstance()->pushScreen(ScreenId::Activity);
        break;
    case Kind::RateTheGame:
    case Kind::SocialPage: {
        // The visit itself is what the quest asks: a moment later the line offers its reward.
        act::run(act::sequence(act::delay(kVisitDelay), act::call(this, [this] {
                                   m_BtnClaim->setVisible(true);
                                   m_BtnGo->setVisible(false);
                               })));
        if (kind == Kind::RateTheGame)
            HandlerMisc::openPlayStoreRateUs();
        else if (Config::getInstance()->getLanguage() == LANGUAGES::Japanese)
            HandlerMisc::openWebPageTwitter();
        else
            HandlerMisc::openWebPageFbFansWall();
        break;
    }
    default: break;
    }
}

// The sparkle is stopped after the event has been dispatched, so the line has to outlive that
// call.
void PanelEarnCoinItem::onActionStop() {
    m_PanelAction->setVisible(false);
    dispatchEvent(PanelEarnCoinItemEvent::EARNCOIN_CASHACTION_STOP);
    stopCompleteAction();
}

void PanelEarnCoinItem::playCompleteAction() {
    m_PanelCAction->setVisible(true);
    m_Sprite->start(1);
    ActionMgr::getInstance()->removeActionById(m_sparkleId);
    // The two pictures run as one action under one id, so a single removal ends both.
    act::run(act::combine(act::load(m_Picture1), act::load(m_Picture2)), m_sparkleId);
}

// The action goes first, since a running one would change the scales again after they were reset.
void PanelEarnCoinItem::stopCompleteAction() {
    ActionMgr::getInstance()->removeActionById(m_sparkleId);
    m_Picture1->setScale(kPicture1Rest);
    m_Picture2->setScale(kPicture2Rest);
    m_Sprite->stop();
    m_PanelCAction->setVisible(false);
}

bool PanelEarnCoin::postAttachedFromXml() {
    auto* sample = bind<PanelEarnCoinItem>("m_PanelTemplateItem");
    // Takes the sample out of the window tree, so that it is not shown as a line itself, and hands
    // its ownership to m_pTemplateItem, from which the lines are cloned.
    if (sample->getParent())
        m_pTemplateItem.reset(static_cast<PanelEarnCoinItem*>(takeChild(sample).release()));
    return true;
}

// Only sends the request; the lines appear when the answer reaches coinInfoUpdate.
void PanelEarnCoin::show() {
    quests().requestEarnCoinList();
}

void PanelEarnCoin::coinInfoUpdate(const HandlerEarnCoinEvent& event) {
    if (!event.is(HandlerEarnCoinEvent::EARNCOIN_LIST_INIT))
        return updateUi();
    // The old lines are destroyed before the new ones are made, which ends the life of pointers
    // taken earlier from getItems.
    m_items.clear();
    // Without a sample, or without the layout that it came from, nothing can be cloned and the
    // list stays empty.
    if (!m_pTemplateItem || !m_pTemplateItem->hasLayoutSource())
        return;
    for (const HandlerEarnCoin::DailyQuestItem& quest : quests().getQuests()) {
        std::unique_ptr<PanelEarnCoinItem> item = cloneWindow(*m_pTemplateItem);
        // A taken quest gets no line.
        if (item && item->setEarnCoin(quest.questId))
            m_items.push_back(std::move(item));
    }
}

// The results are ignored: a line whose quest is gone or taken keeps its last look and stays until
// destroyItem or a new list removes it.
void PanelEarnCoin::updateUi() {
    for (const std::unique_ptr<PanelEarnCoinItem>& item : m_items)
        item->updateUi();
}

// The panel keeps ownership. The pointers hold until destroyItem removes their line or a new list
// arrives.
std::vector<PanelEarnCoinItem*> PanelEarnCoin::getItems() const {
    std::vector<PanelEarnCoinItem*> items;
    for (const std::unique_ptr<PanelEarnCoinItem>& item : m_items)
        items.push_back(item.get());
    return items;
}

// Lines are compared by address, so a pointer that is not in the list, or null, removes nothing.
void PanelEarnCoin::destroyItem(PanelEarnCoinItem* item) {
    std::erase_if(m_items, [item](const std::unique_ptr<PanelEarnCoinItem>& kept) { return kept.get() == item; });
}

} // namespace qf
