/*
 * Lets the player choose a quality and a sort order on two tab bars and passes the pair to the
 * callback stored by setupUi. equipFilter and equipSort turn such a pair into a list of ids. The
 * first replaces the list and the second reorders it, so filtering must come first.
 */
#include "game/equip/view/MsgBoxEquipFilter.h"

#include "game/equip/model/HandlerEquip.h"
#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"

namespace qf {

void MsgBoxEquipFilter::equipFilter(std::vector<int64_t>& ids, const EquipBag& bag, GameDefine::EQUIP_STARS stars,
                                    E_EQUIPMENT_POS_TYPE_T position) {
    ids = filterEquips(bag, stars, position);
}

void MsgBoxEquipFilter::equipSort(std::vector<int64_t>& ids, GameDefine::EQUIP_ORDER order) {
    sortEquips(ids, HandlerEquip::getInstance()->getEquips(), order);
}

bool MsgBoxEquipFilter::postAttachedFromXml() {
    m_PanelBeside = bind("m_PanelBeside");
    m_TabBarStars = bind<TabBar>("m_PanelContent/m_PanelStar/m_TabBarStars");
    m_TabBarSort = bind<TabBar>("m_PanelContent/m_PanelSort/m_TabBarSort");
    bindButton("m_PanelContent/m_BtnOK", &MsgBoxEquipFilter::onBtnOk);
    bindButton("m_PanelContent/m_BtnCancel", &MsgBoxEquipFilter::closeModal);
    return true;
}

void MsgBoxEquipFilter::setupUi(const Callback<const MsgBoxEquipFilterEvent&>& onChosen, GameDefine::EQUIP_STARS stars,
                                GameDefine::EQUIP_ORDER order) {
    m_onChosen = onChosen;
    // Enum values double as tab indices, so the tabs must stand in enum order; onBtnOk converts
    // the indices back the same way.
    m_TabBarStars->selectTab(static_cast<int>(stars));
    m_TabBarSort->selectTab(static_cast<int>(order));
}

void MsgBoxEquipFilter::onBtnOk() {
    MsgBoxEquipFilterEvent event{
        .stars = GameDefine::EQUIP_STARS{m_TabBarStars->getCurrentTab()},
        .order = GameDefine::EQUIP_ORDER{m_TabBarSort->getCurrentTab()},
    };
    // The event goes straight to the callback rather than through dispatchEvent, so its origin is
    // filled in by hand.
    event.setOrigin(MsgBoxEquipFilterEvent::EQUIP_FILTER, getDispatcherId());
    m_onChosen(event);
    closeModal();
}

} // namespace qf
