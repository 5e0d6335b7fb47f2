/*
 * Lists the unequipped gems of the bag, adds up the gold for the ticked ones and sends their sale.
 * resetUi puts the choices back at entry, and updateUi rebuilds the list from the bag and
 * m_filter, then the total and the filter line. A sale runs from onBtnSellClicked, which raises
 * m_sellPending, through onGemSellUpdate, which starts the coins, to onSaleEnded, which lets the
 * button send again. The list's own selection is the single record of what is to be sold.
 */
#include "game/upgrade/view/PanelGemSell.h"

#include "base/Translate.h"
#include "game/common/view/VisibleForverLabel.h"
#include "game/gem/model/GemFilters.h"
#include "game/gem/model/GemSort.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/gem/view/GemFastList.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/SaleRules.h"
#include "game/upgrade/model/SaleValues.h"
#include "gui/controls/Button.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Gems.h"

namespace qf {
namespace {

using GameDefine::GEM_ORDER;
using GameDefine::GEM_STARS;

/// The kind of list whose choice of star and order the settings keep.
constexpr int kSellFilter = 2;

// The configuration counts stars from 1 and the filter from 0, so a gem of 3 stars matches the
// filter value 2. A gem without a type gets -1 and passes only when all stars are let through; for
// the kind it counts as a card gem.
bool isListed(const Gem& gem, const MsgBoxGemFilterEvent& filter, bool onlyUnupgraded) {
    const int star = gem.type ? gem.type->m_iStar - 1 : -1;
    if (filter.starFilter != GEM_STARS::All && static_cast<int>(filter.starFilter) != star)
        return false;
    if (gem.equipped)
        return false;
    const bool isHeroGem = gem.type && gem.type->m_bHeroGem;
    if ((filter.gemKind == GemKind::Hero && !isHeroGem) || (filter.gemKind == GemKind::Card && isHeroGem))
        return false;
    return !(onlyUnupgraded && gem.hasUpgrade());
}

} // namespace

bool PanelGemSell::postAttachedFromXml() {
    // The coin picture and its label belong to the sell screen, so this panel must already have
    // its parent when it is bound.
    IWindow& sellScreen = *getParent();
    m_PicCoin = sellScreen.bind<Picture>("m_PanelCoin/m_PicCoin");
    m_LblCoin = sellScreen.bind<RichLabel>("m_PanelCoin/m_LblCoin");
    m_GridList = bind<GemFastList>("m_GridList");
    m_LblFilter = bind<VisibleForverLabel>("m_LblFilter");
    // The line is no part of the panel: it stands in the list's content while a star filters it, and waits here
    // between.
    if (IWindow* holder = m_LblFilter->getParent())
        m_filterLine = holder->takeChild(m_LblFilter);
    bindSaleControls(*m_GridList);
    m_GridList->unRegisterBtnEvent();
    return true;
}

void PanelGemSell::resetUi() {
    m_GridList->addSelectChildList(FastListBase::IdSet{});
    m_SelectAll->setChecked(false);
    m_UnUpgrade->setChecked(false);
    m_filter = {};
    // Seeded with the defaults, which stay in m_filter when no saved choice is found. The gem kind
    // is not saved, so it is back at its default on each entry.
    int star = static_cast<int>(m_filter.starFilter);
    int order = static_cast<int>(m_filter.gemOrder);
    if (GemFilters::get(kSellFilter, star, order)) {
        m_filter.starFilter = static_cast<GEM_STARS>(star);
        m_filter.gemOrder = static_cast<GEM_ORDER>(order);
    }
    showTotal(0);
    abandonSale();
    m_sellPending = false;
}

void PanelGemSell::updateUi() {
    const HandlerGem::GemBag& bag = HandlerGem::getInstance()->getGemBag();
    std::vector<int> ids;
    FastListBase::IdSet locked;
    for (const auto& [id, gem] : bag) {
        if (!isListed(gem, m_filter, m_UnUpgrade->isChecked()))
            continue;
        ids.push_back(id);
        if (gem.locked)
            locked.insert(id);
    }
    gemSort(ids, bag, m_filter.gemOrder);
    // Locked gems are listed but cannot be ticked; the set is handed over before the list is
    // filled.
    m_GridList->setToggleDisabled(locked);
    m_GridList->addChildList(ids, true);
    m_GridList->setShowOperateBtn(false);
    updatePreView();
    // Comes after addChildList, whose count and content size the line is built from.
    showFilterLine();
}

void PanelGemSell::showFilterLine() {
    if (m_filter.starFilter == GEM_STARS::All) {
        if (IWindow* list = m_LblFilter->getParent())
            list->removeChild(m_LblFilter);
        return;
    }
    m_LblFilter->setText(tr("GEM_COMMON_FILTER_TOTAL_#0", m_GridList->getChildNum()));
    // Measured after the text is set, so that the height is that of the filled line.
    const float lineHeight = m_LblFilter->getSize().y;
    Vector3 content = m_GridList->getContentSize();
    // The content grows by the line's height and the line takes the new end: 600 high with a line
    // of 30 becomes 630, with the line at 600. Each call adds the height again, so call this once
    // per filling of the list.
    content.y += lineHeight;
    m_GridList->setContentSize(content.x, content.y, 0);
    m_GridList->setScrollState(SCROLL_STATE_RELAYOUT, true);
    m_LblFilter->setPosition(0, content.y - lineHeight, 0);
    m_GridList->addChild(m_LblFilter);
}

void PanelGemSell::updatePreView() {
    int total = 0;
    for (const int64_t id : m_GridList->getSelectChildList())
        total += SaleValues::gemGold(static_cast<int>(id));
    showTotal(total);
    // With nothing ticked there is nothing to sell, and the button goes dead.
    m_BtnSell->setEnabled(!m_GridList->getSelectChildList().empty());
}

std::optional<ToggledItem> PanelGemSell::toggledItem(const FastListEvent& event) const {
    const auto* toggle = event.getItem<ToggleButton>();
    // The event carries the tick box, and the gem's id is on the button around it. Anything else
    // in the list gives no item.
    const auto* button = toggle ? dynamic_cast<const ButtonGem*>(toggle->getParent()) : nullptr;
    if (!button)
        return std::nullopt;
    return ToggledItem{.id = button->getGemId(), .isTicked = toggle->isChecked()};
}

void PanelGemSell::onSelectAll() {
    FastListBase::IdSet chosen;
    // Only gems that the filter lets through are chosen. Locked ones are skipped here as well,
    // because this fills the selection directly and passes by their disabled tick boxes. Unticking
    // hands over an empty set, which clears the selection.
    if (m_SelectAll->isChecked()) {
        for (const int64_t id : m_GridList->getChildList()) {
            const Gem* gem = HandlerGem::getInstance()->getGem(static_cast<int>(id));
            if (gem && !gem->locked)
                chosen.insert(id);
        }
    }
    m_GridList->addSelectChildList(chosen);
    updatePreView();
}

void PanelGemSell::onShowFilter() {
    MsgBoxGemFilter::getInstance()->setupUi({this, &PanelGemSell::onMenuSelected}, m_filter,
                                            MsgBoxGemFilter::Stars | MsgBoxGemFilter::Kind | MsgBoxGemFilter::Order);
    MsgBoxGemFilter::getInstance()->showModal();
}

void PanelGemSell::onMenuSelected(const MsgBoxGemFilterEvent& event) {
    m_SelectAll->setChecked(false);
    // Stored before updateUi, which filters and sorts by m_filter.
    m_filter = event;
    GemFilters::set(kSellFilter, static_cast<int>(event.starFilter), static_cast<int>(event.gemOrder));
    updateUi();
}

void PanelGemSell::onBtnSellClicked() {
    // One sale at a time: a second press would sell the same gems again before the bag knows they are gone.
    if (m_sellPending)
        return;
    const FastListBase::IdSet& selection = m_GridList->getSelectChildList();
    // A copy in the width that the message uses; the list's selection stays as it is while the
    // parts are sent.
    const std::vector<int32_t> ids(selection.begin(), selection.end());
    for (SaleRules::GemSalePart& part : SaleRules::splitGemSale(ids)) {
        MsgSellGemReq request;
        request.batchPart = part.kind;
        request.gemIds = std::move(part.ids);
        IMsgMgr::getInstance()->sendMessage(request);
    }
    // An empty selection sends nothing, so no answer would come to release the button.
    if (!ids.empty())
        m_sellPending = true;
}

void PanelGemSell::onGemSellUpdate() {
    // A sale sent in parts is answered part by part, and its coins fly once: a second flight would count the same
    // label over the first one's, back and up again, and the label follows the balance once they have landed.
    if (!m_sellPending || isFlying())
        return;
    m_SelectAll->setChecked(false);
    finishSale(true, m_PicCoin, m_LblCoin, HandlerRole::getInstance()->getGold());
}

} // namespace qf
