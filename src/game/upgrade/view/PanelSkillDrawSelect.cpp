#include "game/upgrade/view/PanelSkillDrawSelect.h"

#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/lobby/view/PictureMarking.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

/// The shop menus of the two draws, and what each is paid in.
constexpr int kScoreMenu = 5;
constexpr int kCashMenu = 6;

} // namespace

bool PanelSkillDrawSelect::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnOpenLive", [] { OutsidePages::OpenFyk(); });
    IWindow* list = bind("m_PanelSelect/m_List");
    list->bindButton("m_Item0/m_BtnCostSkillScore",
                     [this] { draw({.menu = kScoreMenu, .money = EShopMoney::SkillScore}); });
    m_PicSkillsScroeMark = list->bind<PictureMarking>("m_Item0/m_PicSkillsScroeMark");
    list->bindButton("m_Item1/m_BtnCostCash", [this] { draw({.menu = kCashMenu, .money = EShopMoney::Cash}); });
    m_PicSkillsCashMark = list->bind<PictureMarking>("m_Item1/m_PicSkillsCashMark");
    return true;
}

void PanelSkillDrawSelect::updateViewCount() {
    // TODO(shop): each badge shows HandlerMall::getShopOffViewCount of its menu, and hides at 0 or less
    m_PicSkillsScroeMark->setVisible(false);
    m_PicSkillsCashMark->setVisible(false);
}

void PanelSkillDrawSelect::draw(const DrawChoice& /*choice*/) {
    // TODO(shop): with HandlerMall's shop menu of the choice (two offers at least; else nothing), set up
    // PanelShopBuyResult2 with its money, both costs, the menu and both ids, then push ScreenId::ShopBuyResult
}

} // namespace qf
