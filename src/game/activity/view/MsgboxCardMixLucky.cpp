/*
 * Offers the lucky tickets of a card mix as tabs and keeps the id and price of the chosen one.
 * Each ticket's id and cost are stored as attributes on its tab button, and choose() reads them
 * back when the tab changes or a new list arrives. Closing the box dispatches MIX_LUCKY_UPDATE, so
 * listeners can then read the choice through the getters.
 */
#include "game/activity/view/MsgboxCardMixLucky.h"

#include "base/Translate.h"
#include "game/activity/view/PanelCardMixMainItem.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

namespace qf {
namespace {

constexpr std::string_view kLuckyId = "luckyId";
constexpr std::string_view kCost = "cost";

} // namespace

bool MsgboxCardMixLucky::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgboxCardMixLucky::closeModal);
    m_TabBar = bind<TabBar>("m_TabBar");
    m_TabBar->registerEvent(TabBarEvent::TAB_CHANGED, this, &MsgboxCardMixLucky::onTabChaged);
    for (int tab = 0; tab < kTabs; ++tab) {
        IWindow* button = m_TabBar->bind<TabButton>(formatText("m_TabBtn#0", tab));
        m_tabs[tab] = button;
        m_tips[tab] = button->bind<RichLabel>("m_Panel/m_LblTip");
        m_prices[tab] = button->bind<RichLabel>("m_Panel/m_LblCash");
    }
    m_TabBar->selectTab(kNoTicketTab);
    return true;
}

void MsgboxCardMixLucky::setupUi(const std::vector<MIX::LuckyTicket>& tickets) {
    if (!m_TabBar)
        return; // The spare of a layout that could not be read.
    // Tab 0 stands for no ticket, so at most three tickets fit; with five tickets, filled is 3 and
    // the last two are left out.
    const size_t filled = std::min<size_t>(tickets.size(), kTabs - 1);
    int chosen = kNoTicketTab;
    for (size_t index = 0; index < filled; ++index) {
        const MIX::LuckyTicket& ticket = tickets[index];
        const int tab = static_cast<int>(index) + 1;
        m_tips[tab]->setText(tr(formatText("CARD_MIX_LUCKY_TIP#0", tab)));
        m_prices[tab]->setText(tr("X#0", ticket.cost));
        m_tabs[tab]->getAttributes().setInt(kLuckyId, ticket.luckyId).setInt(kCost, ticket.cost);
        if (m_currLuckyId != 0 && ticket.luckyId == m_currLuckyId)
            chosen = tab;
    }
    // A tab without a ticket would offer one that the server no longer has.
    for (int tab = kNoTicketTab + 1; tab < kTabs; ++tab)
        m_TabBar->showTab(tab, static_cast<size_t>(tab) <= filled, false);
    // The kept ticket may have moved or changed price: id 7, now second in the list, gives chosen
    // 2. choose() is called directly so that the new cost is read even without a tab event.
    if (m_currLuckyId != 0 || m_TabBar->getCurrentTab() != kNoTicketTab) {
        m_TabBar->selectTab(chosen);
        choose(chosen);
    }
}

std::string MsgboxCardMixLucky::getLuckyText() const {
    const int tab = m_TabBar ? m_TabBar->getCurrentTab() : TabBar::kNoTab;
    return tab >= 0 && tab < kTabs ? m_tips[tab]->getText() : std::string();
}

void MsgboxCardMixLucky::onClose() {
    dispatchEvent(MsgboxMixEvent::MIX_LUCKY_UPDATE);
}

void MsgboxCardMixLucky::onTabChaged(const TabBarEvent& event) {
    choose(event.index);
}

void MsgboxCardMixLucky::choose(int tab) {
    if (!m_TabBar || tab < 0 || tab >= kTabs)
        return;
    // setupUi() leaves tab 0 without these attributes, so the defaults give it id 0 and cost 0,
    // which stand for no ticket.
    const DynamicAttribute& attributes = m_tabs[tab]->getAttributes();
    m_currLuckyId = attributes.getInt(kLuckyId, 0);
    m_currCost = attributes.getInt(kCost, 0);
}

} // namespace qf
