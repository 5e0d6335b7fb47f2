/*
 * Offers the two skill draws, one paid with skill score and one with cash, and opens the draw page
 * for the menu behind the pressed button. Binding the layout wires the buttons and keeps the two
 * marks, which updateViewCount later fills from the mall handler, so binding has to come first.
 */
#include "game/shop/view/PanelSkillDrawSelect.h"

#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/OutsidePages.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelShopBuyResult2.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

// Buttons and marks both take their menu from these constants, so a mark counts for the same menu
// that its button opens.
constexpr EShopMenu kScoreMenu = EShopMenu::SkillDrawWithScore;
constexpr EShopMenu kCashMenu = EShopMenu::SkillDrawWithCash;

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

// Each mark is shown only for a count above zero. At 0 it is hidden and keeps its former number,
// which is replaced before it can matter again.
void PanelSkillDrawSelect::updateViewCount() {
    const HandlerMall& mall = *HandlerMall::getInstance();
    for (const auto [mark, menu] :
         {std::pair{m_PicSkillsScroeMark, kScoreMenu}, std::pair{m_PicSkillsCashMark, kCashMenu}}) {
        const int count = mall.getShopOffViewCount(static_cast<int32_t>(menu));
        mark->setVisible(count > 0);
        if (count > 0)
            mark->setCount(count);
    }
}

void PanelSkillDrawSelect::draw(const DrawChoice& choice) {
    // Before the menus have come there is nothing to draw.
    PanelShopBuyResult2::openSkillDraw(choice.menu);
}

} // namespace qf
