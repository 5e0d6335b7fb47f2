/*
 * Runs the grid of shop entries: which are open, why the others are closed, which have news, and
 * where a click leads. An entry's index doubles as its EShopType value, except for kGambleShop,
 * which both the refresh and the click handle on their own. Entering listens, requests the shop
 * flags and draws from what is held, and SHOP_OVERVIEW_UPDATE draws again.
 */
#include "game/activity/view/ScreenShopOverView.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/ButtonAction.h"

namespace qf {
namespace {

using enum EShopType;

HandlerMall& mall() {
    return *HandlerMall::getInstance();
}

/// Whether the gift-box event runs, with time left.
bool isGiftShopOpen() {
    const HandlerGiftCoupon& gifts = *HandlerGiftCoupon::getInstance();
    return gifts.isGiftCouponStart(0) == 1 && gifts.getRemainGiftCouponEndTime() > 0;
}

void openFunction(E_FUNCTION_ID function) {
    ModuleMgr::getInstance()->openFunctionById(function);
}

} // namespace

bool PanelShopOverView::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    IWindow* grid = bind("m_GridList");
    // The layout's panels are numbered from m_Panel0, and their order has to follow the values of
    // EShopType, because the index captured here is all that a click passes on.
    for (size_t index = 0; index < kEntries; ++index) {
        IWindow* entry = grid->bind(formatText("m_Panel#0", index));
        m_buttons[index] = entry->bindButton<ButtonAction>("m_Button", [this, index] { onBtnItemClicked(index); });
        m_marks[index] = m_buttons[index]->bind<PictureMarking>("m_PicMark");
        m_marks[index]->setCount(0);
    }
    return true;
}

void PanelShopOverView::onPreEnterScreen() {
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::ShopOverview);
    whileShown().listen(mall(), HandlerMallEvent::SHOP_OVERVIEW_UPDATE, &PanelShopOverView::updateUi);
    HandlerMall::requestShopFlag();
    updateUi();
}

// A shop's badge shows only while it is open and has news.
void PanelShopOverView::updateUi() {
    for (size_t index = 0; index < kEntries; ++index) {
        ButtonAction& button = *m_buttons[index];
        const auto type = static_cast<EShopType>(index);
        // Not checked with the mall: this entry is always enabled and never has a badge.
        if (index == kGambleShop) {
            button.setEnabled(true);
            button.setTip({});
            m_marks[index]->setCount(0);
            continue;
        }
        // With the feature off the entry is closed before checkShopItem is asked.
        if (type == SHOP_TYPE_ORE && !isFeatureOn(Feature::Ore)) {
            button.setEnabled(false);
            m_marks[index]->setCount(0);
            continue;
        }
        // An empty reason means the shop is open; any other text both disables the entry and
        // becomes its tip.
        const std::string reason = HandlerMall::checkShopItem(type);
        button.setEnabled(reason.empty());
        button.setTip(reason);
        m_marks[index]->setCount(reason.empty() && mall().hasShopFlag(type) ? 1 : 0);
        // The gift shop's tip speaks only of its event: while the event runs it has none, locked or not.
        if (type == SHOP_TYPE_PEACH_HOUSE && isGiftShopOpen()) {
            // Only the tip goes; whether the entry is enabled and has a badge stays as
            // checkShopItem and the flag decided above.
            button.setTip({});
        } else if (type == SHOP_TYPE_PEACH_HOUSE) {
            // Without the event the entry is closed even if checkShopItem found nothing against
            // it, and the event's tip replaces any other reason.
            button.setTip(tr("GIFT_COUPON_SHOP_NO_OPEN"));
            button.setEnabled(false);
            m_marks[index]->setCount(0);
        }
    }
}

// The one set of hooks is made on the first call and outlives any panel, so it can be connected
// before the screen exists.
PanelShopOverView::Hooks& PanelShopOverView::hooks() {
    static Hooks all;
    return all;
}

void PanelShopOverView::onBtnItemClicked(size_t index) {
    if (index == kGambleShop) {
        MsgboxMgr::getInstance()->showBox("MsgBoxGambleShop");
        return;
    }
    // A type without a case here does nothing when clicked, so a new shop needs its way added here
    // as well as its panel in the layout.
    switch (static_cast<EShopType>(index)) {
    case SHOP_TYPE_SECRET: return openFunction(E_FUNCTION_ID::TimeLimitMall);
    case SHOP_TYPE_SKY_GATE:
        // The box asks for the shop's state as it opens.
        MsgboxMgr::getInstance()->showBox("MsgBoxSkyGateExchange");
        return;
    case SHOP_TYPE_CRUSADE: return hooks().openCrusadeStore();
    // Calls ModuleMgr directly because openFunction takes no text to pass along.
    case SHOP_TYPE_LEGION: ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Guild, "store"); return;
    case SHOP_TYPE_SUPER_PVP: return hooks().openSuperPvpStore();
    case SHOP_TYPE_ORE:
        // The box asks for its goods as it opens.
        MsgboxMgr::getInstance()->showBox("MsgBoxOreStore");
        return;
    case SHOP_TYPE_PEACH_HOUSE: return openFunction(E_FUNCTION_ID::PeachHouseShop);
    case SHOP_TYPE_MATERIA: return openFunction(E_FUNCTION_ID::MateriaShop);
    }
}

} // namespace qf
