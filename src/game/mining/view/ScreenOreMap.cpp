/*
 * Draws the path of one entrance as numbered nodes and drives digs along it. setupUi picks the
 * entrance, and initCurrCharPos redraws the path from the data in HandlerOre. A dig runs from
 * onBtnActionPick through the payment to playCharAction, and its request goes out only when the
 * played sprite stops, in onSpriteHoeEnd. Added positions take another route: playOpenScorll
 * scrolls to the last node, playOpenAddOre reveals nodes one after another and playOpenOreEnd
 * redraws. m_openingHold marks that reveal, and event-driven redraws are put off while it is held.
 */
#include "game/mining/view/ScreenOreMap.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/dungeon/view/PanelCrusade.h"
#include "game/hero/model/HeroData.h"
#include "game/mining/view/MsgBoxOreReward.h"
#include "game/mining/view/MsgBoxOreStore.h"
#include "game/mining/view/MsgboxOrePreView.h"
#include "game/quests/model/HandlerAssistant.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/ActionLerp.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "loader/TextureProviderMgr.h"
#include "net/HandlerHeartbeat.h"

#include <cmath>

namespace qf {
namespace {

using OreEvent = HandlerOreEvent;

constexpr int32_t kLevels = 4;
// Indexed by entrance in BoxNode::setupUi, whose only upper bound is MINE::kEntrances, so the list
// must not be shorter than that.
constexpr std::array<const char*, 3> kBoxSprites{"sprites/WorldMap_01.xml", "sprites/WorldMap_02.xml",
                                                 "sprites/WorldMap_03.xml"};
constexpr const char* kBigBoxSprite = "sprites/WorldMap_04.xml";
constexpr const char* kSpriteTextures = "sprite_texture";
constexpr const char* kEnergyIcon = "lobby_icon_a26";
constexpr const char* kCashIcon = "lobby_icon_a84";
/// A scroll shorter than this is not worth playing.
constexpr float kLeastScroll = 50;
constexpr float kScrollSeconds = 0.5F;
/// The event's added ore counts down its double score once the path is longer than this.
constexpr int32_t kPathWithoutEvent = 24;
constexpr int32_t kLastWidePath = 50;
// Discounts are percentages of the cost: a cost of 15 at 90 gives 15 * 90 / 100 = 13, since the
// integer division drops the half.
constexpr int32_t kFullPrice = 100;
constexpr auto kHeroReward = static_cast<ERewardItemType>(11);
constexpr uint32_t kHeroFlags = 385;
constexpr uint32_t kCardFlags = 769;

HandlerOre& ore() {
    return *HandlerOre::getInstance();
}

// Gives false for a null sprite, so a node whose layout lacks the sprite can still be set up.
bool setSprite(Sprite* sprite, const std::string& file) {
    return sprite &&
           sprite->setSpriteData(file, TextureProviderMgr::getTextureProviderBySpriteDataFile(file, kSpriteTextures));
}

// Entrance and level count from 0 here but from 1 in the picture names: entrance 0 with level 2
// gives kuang_1_3.
std::string orePicture(int32_t entrance, int32_t level) {
    return formatText("kuang_#0_#1", entrance + 1, level + 1);
}

} // namespace

void PanelOreMap::INode::setPosition(const Vector3& position) {
    m_pNode->setPosition(position);
}

void PanelOreMap::INode::setVisible(bool visible) {
    m_pNode->setVisible(visible);
}

void PanelOreMap::OreNode::setupUi(MINE::ENTRANCE_TYPE_DEF entrance, int /*position*/) {
    if (m_OrePic && m_nLevel >= 0 && m_nLevel < kLevels && entrance >= 0 && entrance < MINE::kEntrances)
        m_OrePic->setPieceInfo(orePicture(entrance, m_nLevel));
}

void PanelOreMap::BoxNode::setupUi(MINE::ENTRANCE_TYPE_DEF entrance, int /*position*/) {
    if (entrance >= 0 && entrance < MINE::kEntrances)
        setSprite(m_SpriteBox, kBoxSprites[static_cast<size_t>(entrance)]);
}

// Fills the two heads from the cell's reward preview and restarts the pulse. It runs on every
// redraw of the map, so it must bear repetition. If the preview holds several heroes or several
// cards, the last of each kind stays. A missing cell ends the setup once the box sprite is set,
// while a missing preview only skips the heads.
void PanelOreMap::BoxNodeBig::setupUi(MINE::ENTRANCE_TYPE_DEF entrance, int position) {
    setSprite(m_SpriteBox, kBigBoxSprite);
    const MINE::MineInfo* cell = ore().getOreInfo(entrance, position);
    if (!cell)
        return;
    if (const std::vector<RewardItem>* preview = ore().getOreRewardPreView(cell->previewId)) {
        for (const RewardItem& reward : *preview) {
            if (reward.kind == kHeroReward && m_BtnHeroHead) {
                HeroData hero;
                hero.initWithHeroDefId(reward.id, HandlerRole::getInstance()->getLevel());
                m_BtnHeroHead->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroFlags);
            } else if (reward.kind == ERewardItemType::Card && m_BtnCardHead) {
                CardData card;
                card.initWithCardDefId(reward.id);
                m_BtnCardHead->setCardData(card, GameDefine::CARD_SIZE::Combat, kCardFlags);
            }
        }
    }
    // The windows return to their stored properties and the earlier pulse is removed by its id
    // before a new one starts. Without this, repeated redraws would let pulses pile up and begin
    // from a half-played state.
    m_propCache.restoreProps();
    ActionMgr::getInstance()->removeActionById(m_nActionId);
    auto pulse = act::combine(act::load(m_BtnHeroHead, "animation_down"), act::load(m_BtnCardHead, "animation_down"),
                              act::load(m_SpriteHero, "animation_down"), act::load(m_SpriteCard, "animation_down"));
    act::run(std::move(pulse), m_nActionId);
    for (Sprite* sprite : {m_SpriteHero, m_SpriteCard}) {
        if (sprite)
            sprite->start(Sprite::kLoopsOfFile);
    }
}

