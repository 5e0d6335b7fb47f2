/*
 * Lists card and hero pieces for exchange, and also hosts the hero splitting page, the two
 * artifact tabs and the strip for the timed piece event. Entering registers for the mall, plunder
 * and capsule events, asks the server for fresh data and meanwhile draws what the handlers already
 * hold. Later events come back to the same update methods. The list is always rebuilt whole by
 * updatePieces, from the kind toggles and the filter menu's choice. Leaving drops the
 * registrations and the strip's timer, so entering has to set both up again.
 */
#include "game/activity/view/ScreenCardPiece.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerLootPiece.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/HeroSplitFastList.h"
#include "game/shop/view/PanelArtifactPiece.h"
#include "game/shop/view/PieceInfoFastList.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/UiSystem.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using Kind = PIECE_INFO_tag::Kind;

// These two values are the type argument of getUnivPieceByTypeAndStar, and they also tell which
// sort toggle a universal button belongs to.
constexpr int kCardUniversal = 0;
constexpr int kHeroUniversal = 1;
constexpr float kTipSeconds = 15;
constexpr int kFirstTip = 0;

/// The four universal piece buttons, n = 1 to 4.
struct UniversalKind {
    int type;
    int star;
    const char* tipKey;
};
// Row n - 1 belongs to button n, so button 3 stands for heroes of 4 stars. The star is also the
// argument put into the tip's text.
constexpr UniversalKind kUniversalKinds[PanelCardPiece::kUniversalButtons] = {
    {kCardUniversal, 4, "ACTIV_CAP_UNIVE_CARD_PIECES_TIP_#0"},
    {kCardUniversal, 5, "ACTIV_CAP_UNIVE_CARD_PIECES_TIP_#0"},
    {kHeroUniversal, 4, "ACTIV_CAP_UNIVE_HERO_PIECES_TIP_#0"},
    {kHeroUniversal, 5, "ACTIV_CAP_UNIVE_HERO_PIECES_TIP_#0"},
};

// The time is given in the server's zone and not the device's, so players in different zones read
// the same hours.
std::string eventTime(int64_t time) {
    return TimeUtil::getTimeOfZoneStringMDHM(time, HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs());
}

} // namespace

// One set serves all panels and is created on first use. The gem chip button looks the hook up
// when it is pressed, so it can be installed after the panel is built, but it must be set before
// the press.
PanelCardPiece::Hooks& PanelCardPiece::hooks() {
    static Hooks all;
    return all;
}

bool PanelCardPiece::postAttachedFromXml() {
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelCardPiece::onTopTabChanged);
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_PanelPiece = bind("m_PanelPiece");
    m_PanelBreak = bind("m_PanelBreak");
    m_FastScroll = m_PanelBreak->bind<HeroSplitFastList>("m_FastScroll");
    m_LblTipSplit = m_PanelBreak->bind<RichLabel>("m_LblTipSplit");
    m_PanelArtifact = bind<PanelArtifactPiece>("m_PanelArtifact");

    IWindow* info = m_PanelPiece->bind("m_PanelPieceInfo");
    m_FastScrollPiece = info->bind<PieceInfoFastList>("m_FastScrollPiece");
    m_PanelTip = m_PanelPiece->bind("m_PanelTip");
    m_PanelTip->setVisible(false);
    m_BtnSortCard = m_PanelPiece->bind<ToggleButton>("m_BtnSortCard");
    m_BtnSortCard->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelCardPiece::onBtnSortCardClicked);
    m_BtnSortHero = m_PanelPiece->bind<ToggleButton>("m_BtnSortHero");
    m_BtnSortHero->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelCardPiece::onBtnSortHeroClicked);
    m_BtnSortCard->setChecked(false);
    m_BtnSortHero->setChecked(false);
    m_PanelPiece->bindButton("m_BtnFilter", [this] { onBtnFilterClicked(); });
    m_BtnGemChip = m_PanelPiece->bindButton("m_BtnGemChip", [] { hooks().openGemChipExchange(); });

    IWindow* universal = info->bind("m_PanelUniversal");
    // The layout counts its buttons from 1 and the array from 0: m_BtnUnive_1 lands in
    // m_universal[0].
    for (int n = 1; n <= kUniversalButtons; ++n) {
        Button* button = universal->bind<Button>(formatText("m_BtnUnive_#0", n));
        m_universal[n - 1] = {button, button->bind<RichLabel>("m_RLCount")};
    }

    IWindow* strip = info->bind("m_PanelActivify");
    m_PicHead = strip->bind<ButtonReward>("m_PicHead");
    m_LblTip = strip->bind<RichLabel>("m_LblTip");
    m_LblTimeTip = strip->bind<RichLabel>("m_Panel/m_LblTimeTip");
    m_LblTime = strip->bind<RichLabel>("m_Panel/m_LblTime");
    m_LblActivifyTip = strip->bind<RichLabel>("m_LblActivifyTip");
    m_BtnJoin = strip->bindButton("m_BtnJoin", [this] { onBtnActivifyClicked(); });
    // The texts are looked up once, and the keys count from 1, so m_tips[0] holds the text of
    // TIP1.
    for (size_t tip = 0; tip < m_tips.size(); ++tip)
        m_tips[tip] = tr(formatText("CARD_PIECE_ACTIVIFY_TIP#0", tip + 1));
    // The strip starts in its idle form and changes only when onPieceActivify brings the event's
    // state.
    displayActivifyTip(false);
    return true;
}

