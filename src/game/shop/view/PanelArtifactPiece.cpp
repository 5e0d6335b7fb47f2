/*
 * Lists artifact pieces or whole artifacts in a grid of reused cells, where a set of pieces can be
 * exchanged and an artifact split. The panel's updateUi turns the mode and the race filter into a
 * list of ids, and each cell looks its own id up again. Exchange and split ask first and then send
 * a request; the role's CARDS_INFO_UPDATE event, heard only while the page is visible, redraws the
 * cells.
 */
#include "game/shop/view/PanelArtifactPiece.h"

#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/Button.h"
#include "gui/controls/GridList.h"

#include <algorithm>
#include <vector>

namespace qf {
namespace {

using GameDefine::CARD_SIZE;
using GameDefine::DECK_USAGE;

constexpr uint32_t kCardFlags = CardDisplay::Usual;
constexpr int kOne = 1;
/// A split is sold for pieces, not gold.
constexpr int kSellForPieces = 1;

bool isOfRace(const CardConfig::CARD_TYPE_tag& type, int race) {
    return race == ArtifactListRules::kAnyRace || race == static_cast<int>(type.m_eArtifactRace);
}

} // namespace

bool PanelArtifactPieceItem::postAttachedFromXml() {
    m_BtnSplit = bindButton("m_BtnSplit", &PanelArtifactPieceItem::onBtnSplitClicked);
    m_BtnExchange = bindButton("m_BtnExchange", &PanelArtifactPieceItem::onBtnExchangeClicked);
    m_LbNum = bind<RichLabel>("m_LbNum");
    m_LbName = bind<RichLabel>("m_LbName");
    m_BtnCard = bindButton<ButtonCardHead>("m_BtnCard", [this] { onBtnCardClicked(*m_BtnCard); });
    m_BtnCardPiece = bindButton<ButtonCardHeadPiece>("m_BtnCardPiece", [this] { onBtnCardClicked(*m_BtnCardPiece); });
    return true;
}

// The id means a card definition in piece mode and an instance in artifact mode, which is why only
// the piece branch narrows it to int. Any mode but MODE_ARTIFACTS is treated as pieces.
void PanelArtifactPieceItem::setupUi(int64_t id, int mode) {
    const bool isArtifact = mode == PanelArtifactPiece::MODE_ARTIFACTS;
    m_BtnSplit->setVisible(isArtifact);
    m_BtnCard->setVisible(isArtifact);
    m_BtnExchange->setVisible(!isArtifact);
    m_BtnCardPiece->setVisible(!isArtifact);
    m_id = id;
    if (!isArtifact) {
        const auto* pieces =
            HandlerMall::getInstance()->getCardPieceByDefId(static_cast<int>(id), DECK_USAGE::Artifact);
        // The id and the choice of visible buttons are already new here; card, name, count and the
        // exchange button's enabled state keep their former values.
        if (!pieces)
            return;
        m_BtnExchange->setEnabled(pieces->isExchangeable());
        CardData artifact;
        artifact.initWithCardDefId(static_cast<int>(id), true, nullptr, DECK_USAGE::Artifact);
        m_BtnCardPiece->setCardData(artifact, CARD_SIZE::Small, kCardFlags);
        m_LbName->setText(artifact.m_sDisplayName);
        m_LbNum->setText(tr(pieces->isExchangeable() ? "CARD_PIECES_NO_USER_EXCHANGE_GREEN_#0_#1"
                                                     : "CARD_PIECES_NO_USER_EXCHANGE_#0_#1",
                            pieces->count, pieces->exchangeNum));
        return;
    }
    const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(id);
    if (!artifact)
        return;
    m_BtnCard->setCardData(*artifact, CARD_SIZE::Small, kCardFlags);
    const auto* def = CardConfig::getInstance()->getCardDef(artifact->m_iDefID, DECK_USAGE::Artifact);
    if (!def)
        return;
    m_LbName->setText(artifact->m_sDisplayName);
    m_LbNum->setText(tr("<font color='cs_title_color_01'>Fragment Get: </font>#0", def->sellPiece));
}

void PanelArtifactPieceItem::onBtnExchangeClicked() {
    // A true answer stops the exchange before the question is put; the check is for the one
    // artifact that the exchange would add.
    if (HandlerCardsInfo::getInstance()->checkMaxArtifactNum(kOne))
        return;
    confirm(tr("PANEL_PIECE_ARTIFACT_EXCHANGE_C_CONFIRM"),
            {rowAnswerReceiver(*this),
             [id = m_id] { HandlerCardsInfo::getInstance()->requestArtifactExchange(static_cast<int>(id)); }});
}

// Every change to the collection fills the cells again while the player is asked: the yes breaks up the artifact that
// was tapped, never the one that has moved into its cell.
void PanelArtifactPieceItem::onBtnSplitClicked() {
    confirm(tr("PANEL_PIECE_ARTIFACT_SPLIT_C_CONFIRM"),
            {rowAnswerReceiver(*this),
             [id = m_id] { HandlerCardsInfo::getInstance()->requestArtifactSell({id}, kSellForPieces); }});
}

void PanelArtifactPieceItem::onBtnCardClicked(const IButtonCard& button) const {
    MsgBoxCardView::open(button.getCardData(), {.mode = CardViewMode::Navigate, .flags = kCardFlags});
}

bool PanelArtifactPiece::postAttachedFromXml() {
    m_List = bind<GridList>("m_List");
    m_cells.bind(*this, "m_List/m_PanelArtifactPieceItemTemplate");
    // A cell whose entry is gone keeps what it showed, so a shorter page gives up its first cells.
    m_cells.shrinkFromFront();
    m_LblTip = bind<RichLabel>("m_LblTip");
    bindButton("m_BtnFilter", &PanelArtifactPiece::onBtnFilterClicked);
    return true;
}

bool PanelArtifactPiece::setVisible(bool visible) {
    // Dropping the old subscription first keeps a second call with true from listening twice, and
    // a hidden page from redrawing. Turning visible does not itself redraw; that is left to
    // setupUi or the next event.
    m_roleEvents.clear();
    if (visible)
        m_roleEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::CARDS_INFO_UPDATE,
                            &PanelArtifactPiece::updateUi);
    return Panel::setVisible(visible);
}

