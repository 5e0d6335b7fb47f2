/*
 * Shows the collections, lets the player plan cards for one of them and plays the reward when the
 * exchange succeeds. Entering the page fills it from what the activity handler holds and then
 * listens for new data and for exchange results. The chosen collection, m_selected, drives the
 * requirements, the collect button, the request and the card shown at the end. A successful result
 * starts an animation whose first second holds back the queue of message boxes. The end of that
 * second, or leaving the page before it, frees the queue and asks for the collections again.
 */
#include "game/activity/view/ScreenCardCollection.h"

#include "base/StringBuilder.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/CardCollectItem.h"
#include "game/cards/view/ButtonCards.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/GridList.h"
#include "gui/controls/Picture.h"
#include "gui/controls/PictureMask.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/CardCollection.h"

namespace qf {
namespace {

using enum CollectionResult;

// The three configuration codes share one text. Ok has no row, since updateCardCollectionResult
// handles it apart, and a code without a row is shown there as a number.
constexpr ResultText<CollectionResult> kExchangeRefusals[] = {
    {InvalidFormula, "CARDCOLLECTION_EX_RESULT_COFIGINVALID"},
    {InvalidLevel, "CARDCOLLECTION_EX_RESULT_COFIGINVALID"},
    {InvalidProduct, "CARDCOLLECTION_EX_RESULT_COFIGINVALID"},
    {CardsNotEnough, "CARDCOLLECTION_EX_RESULT_CARDNOTENOUGH"},
    {CardEquipped, "CARDCOLLECTION_EX_RESULT_CARDEQUIP"},
    {CardLocked, "CARDCOLLECTION_EX_RESULT_CARDINLOCK"},
    {HeroesNotEnough, "CARDCOLLECTION_EX_RESULT_HERONOTENOUGH"},
    {HeroEquipped, "CARDCOLLECTION_EX_RESULT_HEROINEQUIP"},
    {HeroLocked, "CARDCOLLECTION_EX_RESULT_HEROINLOCK"},
    {CardNotFound, "CARDCOLLECTION_EX_RESULT_CARDNOTFOUND"},
    {HeroNotFound, "CARDCOLLECTION_EX_RESULT_HERONOTFOUND"},
    {NoMatch, "CARDCOLLECTION_EX_RESULT_NOTMATCH"},
};

constexpr std::string_view kResultSound = "sound/effect/bonus_minion_card.mp3";
constexpr std::string_view kCardOutAction = "animation_activity_cardout";
/// How the card collected pops up in the middle.
constexpr std::string_view kCardPopAction = "collection_card_pop";
/// The heads of the row stand a little smaller than their layout.
constexpr float kRowHeadScale = 0.9F;
/// The result shows the target as a card of this level.
constexpr int kShownCardLevel = 0;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

// Both the appearance and the fade-out of the result run under this one id, so removing it stops
// whichever of them is playing.
PanelCardCollection::PanelCardCollection() : m_actionId(ActionMgr::genId()) {}

bool PanelCardCollection::postAttachedFromXml() {
    m_BtnCollect = bindButton("m_PanelCardCollect/m_BtnCollect", &PanelCardCollection::onBtnCollectClicked);
    m_PanelCardItem = bind<CardCollectItem>("m_PanelCardCollect/m_ListCards/m_PanelCardItem");
    m_PanelNewCard = bind<Panel>("m_PanelNewCard");
    m_BtnCardMiddle = bind<ButtonCard>("m_PanelNewCard/m_BtnCardMiddle");
    m_PicMask = bind<Picture>("m_PanelNewCard/m_PicMask");
    m_Pic00 = bind<PictureMask>("m_PanelNewCard/m_Pic00");
    m_Pic03 = bind<Picture>("m_PanelNewCard/bg_light/m_Panel/m_Pic03");
    m_Pic04 = bind<Picture>("m_PanelNewCard/bg_light/m_Panel/m_Pic04");
    m_Particle = bind<Particle>("m_PanelNewCard/bg_light/m_Panel/m_PanelParticle/m_Particle");
    m_PanelSprite = bind<Panel>("m_PanelCardCollect/m_ListCards/m_PanelCardItem/m_PanelSprite");
    m_sprites = m_PanelSprite->bindEach<Sprite, kSprites>("m_Sprite#0", 0);
    m_Picture0 = bind<Picture>("m_PanelCardCollect/m_ListCards/m_PanelCardItem/m_PanelSprite/m_Picture0");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_GridList = bind<GridList>("m_Panel/m_GridList");
    // The template head is bound while it is still a child of the grid, so this must come before
    // removeAllChildren. The callback prepares a head with its scale and its selection listener.
    m_row.bind(*this, "m_Panel/m_GridList/m_BtnHead", [this](CollectionHeadItem& head) {
        head.setScale(kRowHeadScale, kRowHeadScale, 1);
        m_handlerEvents.listen(head, CollectionHeadItemEvent::CARD_SELECTED, &PanelCardCollection::onMainCardCilcked);
    });
    m_GridList->removeAllChildren();
    m_BtnPrev = bindButton("m_Panel/m_BtnPrev", &PanelCardCollection::onPageBtnClicked);
    m_BtnNext = bindButton("m_Panel/m_BtnNext", &PanelCardCollection::onPageBtnClicked);
    bindButton("m_BtnOpenLive", [] { OutsidePages::OpenFyk(); });
    bind<RichLabel>("m_PanelCardCollect/m_Picture5/m_RichLabel1")
        ->setText(
            formatMarkup("#0\n#1\n#2", tr("COLLECTION_DESC_1"), tr("COLLECTION_DESC_2"), tr("COLLECTION_DESC_3")));

    // These windows are changed by the result's animation. They are remembered here so that
    // onStopActionStop can put them back for the next showing.
    for (IWindow* window : std::initializer_list<IWindow*>{m_Pic03, m_Pic04, m_Pic00, m_PicMask, m_Picture0,
                                                           m_BtnCardMiddle, m_PanelSprite})
        m_props.addWindow(window);
    m_PanelSprite->setVisible(false);
    m_PanelNewCard->setVisible(false);
    m_Particle->stop();
    // The button stays off until updateCurrCollectionInfo finds that the chosen collection can be
    // collected.
    m_BtnCollect->setEnabled(false);
    return true;
}

void PanelCardCollection::onPostEnterScreen() {
    // Earlier registrations with the handler go first, so that entering again does not answer one
    // event twice. The heads' listeners have another sender and are not touched.
    activity().unregisterEvent(this);
    updateCardCollection();
    m_handlerEvents.listen(activity(), HandlerActivityEvent::UPDATE_CARD_COLLECTION,
                           &PanelCardCollection::updateCardCollection);
    m_handlerEvents.listen(activity(), HandlerActivityEvent::COLLECTION_EXCHANGE_RESULT,
                           &PanelCardCollection::updateCardCollectionResult);
}

void PanelCardCollection::onPostExitScreen() {
    activity().unregisterEvent(this);
    stopCardAction();
}

// An empty row lets updateMainCardList build again, and 0 as the selection makes it choose the
// first collection it meets.
void PanelCardCollection::reset() {
    stopCardAction();
    m_row.clear();
    m_selected = 0;
}

void PanelCardCollection::updateCardCollection() {
    updateMainCardList();
    updateCurrCollectionInfo();
}

void PanelCardCollection::updateMainCardList() {
    // The row is built once, from the first list that holds collections.
    if (!m_row.empty())
        return;
    const auto& collections = activity().getCollections();
    for (const auto& [id, collection] : collections) {
        // Ids below 1 mean that nothing is chosen yet. With m_selected at 0 and collections 3 and
        // 7 in that order, 3 is chosen and shines while 7 does not.
        if (m_selected < 1)
            m_selected = id;
        CollectionHeadItem& head = m_row.append();
        head.setCollectItemInfo(collection.mainCard);
        head.shine(id == m_selected);
    }
}

// A tap on the head already chosen changes nothing, so the requirements are not rebuilt for it.
void PanelCardCollection::onMainCardCilcked(const CollectionHeadItemEvent& event) {
    const auto* clicked = event.getSender<CollectionHeadItem>();
    if (!clicked || clicked->getCollectionId() == m_selected)
        return;
    m_selected = clicked->getCollectionId();
    for (CollectionHeadItem* head : m_row.all())
        head->shine(head->getCollectionId() == m_selected);
    updateCurrCollectionInfo();
}

// The button is decided last, because canCollectCard speaks for the formula that has just been
// loaded.
void PanelCardCollection::updateCurrCollectionInfo() {
    m_PanelCardItem->reset();
    m_PanelCardItem->updateFormulaInfoRes(m_selected);
    m_BtnCollect->setEnabled(m_PanelCardItem->canCollectCard());
}

const std::vector<int32_t>& PanelCardCollection::getAllSelectedCards() {
    return m_PanelCardItem->getAllSelectedInsIds();
}

// Both arrows arrive here and the sender gives the direction. A row that fits the grid's columns
// does not page: with five columns, five heads stay put and a sixth makes the arrows work.
void PanelCardCollection::onPageBtnClicked(const ButtonEvent& event) {
    if (static_cast<int>(m_row.size()) <= m_GridList->getColumn())
        return;
    const int page = m_GridList->getPageIndexX();
    m_GridList->scrollToPageX(event.getSender<Button>() == m_BtnPrev ? page - 1 : page + 1);
}

// The first planned card that is in no group and has a level above 0 brings up one question, and
// the request then waits for the box's callback. If there is no such card, the request goes out at
// once.
void PanelCardCollection::onBtnCollectClicked() {
    const HandlerRole& role = *HandlerRole::getInstance();
    for (const int32_t cardId : getAllSelectedCards()) {
        if (role.checkCardIsInGroup(cardId))
            continue;
        CardData card;
        // The level is read only when the card could be loaded from its id.
        if (card.initWithCardInsId(cardId) && card.m_iLvl > 0) {
            confirm(tr("COLLECTION_MSGBOX_TIP"), {this, &PanelCardCollection::onConfirmCallBack});
            return;
        }
    }
    onConfirmCallBack();
}

// Turning the button off keeps a second tap from sending the same cards again before the answer.
// m_chosen keeps its own copy of the ids sent, apart from the list in the item view.
void PanelCardCollection::onConfirmCallBack() {
    m_BtnCollect->setEnabled(false);
    activity().requestCollectResultNew(m_selected, m_chosen = getAllSelectedCards());
}

void PanelCardCollection::updateCardCollectionResult() {
    const auto result = static_cast<CollectionResult>(activity().getLastCollectionResult());
    if (result != Ok) {
        // The button stays off after a refusal until updateCurrCollectionInfo runs again, on
        // another choice or on new collection data.
        m_BtnCollect->setEnabled(false);
        // A refusal without a text of its own is shown as the server's code stands, untranslated.
        if (!noticeResult(kExchangeRefusals, result))
            noticeText(formatText("MsgExchangeCollectionResultEx::EResult_#0", static_cast<int32_t>(result)));
        return;
    }
    const COLLECTION_INFO_tag* collection = activity().getMainCardInfo(m_selected);
    if (!collection)
        return;
    CardData card;
    card.initWithCardType(collection->mainTypeId, kShownCardLevel, true);
    m_BtnCardMiddle->setCardData(card, GameDefine::CARD_SIZE::Combat);
    m_BtnCardMiddle->setTouchable(false);
    m_startPhase = MsgboxMgr::getInstance()->holdClosed();
    playCardAction();
}

void PanelCardCollection::playCardAction() {
    SoundMgr::getInstance()->playEffect(kResultSound);
    m_PanelSprite->setVisible(true);
    m_PanelNewCard->setVisible(true);
    ActionParser& parser = *ActionParser::getInstance();
    // Everything here plays at once. The delay in the last entry serves only as a timer, calling
    // onStartActionStop after 1.0 second while longer animations go on.
    auto actions = act::combine(
        parser.loadFromWindow(m_Pic03), parser.loadFromWindow(m_Pic04), parser.loadFromWindow(m_PicMask),
        parser.loadFromWindow(m_Pic00), parser.loadFromWindow(m_Picture0),
        parser.loadFromId(m_BtnCardMiddle, kCardPopAction),
        act::sequence(act::delay(kStartPhaseSeconds), act::call(this, &PanelCardCollection::onStartActionStop)));
    act::run(std::move(actions), m_actionId);
    // The hold is taken only if the caller has not taken it already, as updateCardCollectionResult
    // does.
    if (!m_startPhase)
        m_startPhase = MsgboxMgr::getInstance()->holdClosed();
    m_Particle->start();
    startSprites(true);
}

// Reached from the timer or from stopCardAction. The latter checks the guard first, so the release
// and the request happen once for a showing.
void PanelCardCollection::onStartActionStop() {
    // The queue of boxes opens again, and the collections are asked for anew.
    m_startPhase.release();
    activity().requestCardCollection();
}

// After the first second a touch anywhere but on the collect button closes the result. With no
// result on screen, stopCardAction ends at its visibility check.
void PanelCardCollection::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    if (handler != m_BtnCollect && !m_startPhase)
        stopCardAction();
}

void PanelCardCollection::stopCardAction() {
    // The timer must go before the guard is looked at, or its call could still come after the
    // early finish below. A call during the fade-out starts the fade again, because the panel
    // stays visible until onStopActionStop.
    ActionMgr::getInstance()->removeActionById(m_actionId);
    // Cut short in its first second, the animation still owes what its end does.
    if (m_startPhase)
        onStartActionStop();
    if (!m_PanelNewCard->isVisible())
        return;
    m_Particle->stop();
    act::run(act::sequence(
                 act::combine(act::load(m_PanelSprite, kCardOutAction), act::load(m_BtnCardMiddle, kCardOutAction)),
                 act::call(this, &PanelCardCollection::onStopActionStop)),
             m_actionId);
}

// Runs when the fade-out is over. The sprites, started to loop forever, stop only here, and the
// restored properties give the next showing its starting state.
void PanelCardCollection::onStopActionStop() {
    m_PanelSprite->setVisible(false);
    m_PanelNewCard->setVisible(false);
    startSprites(false);
    m_props.restoreProps();
}

void PanelCardCollection::startSprites(bool playing) {
    for (Sprite* sprite : m_sprites) {
        if (playing)
            sprite->start(Sprite::kForever);
        else
            sprite->stop();
    }
}

} // namespace qf
