#include "game/war/view/MsgBoxWarBuyMaterials.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/view/MoneyButton.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"

#include <algorithm>

namespace qf {

bool MsgBoxWarBuyMaterials::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxWarBuyMaterials::closeModal);
    for (size_t index = 0; index < kPackages; ++index)
        m_buttons[index] =
            bindButton<MoneyButton>(formatText("m_Panel1/m_BtnBuy#0", index + 1), [this, index] { onBtnBuy(index); });
    return true;
}

bool MsgBoxWarBuyMaterials::setupUi() {
    const auto& packages = JointWarCfg::getInstance()->m_materialBuys;
    // A button without a package keeps what it showed; a fourth package and later ones have no button.
    for (size_t index = 0; index < std::min(kPackages, packages.size()); ++index) {
        MoneyButton& button = *m_buttons[index];
        const BATTLE::battle_tower_cfg_material_buy_t& package = packages[index];
        button.setNum(package.price, EShopMoney::Cash, {.forceVisible = true});
        button.setFunctionText(trMarkup("WAR_BUY_MATERIALS_ITEM_#0", package.amount));
        m_buyIds[index] = package.buyId;
    }
    return true;
}

void MsgBoxWarBuyMaterials::onBtnBuy(size_t index) {
    const int32_t buyId = m_buyIds[index];
    // The box stays open for another package; the answer tells what the purchase gave.
    pay(money_type::Cash, m_buttons[index]->getPrice(),
        {this, [buyId] { HandlerWar::getInstance()->requestBuyMaterial(buyId); }});
}

} // namespace qf
