#include "game/shop/view/PanelMall.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/view/PictureLoading.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/login/model/FeatureSwitches.h"
#include "gui/controls/Button.h"
#include "gui/core/UiSystem.h"
#include "platform/edition/Config.h"

namespace qf {
namespace {

constexpr float kNoDelay = 0;

} // namespace

void PanelMall::open() {
    UiSystem::getInstance()->closeAllModalWindows();
    ScreenMgr& screens = *ScreenMgr::getInstance();
    if (screens.getCurScreenId() != ScreenId::Mall)
        screens.pushScreen(ScreenId::Mall);
    // TODO(shop): show the recharge list page, PanelRechargeList::onShow
}

bool PanelMall::postAttachedFromXml() {
    // TODO(shop): m_PanelRecharge is the PanelRechargeList
    m_PanelRecharge = bind("m_PanelRecharge");
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnLobby", [] { OutsidePages::OpenFyk(); });
    m_PanelLoading = bind("m_PanelLoading");
    m_PicLoading = m_PanelLoading->bind<PictureLoading>("m_PicLoading");
    // TODO(quests): a click shows the offer-wall box, MsgBoxOffer; until then the button stays hidden
    m_BtnEarnCoin = bind<Button>("m_BtnEarnCoin");
    IWindow* background = bind("m_PicBg");
    m_decorations = {background->bind("m_PicAdore0"), background->bind("m_PicAdore1"), background->bind("m_PicAdore8"),
                     background->bind("m_PicAdore9"), background->bind("m_PicLight0"), background->bind("m_PicLight1")};
    m_BtnMVP = bindButton("m_BtnMVP", [] { OutsidePages::openMVP(); });
    m_BtnPym = bindButton("m_BtnPym", [] { OutsidePages::openPym(); });
    m_BtnPym->setVisible(Config::getInstance()->getLanguage() == LANGUAGES::Japanese);
    // TODO(shop): RECHARGE_LIST_UPDATE of HandlerRecharge runs testRechargeListProgress and rebuilds the product grid
    return true;
}

void PanelMall::onPreEnterScreen() {
    // TODO(shop): HandlerRecharge::getBoonInfo while the store has no award information
    m_BtnEarnCoin->setVisible(false);
    testRechargeListProgress();
    const bool isNewLook = isFeatureOn(Feature::NewMallSkin);
    for (IWindow* decoration : m_decorations)
        decoration->setVisible(isNewLook);
    m_BtnMVP->setVisible(isFeatureOn(Feature::WebShop) &&
                         FunctionLockConfig::getInstance()->isOpen(E_FUNCTION_ID::MallTab));
    // TODO(shop): HandlerRecharge::loadProductionList
}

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
    // TODO(shop): on while HandlerRecharge's list is not ready, then while ISystemUtil::isProductDataLoaded is false
    showProgress(false);
}

} // namespace qf
