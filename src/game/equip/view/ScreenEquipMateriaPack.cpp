/*
 * Holds two pages, the forge and the storage box, and the box in turn lists either equipment or
 * materia. m_main and m_box record the choice; setWindShow or the tab bars write them, and
 * showMainView and updateBoxList draw from them. open sets them before pushing the screen, because
 * onPreEnterScreen selects the tabs by them. While the box is the current page, changes in either
 * handler rebuild its list; on the forge page they refresh only the badges.
 */
#include "game/equip/view/ScreenEquipMateriaPack.h"

#include "base/Translate.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/EquipMateriaPackFastList.h"
#include "game/equip/view/PanelForge.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

HandlerEquipMateria& materia() {
    return *HandlerEquipMateria::getInstance();
}

} // namespace

// Chooses the page, and the forge position if one is given, before the screen is pushed. Without a
// position the forge keeps the one chosen earlier. Returns false, with nothing pushed, when the
// screen cannot be had.
bool PanelEquipMateriaPack::open(WIN_EQUIP_TYPE main, BOX_HAVE_TYPE box,
                                 std::optional<E_EQUIPMENT_POS_TYPE_T> position) {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    auto* screen = screens.getScreen<ScreenEquipMateriaPack>();
    if (!screen)
        return false;
    screen->panel().setWindShow(main, box);
    if (position)
        screen->panel().selectPos(*position);
    screens.pushScreen(ScreenId::EquipMateriaPack);
    return true;
}

bool PanelEquipMateriaPack::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_TabBarMain = bind<TabBar>("m_TabBarMain");
    m_PicEquipBox = bind<PictureMarking>("m_TabBarMain/m_Btnstoragebox/m_PicEquipBox");
    m_PanelForging = bind<PanelForge>("m_PanelForging");
    IWindow& box = *bind<Panel>("m_PanelStorageBox");
    m_TabBarSubtype = box.bind<TabBar>("m_TabBarSubtype");
    m_PicEquipMater = box.bind<PictureMarking>("m_TabBarSubtype/m_TabMateria/m_PicEquipMater");
    m_Liststoragebox = box.bind<EquipMateriaPackFastList>("m_Liststoragebox");
    m_PanelTip = box.bind<Panel>("m_PanelTip");
    m_LblTip = box.bind<RichLabel>("m_PanelTip/m_LblTip");
    m_RichLabel = box.bind<RichLabel>("m_RichLabel");
    m_RLCount = box.bind<RichLabel>("m_RLCount");
    m_PicEquipBox->setCount(0);
    m_PicEquipMater->setCount(0);
    // Registered after the binding, as both handlers reach controls bound above.
    m_TabBarMain->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelEquipMateriaPack::onMaintypeChanged);
    m_TabBarSubtype->registerEvent(TabBarEvent::TAB_CHANGED, this, &PanelEquipMateriaPack::onSubtypeChanged);
    return true;
}

void PanelEquipMateriaPack::onPreEnterScreen() {
    materia().requestEquipmentMaterialGet();
    Subscriptions& shown = whileShown();
    // Materia and equipment events share one handler, since either can change the list on view.
    shown.listen(materia(),
                 {HandlerEquipMateriaEvent::EQUIPMATERIA_GET, HandlerEquipMateriaEvent::EQUIPMATERIA_CHANGE,
                  HandlerEquipMateriaEvent::EQUIPMATERIA_FLOP_BUY},
                 &PanelEquipMateriaPack::onEquipMaterialEvent);
    shown.listen(*HandlerEquip::getInstance(),
                 {HandlerEquipEvent::BASE_EQUIP_UPDATE, HandlerEquipEvent::DRESS_EQUIP_UPDATE},
                 &PanelEquipMateriaPack::onEquipMaterialEvent);
    // Selecting a tab that is already current says nothing, so the view is drawn here either way.
    m_TabBarMain->selectTab(m_main);
    m_TabBarSubtype->selectTab(m_box);
    showMainView();
}

