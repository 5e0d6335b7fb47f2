#pragma once

#include "game/activity/model/GiftCouponConfig.h"
#include "game/activity/view/GiftCountInput.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

#include <array>
#include <optional>

namespace qf {

class Button;
class List;
class Picture;
class RichLabel;

/// One gift box in the row of the compound list; the chosen one is marked.
class PanelGiftCompoundItem final : public Panel {
public:
    QF_RTTI(PanelGiftCompoundItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GiftCouponConfig::GiftInfo_tag& item);

private:
    void onBtnBuyClicked();

    GiftCouponConfig::GiftInfo_tag m_item;
    Button* m_BtnComon = nullptr;
    Picture* m_PicIcon = nullptr;
    Picture* m_PicEffect = nullptr;
};

/// Makes gift boxes of seals: the boxes to choose from, the seals that the chosen count of the chosen box takes,
/// green where enough are held and red where not, and the count to make.
class MsgBoxGiftCompoundList final : public MsgBox<MsgBoxGiftCompoundList> {
public:
    QF_RTTI(MsgBoxGiftCompoundList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gift_compound.ui";
    static constexpr int kSlotCount = 5;

    enum StepTag : int { Previous = 1, Next = 2 };

    bool postAttachedFromXml() override;
    void onGameReset() override { closeModal(); }

    /// For the box that the gift-box handler has selected.
    void setupUi();
    void resetUi();
    void upDateNeedGift();
    bool getGiftCompoundIsEnough() const;

    int32_t getCount() const { return m_count.chosen(); }

private:
    struct Slot {
        Button* button = nullptr;
        Picture* icon = nullptr;
        RichLabel* label = nullptr;
    };

    void onSelectBoxInfo();
    void onBtnPreAndNextClick(int tag);
    void onBtnExchangeClick();

    GiftCountInput m_count;
    RowList<PanelGiftCompoundItem> m_cells;
    std::array<Slot, kSlotCount> m_slots;
    int32_t m_selectTypeId = 0;
    std::optional<GiftCouponConfig::GiftInfo_tag> m_item;
    GiftCouponConfig::ENUM_GIFTTYPE m_listType{};
    List* m_GiftCompound_List = nullptr;
    RichLabel* m_RLDesc = nullptr;
};

} // namespace qf
