#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class EditBox;
class RichLabel;
struct HandlerLegionEvent;

/// An officer publishes a call for new members, for a price in premium currency.
class MsgBoxLegionRecruit final : public MsgBox<MsgBoxLegionRecruit> {
public:
    QF_RTTI(MsgBoxLegionRecruit, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_recruit.ui";
    static constexpr int kMaxChars = 64;

    bool postAttachedFromXml() override;
    /// Shows the price against the player's balance; the text stays as it was.
    void setupUi();

protected:
    void onShow() override;

private:
    static int32_t price();
    void onBtnAnnounceClicked();
    void announce();
    void onAnnounceReruitmentResult(const HandlerLegionEvent& event);

    EditBox* m_EBRecruitment = nullptr;
    Button* m_BtnAnnounce = nullptr;
    RichLabel* m_LblCost = nullptr;
};

} // namespace qf
