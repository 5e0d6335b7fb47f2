/*
 * Shows where a card can be obtained, either as a list of campaign areas or, when it drops in
 * none, as a text naming other sources. PanelCardFrom fills the page and gives each area to a
 * PanelCardFromItem, which reads the player's progress there and decides which of its controls to
 * show. A click on such a line explores the area at once or leads to it on the map. Lines refresh
 * themselves on MAP_SEARCH_UPDATE, and the page refreshes its piece count on
 * CARD_PIECE_UPDATE_EXCHANGABLE.
 */
#include "game/map/view/PanelCardFrom.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/PanelWorld.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/List.h"

namespace qf {
namespace {

struct Pieces {
    int owned = 0;
    int needed = 0;
};

// Pieces are looked up by the definition that the card's type gives with 0, not by the card's own
// definition, so all cards of one type share a count. Empty when the mall has no piece entry for
// it.
std::optional<Pieces> findPieces(const CardData& card) {
    CardData base;
    base.initWithCardType(card.m_iTypeID, 0);
    const auto* piece = HandlerMall::getInstance()->getCardPieceByDefId(base.m_iDefID);
    return piece ? std::optional(Pieces{piece->count, piece->exchangeNum}) : std::nullopt;
}

} // namespace

// The battle check comes first and overrides any progress. Otherwise grade 2 means one star and
// gives NotYet, while grade 3 means two stars and passes. With a limit of 5, 3 explored then gives
// Explore and 5 explored gives Go.
PanelCardFromItem::SHOW_MODEL PanelCardFromItem::chooseMode(const std::optional<Progress>& progress, bool isInBattle) {
    if (isInBattle)
        return Nothing;
    // An area offers its explores once the player has won it with more than one star.
    if (!progress || progress->getStars() <= kStarsBeforeExplore)
        return NotYet;
    return progress->getExploresLeft() > 0 ? Explore : Go;
}

bool PanelCardFromItem::postAttachedFromXml() {
    m_LblFromDesc = bind<RichLabel>("m_LblFromDesc");
    m_LblUnlocked = bind<RichLabel>("m_LblUnlocked");
    m_BtnGo = bindButton("m_BtnGo", &PanelCardFromItem::onBtnCardFormClicked);
    m_BtnSearch = bindButton("m_BtnSearch", &PanelCardFromItem::onBtnCardFormClicked);
    m_LblExplore = m_BtnSearch->bind<RichLabel>("m_LblExplore");
    // The handler doesn't look at which area changed; each line simply reads its own progress
    // again.
    m_handlerEvents.listen(*HandlerMap::getInstance(), HandlerMapEvent::MAP_SEARCH_UPDATE,
                           &PanelCardFromItem::updateUi);
    return true;
}

void PanelCardFromItem::setupUi(int mapId, int areaId, bool isNavigable) {
    m_mapId = mapId;
    m_areaId = areaId;
    m_isNavigable = isNavigable;
    updateUi();
}

// Read anew at each use, so a click acts on the present counts. When the area isn't found the
// result is empty, and a click then does nothing.
std::optional<PanelCardFromItem::Progress> PanelCardFromItem::findProgress() const {
    const MAP_AREA_tag* area = HandlerMap::getInstance()->getMapArea(m_mapId, m_areaId);
    return area ? std::optional(Progress{area->progress, area->exploreLimit, area->exploreUsed}) : std::nullopt;
}

void PanelCardFromItem::updateUi() {
    const std::optional<Progress> progress = findProgress();
    m_LblFromDesc->setText(tr("CARD_FROM_DESC_#0_#1", m_mapId, m_areaId));
    // Without progress the old text stays, but the search button that holds this label is hidden
    // then.
    if (progress)
        m_LblExplore->setText(formatText("#0/#1", progress->getExploresLeft(), progress->exploreLimit));
    showFragentMode(chooseMode(progress, HandlerCombat::getInstance()->getCombatData() != nullptr));
    m_BtnGo->setEnabled(m_isNavigable);
    m_BtnSearch->setEnabled(m_isNavigable);
}

// The modes are bits, one for each control. Nothing has a bit that no control tests, so it hides
// all three.
void PanelCardFromItem::showFragentMode(SHOW_MODEL mode) {
    m_LblUnlocked->setVisible((mode & NotYet) != 0);
    m_BtnGo->setVisible((mode & Go) != 0);
    m_BtnSearch->setVisible((mode & Explore) != 0);
}

// Both buttons end up here, and the explores left at the time of the click decide what happens,
// not the button pressed. A limit of 5 with 4 used sends a request; with 5 used it goes to the
// map.
void PanelCardFromItem::onBtnCardFormClicked() {
    const std::optional<Progress> progress = findProgress();
    if (!m_isNavigable || !progress)
        return;
    if (progress->getExploresLeft() > 0) {
        if (!HandlerCardsInfo::getInstance()->checkMaxCardNum(1))
            HandlerMap::getInstance()->requestExploreMapArea(m_mapId, m_areaId);
        // Stands outside the card count check, so a refused explore leaves the player here instead
        // of going on to the map.
        return;
    }
    MsgboxMgr::getInstance()->next(*MsgBoxCardView::getInstance());
    ScreenMgr::getInstance()->pushScreen(ScreenId::Map);
    // The map screen is pushed before the switch to the area, and listeners hear of the move only
    // after the card view has been told to close.
    PanelWorld::getInstance()->switchToMap(m_mapId, m_areaId);
    MsgBoxCardView::getInstance()->close();
    MsgBoxCardView::getInstance()->dispatchEvent(PanelCardViewEvent::CARD_VIEW_GOTO_MAP);
}

bool PanelCardFrom::postAttachedFromXml() {
    m_LblFragment = bind<RichLabel>("m_LblFragment");
    m_List = bind<List>("m_List");
    m_areas.bind(*this, "m_List/m_PanelCardFromItem");
    m_PanelFromDesc = bind("m_PanelFromDesc");
    m_LblInfoDesc = m_PanelFromDesc->bind<RichLabel>("m_LblInfoDesc");
    HandlerMall::getInstance()->registerEvent(HandlerMallEvent::CARD_PIECE_UPDATE_EXCHANGABLE, this,
                                              [this] { updatePieces(true); });
    return true;
}

void PanelCardFrom::setupUi(const CardData& card, bool isNavigable) {
    // Has to come before the assignment, since reset also clears m_card. It hides both the list
    // and the text, so just one of them is shown afterwards.
    reset();
    m_card = card;
    const auto* areas = CardConfig::getInstance()->getCardFrom(card.m_iTypeID, card.m_eDeckUsage);
    if (!areas)
        return showOtherSources();
    m_areas.show(*areas, [isNavigable](PanelCardFromItem& line, const CardConfig::CARD_FROM_tag& from) {
        line.setupUi(from.map, from.area, isNavigable);
    });
    m_List->setVisible(true);
    m_List->setScrollPosition(0, 0, 0);
    updatePieces(true);
}

// The names "A" and "B" give the heading, a line break and "A, B". An empty list gives the not
// found text without a heading.
std::string PanelCardFrom::describeOtherSources(const std::vector<std::string>& names) {
    if (names.empty())
        return tr("MSGBOX_CARD_VIEW_DROP_NOT_FOUND");
    return tr("MSGBOX_CARD_VIEW_DROP_LOC") + "\n" + StringUtil::joinString(names, ", ");
}

void PanelCardFrom::showOtherSources() {
    std::vector<std::string> names;
    for (const auto& source : CardConfig::getInstance()->getDropSource(m_card.m_iTypeID, m_card.m_eDeckUsage))
        names.push_back(source.name);
    m_LblInfoDesc->setText(describeOtherSources(names));
    m_PanelFromDesc->setVisible(true);
}

// Passing true only allows the label; it still stays hidden when the card has no piece entry.
// False skips the lookup.
void PanelCardFrom::updatePieces(bool show) {
    const std::optional<Pieces> pieces = show ? findPieces(m_card) : std::nullopt;
    m_LblFragment->setVisible(pieces.has_value());
    if (pieces) {
        m_LblFragment->setText(
            trMarkup("MSGBOX_CARD_VIEW_FRAGMENT_INFO_#0_#1_#2", m_card.m_sDisplayName, pieces->owned, pieces->needed));
    }
}

void PanelCardFrom::reset() {
    m_areas.clear();
    m_List->setVisible(false);
    m_PanelFromDesc->setVisible(false);
    m_card.reset();
    updatePieces(false);
}

} // namespace qf
