/*
 * Lists the player's skill cards, lets the player tick some and sends the ticked ones to be turned
 * into points. The grid holds the only selection: the price on the sell button, select-all and the
 * request read it from there. The filter and order live in m_sortParam, from which updateUi
 * rebuilds the list. A sale has two halves: doSellCard only sends the ids, and the role handler's
 * CARD_SELL_SKILL_UPDATE event later clears the selection and refreshes the page.
 */
#include "game/upgrade/view/ScreenSkillSell.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/SaleRules.h"
#include "game/upgrade/model/SaleValues.h"
#include "game/upgrade/view/PanelSaleTab.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>

namespace qf {
namespace {

// The #0 takes the points of the sale, so 120 points read as "x120" behind the icon.
constexpr std::string_view kPointsReceived = "<image scale='0.5' id='formal_icon_a402'/><font> x#0</font>";

} // namespace

bool PanelSkillSell::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_GridList = bind<CardFastList>("m_PanelCardSell/m_GridList");
    m_handlerEvents.listen(*m_GridList, FastListEvent::BUTTON_CLICKED, &PanelSkillSell::onBtnShowPicClicked);
    m_handlerEvents.listen(*m_GridList, FastListEvent::BUTTON_CHECKED, &PanelSkillSell::onBtnCardItemClicked);
    bindButton("m_PanelCardSell/m_Panel/m_BtnFilter", &PanelSkillSell::onBtnFliterClicked);
    m_BtnSell = bindButton("m_PanelCardSell/m_Panel/m_BtnSell", &PanelSkillSell::onBtnSellClicked);
    m_SelectAll = bind<ToggleButton>("m_PanelCardSell/m_Panel/m_SelectAll");
    m_handlerEvents.listen(*m_SelectAll, ButtonEvent::BUTTON_CHECKED, &PanelSkillSell::onBtnSelectAllClicked);
    m_LbSellPrice = bind<RichLabel>("m_PanelCardSell/m_Panel/m_BtnSell/m_LbSellPrice");
    // The tip may be missing from the layout; onPreEnterScreen tests the pointer again before it
    // animates it.
    if ((m_PanelTip = find("m_PanelTip")))
        m_propCache.addWindow(m_PanelTip);
    m_handlerEvents.listen(*HandlerRole::getInstance(), HandlerRoleEvent::CARD_SELL_SKILL_UPDATE,
                           &PanelSkillSell::onCardSkilSellUpdate);
    return true;
}

void PanelSkillSell::onPreEnterScreen() {
    // Comes before the tip's actions are loaded, so that they start from the cached properties and
    // not from where the last visit left them.
    m_propCache.restoreProps();
    if (m_PanelTip)
        act::run(act::combine(act::load(m_PanelTip)));
    updateUi();
}

void PanelSkillSell::onPreExitScreen() {
    // Another screen above this one leaves it in the stack, and the player comes back to the same choice. The stack
    // is asked as the page starts to leave: by the end of its exit the player may be on the way back.
    const std::vector<ScreenId>& stack = ScreenMgr::getInstance()->getStack();
    if (std::ranges::find(stack, ScreenId::SkillSell) == stack.end())
        forgetChoice();
}

void PanelSkillSell::forgetChoice() {
    // The grid is handed a whole selection each time, so an empty set unticks everything.
    m_GridList->addSelectChildList(FastListBase::IdSet{});
    m_SelectAll->setChecked(false);
    m_sortParam = {};
}

void PanelSkillSell::updateUi() {
    // Filtering comes first, so that only the cards that stay are sorted.
    std::vector<int> ids = CardListRules::cardFilter(HandlerRole::getInstance()->getAllSkillCard(), m_sortParam);
    CardListRules::cardSort(ids, m_sortParam.order);
    m_GridList->addChildList(ids, {.enableWhenLocked = false});
    updatePreView();
}

