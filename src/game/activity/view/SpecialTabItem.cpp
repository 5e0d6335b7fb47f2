/*
 * Turns a tap on the tab's button into a SPECIALTAB_CHECKED event and leaves the checked look to
 * setCheck, which the listener calls back.
 */
#include "game/activity/view/SpecialTabItem.h"

#include "game/common/view/PictureMarking.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/TabButton.h"

namespace qf {

bool SpecialTabItem::postAttachedFromXml() {
    m_BtnTab = bind<TabButton>("m_BtnTab");
    m_Picture = bind<Picture>("m_Picture");
    m_PicMarking = bind<PictureMarking>("m_PicMarking");
    m_PicArrow = bind<Picture>("m_PicArrow");
    // The unlifted place is kept so that setCheck always starts from it and repeated checks cannot
    // add up.
    m_buttonPlace = m_BtnTab->getPosition();
    m_BtnTab->setChecked(false);
    m_BtnTab->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &SpecialTabItem::onTabButtonChecked);
    m_Picture->setVisible(false);
    m_PicMarking->setVisible(false);
    m_PicArrow->setVisible(false);
    return true;
}

void SpecialTabItem::onTabButtonChecked() {
    dispatchEvent(SpecialTabItemEvent::SPECIALTAB_CHECKED, {.index = m_index});
}

bool SpecialTabItem::setCheck(bool checked) {
    // m_checked starts false, in step with the pictures hidden at binding, so a first
    // setCheck(false) changes nothing.
    if (checked == m_checked)
        return false;
    m_checked = checked;
    m_BtnTab->setChecked(checked);
    m_Picture->setVisible(checked);
    m_PicArrow->setVisible(checked);
    // The lift is negative: a button placed at y 100 goes to 90 while checked.
    m_BtnTab->setPosition(checked ? m_buttonPlace + Vector3{0, kCheckedLift, 0} : m_buttonPlace);
    return true;
}

void SpecialTabItem::setMarking(int count) {
    m_PicMarking->setCount(count);
}

std::string SpecialTabItem::getBindViewName() const {
    return m_BtnTab->getAttributes().getString("bind_view");
}

} // namespace qf
