/*
 * Looks up one currency's balance, formats it into a label and picks the matching tip.
 */
#include "game/shop/view/DrawBalances.h"

#include "game/common/model/StringUtilEx.h"
#include "game/common/view/BalanceTips.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/RichLabel.h"

namespace qf {

void showBalance(RichLabel& label, money_type money) {
    label.setText(StringUtilEx::formatInt64(HandlerRole::getInstance()->getBalance(money)));
    switch (money) {
    case money_type::Gold: label.setTip(getCoinTip()); break;
    case money_type::Cash: label.setTip(getCashTip()); break;
    case money_type::Scroll: label.setTip(getScrollTip()); break;
    // Another currency still gets its amount written but keeps whatever tip the label had.
    default: break;
    }
}

} // namespace qf