void PanelCardPiece::onPreEnterScreen() {
    // Clearing first keeps a repeated entry from registering the same handlers twice.
    m_entered.clear();
    HandlerMall& mall = *HandlerMall::getInstance();
    m_entered.listen(mall, {HandlerMallEvent::CARD_PIECE_INIT, HandlerMallEvent::CARD_PIECE_UPDATE},
                     &PanelCardPiece::onCardPieceUpdate);
    m_entered.listen(mall, {HandlerMallEvent::HERO_PIECE_INIT, HandlerMallEvent::HERO_PIECE_UPDATE},
                     &PanelCardPiece::onHeroPieceUpdate);
    m_entered.listen(mall, HandlerMallEvent::CARD_PIECE_EXCHANGE,
                     [this](const HandlerMallEvent& event) { onCardPieceExchange(event.value); });
    m_entered.listen(mall, HandlerMallEvent::HERO_PIECE_EXCHANGE,
                     [this](const HandlerMallEvent& event) { onHeroPieceExchange(event.value); });
    m_entered.listen(mall, HandlerMallEvent::HERO_SPLIT_RES, &PanelCardPiece::onHeroSplitComplete);
    m_entered.listen(*HandlerLootPiece::getInstance(), HandlerLootPieceEvent::LOOT_PIECE_ACITVITY,
                     &PanelCardPiece::onPieceActivify);
    m_entered.listen(*HandlerCapsule::getInstance(), HandlerCapsuleEvent::ACT_CAPSULE_UNIVE_PICES,
                     &PanelCardPiece::updateUnivePicesInfo);

    // The requests follow the registrations so that no answer can arrive unheard. The updates
    // after them show the data at hand until then.
    HandlerCapsule::requestUniversalPieceInfo();
    HandlerLootPiece::getInstance()->queryPieceActivify();
    updatePieces();
    updateHeros();
    m_TabBar->selectTab(TAB_PIECES);
    // Called outright because the visible page must match the tab even if selecting it raises no
    // change event.
    updatePage();
    upDateAllUnivePices();
    upDateAllUniveBtnState();

    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    // checkFunctionLock answers with the reason for the lock, and an empty answer means the
    // feature is open. The reason doubles as the button's tip.
    const std::string bookLock = locks.checkFunctionLock(E_FUNCTION_ID::MagicBook);
    m_BtnGemChip->setEnabled(bookLock.empty());
    m_BtnGemChip->setTip(bookLock);
    const bool artifactsOpen = locks.checkFunctionLock(E_FUNCTION_ID::Artifacts).empty();
    const HandlerCardsInfo& library = *HandlerCardsInfo::getInstance();
    // Two separate conditions apply to the artifact tabs: the card library decides whether each is
    // shown, the feature lock whether it can be chosen. A shown tab can therefore be disabled.
    m_TabBar->showTab(TAB_ARTIFACT_PIECES, library.isArtifactExchangeTabShown(), false);
    m_TabBar->showTab(TAB_ARTIFACTS, library.isArtifactDecomposeTabShown(), false);
    for (const int tab : {TAB_ARTIFACT_PIECES, TAB_ARTIFACTS})
        m_TabBar->enableTab(tab, artifactsOpen);
}

// The timer is registered with the UI system and not through m_entered, so it has to be removed by
// hand.
void PanelCardPiece::onPostExitScreen() {
    m_entered.clear();
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelCardPiece::onTimer);
}

// The piece list

