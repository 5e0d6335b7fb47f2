#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class Button;
class Picture;
class RichLabel;

/// A line of the drop list: two seals, each with its points, its name and where it drops.
class PanelGiftDropItem final : public Panel {
public:
    QF_RTTI(PanelGiftDropItem, Panel);

    static constexpr int kSealsPerLine = 2;
    static constexpr int kSourceCount = 6;

    bool postAttachedFromXml() override;
    /// Seals 2 x `line` and the one after it, in the table's order; a panel without a seal is hidden.
    void setupUi(int line);

private:
    struct Seal {
        Panel* panel = nullptr;
        Button* button = nullptr;
        Picture* icon = nullptr;
        RichLabel* name = nullptr;
        RichLabel* needPoint = nullptr;
        std::array<Button*, kSourceCount> sources{};
        std::array<Picture*, kSourceCount> sourceIcons{};
    };

    std::array<Seal, kSealsPerLine> m_seals;
};

/// Where the seals of the gift-box event drop, and what each is worth: a guide that follows the table.
class MsgBoxGiftDropList final : public MsgBox<MsgBoxGiftDropList> {
public:
    QF_RTTI(MsgBoxGiftDropList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gift_drop.ui";
    static constexpr int kLineCount = 3;

    bool postAttachedFromXml() override;
    void onGameReset() override { closeModal(); }

    void setupUi();
    void resetUi();

private:
    RowList<PanelGiftDropItem> m_lines;
};

} // namespace qf
