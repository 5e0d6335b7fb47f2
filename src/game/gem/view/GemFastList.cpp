/*
 * Binds list items to gem buttons: the bag's list looks each gem up by instance id, while the list
 * of types builds a temporary gem at level 1, and both refuse an item that is no gem button.
 */
#include "game/gem/view/GemFastList.h"

#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/ButtonGem.h"

namespace qf {

void GemFastList::addChildList(const std::vector<int>& ids, bool toggleEnabled) {
    m_toggleEnabled = toggleEnabled;
    FastListBase::addChildList(ids);
}

void GemFastList::setShowOperateBtn(bool shown) {
    forEachItem<ButtonGem>([shown](ButtonGem& button) { button.setShowOperateBtn(shown); });
}

void GemFastList::unRegisterBtnEvent() {
    forEachItem<ButtonGem>([](ButtonGem& button) { button.unRegisterBtnEvent(); });
}

bool GemFastList::showEntry(int64_t id, IWindow& item) {
    auto* button = dynamic_cast<ButtonGem*>(&item);
    const Gem* gem = HandlerGem::getInstance()->getGem(static_cast<int>(id));
    if (!button || !gem)
        return false;
    const bool isSelected = m_selection.contains(id);
    button->setGem(*gem);
    // An id in m_untoggled is disabled in every case. With a full selection, a chosen gem stays
    // enabled under m_toggleEnabled, so that it can be taken out again, while a gem that is not
    // chosen is disabled.
    button->setToggleEnable(!m_untoggled.contains(id) && (!m_isSelectionFull || (m_toggleEnabled && isSelected)));
    button->setToggleCheck(isSelected);
    return true;
}

bool GemsInfoList::showEntry(int64_t typeId, IWindow& item) {
    auto* button = dynamic_cast<ButtonGem*>(&item);
    Gem gem;
    if (!button || !gem.initWithGemType(static_cast<int>(typeId), 1))
        return false;
    button->setGem(gem);
    return true;
}

} // namespace qf
