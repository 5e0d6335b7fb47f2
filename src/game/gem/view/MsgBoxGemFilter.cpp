/*
 * Offers stars, order and kind on tab bars and returns the picks as one event. setupUi keeps the
 * callback and presets the tabs; OK reads them back, calls the callback and then closes the box.
 * Stars and order are cast straight between tab number and enum, so the layout's tabs must follow
 * the order of those enums.
 */
#include "game/gem/view/MsgBoxGemFilter.h"

#include "gui/controls/Button.h"
#include "gui/controls/TabBar.h"

namespace qf {
namespace {

/// Each of the two kinds has the tab of its own number. The first tab stands for all.
int tabOf(GemKind kind) {
    // All is 3 but has tab 0, so a plain cast would not do. Going back, tab 2 gives Card and tab 0
    // gives All.
    return kind == GemKind::Hero || kind == GemKind::Card ? static_cast<int>(kind) : 0;
}

GemKind kindOf(int tab) {
    return tabOf(GemKind{tab}) == 0 ? GemKind::All : GemKind{tab};
}

} // namespace

bool MsgBoxGemFilter::postAttachedFromXml() {
    m_PanelContent = bind("m_PanelContent");
    m_PanelStar = bind("m_PanelStar");
    m_PanelType = bind("m_PanelType");
    m_PanelSort = bind("m_PanelSort");
    m_TabBarStars = m_PanelStar->bind<TabBar>("m_TabBarStars");
    m_TabBarType = m_PanelType->bind<TabBar>("m_TabBarType");
    m_TabBarSort = m_PanelSort->bind<TabBar>("m_TabBarSort");
    bindButton("m_BtnOK", &MsgBoxGemFilter::onBtnOk);
    bindButton("m_BtnCancel", &MsgBoxGemFilter::onBtnCancel);
    return true;
}

void MsgBoxGemFilter::setupUi(const Callback<const MsgBoxGemFilterEvent&>& onChosen,
                              const MsgBoxGemFilterEvent& current, uint32_t sections) {
    m_onChosen = onChosen;
    m_TabBarStars->selectTab(static_cast<int>(current.starFilter));
    m_TabBarSort->selectTab(static_cast<int>(current.gemOrder));
    m_TabBarType->selectTab(tabOf(current.gemKind));
    for (const auto& [panel, section] : {std::pair(m_PanelStar, Stars), {m_PanelType, Kind}, {m_PanelSort, Order}}) {
        // The box is shared between callers, so each panel is taken out first and only the wanted
        // ones return, in a fixed order. Stars | Order is 5, which leaves the type panel out.
        m_PanelContent->detachChild(panel);
        if (sections & section)
            m_PanelContent->addChild(panel);
    }
}

void MsgBoxGemFilter::onBtnOk() {
    // Without its panel the kind is All, whatever its tab says. Stars and order are read even when
    // not offered, and so return what setupUi preset.
    MsgBoxGemFilterEvent event{
        .starFilter = GameDefine::GEM_STARS{m_TabBarStars->getCurrentTab()},
        .gemOrder = GameDefine::GEM_ORDER{m_TabBarSort->getCurrentTab()},
        .gemKind = m_PanelContent->findChild(m_PanelType) ? kindOf(m_TabBarType->getCurrentTab()) : GemKind::All,
    };
    event.setOrigin(MsgBoxGemFilterEvent::GEM_FILTER, getDispatcherId());
    m_onChosen(event);
    closeModal();
}

} // namespace qf
