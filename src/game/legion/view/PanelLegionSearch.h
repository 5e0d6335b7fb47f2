#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/legion/model/LegionRecords.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonAction;
class ButtonCD;
class EditBox;
class Picture;
class RichLabel;
struct HandlerLegionEvent;

/// A guild that the search found, with a way to apply to it or to withdraw the application.
class PanelLegionSearchItem final : public Panel {
public:
    QF_RTTI(PanelLegionSearchItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const _ST_LEGION_INFO& guild);

private:
    void onBtnApplyClicked();
    void onBtnApplyingClicked();

    int64_t m_guildId = 0;
    int32_t m_joinLevel = 0;
    Picture* m_PicBanner = nullptr;
    RichLabel* m_LblNotice = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblActivity = nullptr;
    RichLabel* m_LblMemberNum = nullptr;
    RichLabel* m_LblLimitedLevel = nullptr;
    Button* m_BtnApply = nullptr;
    Button* m_BtnApplying = nullptr;
};

/// Where a player without a guild finds one, applies, withdraws, or goes to found one.
class PanelLegionSearch final : public ScreenPanel {
public:
    QF_RTTI(PanelLegionSearch, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/legion_search.ui";
    static constexpr int kSearchCooldownSeconds = 3;
    static constexpr int kMaxKeyChars = 18;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    /// Draws the handler's search list.
    void setupUi();

private:
    void onBtnSearchClicked();
    void onBtnCreateClicked();
    void onLegionSearchResult() { setupUi(); }
    void onSentLegionApplication(const HandlerLegionEvent& event);
    void onCancelLegionApplication(const HandlerLegionEvent& event);

    RowList<PanelLegionSearchItem> m_rows;
    ButtonAction* m_BtnCreate = nullptr;
    ButtonCD* m_BtnSearch = nullptr;
    EditBox* m_EBLegionName = nullptr;
    Picture* m_PicTip = nullptr;
};

struct ScreenLegionSearch final : PanelScreen<PanelLegionSearch, ScreenId::LegionSearch> {
    QF_RTTI(ScreenLegionSearch, VykScreen);
};

} // namespace qf