std::vector<PIECE_INFO_tag> PanelCardPiece::listPieces(bool isHero, int& total) const {
    // Builds one kind's entries with their star and universal piece figures, then keeps those that
    // pass the filter.
    HandlerMall& mall = *HandlerMall::getInstance();
    HandlerRole& role = *HandlerRole::getInstance();
    const PieceStock::Pieces& entries = isHero ? mall.getHeroPieces() : mall.getCardPieces();
    // Counted before filtering and added to what the caller has, so total covers both kinds and
    // must start at 0.
    total += static_cast<int>(entries.size());
    std::vector<PIECE_INFO_tag> pieces;
    for (const auto& [defId, entry] : entries) {
        PIECE_INFO_tag piece{.kind = isHero ? Kind::Hero : Kind::Card,
                             .defId = defId,
                             .owned = entry.count,
                             .needed = entry.exchangeNum};
        if (isHero) {
            HeroData hero;
            hero.initWithHeroDefId(defId, role.getLevel());
            piece.star = hero.m_nStar;
        } else {
            CardData card;
            card.initWithCardDefId(defId);
            piece.star = card.m_iStar;
        }
        piece.universalAllowed = piece.star > PieceExchange::kHighestPlainStar;
        // Universal pieces are held by kind and star, so a card of 5 stars draws on the card
        // pieces of 5 stars alone. Without a definition there is no maximum to hand on, which
        // nullopt expresses.
        const UNIVE_PIECES universal =
            role.getUnivPieceByTypeAndStar(isHero ? kHeroUniversal : kCardUniversal, piece.star);
        const auto maxCount = universal.definition ? std::optional(universal.definition->maxCount) : std::nullopt;
        piece.universalUsable = PieceExchange::universalUsable(universal.count, maxCount, piece.needed, piece.owned);
        if (passesFilter(piece))
            pieces.push_back(piece);
    }
    return pieces;
}

// A piece whose definition or type is not in the configuration is dropped, since it has no star or
// race to compare.
bool PanelCardPiece::passesFilter(const PIECE_INFO_tag& piece) const {
    int star = 0;
    int race = 0;
    if (piece.kind == Kind::Hero) {
        const HeroConfig& heroes = *HeroConfig::getInstance();
        const auto* def = heroes.getHeroDef(piece.defId);
        const auto* type = def ? heroes.getHeroType(def->typeId) : nullptr;
        if (!type)
            return false;
        star = type->Star;
        race = static_cast<int>(type->Race);
    } else {
        const CardConfig& cards = *CardConfig::getInstance();
        const auto* def = cards.getCardDef(piece.defId);
        const auto* type = def ? cards.getCardType(def->typeId) : nullptr;
        if (!type)
            return false;
        star = type->m_iStar;
        race = static_cast<int>(type->m_eRace);
    }
    // The menu's star choice counts from 0, so a choice of 3 keeps pieces of 4 stars, while the
    // race is compared as it stands. A lock choice other than Any lets no piece through.
    return (m_sort.star == CardListRules::kAnyStar || star == m_sort.star + 1) &&
           (m_sort.race == CardListRules::kAnyRace || race == m_sort.race) && m_sort.lock == LockFilter::Any;
}

// Rebuilds the list for the current toggles and filter. Each kind is gathered unless the toggle
// for the other kind is on.
void PanelCardPiece::updatePieces() {
    int total = 0;
    std::vector<PIECE_INFO_tag> pieces;
    if (m_kindFilter != KIND_HEROES)
        pieces = listPieces(false, total);
    if (m_kindFilter != KIND_CARDS) {
        std::vector<PIECE_INFO_tag> heroes = listPieces(true, total);
        pieces.insert(pieces.end(), heroes.begin(), heroes.end());
    }
    // Sorting waits until both kinds are joined, so that cards and heroes are ordered together.
    PieceExchange::sortForExchange(pieces);
    m_FastScrollPiece->addInfoList(std::move(pieces));
    // The tip depends on the entries before filtering. With 3 card entries and 2 hero entries all
    // filtered out, total is 5, so the list is empty and the tip stays hidden.
    m_PanelTip->setVisible(total == 0);
}

const std::vector<PIECE_INFO_tag>& PanelCardPiece::getShownPieces() const {
    return m_FastScrollPiece->getInfoList();
}

// A change in card pieces cannot alter a list of heroes alone, so the rebuild is skipped.
// onHeroPieceUpdate does the same the other way round.
void PanelCardPiece::onCardPieceUpdate() {
    if (m_kindFilter != KIND_HEROES)
        updatePieces();
}

