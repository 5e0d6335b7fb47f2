#include "game/shop/view/MsgBoxGemExchange.h"

#include "game/common/model/Currency.h"
#include "game/gem/model/GemConfig.h"
#include "game/gem/model/HandlerGem.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"

#include <algorithm>
#include <iterator>

namespace qf {

bool MsgBoxGemExchange::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxGemExchange::closeModal);
    m_LblNumOfGems = bind<RichLabel>("m_Panel/m_LblNumOfGems");
    m_rows.bind(*this, "m_GridList/m_PanelGemExchangeTemplate");
    return true;
}

void MsgBoxGemExchange::onShow() {
    HandlerGem& gems = *HandlerGem::getInstance();
    whileShown().listen(gems, HandlerGemEvent::GEMCHIP_EXCHANGE_LIST, &MsgBoxGemExchange::updateUi);
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &MsgBoxGemExchange::updateUi);
    gems.requestGemChipExchangeList();
    updateUi();
}

void MsgBoxGemExchange::updateUi() {
    m_LblNumOfGems->setText(std::to_string(Currency::of(money_type::GemChip).getBalance()));
    // An offer of a gem that this client does not know has nothing to show and nothing to ask, so it takes no row:
    // a hidden row would still hold its cell, leaving a hole among rows that are all in sight.
    std::vector<HandlerGem::SC_GEMCHIP_EXCHANGE> offers;
    std::ranges::copy_if(
        HandlerGem::getInstance()->getChipExchangeList(), std::back_inserter(offers),
        [](const HandlerGem::SC_GEMCHIP_EXCHANGE& offer) { return GemConfig::getInstance()->isValid(offer.gemDefId); });
    m_rows.show(offers, &PanelGemExchangeItem::setupUi);
}

} // namespace qf