// Only records the choice; the tabs and the view follow in onPreEnterScreen.
void PanelEquipMateriaPack::setWindShow(WIN_EQUIP_TYPE main, BOX_HAVE_TYPE box) {
    m_main = main;
    m_box = box;
}

void PanelEquipMateriaPack::selectPos(E_EQUIPMENT_POS_TYPE_T position) {
    m_PanelForging->selectPos(static_cast<unsigned char>(position));
}

// The box is rebuilt from the handlers' data, while the forge refreshes itself and offers its
// tutorial through enterView.
void PanelEquipMateriaPack::showMainView() {
    if (m_main == WIN_EQUIP_BOX)
        return updateBoxList();
    m_PanelForging->enterView();
}

void PanelEquipMateriaPack::setBadges() {
    // One number serves both badges, on the box's main tab and on its materia tab, so they cannot
    // differ.
    const int ascendable = materia().getEquipMateriaUpgradeCount();
    m_PicEquipBox->setCount(ascendable);
    m_PicEquipMater->setCount(ascendable);
}

void PanelEquipMateriaPack::onMaintypeChanged() {
    // The tab's index is taken as the enum's value, so the order of the tabs in the layout must
    // match WIN_EQUIP_TYPE.
    m_main = static_cast<WIN_EQUIP_TYPE>(m_TabBarMain->getCurrentTab());
    showMainView();
}

void PanelEquipMateriaPack::onSubtypeChanged() {
    // Stored even while the forge is the current page; the list then waits until showMainView
    // turns to the box.
    m_box = static_cast<BOX_HAVE_TYPE>(m_TabBarSubtype->getCurrentTab());
    if (m_main == WIN_EQUIP_BOX)
        updateBoxList();
}

void PanelEquipMateriaPack::onEquipMaterialEvent() {
    if (m_main == WIN_EQUIP_BOX)
        updateBoxList();
    else
        setBadges();
}

// Rebuilds the list from nothing for the current tab, along with the badges, the description, the
// count and the tip for an empty bag.
void PanelEquipMateriaPack::updateBoxList() {
    using DataType = EquipMateriaPackFastList::DataType;
    // Emptied first, because the two tabs fill the same list with different types of row.
    m_Liststoragebox->removeAllChild();
    setBadges();
    std::string count;
    switch (m_box) {
    case BOX_HAVE_EQUIP: {
        const HandlerEquip& equipment = *HandlerEquip::getInstance();
        const int held = static_cast<int>(equipment.getEquips().size());
        m_LblTip->setText(tr("EQUIP_NO_BAG"));
        count = tr("EQUIP_PACK_EQUIP_COUNT_#0_#1", held, equipment.getBagCapacity());
        m_RichLabel->setText(tr("EQUIP_BOX_EQUIP_DES"));
        // The type of data is set before the data is added, here and in the materia case.
        m_Liststoragebox->setDataType(DataType::Equip);
        m_Liststoragebox->addDataList(equipment.getEquips());
        // The tip stands in for the rows: with 0 items held it shows, with 1 or more it hides.
        m_PanelTip->setVisible(held <= 0);
        break;
    }
    case BOX_HAVE_MATERIA: {
        const auto& bag = materia().getEquipMateriaBag();
        m_Liststoragebox->setDataType(DataType::Materia);
        m_Liststoragebox->addDataList(bag);
        m_LblTip->setText(tr("EQUIP_MATER_NO_BAG"));
        m_RichLabel->setText(tr("EQUIP_BOX_MATER_DES"));
        // Counts the bag's entries against kBagCap, so 3 entries are reported as 3 whatever amount
        // each one holds.
        count = tr("EQUIP_PACK_MATER_COUNT_#0_#1", bag.size(), HandlerEquipMateria::kBagCap);
        m_PanelTip->setVisible(bag.empty());
        break;
    }
    // With no known tab the list stays empty and so does the count, which wipes the numbers of the
    // tab shown before.
    default: m_PanelTip->setVisible(true); break;
    }
    m_RLCount->setText(count);
}

} // namespace qf
