#pragma once

#include "game/activity/model/GiftCouponConfig.h"
#include "game/common/view/MsgBox.h"

#include <optional>

namespace qf {

class Button;
class Panel;
class Picture;
class RichLabel;

/// One seal or gift box of the event, and what can be done with it: a seal is exchanged or made into its box, a box
/// is opened or made.
class MsgBoxGiftBox final : public MsgBox<MsgBoxGiftBox> {
public:
    QF_RTTI(MsgBoxGiftBox, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gift_box.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override { closeModal(); }

    /// A type that the table does not know leaves the box as it was, with buttons that do nothing.
    void setupUi(int typeId);

private:
    void onBtnCloseClick();
    void onBtnExchangeCouponClick();
    void onBtnOpenClick();
    void onBtnGiftComposeBoxClick();
    void onBtnBoxComposeClick();
    void openExchange();
    void openCompound(int boxTypeId);

    std::optional<GiftCouponConfig::GiftInfo_tag> m_item;
    RichLabel* m_RLTitle = nullptr;
    Picture* m_PicIcon = nullptr;
    RichLabel* m_RLName = nullptr;
    Panel* m_PanelGift = nullptr;
    Button* m_BtnExchange = nullptr;
    Panel* m_PanelGiftBox = nullptr;
    Button* m_BtnOpen = nullptr;
    RichLabel* m_RLDes = nullptr;
    RichLabel* m_LblContent = nullptr;
};

} // namespace qf