bool PanelOreMap::postAttachedFromXml() {
    m_BtnDouble = bind<Button>("m_BtnDouble");
    m_LblCd = bind<RichLabel>("m_BtnDouble/m_LblCd");
    m_LblEventTip = bind<RichLabel>("m_LblEventTip");
    m_LblCash = bind<DataSourceLabel>("m_LblCash");
    m_LblAction = bind<DataSourceLabel>("m_LblAction");
    m_BtnReturn = bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_BtnPreView = bindButton("m_BtnPreView", [this] {
        MsgboxOrePreView* preview = MsgboxOrePreView::getInstance();
        preview->setupUi(entrance());
        preview->showModal();
    });
    bindButton("m_BtnStore", [] { MsgBoxOreStore::getInstance()->showModal(); });
    m_BtnActionPick = bindButton<ButtonCrusadeAction>("m_BtnActionPick", &PanelOreMap::onBtnActionPick);
    m_PanelTip = bind("m_BtnActionPick/m_PanelTip");
    m_PicType = bind<Picture>("m_BtnActionPick/m_PanelTip/m_PicType");
    m_LblNum = bind<RichLabel>("m_BtnActionPick/m_PanelTip/m_LblNum");
    m_PicDiscount = bind<Picture>("m_BtnActionPick/m_PicDiscount");
    m_LblDiscount = bind<RichLabel>("m_BtnActionPick/m_PicDiscount/m_LblDiscount");
    m_ScrollMap = bind<ScrollContainer>("m_ScrollMap");
    m_ScrollMap->setContentSize(kContentWidth, 0, 0);
    IWindow* content = bind("m_ScrollMap/m_PanelContent");
    m_PanelChar = content->bind("m_PanelChar");
    m_SpriteEnd = m_PanelChar->bind<Sprite>("m_SpriteEnd");
    m_SpriteHoe = m_PanelChar->bind<Sprite>("m_SpriteHoe");
    m_SpriteFlag = m_PanelChar->bind<Sprite>("m_SpriteFlag");
    m_SpriteHoe->setVisible(false);
    // The stop of this sprite is what sends a dig on an ore node to the server.
    m_SpriteHoe->registerEvent(SpriteEvent::STOP, this, &PanelOreMap::onSpriteHoeEnd);
    // Ids run from 1 without a gap: the first id that is missing or is not a button ends the
    // search, while a button with no usable content is only skipped. The number in the id becomes
    // the map key and must match the handler's position number.
    for (int32_t i = 1; i <= kMaxNodes; ++i) {
        auto* window = dynamic_cast<Button*>(content->findChildById(formatText("m_Node#0", i)));
        if (!window)
            break;
        auto* picture = dynamic_cast<Picture*>(window->findChildById("m_OrePic"));
        auto* box = dynamic_cast<Sprite*>(window->findChildById("m_SpriteBox"));
        auto* heroHead = dynamic_cast<ButtonHeroHead*>(window->findChildById("m_BtnHeroHead"));
        auto* cardHead = dynamic_cast<ButtonCardHead*>(window->findChildById("m_BtnCardHead"));
        std::unique_ptr<INode> node;
        // Big boxes are tested first and are told by having both heads. They may hold a box sprite
        // as well, and the last test would then take them for plain boxes.
        if (heroHead && cardHead) {
            auto big = std::make_unique<BoxNodeBig>();
            big->m_SpriteBox = box;
            big->m_BtnHeroHead = heroHead;
            big->m_BtnCardHead = cardHead;
            big->m_SpriteHero = window->bind<Sprite>("m_SpriteHero");
            big->m_SpriteCard = window->bind<Sprite>("m_SpriteCard");
            for (IWindow* part :
                 std::initializer_list<IWindow*>{heroHead, cardHead, big->m_SpriteHero, big->m_SpriteCard})
                big->m_propCache.addWindow(part);
            // An id for each big box lets setupUi remove that box's pulse without touching the
            // others.
            big->m_nActionId = ActionMgr::genId();
            // A head without a definition id has nothing to show, so its clicks are ignored until
            // setupUi has filled it.
            heroHead->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [heroHead] {
                if (heroHead->getHeroData().m_nDefId > 0)
                    MsgBoxHeroView::open(heroHead->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
            });
            cardHead->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [cardHead] {
                if (cardHead->getCardData().m_iDefID > 0)
                    MsgBoxCardView::open(cardHead->getCardData(), {.mode = CardViewMode::Navigate});
            });
            node = std::move(big);
        } else if (picture && picture->isVisible()) {
            auto oreNode = std::make_unique<OreNode>();
            oreNode->m_OrePic = picture;
            // The layout counts types from 1 and m_nLevel counts from 0: type 3 becomes level 2,
            // and a missing attribute gives level 0.
            oreNode->m_nLevel = window->getAttributes().getInt("type", 1) - 1;
            node = std::move(oreNode);
        } else if (box && box->isVisible()) {
            auto boxNode = std::make_unique<BoxNode>();
            boxNode->m_SpriteBox = box;
            node = std::move(boxNode);
        } else {
            continue;
        }
        node->m_pNode = window;
        // Scroll targets come from this layout attribute and not from the window's own position;
        // without it the target is 0.
        node->m_fPosX = window->getAttributes().getFloat("ps_x", 0);
        // A box sprite ends a dig through the same handler as the hoe, so both kinds of node send
        // their request when the sprite stops.
        if (box)
            box->registerEvent(SpriteEvent::STOP, this, &PanelOreMap::onSpriteHoeEnd);
        m_mapNode.emplace(i, std::move(node));
    }
    return true;
}