void PanelArtifactPiece::setupUi(int mode) {
    m_mode = mode;
    // Only the race goes back to any; the other fields of m_sort keep what the filter menu last
    // chose.
    m_sort.race = ArtifactListRules::kAnyRace;
    m_List->setScrollPosition(0, 0, 0);
    m_LblTip->setVisible(false);
    updateUi();
}

std::vector<int64_t> PanelArtifactPiece::pieceIds() const {
    const CardConfig& cards = *CardConfig::getInstance();
    std::vector<int64_t> ids;
    bool holdsAny = false;
    for (const auto& [defId, pieces] : HandlerMall::getInstance()->getArtifactPieces()) {
        if (pieces.count <= 0)
            continue;
        // Set before the race test, so the empty tip speaks of holding no pieces at all. With
        // pieces of race 1 only and a filter on race 2, the list is empty and the tip stays
        // hidden.
        holdsAny = true;
        const auto* def = cards.getCardDef(defId, DECK_USAGE::Artifact);
        const auto* type = def ? cards.getCardType(def->typeId, DECK_USAGE::Artifact) : nullptr;
        if (type && isOfRace(*type, m_sort.race))
            ids.push_back(defId);
    }
    m_LblTip->setText(tr("PANEL_PIECE_ARTIFACT_PIECE_EMPTY_C_TIP"));
    m_LblTip->setVisible(!holdsAny);
    return ids;
}

std::vector<int64_t> PanelArtifactPiece::artifactIds() const {
    HandlerCardsInfo& cards = *HandlerCardsInfo::getInstance();
    // What stands in the player's own decks stays off the page; the groups of other modes do not count here.
    const std::vector<int64_t> inDecks = HandlerRole::getInstance()->getAllEditorArtifact();
    std::vector<int64_t> ids = cards.getAllArtifact();
    // binary_search needs inDecks in ascending order; an unsorted list could leave deck artifacts
    // on the page, where they could be split.
    std::erase_if(ids, [&](int64_t id) { return std::ranges::binary_search(inDecks, id); });
    m_LblTip->setText(tr("PANEL_PIECE_ARTIFACT_EMPTY_C_TIP"));
    // Decided after the deck filter but before the race filter: five artifacts that all stand in
    // decks show the tip, five free ones of another race do not.
    m_LblTip->setVisible(ids.empty());
    // An id with no instance behind it goes too, whatever the race filter says.
    std::erase_if(ids, [&](int64_t id) {
        const CardData* artifact = cards.getArtifactByInstId(id);
        return !artifact || (m_sort.race != ArtifactListRules::kAnyRace &&
                             m_sort.race != static_cast<int>(artifact->m_eArtifactRace));
    });
    return ids;
}

void PanelArtifactPiece::updateUi() {
    // An unknown mode empties the grid and leaves the tip as it was.
    if (m_mode != MODE_PIECES && m_mode != MODE_ARTIFACTS) {
        m_cells.clear();
        return;
    }
    const std::vector<int64_t> ids = m_mode == MODE_PIECES ? pieceIds() : artifactIds();
    m_cells.show(ids, [this](PanelArtifactPieceItem& cell, int64_t id) { cell.setupUi(id, m_mode); });
}

void PanelArtifactPiece::onBtnFilterClicked() {
    MsgBoxArtifactFilterMenu& menu = *MsgBoxArtifactFilterMenu::getInstance();
    menu.setupUi({this, &PanelArtifactPiece::onArtifactMenuSelected}, m_sort, MsgBoxArtifactFilterMenu::Race);
    menu.showModal();
}

// The whole choice is stored so that the menu is given it again next time; of its fields only the
// race filters here.
void PanelArtifactPiece::onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event) {
    m_sort = event.choice;
    updateUi();
}

} // namespace qf
