/*
 * Lists the player's cards or artifacts for sale, adds up their gold and sends the chosen ones
 * off. updateUi sets which kind is listed, and the other methods branch on that kind, as the two
 * have their own filters, lock tests and requests. A sale passes from onBtnSellClicked through
 * doSellCard to sendSale, with up to two questions on the way. The selection is kept in the list
 * widget and read again at each step. The result comes back later as an event to onCardSellUpdate.
 */
#include "game/upgrade/view/PanelCardSell.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/common/model/InstanceSources.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/model/SaleValues.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "protocol/messages/Artifacts.h"

#include <algorithm>

namespace qf {
namespace {

/// Artifacts above it count as trained, where only the untrained are listed.
constexpr int kUntrainedArtifactLevel = 1;

// False as well when the id can no longer be loaded, so such an entry raises no question.
bool hasUpgradedSkill(int64_t id, GameDefine::DECK_USAGE usage) {
    CardData card;
    return card.initWithCardInsId(id, true, GameDefine::INSTANCE_SRC_ROLE, usage) && card.isSkillUpgrade();
}

} // namespace

// The coin picture and label belong to the surrounding sell screen, so the panel must already have
// its parent when this runs.
bool PanelCardSell::postAttachedFromXml() {
    IWindow& sellScreen = *getParent();
    m_PicCoin = sellScreen.bind<Picture>("m_PanelCoin/m_PicCoin");
    m_LblCoin = sellScreen.bind<RichLabel>("m_PanelCoin/m_LblCoin");
    m_GridList = bind<CardFastList>("m_GridList");
    bindSaleControls(*m_GridList);
    m_handlerEvents.listen(*m_GridList, FastListEvent::BUTTON_CLICKED, &PanelCardSell::onBtnShowPicClicked);
    m_handlerEvents.listen(*HandlerUpgrade::getInstance(), HandlerUpgradeEvent::CARD_SELL_UPDATE,
                           &PanelCardSell::onCardSellUpdate);
    return true;
}

// Clears the selection, toggles and filters and drops a sale in progress, but does not refill the
// list; updateUi does that, reading the values reset here.
void PanelCardSell::resetUi() {
    m_GridList->addSelectChildList(FastListBase::IdSet{});
    m_SelectAll->setChecked(false);
    m_UnUpgrade->setChecked(false);
    m_sortParam = {};
    m_artifactSortParam = {};
    abandonSale();
}

void PanelCardSell::updateUi(DECK_USAGE deckUsage, CARD_USAGE cardUsage) {
    m_deckUsage = deckUsage;
    m_cardUsage = cardUsage;
    // Artifacts can be narrowed to the untrained ones whatever the card usage is. For cards the
    // toggle and its picture are hidden for the Material and UniversalInherit usages.
    const bool offersUntrained =
        listsArtifacts() || (cardUsage != CARD_USAGE::Material && cardUsage != CARD_USAGE::UniversalInherit);
    m_UnUpgrade->setVisible(offersUntrained);
    find("m_Panel/m_Picture")->setVisible(offersUntrained);
    bind<RichLabel>("m_Panel/m_UnUpgrade/m_RichLabel")
        ->setText(tr(listsArtifacts() ? "PANEL_SELL_C_TOGGLE_UNUPGRADE_ARTIFACT" : "Not enhanced followers"));
    m_GridList->m_eDeckUsage = deckUsage;
    if (listsArtifacts())
        m_GridList->addChildList(listArtifacts(), {.enableWhenLocked = false});
    else
        m_GridList->addChildList(listCards(), {.enableWhenLocked = false});
    // The items that a longer list adds are copies of the layout's, which do not know it yet; the next line binds
    // them again.
    m_GridList->setCheckSkillExp(true);
    updatePreView();
}

// Applies the untrained toggle itself, after the common filter, and drops ids that have no
// artifact record. With the toggle on, level 1 stays and level 2 goes.
std::vector<int64_t> PanelCardSell::listArtifacts() const {
    std::vector<int64_t> ids =
        ArtifactListRules::cardFilter(HandlerRole::getInstance()->getSellArtifact(), m_artifactSortParam);
    std::erase_if(ids, [this](int64_t id) {
        const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(id);
        return !artifact || (m_UnUpgrade->isChecked() && artifact->m_iLvl > kUntrainedArtifactLevel);
    });
    ArtifactListRules::cardSort(ids, m_artifactSortParam.order);
    return ids;
}

// Unlike for artifacts, the not-enhanced toggle is handed to the card filter.
std::vector<int> PanelCardSell::listCards() const {
    std::vector<int> ids = CardListRules::cardFilter(HandlerRole::getInstance()->getSellCard(m_cardUsage), m_sortParam,
                                                     m_UnUpgrade->isChecked());
    CardListRules::cardSort(ids, m_sortParam.order);
    return ids;
}

// A copy, so it stays as it is if the list's selection changes afterwards.
std::vector<int64_t> PanelCardSell::selectedIds() const {
    const FastListBase::IdSet& selection = m_GridList->getSelectChildList();
    return {selection.begin(), selection.end()};
}

// Sums the whole selection anew at each call, so no running total can drift from what is checked.
void PanelCardSell::updatePreView() {
    int total = 0;
    for (const int64_t id : m_GridList->getSelectChildList()) {
        if (listsArtifacts())
            total += SaleValues::artifactGold(id);
        else
            total += HandlerUpgrade::CalSellValue(static_cast<int>(id));
    }
    // Cards and artifacts write their gold digit by digit, unlike the other tabs.
    showTotal(total, TotalNotation::Plain);
}

// Hands applySelectAll the lock test that fits the kind: artifacts carry the lock in their flags,
// cards are looked up by id in HandlerRole.
void PanelCardSell::onSelectAll() {
    if (listsArtifacts()) {
        applySelectAll([](int64_t id) {
            const CardData* artifact = HandlerCardsInfo::getInstance()->getArtifactByInstId(id);
            return artifact && isLockedByFlags(artifact->m_iFlags);
        });
    } else {
        applySelectAll([](int64_t id) { return HandlerRole::getInstance()->getCardIsLock(static_cast<int>(id)); });
    }
}

void PanelCardSell::onBtnShowPicClicked(const FastListEvent& event) {
    if (const auto* button = event.getItem<IButtonCard>())
        MsgBoxCardView::open(button->getCardData(), {.mode = CardViewMode::Lock | CardViewMode::Share,
                                                     .onEvent = {this, &PanelCardSell::onBtnCardLock}});
}

// Waits for the box to close and then refreshes once, since the card's lock may have been changed
// in it.
void PanelCardSell::onBtnCardLock(const PanelCardViewEvent& event) {
    if (!event.is(PanelCardViewEvent::CARD_VIEW_CLOSED))
        return;
    m_GridList->updateChildrenData();
    updatePreView();
}

void PanelCardSell::onShowFilter() {
    if (listsArtifacts()) {
        MsgBoxArtifactFilterMenu::getInstance()->setupUi(
            {this, &PanelCardSell::onArtifactMenuSelected}, m_artifactSortParam,
            MsgBoxArtifactFilterMenu::Race | MsgBoxArtifactFilterMenu::Sort);
        MsgBoxArtifactFilterMenu::getInstance()->showModal();
    } else {
        MsgBoxFilterMenu::getInstance()->setupUi(
            {this, &PanelCardSell::onCardMenuSelected}, m_sortParam,
            {.type = MsgBoxFilterMenu::FILTER_TYPE::Cards, .towerTab = true, .usage = m_cardUsage});
        MsgBoxFilterMenu::getInstance()->showModal();
    }
}

void PanelCardSell::onCardMenuSelected(const MsgBoxFilterMenuEvent& event) {
    // The tick referred to the list before the filter changed.
    m_SelectAll->setChecked(false);
    m_sortParam = event.choice;
    updateUi();
}

void PanelCardSell::onArtifactMenuSelected(const MsgBoxArtifactFilterMenuEvent& event) {
    m_SelectAll->setChecked(false);
    m_artifactSortParam = event.choice;
    updateUi();
}

// Asks at most one question here, and the upgraded skill comes before the advanced card. If both
// apply, only the skill is mentioned. The second test is for cards alone.
void PanelCardSell::onBtnSellClicked() {
    const std::vector<int64_t> ids = selectedIds();
    if (ids.empty())
        return alert(tr("qing xuan ze chu shou ka pai"));
    // Holds string literals, so the view stays valid; empty means that nothing needs to be asked.
    std::string_view question;
    if (std::ranges::any_of(ids, [this](int64_t id) { return hasUpgradedSkill(id, m_deckUsage); }))
        question = "SELL_CARD_HAS_SKILL_UPGRADE";
    else if (!listsArtifacts() && HandlerUpgrade::needPromptOnSellCard(ids))
        question = "The cards you want to sell include advanced card, are you sure about that?";
    if (question.empty())
        doSellCard();
    else
        confirm(tr(question), {this, &PanelCardSell::doSellCard}, {.titled = false});
}

// When askAboutCollectionCards returns true, the warning has taken over and sendSale runs from its
// callback; otherwise the sale goes out at once.
void PanelCardSell::doSellCard() {
    // Artifacts are kept by no card collection. A card that one keeps is sold only on the Yes of its warning.
    if (listsArtifacts() ||
        !HandlerUpgrade::hooks.askAboutCollectionCards(selectedIds(), {this, &PanelCardSell::sendSale}))
        sendSale();
}

// Reads the selection again because it may run from a dialog's callback, by which time the
// selection can be empty; then nothing is sent.
void PanelCardSell::sendSale() {
    const std::vector<int64_t> ids = selectedIds();
    if (ids.empty())
        return;
    if (listsArtifacts()) {
        HandlerCardsInfo::getInstance()->requestArtifactSell(ids, MsgArtifactSell::kFromSellScreen);
    } else {
        // The card request takes int ids, while artifacts keep their 64 bits.
        std::vector<int> cardIds;
        for (const int64_t id : ids)
            cardIds.push_back(static_cast<int>(id));
        HandlerRole::getInstance()->requestCardSell(cardIds);
    }
}

// Both kinds of sale end here, told by HandlerUpgrade although the requests went through other
// handlers. The gold is read now, so that finishSale gets the present amount along with whether
// the sale succeeded.
void PanelCardSell::onCardSellUpdate(const HandlerUpgradeEvent& event) {
    finishSale(event.result == PlainResult::Ok, m_PicCoin, m_LblCoin, HandlerRole::getInstance()->getGold());
}

} // namespace qf
