#include "game/shop/view/MsgBoxGemExchange.h"

#include "game/common/model/Currency.h"
#include "game/gem/model/HandlerGem.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"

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
    const auto& offers = HandlerGem::getInstance()->getChipExchangeList();
    m_rows.show(offers, [](PanelGemExchangeItem& row, const HandlerGem::SC_GEMCHIP_EXCHANGE& offer) {
        row.setVisible(row.setupUi(offer));
    });
}

} // namespace qf