void PanelCardPiece::onHeroPieceUpdate() {
    if (m_kindFilter != KIND_CARDS)
        updatePieces();
}

void PanelCardPiece::onCardPieceExchange(int defId) {
    MsgBoxCardReward& reward = *MsgBoxCardReward::getInstance();
    reward.setupCard(defId);
    reward.showModal(MODAL_DIM_BACKGROUND, "");
    // Comes after the reward box is up, and only for cards.
    triggerTutorial("exchange_card_piece_ok");
}

void PanelCardPiece::onHeroPieceExchange(int defId) {
    MsgBoxCardReward& reward = *MsgBoxCardReward::getInstance();
    reward.setupHero(defId);
    reward.showModal(MODAL_DIM_BACKGROUND, "");
}

// Choosing what is listed

void PanelCardPiece::onBtnSortCardClicked() {
    // The toggles exclude each other, but both may be off, which lists both kinds. With heroes on,
    // a tap on cards turns heroes off and lists cards, and a second tap lists both.
    if (m_BtnSortCard->isChecked() && m_BtnSortHero->isChecked())
        m_BtnSortHero->setChecked(false);
    // Set after the other toggle is cleared, so this choice stands even if that clearing runs the
    // other handler.
    m_kindFilter = m_BtnSortCard->isChecked() ? KIND_CARDS : KIND_BOTH;
    updatePieces();
    upDateAllUniveBtnState();
}

void PanelCardPiece::onBtnSortHeroClicked() {
    if (m_BtnSortHero->isChecked() && m_BtnSortCard->isChecked())
        m_BtnSortCard->setChecked(false);
    m_kindFilter = m_BtnSortHero->isChecked() ? KIND_HEROES : KIND_BOTH;
    updatePieces();
    upDateAllUniveBtnState();
}

// The menu is given the present choice to start from, and its answer comes to onFilterCallBack.
void PanelCardPiece::onBtnFilterClicked() {
    MsgBoxFilterMenu& menu = *MsgBoxFilterMenu::getInstance();
    menu.setupUi(
        {this, &PanelCardPiece::onFilterCallBack}, m_sort,
        {.type = MsgBoxFilterMenu::FILTER_TYPE::CardPieces, .towerTab = false, .usage = GameDefine::CARD_USAGE::Plain});
    menu.showModal();
}

void PanelCardPiece::onFilterCallBack(const MsgBoxFilterMenuEvent& event) {
    // The choice replaces the former one whole. The kind toggles are kept apart in m_kindFilter,
    // so both restrictions apply together.
    m_sort = event.choice;
    updatePieces();
}

// Tabs

void PanelCardPiece::onTopTabChanged(const TabBarEvent& event) {
    // The split and artifact pages are filled when their tab is chosen. The piece page needs
    // nothing here, since its events refresh it whatever tab is open. One artifact panel serves
    // two tabs, so its mode is set on each change.
    if (event.index == TAB_SPLIT)
        updateHeros();
    else if (event.index == TAB_ARTIFACT_PIECES)
        m_PanelArtifact->setupUi(PanelArtifactPiece::MODE_PIECES);
    else if (event.index == TAB_ARTIFACTS)
        m_PanelArtifact->setupUi(PanelArtifactPiece::MODE_ARTIFACTS);
    updatePage();
}

void PanelCardPiece::updatePage() {
    const int tab = m_TabBar->getCurrentTab();
    m_PanelPiece->setVisible(tab == TAB_PIECES);
    m_PanelBreak->setVisible(tab == TAB_SPLIT);
    m_PanelArtifact->setVisible(tab == TAB_ARTIFACT_PIECES || tab == TAB_ARTIFACTS);
}

void PanelCardPiece::updateHeros() {
    const std::vector<int> heroes = HandlerRole::getInstance()->getMateriaHero();
    m_FastScroll->addChildList(heroes);
    m_LblTipSplit->setVisible(heroes.empty());
    // The position goes in after the new list, as it refers to the filled content. It is the one
    // saved at the last split.
    m_FastScroll->setScrollPosition(m_splitScroll);
}

void PanelCardPiece::onHeroSplitComplete() {
    // Must be read before updateHeros refills the list, so that the player stays at the same place
    // after a split.
    m_splitScroll = m_FastScroll->getScrollPosition();
    updateHeros();
}

// Universal pieces

