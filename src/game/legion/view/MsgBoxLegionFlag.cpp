/*
 * Shows the table of banners as cells, each with either a toggle to choose it or a button to buy
 * it. The cells are built once and then refreshed from the guild's data at each setupUi. A choice
 * goes by event from the cell to the box, which remembers it and unchecks the cell chosen before.
 * A purchase goes from the cell to the guild handler, but its answer comes to the box, which finds
 * the cell by the banner's id. The choice itself changes nothing in the guild: closing the box
 * only reports it to whoever listens.
 */
#include "game/legion/view/MsgBoxLegionFlag.h"

#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "protocol/messages/Guild.h"

namespace qf {
namespace {

using Result = MsgBuyGuildFlagsResult::Result;

// What an answer to a purchase means: the notice to show, where an empty key shows none, and
// whether the guild has the banner after it. AlreadyOwned is a refusal and still counts as owned,
// so the cell changes from buying to choosing.
struct BuyAnswer {
    Result result;
    std::string_view key;
    bool owned;
};
constexpr BuyAnswer kBuyAnswers[] = {
    {Result::Ok, {}, true},
    {Result::NoCash, "LEGION_FLAG_NO_CASH", false},
    {Result::NoPermission, "LEGION_FLAG_NO_PERMISSION", false},
    {Result::AlreadyOwned, "LEGION_FLAG_HAVE_ALREADY", true},
    {Result::InvalidFlag, "LEGION_FLAG_INVALID_ID", false},
    {Result::SystemError, "LEGION_FLAG_SYSTEM_ERROR", false},
};

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

} // namespace

// A cell

bool PanelLegionFlagItem::postAttachedFromXml() {
    m_PicBanner = bind<Picture>("m_BtnFlag/m_PicBanner");
    m_BtnSelect = bind<ToggleButton>("m_BtnSelect");
    m_BtnSelect->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelLegionFlagItem::onBtnSelectChanged);
    m_BtnBuy = bindButton("m_BtnBuy", &PanelLegionFlagItem::onBtnBuy);
    m_LblCost = bind<RichLabel>("m_BtnBuy/m_LblCost");
    return true;
}

void PanelLegionFlagItem::initializeUi(const ConfigLegionFlag::_LEGION_FLAG_DEF& flag) {
    // The id, the price and the free mark come from the table and are kept for good; ownership,
    // the colour of the price and the selection are read again by setupUi.
    m_bannerId = flag.id;
    m_price = flag.buyCost;
    m_isFree = flag.isFree;
    m_LblCost->setText(std::to_string(m_price));
    m_PicBanner->setPieceInfo(ConfigLegionFlag::getLegionFlagPieceId(flag.id));
    setFreeOrHas(flag.isFree || legion().hasLegionFlag(flag.id));
}

void PanelLegionFlagItem::setFreeOrHas(bool owned) {
    // Ownership can only be turned on here: a refused purchase passes false, and a banner already
    // owned stays owned. To take it away, setupUi clears the flag before it calls this. The buy
    // button is enabled in either case, which frees it after a refusal, and just one of the two
    // buttons is visible.
    m_isOwned = m_isOwned || owned;
    m_BtnBuy->setEnabled(true);
    m_BtnBuy->setVisible(!m_isOwned);
    m_BtnSelect->setVisible(m_isOwned);
}

void PanelLegionFlagItem::setupUi() {
    // Each opening asks the guild's banners: a purchase answered while the box was closed, or never answered, was not
    // heard here, and a guild founded since owns none of the last one's. The buy button is free again.
    m_isOwned = false;
    setFreeOrHas(m_isFree || legion().hasLegionFlag(m_bannerId));
    m_LblCost->setTextColorStyle(HandlerRole::getInstance()->getCash() < m_price ? "cs_RedColor" : "cs_White");
    setSelected(m_bannerId == legion().core().bannerId);
}

void PanelLegionFlagItem::setSelected(bool selected) {
    // This flag and not the toggle records the choice, because a press can change the toggle on
    // its own.
    m_isSelected = selected;
    m_BtnSelect->setChecked(selected);
}