void PanelOreMap::onPreEnterScreen() {
    m_ticker = everySecond({this, &PanelOreMap::onTimer});
    whileShown().listen(ore(), OreEvent::ORE_CURR_POS_UPDATE, &PanelOreMap::onUpdateCurrPos);
    whileShown().listen(ore(), OreEvent::ORE_PICK_INFO, &PanelOreMap::onOrePickInfo);
    whileShown().listen(ore(), OreEvent::ORE_ADD_CHANGE, &PanelOreMap::playOpenScorll);
    // Rewards that arrive while another box is open are not shown at that moment. The same handler
    // runs again once the boxes are gone and shows them then.
    whileShown().listen(*MsgboxMgr::getInstance(), MsgboxMgrEvent::NO_MORE_MSGBOX, &PanelOreMap::onOrePickInfo);
    ore().requestOreCurrPos();
    m_SpriteFlag->start(Sprite::kForever);
    // Brings the countdown and the discount up to date on entry instead of leaving that to the
    // ticker.
    onTimer();
}

void PanelOreMap::onPostExitScreen() {
    m_ticker.release();
    m_SpriteFlag->stop();
    // Leaving ends any reveal: the queue of boxes goes on.
    m_openingHold.release();
}

// Takes the back key only during a reveal and reports it as handled. playOpenOreEnd releases the
// hold, so when the animation under way stops later, playOpenAddOre sees that nothing is opening
// and returns.
bool PanelOreMap::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back || !isOpening())
        return false;
    // The back key ends the reveal; a second one leaves.
    for (auto& [number, node] : m_mapNode) {
        if (number >= kFirstAddedPosition && number <= m_nOreCount + kMaxNodes)
            node->setVisible(true);
    }
    playOpenOreEnd();
    return true;
}

