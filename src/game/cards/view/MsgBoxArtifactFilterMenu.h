#pragma once

#include "game/cards/model/CardListRules.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"

namespace qf {

class TabBar;

struct MsgBoxArtifactFilterMenuEvent : Event<MsgBoxArtifactFilterMenuEvent> {
    QF_EVENT(FILTER_MENU);

    ArtifactListRules::TS_SORTPARAM_tag choice;
};

/// What MsgBoxFilterMenu is for cards, for artifacts.
class MsgBoxArtifactFilterMenu final : public MsgBox<MsgBoxArtifactFilterMenu, PanelOverlay>, public ArtifactListRules {
public:
    QF_RTTI(MsgBoxArtifactFilterMenu, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/artifacts_filter_menu.ui";

    enum Section : uint32_t { Race = 0x1, Lock = 0x2, Sort = 0x4, AllSections = Race | Lock | Sort };
    using Handler = Callback<const MsgBoxArtifactFilterMenuEvent&>;

    bool postAttachedFromXml() override;
    /// Only OK calls the handler. The choice of a section that is left out comes back unchanged.
    void setupUi(const Handler& onChosen, const TS_SORTPARAM_tag& choice, uint32_t sections = AllSections);

private:
    void onBtnOk();
    void onBtnCancel() { closeModal(); }

    Handler m_onChosen;
    IWindow* m_List = nullptr;
    IWindow* m_PanelType = nullptr;
    IWindow* m_PanelLock = nullptr;
    IWindow* m_PanelSort = nullptr;
    TabBar* m_TabBarType = nullptr;
    TabBar* m_TabBarLock = nullptr;
    TabBar* m_TabBarSort = nullptr;
};

} // namespace qf
