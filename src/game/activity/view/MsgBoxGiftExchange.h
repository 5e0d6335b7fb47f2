#pragma once

#include "game/activity/model/GiftCouponConfig.h"
#include "game/activity/view/GiftCountInput.h"
#include "game/common/view/MsgBox.h"

#include <optional>

namespace qf {

class Picture;
class RichLabel;

/// Opens a chosen number of one gift box, or exchanges a chosen number of one seal.
class MsgBoxGiftExchange final : public MsgBox<MsgBoxGiftExchange> {
public:
    QF_RTTI(MsgBoxGiftExchange, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gift_opened_the_box.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override { closeModal(); }

    /// A type that the table does not know leaves the box as it was, with a confirm button that does nothing.
    void setupUi(int typeId);
    void resetUi();

    int32_t getCount() const { return m_count.chosen(); }

private:
    void onBtnExchangeClick();

    GiftCountInput m_count;
    std::optional<GiftCouponConfig::GiftInfo_tag> m_item;
    RichLabel* m_LblInterTitle = nullptr;
    Picture* m_PicItem = nullptr;
    RichLabel* m_RLName = nullptr;
    RichLabel* m_RLDes = nullptr;
    RichLabel* m_RLTitel = nullptr;
};

} // namespace qf