void PanelCardPiece::upDateUnivePices(int n) {
    // Numbers outside 1 to kUniversalButtons are ignored, as they would index past the tables. For
    // n = 3 with 12 pieces held, the hero row of 4 stars is used and the label reads X12.
    if (n < 1 || n > kUniversalButtons)
        return;
    const UniversalKind& kind = kUniversalKinds[n - 1];
    const UNIVE_PIECES held = HandlerRole::getInstance()->getUnivPieceByTypeAndStar(kind.type, kind.star);
    const UniversalButton& shown = m_universal[n - 1];
    shown.button->setTip(tr(kind.tipKey, kind.star));
    shown.count->setText(formatText("X#0", held.count));
}

void PanelCardPiece::upDateAllUnivePices() {
    for (int n = 1; n <= kUniversalButtons; ++n)
        upDateUnivePices(n);
}

void PanelCardPiece::upDateUnivePicesBtnState(int n) {
    if (n < 1 || n > kUniversalButtons)
        return;
    const bool isCard = kUniversalKinds[n - 1].type == kCardUniversal;
    // With no toggle on, all the buttons show. With only the card toggle on, buttons 1 and 2 show
    // and 3 and 4 are hidden. The toggles themselves are read, so this has to run after they have
    // settled.
    const bool neither = !m_BtnSortCard->isChecked() && !m_BtnSortHero->isChecked();
    m_universal[n - 1].button->setVisible(neither || (isCard ? m_BtnSortCard : m_BtnSortHero)->isChecked());
}

void PanelCardPiece::upDateAllUniveBtnState() {
    for (int n = 1; n <= kUniversalButtons; ++n)
        upDateUnivePicesBtnState(n);
}

void PanelCardPiece::updateUnivePicesInfo() {
    upDateAllUnivePices();
    // The list is rebuilt as well because each entry's usable universal pieces were worked out
    // from the old counts.
    updatePieces();
}

// The plunder event's strip

void PanelCardPiece::onPieceActivify() {
    const HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
    const bool running = plunder.PieceActivityIsStart();
    m_LblTime->setText(tr("#0~#1", eventTime(plunder.getActivityStart()), eventTime(plunder.getActivityEnd())));
    displayActivifyTip(running);
    UiSystem& ui = *UiSystem::getInstance();
    // Removing the timer before scheduling leaves at most one, however often the event's state
    // arrives, and none when the event is not running.
    ui.unscheduleUpdate(this, &PanelCardPiece::onTimer);
    if (running)
        ui.scheduleUpdate(kTipSeconds, this, &PanelCardPiece::onTimer);
}

// The strip has two forms: the head, tip and times while the event runs, or a single label while
// it does not. The join button works only in the first.
void PanelCardPiece::displayActivifyTip(bool running) {
    m_BtnJoin->setEnabled(running);
    for (IWindow* shown : {static_cast<IWindow*>(m_PicHead), static_cast<IWindow*>(m_LblTip),
                           static_cast<IWindow*>(m_LblTimeTip), static_cast<IWindow*>(m_LblTime)})
        shown->setVisible(running);
    m_LblActivifyTip->setVisible(!running);
    if (!running)
        return;
    // One pick chooses both the text and the picture, and it must stay below the number of tips
    // because it indexes them.
    const int pick = UiMath::random(kFirstTip, static_cast<int>(m_tips.size()));
    const auto& pieces = HandlerLootPiece::getInstance()->getActivityPieces();
    // There may be fewer pieces than tips. With 2 pieces and a pick of 2, the text changes and the
    // former picture stays.
    if (pick < std::ssize(pieces)) {
        const auto& piece = pieces[static_cast<size_t>(pick)];
        m_PicHead->setData({.type = rewardKindOf(piece.pieceType),
                            .count = 0,
                            .id = piece.pieceDefId,
                            .notify = true,
                            .showCount = false});
    }
    m_LblTip->setText(m_tips[static_cast<size_t>(pick)]);
}

void PanelCardPiece::onBtnActivifyClicked() {
    const int openLevel = HandlerLootPiece::getInstance()->getActivityOpenLevel();
    // The opening level itself is enough: with an opening level of 20, a player of level 20 enters
    // and one of level 19 gets the notice.
    if (HandlerRole::getInstance()->getLevel() >= openLevel)
        ScreenMgr::getInstance()->pushScreen(ScreenId::CardPieceActivity);
    else
        notice("CARD_PIECE_ACTIVIFY_LIMT_LEVEL_#0", openLevel);
}

} // namespace qf
