#pragma once

#include "game/activity/model/ActivityConfig.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class RichLabel;
struct RichLabelEvent;

/// One line of the capsule event's description; a line with a value names the featured card, with a link to it.
class PanelDesItem final : public Panel {
public:
    QF_RTTI(PanelDesItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const ActivityConfig::CapsuleDesInfo_tag& line);

private:
    void onLinkClicked(const RichLabelEvent& event);
    void onBtnCardClicked();

    RichLabel* m_RLDes = nullptr;
    Button* m_BtnCard = nullptr;
};

/// The capsule tab of the activity hub: the capsules left, the keys and points held, the way to more keys, and the
/// button that opens as many capsules as there are keys.
class PanelCapsule final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelCapsule, Panel);

    bool postAttachedFromXml() override;

    /// While the capsule event runs; its dot counts the capsules that the keys held can open.
    bool isOffered() const override;
    int32_t getMarking() const override;
    void enterTab(TAB_ID tab) override;
    bool tick() override;

    void enterView();
    void updateCapsuleInfo(const MazeTreasureMainInfo& info);
    void updateCD();
    void updateList();
    void updtaUIData();

private:
    void onBtnOpenKeyClicked();
    void onBtnCapGetClicked();
    void onBtnExchangeClicked();
    void onBtnViewClicked();
    void onBtnHelpClicked();

    MazeTreasureMainInfo m_info;
    RowList<PanelDesItem> m_lines;
    RichLabel* m_RLTime = nullptr;
    RichLabel* m_LblView = nullptr;
    RichLabel* m_RLBoxCount = nullptr;
    RichLabel* m_LblGetCount = nullptr;
    RichLabel* m_LblNeedCount = nullptr;
    RichLabel* m_RLBox_Des = nullptr;
    Button* m_BtnCapChange = nullptr;
    Button* m_BtnCapGet = nullptr;
    Button* m_BtnOpen = nullptr;
};

} // namespace qf