void PanelLegionFlagItem::onBtnSelectChanged() {
    // A press on the banner already chosen is undone by checking the toggle again: the choice can
    // move to another banner but cannot be emptied.
    if (m_isSelected) {
        m_BtnSelect->setChecked(true);
        return;
    }
    // The box uses this event to uncheck the former cell. It passes over the cell with the event's
    // own id, which marks itself as chosen here.
    dispatchEvent(PanelLegionFlagItemEvent::FLAG_SELECTED, {.bannerId = m_bannerId});
    m_isSelected = true;
}

void PanelLegionFlagItem::onBtnBuy() {
    pay(money_type::Cash, m_price, {this, &PanelLegionFlagItem::buy});
}

void PanelLegionFlagItem::buy() {
    // Disabled until the answer reaches setFreeOrHas, or until the next opening if it is not
    // heard. A request that was not sent gets no answer, so the button is freed at once.
    m_BtnBuy->setEnabled(false);
    if (!legion().buyLegionFlag(m_bannerId))
        m_BtnBuy->setEnabled(true);
}

// The box

bool MsgBoxLegionFlag::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxLegionFlag::closeModal);
    m_cells.bind(*this, "m_ListFlag/m_PanelTemplateFlag", [this](PanelLegionFlagItem& cell) {
        cell.registerEvent(PanelLegionFlagItemEvent::FLAG_SELECTED, this, &MsgBoxLegionFlag::onFlagItemSelected);
    });
    return true;
}

void MsgBoxLegionFlag::setupUi() {
    // Starts from the guild's present banner, so closing without a pick reports that one. The
    // cells have to be built before the loop below can refresh them.
    m_selected = legion().core().bannerId;
    initializeFlagList();
    for (PanelLegionFlagItem* cell : m_cells.all())
        cell->setupUi();
}

void MsgBoxLegionFlag::initializeFlagList() {
    if (m_isBuilt)
        return;
    m_cells.show(ConfigLegionFlag::getInstance()->getLegionFlagDefList(), &PanelLegionFlagItem::initializeUi);
    m_isBuilt = true;
}

void MsgBoxLegionFlag::onShow() {
    whileShown().listen(legion(), HandlerLegionEvent::BOUGHT_FLAG_RESULT, [this](const HandlerLegionEvent& event) {
        // An unknown code finds no row: it shows no notice and counts as not owned, but the cell
        // is still updated so that its buy button is freed. For AlreadyOwned on banner 3, the
        // notice appears and cell 3 shows its toggle in place of the price.
        const auto* answer = std::ranges::find(kBuyAnswers, Result{event.result}, &BuyAnswer::result);
        const bool isKnown = answer != std::end(kBuyAnswers);
        if (isKnown && !answer->key.empty())
            notice(answer->key);
        updateSpecificFlag(event.value, isKnown && answer->owned);
    });
}

void MsgBoxLegionFlag::onClose() {
    // Sent at each closing, changed or not; the listener compares it with what it has.
    dispatchEvent(MsgBoxLegionFlagEvent::FLAG_SELECTED, {.bannerId = m_selected});
}

void MsgBoxLegionFlag::updateSpecificFlag(int32_t bannerId, bool owned) {
    // Stops at the first cell with this id, and an id without a cell changes nothing.
    for (PanelLegionFlagItem* cell : m_cells.all()) {
        if (cell->getBannerId() == bannerId) {
            cell->setFreeOrHas(owned);
            return;
        }
    }
}

void MsgBoxLegionFlag::onFlagItemSelected(const PanelLegionFlagItemEvent& event) {
    m_selected = event.bannerId;
    // At most one other cell is selected, so the search ends at the first. With 2 chosen and 5
    // tapped, 5 is remembered and cell 2 is unchecked.
    for (PanelLegionFlagItem* cell : m_cells.all()) {
        if (cell->isSelected() && cell->getBannerId() != event.bannerId) {
            cell->setSelected(false);
            return;
        }
    }
}

} // namespace qf
