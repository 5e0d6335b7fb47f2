/*
 * Lists the ore store's goods, requesting them when none are held and refilling the grid on each
 * store update.
 */
#include "game/mining/view/MsgBoxOreStore.h"

#include "gui/controls/Button.h"

namespace qf {

bool MsgBoxOreStore::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxOreStore::closeModal);
    m_goods.bind(*this, "m_GridList/m_PanelStoreItem");
    m_handlerEvents.listen(*HandlerOre::getInstance(), HandlerOreEvent::ORE_STORE_UPDATE,
                           &MsgBoxOreStore::onStoreUpdate);
    return true;
}

void MsgBoxOreStore::onShow() {
    if (HandlerOre::getInstance()->getOreStore().empty())
        HandlerOre::getInstance()->requestOreStore();
}

void MsgBoxOreStore::onStoreUpdate() {
    const size_t count = HandlerOre::getInstance()->getOreStore().size();
    m_goods.fit(count);
    // An item gets only its position; it looks up its good and buys by that same index, so grid
    // and store order must match.
    for (size_t i = 0; i < count; ++i)
        m_goods[i].setItemIndex(static_cast<int>(i));
}

} // namespace qf
