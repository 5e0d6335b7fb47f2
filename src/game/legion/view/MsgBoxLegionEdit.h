#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class EditBox;
class Picture;
class RichLabel;
struct HandlerLegionEvent;
struct MsgBoxLegionFlagEvent;

/// An officer changes the guild's notice, its join level and its banner, all three in one request.
class MsgBoxLegionEdit final : public MsgBox<MsgBoxLegionEdit> {
public:
    QF_RTTI(MsgBoxLegionEdit, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_edit.ui";
    static constexpr int kMaxLevelChars = 4;
    static constexpr int kMaxNoticeChars = 64;

    bool postAttachedFromXml() override;
    /// The guild's values as they stand; a banner chosen before and not saved is forgotten.
    void setupUi();

protected:
    void onShow() override;

private:
    void onBtnSaveClicked();
    void onBtnEditBannerClicked();
    void onEditLegionResult(const HandlerLegionEvent& event);
    void onFlagSelected(const MsgBoxLegionFlagEvent& event);
    void showBanner();

    int32_t m_bannerId = 1;
    Picture* m_PicBanner = nullptr;
    EditBox* m_EBLimitLv = nullptr;
    EditBox* m_EBNotice = nullptr;
    RichLabel* m_LblWarning = nullptr;
    Button* m_BtnSave = nullptr;
};

} // namespace qf