// Adds up the score of each ticked card: scores of 30 and 45 show 75, and an empty selection gives
// 0. It has to run after each change of the selection.
void PanelSkillSell::updatePreView() {
    int points = 0;
    for (const int64_t id : m_GridList->getSelectChildList())
        points += SaleValues::calCardScore(id);
    m_LbSellPrice->setText(StringUtilEx::formatInt(points));
}

std::vector<int> PanelSkillSell::selectedIds() const {
    const FastListBase::IdSet& selection = m_GridList->getSelectChildList();
    std::vector<int> ids;
    for (const int64_t id : selection)
        ids.push_back(static_cast<int>(id));
    return ids;
}

void PanelSkillSell::onBtnShowPicClicked(const FastListEvent& event) {
    if (const auto* button = event.getItem<IButtonCard>())
        MsgBoxCardView::open(button->getCardData(),
                             {.mode = CardViewMode::Lock | CardViewMode::Share | CardViewMode::UseSkill,
                              .onEvent = {this, &PanelSkillSell::onBtnCardLock}});
}

// The card can be locked or unlocked in the viewer, so the rows and the price are brought up to
// date once it closes; its other events are ignored.
void PanelSkillSell::onBtnCardLock(const PanelCardViewEvent& event) {
    if (!event.is(PanelCardViewEvent::CARD_VIEW_CLOSED))
        return;
    m_GridList->updateChildrenData();
    updatePreView();
}

void PanelSkillSell::onBtnCardItemClicked(const FastListEvent& event) {
    const std::optional<ToggledItem> item = toggledCard(event);
    if (!item)
        return;
    m_GridList->addSelectChildList(SaleRules::toggle(m_GridList->getSelectChildList(), item->id, item->wasSelected,
                                                     item->isTicked, m_SelectAll->isVisible()));
    updatePreView();
}

void PanelSkillSell::onBtnSelectAllClicked() {
    // The button has already changed when this runs, so isChecked is the state the player has just
    // chosen. The callback tells the rule which cards are locked.
    m_GridList->addSelectChildList(SaleRules::selectAll(
        m_GridList->getSelectChildList(), m_GridList->getChildList(), m_SelectAll->isChecked(),
        [](int64_t id) { return HandlerRole::getInstance()->getCardIsLock(static_cast<int>(id)); }));
    updatePreView();
}

void PanelSkillSell::onBtnFliterClicked() {
    MsgBoxFilterMenu::getInstance()->setupUi(
        {this, &PanelSkillSell::onSkillMenuSelected}, m_sortParam,
        {.type = MsgBoxFilterMenu::FILTER_TYPE::SkillCards, .towerTab = true, .usage = GameDefine::CARD_USAGE::Plain});
    MsgBoxFilterMenu::getInstance()->showModal();
}

void PanelSkillSell::onSkillMenuSelected(const MsgBoxFilterMenuEvent& event) {
    m_SelectAll->setChecked(false);
    m_sortParam = event.choice;
    updateUi();
}

void PanelSkillSell::onBtnSellClicked() {
    const std::vector<int> ids = selectedIds();
    if (ids.empty())
        alert(tr("CARD_SKILL_SELL_EMPTY"));
    else if (SaleValues::needPromptOnSellSkillCards(ids))
        confirm(tr("CARD_SKILL_SELL_CONFIRM_TIP"), {this, &PanelSkillSell::doSellCard}, {.titled = false});
    else
        doSellCard();
}

void PanelSkillSell::doSellCard() {
    // Read again because the confirm box calls this later than the check in onBtnSellClicked; an
    // empty selection sends nothing.
    const std::vector<int> ids = selectedIds();
    if (ids.empty())
        return;
    HandlerRole::getInstance()->requestCardSkillSell(ids);
}

// Every sale's result shows the points that it carries, none when the cards were kept.
void PanelSkillSell::onCardSkilSellUpdate(const HandlerRoleEvent& event) {
    noticeText(formatText(kPointsReceived, event.value));
    // Cleared before updateUi, whose price would otherwise still count the cards just sold.
    m_GridList->addSelectChildList(FastListBase::IdSet{});
    updateUi();
}

} // namespace qf
