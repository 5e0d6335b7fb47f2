/*
 * Opens the cash shop page and keeps its loading indicator in step with the product data. Entering
 * the page decides which optional buttons are shown, lines them up and then asks the store to load
 * its products. testRechargeListProgress runs on entry and on both list events, and it reads the
 * state afresh each time, so no record of a running wait has to be kept.
 */
#include "game/shop/view/PanelMall.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureLoading.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/UiAdaptUtil.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/quests/view/MsgBoxOffer.h"
#include "game/shop/model/HandlerRecharge.h"
#include "game/shop/view/PanelRechargeList.h"
#include "gui/controls/Button.h"
#include "gui/core/UiSystem.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr float kNoDelay = 0;
/// Room between two of the buttons beside the page.
constexpr float kSideSpacing = 12;

} // namespace

void PanelMall::open() {
    UiSystem::getInstance()->closeAllModalWindows();
    MsgboxMgr::getInstance()->moveOnFromTakenBox();
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // Without this check a call from the shop itself would push a second shop onto the screen
    // stack.
    if (screens.getCurScreenId() != ScreenId::Mall)
        screens.pushScreen(ScreenId::Mall);
    // The currency is refreshed even when the page was showing already and nothing was pushed. The
    // screen is used only if it is found.
    if (auto* screen = screens.getScreen<ScreenMall>())
        screen->panel().rechargePage().updateCurrency();
}

bool PanelMall::postAttachedFromXml() {
    m_PanelRecharge = bind<PanelRechargeList>("m_PanelRecharge");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnLobby", [] { OutsidePages::OpenFyk(); });
    m_PanelLoading = bind("m_PanelLoading");
    m_PicLoading = m_PanelLoading->bind<PictureLoading>("m_PicLoading");
    m_BtnEarnCoin = bindButton("m_BtnEarnCoin", [] { MsgBoxOffer::getInstance()->showModal(); });
    IWindow* background = bind("m_PicBg");
    m_decorations = {background->bind("m_PicAdore0"), background->bind("m_PicAdore1"), background->bind("m_PicAdore8"),
                     background->bind("m_PicAdore9"), background->bind("m_PicLight0"), background->bind("m_PicLight1")};
    m_BtnMVP = bindButton("m_BtnMVP", [] { OutsidePages::openMVP(); });
    m_BtnPym = bindButton("m_BtnPym", [] { OutsidePages::openPym(); });
    // Decided once while binding, unlike m_BtnEarnCoin and m_BtnMVP, which are decided anew on
    // each entry.
    m_BtnPym->setVisible(Config::getInstance()->getLanguage() == LANGUAGES::Japanese);
    m_PanelSide = bind("m_PanelSide");
    // The page rebuilds its grid on the same events. A list that fails ends the wait without a word: the next
    // visit asks again.
    HandlerRecharge::getInstance()->registerEvent(HandlerRechargeEvent::RECHARGE_LIST_UPDATE, this,
                                                  &PanelMall::testRechargeListProgress);
    HandlerRecharge::getInstance()->registerEvent(HandlerRechargeEvent::RECHARGE_LIST_FAILED, this,
                                                  &PanelMall::testRechargeListProgress);
    return true;
}

void PanelMall::onPreEnterScreen() {
    HandlerRecharge& store = *HandlerRecharge::getInstance();
    if (!store.isAwardInfoReceived())
        HandlerRecharge::getBoonInfo();
    m_BtnEarnCoin->setVisible(OutsidePages::isOfferEnable(OutsidePages::Offer::All));
    testRechargeListProgress();
    const bool isNewLook = isFeatureOn(Feature::NewMallSkin);
    for (IWindow* decoration : m_decorations)
        decoration->setVisible(isNewLook);
    // Both the feature switch and the function lock must allow the button. This has to be settled
    // before the line-up below, which places the shown buttons.
    m_BtnMVP->setVisible(isFeatureOn(Feature::WebShop) &&
                         FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::MallTab));
    // The buttons that are offered stand one under the other from the top.
    UiAdaptUtil::lineUpShown(*m_PanelSide,
                             {.direction = WINDOW_LAYOUT::Vertical, .centred = false, .spacing = kSideSpacing});
    // The load comes last, when the page is already set up; its events then bring the indicator up
    // to date.
    store.loadProductionList();
}

// The indicator is stopped even if the list is still on its way, and the next entry tests the
// state again.
void PanelMall::onPostExitScreen() {
    showProgress(false);
}

void PanelMall::showProgress(bool on) {
    if (on)
        m_PicLoading->start(kNoDelay);
    else
        m_PicLoading->stop();
    m_PanelLoading->setVisible(on);
}

void PanelMall::testRechargeListProgress() {
    // The list and the platform's product data become ready separately, and both are needed: a
    // ready list without product data keeps the indicator on.
    showProgress(!HandlerRecharge::getInstance()->isListReady() || !ISystemUtil::getInstance()->isProductDataLoaded());
}

} // namespace qf