// The count has to be refreshed before initCurrCharPos, which treats it as the end of the path; if
// the entrance has no cells, the former count stays. A hold left from a reveal is released first
// as well, so the redraw starts from the normal state.
void PanelOreMap::setupUi(int entranceType) {
    m_nEntrance = entranceType;
    m_LblCash->setVisible(m_nEntrance != MINE::ENTRANCE_ENERGY);
    m_LblAction->setVisible(m_nEntrance == MINE::ENTRANCE_ENERGY);
    if (const MINE::Cells* cells = ore().getOreMapInfo(entrance()))
        m_nOreCount = static_cast<int32_t>(cells->size());
    playOpenOreUiState(false);
    initCurrCharPos(entrance(), ore().getMapCurrPos(m_nEntrance));
}

// Redraws the whole path around the current position. With 24 cells and position 7, nodes 1 to 6
// are hidden, 7 to 24 are shown and the character stands on 7. At position 25 of 24 the path is
// finished: all nodes, the character and the cost tip are hidden, but the dig button stays enabled
// so that it can answer with a notice.
void PanelOreMap::initCurrCharPos(MINE::ENTRANCE_TYPE_DEF entranceType, int current) {
    for (auto& [number, node] : m_mapNode) {
        // The map is sorted by number, so the first node beyond the path ends the loop;
        // initAddOreVisible hides the rest.
        if (number > m_nOreCount)
            break;
        node->setupUi(entranceType, number);
        node->setVisible(number >= current);
        if (number == current)
            m_PanelChar->setPosition(node->m_pNode->getPosition());
    }
    if (const MINE::MineInfo* cell = ore().getOreInfo(entranceType, current)) {
        m_PicType->setPieceInfo(cell->costType != MINE::COST_ENERGY ? kCashIcon : kEnergyIcon);
        // A cost of 0 shows the text for a free dig, and a cost of 5 reads X5.
        m_LblNum->setText(cell->cost == 0 ? tr("ORE_MAP_TIP_FREE") : formatText("X#0", cell->cost));
    }
    const bool inside = m_nOreCount >= current;
    m_BtnPreView->setEnabled(inside);
    m_PanelTip->setVisible(inside);
    m_PanelChar->setVisible(inside);
    m_SpriteFlag->setVisible(true);
    // Undoes the lock that playCharAction puts on the button, so the next dig becomes possible
    // with the redraw that follows the server's answer.
    m_BtnActionPick->setEnabled(true);
    const MINE::Cells* cells = ore().getOreMapInfo(entranceType);
    // A path of 24 cells is the plain one, and 25 or more include the event's ore. The tip chosen
    // from this stays, but the gray state and the countdown's visibility are set again by onTimer
    // below, which also looks at the time left.
    const bool hasEvent = cells && static_cast<int32_t>(cells->size()) > kPathWithoutEvent;
    m_BtnDouble->setGrayed(!hasEvent);
    m_BtnDouble->setTip(tr(hasEvent ? "ORE_DOUBLE_TIPS" : "ORE_DOUBLE_TIPS_GRAY"));
    m_LblCd->setVisible(hasEvent);
    initAddOreVisible();
    playScrollAction();
    onTimer();
}

// Null means there is nothing to dig: the position is past the path, as with 25 of 24, or the
// layout has no usable node for it. Callers use this as their test for the end of the path.
PanelOreMap::INode* PanelOreMap::getOreNodeByPos() const {
    const int current = ore().getMapCurrPos(m_nEntrance);
    if (current > m_nOreCount)
        return nullptr;
    const auto found = m_mapNode.find(current);
    return found == m_mapNode.end() ? nullptr : found->second.get();
}

// Fits the scroll width to the path: up to 24 positions use the narrow content, 25 to 50 the wide
// one, and a longer path leaves the width as it is.
void PanelOreMap::initAddOreVisible() {
    for (auto& [number, node] : m_mapNode) {
        if (number > m_nOreCount)
            node->setVisible(false);
    }
    if (m_nOreCount < kFirstAddedPosition)
        m_ScrollMap->setContentSize(kContentWidth, 0, 0);
    else if (m_nOreCount <= kLastWidePath)
        m_ScrollMap->setContentSize(kWideContentWidth, 0, 0);
}

// A move from 100 to 130 is under the least distance, so nothing scrolls and onEnd runs at once,
// inside this call. Longer moves call it when the animation stops. Callers must therefore be ready
// for onEnd before they call, and may pass null if nothing follows.
void PanelOreMap::scrollAction(float from, float to, void (PanelOreMap::*onEnd)()) {
    if (std::abs(from - to) < kLeastScroll) {
        if (onEnd)
            (this->*onEnd)();
        return;
    }
    auto lerp = std::make_unique<ActionLerp>(
        this,
        [this](const ActionLerpEvent& event) {
            m_ScrollMap->setScrollPosition(event.value, getScrollPosition().y, getScrollPosition().z);
        },
        from, to, kScrollSeconds);
    if (onEnd)
        lerp->registerEvent(ActionEvent::ACTION_STOPPED, this, onEnd);
    act::run(act::eased(std::move(lerp), TWEEN_TYPE::Quintic, EASE_TYPE::Out));
}

void PanelOreMap::playScrollAction() {
    const INode* node = getOreNodeByPos();
    if (!node)
        return;
    // The farthest scroll is the content width less the visible width. In a view 900 wide, content
    // of 1880 stops at 980, so a node at 1200 scrolls to 980 and not past the edge.
    const float limit = m_ScrollMap->getContentSize().x - m_ScrollMap->getWidth();
    scrollAction(m_ScrollMap->getScrollPosition().x, std::min(node->m_fPosX, limit), nullptr);
}

// Runs every second and at the end of each redraw, so the double button and the discount follow
// the clock even when no event arrives from the handler.
void PanelOreMap::onTimer() {
    const bool runs = updateCD();
    m_BtnDouble->setGrayed(!runs);
    m_LblCd->setVisible(runs);
    const MINE::MineInfo* cell = ore().getOreInfo(entrance(), ore().getMapCurrPos(m_nEntrance));
    const HandlerAssistant& assistant = *HandlerAssistant::getInstance();
    // The null test on the cell stands before the use of its cost and is part of the result, so a
    // true value also allows the label below to read the cell.
    const bool discounted = m_nEntrance != MINE::ENTRANCE_ENERGY && assistant.getRandomEventTime() > 0 &&
                            assistant.getRandomEventType() == ERandomEventType::RANDOM_EVENT_MINE && cell &&
                            cell->cost > 0;
    m_PicDiscount->setVisible(discounted);
    if (discounted)
        m_LblDiscount->setInt(cell->cost * assistant.getRandomEventDiscount(ERandomEventType::RANDOM_EVENT_MINE) /
                              kFullPrice);
}

// Returns whether the double time still runs, and writes the countdown on the way. A path of 24 or
// fewer, or an end time of 0, returns before the text is touched. The subtraction saturates, so
// extreme times cannot wrap round into a false remainder.
bool PanelOreMap::updateCD() {
    const int64_t end = ore().getOreEventDoubleTime();
    if (m_nOreCount <= kPathWithoutEvent || end <= 0)
        return false;
    const int64_t left = saturatingSub(end, HandlerHeartbeat::getInstance()->getServerTime());
    m_LblCd->setText(tr("COMON_CD") + ": " + TimeUtil::getTimeDurationString(left, false));
    return left > 0;
}

// Checks the dig in order: room for one more card and one more hero, a node to dig, then the
// price. Nothing is sent for the dig itself here; each way that succeeds leads to playCharAction.
void PanelOreMap::onBtnActionPick() {
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    if (bags.checkMaxCardNum(1) || bags.checkMaxHeroNum(1))
        return;
    if (!getOreNodeByPos()) {
        noticeText(tr("ORE_END_TIP"), {.slideIn = false});
        return;
    }
    const MINE::MineInfo* cell = ore().getOreInfo(entrance(), ore().getMapCurrPos(m_nEntrance));
    if (!cell)
        return;
    if (cell->costType == MINE::COST_ENERGY) {
        // Too little energy turns the click into a purchase request and ends it, so the player has
        // to press again afterwards. Energy equal to the cost is enough.
        if (HandlerRole::getInstance()->getEnergy() < cell->cost) {
            HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::Energy, 0);
            return;
        }
        return playCharAction();
    }
    if (cell->costType == MINE::COST_CASH) {
        // This is the formula onTimer uses for the discount label, rounding down included. Change
        // both together, or the price charged will differ from the one shown.
        const int32_t price =
            cell->cost * HandlerAssistant::getInstance()->getRandomEventDiscount(ERandomEventType::RANDOM_EVENT_MINE) /
            kFullPrice;
        // The dig is handed over as a continuation of the payment and is not started here.
        pay(money_type::Cash, price, {this, &PanelOreMap::playCharAction},
            {.question = tr("Do you want to do the exchange?")});
    }
}

// Plays the dig and leaves the request to the sprite's stop event. The position is looked up again
// because a payment may lie between the click and this call.
void PanelOreMap::playCharAction() {
    INode* node = getOreNodeByPos();
    if (!node)
        return;
    if (dynamic_cast<OreNode*>(node)) {
        m_SpriteHoe->setVisible(true);
        m_SpriteHoe->start(Sprite::kLoopsOfFile);
    } else if (auto* box = dynamic_cast<BoxNode*>(node); box && box->m_SpriteBox) {
        node->setVisible(true);
        box->m_SpriteBox->start(Sprite::kLoopsOfFile);
    }
    m_SpriteFlag->setVisible(false);
    // Stays locked until the next redraw, so a second press cannot start another dig while this
    // one is playing or waiting for its answer.
    m_BtnActionPick->setEnabled(false);
    playScrollAction();
}

// Shared stop handler of the hoe and the box sprites; the one place where a dig is requested.
void PanelOreMap::onSpriteHoeEnd() {
    ore().requestOrePick(entrance());
    m_SpriteHoe->setVisible(false);
    m_SpriteEnd->setVisible(true);
    m_SpriteEnd->start(Sprite::kLoopsOfFile);
    // Hides the dug node without waiting for a redraw. Once the position has moved on,
    // initCurrCharPos keeps it hidden, because its number is then below the current one.
    if (INode* node = getOreNodeByPos())
        node->setVisible(false);
}

void PanelOreMap::onUpdateCurrPos() {
    // A reveal under way would lose its added positions; its end sets the map up again.
    if (!isOpening())
        initCurrCharPos(entrance(), ore().getMapCurrPos(m_nEntrance));
}

void PanelOreMap::onOrePickInfo() {
    // A reveal under way would lose its added positions; its end sets the map up again.
    if (isOpening())
        return;
    initCurrCharPos(entrance(), ore().getMapCurrPos(m_nEntrance));
    // Rewards open only when no other box is up; otherwise they wait for the NO_MORE_MSGBOX event.
    if (MsgboxMgr::getInstance()->isMsgBoxMgrEmpty() && !ore().getRewardInfo().empty())
        MsgBoxOreReward::getInstance()->showModal();
}

// The reveal state is set first, because the scroll may call playOpenAddOre at once and that
// returns unless a reveal is on. The content is widened before the scroll so that the added nodes
// can be reached.
void PanelOreMap::playOpenScorll() {
    playOpenOreUiState(true);
    m_ScrollMap->setContentSize(kWideContentWidth, 0, 0);
    if (m_mapNode.empty())
        return playOpenOreEnd();
    scrollAction(m_ScrollMap->getScrollPosition().x, m_mapNode.rbegin()->second->m_fPosX, &PanelOreMap::playOpenAddOre);
}

// Reveals one hidden node per call and is called again when its animation stops, so nodes appear
// in order of number. With 27 cells and an animation for each, the calls reveal 25, 26 and 27, and
// a fourth finds none left and ends the reveal. A node without an animation is shown at once and
// the loop moves on.
void PanelOreMap::playOpenAddOre() {
    if (!isOpening())
        return;
    const MINE::Cells* cells = ore().getOreMapInfo(entrance());
    const int32_t last = cells ? static_cast<int32_t>(cells->size()) : kLastWidePath;
    for (auto& [number, node] : m_mapNode) {
        // Visibility is the only record of progress: a node already shown counts as done. This
        // relies on initAddOreVisible having hidden the nodes beyond the old count.
        if (number < kFirstAddedPosition || number > last || node->m_pNode->isVisible())
            continue;
        ActionPtr reveal = act::load(node->m_pNode, "animation_RoadPoint");
        node->setupUi(entrance(), number);
        node->setVisible(true);
        if (!reveal)
            continue;
        reveal->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelOreMap::playOpenAddOre);
        act::run(std::move(reveal));
        return;
    }
    playOpenOreEnd();
}

// The new count and the release of the hold must come before onOrePickInfo, which returns during a
// reveal and redraws only as far as the count.
void PanelOreMap::playOpenOreEnd() {
    if (const MINE::Cells* cells = ore().getOreMapInfo(entrance()))
        m_nOreCount = static_cast<int32_t>(cells->size());
    playOpenOreUiState(false);
    // A dig answered during the reveal was held back: the map gets ready again and shows its rewards now.
    onOrePickInfo();
}

// Switches everything that differs during a reveal: an existing reward box is hidden, the return
// button is locked and the tip is shown. A hold already taken is kept, so starting twice does not
// replace it.
void PanelOreMap::playOpenOreUiState(bool on) {
    if (MsgBoxOreReward* reward = MsgBoxOreReward::findInstance())
        reward->setVisible(!on);
    m_BtnReturn->setEnabled(!on);
    if (on && !m_openingHold)
        m_openingHold = MsgboxMgr::getInstance()->holdClosed();
    else if (!on)
        m_openingHold.release();
    m_LblEventTip->setVisible(on);
}

} // namespace qf
